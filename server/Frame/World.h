// Everything that one request can see and change. Nothing is saved or sent before `commit`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Dice.h"
#include "Player.h"
#include "Refusal.h"

namespace server {

/// Unix seconds.
uint32_t now();
/// Until the local midnight; never 0.
uint32_t secondsLeftToday();
/// The local midnight that starts the day of that time.
uint32_t midnightOf(uint32_t time);

struct RoleEntry {
    /// A computer-run player's, who never logs in.
    static constexpr uint64_t kNoAccount = 0;

    uint32_t roleId;
    uint32_t serverId;
    uint64_t accountId;
};

/// What lists of players look for in a role: its name, level and worth as it was last saved.
struct Listing {
    std::string name;
    uint32_t level = 0;
    uint32_t worth = 0;
};

/// The roles and their listings, read from the save once and kept for the life of the server, so that a request
/// neither reads the whole list nor loads the roles that it looks through. Only worlds change it: see `World`.
class RoleDirectory {
public:
    const std::vector<RoleEntry>& entries() const { return m_entries; }
    /// Null if there is none.
    const RoleEntry* find(uint32_t roleId) const;

private:
    friend class World;

    bool m_loaded = false;
    /// Read from a save from before, whose list has not moved yet.
    bool m_fromFormer = false;
    std::vector<RoleEntry> m_entries;
    /// Of the entry in the same place; none until the role is first saved.
    std::vector<std::optional<Listing>> m_listings;
    /// The world that has loaded the role of the same place, whose own listing counts while it lives.
    std::vector<uint64_t> m_loadedBy;
    std::map<uint32_t, size_t> m_places;
    uint64_t m_worlds = 0;
};

class World {
public:
    /// Without a directory of its own, the world reads the roles anew from the save.
    World(Store& store, Dice& dice, Listener& listener, RoleDirectory* directory = nullptr);
    World(const World&) = delete;
    ~World();

    Dice& dice() { return *m_dice; }
    /// For draws that must not change those of requests, such as making players from the seed. Returns the former.
    Dice* swapDice(Dice* dice) { return std::exchange(m_dice, dice); }
    Listener& listener() { return m_listener; }

    /// What belongs to no one role. See KeptState.h.
    template <class State>
    State& state() {
        return m_kept.get<State>();
    }
    template <class State>
    State& state(const std::string& name) {
        return m_kept.get<State>(name);
    }
    /// Whether the saved value reads to its end; call it before `state`.
    template <class State>
    bool readWhole() {
        return m_kept.readWhole<State>(State::kName);
    }

    const std::vector<RoleEntry>& roles();
    /// Refuses if there is no such role.
    Player& player(uint32_t roleId);
    /// Null if there is none. One keyed look-up, however many roles there are.
    Player* playerNamed(std::string_view name);
    /// A blank role of level 1. Without an account it is computer-run, and has ids of its own.
    Player& addPlayer(uint64_t accountId, uint32_t serverId);
    /// Refuses if there is no such role.
    const RoleEntry& entry(uint32_t roleId);
    bool roleExists(uint32_t roleId) { return directory().find(roleId) != nullptr; }
    bool isComputerRun(uint32_t roleId) { return entry(roleId).accountId == RoleEntry::kNoAccount; }
    /// The roles of one game server, in the order of their creation.
    std::vector<uint32_t> rolesOn(uint32_t serverId);
    /// Each role of that game server with its listing, in the order of their creation, until `visit` returns false.
    /// The listing is as the role was saved, or as it is now if this request has loaded it.
    void eachListed(uint32_t serverId, const std::function<bool(uint32_t roleId, const Listing&)>& visit);
    /// The roles whose pushes would reach a client now.
    std::vector<uint32_t> rolesInGame();
    /// Those of one game server.
    std::vector<uint32_t> rolesInGameOn(uint32_t serverId);

    /// For a failure that has a price: the reply is this code, yet the request's changes are kept.
    void failWith(int code) { m_result = code; }
    int result() const { return m_result; }

    /// Saves all, then sends each player's pushes: the caller's around its reply.
    void commit(Connection* caller = nullptr, const std::string& reply = {});

private:
    friend class Player;

    /// Keeps the index of names up to date as the role is saved; either name may be empty.
    void rename(uint32_t roleId, std::string_view before, std::string_view after);
    /// Keeps the role's listing as it is saved.
    void relist(uint32_t roleId, const Listing& listing);
    /// Read once; a save from before the listings makes them, once, from the saved roles.
    RoleDirectory& directory();
    /// A save from before the index has none: it is made once, from the saved roles.
    void indexNames();
    /// The role that the index names so; 0 for none.
    uint32_t indexedRole(std::string_view name);

    Store& m_store;
    Dice* m_dice;
    Listener& m_listener;
    Store::Transaction m_transaction;
    RoleDirectory* m_directory;
    std::unique_ptr<RoleDirectory> m_ownDirectory;
    /// What this request changed in the directory, to be taken back unless it commits.
    size_t m_rolesBefore = 0;
    std::map<size_t, std::optional<Listing>> m_listingsBefore;  ///< By place.
    uint64_t m_number = 0;                                      ///< Of the worlds that have used the directory.
    KeptState m_kept;
    std::map<uint32_t, Player> m_players;
    int m_result = ResultCode::Success;
};

/// The game server that the role plays on.
inline uint32_t serverOf(Player& player) {
    return player.world().entry(player.id()).serverId;
}

}  // namespace server
