// The rules' arithmetic on ten-thousandths. Its precision and order are part of the game: fights must replay alike.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// 100 %.
inline constexpr int32_t kWhole = 10000;
/// The same in hundredths, as bars and texts count it.
inline constexpr int32_t kPercent = 100;

/// Truncates toward zero and saturates.
template <std::floating_point Real>
constexpr uint32_t truncateToUnsigned(Real value) {
    constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
    if (!(value > 0)) return 0;
    return value >= static_cast<Real>(kMost) ? kMost : static_cast<uint32_t>(value);
}

/// The ratio is formed first, so 100 at 2900 gives 28.
constexpr uint32_t shareOf(uint32_t amount, int64_t tenThousandths) {
    return truncateToUnsigned(amount * (static_cast<double>(tenThousandths) / kWhole));
}

/// Rounded down. `whole` is not 0.
constexpr uint64_t wholePercent(uint64_t part, uint64_t whole) {
    return part * kPercent / whole;
}

constexpr uint32_t subtractToZero(uint32_t amount, uint32_t taken) {
    return taken >= amount ? 0 : amount - taken;
}
