// The ranking boards, the arena and the contest.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

// Lays out the bodies of ranking, arena and contest messages as plain data. Types that name their
// fields in WIRE_FIELDS are filled by BodyReader in that order, so it has to match the order of
// the bytes. The fixed-size records have their byte count stated by WIRE_SIZE next to them.
struct race_rank_list {
    uint8_t reserved;
    uint16_t own_rank;
    uint8_t reward_taken;
    uint16_t reward_rank;  ///< Where the player stood when rewards were last settled.
    Counted<uint8_t, opponent_brief_info> ranking;
    WIRE_FIELDS(reserved, own_rank, reward_taken, reward_rank, ranking)
};

WIRE_RECORD race_opponent_list {
    uint8_t reserved;
    uint16_t own_rank;
    opponent_brief_info opponents[4];  ///< Role id 0 for an empty place.
};
// Three bytes of leading fields and four entries of 83 bytes: 3 + 4 * 83 = 335.
WIRE_SIZE(race_opponent_list, 335);

WIRE_RECORD race_fight_req {
    uint32_t role_id;
    uint16_t rank;
    uint8_t rank_type;
};
WIRE_SIZE(race_fight_req, 7);

struct race_fight_res {
    uint16_t own_rank;
    uint8_t rank_type;
    OpponentFight opponent;
    WIRE_FIELDS(own_rank, rank_type, opponent)
};

WIRE_RECORD race_reward_req {
    uint16_t reward_id;
    uint8_t rank_type;
};
WIRE_SIZE(race_reward_req, 3);

WIRE_RECORD race_buy_count_res {
    uint8_t attempts;
    uint8_t bought_today;
    uint32_t diamonds;
};
WIRE_SIZE(race_buy_count_res, 6);

struct contest_rank_list {
    Counted<uint32_t, opponent_brief_info> ranking;
    WIRE_FIELDS(ranking)
};

WIRE_RECORD enter_contest_res {
    uint32_t points;
    uint32_t rank;
    uint32_t state;
    uint32_t state_end_time;
};
WIRE_SIZE(enter_contest_res, 16);

struct contest_fight_res {
    uint32_t points;
    uint32_t rank;
    OpponentFight opponent;
    WIRE_FIELDS(points, rank, opponent)
};

// Here bought_today takes four bytes, against one in race_buy_count_res, so the two replies are
// not interchangeable.
WIRE_RECORD contest_buy_count_res {
    uint8_t attempts;
    uint32_t bought_today;
    uint32_t diamonds;
};
WIRE_SIZE(contest_buy_count_res, 9);
