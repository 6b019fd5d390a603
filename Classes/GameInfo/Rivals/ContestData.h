// The contest: the player's standing, the opponents on offer and the ranking.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "OpponentSupport.h"

namespace QXGame {

class ContestData {
public:
    static constexpr uint32_t kRunning = 2;

    void UpdateData(const OpponentList& list);
    void UpdateRank(std::span<const opponent_brief_info> players);
    /// Seconds until the next free refresh.
    uint32_t GetRefreshTime() const;
    /// Seconds until the state ends.
    uint32_t GetStateTime() const;
    bool IsStateOver() const { return state != kRunning; }
    void Clean() { ReleasePlayers(opponents); }
    void ResetData();

    uint32_t wonCard = 0;  ///< By the last fight; 0 for none.
    uint32_t place = 0;    ///< 0: not placed.
    uint32_t points = 0;
    uint32_t stateEndTime = 0;  ///< Unix time.
    uint32_t state = 0;
    uint32_t refreshTime = 0;  ///< Unix time.
    HeldPlayers opponents;
    std::vector<opponent_brief_info> ranking;
    int32_t pointsGained = 0;  ///< By the last fight.
    int32_t placeChange = 0;
    bool needsRefresh = false;  ///< Somebody has beaten the player since the screen last looked.
};

}  // namespace QXGame
