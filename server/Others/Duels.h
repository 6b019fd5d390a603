// A fight between two roles, computer-run or not, with the library's own fight code: the record that the client
// replays is the one that the verdict came from, so that both agree. Every feature that fights a player uses it.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

namespace server {

class Player;

struct PlayerFight {
    /// The defender as the attacker's client replays him: seed and verdict set, the winnings the feature's to fill.
    OpponentFight record;
    opponent_brief_info defender;
    bool won = false;
};

/// Runs it on a fresh seed of the server's dice. Refuses with WrongPvpResult if a table lacks a row for it.
PlayerFight fightPlayer(Player& attacker, Player& defender, uint32_t fightType);

/// The defender's side of a fight, as `fightPlayer` sends it, before it is fought.
OpponentFight fightRecordOf(Player& defender, uint32_t fightType, uint32_t seed);

}  // namespace server
