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

/// The collections, the lottery and the child lucky draw run for a month from when they are first asked about, until
/// staged otherwise.
std::map<uint32_t, uint32_t>& endsOf(World& world) {
    constexpr uint32_t kStanding[] = {kCollections, kLottery, kChildLuck};
    constexpr uint32_t kMonth = 30 * 24 * 3600;
    auto& ends = world.state<Schedule>().endById;
    for (const uint32_t id : kStanding)
        if (!ends.contains(id)) ends[id] = now() + kMonth;
    return ends;
}

act_state_list listRunning(Player& player) {
    act_state_list list;
    for (const auto& [id, end] : endsOf(player.world()))
        if (const uint32_t left = secondsLeft(player.world(), id)) list.states.push_back({id, left});
    return list;
}

void stageActivity(World& world, Words& words) {
    const uint32_t id = words.number(UINT8_MAX);
    endsOf(world)[id] = now() + words.number(INT32_MAX);
}

const Feature activities([](Routes& routes) {
    routes.request(Cmd::ActivityState, listRunning);
    routes.word("activity", "ID SECONDS", stageActivity);
});

}  // namespace

uint32_t secondsLeft(World& world, uint32_t activityId) {
    const auto& ends = endsOf(world);
    const auto end = ends.find(activityId);
    return end != ends.end() && end->second > now() ? end->second - now() : 0;
}

}  // namespace server
