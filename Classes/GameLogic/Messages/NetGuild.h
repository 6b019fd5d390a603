// Founding, joining, running and leaving a guild.
#pragma once

#include <cstdint>

#include "RequestResult.h"
#include "SocialRecords.h"

// Needs no instance: static senders pass a request on and report whether it left, and the private
// handlers, bound to commands by Routes(), change the guild data when an answer or push arrives.
// Founding, joining and kicking also leave their argument in the guild data, so an answer is
// matched with the latest such request sent.
class NetGuild {
public:
    static RequestResult RequestSociatyList(uint32_t start);
    static RequestResult RequestSociatyMembers(uint32_t guildId);
    static RequestResult RequestCreateSociaty(const create_bloc_req& request);
    static RequestResult RequestSociatyModifyDesc(const modify_bloc_desc_req& request);
    /// Refuses, with a toast, to apply to one guild twice.
    static RequestResult RequestJoinSociaty(uint32_t guildId);
    static RequestResult RequestJoinConfirm(const join_bloc_confirm& answer);
    static RequestResult RequestInviteSociaty(uint32_t roleId);
    static RequestResult RequestInviteConfirm(const invite_bloc_confirm& answer);
    static RequestResult RequestKickMember(uint32_t roleId);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _SociatyListCallBack, _SociatyMembersCallBack, _SociatyCreateCallBack, _SociatyDeleteCallBack,
        _SociatyUplevelCallBack, _SociatyModifyDescCallBack;
    static ReplyHandler _SociatyJoinCallBack, _SociatyJoinConfirmCallBack, _SociatyInviteCallBack,
        _SociatyInviteConfirmCallBack, _SociatyLeaveCallBack, _KickMemberCallBack;
};
