// Purchases with real money: bills, the store's reports of payment, and the week and month cards.
#pragma once

#include "Player.h"
#include "ShopRecords.h"

namespace server {

period_card_info weekCardOf(Player& player);

/// Announced for each purchase of diamonds, with the diamonds that it bought.
struct Recharged {
    uint32_t diamonds;
};

}  // namespace server
