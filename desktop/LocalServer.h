// The local game server, as a child process that lives as long as this object.
#pragma once

#include <functional>

#include "ChildProcess.h"
#include "Options.h"

namespace desktop {

/// It is spoken to a line at a time on its standard input, answers each line with one on its standard output, and
/// stops when that input ends: so it never outlives the launcher.
class LocalServer {
public:
    /// Throws, with the server's own words, if it does not start, or does not say in time that it has. `meanwhile` runs
    /// once the server is a process of its own, while it makes ready.
    explicit LocalServer(const Options& options, const std::function<void()>& meanwhile = {});

    /// Where it serves HTTP: "127.0.0.1:port".
    const std::string& endpoint() const { return m_endpoint; }
    /// What the payment side signs its reports with; made anew by each start.
    const std::string& paymentSecret() const { return m_paymentSecret; }
    pid_t process() const { return m_process.id(); }

    /// Throws the answer unless it is "ok"; returns what follows "ok ", if anything.
    std::string tell(const std::string& words);

private:
    ChildProcess m_process;
    std::string m_endpoint;
    std::string m_paymentSecret;
};

}  // namespace desktop
