// The garden, where flowers grow coins.
#pragma once

#include <cstdint>

#include "Message.h"
#include "Packed.h"

WIRE_RECORD flower_info {
    enum State : uint8_t { kIdle = 1, kGrowing = 2 };

    uint8_t flower_id;
    uint8_t plot;  ///< From 0.
    uint8_t state;
    uint32_t seconds_left;
    uint32_t seconds_grown;  ///< Since the last picking.
};
WIRE_SIZE(flower_info, 11);

struct visit_garden_res {
    uint32_t reserved;
    Counted<uint8_t, flower_info> flowers;
    WIRE_FIELDS(reserved, flowers)
};

WIRE_RECORD open_plot_res {
    uint8_t plot_count;
    uint8_t reserved;
    uint32_t diamonds;
};
WIRE_SIZE(open_plot_res, 6);

WIRE_RECORD plant_flower_res {
    uint8_t plot;
    uint8_t flower_id;
    uint32_t coins;
    uint32_t energy;
};
WIRE_SIZE(plant_flower_res, 10);

WIRE_RECORD remove_flower_res {
    uint8_t plot;
    uint32_t coins;
};
WIRE_SIZE(remove_flower_res, 5);

WIRE_RECORD swing_tree_res {
    static constexpr uint8_t kFree = 1;

    uint8_t kind;
    uint8_t buy_count;  ///< Only for a bought swing.
    uint32_t balance;   ///< After a free swing its low byte is the free swings left; otherwise diamonds.
    uint32_t coins;
};
WIRE_SIZE(swing_tree_res, 10);

/// What a visitor does in another player's garden.
WIRE_RECORD opt_flower_req {
    enum Operation : uint8_t { kTrample = 1, kWater = 2 };

    uint8_t operation;
    uint32_t role_id;
};
WIRE_SIZE(opt_flower_req, 5);

WIRE_RECORD opt_flower_res {
    uint8_t reserved[5];
    uint32_t coins;
};
WIRE_SIZE(opt_flower_res, 9);
