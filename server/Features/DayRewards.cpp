// The meals of the day: each gives strength once a day, within its hours. Their flags start again each day
// (see RoleUpkeep.cpp).

#include <ctime>

#include "ActivityTables.h"
#include "CardTables.h"
#include "Feature.h"
#include "TimeUnits.h"

namespace server {
namespace {

/// The reward ids that have a flag of their own, which starts again each day.
constexpr uint32_t kDayRewardFlags = 0b111000;
constexpr uint8_t kRewardDayMeal = 9;

unsigned minuteOfDay(uint32_t time) {
    const std::time_t moment = time;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return static_cast<unsigned>(calendar.tm_hour) * kSecondsPerHour / kSecondsPerMinute +
           static_cast<unsigned>(calendar.tm_min);
}

CommonReward takeMeal(Player& player, uint32_t rewardId) {
    const DailyRewardRecord* row = QXDailyRewardTable::getInstance()->getData(rewardId);
    const uint32_t flag = rewardId < 32 ? uint32_t{1} << rewardId : 0;
    require(row && (flag & kDayRewardFlags) != 0, ResultCode::NoDayReward);
    Role& role = player.role();
    require(!role.getUserFlag(flag), ResultCode::DayRewardTaken);
    require(row->isOpenAt(minuteOfDay(now())), ResultCode::DayRewardExpired);

    const auto* meal = QXCardTable::getInstance()->getAs<PropCardRecord>(row->cardId);
    role.setUserFlag(flag, true);
    role.setStrength(role.getStrength() + found(meal, ResultCode::NoDayReward).value);
    return player.reward(kRewardDayMeal, rewardId);
}

const Feature dayRewards([](Routes& routes) { routes.request(Cmd::DayReward, takeMeal); });

}  // namespace
}  // namespace server
