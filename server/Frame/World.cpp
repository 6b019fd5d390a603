#include "World.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string>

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

/// Each name is a value of its own that holds its role's id, so that finding a role by name reads one value.
constexpr auto kNamePrefix = "role named ";
struct NameIndex {
    static constexpr auto kName = "role names";
    uint8_t complete = 0;  ///< 0 in a save from before the index
};

std::string indexKey(std::string_view name) {
    return kNamePrefix + std::string(name);
}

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
    if (name.empty()) return nullptr;
    // The index has the names as they were saved: those loaded here may have been named or renamed since.
    for (auto& [id, loaded] : m_players)
        if (loaded.record().name.view() == name) return &loaded;
    indexNames();
    const uint32_t roleId = indexedRole(name);
    if (roleId == 0 || m_players.contains(roleId) || !roleExists(roleId)) return nullptr;
    Player& named = player(roleId);
    return named.record().name.view() == name ? &named : nullptr;
}

uint32_t World::indexedRole(std::string_view name) {
    const std::string value = m_store.read(kNoOwner, indexKey(name));
    return value.size() == sizeof(uint32_t) ? BodyReader(value).read<uint32_t>() : 0;
}

void World::indexNames() {
    NameIndex& index = state<NameIndex>();
    if (index.complete) return;
    std::set<std::string> named;
    for (const RoleEntry& entry : roles()) {
        // The first of two alike keeps the name, as when every role was looked at in turn.
        const std::string name(Player::savedName(m_store, entry.roleId).view());
        if (!name.empty() && named.insert(name).second)
            m_store.write(kNoOwner, indexKey(name), BodyWriter().put(entry.roleId).bytes());
    }
    index.complete = 1;
}

void World::rename(uint32_t roleId, std::string_view before, std::string_view after) {
    if (!before.empty() && indexedRole(before) == roleId) m_store.erase(kNoOwner, indexKey(before));
    if (!after.empty()) m_store.write(kNoOwner, indexKey(after), BodyWriter().put(roleId).bytes());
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
