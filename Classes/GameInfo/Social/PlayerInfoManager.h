// One shared copy of every other player whom the client has heard of.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "SharedRecords.h"

namespace QXGame {

struct SPlayerInfo {
    opponent_brief_info brief{};
    int references = 0;
    bool released = false;
};

/// A player with a custom photo is transient: forgotten with the last reference. The others are kept until logout.
class PlayerInfoManager {
public:
    static PlayerInfoManager& GetSigleton();

    /// Holders see the new briefs; their references are not touched.
    void AddPlayers(std::span<const opponent_brief_info> briefs);
    /// Of a player who is known, only a user type or picture counter other than 0 is taken.
    void AddPlayer(uint32_t id, std::string_view name, uint32_t userType = 0, uint32_t pictureCounter = 0);

    /// Takes a reference; null for a player who is not known.
    SPlayerInfo* CheckOutPlayerById(uint32_t id, bool transient);
    void ReleasePlayerByID(uint32_t id, bool transient);

    void Clear();

private:
    using Players = std::map<uint32_t, SPlayerInfo>;
    Players& players(bool transient) { return transient ? m_transient : m_kept; }

    Players m_kept;
    Players m_transient;
};

}  // namespace QXGame
