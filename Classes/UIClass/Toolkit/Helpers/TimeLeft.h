// How the activities' countdowns read when they run for days.
#pragma once

#include <cstdint>
#include <string>

/// Whole days and then the clock, as "2天03:04:05"; a time past counts as none left.
std::string DaysAndTime(int64_t seconds);
