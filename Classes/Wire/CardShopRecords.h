// The buildings that sell freshly rolled cards for coins.
#pragma once

#include <cstdint>

#include "Message.h"
#include "SharedRecords.h"

/// A card in a building's tray: paid for, but not yet picked up or sold back.
WIRE_RECORD ge_card_info {
    uint32_t goods_id;
    uint32_t template_id;
    uint8_t reserved[4];
    rep_glm_info attributes;
    uint8_t reserved_at_end;
};
WIRE_SIZE(ge_card_info, 29);

/// The whole tray.
struct ge_card_list {
    uint8_t building;
    uint8_t open_price;  ///< The highest price button that is lit.
    Counted<uint8_t, ge_card_info> cards;
    WIRE_FIELDS(building, open_price, cards)
};

/// The cards just bought.
struct buy_action_res {
    uint32_t coins;
    uint8_t open_price;
    Counted<uint8_t, ge_card_info> cards;
    WIRE_FIELDS(coins, open_price, cards)
};

/// The cards of the tray to sell or to pick up.
using GoodsIdList = Counted<uint8_t, uint32_t>;

WIRE_RECORD sale_action_res {
    uint32_t coins;
};
WIRE_SIZE(sale_action_res, 4);

WIRE_RECORD adopted_card_info {
    uint32_t card_id;
    uint32_t goods_id;
};
WIRE_SIZE(adopted_card_info, 8);

using adopt_action_res = Counted<uint8_t, adopted_card_info>;

WIRE_RECORD building_uplevel_res {
    uint8_t building;
    uint16_t level;
    uint32_t coins;
};
WIRE_SIZE(building_uplevel_res, 7);
