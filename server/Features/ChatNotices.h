// Lines that the server itself puts into the players' chat: news of wins and of the daily events, and system events
// that concern one role.
#pragma once

#include <cstdint>
#include <string_view>

#include "Player.h"

namespace server {

/// Kinds of the server's own lines.
enum NoticeKind : uint8_t {
    kTurnTableWin = 23,
    kGuildBroadcast = 27,
    kChildLuckWin = 66,
    kChildLuckBigWin = 67,
};

/// Kinds of system events; the kind travels with its top bit set.
enum EventKind : uint8_t {
    kArenaLost = 144,
    kBallGrabbed = 150,
};

/// A line of mark-up for every role of that game server that is in the game.
void announce(World& world, uint32_t serverId, uint8_t kind, std::string_view markup);
/// An event for one role, told at its next entry if it is away: who did it, and the value that it is about.
void tellEvent(Player& player, uint8_t kind, uint32_t actorId, std::string_view actorName, uint32_t value);

/// A role's name as a coloured label, safe inside mark-up.
std::string nameLabel(std::string_view name);
/// A card's name in the colour of prizes.
std::string cardLabel(uint32_t templateId);
/// Plain words between the labels.
std::string plainLabel(std::string_view words);

}  // namespace server
