// Requests about one's own cards, and those of their answers that the game rules do not read.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

WIRE_RECORD card_upstar_info {
    enum Option : uint8_t { kRaiseChance = 1, kKeepPotential = 2 };

    uint32_t card_id;
    uint32_t prop_id;
    uint8_t options;
};
WIRE_SIZE(card_upstar_info, 9);

WIRE_RECORD card_train_info {
    enum Cost : uint8_t { kCoins = 1, kDiamonds = 2 };
    enum Action : uint8_t { kCancel = 0, kSave = 1, kRoll = 2 };

    uint32_t card_id;
    uint8_t cost_type;
    uint8_t action;
};
WIRE_SIZE(card_train_info, 6);

WIRE_RECORD res_card_upgrade_info {
    uint32_t card_id;
    uint32_t coins;
    uint16_t grade;
};
WIRE_SIZE(res_card_upgrade_info, 10);

WIRE_RECORD res_card_train_info {
    uint32_t card_id;
    uint32_t trained_points;
    uint32_t balance;  ///< Of what the request paid with.
    rep_glm_info attributes;
};
WIRE_SIZE(res_card_train_info, 28);

WIRE_RECORD identify_card_res {
    uint32_t card_id;
    uint32_t diamonds;
};
WIRE_SIZE(identify_card_res, 8);

/// Its answer is the same record.
WIRE_RECORD use_change_name_prop_req {
    uint32_t template_id;
    RoleName name;
};
WIRE_SIZE(use_change_name_prop_req, 50);

WIRE_RECORD reincarnate_info {
    uint32_t card_id;
    uint8_t reincarnation_count;
    uint32_t favour;
    uint32_t end_time;  ///< By the server's clock.
};
WIRE_SIZE(reincarnate_info, 13);
using ReincarnateList = Counted<uint16_t, reincarnate_info>;

/// Card templates, or groups of them.
using HandbookIds = Counted<uint16_t, uint32_t>;

WIRE_RECORD handbook_bonus {
    uint8_t hp_percent;
    uint8_t attack_percent;
};
WIRE_SIZE(handbook_bonus, 2);
