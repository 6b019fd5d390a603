/*
 * Wraps the POSIX socket calls for IPv4 TCP: parsing an address, connecting with a time limit,
 * sending, receiving and waiting. Waits go through WaitFor, which uses poll, and interrupted polls
 * and transfers are repeated by RepeatWhileInterrupted. The socket is non-blocking only while it
 * connects; afterwards callers use the wait functions to avoid blocking.
 */
#include "NetBase.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr auto kConnectWait = 10s;
constexpr size_t kIpv4Bytes = 4;

// A signal can interrupt a system call before it has done anything; that is no failure, so the
// call is made again. Other errors are returned with errno intact.
template <class Call>
int RepeatWhileInterrupted(Call call) {
    int result;
    do result = static_cast<int>(call());
    while (result < 0 && errno == EINTR);
    return result;
}

int WaitFor(int socket, short event, std::chrono::microseconds limit) {
    pollfd watched{socket, event, 0};
    // Rounds up, because poll counts in milliseconds and a wait of 1 microsecond would otherwise
    // become 0, no wait at all. 50,000 microseconds become 50.
    const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(limit).count());
    return RepeatWhileInterrupted([&] { return poll(&watched, 1, milliseconds); });
}

sockaddr_in ToSocketAddress(const NETADDR& address) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    // The port must be put into network byte order, whereas the address bytes already stand in the
    // order in which they were written.
    result.sin_port = htons(address.port);
    std::memcpy(&result.sin_addr, address.ip.data(), kIpv4Bytes);
    return result;
}

int ConnectAndWait(int socket, const sockaddr_in& peer, std::chrono::microseconds limit) {
    // On a non-blocking socket, EINPROGRESS means that the attempt is under way, so only other
    // errors are final.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) return -1;
    // Passes on 0 for a time-out and -1 for a failed wait, the results that
    // net_tcp_connect_non_blocking promises.
    if (const int ready = WaitFor(socket, POLLOUT, limit); ready <= 0) return ready;

    // A refusal makes the socket writable too.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 1 : -1;
}

/// Leaves a handler that the app has installed alone.
bool IgnoreBrokenPipeByDefault() {
    struct sigaction action {};
    // With a null new action, sigaction only reads the current one.
    if (sigaction(SIGPIPE, nullptr, &action) != 0) return false;
    return action.sa_handler != SIG_DFL || std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

bool Take(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

/// Fails on a number that does not fit the type.
template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
    // For an 8-bit part, 255 fits and 256 fails. Without a digit, end stays at the start and
    // nothing is removed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

}  // namespace

int net_init() {
    std::signal(SIGPIPE, SIG_IGN);
    return 0;
}

int net_addr_from_str(NETADDR* address, std::string_view text) {
    *address = {};
    // Each part but the first needs a dot before it, so "1.2.3" fails at the fourth part.
    for (size_t i = 0; i < kIpv4Bytes; ++i)
        if ((i > 0 && !Take(text, '.')) || !TakeNumber(text, address->ip[i])) return -1;
    if (Take(text, ':') && !TakeNumber(text, address->port)) return -1;
    // Set last, so the type stays NETTYPE_UNSET when parsing fails.
    address->type = NETTYPE_IPV4;
    return 0;
}

int net_tcp_create(const NETADDR* local) {
    // Done for each socket, because send is called without a flag against SIGPIPE, and a write to
    // a closed connection would end the process under the default action.
    if (!IgnoreBrokenPipeByDefault()) return -1;
    const int created = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (created >= 0 && local) {
        const sockaddr_in address = ToSocketAddress(*local);
        bind(created, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    return created;
}

int net_tcp_connect_non_blocking(int socket, const NETADDR* address, int extraMicroseconds) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    const int result =
        ConnectAndWait(socket, ToSocketAddress(*address), kConnectWait + std::chrono::microseconds(extraMicroseconds));
    // Runs after success and failure alike, and leaves the socket blocking even if it was
    // non-blocking before.
    fcntl(socket, F_SETFL, flags & ~O_NONBLOCK);
    return result;
}

// May send fewer bytes than asked, so the caller has to continue from the returned count.
int net_tcp_send(int socket, const void* data, int size) {
    return RepeatWhileInterrupted([&] { return send(socket, data, size, 0); });
}

int net_tcp_recv(int socket, void* buffer, int size) {
    return RepeatWhileInterrupted([&] { return recv(socket, buffer, size, 0); });
}

void net_tcp_close(int& socket) {
    close(socket);  // not repeated: even an interrupted close frees the number, which another thread may take
    socket = 0;
}

// An ended or failed stream also counts as readable; the receive that follows then reports it.
int net_socket_read_wait(int socket, int milliseconds) {
    return WaitFor(socket, POLLIN, std::chrono::milliseconds(milliseconds));
}

// A time-out and an error both give false.
bool net_socket_write_wait(int socket, int seconds, int microseconds) {
    return WaitFor(socket, POLLOUT, std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds)) > 0;
}
