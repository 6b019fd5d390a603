/*
 * Loads reward rows and finds the reward for a rank or a won stage. Ranks are matched against tier
 * limits, stages through a key combined from kind and number.
 */
#include "RewardTables.h"

#include "TableRow.h"

bool GiftPackageRecord::load(TableRow& row) {
    if (!row.read(id, cell::LongQuoted{name})) return false;
    // Pairs follow until the row ends, and each is stored only once read in full.
    for (Range cardAndCount; !row.atEnd(); contents.push_back({cardAndCount.low, cardAndCount.high}))
        if (!row.read(cell::FirstTwo{cardAndCount})) return false;
    return true;
}

bool RankRewardRecord::load(TableRow& row) {
    return row.read(id, name, lowestRank, packageIds);
}

const RankRewardRecord* QXRankRewardTable::tierOf(uint32_t rank) const {
    // The first match wins: with limits 1, 10 and 50 in that order, rank 7 gets the second tier.
    return firstWhere([rank](const RankRewardRecord& tier) { return rank > 0 && rank <= tier.lowestRank; });
}

bool RankTierRecord::load(TableRow& row) {
    return row.readAll(id, name, lowestRank, reward);
}

bool VictoryRewardRecord::load(TableRow& row) {
    return row.read(stageKind, stageId, cardId);
}

uint32_t QXVictoryRewardTable::cardOf(uint8_t stageKind, uint16_t stageId) const {
    // Kind 2 and stage 3 give 2 + 3 * 256 = 770.
    const VictoryRewardRecord* reward = getData(VictoryRewardRecord::key(stageKind, stageId));
    return reward ? reward->cardId : 0;
}

bool RewardRecord::load(TableRow& row) {
    return row.readAll(id, experience, coins);
}
