// The spending rebate: while its activity runs, the diamonds spent add up, and each tier crossed sends its package.

#include "Activities.h"
#include "Feature.h"
#include "TierRewards.h"

namespace server {
namespace {

constexpr uint32_t kRebateActivity = 17;
constexpr uint8_t kRewardRebate = 6;

struct Rebate : TierProgress {
    static constexpr auto kName = "rebate";
};

rebate_state showRebate(Player& player) {
    const TierProgress* run = runOf(player, player.state<Rebate>(), kRebateActivity);
    return {0, run ? run->amount : 0};
}

void countSpending(Player& player, const Spent& spent) {
    if (spent.type != CostTypeEnum::Diamonds) return;
    if (TierProgress* run = runOf(player, player.state<Rebate>(), kRebateActivity))
        advance(player, *run, spent.amount, 1, kFirstRechargeTier, Cmd::RebateReward, kRewardRebate);
}

const Feature rebates([](Routes& routes) {
    routes.request(Cmd::EnterRebate, showRebate);
    routes.request(Cmd::RebateRewardList, [](Player&) { return tiersOf(1, kFirstRechargeTier); });
    routes.on(countSpending);
});

}  // namespace
}  // namespace server
