/*
 * Turns Unix seconds into the device zone's calendar and back, so that the game can test daily
 * windows and day changes against the wall clock.
 */
#include "Countdown.h"

#include <ctime>

#include "engine/Clock.h"

namespace QXGame {
namespace {

std::tm LocalCalendar(std::time_t time) {
    // A time that cannot be converted yields an all-zero calendar, not leftovers of a partial one.
    std::tm calendar{};
    return localtime_r(&time, &calendar) ? calendar : std::tm{};
}

}  // namespace

uint32_t LocalNow() {
    return static_cast<uint32_t>(engine::Clock::unixTime());
}

uint32_t LocalTimeOfDay(uint32_t time) {
    const std::tm calendar = LocalCalendar(time);
    return TimeOfDay(calendar.tm_hour, calendar.tm_min) + calendar.tm_sec;
}

uint32_t LocalMidnight(uint32_t time) {
    std::tm calendar = LocalCalendar(time);
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    calendar.tm_isdst = -1;  // Summer time may have begun or ended since midnight.
    return static_cast<uint32_t>(std::mktime(&calendar));
}

uint32_t LocalDayOfMonth(uint32_t time) {
    return LocalCalendar(time).tm_mday;
}

// From 12:00 for 1800 seconds, 12:00:01 to 12:29:59 count. A window from 23:50 stops at midnight,
// where the time of day drops below its start.
bool IsInDailyTimeWindow(uint32_t now, uint32_t hour, uint32_t minute, uint32_t duration) {
    const uint32_t time = LocalTimeOfDay(now);
    const uint32_t start = TimeOfDay(hour, minute);
    return time > start && time - start < duration;
}

}  // namespace QXGame
