/*
 * Does the arithmetic on attribute ranges: plain sums that wrap, and signed changes that stop at
 * zero and come out in order.
 */
#include "RepGlmInfo.h"

#include <algorithm>

#include "Proportion.h"

RepGlmInfo& RepGlmInfo::operator+=(const RepGlmInfo& other) {
    return *this = {a_min + other.a_min, a_max + other.a_max, b_min + other.b_min, b_max + other.b_max};
}

RepGlmInfo& RepGlmInfo::operator-=(const RepGlmInfo& other) {
    return *this = {a_min - other.a_min, a_max - other.a_max, b_min - other.b_min, b_max - other.b_max};
}

void minusOptRelGlm(rep_glm_info& values, const rep_glm_info& taken) {
    values = RepGlmInfo(values) - taken;
}

void addDeltaOptRelGlm(rep_glm_info& values, const rep_glm_info& delta) {
    using MathUtility::unsignAddSign;
    // With a_min 10, a_max 12 and changes of +5 and -4, the sums are 15 and 8, so minmax turns
    // them into 8 and 15.
    const auto [aMin, aMax] =
        std::minmax({unsignAddSign(values.a_min, delta.a_min), unsignAddSign(values.a_max, delta.a_max)});
    const auto [bMin, bMax] =
        std::minmax({unsignAddSign(values.b_min, delta.b_min), unsignAddSign(values.b_max, delta.b_max)});
    values = {aMin, aMax, bMin, bMax};
}

uint32_t MathUtility::unsignAddSign(uint32_t value, uint32_t change) {
    // A change with its top bit set counts as negative, and its negation is the amount to take
    // away: 3 with a change of -5 gives 0.
    return static_cast<int32_t>(change) < 0 ? subtractToZero(value, -change) : value + change;
}
