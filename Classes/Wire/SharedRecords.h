// The records that several families of messages share, and those that the game rules read.
#pragma once

#include <cstdint>

#include "Message.h"

using RoleName = FixedText<46>;

// ---- Cards and rewards ----

WIRE_RECORD card_num_info {
    uint32_t template_id;
    uint32_t count;
};
WIRE_SIZE(card_num_info, 8);

/// A card's two attribute ranges. A roll is one draw from each, added.
WIRE_RECORD rep_glm_info {
    uint32_t a_min;
    uint32_t a_max;
    uint32_t b_min;
    uint32_t b_max;

    bool operator==(const rep_glm_info&) const = default;
};
WIRE_SIZE(rep_glm_info, 16);

/// One granted card or item.
WIRE_RECORD one_prop_reward {
    uint32_t template_id;
    uint32_t card_id;  ///< 0 for an item, which is counted by its template.
    rep_glm_info attributes;
};
WIRE_SIZE(one_prop_reward, 24);

/// The role's new totals.
WIRE_RECORD vital_attr {
    uint32_t experience;
    uint32_t coins;
    uint8_t strength;
    uint16_t energy;
    uint8_t star;
};
WIRE_SIZE(vital_attr, 12);

/// Followed by `count` one_prop_reward.
WIRE_RECORD common_reward {
    uint8_t kind;
    uint32_t value;
    vital_attr vitals;
    uint8_t count;
};
WIRE_SIZE(common_reward, 18);
using CommonReward = Listed<common_reward, one_prop_reward>;
using RewardList = Counted<uint8_t, one_prop_reward>;

WIRE_RECORD package_meta {
    uint32_t card_id;
    uint16_t type;
};
WIRE_SIZE(package_meta, 6);

WIRE_RECORD dynamic_card_info {
    uint32_t card_id;
    uint32_t template_id;
    uint16_t type;
    uint32_t owner_id;
    uint8_t location;  ///< 0 package, 1..200 household slot, from 201 girl slot.
    uint32_t experience;
    uint16_t level;
    uint32_t potential;
    uint16_t star;
    uint8_t grade;
    uint8_t reincarnation_max;
    uint8_t identified;
    uint8_t reincarnation_count;
    uint32_t trained_points;
    rep_glm_info attributes;
};
WIRE_SIZE(dynamic_card_info, 51);

WIRE_RECORD static_card_info {
    uint32_t template_id;
    uint16_t type;
    uint32_t owner_id;
    uint32_t count;
};
WIRE_SIZE(static_card_info, 14);

WIRE_RECORD equip_card_info {
    uint32_t card_id;
    uint8_t location;
};
WIRE_SIZE(equip_card_info, 5);

/// Followed by `count` u32 ids of the cards to feed.
WIRE_RECORD card_uplevel_info {
    uint32_t card_id;
    uint8_t count;
};
WIRE_SIZE(card_uplevel_info, 5);
using CardFeeding = Listed<card_uplevel_info, uint32_t>;

WIRE_RECORD res_card_uplevel_info {
    uint32_t card_id;
    uint16_t level;
    uint16_t reserved;  ///< what a peer leaves here means nothing
    uint32_t coins;
    uint32_t experience;
    rep_glm_info attributes;
};
WIRE_SIZE(res_card_uplevel_info, 32);

WIRE_RECORD res_card_upstar_info {
    uint32_t card_id;
    uint32_t star;
    uint32_t diamonds;
    uint32_t potential;
    rep_glm_info attributes;
};
WIRE_SIZE(res_card_upstar_info, 32);

WIRE_RECORD card_reincarnate_res {
    uint32_t card_id;
    uint32_t diamonds;
    uint32_t end_time;
    uint8_t reincarnation_count;
    uint32_t favour;
    rep_glm_info attributes;
};
WIRE_SIZE(card_reincarnate_res, 33);

WIRE_RECORD use_prop_req {
    uint32_t template_id;
};
WIRE_SIZE(use_prop_req, 4);

WIRE_RECORD use_prop_res {
    uint8_t kind;
    uint32_t template_id;
    uint32_t new_value;
};
WIRE_SIZE(use_prop_res, 9);

// ---- Players ----

/// Where a role lives on the investment map.
WIRE_RECORD own_house_info {
    uint16_t area_id;  ///< 0 without a house.
    uint8_t house_index;
    uint8_t reserved[4];
};
WIRE_SIZE(own_house_info, 7);

/// The player's own role, as sent when it is created or entered.
WIRE_RECORD role_base_info {
    uint32_t role_id;
    RoleName name;
    uint16_t user_type;
    uint8_t reserved_after_type[3];
    uint32_t user_flags;
    uint8_t star;
    uint32_t level;
    uint32_t experience;
    uint32_t coins;
    uint32_t diamonds;
    uint8_t picture_counter;
    uint8_t contests_left;
    uint8_t handbook_hp;      ///< Percent.
    uint8_t handbook_attack;  ///< Percent.
    uint32_t energy;
    uint32_t energy_stamp;
    uint32_t strength;
    uint32_t strength_stamp;
    rep_glm_info household_sum;
    uint32_t shown_title;
    uint8_t reserved_after_title[16];
    uint8_t met_girl_slots;
    uint8_t reserved_after_slots[8];
    uint8_t free_lottery_allowed;
    uint8_t free_lottery_used;
    own_house_info house;
    uint32_t vip_packs_bought;  ///< Bit n - 1 for pack n.
    uint8_t vip_level;
    uint32_t recharge_total;
    uint32_t first_recharge;  ///< The first purchase, until its reward is taken.
    uint8_t free_uses[5];
    uint32_t exchange_points[2];
    uint8_t garden_plots;
    uint32_t guild_leader_id;
    uint16_t building_levels;  ///< Four bits a card-shop building.
    int8_t glamour;
    uint8_t hydrangea_balls_left;
    uint32_t fortune_girl;
    uint16_t skill_order;  ///< Four bits a rank, each naming a girl slot.
    uint16_t bad_man_progress;
    uint32_t created_at;
};
WIRE_SIZE(role_base_info, 197);

/// A player as lists show them.
WIRE_RECORD opponent_brief_info {
    static constexpr uint8_t kOwnFlags = 1;
    static constexpr uint8_t kCustomPhoto = 2;

    uint32_t role_id;
    RoleName name;
    uint16_t user_type;
    uint16_t level;
    uint32_t shown_power;
    int32_t glamour;
    uint32_t picture_counter;
    uint8_t flags;
    uint8_t relation_flags;  ///< Toward the player: 1 grabbed a gift of his, 2 flirted with his girl.
    uint16_t rank;
    uint32_t wife_template_id;
    uint32_t shown_title;
    uint8_t star;
    uint32_t guild_leader_id;

    bool hasCustomPhoto() const {
        return (flags & kCustomPhoto) != 0;
    }
};
WIRE_SIZE(opponent_brief_info, 83);

/// Followed by `count` opponent_brief_info. Each family gives the two values its own meaning.
WIRE_RECORD res_opponent_list {
    uint32_t values[2];
    uint8_t count;
};
WIRE_SIZE(res_opponent_list, 9);
using OpponentList = Listed<res_opponent_list, opponent_brief_info>;

// ---- Fights ----

/// The verdicts, seen from the attacker.
enum FightVerdict : uint8_t { kNoVerdict = 0, kFightWon = 1, kFightLost = 2 };

WIRE_RECORD skill_pair {
    uint32_t template_id;  ///< The card that brings the skill.
    uint32_t skill_id;
};
WIRE_SIZE(skill_pair, 8);

WIRE_RECORD fight_info {
    static constexpr int kSkillCount = 8;

    rep_glm_info hp;
    rep_glm_info damage;
    skill_pair skills[kSkillCount];  ///< Used in order.
};
WIRE_SIZE(fight_info, 96);

/// One side of a fight between players. Followed by `slave_count` u32 template ids: the first girl's slave cards.
WIRE_RECORD opponent_info {
    uint32_t fight_type;
    uint32_t seed;
    uint32_t role_id;
    uint32_t shown_title;
    uint8_t reserved[4];
    fight_info fight;
    uint8_t verdict;
    uint32_t coins_won;
    uint32_t experience_won;
    uint32_t new_value;  ///< Energy or strength, by command.
    uint16_t host_star;  ///< The host is the main card of household slot 1.
    uint16_t host_grade;
    uint32_t host_slaves[4];
    uint32_t girl_star;  ///< The girl is the main card of the first girl slot.
    uint32_t girl_template_id;
    uint8_t slave_count;
};
WIRE_SIZE(opponent_info, 158);
using OpponentFight = Listed<opponent_info, uint32_t, uint8_t>;

WIRE_RECORD fight_monster_out {
    uint8_t verdict;
    uint32_t seed;
    uint32_t monster_id;  ///< 0: no fight.
    uint32_t experience_won;
    uint32_t coins_won;
};
WIRE_SIZE(fight_monster_out, 17);

/// Another player's girl, lent for one fight.
WIRE_RECORD helper_info {
    uint16_t helper_id;
    uint32_t role_id;
    RoleName name;
    uint32_t hp;
    uint32_t template_id;
    uint8_t is_friend;
};
WIRE_SIZE(helper_info, 61);
