/*
 * Keeps the guilds in one map keyed by the leader's role id, and changes membership on both sides
 * together: the guild's member list and the member's guild_leader_id. Founding enters a guild and
 * then joins its leader like anyone else; leaving, disbanding and handing over undo or re-key
 * that. Callers get pointers and references into the map, which are good only as long as the entry
 * behind them. A new server's first guilds go through the same functions, from a fixed list.
 */
#include "Guilds.h"

#include <algorithm>
#include <array>
#include <map>

#include "Player.h"
#include "RoleTables.h"
#include "World.h"

namespace server {
namespace {

struct Guilds {
    static constexpr auto kName = "guilds";
    std::map<uint32_t, Guild> byLeader;
    WIRE_FIELDS(byLeader)
};

struct Founding {
    const char* name;
    const char* declaration;
    uint32_t members;  ///< 0 for as many as the guild takes.
};

constexpr std::array kFoundings{
    Founding{"星河骑士团", "每晚九点老地方集合，一起守擂台，缺一不可。", 0},
    Founding{"晚风客栈", "累了就进来坐坐，茶水管够，八卦也管够。", 4},
    Founding{"听海同盟", "渔港老友聚会处，新人来了先请一碗鱼丸汤。", 3},
    Founding{"青石书院", "读书、种花、偶尔打架，三样都要认真。", 3},
    Founding{"暖阳小筑", "不比战力，只比谁家的花开得最好看。", 2},
    Founding{"拾贝会", "周末去海边捡贝壳，捡到最好看的请全帮吃饭。", 2},
};

Guilds& guilds(World& world) {
    return world.state<Guilds>();
}

void drop(std::vector<uint32_t>& ids, uint32_t id) {
    std::erase(ids, id);
}

}  // namespace

std::vector<Guild*> guildsOn(World& world, uint32_t serverId) {
    std::vector<Guild*> found;
    for (auto& [leader, guild] : guilds(world).byLeader)
        if (guild.serverId == serverId) found.push_back(&guild);
    // The map runs by leader id, so guilds founded in the same second stay in that order.
    std::ranges::stable_sort(found, {}, &Guild::createdAt);
    return found;
}

Guild* guildLedBy(World& world, uint32_t leaderId) {
    auto& all = guilds(world).byLeader;
    const auto found = all.find(leaderId);
    return found == all.end() ? nullptr : &found->second;
}

Guild* guildOf(Player& player) {
    // An id that leads no guild also gives null, by way of guildLedBy.
    return player.record().guild_leader_id == 0 ? nullptr : guildLedBy(player.world(), player.record().guild_leader_id);
}

Guild* guildNamed(World& world, uint32_t serverId, std::string_view name) {
    for (Guild* guild : guildsOn(world, serverId))
        if (guild->name == name) return guild;
    return nullptr;
}

uint32_t memberLimitOf(const Guild& guild) {
    const BlocRecord* row = QXBlocTable::getInstance()->getData(guild.level);
    return row ? row->memberLimit : 0;
}

bool isFull(const Guild& guild) {
    // A level without a table row has a limit of 0, so such a guild counts as full.
    return guild.members.size() >= memberLimitOf(guild);
}

Guild& foundGuild(Player& leader, std::string_view name, std::string_view declaration) {
    World& world = leader.world();
    // Indexing makes the entry, or finds the one this id already leads and overwrites it below, so
    // the leader must lead none.
    Guild& guild = guilds(world).byLeader[leader.id()];
    guild = {.leaderId = leader.id(),
             .serverId = world.entry(leader.id()).serverId,
             .name = std::string(name),
             .declaration = std::string(declaration),
             .createdAt = now()};
    // The member list is still empty, so this puts the leader first.
    joinGuild(guild, leader);
    return guild;
}

void joinGuild(Guild& guild, Player& member) {
    for (auto& [leader, other] : guilds(member.world()).byLeader) drop(other.applicants, member.id());
    // A member who joins again keeps his place and gets no second entry.
    if (std::ranges::count(guild.members, member.id()) == 0) guild.members.push_back(member.id());
    member.record().guild_leader_id = guild.leaderId;
}

void leaveGuild(Guild& guild, Player& member) {
    if (member.id() == guild.leaderId) return disbandGuild(member.world(), guild);
    drop(guild.members, member.id());
    member.record().guild_leader_id = 0;
}

void disbandGuild(World& world, Guild& guild) {
    // Copied, as the erase below destroys the guild that holds it.
    const uint32_t leaderId = guild.leaderId;
    for (const uint32_t id : guild.members) world.player(id).record().guild_leader_id = 0;
    guilds(world).byLeader.erase(leaderId);
}

Guild& handOver(World& world, Guild& guild, uint32_t newLeaderId) {
    auto& all = guilds(world).byLeader;
    // The leader's id is the map key, so the guild has to move to a new entry. The erase destroys
    // what `guild` refers to: callers go on with the returned reference.
    Guild moved = std::move(guild);
    all.erase(moved.leaderId);
    // Members 7, 8, 9 with 9 as the new leader become 9, 7, 8: the old leader stays as a member.
    drop(moved.members, newLeaderId);
    moved.members.insert(moved.members.begin(), newLeaderId);
    moved.leaderId = newLeaderId;
    for (const uint32_t id : moved.members) world.player(id).record().guild_leader_id = newLeaderId;
    return all[newLeaderId] = std::move(moved);
}

bloc_info infoOf(World& world, const Guild& guild) {
    bloc_info info{.guild_id = guild.leaderId,
                   .level = guild.level,
                   .member_count = static_cast<uint8_t>(std::min<size_t>(guild.members.size(), UINT8_MAX)),
                   .created_at = guild.createdAt};
    info.leader_name = world.player(guild.leaderId).record().name;
    info.name.assign(guild.name);
    info.description.assign(guild.declaration);
    return info;
}

void makeGuildsOf(World& world, const std::vector<uint32_t>& members) {
    // The strongest lead; the rest join in turn, the full guild first.
    std::vector<uint32_t> byLevel = members;
    std::ranges::stable_sort(byLevel, std::greater{}, [&](uint32_t id) { return world.player(id).role().getLevel(); });
    auto next = byLevel.begin();
    uint32_t founded = 0;
    for (const Founding& founding : kFoundings) {
        if (next == byLevel.end()) return;
        Guild& guild = foundGuild(world.player(*next++), founding.name, founding.declaration);
        // The six foundings lose 6, 5 and so on down to 1 second, since guildsOn sorts by this
        // time and they could otherwise share it.
        guild.createdAt -= static_cast<uint32_t>(kFoundings.size() - founded++);  // keeps the order of founding
        const uint32_t wanted = founding.members == 0 ? memberLimitOf(guild) : founding.members;
        while (guild.members.size() < wanted && next != byLevel.end()) joinGuild(guild, world.player(*next++));
    }
}

}  // namespace server
