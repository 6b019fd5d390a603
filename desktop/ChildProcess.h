// Another program, spoken to a line at a time on its standard input and output.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {

class ChildProcess {
public:
    /// The program's path, then its arguments. Throws if it cannot be started.
    explicit ChildProcess(std::vector<std::string> words);
    /// Ends its input, and waits for it to stop.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    pid_t id() const { return m_process; }
    void writeLine(const std::string& text);
    /// Nothing once it has stopped.
    std::optional<std::string> readLine();

private:
    pid_t m_process = 0;
    int m_line = -1;
};

}  // namespace desktop
