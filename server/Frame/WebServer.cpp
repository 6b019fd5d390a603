#include "WebServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "Recording.h"

namespace server {
namespace {

constexpr size_t kLargestBody = 4 << 20;
constexpr int kBadRequest = 400;

using Clock = std::chrono::steady_clock;

/// A client's line that waits for it no longer than the server's patience: the whole request must have come by then,
/// and each write of the answer must find room within it, so that a client that trickles or does not read lets its
/// thread go.
class PatientStream final : public httplib::Stream {
public:
    PatientStream(int socket, WebServer::Seconds patience)
        : m_socket(socket),
          m_patience(std::chrono::duration_cast<Clock::duration>(patience)),
          m_deadline(Clock::now() + m_patience) {}

    bool is_readable() const override { return m_next < m_end || ready(POLLIN, m_deadline); }
    bool is_writable() const override { return ready(POLLOUT, Clock::now() + m_patience); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_next == m_end) {
            if (!ready(POLLIN, m_deadline)) return -1;
            const ssize_t count = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (count <= 0) return count;
            m_next = 0;
            m_end = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, m_end - m_next);
        std::copy_n(m_buffer.data() + m_next, count, bytes);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(m_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    bool ready(short events, Clock::time_point until) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd watched{m_socket, events, 0};
        return left > 0 && poll(&watched, 1, static_cast<int>(left)) > 0 && (watched.revents & (events | POLLHUP)) != 0;
    }

    void addressOf(int (*find)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (find(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int m_socket;
    Clock::duration m_patience;
    Clock::time_point m_deadline;
    std::array<char, 4096> m_buffer{};
    size_t m_next = 0;
    size_t m_end = 0;
};

}  // namespace

/// The library's own line waits for each read alone, so that a client that sends a header line now and then would keep
/// its thread for ever; this one reads through a `PatientStream`, one request a connection.
class WebServer::Http final : public httplib::Server {
public:
    explicit Http(Seconds patience) : m_patience(patience) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // What the library sets on each line before it is served: a write that the system takes at once still ends.
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(patience).count();
        set_read_timeout(micros / 1'000'000, micros % 1'000'000);
        set_write_timeout(micros / 1'000'000, micros % 1'000'000);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        PatientStream stream(socket, m_patience);
        bool closed = false;
        const bool served = process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    Seconds m_patience;
};

WebServer::WebServer(const Routes& routes, const Run& run, Seconds patience)
    : m_http(std::make_unique<Http>(patience)) {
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
