// What the lists of opponents have in common: references into the player cache, and the log of an automatic fight.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "SharedRecords.h"

namespace QXGame {

struct SPlayerInfo;

/// References into the player cache. An entry may be null.
using HeldPlayers = std::vector<SPlayerInfo*>;

/// Puts the players into the cache and takes a reference to each.
HeldPlayers HoldPlayers(std::span<const opponent_brief_info> players);
/// Gives the reference back and leaves null.
void ReleasePlayer(SPlayerInfo*& player);
/// Gives every reference back and empties the list.
void ReleasePlayers(HeldPlayers& players);

class AutoFightState {
public:
    static constexpr size_t kLongestLog = 21;

    void StartAutoFight();
    void EndAutoFight() { autoFight = false; }
    void PushAutoFightInfo(const std::string& line);

    bool autoFight = false;
    std::deque<std::string> autoFightLog;  ///< Rich text, oldest first.
};

}  // namespace QXGame
