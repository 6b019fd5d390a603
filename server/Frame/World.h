// Everything that one request can see and change. Nothing is saved or sent before `commit`.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "Dice.h"
#include "Player.h"
#include "Refusal.h"

namespace server {

/// Unix seconds.
uint32_t now();
/// Until the local midnight; never 0.
uint32_t secondsLeftToday();

struct RoleEntry {
    uint32_t roleId;
    uint32_t serverId;
    uint64_t accountId;
};

class World {
public:
    World(Store& store, Dice& dice, Listener& listener);

    Dice& dice() { return m_dice; }
    Listener& listener() { return m_listener; }

    /// What belongs to no one role. See KeptState.h.
    template <class State>
    State& state() {
        return m_kept.get<State>();
    }

    const std::vector<RoleEntry>& roles();
    /// Refuses if there is no such role.
    Player& player(uint32_t roleId);
    /// Null if there is none.
    Player* playerNamed(std::string_view name);
    /// A blank role of level 1.
    Player& addPlayer(uint64_t accountId, uint32_t serverId);

    /// For a failure that has a price: the reply is this code, yet the request's changes are kept.
    void failWith(int code) { m_result = code; }
    int result() const { return m_result; }

    /// Saves all, then sends each player's pushes: the caller's around its reply.
    void commit(Connection* caller = nullptr, const std::string& reply = {});

private:
    Store& m_store;
    Dice& m_dice;
    Listener& m_listener;
    Store::Transaction m_transaction;
    KeptState m_kept;
    std::map<uint32_t, Player> m_players;
    int m_result = ResultCode::Success;
};

}  // namespace server
