#include "Activities.h"

#include "ActivityRecords.h"
#include "Feature.h"

namespace server {
namespace {

struct Schedule {
    static constexpr auto kName = "activities";
    std::map<uint32_t, uint32_t> endById;
    WIRE_FIELDS(endById)
};

act_state_list listRunning(Player& player) {
    act_state_list list;
    for (const auto& [id, end] : player.world().state<Schedule>().endById)
        if (const uint32_t left = secondsLeft(player.world(), id)) list.states.push_back({id, left});
    return list;
}

void stageActivity(World& world, Words& words) {
    const uint32_t id = words.number(UINT8_MAX);
    world.state<Schedule>().endById[id] = now() + words.number(INT32_MAX);
}

/// The collections, the lottery and the child lucky draw run for a month from the first start, until staged otherwise.
void scheduleStanding(World& world, uint32_t) {
    constexpr uint32_t kStanding[] = {kCollections, kLottery, kChildLuck};
    constexpr uint32_t kMonth = 30 * 24 * 3600;
    auto& ends = world.state<Schedule>().endById;
    for (const uint32_t id : kStanding)
        if (!ends.contains(id)) ends[id] = now() + kMonth;
}

const Feature activities([](Routes& routes) {
    routes.start(scheduleStanding);
    routes.request(Cmd::ActivityState, listRunning);
    routes.word("activity", "ID SECONDS", stageActivity);
});

}  // namespace

uint32_t secondsLeft(World& world, uint32_t activityId) {
    const auto& ends = world.state<Schedule>().endById;
    const auto end = ends.find(activityId);
    return end != ends.end() && end->second > now() ? end->second - now() : 0;
}

}  // namespace server
