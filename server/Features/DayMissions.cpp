// The daily tasks: their counts of the day, the activeness points that they add up to, and the tiers that those
// points open. Counts start again each day, and so do the tiers' flags (see RoleUpkeep.cpp).

#include "DayMissions.h"

#include <algorithm>
#include <array>

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Feature.h"

namespace server {
namespace {

constexpr uint32_t kMaxPoints = 100;
/// The flag word has room for four tiers: the fifth bit is the VIP wage's.
constexpr uint8_t kTierFlags = 4;

struct DayTasks {
    static constexpr auto kName = "day tasks";
    std::array<uint8_t, actness_record_list::kTaskCount> done{};
    WIRE_FIELDS(done)
};

uint32_t pointsOf(const DayTasks& tasks) {
    uint32_t points = 0;
    for (uint8_t id = 1; id <= tasks.done.size(); ++id)
        if (const ActnessRecord* row = QXActnessTable::getInstance()->getData(id))
            points += row->points * std::min<uint32_t>(row->targetCount, tasks.done[id - 1]);
    return std::min(points, kMaxPoints);
}

actness_record_list listTasks(Player& player) {
    actness_record_list list{};
    std::ranges::copy(player.state<DayTasks>().done, list.done);
    return list;
}

indexed_reward_list claimTier(Player& player, uint8_t tier) {
    const ActnessRewardRecord* row = QXActnessRewardTable::getInstance()->getData(tier);
    require(row && tier >= 1 && tier <= kTierFlags, ResultCode::NoSuchDayMissionReward);
    require(pointsOf(player.state<DayTasks>()) >= row->neededPoints, ResultCode::NotEnoughActivityPoints);
    const uint32_t flag = uint32_t{kFlagFirstActivenessTier} << (tier - 1);
    require(!player.role().getUserFlag(flag), ResultCode::DayMissionRewardTaken);

    player.role().setUserFlag(flag, true);
    for (const uint32_t card : row->cardIds) player.grant(card);
    return {tier, player.takeRewards()};
}

void countTask(Player& player, const TaskDone& done) {
    uint8_t& count = player.state<DayTasks>().done.at(done.task - 1);
    if (count < UINT8_MAX) ++count;
}

void forgetTasks(Player& player, const NewDay&) {
    player.state<DayTasks>() = {};
}

void stageTask(Player& player, Words& words) {
    const uint32_t task = words.number(actness_record_list::kTaskCount);
    require(task >= 1, ResultCode::NoSuchDayMissionReward);
    player.state<DayTasks>().done.at(task - 1) = static_cast<uint8_t>(words.number(UINT8_MAX));
}

const Feature dayMissions([](Routes& routes) {
    routes.request(Cmd::ActnessList, listTasks);
    routes.request(Cmd::ActnessAdopt, claimTier);
    routes.on(countTask);
    routes.on(forgetTasks);
    routes.word("task", "TASK COUNT", stageTask);
});

}  // namespace
}  // namespace server
