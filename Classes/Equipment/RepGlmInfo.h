// A card's or a slot's attributes: two ranges, which feed the role's HP (household) or damage (girls).
#pragma once

#include <cstdint>

#include "SharedRecords.h"

/// `rep_glm_info` for calculating with; each converts to the other. Sums and differences wrap.
struct RepGlmInfo {
    uint32_t a_min = 0;
    uint32_t a_max = 0;
    uint32_t b_min = 0;
    uint32_t b_max = 0;

    RepGlmInfo() = default;
    RepGlmInfo(uint32_t aMin, uint32_t aMax, uint32_t bMin, uint32_t bMax)
        : a_min(aMin), a_max(aMax), b_min(bMin), b_max(bMax) {}
    RepGlmInfo(const rep_glm_info& wire) : RepGlmInfo(wire.a_min, wire.a_max, wire.b_min, wire.b_max) {}
    operator rep_glm_info() const { return {a_min, a_max, b_min, b_max}; }

    RepGlmInfo& operator+=(const RepGlmInfo& other);
    RepGlmInfo& operator-=(const RepGlmInfo& other);
    bool operator==(const RepGlmInfo&) const = default;
};

inline RepGlmInfo operator+(RepGlmInfo a, const RepGlmInfo& b) {
    return a += b;
}
inline RepGlmInfo operator-(RepGlmInfo a, const RepGlmInfo& b) {
    return a -= b;
}

void minusOptRelGlm(rep_glm_info& values, const rep_glm_info& taken);
/// Adds signed changes. No value falls below 0, and each range ends up in order.
void addDeltaOptRelGlm(rep_glm_info& values, const rep_glm_info& delta);

namespace MathUtility {
/// `change` is taken as signed; the result stops at 0.
uint32_t unsignAddSign(uint32_t value, uint32_t change);
}  // namespace MathUtility
