// The two random sources. Neither is locked: one thread draws at a time.
#pragma once

#include <cstdint>

/// What the rules draw from: the Park-Miller generator, so that a seed gives the same fight on every device.
class OurRandom {
public:
    static void setSeed(uint32_t seed);
    /// Seeds from the clock, and returns that seed.
    static uint32_t generateSeed();

    static int32_t getRandom();
    /// Both bounds included, in either order. Equal bounds draw nothing; the server's replay counts on it.
    static int32_t getRandomAtRange(int32_t a, int32_t b);

    static int32_t myrand() { return do_rand(&next); }
    static int32_t do_rand(uint32_t* state);

    static inline uint32_t next = 1;
    static inline uint32_t count = 1;  ///< Draws since the last seed.
};

/// Picks flavour texts, which must leave the rules' stream alone.
class Random {
public:
    static long getRandom();
};
