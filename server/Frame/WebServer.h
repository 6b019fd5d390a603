// The HTTP side, on loopback and on threads of its own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Feature.h"

namespace server {

class WebServer {
public:
    /// Runs a handler; nothing if it refused.
    using Run = std::function<std::optional<std::string>(const Routes::WebHandler&, const WebRequest&)>;

    using Seconds = std::chrono::duration<double>;
    /// For a request to arrive whole, and for each write of its answer.
    static constexpr Seconds kPatience{5};
    /// Threads that serve requests: each is let go at its patience, and no few addresses hold them all.
    static constexpr size_t kThreads = 64;

    WebServer(const Routes& routes, const Run& run, Seconds patience = kPatience);
    ~WebServer();

    int port() const { return m_port; }

private:
    class Http;
    std::unique_ptr<Http> m_http;
    int m_port;
    std::thread m_thread;
};

}  // namespace server
