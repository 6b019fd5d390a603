/*
 * Frames a body as one engine message and reports whether it went out; the shorter overload fills
 * the header with the active role's id.
 */
#include "Requests.h"

#include "CNetEngine.h"
#include "GameLogicInfo.h"
#include "SEnterInfo.h"
#include "SFightInfo.h"

namespace net {

bool IsConnected() {
    return KXNetWork::CNetEngine::GetSigleton().IsConnected();
}

RequestResult SendBody(Cmd command, uint32_t headerId, const BodyWriter& body) {
    auto& engine = KXNetWork::CNetEngine::GetSigleton();
    // Checked before packing begins, so a body that could not be written in full never opens a
    // message.
    if (!IsConnected() || !body.ok()) return kRequestNotSent;
    if (!engine.PackProtoBegin(static_cast<uint16_t>(command), headerId, 0)) return kRequestNotSent;
    const std::string& bytes = body.bytes();
    const bool sent = engine.PackAppendData(bytes.data(), bytes.size()) && engine.PackProtoEnd();
    return sent ? kRequestSent : kRequestNotSent;
}

RequestResult SendBody(Cmd command, const BodyWriter& body) {
    return SendBody(command, QXGame::Logic().enter().activeRoleId, body);
}

void PrepareFight() {
    // Without a connection no answer could come to clear the mark.
    if (IsConnected()) QXGame::Logic().fight().PrepareReqFight();
}

}  // namespace net
