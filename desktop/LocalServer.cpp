/*
 * Starts the server program, waits for its greeting, and from then on trades one line for one
 * answer with it. The constructor takes the endpoint and the payment secret out of the greeting,
 * so both are known before `tell` can be called.
 */
#include "LocalServer.h"

namespace desktop {
namespace {

// Stands in for a line that did not come. It begins with neither "ready " nor "ok", so it takes
// the same way out as an error the server words itself.
constexpr const char* kStopped = "it has stopped";
/// It loads its tables and saves in a second or two, and in some more under a checker of memory on a busy machine.
constexpr std::chrono::seconds kStartLimit{120};

std::vector<std::string> commandLine(const Options& options) {
    std::vector<std::string> words{installDir() / "bin/kelmora-server", "--assets", installDir() / "assets",
                                   "--data-dir", options.dataDir / "server"};
    if (options.seed) words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
    return words;
}

}  // namespace

LocalServer::LocalServer(const Options& options, const std::function<void()>& meanwhile)
    : m_process(commandLine(options)) {
    if (meanwhile) meanwhile();
    constexpr std::string_view kReady = "ready ";
    // Taken after `meanwhile`, so the time that the window needs does not count against the
    // server.
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    const std::optional<std::string> said = m_process.readLine(deadline);
    // An empty result means either a stop or the deadline; the clock tells which.
    if (!said && std::chrono::steady_clock::now() >= deadline)
        throw std::runtime_error("The local server did not start within " + std::to_string(kStartLimit.count()) +
                                 " s: it has not said that it is ready.");
    const std::string greeting = said.value_or(kStopped);
    if (!greeting.starts_with(kReady)) throw std::runtime_error("The local server did not start: " + greeting);
    // In "ready host:80 abc" the second space is at 13: the endpoint is the 7 characters from 6,
    // and the secret is all from 14 on.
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
