// The recharge ranking: who bought the most diamonds while the ranking's activity runs, and what each place wins.
// Computer-run players buy some now and then too.
#include <array>

#include "Activities.h"
#include "ActivityRecords.h"
#include "Feature.h"
#include "Population.h"
#include "Recharges.h"
#include "RoleRecords.h"

#include "Boards.h"

namespace server {
namespace {

constexpr uint32_t kRankingActivity = 29;
constexpr size_t kShownEntries = 20;
constexpr uint32_t kRankBase = 1000000;
constexpr uint32_t kOthersBuySeconds = 90;
constexpr std::array kOthersBuy{60u, 120u, 300u, 680u};

struct Prize {
    uint32_t templateId;
    uint32_t count;
};
struct Tier {
    uint32_t lastRank;
    std::array<Prize, 2> prizes;
};
/// From the best place down: each tier covers the places after the one before it.
constexpr std::array kTiers{
    Tier{1, {Prize{11404, 1}, Prize{200101, 50}}}, Tier{2, {Prize{11303, 1}, Prize{200101, 30}}},
    Tier{3, {Prize{11203, 1}, Prize{200101, 20}}}, Tier{10, {Prize{200101, 10}, Prize{0, 0}}},
    Tier{20, {Prize{200101, 5}, Prize{0, 0}}},
};

Board& boardOf(World& world, uint32_t serverId) {
    return world.state<Board>("recharge ranking " + std::to_string(serverId));
}

uint32_t serverOf(Player& player) {
    return player.world().entry(player.id()).serverId;
}

acu_recharge_list ranking(Player& player) {
    World& world = player.world();
    const Board& board = boardOf(world, serverOf(player));
    acu_recharge_list list{.own_amount = static_cast<uint32_t>(board.valueOf(player.id()).value_or(0)),
                           .own_rank = board.rankOf(player.id())};
    for (const BoardEntry& entry : board.top(kShownEntries)) {
        role_acu_recharge_info shown{};
        shown.amount = static_cast<uint32_t>(entry.value);
        shown.name = world.player(entry.roleId).record().name;
        list.ranking.push_back(shown);
    }
    return list;
}

/// Each tier's prizes as pairs, closed by its place and a 0; a tier without a prize would vanish, so none has none.
reward_tier_list rewards(Player&) {
    reward_tier_list list;
    for (const Tier& tier : kTiers) {
        for (const Prize& prize : tier.prizes)
            if (prize.templateId != 0 && prize.count != 0)
                list.words.insert(list.words.end(), {prize.templateId, prize.count});
        list.words.insert(list.words.end(), {kRankBase + tier.lastRank, 0});
    }
    return list;
}

void countPurchase(Player& player, const Recharged& purchase) {
    if (isRunning(player.world(), kRankingActivity))
        boardOf(player.world(), serverOf(player)).add(player.id(), purchase.diamonds);
}

void othersBuy(World& world) {
    if (!isRunning(world, kRankingActivity)) return;
    const std::vector<uint32_t> others = computerRunPlayers(world, kFirstServerId);
    if (others.empty()) return;
    const uint32_t buyer = world.dice().pick(others);
    boardOf(world, kFirstServerId).add(buyer, world.dice().pick(kOthersBuy));
}

const Feature rechargeRanking([](Routes& routes) {
    routes.request(Cmd::EnterRechargeReward, ranking);
    routes.request(Cmd::RechargeRewardList, rewards);
    routes.on(countPurchase);
    routes.othersEvery("recharge ranking purchases", kOthersBuySeconds, othersBuy);
});

}  // namespace
}  // namespace server
