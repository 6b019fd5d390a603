/*
 * Runs a multiplicative generator whose whole state is `next`: the same seed followed by the same
 * calls gives the same numbers. A range draw goes through getRandom, so it moves the state and
 * `count` once; calling myrand directly moves the state alone.
 */
#include "OurRandom.h"

#include <cstdlib>
#include <utility>

#include "TimeUnits.h"
#include "engine/Clock.h"

namespace {

constexpr uint32_t kModulus = 2147483647;
constexpr uint32_t kMultiplier = 16807;
constexpr uint32_t kQuotient = kModulus / kMultiplier;
constexpr uint32_t kRemainder = kModulus % kMultiplier;
constexpr uint32_t kStateForZero = 123459876;
constexpr uint32_t kClockSeedMask = 0xE3E40000;

}  // namespace

int32_t OurRandom::do_rand(uint32_t* state) {
    const uint32_t x = *state != 0 ? *state : kStateForZero;
    // Splitting x by the quotient keeps both products below 2^31, so a negative difference shows
    // in the sign bit and one added modulus repairs it. State 1 gives 16807.
    uint32_t value = kMultiplier * (x % kQuotient) - kRemainder * (x / kQuotient);
    if (static_cast<int32_t>(value) < 0) value += kModulus;
    *state = value;
    return static_cast<int32_t>(value);
}

void OurRandom::setSeed(uint32_t seed) {
    next = seed;
    count = 0;
}

uint32_t OurRandom::generateSeed() {
    const double now = engine::Clock::now();
    const auto seconds = static_cast<int64_t>(now);
    const auto microseconds = static_cast<int64_t>((now - static_cast<double>(seconds)) * kMicrosecondsPerSecond);
    const uint32_t seed = static_cast<uint32_t>(seconds ^ microseconds) ^ kClockSeedMask;
    setSeed(seed);
    return seed;
}

int32_t OurRandom::getRandom() {
    ++count;
    return myrand();
}

int32_t OurRandom::getRandomAtRange(int32_t a, int32_t b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    // The width wraps at 32 bits; it is 0 only for the range of all values.
    const auto width = static_cast<int32_t>(int64_t{b} - a + 1);
    // 64 bits keep the sum from overflowing. Bounds 3 and 7 have width 5, so a draw of 16807 gives
    // 3 + 2 = 5.
    const int64_t drawn = getRandom();
    return static_cast<int32_t>(a + (width != 0 ? drawn % width : drawn));
}

long Random::getRandom() {
    return lrand48();
}
