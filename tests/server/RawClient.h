// A client that writes its bytes by hand, for what the game would never send.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>

#include <array>
#include <string>

#include "BodyReader.h"
#include "Bytes.h"
#include "MessageHeader.h"
#include "NetBase.h"

namespace test {

class RawClient {
public:
    static constexpr int kClosed = -1;
    static constexpr int kSilent = -2;

    struct Reply {
        int command = 0;
        int result = kClosed;
        std::string body;
    };

    /// `from`: another address of the loopback network to come from, such as "127.0.0.2".
    explicit RawClient(const std::string& address, const std::string& from = "")
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (!from.empty()) {
            sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        }
        NETADDR peer;
        net_addr_from_str(&peer, address);
        net_tcp_connect_non_blocking(m_socket, &peer, 0);
    }
    RawClient(const RawClient&) = delete;
    ~RawClient() { net_tcp_close(m_socket); }

    static std::string message(uint16_t command, uint32_t id, const std::string& body = "") {
        return u32(18 + body.size()) + u32(1) + u16(command) + u32(0) + u32(id) + body;
    }

    /// What the game sends to log in with the account kit's token.
    static std::string loginBody(const std::string& token) { return zeros(74) + u8(0) + u8(token.size()) + token; }

    void send(const std::string& bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    Reply receive() {
        KXNetWork::MessageHeader header;
        if (net_socket_read_wait(m_socket, kPatienceMs) <= 0) return {.result = kSilent};
        const std::string head = take(sizeof header);
        if (head.copy(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return {};
        return {header.command, header.result, take(header.length - sizeof header)};
    }

    /// The reply, past any pushes.
    Reply ask(uint16_t command, uint32_t id, const std::string& body = "") {
        send(message(command, id, body));
        Reply reply = receive();
        while (reply.result >= 0 && reply.command != command) reply = receive();
        return reply;
    }

    /// Logs in and has the session checked. Returns the account id's bytes.
    std::string signIn(const std::string& account) {
        const std::string token = "token of " + account;
        const std::string session = ask(0x8203, 0, zeros(74) + u8(0) + u8(token.size()) + token).body;
        return ask(0x8209, 0, session).body.substr(64, 8);
    }

    /// Signs in and makes a role on that game server. Returns its id, or 0 if the server refused.
    uint32_t newRole(const std::string& account, const std::string& name, uint32_t serverId = 1) {
        const std::string accountId = signIn(account);
        const Reply made = ask(0x2003, serverId, record(69, {{0, accountId}, {16, u16(13)}, {19, name}}));
        return made.result == 0 ? BodyReader(made.body).read<uint32_t>() : 0;
    }

    /// What has come, without waiting; empty once the line is closed and read to its end.
    std::string waiting(bool* closed = nullptr) {
        std::string bytes;
        std::array<char, 4096> chunk;
        ssize_t count = 0;
        while ((count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0)
            bytes.append(chunk.data(), count);
        if (closed) *closed = count == 0;
        return bytes;
    }

private:
    static constexpr int kPatienceMs = 10'000;

    std::string take(size_t count) {
        std::string bytes;
        for (char byte; bytes.size() < count && net_socket_read_wait(m_socket, kPatienceMs) > 0; bytes += byte)
            if (net_tcp_recv(m_socket, &byte, 1) != 1) break;
        return bytes;
    }

    int m_socket;
};

}  // namespace test
