// Invite codes: every role has one of its own, which a friend may enter once for a gift, counting him as invited;
// rewards for numbers of invited friends; and gift codes that the operator hands out, one redeemed by a role.

#include "ActivityRecords.h"
#include "ExchangeTables.h"
#include "Feature.h"

namespace server {
namespace {

/// Codes are this plus the role's id, so that no two roles share one.
constexpr uint64_t kFirstCode = 880000000000ULL;
constexpr uint32_t kMaskBits = 32;

struct Invites {
    static constexpr auto kName = "invites";
    uint32_t friendsInvited = 0;
    uint32_t rewardsClaimed = 0;  ///< Bit k - 1 for row k.
    WIRE_FIELDS(friendsInvited, rewardsClaimed)
};

/// Gift codes, each with its package.
struct GiftCodes {
    static constexpr auto kName = "gift codes";
    std::map<uint64_t, uint32_t> packageByCode;
    WIRE_FIELDS(packageByCode)
};

const InviteKeyRecord& firstRow() {
    return found(QXInviteKeyTable::getInstance()->getData(1), ResultCode::NoInviteReward);
}

invite_key_info showInvites(Player& player) {
    const Invites& invites = player.state<Invites>();
    return {kFirstCode + player.id(), invites.friendsInvited, invites.rewardsClaimed};
}

void redeemFriendCode(Player& player, uint64_t code) {
    require(player.role().getLevel() >= firstRow().redeemLevel, ResultCode::LevelTooLowToUseInvite);
    require(!player.role().getUserFlag(kFlagFriendCodeRedeemed), ResultCode::CodeRewardTaken);
    require(code != kFirstCode + player.id(), ResultCode::OwnInviteCode);
    const uint64_t friendId = code - kFirstCode;
    require(code > kFirstCode && friendId <= UINT32_MAX, ResultCode::BadInviteCode);
    World& world = player.world();
    require(world.roleExists(static_cast<uint32_t>(friendId)) && !world.isComputerRun(static_cast<uint32_t>(friendId)),
            ResultCode::BadInviteCode);
    // A friend is someone else, who plays where the player does: not one's own role on another game server.
    const RoleEntry& inviter = world.entry(static_cast<uint32_t>(friendId));
    require(inviter.accountId != world.entry(player.id()).accountId, ResultCode::OwnInviteCode);
    require(inviter.serverId == serverOf(player), ResultCode::BadInviteCode);

    ++world.player(static_cast<uint32_t>(friendId)).state<Invites>().friendsInvited;
    player.role().setUserFlag(kFlagFriendCodeRedeemed, true);
    player.grantPackage(firstRow().codePackageId);
}

void redeemGiftCode(Player& player, uint64_t code) {
    require(!player.role().getUserFlag(kFlagGiftCodeRedeemed), ResultCode::CodeRewardTaken);
    const auto& codes = player.world().state<GiftCodes>().packageByCode;
    const auto gift = codes.find(code);
    require(gift != codes.end(), ResultCode::BadInviteCode);
    player.role().setUserFlag(kFlagGiftCodeRedeemed, true);
    player.grantPackage(gift->second);
}

adopt_code_res redeem(Player& player, const adopt_code_req& request) {
    switch (request.kind) {
        case kInviteCode: redeemFriendCode(player, request.code); break;
        case kGiftCode: redeemGiftCode(player, request.code); break;
        default: refuse(ResultCode::NoSuchCodeType);
    }
    return {request.kind, player.takeRewards()};
}

RewardList claimInviteReward(Player& player, uint8_t rowId) {
    const InviteKeyRecord* row = QXInviteKeyTable::getInstance()->getData(rowId);
    require(row && rowId >= 1 && rowId <= kMaskBits, ResultCode::NoInviteReward);
    require(player.role().getLevel() >= firstRow().inviteLevel, ResultCode::LevelTooLowToInvite);
    Invites& invites = player.state<Invites>();
    require(invites.friendsInvited >= row->neededFriends, ResultCode::NoInviteReward);
    const uint32_t bit = uint32_t{1} << (rowId - 1);
    require((invites.rewardsClaimed & bit) == 0, ResultCode::InviteRewardTaken);
    invites.rewardsClaimed |= bit;
    player.grantPackage(row->rewardPackageId);
    return player.takeRewards();
}

void stageGiftCode(World& world, Words& words) {
    const std::string code = words.word();
    const uint32_t package = words.number(UINT16_MAX);
    world.state<GiftCodes>().packageByCode[std::stoull(code)] = package;
}

void stageInvited(Player& player, Words& words) {
    player.state<Invites>().friendsInvited = words.number(UINT16_MAX);
}

const Feature inviteCodes([](Routes& routes) {
    routes.request(Cmd::InviteKeyInfo, showInvites);
    routes.request(Cmd::AdoptCode, redeem);
    routes.request(Cmd::AdoptInvite, claimInviteReward);
    routes.word("gift-code", "CODE PACKAGE", stageGiftCode);
    routes.word("invited", "FRIENDS", stageInvited);
});

}  // namespace
}  // namespace server
