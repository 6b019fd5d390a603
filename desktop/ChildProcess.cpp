#include "ChildProcess.h"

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
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&m_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (!error) return;
    close(m_line);
    throw std::system_error(error, std::system_category(), "cannot start " + words[0]);
}

ChildProcess::~ChildProcess() {
    close(m_line);
    waitpid(m_process, nullptr, 0);
}

void ChildProcess::writeLine(const std::string& text) {
    const std::string line = text + '\n';
    send(m_line, line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (char byte; true; line += byte) {
        if (TEMP_FAILURE_RETRY(read(m_line, &byte, 1)) != 1) return std::nullopt;
        if (byte == '\n') return line;
    }
}

}  // namespace desktop
