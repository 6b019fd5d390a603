/*
 * Sends guild requests and applies their answers to the guild data and the role's diamonds.
 * Several answers carry only a result, so the sender first files what the handler will need
 * (createRequest, joinRequestId, kickedMemberId), and only once the request has really been sent.
 * Each of these is a single slot holding the latest request. A guild's id is the role id of its
 * founder, which is why founding, deleting and levelling all go by the own role id.
 */
#include "NetGuild.h"

#include <algorithm>

#include "Countdown.h"
#include "GameLogicInfo.h"
#include "QXTextData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "RoleTables.h"
#include "SociatyData.h"

using namespace QXGame;
using Utility::QXTextData;

namespace {

// Keys into the text table, so each number has to agree with its row there.
enum Text {
    kTextApplied = 109,
    kTextInvited = 110,
    kTextLeft = 111,
    kTextKicked = 112,
    kTextGuildGrew = 142,
    kTextWelcome = 143,
    kTextAlreadyApplied = 336,
};

// The level a new guild starts at, and also the table row that the price of founding is read from.
constexpr uint8_t kFirstLevel = 1;

void ToastSuccess(Text text) {
    ShowToast(QXTextData::GetString2(text), EPopMsgType::Success);
}

// Doubles as the id of the guild that this role founded.
uint32_t OwnRoleId() {
    return Role::getInstance()->GetRoleID();
}

/// The answers bring no balance: the client takes the level's price itself, as the server did.
void PayForLevel(uint8_t level) {
    // A level without a row costs nothing.
    const BlocRecord* row = QXBlocTable::getInstance()->getData(level);
    if (!row) return;
    Role& role = *Role::getInstance();
    // The price is capped at what the role holds, so the balance ends at zero at worst: 80
    // diamonds at a price of 50 leave 30, while 30 diamonds leave 0.
    role.setDiamond(role.getDiamond() - std::min(role.getDiamond(), row->diamondCost));
}

}  // namespace

RequestResult NetGuild::RequestSociatyList(uint32_t start) {
    return net::Send(Cmd::SociatyList, start);
}

RequestResult NetGuild::RequestSociatyMembers(uint32_t guildId) {
    return net::Send(Cmd::SociatyMembers, guildId);
}

RequestResult NetGuild::RequestCreateSociaty(const create_bloc_req& request) {
    const RequestResult result = net::Send(Cmd::SociatyCreate, request);
    // The answer brings no guild record back, so _SociatyCreateCallBack builds one from this copy.
    // A request that was not sent leaves the previous copy alone.
    if (result == kRequestSent) Logic().sociaty().createRequest = request;
    return result;
}

RequestResult NetGuild::RequestSociatyModifyDesc(const modify_bloc_desc_req& request) {
    return net::Send(Cmd::SociatyModifyDesc, request);
}

RequestResult NetGuild::RequestJoinSociaty(uint32_t guildId) {
    // Refused here without sending anything, while the guild still counts as applied to.
    if (Logic().sociaty().IsSociatyRequested(guildId)) {
        ShowToast(QXTextData::GetString2(kTextAlreadyApplied), EPopMsgType::Error);
        return kRequestAlreadyPending;
    }
    const RequestResult result = net::Send(Cmd::SociatyJoin, guildId);
    // The guild is marked when the request leaves, not when the answer comes, so a second tap in
    // between is already refused. joinRequestId remembers which mark to drop should the server
    // turn the application down.
    if (result == kRequestSent) {
        Logic().sociaty().AddRequestSocitay(guildId);
        Logic().sociaty().joinRequestId = guildId;
    }
    return result;
}

RequestResult NetGuild::RequestJoinConfirm(const join_bloc_confirm& answer) {
    return net::Send(Cmd::SociatyJoinConfirm, answer);
}

RequestResult NetGuild::RequestInviteSociaty(uint32_t roleId) {
    return net::Send(Cmd::SociatyInvite, roleId);
}

RequestResult NetGuild::RequestInviteConfirm(const invite_bloc_confirm& answer) {
    return net::Send(Cmd::SociatyInviteConfirm, answer);
}

RequestResult NetGuild::RequestKickMember(uint32_t roleId) {
    const RequestResult result = net::Send(Cmd::SociatyKick, roleId);
    // The answer does not name the member, so the handler removes the one noted here.
    if (result == kRequestSent) Logic().sociaty().kickedMemberId = roleId;
    return result;
}

ReplyRoutes NetGuild::Routes() {
    return {
        {Cmd::SociatyList, _SociatyListCallBack},       {Cmd::SociatyMembers, _SociatyMembersCallBack},
        {Cmd::SociatyCreate, _SociatyCreateCallBack},   {Cmd::SociatyDelete, _SociatyDeleteCallBack},
        {Cmd::SociatyUplevel, _SociatyUplevelCallBack}, {Cmd::SociatyModifyDesc, _SociatyModifyDescCallBack},
        {Cmd::SociatyJoin, _SociatyJoinCallBack},       {Cmd::SociatyJoinConfirm, _SociatyJoinConfirmCallBack},
        {Cmd::SociatyInvite, _SociatyInviteCallBack},   {Cmd::SociatyInviteConfirm, _SociatyInviteConfirmCallBack},
        {Cmd::SociatyLeave, _SociatyLeaveCallBack},     {Cmd::SociatyKick, _KickMemberCallBack},
    };
}

// ---- The guild itself ----

void NetGuild::_SociatyListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const Counted<uint8_t, bloc_info>& guilds) { Logic().sociaty().UpdateSociaty(guilds); });
}

void NetGuild::_SociatyMembersCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const BriefList& members) { Logic().sociaty().UpdateAllyRole(members); });
}

void NetGuild::_SociatyCreateCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {
        SociatyData& sociaty = Logic().sociaty();
        // Put together from what the client knows: the own role as founder and only member, the
        // first level, and the name and description filed when the request was sent.
        const bloc_info founded{.guild_id = OwnRoleId(),
                                .leader_name = Role::getInstance()->record().name,
                                .level = kFirstLevel,
                                .name = sociaty.createRequest.name,
                                .description = sociaty.createRequest.description,
                                .member_count = 1,
                                .created_at = LocalNow()};
        PayForLevel(kFirstLevel);
        sociaty.SetOwnGuild(founded.guild_id);
        // The list is a pointer to the one local record and a count of 1, so a founded guild
        // enters the data by the same call as the guilds of a list reply.
        sociaty.UpdateSociaty({&founded, 1});
    });
}

void NetGuild::_SociatyDeleteCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {
        // Two separate things end: the role's membership, and the guild's entry in the list, which
        // is found by the founder's role id. A member who merely leaves ends only the first.
        Logic().sociaty().LeaveOwnGuild();
        Logic().sociaty().RemoveSociaty(OwnRoleId());
    });
}

void NetGuild::_SociatyUplevelCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {
        // The level goes up first, so the price is that of the level reached: a guild growing from
        // 2 to 3 pays row 3. If the guild is not in the local data, neither its level nor the
        // balance changes.
        if (bloc_info* guild = Logic().sociaty().GetSociatybyID(OwnRoleId())) PayForLevel(++guild->level);
    });
}

// Only the result counts: the body is not read and the local records stay as they are.
void NetGuild::_SociatyModifyDescCallBack(int result, char*, unsigned) {
    net::EndWait(result);
}

// ---- Its members ----

void NetGuild::_SociatyJoinCallBack(int result, char* body, unsigned length) {
    // A refused application never reached the guild, and waits for no answer.
    if (net::StandardReply(result, {body, length}, [] { ToastSuccess(kTextApplied); }) != net::kSuccess)
        Logic().sociaty().DropRequestSociaty(Logic().sociaty().joinRequestId);
}

void NetGuild::_SociatyJoinConfirmCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const join_bloc_confirm& confirmed) {
        // A declined application leaves the guild as it was, so it passes without a toast.
        if (confirmed.answer != bloc_confirm::kAccept) return;
        // The members held so far lack the newcomer, so they are expired as a whole instead of
        // being patched.
        Logic().sociaty().ExpireAllies();
        ToastSuccess(kTextGuildGrew);
    });
}

void NetGuild::_SociatyInviteCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] { ToastSuccess(kTextInvited); });
}

void NetGuild::_SociatyInviteConfirmCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const invite_bloc_confirm& confirmed) {
        if (confirmed.answer != bloc_confirm::kAccept) return;
        // On an acceptance the record's id is that of the guild joined, and it becomes the role's
        // own.
        Logic().sociaty().SetOwnGuild(confirmed.id);
        ToastSuccess(kTextWelcome);
    });
}

void NetGuild::_SociatyLeaveCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {
        ToastSuccess(kTextLeft);
        // The guild goes on without this role, so its entry in the list is kept.
        Logic().sociaty().LeaveOwnGuild();
    });
}

void NetGuild::_KickMemberCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {
        ToastSuccess(kTextKicked);
        Logic().sociaty().RemoveSociatyMember(Logic().sociaty().kickedMemberId);
    });
}
