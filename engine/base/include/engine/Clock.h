// The one clock of engine and game. It follows the system's until a test or a headless run drives it.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    /// The device's time of day in Unix seconds. Its owner can set it back.
    static double now();
    static std::time_t unixTime() { return static_cast<std::time_t>(now()); }

    /// Seconds since some moment in the past. Never goes back.
    static double steady();

    /// Stops the clock at this time of day; from then on only `advance` and `shift` move it.
    static void drive(double unixSeconds);
    static void followSystem();

    /// Lets time pass.
    static void advance(double seconds);
    /// Changes the time of day alone, as the device's owner would.
    static void shift(double seconds);
};

}  // namespace engine
