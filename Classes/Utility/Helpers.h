// Small free helpers.
#pragma once

#include <cstdint>

/// One bit for each VIP level in a word of flags.
void setVipLevel(uint32_t& bits, uint8_t level, bool on);
bool checkVipLevel(uint32_t bits, uint8_t level);

/// Whether two Unix times fall on the same local date.
bool isTheSameDay(uint32_t first, uint32_t second);
