// Another program, spoken to a line at a time on its standard input and output.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class ChildProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// The program's path, then its arguments. Throws if it cannot be started. It gets this program's standard error
    /// and no other descriptor of it: not one that a library here has just opened and means to close.
    explicit ChildProcess(std::vector<std::string> words);
    /// Ends its input, and waits for it to stop.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    pid_t id() const { return m_process; }
    void writeLine(const std::string& text);
    /// Nothing once it has stopped, or when the deadline comes first.
    std::optional<std::string> readLine(std::optional<Deadline> deadline = std::nullopt);

private:
    pid_t m_process = 0;
    int m_line = -1;
};

}  // namespace desktop
