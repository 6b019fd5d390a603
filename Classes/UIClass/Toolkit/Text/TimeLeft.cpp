/*
 * Splits seconds into days and a remainder; clamping comes before the unsigned cast, which would
 * turn -1 into a huge time.
 */
#include "TimeLeft.h"

#include <algorithm>

#include "Role.h"
#include "Texts.h"
#include "TimeUnits.h"

namespace {

constexpr int kTextDaysAndTime = 328;

}  // namespace

std::string DaysAndTime(int seconds) {
    const auto left = static_cast<uint32_t>(std::max(seconds, 0));
    return Text2(kTextDaysAndTime, static_cast<int>(left / kSecondsPerDay),
                 Role::getTimeStr(left % kSecondsPerDay, true));
}
