// The system calls under the socket engine. They report failure by their result and never log.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum NetType : uint32_t { NETTYPE_UNSET = 0, NETTYPE_IPV4 = 1, NETTYPE_IPV6 = 2 };

struct NETADDR {
    NetType type = NETTYPE_UNSET;
    std::array<uint8_t, 16> ip{};  // as written: an IPv4 address takes the first four
    uint16_t port = 0;

    bool operator==(const NETADDR&) const = default;
};

/// Keeps a write to a closed connection from ending the process. Returns 0.
int net_init();

/// "a.b.c.d" with an optional ":port"; what follows is ignored. Returns 0 or -1.
int net_addr_from_str(NETADDR* address, std::string_view text);

/// Returns the socket or -1. The local address may be null.
int net_tcp_create(const NETADDR* local);
/// Waits ten seconds and the extra time. Returns 1 when connected, 0 on time-out, -1 when refused or failed.
int net_tcp_connect_non_blocking(int socket, const NETADDR* address, int extraMicroseconds);
/// Return the number of bytes or -1. Receiving 0 means that the peer has closed.
int net_tcp_send(int socket, const void* data, int size);
int net_tcp_recv(int socket, void* buffer, int size);
/// Leaves 0 in the variable.
void net_tcp_close(int& socket);

/// Returns 1 when a receive would not wait, 0 on time-out, -1 on error.
int net_socket_read_wait(int socket, int milliseconds);
bool net_socket_write_wait(int socket, int seconds, int microseconds);
