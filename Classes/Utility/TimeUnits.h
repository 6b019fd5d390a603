// Lengths of time.
#pragma once

#include <cstdint>

// Builds the longer units from the shorter ones, so a day comes to 86400 seconds and a week to
// 604800.
inline constexpr double kMicrosecondsPerSecond = 1e6;
inline constexpr uint32_t kSecondsPerMinute = 60;
inline constexpr uint32_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr uint32_t kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr uint32_t kSecondsPerWeek = 7 * kSecondsPerDay;
