// A TCP peer whose part the test plays.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "MessageHeader.h"

namespace test {

struct SentMessage {
    uint16_t command = 0;
    uint32_t id = 0;
    std::string body;
};

/// The server's end of a loopback connection. It always talks to whoever connected last.
class ServerEnd {
public:
    ServerEnd() : m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_listener, raw, size) | listen(m_listener, 4) | getsockname(m_listener, raw, &size), 0);
        port = ntohs(address.sin_port);
    }
    ~ServerEnd() {
        close(m_connection);
        close(m_listener);
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    /// The requests that have come since the last call.
    std::vector<SentMessage> receive() {
        acceptLatest();
        std::vector<SentMessage> messages;
        KXNetWork::MessageHeader header;
        while (readable(m_connection, kPatienceMs) && recv(m_connection, &header, sizeof header, MSG_WAITALL) > 0) {
            std::string body(header.length - sizeof header, '\0');
            if (!body.empty()) recv(m_connection, body.data(), body.size(), MSG_WAITALL);
            messages.push_back({header.command, header.id, body});
        }
        return messages;
    }

    void discardRequests() {
        acceptLatest();
        while (recv(m_connection, nullptr, KXNetWork::kMaxMessageSize, MSG_DONTWAIT | MSG_TRUNC) > 0) continue;
    }

    std::string receiveBytes(size_t count) {
        acceptLatest();
        std::string bytes(count, '\0');
        EXPECT_EQ(recv(m_connection, bytes.data(), count, MSG_WAITALL), std::ssize(bytes));
        return bytes;
    }

    void send(const std::string& bytes) {
        acceptLatest();
        EXPECT_EQ(::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Later connections take in only a kilobyte or so while nothing is read.
    void shrinkBuffer() {
        const int smallest = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    }

    void hangUp() {
        acceptLatest();
        close(std::exchange(m_connection, -1));
    }

    uint16_t port = 0;
    int connections = 0;

private:
    /// Long enough for a request that the system holds back until the one before it is acknowledged.
    static constexpr int kPatienceMs = 60;

    static bool readable(int socket, int milliseconds) {
        pollfd wanted{socket, POLLIN, 0};
        return poll(&wanted, 1, milliseconds) > 0;
    }

    void acceptLatest() {
        while (readable(m_listener, 0)) {
            close(m_connection);
            m_connection = accept(m_listener, nullptr, nullptr);
            const int on = 1;
            setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            ++connections;
        }
    }

    int m_listener;
    int m_connection = -1;
};

}  // namespace test
