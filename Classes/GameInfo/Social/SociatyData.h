// What the client knows of guilds, friends and enemies, and of the players in them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChatRecords.h"
#include "SocialRecords.h"

namespace Utility {

/// The lists of the relations hub.
enum EConnectionSubType : unsigned {
    kConnectionFriends,
    kConnectionEnemies,
    kConnectionProvokers,
    kConnectionAllies,  ///< The own guild's members, in rank order.
    kConnectionSearch,
    kConnectionSubTypeCount
};

}  // namespace Utility

namespace QXGame {

struct SRoleBriefInfo {
    opponent_brief_info brief{};
    uint32_t refreshedAt = 0;
    std::string guildLabel;  ///< The guild's name and the player's rank in it.
};

/// A guild event that waits to be shown.
struct SSociatyEvent {
    uint32_t kind = 0;   ///< A GuildEventKind.
    uint32_t value = 0;  ///< Who asks, or a GuildAnswer.
    std::string text;
};

class SociatyData {
public:
    using RoleIds = std::vector<uint32_t>;

    /// How long a player's brief counts as fresh, in seconds.
    static constexpr uint32_t kBriefLifetime = 300;
    static constexpr uint32_t kNotAnAlly = 100;

    // Players
    SRoleBriefInfo* GetRoleInfoByID(uint32_t roleId);
    SRoleBriefInfo* GetRoleInfoByName(std::string_view name);
    /// These three are false for an empty list.
    bool UpdateRole(std::span<const opponent_brief_info> players);
    bool UpdateAllyRole(std::span<const opponent_brief_info> members);
    bool UpdateSearchRole(std::span<const opponent_brief_info> found);
    void UpdateRole(uint32_t roleId, std::string_view name);
    void ResetRoleSociatyName();

    // Relations
    bool IsMyFriend(uint32_t roleId) const;
    bool IsMyEnermy(uint32_t roleId) const;
    void UpdateRelations(std::span<const relation_info> received);
    void OptRelation(const relation_opt_req& change);
    /// Rebuilds the list from the relations, and finds those in it whose brief is missing or stale.
    void ResetNeedUpdateRoles(Utility::EConnectionSubType list);

    // Guilds
    bloc_info* GetSociatybyID(uint32_t guildId);
    uint32_t GetMaxSociatyID() const;
    void SearchSociatyByName(std::string_view pattern, std::vector<bloc_info>& found) const;
    bool UpdateSociaty(std::span<const bloc_info> received);
    bool RemoveSociaty(uint32_t guildId);
    /// The member's position in the own guild, from 0 for the leader, or kNotAnAlly.
    uint32_t GetInAllyOrder(uint32_t roleId) const;
    /// False when the role was not among the listed members.
    bool RemoveSociatyMember(uint32_t roleId);
    /// Whether an application to that guild awaits its answer.
    bool IsSociatyRequested(uint32_t guildId) const;
    void AddRequestSocitay(uint32_t guildId);
    /// The application has been answered, or refused before it reached the guild.
    void DropRequestSociaty(uint32_t guildId);
    void ProcessEvent(const event_info& event);

    /// The member list must be fetched again.
    void ExpireAllies() { allyListStamp = 0; }
    /// Moves the player into that guild, or with 0 out of his. In a guild no application of his waits any longer.
    void SetOwnGuild(uint32_t guildId);
    /// Out of his guild, however he went: its member list goes with it, and he counts no more among them.
    void LeaveOwnGuild();
    void Release();

    std::vector<bloc_info> guilds;  ///< Ascending by level, then by members.
    std::vector<relation_info> relations;
    std::deque<SSociatyEvent> events;
    uint32_t guildListStamp = 0;  ///< Local time of receipt; 0: never fetched.
    uint32_t allyListStamp = 0;
    std::array<RoleIds, Utility::kConnectionSubTypeCount> roleIds;
    std::array<RoleIds, Utility::kConnectionSubTypeCount> needUpdateIds;

    // These replies carry no body, so the requests leave here what they asked for.
    relation_opt_req relationRequest{};
    create_bloc_req createRequest{};
    uint32_t kickedMemberId = 0;
    uint32_t joinRequestId = 0;  ///< The guild of the last application sent.

private:
    std::string GuildLabel(const opponent_brief_info& player);

    std::map<uint32_t, SRoleBriefInfo> m_briefs;
    std::vector<uint32_t> m_joinRequests;
};

}  // namespace QXGame
