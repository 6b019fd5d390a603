// A fixture for the protocol: a role in the game, connected to a peer whose part the test plays.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "CNetEngine.h"
#include "NetWorker.h"
#include "StateTest.h"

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
        while (readable(m_listener, 0)) {
            close(m_connection);
            m_connection = accept(m_listener, nullptr, nullptr);
            ++connections;
        }
        std::vector<SentMessage> messages;
        KXNetWork::MessageHeader header;
        while (readable(m_connection, kPatienceMs) && recv(m_connection, &header, sizeof header, MSG_WAITALL) > 0) {
            std::string body(header.length - sizeof header, '\0');
            if (!body.empty()) recv(m_connection, body.data(), body.size(), MSG_WAITALL);
            messages.push_back({header.command, header.id, body});
        }
        return messages;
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

    int m_listener;
    int m_connection = -1;
};

class ClientTest : public StateTest {
protected:
    ClientTest() {
        connection.Initialize();
        NetWorker::GetSigleton().Initialize();
        connection.Connect(server.address());
        enterAs(kRoleId);
    }
    ~ClientTest() override { connection.CloseConnect(); }

    std::vector<SentMessage> sent() { return server.receive(); }

    /// Hands a message to its handler, in a buffer of exactly its size so that a sanitizer sees any read beyond it.
    void deliver(uint16_t command, int result, const std::string& body) {
        const auto handler = connection.GetListeners().Get(command);
        ASSERT_TRUE(handler) << "no handler for " << std::hex << command;
        const auto copy = std::make_unique<char[]>(body.size());
        body.copy(copy.get(), body.size());
        handler(result, copy.get(), body.size());
    }
    void deliver(Cmd command, int result, const std::string& body) {
        deliver(static_cast<uint16_t>(command), result, body);
    }

    /// The same, to a screen that waits.
    template <class Command>
    void answer(Command command, int result, const std::string& body) {
        screens.startWaiting();
        deliver(command, result, body);
    }

    ServerEnd server;
    KXNetWork::CNetEngine& connection = KXNetWork::CNetEngine::GetSigleton();
};

}  // namespace test
