// A player's uploaded head pictures are told apart by a counter of one byte.
#pragma once

#include <cstdint>

/// Never 0, which stands for no picture.
constexpr uint8_t PictureCounterAfter(uint8_t counter) {
    return counter % UINT8_MAX + 1;
}
