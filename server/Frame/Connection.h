// The game protocol's TCP side: a listener on loopback, and the clients that have come to it.
#pragma once

#include <chrono>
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

/// How long a line is waited for, in real time: the game's clock may be driven, or moved by staging.
struct Patience {
    using Seconds = std::chrono::duration<double>;
    Seconds login{20};  ///< from its opening to its login
    /// Between two messages. The game sends something at least every five minutes while it is in.
    Seconds silence{900};
};

class Connection {
public:
    using Clock = std::chrono::steady_clock;

    /// `peer`: the IPv4 address that it comes from, in network order.
    explicit Connection(int socket, uint32_t peer = 0) : m_socket(socket), m_peer(peer) {}
    Connection(const Connection&) = delete;
    ~Connection();

    int socket() const { return m_socket; }
    bool isOpen() const { return m_open; }
    uint32_t peer() const { return m_peer; }
    /// Whether it has logged in or had a session checked, now or before.
    bool hasLoggedIn();
    /// A whole message, or a header that closes the line, waits in what it has sent.
    bool hasWaiting() const;

    /// Takes what has arrived, without waiting. A line with a message waiting is not read until that is served, so that
    /// one that sends faster than it is served fills its own buffers, not the server's memory.
    void receive();
    std::optional<Incoming> nextMessage();
    /// Hangs up if it has been waited for too long.
    void keepPatience(Clock::time_point now, const Patience& patience);
    /// In one write. A client that has let the system's buffers fill up is dropped, so that it cannot stall the others.
    void send(std::string_view bytes);
    void hangUp();

    Standing standing;
    /// What the standing was when the line closed, until the server has dealt with its end.
    Standing endedWith;

private:
    int m_socket;
    uint32_t m_peer;
    bool m_open = true;
    bool m_loggedIn = false;
    Clock::time_point m_opened = Clock::now();
    Clock::time_point m_lastHeard = m_opened;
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

    /// A line over the limit of its address closes the oldest of its address that has not logged in, or itself if every
    /// other has. A line over the limit of all takes the place of a line of the address that holds the most, if that
    /// holds more than its own; otherwise it is as if over the limit of its own address.
    void acceptWaiting();
    /// Whether a line has a message waiting to be served.
    bool anyWaiting() const;
    /// Null if the role is not in the game.
    Connection* connectionOf(uint32_t roleId);

    std::list<Connection> connections;

private:
    void makeRoomFor(Connection& newcomer);

    int m_socket;
    uint16_t m_port = 0;
};

}  // namespace server
