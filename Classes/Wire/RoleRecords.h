// What the server tells a role about itself.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

WIRE_RECORD role_level_up {
    uint32_t level;
    uint32_t experience;
    uint32_t reserved;
    rep_glm_info household_sum;
};
// The four numbers of household_sum alone take 16 of the 28 bytes.
WIRE_SIZE(role_level_up, 28);

WIRE_RECORD role_totals {
    uint32_t level;
    uint32_t experience;
    uint32_t coins;
    uint32_t diamonds;
    uint32_t energy;
    uint32_t strength;
    uint8_t reserved[12];
    uint8_t vip_level;
};
WIRE_SIZE(role_totals, 37);

WIRE_RECORD role_free_uses {
    uint8_t counts[5];
};
// Measured against the field of role_base_info with the same five counts, so that widening one
// alone stops the build.
WIRE_SIZE(role_free_uses, sizeof(role_base_info::free_uses));
