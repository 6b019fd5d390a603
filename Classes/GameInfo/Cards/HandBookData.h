// The handbook: its groups, the cards owned at least once and the rewards claimed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace QXGame {

/// The group ids of one category, in table order.
using DaButtonData = std::vector<uint32_t>;

class HandBookData {
public:
    /// Reads the groups from their table.
    void LoadHandBookData();
    /// The player has owned such a card.
    bool IsCardCunZai(int templateId) const;

    std::map<int, DaButtonData> groups;  ///< By category.
    std::vector<uint32_t> ownedOnce;
    std::vector<uint32_t> claimedGroups;
    /// For each claimed-groups request still out, in order: whether a screen waits for its reply.
    std::deque<bool> claimedListAwaited;
};

}  // namespace QXGame
