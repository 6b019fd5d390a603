// The daily diamonds of a week or month card: one claim for each day since the purchase, missed days caught up, until
// every claim is made or the card's time is up. Buying one is a recharge (see Recharges.cpp).

#include "CardTables.h"
#include "Feature.h"
#include "Recharges.h"
#include "ShopTables.h"

namespace server {
namespace {

template <bool kMonth>
period_card_adopt_res claimDay(Player& player) {
    constexpr uint32_t kDays = kMonth ? kMonthDays : kWeekDays;
    PeriodCard& card = periodCardOf(player, kMonth);
    require(card.isRunning(kDays), ResultCode::WeekCardMismatch);
    require(card.claims < card.info().age / kSecondsPerDay + 1, ResultCode::WeekCardRewardUnavailable);

    uint32_t productId = 0, price = 0;
    const QXRechargeTable& products = *QXRechargeTable::getInstance();
    kMonth ? products.getMonthCardPrice(productId, price) : products.getWeeklyCardPrice(productId, price);
    const auto* product = QXCardTable::getInstance()->getAs<PropCardRecord>(productId);
    ++card.claims;
    player.role().addDiamond(found(product, ResultCode::NoSuchGoods).value);
    return {player.role().getDiamond(), card.info()};
}

const Feature periodCards([](Routes& routes) {
    routes.request(Cmd::WeekAdopt, claimDay<false>);
    routes.request(Cmd::MonthAdopt, claimDay<true>);
});

}  // namespace
}  // namespace server
