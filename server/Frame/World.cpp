#include "World.h"

#include <algorithm>
#include <charconv>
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

/// Each role is a value of its own, so that a new one writes only itself. A save from before kept them in one list.
constexpr auto kEntryPrefix = "roles/";
struct SavedEntry {
    uint32_t place;  ///< In the order of creation.
    uint32_t serverId;
    uint64_t accountId;
};
struct FormerRoles {
    static constexpr auto kName = "roles";
    std::vector<RoleEntry> entries;
    WIRE_FIELDS(entries)
};

/// The id that ends a value's name after the prefix; 0 if it is not one.
uint32_t idAfter(std::string_view name, std::string_view prefix) {
    const std::string_view digits = name.substr(std::min(prefix.size(), name.size()));
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc{} && end == digits.data() + digits.size() && prefix.size() <= name.size() ? id : 0;
}

std::string entryKey(uint32_t roleId) {
    return kEntryPrefix + std::to_string(roleId);
}

/// Each name is a value of its own that holds its role's id, so that finding a role by name reads one value.
constexpr auto kNamePrefix = "role named ";
struct NameIndex {
    static constexpr auto kName = "role names";
    uint8_t complete = 0;  ///< 0 in a save from before the index
};

std::string indexKey(std::string_view name) {
    return kNamePrefix + std::string(name);
}

/// Each role's listing is a value of its own, written only when it changes.
constexpr auto kListingPrefix = "role listing ";
struct SavedListing {
    std::string name;
    uint32_t level = 0;
    uint32_t worth = 0;
    WIRE_FIELDS(name, level, worth)
};

std::string listingKey(uint32_t roleId) {
    return kListingPrefix + std::to_string(roleId);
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

const RoleEntry* RoleDirectory::find(uint32_t roleId) const {
    const auto place = m_places.find(roleId);
    return place == m_places.end() ? nullptr : &m_entries[place->second];
}

World::World(Store& store, Dice& dice, Listener& listener, RoleDirectory* directory)
    : m_store(store),
      m_dice(&dice),
      m_listener(listener),
      m_transaction(store),
      m_directory(directory),
      m_kept(store, kNoOwner) {
    if (!m_directory) {
        m_ownDirectory = std::make_unique<RoleDirectory>();
        m_directory = m_ownDirectory.get();
    }
    m_rolesBefore = m_directory->m_entries.size();
    m_number = ++m_directory->m_worlds;
}

World::~World() {
    // What was not committed is not in the save, so the directory forgets it too.
    RoleDirectory& directory = *m_directory;
    for (size_t place = m_rolesBefore; place < directory.m_entries.size(); ++place)
        directory.m_places.erase(directory.m_entries[place].roleId);
    directory.m_entries.resize(std::min(m_rolesBefore, directory.m_entries.size()));
    directory.m_listings.resize(directory.m_entries.size());
    directory.m_loadedBy.resize(directory.m_entries.size());
    for (auto& [place, before] : m_listingsBefore)
        if (place < directory.m_listings.size()) directory.m_listings[place] = std::move(before);
}

RoleDirectory& World::directory() {
    RoleDirectory& directory = *m_directory;
    if (directory.m_loaded) return directory;
    const std::string former = m_store.read(kNoOwner, FormerRoles::kName);
    BodyReader formerIn(former);
    directory.m_entries = keeping::unpacked<FormerRoles>(formerIn).entries;
    directory.m_fromFormer = !former.empty();
    // Those made since a save from before, whose move failed, follow its list.
    std::vector<std::pair<uint32_t, RoleEntry>> made;
    for (const auto& [key, value] : m_store.readAll(kNoOwner, kEntryPrefix)) {
        const uint32_t roleId = idAfter(key, kEntryPrefix);
        BodyReader in(value);
        const auto entry = keeping::unpacked<SavedEntry>(in);
        if (roleId != 0 && in.ok() && in.finished())
            made.emplace_back(entry.place, RoleEntry{roleId, entry.serverId, entry.accountId});
    }
    std::ranges::sort(made, {}, [](const auto& entry) { return std::pair(entry.first, entry.second.roleId); });
    for (const auto& [place, entry] : made)
        if (std::ranges::count(directory.m_entries, entry.roleId, &RoleEntry::roleId) == 0 || !directory.m_fromFormer)
            directory.m_entries.push_back(entry);
    directory.m_listings.assign(directory.m_entries.size(), std::nullopt);
    directory.m_loadedBy.assign(directory.m_entries.size(), 0);
    for (size_t place = 0; place < directory.m_entries.size(); ++place)
        directory.m_places.emplace(directory.m_entries[place].roleId, place);
    for (const auto& [key, value] : m_store.readAll(kNoOwner, kListingPrefix)) {
        BodyReader in(value);
        SavedListing listed;
        keeping::unpack(in, listed);
        const auto place = directory.m_places.find(idAfter(key, kListingPrefix));
        if (!in.ok() || !in.finished() || place == directory.m_places.end()) continue;
        directory.m_listings[place->second] = Listing{std::move(listed.name), listed.level, listed.worth};
    }
    directory.m_loaded = true;
    m_rolesBefore = directory.m_entries.size();
    // A save from before the listings: each role that has none is loaded once, and its save lists it.
    for (size_t place = 0; place < directory.m_entries.size(); ++place)
        if (!directory.m_listings[place]) player(directory.m_entries[place].roleId);
    return directory;
}

const std::vector<RoleEntry>& World::roles() {
    return directory().entries();
}

const RoleEntry& World::entry(uint32_t roleId) {
    return found(directory().find(roleId), ResultCode::NoSuchRole);
}

void World::eachListed(uint32_t serverId, const std::function<bool(uint32_t roleId, const Listing&)>& visit) {
    RoleDirectory& directory = this->directory();
    for (size_t place = 0; place < directory.m_entries.size(); ++place) {
        const RoleEntry& role = directory.m_entries[place];
        if (role.serverId != serverId) continue;
        const std::optional<Listing>& saved = directory.m_listings[place];
        if (directory.m_loadedBy[place] == m_number || !saved) {
            if (!visit(role.roleId, player(role.roleId).listing())) return;
        } else if (!visit(role.roleId, *saved)) {
            return;
        }
    }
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
    if (loaded) {
        m_directory->m_loadedBy[m_directory->m_places.at(roleId)] = m_number;
        place->second.catchUp();
    }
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

void World::relist(uint32_t roleId, const Listing& listing) {
    RoleDirectory& directory = this->directory();
    const size_t place = directory.m_places.at(roleId);
    std::optional<Listing>& known = directory.m_listings[place];
    if (known && known->name == listing.name && known->level == listing.level && known->worth == listing.worth) return;
    if (!m_listingsBefore.contains(place)) m_listingsBefore[place] = known;
    known = listing;
    BodyWriter out;
    keeping::pack(out, SavedListing{listing.name, listing.level, listing.worth});
    m_store.write(kNoOwner, listingKey(roleId), out.bytes());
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
    RoleDirectory& directory = this->directory();
    directory.m_places.emplace(roleId, directory.m_entries.size());
    directory.m_entries.push_back({roleId, serverId, accountId});
    directory.m_listings.emplace_back();
    directory.m_loadedBy.push_back(0);
    return player(roleId);
}

void World::commit(Connection* caller, const std::string& reply) {
    for (auto& [id, player] : m_players) player.save();
    RoleDirectory& directory = *m_directory;
    // A save from before moves its list to values of their own at its first commit.
    const size_t unsaved = directory.m_fromFormer ? 0 : m_rolesBefore;
    for (size_t place = unsaved; place < directory.m_entries.size(); ++place) {
        const RoleEntry& entry = directory.m_entries[place];
        const SavedEntry saved{static_cast<uint32_t>(place), entry.serverId, entry.accountId};
        m_store.write(kNoOwner, entryKey(entry.roleId), BodyWriter().put(saved).bytes());
    }
    if (directory.m_fromFormer) m_store.erase(kNoOwner, FormerRoles::kName);
    m_kept.save();
    m_transaction.commit();
    directory.m_fromFormer = false;
    m_rolesBefore = m_directory->m_entries.size();
    m_listingsBefore.clear();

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
