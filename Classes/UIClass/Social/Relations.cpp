/*
 * Answers questions about the player's relations from the client's own data, and guards the friend
 * request with them. AskFriendship sends only after the friend check and IsFull have passed.
 */
#include "Relations.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "NetSocial.h"
#include "PlayerInfoManager.h"
#include "SociatyData.h"
#include "Toolkit.h"

namespace social {
namespace {

constexpr int kTextAlreadyFriend = 91;
constexpr int kTextListFull = 106;
/// Who is a friend already is not named.
constexpr const char* kHiddenName = "*";

}  // namespace

size_t CountOf(RelationFlag flag) {
    const auto& relations = QXGame::Logic().sociaty().relations;
    // Flags are bits, so an entry counts whenever this one is set, whatever others it carries.
    return std::ranges::count_if(relations, [flag](const relation_info& each) { return (each.flags & flag) != 0; });
}

bool IsFull(RelationFlag flag) {
    return CountOf(flag) >= kMostRelations;
}

std::optional<opponent_brief_info> HeardOf(uint32_t roleId) {
    auto& players = QXGame::PlayerInfoManager::GetSigleton();
    const QXGame::SPlayerInfo* player = roleId == 0 ? nullptr : players.CheckOutPlayerById(roleId, false);
    if (!player) return std::nullopt;
    // The brief is copied before the release, because the record is only borrowed between
    // CheckOutPlayerById and ReleasePlayerByID.
    const opponent_brief_info brief = player->brief;
    players.ReleasePlayerByID(roleId, false);
    return brief;
}

bool AskFriendship(uint32_t roleId, QXWaitingDialogDelegate* waiter, int waitId) {
    if (QXGame::Logic().sociaty().IsMyFriend(roleId)) {
        QXErrorPopUI::showErrorPop(Text2(kTextAlreadyFriend, kHiddenName));
        return false;
    }
    if (IsFull(kRelationFriend)) {
        QXErrorPopUI::showErrorPop(Text2(kTextListFull));
        return false;
    }
    return AwaitReply(NetSocial::RequestOptFriends({relation_opt_req::kAdd, kRelationFriend, roleId}), waiter, waitId);
}

std::string_view FitBytes(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    // Steps back while the first byte left out continues a character. For "é" (two bytes) and a
    // limit of 1, that byte is a continuation, so the length falls to 0 and no half character
    // remains.
    size_t length = most;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace social
