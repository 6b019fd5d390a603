// Stands between the game and its local server, where it can note, change, dribble or drop their messages.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Launcher.h"
#include "MessageHeader.h"

namespace httplib {
class Server;
}

namespace test {

struct Passing {
    enum class Way { ToServer, ToClient };

    Way way;
    /// Goes out as it stands: whoever changes the body's size sees to the length.
    KXNetWork::MessageHeader header;
    std::string body;
    /// Only so many bytes arrive, and then the line is dropped.
    std::optional<size_t> dropAfter = {};
    /// Arrives a few bytes at a time.
    bool dribbled = false;
};

class Proxy {
public:
    /// Sees every message before it goes on, on the proxy's own thread.
    using Meddler = std::function<void(Passing&)>;

    /// To be made before the first frame, in which the game asks where to log in.
    Proxy(desktop::Launcher& launcher, Meddler meddler);
    ~Proxy();

private:
    void serveWeb(const std::string& endpoint);
    void relay();
    bool pass(Passing::Way way, int from, int to);

    Meddler m_meddler;
    int m_listener;
    uint16_t m_port = 0;
    std::atomic<uint16_t> m_serverPort = 0;
    std::unique_ptr<httplib::Server> m_web;
    std::thread m_webThread;
    std::thread m_relayThread;
};

}  // namespace test
