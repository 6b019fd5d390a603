#include "LocalServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace desktop {

LocalServer::LocalServer(const Options& options) {
    std::vector<std::string> words{installDir() / "bin/kelmora-server", "--assets", installDir() / "assets",
                                   "--data-dir", options.dataDir / "server"};
    if (options.seed) words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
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

    constexpr std::string_view kReady = "ready ";
    const std::string greeting = error ? std::strerror(error) : readLine();
    if (!greeting.starts_with(kReady)) {
        stop();
        throw std::runtime_error("The local server did not start: " + greeting);
    }
    m_endpoint = greeting.substr(kReady.size());
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::stop() {
    close(m_line);
    if (m_process > 0) waitpid(m_process, nullptr, 0);
}

std::string LocalServer::readLine() {
    std::string line;
    for (char byte; true; line += byte) {
        if (TEMP_FAILURE_RETRY(read(m_line, &byte, 1)) != 1) return "it has stopped";
        if (byte == '\n') return line;
    }
}

void LocalServer::tell(const std::string& words) {
    const std::string line = words + '\n';
    send(m_line, line.data(), line.size(), MSG_NOSIGNAL);
    if (const std::string answer = readLine(); answer != "ok") throw std::runtime_error("the local server: " + answer);
}

}  // namespace desktop
