// How long an event or a ranking has left, as their countdowns show it.
#pragma once

#include <string>

/// The whole days and then the hours, minutes and seconds; a time past counts as none.
std::string DaysAndTime(int seconds);
