#include "World.h"

#include <algorithm>
#include <ctime>

#include "engine/Clock.h"

namespace server {
namespace {

constexpr uint32_t kNoOwner = 0;
/// Ids are of one width, because the client joins them to other numbers to name its files.
constexpr uint32_t kFirstRoleId = 100001;
constexpr uint32_t kFirstComputerRunId = 800001;

struct Roles {
    static constexpr auto kName = "roles";
    std::vector<RoleEntry> entries;
    WIRE_FIELDS(entries)
};

}  // namespace

uint32_t now() {
    return static_cast<uint32_t>(engine::Clock::unixTime());
}

uint32_t secondsLeftToday() {
    const std::time_t time = now();
    std::tm today{};
    localtime_r(&time, &today);
    std::tm midnight{.tm_mday = today.tm_mday + 1, .tm_mon = today.tm_mon, .tm_year = today.tm_year, .tm_isdst = -1};
    return static_cast<uint32_t>(std::max<std::time_t>(std::mktime(&midnight) - time, 1));
}

uint32_t midnightOf(uint32_t time) {
    const std::time_t moment = time;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    calendar.tm_isdst = -1;
    return static_cast<uint32_t>(std::mktime(&calendar));
}

World::World(Store& store, Dice& dice, Listener& listener)
    : m_store(store), m_dice(&dice), m_listener(listener), m_transaction(store), m_kept(store, kNoOwner) {}

const std::vector<RoleEntry>& World::roles() {
    return state<Roles>().entries;
}

const RoleEntry& World::entry(uint32_t roleId) {
    const auto found = std::ranges::find(roles(), roleId, &RoleEntry::roleId);
    require(found != roles().end(), ResultCode::NoSuchRole);
    return *found;
}

std::vector<uint32_t> World::rolesOn(uint32_t serverId) {
    std::vector<uint32_t> ids;
    for (const RoleEntry& role : roles())
        if (role.serverId == serverId) ids.push_back(role.roleId);
    return ids;
}

std::vector<uint32_t> World::rolesInGame() {
    std::vector<uint32_t> ids;
    for (const Connection& connection : m_listener.connections)
        if (connection.standing.roleId != 0 && connection.isOpen()) ids.push_back(connection.standing.roleId);
    return ids;
}

std::vector<uint32_t> World::rolesInGameOn(uint32_t serverId) {
    std::vector<uint32_t> ids = rolesInGame();
    std::erase_if(ids, [&](uint32_t id) { return entry(id).serverId != serverId; });
    return ids;
}

Player& World::player(uint32_t roleId) {
    entry(roleId);
    const auto [place, loaded] = m_players.try_emplace(roleId, *this, m_store, roleId);
    if (loaded) place->second.catchUp();
    return place->second;
}

Player* World::playerNamed(std::string_view name) {
    for (const RoleEntry& entry : roles())
        if (Player& candidate = player(entry.roleId); candidate.record().name.view() == name) return &candidate;
    return nullptr;
}

Player& World::addPlayer(uint64_t accountId, uint32_t serverId) {
    const bool computerRun = accountId == RoleEntry::kNoAccount;
    const auto alike = std::ranges::count_if(
        roles(), [&](const RoleEntry& role) { return (role.accountId == RoleEntry::kNoAccount) == computerRun; });
    const auto roleId = static_cast<uint32_t>((computerRun ? kFirstComputerRunId : kFirstRoleId) + alike);
    state<Roles>().entries.push_back({roleId, serverId, accountId});
    return player(roleId);
}

void World::commit(Connection* caller, const std::string& reply) {
    for (auto& [id, player] : m_players) player.save();
    m_kept.save();
    m_transaction.commit();

    std::map<Connection*, std::string> outgoing{{caller, reply}};
    for (auto& [id, player] : m_players) {
        std::string& bytes = outgoing[m_listener.connectionOf(id)];
        bytes = player.m_beforeReply + bytes + player.m_afterReply;
    }
    // Others hear of it before the caller has his answer, so that whatever he does next finds them told.
    for (const auto& [connection, bytes] : outgoing)
        if (connection && connection != caller) connection->send(bytes);
    if (caller) caller->send(outgoing[caller]);
}

}  // namespace server
