#include "TimeLimit.h"

#include <unistd.h>

#include <cstdlib>

namespace desktop {

TimeLimit::TimeLimit(std::chrono::seconds time, std::string failure)
    : m_watch([this, time, failure = std::move(failure) + '\n'] {
          std::unique_lock lock(m_mutex);
          if (m_done.wait_for(lock, time, [this] { return m_isDone; })) return;
          // Plain calls: the rest of the program is stuck where it is, perhaps holding a lock of the C++ library.
          (void)!write(STDERR_FILENO, failure.data(), failure.size());
          std::_Exit(EXIT_FAILURE);
      }) {}

TimeLimit::~TimeLimit() {
    {
        const std::lock_guard lock(m_mutex);
        m_isDone = true;
    }
    m_done.notify_one();
    m_watch.join();
}

}  // namespace desktop
