#include "Activities.h"

#include <set>

#include "ActivityRecords.h"
#include "Calendar.h"
#include "Feature.h"

namespace server {
namespace {

/// The ends of the standing activities' runs, and of the runs that staging set.
struct Schedule {
    static constexpr auto kName = "activities";
    std::map<uint32_t, uint32_t> endById;
    WIRE_FIELDS(endById)
};

/// Staged for tests that want only the activities that they stage, whatever the hour.
struct CalendarOff {
    static constexpr auto kName = "activity calendar off";
    bool off = false;
    WIRE_FIELDS(off)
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
    std::set<uint32_t> ids;
    for (const auto& [id, end] : endsOf(player.world())) ids.insert(id);
    for (const auto& turn : calendar::activityTurns()) ids.insert(turn.activityId);
    act_state_list list;
    for (const uint32_t id : ids)
        if (const uint32_t left = secondsLeft(player.world(), id)) list.states.push_back({id, left});
    return list;
}

/// `server activity ID SECONDS`: a run of that length from now, in place of the calendar's until it ends; 0 ends the
/// run under way.
void stageActivity(World& world, Words& words) {
    const uint32_t id = words.number(UINT8_MAX);
    endsOf(world)[id] = now() + words.number(INT32_MAX);
}

/// `server calendar off|on`: whether the calendar runs the activities that come and go.
void stageCalendar(World& world, Words& words) {
    const bool off = words.take("off");
    if (!off && !words.take("on")) throw Words::Misuse{};
    words.finish();
    world.state<CalendarOff>().off = off;
}

const Feature activities([](Routes& routes) {
    routes.request(Cmd::ActivityState, listRunning);
    routes.word("activity", "ID SECONDS", stageActivity);
    routes.word("calendar", "off|on", stageCalendar);
});

}  // namespace

uint32_t secondsLeft(World& world, uint32_t activityId) {
    const uint32_t time = now();
    const auto& ends = endsOf(world);
    const auto staged = ends.find(activityId);
    if (staged != ends.end() && staged->second > time) return staged->second - time;
    if (world.state<CalendarOff>().off) return 0;
    const std::optional<Window> run = calendar::activity(activityId, time);
    if (!run) return 0;
    // A staged run holds the calendar off until the calendar's next run after it.
    if (staged != ends.end() && run->opens < staged->second) return 0;
    return run->leftAt(time);
}

}  // namespace server
