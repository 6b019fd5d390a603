/*
 * Lists reward tiers for the client and pays them as an activity's amount grows. The list and the
 * payout pick rows by the same half-open id range, so both need the same bounds to agree. The
 * amount belongs to one run, so runOf has to come before advance to clear what an earlier run
 * left.
 */
#include "TierRewards.h"

#include "Activities.h"
#include "ActivityTables.h"
#include "RewardTables.h"

namespace server {

reward_tier_list tiersOf(uint8_t firstId, uint8_t endId) {
    reward_tier_list list;
    for (const CostRebateRecord& row : QXCostRebateTable::getInstance()->rows()) {
        if (row.id < firstId || row.id >= endId) continue;
        const GiftPackageRecord* package =
            row.packageId <= UINT16_MAX ? QXGiftPackageTable::getInstance()->getData(row.packageId) : nullptr;
        if (!package) continue;
        // Its cards, then the pair of the threshold and the 0 that ends the record.
        for (const card_num_info& card : package->contents)
            if (card.template_id != 0 && card.count != 0)
                list.words.insert(list.words.end(), {card.template_id, card.count});
        list.words.insert(list.words.end(), {row.spent, 0});
    }
    return list;
}

TierProgress* runOf(Player& player, TierProgress& progress, uint32_t activityId) {
    const uint32_t left = secondsLeft(player.world(), activityId);
    if (left == 0) return nullptr;
    // The end time identifies the run: 500 seconds left at 1000 and 300 left at 1200 both give
    // 1500. A different end resets the amount.
    if (progress.runEnd != now() + left) progress = {now() + left, 0};
    return &progress;
}

void advance(Player& player, TierProgress& run, uint32_t amount, uint8_t firstId, uint8_t endId, Cmd push,
             uint8_t rewardKind) {
    const uint32_t before = run.amount;
    run.amount += amount;
    for (const CostRebateRecord& row : QXCostRebateTable::getInstance()->rows()) {
        // Going from 50 to 150 pays tiers at 60 and 150, but not one at 50, which was reached
        // before.
        if (row.id < firstId || row.id >= endId || row.spent <= before || row.spent > run.amount) continue;
        player.grantPackage(row.packageId);
        player.push(push, player.reward(rewardKind, row.spent));
    }
}

}  // namespace server
