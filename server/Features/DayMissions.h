// The daily tasks whose completions earn activeness points. Other features say when one was done.
#pragma once

#include <cstdint>

namespace server {

/// Rows of the activeness table: each is also the main screen's way to the feature.
enum DailyTask : uint8_t {
    kRescueTask = 1,
    kMeetTask = 2,
    kFlirtTask = 3,
    kBadManTask = 4,
    kGardenTask = 5,
    kBuyCardTask = 6,
    kHouseTask = 7,
    kTyrantTask = 8,
    kSpectateTask = 9,
    kArenaTask = 10,
};

/// Announced by the feature where the task was done.
struct TaskDone {
    DailyTask task;
};

}  // namespace server
