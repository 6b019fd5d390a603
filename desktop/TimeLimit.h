// A bound on a step that may wait for ever on something outside the program, such as a display that does not answer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace desktop {

/// Unless it is destroyed within the time, prints what did not happen and ends the program, with status 1. The step
/// that it bounds is stuck in a library by then, and could not be unwound.
class TimeLimit {
public:
    TimeLimit(std::chrono::seconds time, std::string failure);
    ~TimeLimit();
    TimeLimit(const TimeLimit&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_isDone = false;
    std::thread m_watch;
};

}  // namespace desktop
