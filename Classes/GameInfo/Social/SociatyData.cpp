/*
 * Keeps guilds, relations and player briefs, and derives from them the id lists and labels. A
 * guild is identified by the role id of its leader, so the same number finds the guild and tells
 * who leads it. Each label depends on the guild list, the order of the allies and the player's
 * brief, so methods that change these refresh the labels afterwards. Stamps and needUpdateIds tell
 * what has to be fetched again. ProcessEvent turns guild events into texts and applies their
 * effect on the player's own membership.
 */
#include "SociatyData.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "Countdown.h"
#include "Format.h"
#include "PlayerInfoManager.h"
#include "QXTextData.h"
#include "Role.h"
#include "engine/Log.h"

using namespace Utility;

namespace QXGame {
namespace {

// The answers are added to their first id, so the blocks must not meet: from 125 there is room for
// five before 130.
enum Text {
    kTextNoGuild = 88,
    kTextLeaderSuffix = 90,
    kTextInvitation = 121,
    kTextApplication = 122,
    kTextKickedOut = 123,
    kTextMemberLeft = 124,
    kTextInvitationAnswers = 125,   // One text for each GuildAnswer from here on...
    kTextApplicationAnswers = 130,  // ...and from here.
    kTextDissolved = 140,
};

/// By position in the member list, the leader being 0.
constexpr std::array<std::string_view, 6> kRankSuffixes = {"", "(FVP)", "(VP)", "(AVP)", "(AVP)", "(AVP)"};

/// By list, for those that are made from the relations.
constexpr std::array kRelationFlags = {kRelationFriend, kRelationEnemy, kRelationProvoker};

// Level outranks size while guilds have fewer than 100 members: level 3 with 20 gives 320, level 2
// with 50 gives 250.
constexpr int kGuildLevelWeight = 100;

// Projections return copies, since a reference to a packed field would be misaligned.
constexpr auto kGuildId = [](const bloc_info& guild) { return guild.guild_id; };
constexpr auto kRoleId = [](const auto& record) { return record.role_id; };

bool Contains(const SociatyData::RoleIds& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Works without the guild list, as guild_leader_id serves as both the guild's id and its leader's
// role id.
bool LeadsGuild(const opponent_brief_info& player) {
    return player.role_id == player.guild_leader_id;
}

// Keeps the order of the players, which for allies is their rank.
SociatyData::RoleIds IdsOf(std::span<const opponent_brief_info> players) {
    const auto ids = players | std::views::transform(kRoleId);
    return {ids.begin(), ids.end()};
}

struct EventWording {
    int text;
    uint32_t value;
};

// Gives the text id and the value to store with the event; nothing for an unknown kind or for an
// answer past the last known one.
std::optional<EventWording> WordingOf(const event_info& event) {
    // An answer of 2 to an application gives text 130 + 2 = 132, to an invitation 125 + 2 = 127.
    const auto answer = [value = event.value](int firstText) -> std::optional<EventWording> {
        if (value > kGuildAnswerAlreadyMember) return std::nullopt;
        return EventWording{firstText + static_cast<int>(value), value};
    };
    switch (event.kind) {
        case kGuildApplication: return EventWording{kTextApplication, event.actor_id};
        case kGuildApplicationAnswered: return answer(kTextApplicationAnswers);
        case kGuildInvitation: return EventWording{kTextInvitation, event.actor_id};
        case kGuildInvitationAnswered: return answer(kTextInvitationAnswers);
        case kGuildDissolved: return EventWording{kTextDissolved, 0};
        case kGuildMemberLeft: return EventWording{kTextMemberLeft, 0};
        case kGuildKickedOut: return EventWording{kTextKickedOut, 0};
        default: return std::nullopt;
    }
}

}  // namespace

// ---- Players ----

SRoleBriefInfo* SociatyData::GetRoleInfoByID(uint32_t roleId) {
    const auto found = m_briefs.find(roleId);
    return found != m_briefs.end() ? &found->second : nullptr;
}

// The match must be exact. Of two players with one name the lower role id wins, because the map is
// ordered by id.
SRoleBriefInfo* SociatyData::GetRoleInfoByName(std::string_view name) {
    for (auto& [id, player] : m_briefs)
        if (player.brief.name.view() == name) return &player;
    return nullptr;
}

// Feeds the shared PlayerInfoManager as well as the briefs here, which are separate copies with a
// time of receipt and a label.
bool SociatyData::UpdateRole(std::span<const opponent_brief_info> players) {
    PlayerInfoManager::GetSigleton().AddPlayers(players);
    for (const opponent_brief_info& player : players)
        m_briefs[kRoleId(player)] = {player, LocalNow(), GuildLabel(player)};
    return !players.empty();
}

bool SociatyData::UpdateAllyRole(std::span<const opponent_brief_info> members) {
    std::vector ranked(members.begin(), members.end());
    // Leader first, then by falling power: members with 500, 300 (the leader) and 900 end up as
    // 300, 900, 500. The pair's number is a copy, since the field is packed.
    std::ranges::stable_sort(ranked, std::greater{}, [](const opponent_brief_info& member) {
        return std::pair(LeadsGuild(member), uint32_t{member.shown_power});
    });
    // Set before UpdateRole, whose labels read each member's rank from this list.
    roleIds[kConnectionAllies] = IdsOf(ranked);
    allyListStamp = LocalNow();
    // The guild's count follows its members, who come and go without a new guild list.
    if (bloc_info* ownGuild = GetSociatybyID(Role::getInstance()->record().guild_leader_id))
        ownGuild->member_count = static_cast<uint8_t>(std::min<size_t>(ranked.size(), UINT8_MAX));
    const bool listed = UpdateRole(ranked);
    ResetRoleSociatyName();  // those who left hold no rank any more
    return listed;
}

// Replaces the last result, so an empty reply clears the list and returns false.
bool SociatyData::UpdateSearchRole(std::span<const opponent_brief_info> found) {
    roleIds[kConnectionSearch] = IdsOf(found);
    return UpdateRole(found);
}

// Only id and name change. refreshedAt stays as it was, so a name alone does not make an old brief
// count as fresh.
void SociatyData::UpdateRole(uint32_t roleId, std::string_view name) {
    opponent_brief_info& brief = m_briefs[roleId].brief;
    brief.role_id = roleId;
    // Cleared first, since copy writes only the new characters: "Al" over "Boris" would otherwise
    // leave "Alris".
    brief.name = {};
    name.copy(brief.name.bytes, sizeof brief.name.bytes);
}

// Call it after a change to the guilds, the ally order or a player's guild; labels are stored text
// and do not follow by themselves.
void SociatyData::ResetRoleSociatyName() {
    for (auto& [id, player] : m_briefs) player.guildLabel = GuildLabel(player.brief);
}

std::string SociatyData::GuildLabel(const opponent_brief_info& player) {
    const bloc_info* guild = player.guild_leader_id != 0 ? GetSociatybyID(player.guild_leader_id) : nullptr;
    if (!guild) return QXTextData::GetString2(kTextNoGuild);

    std::string label = guild->name.str();
    if (LeadsGuild(player)) return label + QXTextData::GetString2(kTextLeaderSuffix);
    // Position 2 adds "(VP)". Positions from 6 on, and kNotAnAlly with its 100, fail the test and
    // add nothing.
    if (const uint32_t position = GetInAllyOrder(player.role_id); position < kRankSuffixes.size())
        label += kRankSuffixes[position];
    return label;
}

// ---- Relations ----

bool SociatyData::IsMyFriend(uint32_t roleId) const {
    return Contains(roleIds[kConnectionFriends], roleId);
}

bool SociatyData::IsMyEnermy(uint32_t roleId) const {
    return Contains(roleIds[kConnectionEnemies], roleId);
}

void SociatyData::UpdateRelations(std::span<const relation_info> received) {
    relations.assign(received.begin(), received.end());
    if (relations.empty()) return;
    for (const auto list : {kConnectionFriends, kConnectionEnemies, kConnectionProvokers}) ResetNeedUpdateRoles(list);
}

void SociatyData::OptRelation(const relation_opt_req& change) {
    const auto known = std::ranges::find(relations, kRoleId(change), kRoleId);
    // The new flags replace the old ones rather than joining them, so the request must carry all
    // that should hold.
    if (change.operation == relation_opt_req::kAdd) {
        relation_info& relation = known != relations.end() ? *known : relations.emplace_back();
        relation.role_id = change.role_id;
        relation.flags = change.flags;
    } else if (change.operation == relation_opt_req::kRemove && known != relations.end()) {
        relations.erase(known);
    } else {
        return;
    }
    ResetNeedUpdateRoles(kConnectionFriends);
    ResetNeedUpdateRoles(kConnectionEnemies);
}

void SociatyData::ResetNeedUpdateRoles(EConnectionSubType list) {
    // Search results are not tracked for staleness.
    if (list >= kConnectionSearch) return;

    // Only the first three lists come from the relations, and kRelationFlags must follow their
    // enum order. The allies keep the ids that UpdateAllyRole set.
    if (list < kRelationFlags.size()) {
        roleIds[list].clear();
        for (const relation_info& relation : relations)
            if (relation.flags & kRelationFlags[list]) roleIds[list].push_back(kRoleId(relation));
    }

    needUpdateIds[list].clear();
    for (const uint32_t id : roleIds[list]) {
        const SRoleBriefInfo* player = GetRoleInfoByID(id);
        // A brief of exactly 300 seconds still counts as fresh; at 301 its id is listed.
        if (!player || SecondsBetween(player->refreshedAt, LocalNow()) > kBriefLifetime)
            needUpdateIds[list].push_back(id);
    }
}

// ---- Guilds ----

bloc_info* SociatyData::GetSociatybyID(uint32_t guildId) {
    const auto found = std::ranges::find(guilds, guildId, kGuildId);
    return found != guilds.end() ? &*found : nullptr;
}

uint32_t SociatyData::GetMaxSociatyID() const {
    // The list is sorted by level, not id, so all of it is searched. The empty case is split off
    // because max needs at least one element.
    return guilds.empty() ? 0 : std::ranges::max(guilds, {}, kGuildId).guild_id;
}

// Case matters, and an empty pattern finds every guild.
void SociatyData::SearchSociatyByName(std::string_view pattern, std::vector<bloc_info>& found) const {
    found.clear();
    for (const bloc_info& guild : guilds)
        if (guild.name.view().find(pattern) != std::string_view::npos) found.push_back(guild);
}

bool SociatyData::UpdateSociaty(std::span<const bloc_info> received) {
    if (received.empty()) return false;
    // An empty reply has returned above, so it does not count as a fetched list.
    guildListStamp = LocalNow();

    // Last to first, so that of two records of one guild the first stays.
    for (bloc_info guild : received | std::views::reverse) {
        // The loop works on a copy, so the line breaks can be replaced without touching the
        // received records.
        std::ranges::replace(guild.description.bytes, '\n', ' ');
        bloc_info* known = GetSociatybyID(guild.guild_id);
        (known ? *known : guilds.emplace_back()) = guild;
    }
    std::ranges::stable_sort(
        guilds, {}, [](const bloc_info& guild) { return guild.level * kGuildLevelWeight + guild.member_count; });
    ResetRoleSociatyName();
    return true;
}

bool SociatyData::RemoveSociaty(uint32_t guildId) {
    // Comes before the erase and its early return, so the allies expire even if the own guild is
    // not in the list.
    if (guildId == Role::getInstance()->record().guild_leader_id) ExpireAllies();
    if (std::erase_if(guilds, [&](const bloc_info& guild) { return guild.guild_id == guildId; }) == 0) return false;
    ResetRoleSociatyName();
    return true;
}

uint32_t SociatyData::GetInAllyOrder(uint32_t roleId) const {
    const RoleIds& allies = roleIds[kConnectionAllies];
    const auto found = std::ranges::find(allies, roleId);
    return found != allies.end() ? static_cast<uint32_t>(found - allies.begin()) : kNotAnAlly;
}

bool SociatyData::RemoveSociatyMember(uint32_t roleId) {
    bloc_info* ownGuild = GetSociatybyID(Role::getInstance()->record().guild_leader_id);
    if (ownGuild && ownGuild->member_count > 0) --ownGuild->member_count;

    // Without a guild id the label built below falls back to the text for no guild.
    if (SRoleBriefInfo* player = GetRoleInfoByID(roleId)) player->brief.guild_leader_id = 0;
    const bool listed = std::erase(roleIds[kConnectionAllies], roleId) > 0;
    ResetRoleSociatyName();  // those below move up a rank
    return listed;
}

bool SociatyData::IsSociatyRequested(uint32_t guildId) const {
    return Contains(m_joinRequests, guildId);
}

// The same guild may be entered twice; DropRequestSociaty removes all its entries.
void SociatyData::AddRequestSocitay(uint32_t guildId) {
    m_joinRequests.push_back(guildId);
}

void SociatyData::DropRequestSociaty(uint32_t guildId) {
    std::erase(m_joinRequests, guildId);
}

// Changes the role's record and expires the member list, but leaves the listed ids in place until
// new ones arrive. LeaveOwnGuild clears them itself.
void SociatyData::SetOwnGuild(uint32_t guildId) {
    Role::getInstance()->record().guild_leader_id = guildId;
    if (guildId != 0) m_joinRequests.clear();
    ExpireAllies();
}

void SociatyData::LeaveOwnGuild() {
    // Must come before SetOwnGuild(0), because it finds the guild through the id in the role's
    // record.
    RemoveSociatyMember(Role::getInstance()->GetRoleID());
    SetOwnGuild(0);
    roleIds[kConnectionAllies].clear();
    ResetRoleSociatyName();
}

void SociatyData::ProcessEvent(const event_info& event) {
    const std::optional<EventWording> wording = WordingOf(event);
    // Returns before anything is stored or changed, so an unknown event has no effect here.
    if (!ENGINE_CHECK(wording)) return;
    events.push_back(
        {event.kind, wording->value, Format(QXTextData::GetString2(wording->text), event.actor_name.view())});

    const bool accepted = event.value == kGuildAnswerAccepted;
    // Applications and invitations have no case: they only wait in events to be shown.
    switch (event.kind) {
        case kGuildApplicationAnswered:
            // Any answer ends the wait, a refusal too.
            DropRequestSociaty(event.actor_id);  // the actor leads the guild applied to
            if (accepted) SetOwnGuild(event.actor_id);
            break;
        case kGuildInvitationAnswered:
            if (accepted) ExpireAllies();
            break;
        case kGuildMemberLeft: ExpireAllies(); break;
        case kGuildDissolved: {
            // Remembered first, as LeaveOwnGuild sets the id in the record to 0.
            const uint32_t dissolved = Role::getInstance()->record().guild_leader_id;
            LeaveOwnGuild();
            RemoveSociaty(dissolved);
            break;
        }
        case kGuildKickedOut: LeaveOwnGuild(); break;
    }
}

// Also drops the briefs and open applications, so pointers from GetRoleInfoByID or GetSociatybyID
// must not outlive it.
void SociatyData::Release() {
    *this = {};
}

}  // namespace QXGame
