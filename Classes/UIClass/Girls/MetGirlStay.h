// Keeping a met girl longer, as both the met girls' screen and the pacifying one offer it: whether her stay can still
// grow, and what keeping her costs.
#pragma once

#include <cstdint>

#include "GirlRecords.h"

/// True, with a word to the player, if she stays for good already, so that nothing can make her stay longer.
bool StaysForGood(const mgirl_info& girl);
/// The diamonds that keeping a girl longer costs now.
uint32_t KeepLongerPrice();
