// Friends, enemies and guilds. A guild's id is its leader's role id.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

using RoleIdList = Counted<uint8_t, uint32_t>;
using BriefList = Counted<uint8_t, opponent_brief_info>;

// ---- Relations ----

enum RelationFlag : uint8_t { kRelationFriend = 1, kRelationEnemy = 2, kRelationProvoker = 4 };

WIRE_RECORD relation_info {
    uint32_t role_id;
    uint8_t flags;  ///< Of RelationFlag.
    uint8_t reserved[14];
};
WIRE_SIZE(relation_info, 19);

WIRE_RECORD relation_opt_req {
    enum Operation : uint8_t { kAdd = 1, kRemove = 2 };

    uint8_t operation;
    uint8_t flags;  ///< Of RelationFlag.
    uint32_t role_id;
};
WIRE_SIZE(relation_opt_req, 6);

WIRE_RECORD search_friend_req {
    enum Kind : uint8_t { kSuggestions = 1, kByName = 2 };

    uint8_t kind;
    uint32_t reserved;
    uint32_t after_role_id;  ///< Where the suggestions go on; 0 starts over.
    RoleName name;
};
WIRE_SIZE(search_friend_req, 55);

// ---- Guilds ----

using GuildName = FixedText<16>;
using GuildDescription = FixedText<91>;

WIRE_RECORD bloc_info {
    uint32_t guild_id;
    RoleName leader_name;
    uint8_t level;
    GuildName name;
    GuildDescription description;
    uint8_t member_count;
    uint32_t created_at;
};
WIRE_SIZE(bloc_info, 163);

WIRE_RECORD create_bloc_req {
    GuildName name;
    GuildDescription description;
};
WIRE_SIZE(create_bloc_req, 107);

WIRE_RECORD modify_bloc_desc_req {
    GuildDescription description;
};
WIRE_SIZE(modify_bloc_desc_req, 91);

/// The answer to an application or an invitation. The reply repeats it.
WIRE_RECORD bloc_confirm {
    enum Answer : uint8_t { kRefuse = 0, kAccept = 1 };

    uint32_t id;  ///< The applicant, or the inviting guild.
    uint8_t answer;
};
WIRE_SIZE(bloc_confirm, 5);
using join_bloc_confirm = bloc_confirm;
using invite_bloc_confirm = bloc_confirm;

/// The kinds of the system events that concern guilds.
enum GuildEventKind : uint8_t {
    kGuildApplication = 134,
    kGuildApplicationAnswered = 135,
    kGuildInvitation = 136,
    kGuildInvitationAnswered = 137,
    kGuildDissolved = 138,
    kGuildMemberLeft = 139,
    kGuildKickedOut = 140,
};

/// The value of an event that answers an application or an invitation.
enum GuildAnswer : uint32_t {
    kGuildAnswerRefused = 0,
    kGuildAnswerAccepted = 1,
    kGuildAnswerFull = 2,
    kGuildAnswerDissolved = 3,
    kGuildAnswerAlreadyMember = 4,
};
