#include "WebServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "Recording.h"

namespace server {
namespace {

constexpr size_t kLargestBody = 4 << 20;
constexpr int kBadRequest = 400;
/// Lines that one address may have served or waiting at once, as many as it may hold of the game's: half of the
/// threads, so that one address alone always leaves the others some, and the threads' share (below) does the rest.
constexpr size_t kMostFromOneAddress = 32;
/// Lines served or waiting, of all addresses: so many, with the game's, leave the process files to spare.
constexpr size_t kMostLines = 256;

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

/// Runs each task at once, on the thread that accepts, so that the server sees each line as it comes (below).
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

}  // namespace

/// The library's own line waits for each read alone, so that a client that sends a header line now and then would keep
/// its thread for ever; this one reads through a `PatientStream`, one request a connection.
///
/// The library's threads would serve lines in the order in which they came, so that one address could hold them all.
/// These keep each address to its share: it may have `kMostFromOneAddress` lines served or waiting, and a line over
/// that is closed as it comes, as is one over `kMostLines` unless an address that holds more gives way. When a line
/// comes and no thread is free, the address that holds the most threads gives up the one that it has held longest, if
/// it holds more than one beyond the newcomer's address; and a thread that comes free takes the line of the address
/// that it serves least.
class WebServer::Http final : public httplib::Server {
public:
    explicit Http(Seconds patience) : m_patience(patience) {
        new_task_queue = [] { return new AtOnce; };
        // What the library sets on each line before it is served: a write that the system takes at once still ends.
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(patience).count();
        set_read_timeout(micros / 1'000'000, micros % 1'000'000);
        set_write_timeout(micros / 1'000'000, micros % 1'000'000);
        for (size_t thread = 0; thread < kThreads; ++thread) m_threads.emplace_back([this] { serveInTurn(); });
    }
    Http(const Http&) = delete;

    ~Http() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            for (const Line& line : m_served) shutdown(line.socket, SHUT_RDWR);
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
        for (const Line& line : m_waiting) close(line.socket);
    }

private:
    struct Line {
        int socket;
        uint32_t address;  ///< IPv4, in network order
        bool cut = false;  ///< shut down to make room, and about to let its thread go
    };

    /// On the thread that accepts, as each line comes.
    bool process_and_close_socket(socket_t socket) override {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const std::lock_guard lock(m_mutex);
        if (m_stopping || getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
            held(peer.sin_addr.s_addr) >= kMostFromOneAddress || !placeFor(peer.sin_addr.s_addr)) {
            close(socket);
            return false;
        }
        m_waiting.push_back({socket, peer.sin_addr.s_addr});
        if (m_waiting.size() > kThreads - m_served.size()) makeRoomFor(peer.sin_addr.s_addr);
        m_wake.notify_one();
        return true;
    }

    size_t held(uint32_t address) const {
        const auto of = [address](const Line& line) { return line.address == address; };
        return std::ranges::count_if(m_served, of) + std::ranges::count_if(m_waiting, of);
    }

    /// Whether a line of the address may come: when all places are held, the address that holds the most lines among
    /// those that wait gives up the one that came last, if it holds more than one beyond the newcomer's.
    bool placeFor(uint32_t newcomer) {
        if (m_served.size() + m_waiting.size() < kMostLines) return true;
        std::unordered_map<uint32_t, size_t> lines;
        for (const Line& line : m_served) ++lines[line.address];
        for (const Line& line : m_waiting) ++lines[line.address];
        const auto last = std::max_element(m_waiting.rbegin(), m_waiting.rend(), [&](const Line& a, const Line& b) {
            return lines[a.address] < lines[b.address];
        });
        if (last == m_waiting.rend() || lines[last->address] <= lines[newcomer] + 1) return false;
        close(last->socket);
        m_waiting.erase(std::next(last).base());
        return true;
    }

    /// Lines being served, by address, without those that have been cut.
    std::unordered_map<uint32_t, size_t> threadsHeld() const {
        std::unordered_map<uint32_t, size_t> threads;
        for (const Line& line : m_served)
            if (!line.cut) ++threads[line.address];
        return threads;
    }

    void makeRoomFor(uint32_t newcomer) {
        const std::unordered_map<uint32_t, size_t> threads = threadsHeld();
        const size_t own = threads.contains(newcomer) ? threads.at(newcomer) : 0;
        const auto most = std::ranges::max_element(threads, {}, [](const auto& address) { return address.second; });
        if (most == threads.end() || most->second <= own + 1) return;
        const auto longest =
            std::ranges::find_if(m_served, [&](const Line& line) { return !line.cut && line.address == most->first; });
        longest->cut = true;
        shutdown(longest->socket, SHUT_RDWR);  // its read or write fails at once
    }

    /// The waiting line of the address that has the fewest threads, then the fewest lines; the oldest among equals.
    std::list<Line>::iterator fairest() {
        std::unordered_map<uint32_t, size_t> threads = threadsHeld(), lines;
        for (const Line& line : m_served) ++lines[line.address];
        for (const Line& line : m_waiting) ++lines[line.address];
        const auto rank = [&](const Line& line) { return std::pair(threads[line.address], lines[line.address]); };
        auto next = m_waiting.begin();
        for (auto line = next; line != m_waiting.end(); ++line)
            if (rank(*line) < rank(*next)) next = line;
        return next;
    }

    void serveInTurn() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping) return;
            const auto next = fairest();
            m_served.splice(m_served.end(), m_waiting, next);
            const Line line = m_served.back();
            lock.unlock();

            PatientStream stream(line.socket, m_patience);
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            shutdown(line.socket, SHUT_RDWR);

            lock.lock();
            // Closed only once it is no longer listed, so that no cut can reach a later line given the same number.
            m_served.erase(next);
            close(line.socket);
        }
    }

    Seconds m_patience;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::list<Line> m_waiting;  ///< in the order in which they came
    std::list<Line> m_served;   ///< in the order in which they were taken
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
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
    int listening = -1;
    m_http->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    m_port = m_http->bind_to_any_port(kLoopback);
    // The library waits for five lines to be accepted, and drops those that come beyond them, which then try again only
    // a second later: a crowd that comes back as soon as it is cut would hold up the others' lines so.
    if (m_port < 0 || listen(listening, SOMAXCONN) != 0) throw std::runtime_error("cannot listen for HTTP on loopback");
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();  // until then it could not be stopped
}

WebServer::~WebServer() {
    m_http->stop();
    m_thread.join();
}

}  // namespace server
