// Times as the game state keeps them: whole Unix seconds of a device clock that its owner can set back.
#pragma once

#include <cstdint>
#include "TimeUnits.h"

namespace QXGame {

uint32_t LocalNow();

/// 0 when `to` lies before `from`.
constexpr uint32_t SecondsBetween(uint32_t from, uint32_t to) {
    return to > from ? to - from : 0;
}

constexpr uint32_t TimeOfDay(uint32_t hour, uint32_t minute) {
    return hour * kSecondsPerHour + minute * kSecondsPerMinute;
}

/// What the wall clock shows at that time in the device's zone, in seconds.
uint32_t LocalTimeOfDay(uint32_t time);
uint32_t LocalMidnight(uint32_t time);
uint32_t LocalDayOfMonth(uint32_t time);

/// Strict at both ends, and not wrapping round midnight.
bool IsInDailyTimeWindow(uint32_t now, uint32_t hour, uint32_t minute, uint32_t duration);

/// Seconds to go, as they stood at `stamp`.
struct Countdown {
    uint32_t seconds = 0;
    uint32_t stamp = 0;

    void Start(uint32_t length) { *this = {length, LocalNow()}; }
    uint32_t Left() const { return SecondsBetween(SecondsBetween(stamp, LocalNow()), seconds); }

    /// After the clock was set back, this counts on from the new time...
    void Update() { Start(Left()); }

    /// ...and this waits until the clock has caught up.
    void UpdateIfPassed() {
        if (LocalNow() > stamp) Update();
    }
};

}  // namespace QXGame
