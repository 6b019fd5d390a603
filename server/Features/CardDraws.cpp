// The shop's six pools of girls and children: paid picks, ten at once, and a free one now and then.

#include <algorithm>

#include "Activities.h"
#include "CardRanks.h"
#include "CardTables.h"
#include "Feature.h"
#include "GirlTables.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"
#include "ShopRecords.h"

namespace server {
namespace {

constexpr uint8_t kGirls = pick_card_res::kGirlPool, kChildren = 1;
constexpr uint8_t kPoolsPerKind = 3;
constexpr uint8_t kFeaturedPool = 2;

/// The client counts down by its own clock, and must not be charged for a pick that it showed as free.
constexpr uint32_t kSlackSeconds = 5;
/// Every so many single picks, one is certain to be fine.
constexpr uint32_t kPicksPerFineCard = 10;
constexpr uint32_t kDiamondsPerPoint = 10;

// freeAt is a point in server time, not a duration. Its 0 lies in the past, so a pool that was
// never used offers a free pick at once.
struct Pool {
    uint32_t freeAt = 0;
    uint32_t picksToFineCard = 0;  ///< 0 before the first single pick.

    // The comparison comes first because the subtraction is unsigned and would wrap once freeAt
    // has passed. With freeAt 1000, it gives 60 at time 940 and 0 from 1000 on.
    pick_state state() const { return {freeAt > now() ? freeAt - now() : 0, picksToFineCard}; }
};

struct Pools {
    static constexpr auto kName = "draw pools";
    Pool byKind[2][kPoolsPerKind];
};

// pick calls this before it uses the same kind and index as array subscripts; keep that order, so
// that a failed lookup ends the request first.
PickInfo termsOf(World& world, const pick_card_req& request) {
    PickInfo terms;
    requireSuccess(QXRefreshGirlTable::getInstance()->getPickInfo(request.pool_index, request.pool_kind, terms));
    // Both rules are replaced together, so during the event all cards of a ten-pick come from the
    // same rule. Price, counts and waiting time stay those of the pool.
    if (request.pool_kind == kGirls && request.pool_index == kFeaturedPool && isRunning(world, kSuperGoddess))
        terms.dropRule = terms.bonusDropRule =
            QXCommonConfigTable::getInstance()->getDValue(Setting::FlashActivityDropRule);
    return terms;
}

/// The fine cards of the rule keep their odds among each other.
void grantDrawn(Player& player, uint32_t ruleId, bool mustBeFine) {
    const auto isFine = [](uint32_t id) { return QXCardTable::getInstance()->getCardQuality(id) >= kFineQuality; };
    std::vector<uint32_t> cards;
    QXDropTable::getInstance()->getDropCardIds(ruleId, cards);
    // Without this test, a rule that holds no fine card would keep the loop below running forever.
    mustBeFine = mustBeFine && std::ranges::any_of(cards, isFine);

    uint32_t card = player.dice().drop(ruleId);
    while (mustBeFine && !isFine(card)) card = player.dice().drop(ruleId);
    player.grant(card);
}

// Points are rounded down for each payment and the rest is lost: 25 diamonds give 2 points. Picks
// from the children's pools earn GirlPoints too.
void pay(Player& player, uint32_t diamonds) {
    constexpr auto kPoints = ExchangePointTypeEnum::GirlPoints;
    player.spend(CostTypeEnum::Diamonds, diamonds);
    player.role().setExchangePoint(kPoints, player.role().getExchangePoint(kPoints) + diamonds / kDiamondsPerPoint);
}

void pickOne(Player& player, Pool& pool, const PickInfo& terms) {
    // With time 1000, a pool that is free at 1004 still counts as free, and one at 1006 costs the
    // price. A free pick starts the next wait from now, so missed ones don't add up; a paid pick
    // leaves the wait as it is.
    if (pool.freeAt <= now() + kSlackSeconds)
        pool.freeAt = now() + terms.freeEverySeconds;
    else
        pay(player, terms.price);

    // The first pick turns 0 into 10 and leaves 9; the tenth reaches 0, is fine and sets 10 again.
    // Free and paid picks both count, and 0 is never left behind after a pick.
    if (pool.picksToFineCard == 0) pool.picksToFineCard = kPicksPerFineCard;
    const bool isDue = --pool.picksToFineCard == 0;
    if (isDue) pool.picksToFineCard = kPicksPerFineCard;
    grantDrawn(player, terms.dropRule, isDue);
}

// The first loop starts at bonusCount, so both loops together grant multiPickCount cards: with 10
// and a bonus of 1, nine and then one. Neither the free time nor the fine-card count of the pool
// changes.
void pickTen(Player& player, const PickInfo& terms, bool withFineBonus) {
    pay(player, terms.multiPickPrice());
    for (int card = terms.bonusCount; card < terms.multiPickCount; ++card) grantDrawn(player, terms.dropRule, false);
    for (int card = 0; card < terms.bonusCount; ++card) grantDrawn(player, terms.bonusDropRule, withFineBonus);
}

pick_card_res pick(Player& player, const pick_card_req& request) {
    const PickInfo terms = termsOf(player.world(), request);
    Pool& pool = player.state<Pools>().byKind[request.pool_kind][request.pool_index];
    if (request.ten_picks)
        pickTen(player, terms,
                isRunning(player.world(), request.pool_kind == kGirls ? kGirlDrawEvent : kChildDrawEvent));
    else
        pickOne(player, pool, terms);

    player.push(Cmd::FlashCardState, set_pick_state_req{request.pool_index, request.pool_kind, pool.state()});
    // The reply's pool_index carries the ten-pick flag; the pool's own index travels in
    // shop_index.
    return {.pool_kind = request.pool_kind,
            .shop_index = request.pool_index,
            .pool_index = request.ten_picks,
            .points = player.role().getExchangePoint(ExchangePointTypeEnum::GirlPoints),
            .diamonds = player.role().getDiamond(),
            .rewards = player.takeRewards()};
}

// The entries name neither kind nor index, so their order identifies the pools: the children's
// three first, then the girls'.
void pushPools(Player& player, const Entered&) {
    pick_state_list list;
    for (const uint8_t kind : {kChildren, kGirls})
        for (const Pool& pool : player.state<Pools>().byKind[kind]) list.pools.push_back(pool.state());
    player.push(Cmd::FlashCardStateList, list);
}

const Feature cardDraws([](Routes& routes) {
    routes.request(Cmd::FlashCard, pick);
    routes.on(pushPools);
});

}  // namespace
}  // namespace server
