/*
 * Frames requests into length-prefixed messages, sends them over one TCP socket and hands replies
 * to the handler registered for their command. A request is built in m_outgoing between
 * PackProtoBegin and PackProtoEnd. Update, called repeatedly, gathers a reply in m_incoming across
 * as many calls as it takes and dispatches at most one. m_unanswered links the two directions,
 * holding the commands whose replies are still expected.
 */
#include "CNetEngine.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "NetBase.h"
#include "TimeUnits.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace KXNetWork {
namespace {

constexpr int kConnectExtraMicroseconds = 1000;

// A message gets the time that it would take at this rate, and each partial send uses up one wait of that time.
constexpr double kSendBytesPerSecond = 1024;
constexpr int kSendWaitMicroseconds = 50'000;

}  // namespace

CNetEngine& CNetEngine::GetSigleton() {
    static CNetEngine instance;
    return instance;
}

// Listeners have to be registered after this call, because it replaces the whole map, including
// its count of repeated registrations.
bool CNetEngine::Initialize() {
    m_packing = false;
    m_handlers = {};
    net_init();
    return true;
}

bool CNetEngine::Uninitialize() {
    CloseConnect();
    return true;
}

bool CNetEngine::Connect(const std::string& address) {
    CloseConnect();
    m_socket = net_tcp_create(nullptr);
    NETADDR peer;
    return IsConnected() && net_addr_from_str(&peer, address) == 0 &&
           net_tcp_connect_non_blocking(m_socket, &peer, kConnectExtraMicroseconds) > 0;
}

void CNetEngine::CloseConnect() {
    m_unanswered.clear();
    if (IsConnected()) net_tcp_close(m_socket);
    // net_tcp_close leaves 0 in the variable, which IsConnected would take for an open socket.
    m_socket = kNoSocket;
    m_halfSent = false;
    m_held = 0;
}

bool CNetEngine::PackProtoBegin(uint16_t command, uint32_t id, int32_t parameter) {
    if (m_packing) return false;
    m_packing = true;
    m_outgoing.clear();
    // The length stays 0 here, since it is known only when PackProtoEnd fills it in.
    const MessageHeader header{.command = command, .result = parameter, .id = id};
    return PackAppendData(&header, sizeof header);
}

bool CNetEngine::PackAppendData(const void* data, size_t length) {
    // m_outgoing never grows beyond kMaxMessageSize, so the unsigned subtraction cannot wrap. A
    // refused append clears m_packing, which makes later appends and PackProtoEnd fail too.
    m_packing = m_packing && length <= kMaxMessageSize - m_outgoing.size() && ENGINE_CHECK(data || length == 0);
    if (!m_packing) return false;
    const auto* bytes = static_cast<const char*>(data);
    m_outgoing.insert(m_outgoing.end(), bytes, bytes + length);
    return true;
}

bool CNetEngine::PackProtoEnd() {
    // The exchange ends the packing whatever happens next, so a new message can begin even after a
    // failure.
    if (!std::exchange(m_packing, false) || !IsConnected()) return false;
    const auto length = static_cast<uint32_t>(m_outgoing.size());
    std::memcpy(m_outgoing.data() + offsetof(MessageHeader, length), &length, sizeof length);
    m_bytesSent += length;
    // Only commands with a handler are remembered. This happens before sending, so an entry is
    // made even if SentData then fails.
    if (const uint16_t command = _HeaderOf(m_outgoing).command; m_handlers.Get(command))
        m_unanswered.push_back(command);
    return SentData(m_outgoing.data(), length);
}

bool CNetEngine::SentData(const char* data, size_t length) {
    if (length > kMaxMessageSize || !data || !IsConnected() || m_halfSent) return false;

    size_t sent = 0;
    // 1024 bytes get one second, enough for 20 rounds of 50 ms. A bare header of 18 bytes gets
    // about 17.6 ms, which a single round uses up, so it has one attempt.
    double budget = static_cast<double>(length) / kSendBytesPerSecond * kMicrosecondsPerSecond;
    for (; budget > 0 && sent < length; budget -= kSendWaitMicroseconds) {
        const int count = net_tcp_send(m_socket, data + sent, static_cast<int>(length - sent));
        if (count < 0) break;
        sent += count;
        if (sent < length) net_socket_write_wait(m_socket, 0, kSendWaitMicroseconds);
    }
    // The socket stays open, because only an open one is updated: that update reports the loss.
    m_halfSent = sent > 0 && sent < length;
    return sent == length;
}

bool CNetEngine::Update() {
    if (!IsConnected() || m_halfSent) return false;
    const ReadState state = _ReadData();
    if (state != ReadState::Complete) return state == ReadState::Waiting;

    const MessageHeader header = _HeaderOf(m_incoming);
    m_bytesReceived += header.length;
    // Cleared before the handler runs, so the engine already counts this message as taken if the
    // handler asks or closes the connection.
    m_held = 0;
    // Requests older than the answered one are dropped with it: with 5, 7, 9 waiting, a reply to 7
    // leaves only 9.
    if (const auto request = std::ranges::find(m_unanswered, header.command); request != m_unanswered.end())
        m_unanswered.erase(m_unanswered.begin(), request + 1);  // answers come in order
    if (const ReplyHandler handler = m_handlers.Get(header.command))
        handler(header.result, m_incoming.data() + kHeaderSize, header.length - kHeaderSize);
    else
        std::printf("error no found cmd: %d\n", header.command);
    return true;
}

// Reads in two stages, first the header and then the length it announces. No more than the current
// message is ever requested, so the bytes of the next one stay in the socket. A partial message
// remains in m_incoming for the next call.
CNetEngine::ReadState CNetEngine::_ReadData() {
    if (!_ReceiveUpTo(kHeaderSize)) return ReadState::Failed;
    if (m_held < kHeaderSize) return ReadState::Waiting;

    const uint32_t length = _HeaderOf(m_incoming).length;
    // The length comes from the peer and is checked before the buffer grows to it. Below 18 it
    // could not even cover the header, and the body length in Update would wrap.
    if (length < kHeaderSize || length > kMaxMessageSize || !_ReceiveUpTo(length)) return ReadState::Failed;
    return m_held == length ? ReadState::Complete : ReadState::Waiting;
}

/// Takes what has arrived, without waiting. False when the stream has ended or failed.
bool CNetEngine::_ReceiveUpTo(uint32_t total) {
    // Nothing to read is not a failure. Without this poll, recv would block, because the socket is
    // in blocking mode after connecting.
    if (m_held >= total || net_socket_read_wait(m_socket, 0) <= 0) return true;
    if (m_incoming.size() < total) m_incoming.resize(total);
    const int count = net_tcp_recv(m_socket, m_incoming.data() + m_held, static_cast<int>(total - m_held));
    if (count <= 0) return false;
    m_held += count;
    return true;
}

// Copies the bytes out, so the buffer needs no particular alignment; it must hold at least
// kHeaderSize bytes.
MessageHeader CNetEngine::_HeaderOf(const std::vector<char>& message) {
    MessageHeader header;
    std::memcpy(&header, message.data(), sizeof header);
    return header;
}

void CNetEngine::GetLogData(int* start, uint32_t* sent, uint32_t* received) const {
    *start = m_statisticsStart;
    *sent = m_bytesSent;
    *received = m_bytesReceived;
}

// The constructor calls this too, so the start time is set from the beginning.
void CNetEngine::ResetLogData() {
    m_statisticsStart = static_cast<int>(engine::Clock::unixTime());
    m_bytesSent = 0;
    m_bytesReceived = 0;
}

}  // namespace KXNetWork
