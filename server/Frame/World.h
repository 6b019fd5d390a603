// Everything that one request can see and change. Nothing is saved or sent before `commit`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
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

class World {
public:
    World(Store& store, Dice& dice, Listener& listener);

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
    bool roleExists(uint32_t roleId) { return std::ranges::count(roles(), roleId, &RoleEntry::roleId) != 0; }
    bool isComputerRun(uint32_t roleId) { return entry(roleId).accountId == RoleEntry::kNoAccount; }
    /// The roles of one game server, in the order of their creation.
    std::vector<uint32_t> rolesOn(uint32_t serverId);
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
    /// A save from before the index has none: it is made once, from the saved roles.
    void indexNames();
    /// The role that the index names so; 0 for none.
    uint32_t indexedRole(std::string_view name);

    Store& m_store;
    Dice* m_dice;
    Listener& m_listener;
    Store::Transaction m_transaction;
    KeptState m_kept;
    std::map<uint32_t, Player> m_players;
    int m_result = ResultCode::Success;
};

/// The game server that the role plays on.
inline uint32_t serverOf(Player& player) {
    return player.world().entry(player.id()).serverId;
}

}  // namespace server
