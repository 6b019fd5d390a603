// The rescue walk, the gift board and the bad men.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

/// The item that a sweep uses up. Both sweep requests name it.
inline constexpr uint32_t kSweepItemId = 145102;

WIRE_RECORD propel_task_info {
    uint32_t task_id;
    uint16_t step;
};
WIRE_SIZE(propel_task_info, 6);

WIRE_RECORD propel_event_req {
    uint32_t task_id;
    uint16_t steps_walked;  ///< Since the last event.
};
WIRE_SIZE(propel_event_req, 6);

WIRE_RECORD propel_clean_req {
    uint32_t item_id;
    uint32_t task_id;
    uint8_t count;
};
WIRE_SIZE(propel_clean_req, 9);

WIRE_RECORD beat_man_req {
    uint16_t helper_id;
    uint16_t bad_man_id;
};
WIRE_SIZE(beat_man_req, 4);

WIRE_RECORD beat_clean_req {
    uint32_t item_id;
    uint16_t bad_man_id;
    uint8_t count;
};
WIRE_SIZE(beat_clean_req, 7);

WIRE_RECORD enter_gift_res {
    static constexpr int kCounterCount = 7;

    uint32_t counter_cards[kCounterCount];
    uint8_t current_square;
    uint8_t target_square;
};
WIRE_SIZE(enter_gift_res, 30);

/// What to do with the gift on the counter.
enum class GiftOptType : uint8_t { PickUp = 1, StarUp = 2, PaidStarUp = 3 };

WIRE_RECORD buy_gift_req {
    GiftOptType option;
    uint8_t cost_type;
};
WIRE_SIZE(buy_gift_req, 2);

WIRE_RECORD buy_gift_res {
    GiftOptType option;
    uint8_t cost_type;
    uint32_t balance;  ///< Of what the throw was paid with.
    uint32_t diamonds;
    uint32_t old_card;  ///< On the counter.
    uint32_t new_card;
    uint8_t next_square;
};
WIRE_SIZE(buy_gift_res, 19);
