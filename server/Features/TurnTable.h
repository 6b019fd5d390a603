// The turn table of the activity centre.
#pragma once

#include <cstdint>

namespace server {

/// The day of the festival week, 1 to 7: it is also the number of free draws of the day.
uint8_t festivalDay();
/// When the festival's first week began.
uint32_t festivalStart();

}  // namespace server
