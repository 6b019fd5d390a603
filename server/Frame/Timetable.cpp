/*
 * Keeps in the world's state when each named work runs next and which errands wait. firstDue picks
 * the earliest item that is due without changing anything; markDone, given that item, removes the
 * errand or moves the work on. Repeating the two until firstDue returns nothing works through a
 * clock jump in order of time.
 */
#include "Timetable.h"

#include <algorithm>
#include <ctime>

#include "TimeUnits.h"
#include "World.h"

namespace server {
namespace {

struct DueErrand {
    uint32_t due = 0;
    Errand errand;
    WIRE_FIELDS(due, errand)
};

struct Schedule {
    static constexpr auto kName = "timetable";
    // By the work's name, so work under a new name counts as new.
    std::map<std::string, uint32_t> nextRuns;
    // The last id given out. It is saved with the errands, so that an id is not taken again once
    // its errand is done.
    uint32_t lastErrand = 0;
    std::map<uint32_t, DueErrand> errands;
    WIRE_FIELDS(nextRuns, lastErrand, errands)
};

struct Quiet {
    static constexpr auto kName = "others quiet";
    uint8_t quiet = 0;
};

/// The first moment after `after` whose local time of day is `secondOfDay`.
uint32_t nextTimeOfDay(uint32_t secondOfDay, uint32_t after) {
    const std::time_t moment = after;
    std::tm day{};
    localtime_r(&moment, &day);
    for (int daysOn = 0;; ++daysOn) {
        std::tm wanted{.tm_sec = static_cast<int>(secondOfDay % kSecondsPerMinute),
                       .tm_min = static_cast<int>(secondOfDay % kSecondsPerHour / kSecondsPerMinute),
                       .tm_hour = static_cast<int>(secondOfDay / kSecondsPerHour),
                       .tm_mday = day.tm_mday + daysOn,
                       .tm_mon = day.tm_mon,
                       .tm_year = day.tm_year,
                       .tm_isdst = -1};
        // mktime carries a day past the month's end into the next month, so 32 January is 1
        // February. The comparison is strict: work done exactly at its time moves on to another
        // day.
        if (const std::time_t time = std::mktime(&wanted); time > moment) return static_cast<uint32_t>(time);
    }
}

}  // namespace

void later(World& world, uint32_t delay, Errand errand) {
    Schedule& schedule = world.state<Schedule>();
    schedule.errands[++schedule.lastErrand] = {now() + delay, std::move(errand)};
}

uint32_t nextRunOf(const TimedWork& work, uint32_t after) {
    // A period of 0 counts as 1, or the next run would never move past the last.
    return work.kind == TimedWork::Kind::Every ? after + std::max(work.seconds, 1u)
                                               : nextTimeOfDay(work.seconds % kSecondsPerDay, after);
}

bool othersAreQuiet(World& world) {
    return world.state<Quiet>().quiet != 0;
}

void makeOthersQuiet(World& world, bool quiet) {
    world.state<Quiet>().quiet = quiet ? 1 : 0;
}

void scheduleNewWork(World& world, const std::vector<TimedWork>& works, uint32_t now) {
    Schedule& schedule = world.state<Schedule>();
    for (const TimedWork& work : works)
        if (!schedule.nextRuns.contains(work.name)) schedule.nextRuns[work.name] = nextRunOf(work, now);
}

void pullBackWork(World& world, const std::vector<TimedWork>& works, uint32_t now) {
    Schedule& schedule = world.state<Schedule>();
    for (const TimedWork& work : works) {
        const auto next = schedule.nextRuns.find(work.name);
        if (next == schedule.nextRuns.end()) continue;
        const uint32_t latest = nextRunOf(work, now);
        // With a period of 60 and the clock set back to 1000, a run at 5000 moves to 1060, while
        // one at 1030 stays.
        if (next->second > latest) next->second = latest;
    }
}

std::optional<DueWork> firstDue(World& world, const std::vector<TimedWork>& works, uint32_t now) {
    const Schedule& schedule = world.state<Schedule>();
    std::optional<DueWork> first;
    const auto consider = [&](DueWork candidate) {
        // Strictly earlier, so among equals the first considered wins: work in its listed order,
        // then errands by id.
        if (candidate.due <= now && (!first || candidate.due < first->due)) first = candidate;
    };
    for (const TimedWork& work : works)
        if (const auto next = schedule.nextRuns.find(work.name); next != schedule.nextRuns.end())
            consider({next->second, &work, 0});
    for (const auto& [id, errand] : schedule.errands) consider({errand.due, nullptr, id});
    return first;
}

Errand markDone(World& world, const DueWork& done, uint32_t now) {
    Schedule& schedule = world.state<Schedule>();
    // The id must still be listed, so each errand can be marked only once.
    if (!done.work) return schedule.errands.extract(done.errandId).mapped().errand;

    const TimedWork& work = *done.work;
    const uint32_t span = work.kind == TimedWork::Kind::Every ? std::max(work.seconds, 1u) : kSecondsPerDay;
    const uint32_t behind = (work.byOthers ? kMostRunsBehindByOthers : kMostRunsBehind) * span;
    // With a period of 60 and 240 runs allowed, at 100000 the oldest is 85600: the next run is
    // 85660, and 240 remain up to now. The test keeps the unsigned subtraction from wrapping.
    const uint32_t oldest = now > behind ? now - behind : 0;
    // Counted from when it was due, not from now, so a late run does not shift the rhythm: due at
    // 1000 and done at 1007, it comes next at 1060.
    schedule.nextRuns[work.name] = nextRunOf(work, std::max(done.due, oldest));
    return {};
}

}  // namespace server
