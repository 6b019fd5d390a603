// The server's day: when each timed event and activity runs. Every page, push, refusal and reward that depends on
// whether something runs asks here, so that they all name the same event. Times are the server's clock, in Unix
// seconds; daily openings are local times of day from the common settings.
//
// docs/architecture.md ("The server's day") draws the whole day: this file and OthersDoings.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace server {

class World;

/// One run of an event: it runs from `opens` until, not including, `closes`.
struct Window {
    uint32_t opens = 0;
    uint32_t closes = 0;

    bool runsAt(uint32_t time) const { return time >= opens && time < closes; }
    /// 0 unless it runs at that time.
    uint32_t leftAt(uint32_t time) const { return runsAt(time) ? closes - time : 0; }
};

namespace calendar {

/// The run of a daily event of that length that runs at `time`, else the next one to open.
Window daily(uint32_t time, uint32_t secondOfDay, uint32_t seconds);

// ---- The investment map's two daily events, one area each (the area is the investment map's to draw) ----

/// Opens at the speculation's hour and minute (settings 7 and 8).
Window speculation(uint32_t time);
/// The guild war, which players watch as the spectating: settings 10 and 11, for setting 12's seconds.
Window guildWar(uint32_t time);
/// While either runs, coins fall this often: on the speculation area's house holders, on the guild war's spectators.
inline constexpr uint32_t kHouseEventPaysEvery = 5 * 60;

// ---- The tyrant, twice a day (settings 70 to 74) ----

/// The window that runs at `time`, else the next of the two to open.
Window tyrant(uint32_t time);

// ---- The contest: a round of fights for points, whose places are paid when it ends, then a rest ----

inline constexpr uint32_t kContestCycle = 2 * 3600;
inline constexpr uint32_t kContestRoundSeconds = 100 * 60;
/// The round under way at `time`, else the next; one opens at the start of each cycle.
Window contestRound(uint32_t time);

// ---- The festival's weeks, each a round of its ranking ----

inline constexpr uint32_t kFestivalWeekSeconds = 7 * 24 * 3600;
/// The week under way at `time` of a festival whose first week began at `firstWeek`; its number counts from 0.
Window festivalWeek(uint32_t time, uint32_t firstWeek);
uint32_t festivalWeekNumber(uint32_t time, uint32_t firstWeek);

// ---- Activities of the activity table that run now and then ----

/// Those that the calendar runs by itself turn in a cycle of two hours of the clock, each for its part of it, so that
/// whoever plays an hour or two meets each of them. The standing ones (the collections, the lottery, the child lucky
/// draw) run for good, as the hydrangea and the guarding of the girl do; the festival runs by its table, in weeks.
inline constexpr uint32_t kActivityCycle = 2 * 3600;

struct ActivityTurn {
    uint32_t activityId;
    uint32_t offset;   ///< Into the cycle, in seconds.
    uint32_t seconds;  ///< How long it runs from there.
};

/// Ordered by activity. No turn runs over the cycle's end.
std::span<const ActivityTurn> activityTurns();

/// The activity's run that is under way at `time`, else its next; nothing for one that the calendar does not run.
std::optional<Window> activity(uint32_t activityId, uint32_t time);
/// Those that always run.
bool isStanding(uint32_t activityId);

}  // namespace calendar
}  // namespace server
