// Guilds, of computer-run players and of players alike. A guild is known by its leader's role id, which is also the
// guild id on the wire, and every member's record names that leader (`guild_leader_id`): the functions here keep
// both in step. Each game server starts with a few of the computer-run players' own, one of them full.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Message.h"
#include "SocialRecords.h"

namespace server {

class Player;
class World;

struct Guild {
    uint32_t leaderId = 0;
    uint32_t serverId = 0;
    std::string name;
    std::string declaration;
    uint8_t level = 1;
    uint32_t createdAt = 0;
    std::vector<uint32_t> members;  ///< The leader first, then in the order of joining.
    std::vector<uint32_t> applicants;
    WIRE_FIELDS(leaderId, serverId, name, declaration, level, createdAt, members, applicants)
};

/// Those of a game server, in the order of their founding; made with its computer-run players.
std::vector<Guild*> guildsOn(World& world, uint32_t serverId);
/// Null for none.
Guild* guildLedBy(World& world, uint32_t leaderId);
Guild* guildOf(Player& player);
Guild* guildNamed(World& world, uint32_t serverId, std::string_view name);
/// From the guild table's row for its level; 0 without one.
uint32_t memberLimitOf(const Guild& guild);
bool isFull(const Guild& guild);

/// Makes the player the leader of a new guild of level 1. The caller has checked the rules and the price.
Guild& foundGuild(Player& leader, std::string_view name, std::string_view declaration);
/// Also drops any application of the player's, here or to other guilds.
void joinGuild(Guild& guild, Player& member);
/// A leader who leaves takes the guild with him, as disbanding does.
void leaveGuild(Guild& guild, Player& member);
void disbandGuild(World& world, Guild& guild);
/// The leader's place goes to a member; the guild is then known by him. Returns the guild as it is now.
Guild& handOver(World& world, Guild& guild, uint32_t newLeaderId);

bloc_info infoOf(World& world, const Guild& guild);

/// For the population: a few guilds among the computer-run players of one server, one of them full.
void makeGuildsOf(World& world, const std::vector<uint32_t>& members);

}  // namespace server
