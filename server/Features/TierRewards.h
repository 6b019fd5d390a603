// What the spending rebate and the recharge tiers share: tiers from the cost rebate table, an amount that counts
// while the activity runs, and each tier's package pushed once the amount crosses it.
#pragma once

#include <cstdint>

#include "ActivityRecords.h"
#include "Player.h"

namespace server {

/// Rows of the cost rebate table: below this, diamonds spent; from it, yuan recharged.
inline constexpr uint8_t kFirstRechargeTier = 101;

/// For one run of an activity: a new run starts from 0.
struct TierProgress {
    uint32_t runEnd = 0;
    uint32_t amount = 0;
    WIRE_FIELDS(runEnd, amount)
};

/// The rows from `firstId` up to, not including, `endId`, as the client decodes them.
reward_tier_list tiersOf(uint8_t firstId, uint8_t endId);
/// The progress of the activity's current run; null while it does not run.
TierProgress* runOf(Player& player, TierProgress& progress, uint32_t activityId);
/// Adds to the amount, and grants and pushes the package of each tier that it crosses.
void advance(Player& player, TierProgress& run, uint32_t amount, uint8_t firstId, uint8_t endId, Cmd push,
             uint8_t rewardKind);

}  // namespace server
