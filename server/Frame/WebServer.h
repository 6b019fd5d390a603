// The HTTP side, on loopback and on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Feature.h"

namespace httplib {
class Server;
}

namespace server {

class WebServer {
public:
    /// Runs a handler; nothing if it refused.
    using Run = std::function<std::optional<std::string>(const Routes::WebHandler&, const WebRequest&)>;

    WebServer(const Routes& routes, const Run& run);
    ~WebServer();

    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::thread m_thread;
};

}  // namespace server
