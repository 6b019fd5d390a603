/*
 * Works out when timed events run, as windows that are either under way at the given time or the
 * next to open. Daily events start from local midnight at configured hours. Contest rounds and
 * activity turns repeat in fixed cycles counted from Unix time 0, and festival weeks count from a
 * given start. Nothing is stored: each answer follows from the time, the settings and the tables
 * here.
 */
#include "Calendar.h"

#include <algorithm>
#include <array>

#include "QXCommonConfigTable.h"
#include "TimeUnits.h"
#include "World.h"

namespace server::calendar {
namespace {

uint32_t setting(Setting::Id id, int fallback = 0) {
    return static_cast<uint32_t>(QXCommonConfigTable::getInstance()->getDValue(id, fallback));
}

uint32_t timeOfDay(Setting::Id hour, Setting::Id minute) {
    return setting(hour) * kSecondsPerHour + setting(minute) * kSecondsPerMinute;
}

/// The speculation has no setting of its length: it lasts an hour.
constexpr uint32_t kSpeculationSeconds = kSecondsPerHour;
constexpr uint32_t kDefaultWarSeconds = 1800;
constexpr uint32_t kDefaultTyrantSeconds = kSecondsPerHour;

// Each id here is either in kTurns, with a window in every cycle, or in kStanding, with none.
enum : uint32_t {
    kCollections = 14,
    kLottery = 16,
    kRebate = 17,
    kHalfRecharge = 18,
    kHalfSale = 19,
    kChildDrawEvent = 22,
    kChildLuck = 23,
    kGirlDrawEvent = 25,
    kSecondRecharge = 27,
    kSuperGoddess = 28,
    kRechargeRanking = 29,
};

constexpr uint32_t kMinutes = kSecondsPerMinute;

/// The half-price recharge and the second recharge's offer never run together: the second recharge gives way.
constexpr std::array kTurns{
    ActivityTurn{kRebate, 0, 60 * kMinutes},
    ActivityTurn{kHalfRecharge, 60 * kMinutes, 30 * kMinutes},
    ActivityTurn{kHalfSale, 30 * kMinutes, 45 * kMinutes},
    ActivityTurn{kChildDrawEvent, 15 * kMinutes, 45 * kMinutes},
    ActivityTurn{kGirlDrawEvent, 75 * kMinutes, 45 * kMinutes},
    ActivityTurn{kSecondRecharge, 0, 60 * kMinutes},
    ActivityTurn{kSuperGoddess, 45 * kMinutes, 60 * kMinutes},
    ActivityTurn{kRechargeRanking, 10 * kMinutes, 100 * kMinutes},
};
// A turn must end within its own cycle, because activity() looks only at the current cycle and the
// next: a tail running over into the following cycle would be missed.
static_assert(std::ranges::all_of(kTurns, [](const ActivityTurn& turn) {
    return turn.seconds > 0 && turn.offset + turn.seconds <= kActivityCycle;
}));

constexpr uint32_t kStanding[] = {kCollections, kLottery, kChildLuck};

}  // namespace

// Returns the first run, from yesterday's on, that has not closed by then. For a run from 23:00
// that lasts two hours, 00:30 still gives yesterday's, and 01:00 gives today's.
Window daily(uint32_t time, uint32_t secondOfDay, uint32_t seconds) {
    // Yesterday's run may still be under way past midnight.
    for (uint32_t midnight = midnightOf(midnightOf(time) - 1);;
         midnight = midnightOf(midnight + kSecondsPerDay + 3600)) {
        const Window run{midnight + secondOfDay, midnight + secondOfDay + seconds};
        if (time < run.closes) return run;
    }
}

Window speculation(uint32_t time) {
    return daily(time, timeOfDay(Setting::SpeculationHour, Setting::SpeculationMinute), kSpeculationSeconds);
}

Window guildWar(uint32_t time) {
    return daily(time, timeOfDay(Setting::CircuseeHour, Setting::CircuseeMinute),
                 setting(Setting::CircuseeSeconds, kDefaultWarSeconds));
}

Window tyrant(uint32_t time) {
    const uint32_t seconds = setting(Setting::TyrantSeconds, kDefaultTyrantSeconds);
    const Window first = daily(time, timeOfDay(Setting::TyrantFirstHour, Setting::TyrantFirstMinute), seconds);
    const Window second = daily(time, timeOfDay(Setting::TyrantSecondHour, Setting::TyrantSecondMinute), seconds);
    // A run under way wins over one to come, and the first wins if both are. Otherwise the one
    // that opens sooner is returned: with runs at 12:00 and 20:00, 15:00 gives today's 20:00,
    // since the first has moved on to tomorrow.
    if (first.runsAt(time)) return first;
    if (second.runsAt(time)) return second;
    return first.opens < second.opens ? first : second;
}

Window contestRound(uint32_t time) {
    // The round opens its cycle, so once it has closed the next is one whole cycle later.
    const uint32_t cycle = time - time % kContestCycle;
    const Window run{cycle, cycle + kContestRoundSeconds};
    return time < run.closes ? run : Window{run.opens + kContestCycle, run.closes + kContestCycle};
}

uint32_t festivalWeekNumber(uint32_t time, uint32_t firstWeek) {
    // Before the first week the unsigned difference would wrap, so the answer is 0, and
    // festivalWeek() then gives the first week as the one to come.
    return time < firstWeek ? 0 : (time - firstWeek) / kFestivalWeekSeconds;
}

Window festivalWeek(uint32_t time, uint32_t firstWeek) {
    const uint32_t opens = firstWeek + festivalWeekNumber(time, firstWeek) * kFestivalWeekSeconds;
    return {opens, opens + kFestivalWeekSeconds};
}

std::span<const ActivityTurn> activityTurns() {
    return kTurns;
}

bool isStanding(uint32_t activityId) {
    return std::ranges::find(kStanding, activityId) != std::end(kStanding);
}

std::optional<Window> activity(uint32_t activityId, uint32_t time) {
    const auto turn = std::ranges::find(kTurns, activityId, &ActivityTurn::activityId);
    // Standing activities have no turn, so they end here too; isStanding() tells them from unknown
    // ids.
    if (turn == kTurns.end()) return std::nullopt;
    const uint32_t cycle = time - time % kActivityCycle;
    const Window run{cycle + turn->offset, cycle + turn->offset + turn->seconds};
    // For kHalfSale, minutes 30 to 75 of the cycle: at minute 20 or 50 this cycle's window is
    // returned, at minute 80 the next cycle's.
    if (time < run.closes) return run;
    return Window{run.opens + kActivityCycle, run.closes + kActivityCycle};
}

}  // namespace server::calendar
