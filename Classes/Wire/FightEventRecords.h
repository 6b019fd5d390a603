// The events that are fought for: bad men, the tyrant, the rescue from a lothario and the hydrangea balls.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

/// The stars won on one stage of the rescue campaign or the bad-man ladder.
enum VictoryTypeEnum : uint8_t { kRescueVictory = 1, kBadManVictory = 2 };

WIRE_RECORD victory_state {
    uint16_t stage_id;
    uint8_t stars;
    uint8_t reward_taken;
};
WIRE_SIZE(victory_state, 4);

struct res_victory_info {
    Counted<uint16_t, victory_state> stages;
    WIRE_FIELDS(stages)
};

struct helper_list {
    Counted<uint8_t, helper_info> helpers;
    WIRE_FIELDS(helpers)
};

// ---- Tyrant ----

inline constexpr int kTyrantCount = 3;
inline constexpr int kCampCount = 2;

WIRE_RECORD interchange_tyrant_state {
    static constexpr uint8_t kBeingFought = 2;

    uint8_t open;
    uint32_t seconds_left;
    uint8_t tyrant_states[kTyrantCount];
    uint8_t reserved[12];
};
WIRE_SIZE(interchange_tyrant_state, 20);

/// The day's tyrants, last first. Role id 0 stands for the table's monster.
WIRE_RECORD interchange_tyrant_briefs {
    opponent_brief_info tyrants[kTyrantCount];
};
WIRE_SIZE(interchange_tyrant_briefs, 249);

WIRE_RECORD partner_info {
    uint32_t role_id;  ///< 0 for an empty place.
    uint16_t reserved;
    RoleName name;
    float share;  ///< Percent of the tyrant's life.
};
WIRE_SIZE(partner_info, 56);

WIRE_RECORD interchange_report {
    static constexpr int kListed = 5;

    uint8_t tyrant_index;
    uint32_t players;
    uint32_t life_left;
    partner_info members[kCampCount][kListed];
    uint32_t camp_damage[kCampCount];
};
WIRE_SIZE(interchange_report, 577);

WIRE_RECORD interchange_enter_scene_res {
    uint8_t camp;
    uint32_t total_life;
    uint32_t own_damage;
    uint32_t seconds_left;
    interchange_report report;
};
WIRE_SIZE(interchange_enter_scene_res, 590);

/// It has no verdict: the client's simulation stands.
WIRE_RECORD interchange_fight_res {
    uint8_t reserved[5];
    uint32_t monster_id;
    uint32_t seed;
    uint32_t diamonds;
    uint32_t reserved_after_diamonds;
    float share;
};
WIRE_SIZE(interchange_fight_res, 25);

WIRE_RECORD interchange_fight_notify {
    uint8_t announce;
    uint8_t camp;
    uint32_t role_id;
    uint32_t damage;
    uint32_t life_left;
    RoleName name;
};
WIRE_SIZE(interchange_fight_notify, 60);

WIRE_RECORD interchange_reward {
    static constexpr uint8_t kPersonal = 2;

    uint8_t camp;  ///< The camp that won, or kPersonal for the reward of one hit.
    uint32_t experience;
    uint32_t coins;
    uint32_t card_template_id;
    uint32_t card_owner_id;
    uint8_t reserved[46];
};
WIRE_SIZE(interchange_reward, 63);

WIRE_RECORD interchange_join_notify {
    uint8_t camp;
    uint32_t role_id;
    RoleName name;
};
WIRE_SIZE(interchange_join_notify, 51);

// ---- Rescue ----

WIRE_RECORD lothario_data {
    uint8_t lothario_id;
    uint8_t days_guarded;
    uint32_t last_guard_time;
    opponent_brief_info brief;
    uint32_t cooldown;
};
WIRE_SIZE(lothario_data, 93);

struct fight_lothario_res {
    lothario_data lothario;
    OpponentFight opponent;
    WIRE_FIELDS(lothario, opponent)
};

// ---- Hydrangea balls ----

WIRE_RECORD db_hydrangea_struct {
    static constexpr uint32_t kSpecial = 1;

    uint32_t ball_id;
    uint8_t grade;
    uint32_t template_id;  ///< The card inside; 0 when the ball is gone.
    uint32_t special;      ///< kSpecial, or a card that makes it so if the grade's drop rule lists it.
    uint32_t open_time;
    uint32_t owner_id;
    RoleName owner_name;
    uint32_t owner_power;
    uint16_t hp;
};
WIRE_SIZE(db_hydrangea_struct, 73);

struct enter_hydrangea_res {
    uint32_t next_grab_time;
    uint32_t next_throw_time;
    Counted<uint16_t, db_hydrangea_struct> balls;
    WIRE_FIELDS(next_grab_time, next_throw_time, balls)
};

struct hydrangea_list {
    Counted<uint16_t, db_hydrangea_struct> balls;
    WIRE_FIELDS(balls)
};

struct grab_hydrangea_res {
    uint32_t next_grab_time;
    db_hydrangea_struct ball;
    opponent_brief_info rival;  ///< Role id 0: nobody held the ball, and there was no fight.
    OpponentFight opponent;
    WIRE_FIELDS(next_grab_time, ball, rival, opponent)
};

WIRE_RECORD adopt_hydrangea_req {
    uint8_t paid;
    uint32_t ball_id;
};
WIRE_SIZE(adopt_hydrangea_req, 5);

WIRE_RECORD heal_hydrangea_req {
    uint8_t with_diamonds;
    uint16_t amount;
    uint32_t ball_id;
};
WIRE_SIZE(heal_hydrangea_req, 7);

WIRE_RECORD heal_hydrangea_res {
    heal_hydrangea_req healed;
    uint32_t balance;
};
WIRE_SIZE(heal_hydrangea_res, 11);
