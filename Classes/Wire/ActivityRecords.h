// The activities: their list, daily rewards, wheels, house events, the festival, codes, collections and tier rewards.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

/// The rewards of a claimed row, counted from 1.
struct indexed_reward_list {
    uint8_t index;
    Counted<uint8_t, one_prop_reward> rewards;
    WIRE_FIELDS(index, rewards)
};

// ---- What is running ----

WIRE_RECORD act_state {
    uint32_t activity_id;
    uint32_t seconds_left;
};
WIRE_SIZE(act_state, 8);

struct act_state_list {
    Counted<uint8_t, act_state> states;
    WIRE_FIELDS(states)
};

/// The text is a title, a line feed and the body.
struct inform_notify {
    uint32_t notice_id;
    uint32_t end_time;
    uint32_t kind;
    Counted<uint16_t, char> text;
    WIRE_FIELDS(notice_id, end_time, kind, text)
};

// ---- Milestones and daily rewards ----

/// One byte a star: not 0 when its reward was taken.
struct impact_record_list {
    Counted<uint8_t, uint8_t> taken;
    WIRE_FIELDS(taken)
};

using adopt_impact_reward_res = indexed_reward_list;

WIRE_RECORD actness_record_list {
    static constexpr int kTaskCount = 10;

    uint8_t done[kTaskCount];
};
WIRE_SIZE(actness_record_list, 10);

WIRE_RECORD sign_in_info {
    uint32_t value;
    uint32_t available;
    uint8_t days_signed;
};
WIRE_SIZE(sign_in_info, 9);

// ---- Wheels ----

enum WheelOperation : uint8_t { kWheelDraw = 0, kWheelEnter = 1 };
inline constexpr int kWheelSlots = 8;

WIRE_RECORD serial_open_req {
    uint8_t operation;
    uint32_t template_id;  ///< For a draw, the card that the wheel stops on.
};
WIRE_SIZE(serial_open_req, 5);

WIRE_RECORD serial_open_res {
    uint8_t operation;
    uint32_t prizes[kWheelSlots];  ///< The first is what the next draw gives.
    one_prop_reward granted;
};
WIRE_SIZE(serial_open_res, 57);

WIRE_RECORD draw_lucky_child_req {
    uint8_t operation;
    uint8_t reserved;
    uint32_t template_id;
};
WIRE_SIZE(draw_lucky_child_req, 6);

/// A child that pieces can be traded for.
WIRE_RECORD lucky_child_info {
    uint32_t piece_id;
    uint8_t pieces_needed;
    uint32_t child_id;
};
WIRE_SIZE(lucky_child_info, 9);

struct draw_lucky_child_res {
    uint8_t operation;
    uint8_t reserved;
    uint8_t free_draws;
    uint32_t price;
    uint32_t prizes[kWheelSlots];  ///< The first is what the next draw gives.
    one_prop_reward granted;
    uint32_t reserved_after_reward;
    Counted<uint8_t, lucky_child_info> exchanges;
    WIRE_FIELDS(operation, reserved, free_draws, price, prizes, granted, reserved_after_reward, exchanges)
};

enum LotteryCurrency : uint8_t { kLotteryCoins = 1, kLotteryDiamonds = 2 };

WIRE_RECORD enter_lottery_res {
    uint32_t reserved;
    uint8_t round;
    uint8_t currency;
};
WIRE_SIZE(enter_lottery_res, 6);

WIRE_RECORD lottery_state {
    uint8_t round;  ///< The next one, from 1.
    uint8_t sector;
    uint8_t currency;
    uint32_t balance;
};
WIRE_SIZE(lottery_state, 7);

// ---- House speculation and the guild war ----

WIRE_RECORD house_event_state {
    uint16_t area_id;  ///< 0 until the event starts.
    uint32_t seconds_left;
    uint8_t is_answer;  ///< 0 in a push.
    uint16_t players;
};
WIRE_SIZE(house_event_state, 9);

WIRE_RECORD house_event_reward {
    uint32_t coins;
    uint32_t players;
};
WIRE_SIZE(house_event_reward, 8);

WIRE_RECORD circusee_over_info {
    enum Outcome : uint8_t { kWonWithGirl = 1, kConsolation = 2, kNoReward = 3, kWon = 4 };

    uint8_t outcome;
    uint32_t coins;
    uint32_t girl_template_id;
    uint8_t roll;
};
WIRE_SIZE(circusee_over_info, 10);

// ---- Festival, codes and collections ----

WIRE_RECORD festival_prop_info {
    uint32_t role_id;
    RoleName name;
    uint32_t props;
};
WIRE_SIZE(festival_prop_info, 54);

struct get_festival_rank_res {
    uint8_t state;
    uint32_t seconds_left;
    uint32_t own_props;
    uint32_t own_rank;  ///< 0 when not listed.
    Counted<uint32_t, festival_prop_info> ranking;
    WIRE_FIELDS(state, seconds_left, own_props, own_rank, ranking)
};

WIRE_RECORD exchange_act_info {
    uint8_t week;  ///< Its low two bits choose the week's prop and rule.
    uint32_t seconds_left;
    uint32_t tip_prop;
    uint32_t value;
};
WIRE_SIZE(exchange_act_info, 13);

enum CodeKind : uint8_t { kInviteCode = 1, kGiftCode = 2 };

WIRE_RECORD adopt_code_req {
    uint8_t kind;
    uint64_t code;
};
WIRE_SIZE(adopt_code_req, 9);

struct adopt_code_res {
    uint8_t kind;
    Counted<uint8_t, one_prop_reward> rewards;
    WIRE_FIELDS(kind, rewards)
};

WIRE_RECORD invite_key_info {
    uint64_t code;
    uint32_t friends_invited;
    uint32_t rewards_claimed;  ///< Bit k - 1 for row k.
};
WIRE_SIZE(invite_key_info, 16);

struct collect_list {
    Counted<uint8_t, uint32_t> collection_ids;
    WIRE_FIELDS(collection_ids)
};

/// The cards are what the player hands in.
struct collect_exchange_req {
    uint32_t exchange_id;
    Counted<uint8_t, card_num_info> cards;
    WIRE_FIELDS(exchange_id, cards)
};

// ---- Recharge and rebate tiers ----

WIRE_RECORD role_acu_recharge_info {
    uint8_t reserved[6];
    uint32_t amount;
    RoleName name;
};
WIRE_SIZE(role_acu_recharge_info, 56);

struct acu_recharge_list {
    uint32_t own_amount;
    uint32_t own_rank;  ///< 0 when not ranked.
    Counted<uint16_t, role_acu_recharge_info> ranking;
    WIRE_FIELDS(own_amount, own_rank, ranking)
};

WIRE_RECORD rebate_state {
    uint32_t value;
    uint32_t diamonds_spent;
};
WIRE_SIZE(rebate_state, 8);

/// A tier is its rewards as (template id, count) pairs, then the pair (threshold, 0).
struct reward_tier_list {
    Counted<uint32_t, uint32_t> words;
    WIRE_FIELDS(words)
};
