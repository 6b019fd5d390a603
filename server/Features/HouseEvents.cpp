// The investment map's two events as the activity pages ask for them: the house speculation and the guild war, which
// players watch as the spectating. They are the runs that the map holds (Investing.cpp), at the calendar's hours.

#include "ActivityRecords.h"
#include "Calendar.h"
#include "Feature.h"
#include "Investing.h"

namespace server {
namespace {

/// The area while it runs; before, area 0 and the seconds until the calendar's next run opens. Never 0 seconds.
house_event_state stateOf(Player& player, const HouseEvent& event, Window (*calendarRun)(uint32_t)) {
    const uint32_t at = now();
    if (event.runs(at))
        return {event.areaId, event.secondsLeft(at), 1, participantsIn(player.world(), serverOf(player), event.areaId)};
    Window next = calendarRun(at);
    // A run that ended early, or was staged away, is not opened again: the next is the calendar's one after it.
    if (next.runsAt(at)) next = calendarRun(next.closes);
    return {0, std::max(next.opens - at, 1u), 1, 0};
}

const Feature houseEvents([](Routes& routes) {
    routes.request(Cmd::StartSpeculate, [](Player& player) {
        return stateOf(player, speculationOn(player.world(), serverOf(player), player.id()), calendar::speculation);
    });
    routes.request(Cmd::StartCircusee, [](Player& player) {
        return stateOf(player, guildWarOn(player.world(), serverOf(player), player.id()), calendar::guildWar);
    });
});

}  // namespace
}  // namespace server
