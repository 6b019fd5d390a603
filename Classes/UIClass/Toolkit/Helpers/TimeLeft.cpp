/*
 * Splits a time into days and a clock: 183845 seconds are 2 days and 11045 seconds, which read
 * 03:04:05.
 */
#include "TimeLeft.h"

#include <algorithm>

#include "Role.h"
#include "Texts.h"
#include "TimeUnits.h"

namespace {

constexpr int kTextDaysAndTime = 328;

}  // namespace

std::string DaysAndTime(int64_t seconds) {
    // Clamped before the cast, so that neither a negative nor a huge value wraps round.
    const auto left = static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, UINT32_MAX));
    return Text2(kTextDaysAndTime, static_cast<int>(left / kSecondsPerDay),
                 Role::getTimeStr(left % kSecondsPerDay, true));
}
