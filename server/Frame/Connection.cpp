#include "Connection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "BodyReader.h"
#include "Format.h"
#include "Recording.h"

using KXNetWork::kHeaderSize;
using KXNetWork::kMaxMessageSize;
using KXNetWork::MessageHeader;

namespace server {
namespace {

constexpr size_t kMostConnections = 256;
/// So that one address cannot take every place. Each game in play holds one line, two while it changes servers.
constexpr size_t kMostFromOneAddress = 32;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// Of an address's lines, those that have not logged in give up their place first, then those that have not entered a
/// role; the oldest first among equals. The lines are in the order in which they came.
bool yieldsBefore(Connection& line, Connection& first) {
    const auto stage = [](Connection& of) { return of.hasLoggedIn() + (of.standing.roleId != 0); };
    return stage(line) < stage(first);
}

void switchOn(int socket, int option) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, option, &on, sizeof on);
}

}  // namespace

std::string framed(Cmd command, const BodyWriter& body, int result) {
    const size_t length = kHeaderSize + body.bytes().size();
    if (!body.ok() || length > kMaxMessageSize) throw std::length_error(Utility::Format("0x%x is too long", command));
    const MessageHeader header{
        .length = static_cast<uint32_t>(length), .command = static_cast<uint16_t>(command), .result = result};
    return BodyWriter().put(header).text(body.bytes()).bytes();
}

Connection::~Connection() {
    close(m_socket);
}

bool Connection::hasLoggedIn() {
    if (standing.loggedIn || standing.accountId != 0) m_loggedIn = true;
    return m_loggedIn;
}

bool Connection::hasWaiting() const {
    BodyReader in(m_received);
    const auto header = in.read<MessageHeader>();
    return m_open && in.ok() && (header.length < kHeaderSize || header.length <= m_received.size());
}

void Connection::receive() {
    if (!m_open || hasWaiting()) return;
    // The client holds a request back until the one before is acknowledged, and a one-way request gets no reply to do
    // so.
    switchOn(m_socket, TCP_QUICKACK);
    std::array<char, kMaxMessageSize> buffer;
    const ssize_t count = recv(m_socket, buffer.data(), buffer.size(), 0);
    if (count > 0) {
        m_received.append(buffer.data(), count);
        m_lastHeard = Clock::now();
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR))
        hangUp();
}

void Connection::keepPatience(Clock::time_point now, const Patience& patience) {
    if ((!hasLoggedIn() && now - m_opened > patience.login) || now - m_lastHeard > patience.silence) hangUp();
}

std::optional<Incoming> Connection::nextMessage() {
    BodyReader in(m_received);
    const auto header = in.read<MessageHeader>();
    if (in.ok() && (header.length < kHeaderSize || header.length > kMaxMessageSize)) hangUp();
    std::string body = in.text(header.length - kHeaderSize);
    if (!m_open || !in.ok()) return std::nullopt;
    record(Traffic::Request, std::string_view(m_received).substr(0, header.length));
    m_received.erase(0, header.length);
    return Incoming{header, std::move(body)};
}

void Connection::send(std::string_view bytes) {
    record(Traffic::Replies, bytes);
    if (!bytes.empty() && ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) hangUp();
}

void Connection::hangUp() {
    shutdown(m_socket, SHUT_RDWR);
    if (m_open) endedWith = standing;
    m_open = false;
    standing = {};
}

Listener::Listener() : m_socket(::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(kLoopback);
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, raw, size) != 0 || listen(m_socket, SOMAXCONN) != 0 || getsockname(m_socket, raw, &size) != 0)
        throw std::system_error(errno, std::system_category(), "cannot listen on loopback");
    m_port = ntohs(address.sin_port);
}

Listener::~Listener() {
    close(m_socket);
}

void Listener::acceptWaiting() {
    while (true) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const int client = accept4(m_socket, reinterpret_cast<sockaddr*>(&address), &size, kSocketFlags);
        if (client < 0) return;
        switchOn(client, TCP_NODELAY);
        makeRoomFor(connections.emplace_back(client, address.sin_addr.s_addr));
    }
}

void Listener::makeRoomFor(Connection& newcomer) {
    std::unordered_map<uint32_t, size_t> held;  // open lines by address, the newcomer's among them
    size_t open = 0;
    for (const Connection& line : connections)
        if (line.isOpen()) ++open, ++held[line.peer()];
    const size_t own = held[newcomer.peer()];
    if (own <= kMostFromOneAddress && open <= kMostConnections) return;

    // When every place is taken, the address that holds the most gives one up, if it holds more than the newcomer's.
    const auto most = std::ranges::max_element(held, {}, [](const auto& address) { return address.second; });
    if (own <= kMostFromOneAddress && most->second > own) {
        Connection* first = nullptr;
        for (Connection& line : connections)
            if (line.isOpen() && line.peer() == most->first && (!first || yieldsBefore(line, *first))) first = &line;
        return first->hangUp();
    }
    // Otherwise its own address does: a line that has not logged in, or the newcomer itself.
    for (Connection& line : connections)
        if (line.isOpen() && line.peer() == newcomer.peer() && &line != &newcomer && !line.hasLoggedIn())
            return line.hangUp();
    newcomer.hangUp();
}

bool Listener::anyWaiting() const {
    return std::ranges::any_of(connections, &Connection::hasWaiting);
}

Connection* Listener::connectionOf(uint32_t roleId) {
    for (Connection& connection : connections)
        if (connection.standing.roleId == roleId) return &connection;
    return nullptr;
}

}  // namespace server
