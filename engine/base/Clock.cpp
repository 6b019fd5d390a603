/*
 * Keeps time of day and uptime as an offset, to which the system's clock is added while they run.
 * A stopped clock is its offset alone, so advancing it is plain addition.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {
namespace {

/// A system clock that can be stopped and moved.
template <class Source>
struct Hand {
    bool running = true;
    double offset = 0;

    static double source() { return std::chrono::duration<double>(Source::now().time_since_epoch()).count(); }
    double read() const { return offset + (running ? source() : 0); }
    void set(double seconds, bool run) {
        running = run;
        // Example: set to 100 while the source reads 40, a running clock stores 60 and goes on
        // from 100.
        offset = seconds - (run ? source() : 0);
    }
};

Hand<std::chrono::system_clock> timeOfDay;
Hand<std::chrono::steady_clock> uptime;

}  // namespace

double Clock::now() {
    return timeOfDay.read();
}

double Clock::steady() {
    return uptime.read();
}

void Clock::drive(double unixSeconds) {
    timeOfDay.set(unixSeconds, false);
    // Rounds up past the present reading, 12.3 to 13, so uptime never steps back.
    uptime.set(static_cast<double>(static_cast<long>(uptime.read()) + 1), false);  // whole, so runs round alike
}

void Clock::followSystem() {
    timeOfDay = {};
    uptime.set(uptime.read(), true);
}

void Clock::advance(double seconds) {
    timeOfDay.offset += seconds;
    uptime.offset += seconds;
}

void Clock::shift(double seconds) {
    timeOfDay.offset += seconds;
}

}  // namespace engine
