// The client's one TCP connection: frames requests, and is polled once a frame for at most one reply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CFuncMap.h"
#include "MessageHeader.h"

namespace KXNetWork {

class CNetEngine {
public:
    static CNetEngine& GetSigleton();

    /// Forgets all handlers.
    bool Initialize();
    bool Uninitialize();

    /// "a.b.c.d:port"; no name is looked up. Waits up to ten seconds.
    bool Connect(const std::string& address);
    void CloseConnect();
    bool IsConnected() const { return m_socket != kNoSocket; }
    /// For those who want to wait until a reply can be read.
    int GetSocket() const { return m_socket; }
    bool IsMessageHalfRead() const { return m_held > 0; }
    /// Whether a message is half read, or a request whose command has a handler is still unanswered.
    bool IsReplyDue() const { return IsMessageHalfRead() || !m_unanswered.empty(); }

    bool RegisterListener(unsigned command, ReplyHandler handler) { return m_handlers.Register(command, handler); }
    bool UnRegisterListener(unsigned command) { return m_handlers.UnRegister(command); }
    const CFuncMap& GetListeners() const { return m_handlers; }

    /// One message at a time: begin, append, end. A failed append or end drops the message.
    bool PackProtoBegin(uint16_t command, uint32_t id, int32_t parameter);
    bool PackAppendData(const void* data, size_t length);
    bool PackProtoEnd();
    bool SentData(const char* data, size_t length);

    /// Hands the next reply, if it is complete, to its handler. False when the connection is lost or broken.
    bool Update();

    void GetLogData(int* start, uint32_t* sent, uint32_t* received) const;
    void ResetLogData();

private:
    static constexpr int kNoSocket = -1;
    enum class ReadState { Failed, Waiting, Complete };

    CNetEngine() { ResetLogData(); }

    ReadState _ReadData();
    bool _ReceiveUpTo(uint32_t total);
    static MessageHeader _HeaderOf(const std::vector<char>& message);

    int m_socket = kNoSocket;
    bool m_halfSent = false;  // the server can no longer tell where a message begins

    std::vector<char> m_incoming;
    uint32_t m_held = 0;

    std::vector<char> m_outgoing;
    bool m_packing = false;

    CFuncMap m_handlers;
    std::vector<uint16_t> m_unanswered;

    int m_statisticsStart = 0;
    uint32_t m_bytesSent = 0;
    uint32_t m_bytesReceived = 0;
};

}  // namespace KXNetWork
