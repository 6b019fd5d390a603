/*
 * Keeps rankings in order at each change, so that reads only search or slice. A Board holds each
 * entry twice, in a sorted vector and in a map by role: the map gives the value and arrival with
 * which a binary search finds the place in the vector. A Ladder pairs a list of holders with a map
 * of their places. Each change must update both halves alike.
 */
#include "Boards.h"

#include <algorithm>
#include <utility>

namespace server {

size_t Board::position(const Key& key) const {
    const auto below = std::ranges::lower_bound(
        m_order, key,
        [](const Key& a, const Key& b) {
            ++s_comparisons;
            // Arrivals differ between entries, so no two keys tie and a stored key is found
            // exactly.
            return a.value != b.value ? a.value > b.value : a.arrival < b.arrival;
        },
        [](const BoardEntry& entry) {
            return Key{entry.value, entry.arrival};
        });
    return static_cast<size_t>(below - m_order.begin());
}

void Board::set(uint32_t roleId, int64_t value) {
    // The old entry goes first, as a role may stand only once. Even an unchanged value gets a new
    // arrival, behind its equals.
    remove(roleId);
    const BoardEntry entry{roleId, value, ++m_arrivals};
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(position({value, entry.arrival})), entry);
    m_keys[roleId] = entry;
}

void Board::remove(uint32_t roleId) {
    const auto known = m_keys.find(roleId);
    if (known == m_keys.end()) return;
    m_order.erase(m_order.begin() +
                  static_cast<std::ptrdiff_t>(position({known->second.value, known->second.arrival})));
    m_keys.erase(known);
}

std::optional<int64_t> Board::valueOf(uint32_t roleId) const {
    const auto known = m_keys.find(roleId);
    return known == m_keys.end() ? std::nullopt : std::optional(known->second.value);
}

uint32_t Board::rankOf(uint32_t roleId) const {
    const auto known = m_keys.find(roleId);
    if (known == m_keys.end()) return 0;
    return static_cast<uint32_t>(position({known->second.value, known->second.arrival}) + 1);
}

std::span<const BoardEntry> Board::first(size_t from, size_t count) const {
    from = std::min(from, m_order.size());
    return std::span(m_order).subspan(from, std::min(count, m_order.size() - from));
}

std::span<const BoardEntry> Board::around(uint32_t roleId, size_t before, size_t after) const {
    const uint32_t rank = rankOf(roleId);
    if (rank == 0) return {};
    // Rank 5 with 2 before and 2 after starts at index 2 and takes 5 entries, ranks 3 to 7. Near
    // the top it starts at 0, as the unsigned subtraction would wrap.
    const size_t from = rank - 1 > before ? rank - 1 - before : 0;
    return first(from, rank - from + after);
}

uint32_t Ladder::placeOf(uint32_t roleId) const {
    const auto known = m_places.find(roleId);
    return known == m_places.end() ? 0 : known->second;
}

uint32_t Ladder::join(uint32_t roleId) {
    if (const uint32_t place = placeOf(roleId)) return place;
    m_holders.push_back(roleId);
    return m_places[roleId] = static_cast<uint32_t>(m_holders.size());
}

void Ladder::swap(uint32_t first, uint32_t second) {
    const uint32_t firstPlace = placeOf(first), secondPlace = placeOf(second);
    // Place 0 means not on the ladder, and would index before the first holder.
    if (firstPlace == 0 || secondPlace == 0) return;
    std::swap(m_holders[firstPlace - 1], m_holders[secondPlace - 1]);
    m_places[first] = secondPlace;
    m_places[second] = firstPlace;
}

std::vector<uint32_t> Ladder::from(uint32_t place, size_t count) const {
    std::vector<uint32_t> holders;
    // Place 0 is read as 1, and the list ends early at the bottom.
    for (uint32_t at = std::max(place, 1u); at <= m_holders.size() && holders.size() < count; ++at)
        holders.push_back(m_holders[at - 1]);
    return holders;
}

}  // namespace server
