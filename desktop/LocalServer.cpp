#include "LocalServer.h"

namespace desktop {
namespace {

constexpr const char* kStopped = "it has stopped";

std::vector<std::string> commandLine(const Options& options) {
    std::vector<std::string> words{installDir() / "bin/kelmora-server", "--assets", installDir() / "assets",
                                   "--data-dir", options.dataDir / "server"};
    if (options.seed) words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
    return words;
}

}  // namespace

LocalServer::LocalServer(const Options& options) : m_process(commandLine(options)) {
    constexpr std::string_view kReady = "ready ";
    const std::string greeting = m_process.readLine().value_or(kStopped);
    if (!greeting.starts_with(kReady)) throw std::runtime_error("The local server did not start: " + greeting);
    const size_t secretAt = greeting.find(' ', kReady.size());
    if (secretAt == std::string::npos) throw std::runtime_error("The local server did not start: " + greeting);
    m_endpoint = greeting.substr(kReady.size(), secretAt - kReady.size());
    m_paymentSecret = greeting.substr(secretAt + 1);
}

std::string LocalServer::tell(const std::string& words) {
    m_process.writeLine(words);
    const std::string answer = m_process.readLine().value_or(kStopped);
    if (answer == "ok") return {};
    if (!answer.starts_with("ok ")) throw std::runtime_error("the local server: " + answer);
    return answer.substr(3);
}

}  // namespace desktop
