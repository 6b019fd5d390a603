#include "WebServer.h"

#include <httplib.h>

#include <stdexcept>

#include "Recording.h"

namespace server {
namespace {

constexpr size_t kLargestBody = 4 << 20;
constexpr int kBadRequest = 400;

}  // namespace

WebServer::WebServer(const Routes& routes, const Run& run) : m_http(std::make_unique<httplib::Server>()) {
    const auto answer = [run](const Routes::WebHandler& handler, const httplib::Request& in, std::string body,
                              httplib::Response& out) {
        record(Traffic::WebRequest, in.target + '\n' + body);
        const WebRequest request{
            {in.matches.begin() + 1, in.matches.end()}, in.params, std::move(body), in.remote_addr};
        if (const std::optional<std::string> content = run(handler, request)) {
            record(Traffic::WebResponse, *content);
            out.set_content(*content, "application/octet-stream");
        } else {
            out.status = kBadRequest;
        }
    };
    for (const auto& route : routes.gets)
        m_http->Get(route.first, [=](const auto& in, auto& out) { answer(route.second, in, {}, out); });

    // The body is read here because the library would take it for a form, and a form may not be as large as a picture.
    for (const auto& route : routes.posts) {
        m_http->Post(route.first, [=](const auto& in, auto& out, const httplib::ContentReader& read) {
            std::string body;
            if (read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= kLargestBody; }))
                answer(route.second, in, std::move(body), out);
            else
                out.status = kBadRequest;
        });
    }

    m_http->set_payload_max_length(kLargestBody);
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(1);  // an idle connection would hold up the exit
    m_port = m_http->bind_to_any_port(kLoopback);
    if (m_port < 0) throw std::runtime_error("cannot listen for HTTP on loopback");
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();  // until then it could not be stopped
}

WebServer::~WebServer() {
    m_http->stop();
    m_thread.join();
}

}  // namespace server
