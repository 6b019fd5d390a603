// The server's tables of rewards for recharging and for spending diamonds.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "SharedRecords.h"
#include "Singleton.h"

struct RewardTier {
    uint32_t value = 0;
    std::vector<card_num_info> rewards;
};

class AcuRechargeRewardManager : public Singleton<AcuRechargeRewardManager> {
public:
    void loadAcuRechargeReward(std::span<const uint32_t> received);
    void clear();

    std::vector<RewardTier> tiers;             ///< By amount recharged.
    std::map<uint32_t, RewardTier> rankTiers;  ///< By place in the ranking.
    std::vector<uint32_t> words;
    uint32_t loads = 0;  ///< Lists received, for a screen that must know that its own has come.
};

class RebateManager : public Singleton<RebateManager> {
public:
    /// Fewer than two words change nothing.
    void loadRebateRecord(std::span<const uint32_t> received);

    std::vector<RewardTier> tiers;
    std::vector<uint32_t> words;
    uint32_t loads = 0;  ///< Lists received, for a screen that must know that its own has come.
};
