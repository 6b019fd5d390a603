// Work that runs on the server's clock rather than at a request: every so many seconds, at a time of day, or once
// after a delay. Features name it when they join (Feature.h); the server runs what is due whenever its clock moves:
// with the launcher's time, a staged move, or the system's clock when nothing drives it.
//
// Each run is all or nothing and is committed before its pushes go out, as a request is. A run that refuses or
// throws changes nothing but its place in the timetable, so that it cannot block the work behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Message.h"

namespace server {

class World;

/// One piece of work for later, kept in the save until it is done.
struct Errand {
    std::string kind;  ///< As registered with `Routes::errand`.
    uint32_t roleId = 0;
    std::string details;  ///< The feature's own: a BodyWriter's bytes, say.
    WIRE_FIELDS(kind, roleId, details)
};

/// The errand's handler runs once, `delay` seconds of the server's clock from now. Part of the caller's transaction:
/// a refused request leaves nothing for later.
void later(World& world, uint32_t delay, Errand errand);

struct TimedWork {
    enum class Kind : uint8_t { Every, Daily };

    std::string name;
    Kind kind;
    uint32_t seconds;  ///< The period, or the time of day after local midnight.
    /// Work that the computer-run players do, which waits while they are made quiet.
    bool byOthers;
    std::function<void(World&)> handler;
};

/// A clock that jumps runs what fell due on the way, up to this many runs of each piece of work; older ones are
/// skipped, as on a device that slept.
inline constexpr uint32_t kMostRunsBehind = 240;
/// What the computer-run players do by themselves is not caught up: after a jump they act a few times, at once, as
/// if they had just woken, and a client is not flooded with what they would have said meanwhile.
inline constexpr uint32_t kMostRunsBehindByOthers = 3;

/// When the work is next due after `after`, in Unix seconds.
uint32_t nextRunOf(const TimedWork& work, uint32_t after);

/// Made quiet, the computer-run players do nothing by themselves; they still answer what a player does to them.
bool othersAreQuiet(World& world);
void makeOthersQuiet(World& world, bool quiet);

// ---- For the server, which runs the timetable ----

/// What falls due first, if anything has by `now`.
struct DueWork {
    uint32_t due;
    const TimedWork* work;  ///< Or else the errand:
    uint32_t errandId;
};

/// Gives new work its first time, one period from now, so that nothing runs at once at a first start.
void scheduleNewWork(World& world, const std::vector<TimedWork>& works, uint32_t now);
/// After the clock was set back: work whose next run lies further ahead than one period from now runs then instead.
void pullBackWork(World& world, const std::vector<TimedWork>& works, uint32_t now);
std::optional<DueWork> firstDue(World& world, const std::vector<TimedWork>& works, uint32_t now);
/// Takes it off the timetable: the errand is gone, the work's next run is set. Returns the errand.
Errand markDone(World& world, const DueWork& done, uint32_t now);

}  // namespace server
