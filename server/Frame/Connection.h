// The game protocol's TCP side: a listener on loopback, and the clients that have come to it.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "BodyWriter.h"
#include "Commands.h"
#include "MessageHeader.h"

namespace server {

inline constexpr auto kLoopback = "127.0.0.1";

/// A whole message, ready to be sent. Throws if the client could not take it.
std::string framed(Cmd command, const BodyWriter& body = {}, int result = 0);

struct Incoming {
    KXNetWork::MessageHeader header;
    std::string body;
};

/// How far a client has come.
struct Standing {
    bool loggedIn = false;
    uint64_t accountId = 0;  ///< Once its session has been checked.
    uint64_t session = 0;    ///< The words of that session, so that its end is told from a later one's.
    uint32_t roleId = 0;
};

class Connection {
public:
    explicit Connection(int socket) : m_socket(socket) {}
    Connection(const Connection&) = delete;
    ~Connection();

    int socket() const { return m_socket; }
    bool isOpen() const { return m_open; }

    /// Takes what has arrived, without waiting.
    void receive();
    std::optional<Incoming> nextMessage();
    /// In one write. A client that has let the system's buffers fill up is dropped, so that it cannot stall the others.
    void send(std::string_view bytes);
    void hangUp();

    Standing standing;
    /// What the standing was when the line closed, until the server has dealt with its end.
    Standing endedWith;

private:
    int m_socket;
    bool m_open = true;
    std::string m_received;
};

class Listener {
public:
    /// On a port that the system picks.
    Listener();
    Listener(const Listener&) = delete;
    ~Listener();

    int socket() const { return m_socket; }
    uint16_t port() const { return m_port; }

    void acceptWaiting();
    /// Null if the role is not in the game.
    Connection* connectionOf(uint32_t roleId);

    std::list<Connection> connections;

private:
    int m_socket;
    uint16_t m_port = 0;
};

}  // namespace server
