// Paying in diamonds from a screen: whether the player has enough of them, and if not the offer to recharge.
#pragma once

#include <cstdint>

/// True if the player has that many diamonds; if not, says so and offers to recharge.
bool HasDiamonds(uint32_t price);
