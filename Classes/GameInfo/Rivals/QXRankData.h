// The arena: the chosen ranking board and the players who can be challenged on it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "SharedRecords.h"

enum RankTypeEnum : uint8_t { kRankByWorth, kRankByAttack, kRankOverall };

namespace QXGame {

class QXRankData {
public:
    static constexpr int kNoOpponent = -1;

    /// Reads the reward steps from their table.
    void Init();
    void UpdateRankList(std::span<const opponent_brief_info> players);
    /// Leaves out the empty entries.
    void UpdateOpponentList(std::span<const opponent_brief_info> players);
    void ResetData();

    uint16_t place = 0;        ///< 0: not on the board.
    uint16_t rewardPlace = 0;  ///< At the last settlement; 0 for none.
    bool rewardClaimed = false;
    RankTypeEnum board = kRankByWorth;
    std::vector<opponent_brief_info> ranking;
    std::vector<opponent_brief_info> opponents;  ///< A beaten one's role id is 0.
    std::vector<uint32_t> rewardSteps;           ///< The reward table's keys, highest first.
    int challengedIndex = kNoOpponent;
};

}  // namespace QXGame
