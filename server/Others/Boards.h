// Boards that features keep in order as they change, so that a request for the top, a rank or its neighbours never
// sorts them: a `Board` of points or amounts, highest first, and a `Ladder` of places, where a win swaps two.
// Each is kept in the save under a name of the feature's: `world.state<Board>("contest points 1")`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Message.h"
#include "Packed.h"

namespace server {

WIRE_RECORD BoardEntry {
    uint32_t roleId;
    int64_t value;
    uint32_t arrival;  ///< Of equal values, the one that came first ranks higher.
};

class Board {
public:
    /// Places the role anew, behind those who had its value first.
    void set(uint32_t roleId, int64_t value);
    void add(uint32_t roleId, int64_t change) { set(roleId, valueOf(roleId).value_or(0) + change); }
    void remove(uint32_t roleId);
    void clear() { *this = {}; }

    std::optional<int64_t> valueOf(uint32_t roleId) const;
    /// 1 for the highest; 0 for a role that is not on the board.
    uint32_t rankOf(uint32_t roleId) const;
    size_t size() const { return m_order.size(); }
    /// The entry at a rank, from 1.
    const BoardEntry& at(uint32_t rank) const { return m_order.at(rank - 1); }

    std::span<const BoardEntry> top(size_t count) const { return first(0, count); }
    /// The role's entry with up to `before` above it and `after` below; empty if it is not on the board.
    std::span<const BoardEntry> around(uint32_t roleId, size_t before, size_t after) const;

    /// Comparisons made by all boards so far: a measure of the work that a request costs.
    static uint64_t comparisons() { return s_comparisons; }

    WIRE_FIELDS(m_order, m_keys, m_arrivals)

private:
    struct Key {
        int64_t value;
        uint32_t arrival;
    };
    /// Where a key stands, as an index into the order.
    size_t position(const Key& key) const;
    std::span<const BoardEntry> first(size_t from, size_t count) const;

    std::vector<BoardEntry> m_order;
    std::map<uint32_t, BoardEntry> m_keys;
    uint32_t m_arrivals = 0;

    static inline uint64_t s_comparisons = 0;
};

class Ladder {
public:
    /// 1 for the top; 0 for a role that is not on it.
    uint32_t placeOf(uint32_t roleId) const;
    /// 0 for a place that nobody holds.
    uint32_t holderOf(uint32_t place) const {
        return place >= 1 && place <= m_holders.size() ? m_holders[place - 1] : 0;
    }
    size_t size() const { return m_holders.size(); }
    /// At the bottom, unless the role is on it already. Returns its place.
    uint32_t join(uint32_t roleId);
    /// Two roles on it trade places.
    void swap(uint32_t first, uint32_t second);
    /// Up to `count` holders from place `from` down.
    std::vector<uint32_t> from(uint32_t place, size_t count) const;

    WIRE_FIELDS(m_holders, m_places)

private:
    std::vector<uint32_t> m_holders;
    std::map<uint32_t, uint32_t> m_places;
};

}  // namespace server
