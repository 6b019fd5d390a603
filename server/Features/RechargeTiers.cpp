// The recharge tiers and ranking: while their activity runs, the yuan paid add up on a board of all who paid, each
// amount tier crossed sends its package, and the best places win prizes of their own. Computer-run players pay too.
// When a run is over, each player of flesh and blood on a prize's place gets it by mail, once.
#include <array>

#include "Activities.h"
#include "Boards.h"
#include "Feature.h"
#include "Format.h"
#include "Mailbox.h"
#include "OthersDoings.h"
#include "Population.h"
#include "Recharges.h"
#include "TierRewards.h"

namespace server {
namespace {

constexpr uint32_t kRechargeActivity = 29;
constexpr uint8_t kRewardRechargeTier = 10;
constexpr size_t kRankingSize = 20;
constexpr uint32_t kRankBase = 1000000;
constexpr std::array kOthersPay{6u, 12u, 30u, 68u};
/// How soon after its end a run's places are paid.
constexpr uint32_t kRunCheckSeconds = 300;
constexpr auto kPlaceMail = "充值排行已结束，你名列第%u名，奖励随信附上，请查收。";

struct Prize {
    uint32_t templateId;
    uint32_t count;
};
struct RankTier {
    uint32_t lastRank;
    std::array<Prize, 2> prizes;
};
/// From the best place down: each tier covers the places after the one before it.
constexpr std::array kRankTiers{
    RankTier{1, {Prize{11404, 1}, Prize{200101, 50}}}, RankTier{2, {Prize{11303, 1}, Prize{200101, 30}}},
    RankTier{3, {Prize{11203, 1}, Prize{200101, 20}}}, RankTier{10, {Prize{200101, 10}, Prize{0, 0}}},
    RankTier{20, {Prize{200101, 5}, Prize{0, 0}}},
};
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

/// Apart from the board, so that a save made before the places were paid reads as it did.
struct RankPrizesPaid {
    static constexpr auto kName = "recharge ranking paid";
    /// The end of the last run whose places went out.
    uint32_t runEnd = 0;
    WIRE_FIELDS(runEnd)
};

/// The board's run is over once the activity has stopped or been given another end.
void payPlaces(World& world) {
    const RechargeBoard& kept = world.state<RechargeBoard>();
    const uint32_t left = secondsLeft(world, kRechargeActivity);
    if (kept.runEnd == 0 || (left != 0 && now() + left == kept.runEnd)) return;
    RankPrizesPaid& paid = world.state<RankPrizesPaid>();
    if (paid.runEnd == kept.runEnd) return;
    paid.runEnd = kept.runEnd;
    const uint32_t paidPlaces = kRankTiers.back().lastRank;
    for (uint32_t place = 1; place <= std::min<size_t>(paidPlaces, kept.board.size()); ++place) {
        const uint32_t holder = kept.board.at(place).roleId;
        if (world.isComputerRun(holder)) continue;
        const RankTier& tier =
            *std::ranges::find_if(kRankTiers, [place](const RankTier& each) { return place <= each.lastRank; });
        std::vector<card_num_info> prizes;
        for (const Prize& prize : tier.prizes)
            if (prize.templateId != 0 && prize.count != 0) prizes.push_back({prize.templateId, prize.count});
        sendSystemMail(world.player(holder), Utility::Format(kPlaceMail, place), prizes);
    }
}

Board& boardOf(World& world, uint32_t runEnd) {
    RechargeBoard& kept = world.state<RechargeBoard>();
    if (kept.runEnd != runEnd) {
        payPlaces(world);
        kept = {runEnd, {}};
    }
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

/// The amount tiers, then the places' prizes: pairs closed by the place's record and a 0. A tier without a prize
/// would vanish on the client, so none has none.
reward_tier_list rewards(Player&) {
    reward_tier_list list = tiersOf(kFirstRechargeTier, kNoTier);
    for (const RankTier& tier : kRankTiers) {
        for (const Prize& prize : tier.prizes)
            if (prize.templateId != 0 && prize.count != 0)
                list.words.insert(list.words.end(), {prize.templateId, prize.count});
        list.words.insert(list.words.end(), {kRankBase + tier.lastRank, 0});
    }
    return list;
}

void othersPay(World& world) {
    const uint32_t left = secondsLeft(world, kRechargeActivity);
    if (left == 0) return;
    const std::vector<uint32_t> others = computerRunPlayers(world, kFirstServerId);
    const uint32_t payer = world.dice().pick(others);
    boardOf(world, now() + left).add(payer, world.dice().pick(kOthersPay));
}

const Feature rechargeTiers([](Routes& routes) {
    routes.request(Cmd::EnterRechargeReward, showRecharges);
    routes.request(Cmd::RechargeRewardList, rewards);
    routes.on(countRecharge);
    routes.othersEvery("recharge ranking payments", others::kPayInEvery, othersPay);
    routes.every("recharge ranking places", kRunCheckSeconds, payPlaces);
});

}  // namespace
}  // namespace server
