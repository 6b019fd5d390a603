/*
 * Holds copies of the arena's player lists and the reward steps, which are read once from their
 * table and outlive a reset.
 */
#include "QXRankData.h"

#include <algorithm>

#include "RewardTables.h"

namespace QXGame {

void QXRankData::Init() {
    rewardSteps.clear();
    for (const auto& row : QXRankRewardTable::getInstance()->rows()) rewardSteps.push_back(row.id);
    // Gives highest first as long as the table's rows ascend by key.
    std::ranges::reverse(rewardSteps);
}

void QXRankData::UpdateRankList(std::span<const opponent_brief_info> players) {
    ranking.assign(players.begin(), players.end());
}

void QXRankData::UpdateOpponentList(std::span<const opponent_brief_info> players) {
    opponents.assign(players.begin(), players.end());
    std::erase_if(opponents, [](const opponent_brief_info& player) { return player.role_id == 0; });
}

void QXRankData::ResetData() {
    QXRankData fresh;
    // Saved from the assignment below, which puts every other field back to its default.
    fresh.rewardSteps = std::move(rewardSteps);
    *this = std::move(fresh);
}

}  // namespace QXGame
