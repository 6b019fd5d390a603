/*
 * Turns flat word lists into reward tiers: the words are cut into records at each 0, and the
 * records are then read as pairs. Both managers keep the raw words beside the tiers.
 */
#include "RewardTiers.h"

#include <algorithm>

namespace {

/// Values from here on stand for a place in the ranking.
constexpr uint32_t kRankBase = 1000000;
constexpr size_t kPairWords = 2;

// The words 5, 3, 100, 0 give the reward {5, 3} and the value 100, whose partner is the closing 0.
// A record of two words or fewer gives an empty tier.
RewardTier DecodeTier(std::span<const uint32_t> record) {
    RewardTier tier;
    if (record.size() <= kPairWords) return tier;
    for (; record.size() >= kPairWords; record = record.subspan(kPairWords)) {
        if (record[1] == 0)
            tier.value = record[0];
        else
            tier.rewards.push_back({record[0], record[1]});
    }
    return tier;
}

/// Each record ends with a 0 word; what follows the last 0 is no record.
std::vector<RewardTier> DecodeTiers(std::span<const uint32_t> words) {
    std::vector<RewardTier> tiers;
    for (auto end = std::ranges::find(words, 0u); end != words.end(); end = std::ranges::find(words, 0u)) {
        const size_t length = end - words.begin() + 1;
        tiers.push_back(DecodeTier(words.first(length)));
        words = words.subspan(length);
    }
    return tiers;
}

}  // namespace

void AcuRechargeRewardManager::loadAcuRechargeReward(std::span<const uint32_t> received) {
    clear();
    ++loads;
    words.assign(received.begin(), received.end());
    for (const RewardTier& tier : DecodeTiers(words)) {
        // A value of 1000003 is stored under place 3; a later tier for the same place replaces it.
        if (tier.value >= kRankBase)
            rankTiers[tier.value - kRankBase] = tier;
        else
            tiers.push_back(tier);
    }
}

void AcuRechargeRewardManager::clear() {
    tiers.clear();
    rankTiers.clear();
    words.clear();
}

void RebateManager::loadRebateRecord(std::span<const uint32_t> received) {
    // Counted even when the list is too short to use, so a waiting screen still learns that a
    // reply came.
    ++loads;
    if (received.size() < kPairWords) return;
    words.assign(received.begin(), received.end());
    tiers = DecodeTiers(words);
}
