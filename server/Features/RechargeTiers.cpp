// The recharge tiers: while their activity runs, the yuan paid add up on a board of all who paid, and each tier
// crossed sends its package.

#include "Activities.h"
#include "Boards.h"
#include "Feature.h"
#include "Recharges.h"
#include "TierRewards.h"

namespace server {
namespace {

constexpr uint32_t kRechargeActivity = 29;
constexpr uint8_t kRewardRechargeTier = 10;
constexpr size_t kRankingSize = 10;
constexpr uint8_t kNoTier = UINT8_MAX;

struct RechargeTiers : TierProgress {
    static constexpr auto kName = "recharge tiers";
};

/// Of the current run.
struct RechargeBoard {
    static constexpr auto kName = "recharge board";
    uint32_t runEnd = 0;
    Board board;
    WIRE_FIELDS(runEnd, board)
};

Board& boardOf(World& world, uint32_t runEnd) {
    RechargeBoard& kept = world.state<RechargeBoard>();
    if (kept.runEnd != runEnd) kept = {runEnd, {}};
    return kept.board;
}

acu_recharge_list showRecharges(Player& player) {
    acu_recharge_list list{};
    const TierProgress* run = runOf(player, player.state<RechargeTiers>(), kRechargeActivity);
    if (!run) return list;
    const Board& board = boardOf(player.world(), run->runEnd);
    list.own_amount = run->amount;
    list.own_rank = board.rankOf(player.id());
    for (const BoardEntry& entry : board.top(kRankingSize)) {
        role_acu_recharge_info info{};
        info.amount = static_cast<uint32_t>(entry.value);
        info.name = player.world().player(entry.roleId).record().name;
        list.ranking.push_back(info);
    }
    return list;
}

void countRecharge(Player& player, const Recharged& paid) {
    TierProgress* run = runOf(player, player.state<RechargeTiers>(), kRechargeActivity);
    if (!run) return;
    boardOf(player.world(), run->runEnd).add(player.id(), paid.yuan);
    advance(player, *run, paid.yuan, kFirstRechargeTier, kNoTier, Cmd::RechargeReward, kRewardRechargeTier);
}

const Feature rechargeTiers([](Routes& routes) {
    routes.request(Cmd::EnterRechargeReward, showRecharges);
    routes.request(Cmd::RechargeRewardList, [](Player&) { return tiersOf(kFirstRechargeTier, kNoTier); });
    routes.on(countRecharge);
});

}  // namespace
}  // namespace server
