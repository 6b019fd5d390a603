/*
 * Starts a program and exchanges lines of text with it over a socket pair, which serves as both
 * its standard input and its standard output. The constructor either leaves a started child or
 * throws.
 */
#include "ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace desktop {

ChildProcess::ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::system_category());
    m_line = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends close on exec, but copies made by dup2 do not, so the child keeps the line as
    // descriptors 0 and 1.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Whatever else is open here, and not marked to close on exec, stays this program's: another thread may have just
    // made a pipe and be waiting for its other end to close.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&m_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, readLine() would see no end of file after the child exits.
    close(ends[1]);
    if (!error) return;
    close(m_line);
    throw std::system_error(error, std::system_category(), "cannot start " + words[0]);
}

ChildProcess::~ChildProcess() {
    // Closed before the wait: a child that reads until its input ends would otherwise never exit.
    close(m_line);
    waitpid(m_process, nullptr, 0);
}

void ChildProcess::writeLine(const std::string& text) {
    const std::string line = text + '\n';
    // If the child has gone, this flag makes the send fail instead of raising SIGPIPE.
    send(m_line, line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine(std::optional<Deadline> deadline) {
    using std::chrono::milliseconds;
    std::string line;
    for (char byte; true; line += byte) {
        if (deadline) {
            // Rounded up, so that 0.3 ms left polls for 1 ms instead of counting as expired.
            const auto left = std::chrono::ceil<milliseconds>(*deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = m_line, .events = POLLIN};
            if (left <= milliseconds(0) || TEMP_FAILURE_RETRY(poll(&ready, 1, int(left.count()))) != 1)
                return std::nullopt;
        }
        // Single bytes, because nothing is buffered between calls: what follows the newline stays
        // in the socket. A line cut short by the deadline or end of file is dropped.
        if (TEMP_FAILURE_RETRY(read(m_line, &byte, 1)) != 1) return std::nullopt;
        if (byte == '\n') return line;
    }
}

}  // namespace desktop
