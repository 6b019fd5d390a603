// A web server that gives every request the same answer, and stands in for the game's host while it lives.
#pragma once

#include <httplib.h>

#include <thread>

#include "SampleGame.h"
#include "engine/Http.h"

namespace test {

class WebEnd {
public:
    WebEnd() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            m_bodies.push_back(request.body);
            response.status = m_status;
            response.set_content(m_answer, "text/plain");
        };
        m_server.Get(".*", answer).Post(".*", answer);
        m_server.set_tcp_nodelay(true);
        m_endpoint = "127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        engine::http().mapHost("kelmora.invalid", m_endpoint);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~WebEnd() {
        engine::http().cancelAll();
        m_server.stop();
        m_thread.join();
    }

    /// Then no request leaves the machine, whatever address it has.
    void answerEveryHost() const {
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(proxy);
        engine::http().mapHost("", m_endpoint);
    }

    void answerWith(int status, std::string body = {}) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_answer = std::move(body);
    }

    static void awaitTransfers() {
        while (engine::http().running() > 0) std::this_thread::yield();
    }

    /// Lets the requests that are out be answered and called back, and returns their bodies.
    std::vector<std::string> serve() {
        awaitTransfers();
        SampleGame::frame();
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_bodies, {});
    }

private:
    httplib::Server m_server;
    std::string m_endpoint;
    std::thread m_thread;
    std::mutex m_mutex;
    int m_status = 200;
    std::string m_answer;
    std::vector<std::string> m_bodies;
};

}  // namespace test
