// The gift exchange: token cards for reward cards, by the rows of the exchange-gift table. Festival rows close on the
// last day that the common configuration names; the others stay. The festival's week has a token of its own.

#include "ActivityRecords.h"
#include "Calendar.h"
#include "ExchangeTables.h"
#include "Feature.h"
#include "QXCommonConfigTable.h"
#include "StringUtility.h"
#include "TurnTable.h"

namespace server {
namespace {

/// What the client takes as the reply of an exchange: the row's id goes with it.
constexpr uint8_t kRewardExchange = 8;

bool festivalExchangeOpen() {
    const char* lastDay = QXCommonConfigTable::getInstance()->getSValue(Setting::GiftExchangeLastDay);
    return lastDay && static_cast<uint32_t>(StringUtility::parseLocalTime(lastDay)) > now();
}

CommonReward exchange(Player& player, uint32_t id) {
    const ExchangeGiftRecord& row = found(QXExchangeGiftTable::getInstance()->getData(id), ResultCode::NoSuchExchange);
    require(!row.needs.empty(), ResultCode::NoSuchExchange);
    require(!row.isFestival || festivalExchangeOpen(), ResultCode::ExchangeExpired);
    for (const card_num_info& need : row.needs)
        require(player.role().getLeftSCardNum(need.template_id) >= need.count, ResultCode::NotEnoughToExchange);
    for (const card_num_info& need : row.needs) player.spendItems(need.template_id, need.count);
    player.grant(row.rewardCardId);
    return player.reward(kRewardExchange, row.id);
}

/// The festival's weeks: which one it is, and how long it lasts.
exchange_act_info festivalWeek(Player&) {
    const Window run = calendar::festivalWeek(now(), festivalStart());
    const auto week = static_cast<uint8_t>(calendar::festivalWeekNumber(now(), festivalStart()));
    // The week's prop, which the main screen's festival button shows and which leads to the ranking.
    SFPropId props{};
    QXCommonConfigTable::getInstance()->getSFPropId(props);
    return {.week = week, .seconds_left = run.leftAt(now()), .tip_prop = props[week % props.size()], .value = 0};
}

const Feature giftExchange([](Routes& routes) {
    routes.request(Cmd::ExchangeGift, exchange);
    routes.request(Cmd::WeekFestival, festivalWeek);
});

}  // namespace
}  // namespace server
