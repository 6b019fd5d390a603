// The other players: about forty computer-run roles on each game server, made from the seed at the first start and
// kept in the save like any role. They have no account and never log in, so nothing a client sends can act as one;
// features reach them as `World::player` reaches anyone, and change them only by their own rules.
//
// Everything a feature needs of another player, computer-run or not, comes from here: his brief for lists, his fight
// record and line-up (PlayerFights.h for the fight itself), and the players near a level or a worth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SharedRecords.h"

namespace server {

class Player;
class World;

inline constexpr uint32_t kOthersAServer = 40;
/// The one game server that the list offers unless staging says otherwise.
inline constexpr uint32_t kFirstServerId = 1;

/// The computer-run players of a game server, made if need be, in the order of their making.
std::vector<uint32_t> computerRunPlayers(World& world, uint32_t serverId);

/// The seed of the first start, for what is made of it beside the players, so that the same seed makes the same
/// world whenever that is first asked for, and draws of requests stay as they were.
uint32_t populationSeed(World& world);

/// How any role shows in a list of players. Its `rank` and relation flags are the feature's to fill.
opponent_brief_info briefOf(Player& player);

/// Up to `count` roles of that game server whose level or worth lies nearest, nearest first; never `except`.
/// Players of flesh and blood count too, so that two accounts can meet.
std::vector<uint32_t> playersNearLevel(World& world, uint32_t serverId, uint32_t level, size_t count,
                                       uint32_t except = 0);
std::vector<uint32_t> playersNearWorth(World& world, uint32_t serverId, uint32_t worth, size_t count,
                                       uint32_t except = 0);

/// A player's worth: the mean of his household's hit points, as lists show it.
uint32_t worthOf(Player& player);

/// The text that staging gave a computer-run player, as it is, for features that let him speak; empty if none.
std::string sayingOf(World& world, uint32_t roleId);

}  // namespace server
