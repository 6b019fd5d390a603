// The shop, purchases with real money, the draw pools, week and month cards and the point exchange.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

// ---- Goods ----

/// A week or month card.
WIRE_RECORD period_card_info {
    uint32_t age;  ///< Seconds since it was bought; 0 without a card.
    uint8_t claims;
};
WIRE_SIZE(period_card_info, 5);

WIRE_RECORD shop_record {
    uint32_t goods_id;
    uint16_t bought_today;
};
WIRE_SIZE(shop_record, 6);

struct shop_record_list {
    uint32_t refresh_seconds;
    uint8_t reserved[12];
    period_card_info week_card;
    Counted<uint8_t, shop_record> records;
    WIRE_FIELDS(refresh_seconds, reserved, week_card, records)
};

WIRE_RECORD shop_buy_req {
    uint32_t goods_id;
    uint8_t count;
};
WIRE_SIZE(shop_buy_req, 5);

struct shop_buy_res {
    uint32_t goods_id;
    uint32_t diamonds;
    uint8_t bought_today;
    Counted<uint8_t, one_prop_reward> rewards;
    WIRE_FIELDS(goods_id, diamonds, bought_today, rewards)
};

struct db_onsale_list {
    uint8_t rate;  ///< Percent of the full price.
    Counted<uint8_t, uint32_t> goods_ids;
    WIRE_FIELDS(rate, goods_ids)
};

// ---- Real money ----

/// Asked for with the order words 0; the server fills them in for the channel's payment.
WIRE_RECORD bill_info {
    uint32_t recharge_id;
    uint32_t order_number;
    uint32_t order_extra;
};
WIRE_SIZE(bill_info, 12);

WIRE_RECORD bill_verify_res {
    uint32_t reserved;
    uint32_t recharge_id;
    uint32_t recharge_total;
    uint8_t vip_level;
    uint8_t reserved_after_vip[3];
    uint32_t diamonds;
};
WIRE_SIZE(bill_verify_res, 20);

WIRE_RECORD period_card_adopt_res {
    uint32_t diamonds;
    period_card_info card;
};
WIRE_SIZE(period_card_adopt_res, 9);

WIRE_RECORD month_card_notify {
    uint8_t reserved;
    period_card_info card;
};
WIRE_SIZE(month_card_notify, 6);

// ---- Draw pools ----

WIRE_RECORD pick_card_req {
    uint8_t pool_kind;  ///< As in pick_card_res.
    uint8_t pool_index;
    uint8_t ten_picks;
};
WIRE_SIZE(pick_card_req, 3);

struct pick_card_res {
    static constexpr uint8_t kGirlPool = 0;

    uint8_t pool_kind;
    uint8_t shop_index;
    uint8_t pool_index;
    uint32_t points;
    uint32_t reserved;
    uint32_t diamonds;
    Counted<uint8_t, one_prop_reward> rewards;
    WIRE_FIELDS(pool_kind, shop_index, pool_index, points, reserved, diamonds, rewards)
};

WIRE_RECORD pick_state {
    uint32_t free_in_seconds;
    uint32_t guarantee;
};
WIRE_SIZE(pick_state, 8);

/// The three child pools, then the three girl pools.
struct pick_state_list {
    Counted<uint8_t, pick_state> pools;
    WIRE_FIELDS(pools)
};

WIRE_RECORD set_pick_state_req {
    uint8_t pool_index;
    uint8_t pool_kind;  ///< As in pick_card_res.
    pick_state state;
};
WIRE_SIZE(set_pick_state_req, 10);

// ---- Point exchange ----

enum ExchangeGoodsKind : uint8_t { kGirlGoods = 1, kCardGoods = 2 };

/// Each entry has its goods id in place of a card id.
struct card_goods_list {
    uint8_t kind;
    Counted<uint8_t, one_prop_reward> goods;
    WIRE_FIELDS(kind, goods)
};

WIRE_RECORD exchange_goods_req {
    uint8_t kind;
    uint32_t goods_id;
};
WIRE_SIZE(exchange_goods_req, 5);

WIRE_RECORD exchange_goods_res {
    uint8_t kind;
    uint32_t goods_id;
    uint32_t card_id;
    uint32_t points;  ///< What is left of the points that pay for this kind.
};
WIRE_SIZE(exchange_goods_res, 13);
