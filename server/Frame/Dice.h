// The server's own luck. OurRandom cannot serve: fights and new cards reseed it.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace server {

class Dice {
public:
    explicit Dice(uint32_t seed) : m_generator(seed) {}

    /// Both bounds included.
    uint32_t between(uint32_t low, uint32_t high);
    bool chance(uint32_t hits, uint32_t outOf) { return between(1, outOf) <= hits; }
    /// The list must not be empty.
    const auto& pick(const auto& list) { return *std::next(std::begin(list), between(0, std::size(list) - 1)); }

    /// For a fight, or for a rule that draws from OurRandom.
    uint32_t seed();
    /// The card template that a drop rule yields this time; 0 for nothing.
    uint32_t drop(uint32_t ruleId);

private:
    std::mt19937 m_generator;
};

}  // namespace server
