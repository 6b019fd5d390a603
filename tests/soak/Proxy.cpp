/*
 * Puts a loopback relay in front of the local server, with one thread for web requests and one for
 * the game's connection. The web side rewrites the login address it passes on and stores the real
 * port in m_serverPort, which the relay thread reads at each new connection, so a login answer has
 * to come first. From then on pass() moves whole messages in either direction and shows each to
 * the meddler.
 */
#include "Proxy.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>

#include "BodyWriter.h"
#include "Commands.h"
#include "KeyValueText.h"
#include "LoginRecords.h"
#include "engine/Http.h"

namespace test {
namespace {

using Way = Passing::Way;

constexpr auto kLoopback = "127.0.0.1";
constexpr int kBadGateway = 502;
constexpr size_t kLargestDrop = 7;
constexpr std::chrono::microseconds kBetweenDrops{300};

sockaddr_in loopbackAt(uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
}

void switchOn(int socket, int option) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, option, &on, sizeof on);
}

// MSG_WAITALL gathers the full size; a closed or failed connection gives a smaller count and so
// false.
bool receiveAll(int socket, void* bytes, size_t size) {
    return size == 0 || recv(socket, bytes, size, MSG_WAITALL) == ssize_t(size);
}

/// The list of game servers has to lead here too.
void redirectServers(std::string& list, uint16_t port) {
    // A four-byte field precedes the records, so record n starts at 4 + n * sizeof(online_info).
    for (size_t at = sizeof(uint32_t); at < list.size(); at += sizeof(online_info))
        std::memcpy(&list[at + offsetof(online_info, port)], &port, sizeof port);
}

}  // namespace

Proxy::Proxy(desktop::Launcher& launcher, Meddler meddler)
    : m_meddler(std::move(meddler)),
      m_listener(socket(AF_INET, SOCK_STREAM, 0)),
      m_web(std::make_unique<httplib::Server>()) {
    sockaddr_in address = loopbackAt(0);
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 lets the kernel pick a free port, which getsockname then writes back into
    // address.
    if (bind(m_listener, raw, size) || listen(m_listener, SOMAXCONN) || getsockname(m_listener, raw, &size))
        throw std::system_error(errno, std::system_category());
    m_port = ntohs(address.sin_port);
    // Needs m_port, which the web handler puts into the login answer.
    serveWeb(launcher.server().endpoint());
    m_relayThread = std::thread(&Proxy::relay, this);
}

Proxy::~Proxy() {
    m_web->stop();
    m_webThread.join();
    // Shutting down wakes the relay thread from accept or poll, while the descriptor stays valid
    // until that thread is joined.
    shutdown(m_listener, SHUT_RDWR);
    m_relayThread.join();
    close(m_listener);
}

/// Passes the web's answers on, with this proxy in the login server's place, and payments to it.
void Proxy::serveWeb(const std::string& endpoint) {
    m_web->Get(".*", [this, endpoint](const httplib::Request& request, httplib::Response& response) {
        const httplib::Result answer = httplib::Client(endpoint).Get(request.path);
        std::string text = answer ? answer->body : "";
        if (const std::string login = Utility::ParseKeyValues(text)["login_server"]; !login.empty()) {
            // Stored before the answer goes out, so the port is known by the time the game
            // connects.
            m_serverPort = std::stoi(login.substr(login.find(':') + 1));
            text.replace(text.find(login), login.size(), kLoopback + (':' + std::to_string(m_port)));
        }
        response.set_content(text, "text/plain");
    });
    m_web->Post(".*", [endpoint](const httplib::Request& request, httplib::Response& response) {
        const httplib::Result answer =
            httplib::Client(endpoint).Post(request.path, request.body, request.get_header_value("Content-Type"));
        response.status = answer ? answer->status : kBadGateway;
        if (answer) response.set_content(answer->body, answer->get_header_value("Content-Type"));
    });
    engine::http().mapHost(desktop::kGameHost, kLoopback + (':' + std::to_string(m_web->bind_to_any_port(kLoopback))));
    // The wait below lets the destructor's stop() meet a server that is already running.
    m_webThread = std::thread([this] { m_web->listen_after_bind(); });
    while (!m_web->is_running()) std::this_thread::yield();
}

/// The game has one connection at a time.
void Proxy::relay() {
    for (int client; (client = accept(m_listener, nullptr, nullptr)) >= 0; close(client)) {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopbackAt(m_serverPort);
        bool open = connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        for (const int end : {client, server}) switchOn(end, TCP_NODELAY);
        while (open) {
            // Linux does not keep this option set, so it is renewed before each wait.
            switchOn(client, TCP_QUICKACK);
            // The listener asks for no events, but poll still reports its hangup, which ends the
            // loop at shutdown.
            pollfd watched[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {m_listener, 0, 0}};
            poll(watched, std::size(watched), -1);
            open = watched[0].revents   ? pass(Way::ToServer, client, server)
                   : watched[1].revents ? pass(Way::ToClient, server, client)
                                        : false;
        }
        close(server);
    }
}

/// One message. False when the line is down.
bool Proxy::pass(Way way, int from, int to) {
    Passing message{way, {}, {}};
    if (!receiveAll(from, &message.header, sizeof message.header)) return false;
    // The header's length counts the header itself.
    message.body.resize(message.header.length - sizeof message.header);
    if (!receiveAll(from, message.body.data(), message.body.size())) return false;
    if (way == Way::ToClient && Cmd{message.header.command} == Cmd::GameServerList)
        redirectServers(message.body, m_port);
    // Runs between receiving and sending, so a meddler that sleeps holds back both directions.
    m_meddler(message);

    std::string bytes = BodyWriter().put(message.header).text(message.body).bytes();
    // The limit counts header bytes too; 0 sends nothing, and one beyond the end sends the whole
    // message, yet the line still drops.
    bytes.resize(std::min(bytes.size(), message.dropAfter.value_or(bytes.size())));
    for (size_t at = 0, size; at < bytes.size(); at += size) {
        // Dribbled, ten bytes leave as 1, 2, 4, 1 and 2, since at is 0, 1, 3, 7 and 8.
        size = std::min(message.dribbled ? 1 + at % kLargestDrop : bytes.size(), bytes.size() - at);
        send(to, &bytes[at], size, MSG_NOSIGNAL);
        if (message.dribbled) std::this_thread::sleep_for(kBetweenDrops);
    }
    return !message.dropAfter;
}

}  // namespace test
