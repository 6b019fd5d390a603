// The shop's goods, and the day's purchases that limit them and raise their prices.
#pragma once

#include <cstdint>

#include "Player.h"

namespace server {

/// Of goods, or of an action that the shop's table prices. The client hears of it with the shop's list.
uint8_t boughtToday(Player& player, uint32_t saleId);
/// Returns the new count, which stops at what the replies can tell.
uint8_t notePurchase(Player& player, uint32_t saleId, uint32_t pieces = 1);

}  // namespace server
