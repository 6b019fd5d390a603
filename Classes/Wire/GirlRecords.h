// Meeting and keeping girls, the fights against other players that this leads to, and children.
#pragma once

#include <cstdint>
#include <string_view>

#include "Message.h"
#include "SharedRecords.h"
#include "TimeUnits.h"

// ---- Meeting girls ----

/// A girl on offer, or one that the player has met.
WIRE_RECORD mgirl_info {
    enum State : uint8_t { kStaying = 2, kBeingAdopted = 3, kGone = 4 };

    /// A stay longer than this is for good.
    static constexpr uint32_t kLongestTimedStay = kSecondsPerDay;

    uint32_t girl_id;
    uint32_t template_id;
    uint8_t reserved[8];
    rep_glm_info attributes;
    uint8_t state;
    uint8_t slot;
    uint32_t stay_seconds;
    uint32_t adoption_seconds;
};
WIRE_SIZE(mgirl_info, 42);

WIRE_RECORD req_refresh_pgirl {
    enum Kind : uint8_t { kPaid = 0, kFree = 2 };

    uint8_t kind;
};
WIRE_SIZE(req_refresh_pgirl, 1);

/// The girls on offer.
struct pgirl_list {
    static constexpr int kMostGirls = 4;

    uint32_t balance;  ///< Free refreshes left after a free refresh, otherwise diamonds.
    uint8_t reserved;
    uint32_t girl_points;  ///< Only when the balance is in diamonds.
    Counted<uint8_t, mgirl_info> girls;
    WIRE_FIELDS(balance, reserved, girl_points, girls)
};

WIRE_RECORD req_meet_pgirl {
    uint32_t girl_id;
};
WIRE_SIZE(req_meet_pgirl, 4);

WIRE_RECORD res_meet_pgirl {
    uint32_t girl_id;
    uint32_t card_id;
    uint32_t coins;
    uint32_t b_max;  ///< The new card's other three attributes are the girl's own.
};
WIRE_SIZE(res_meet_pgirl, 16);

enum MetGirlOperation : uint8_t {
    kLetGirlGo = 1,
    kKeepGirlLonger = 2,
    kOpenGirlSlot = 3,
    kGiveGirlGifts = 4,
    kAdoptGirlForDiamonds = 5,
    kAdoptGirl = 6,
    kPacifyGirl = 7,
};

WIRE_RECORD opt_mgirl {
    uint8_t operation;
    uint32_t girl_id;  ///< 0 when a slot is opened.
};
WIRE_SIZE(opt_mgirl, 5);

/// The gifts go in ascending template id.
struct pacify_mgirl {
    uint32_t girl_id;
    Counted<uint8_t, card_num_info> gifts;
    WIRE_FIELDS(girl_id, gifts)
};

WIRE_RECORD opt_mgirl_res {
    uint8_t operation;
    uint32_t value;  ///< By operation: her stay or adoption seconds, the slots now open, or her new card's id.
    uint8_t buy_count;
    uint32_t diamonds;
};
WIRE_SIZE(opt_mgirl_res, 10);

// ---- Fighting other players ----

WIRE_RECORD req_oppo_list_grab {
    /// In the flags of a holder's brief in the answer: how his grab went, for a list that brings him again.
    enum HolderFlag : uint8_t { kFought = 0x08, kBeaten = 0x10 };

    uint32_t gift_id;
    uint8_t refresh;
    uint8_t reserved[3];
};
WIRE_SIZE(req_oppo_list_grab, 8);

/// Asks for opponents, in the bar or in the contest.
WIRE_RECORD opponent_list_req {
    static constexpr uint8_t kBarList = 2;
    enum Wanted : uint8_t { kRefresh = 0, kFullPage = 16 };

    uint8_t list;
    uint8_t reserved_after_list[4];
    uint8_t wanted;
    uint8_t reserved[8];
};
WIRE_SIZE(opponent_list_req, 14);

WIRE_RECORD player_fight_req {
    enum FightType : uint32_t { kGrabGiftFight = 1002, kFlirtFight = 1003 };
    enum Kind : uint8_t { kGrabGift = 7, kFlirt = 16 };

    uint32_t fight_type;
    uint32_t opponent_id;
    uint8_t photo_flag;  ///< Not 0 for an opponent with a custom photo.
    uint32_t target;     ///< The gift to grab.
    uint8_t kind;
};
WIRE_SIZE(player_fight_req, 14);

WIRE_RECORD seduce_girl_res {
    uint32_t used_prop_id;      ///< 0: no luck prop was used.
    uint32_t girl_template_id;  ///< 0: no girl was won.
};
WIRE_SIZE(seduce_girl_res, 8);

// ---- Children ----

WIRE_RECORD req_birth_child {
    uint8_t owns_girl;
    uint32_t girl_template_id;
    uint32_t protection_prop_id;  ///< 0 for none.
    uint32_t eugenics_prop_id;    ///< 0 for none.
};
WIRE_SIZE(req_birth_child, 13);

WIRE_RECORD child_info {
    uint32_t child_id;
    uint32_t template_id;
    uint8_t reserved[8];
    rep_glm_info attributes;
    uint8_t state;
    uint8_t reserved_after_state[2];
    uint32_t seconds_left;
};
WIRE_SIZE(child_info, 39);

WIRE_RECORD res_birth_child {
    uint32_t strength;
    child_info child;
    uint32_t card_id;  ///< 0: no card.
};
WIRE_SIZE(res_birth_child, 47);

// No screen feeds, keeps or adopts a child, so these three have no fixed layout: a caller would supply the bytes.
using req_feed_child = std::string_view;
using req_keep_child = std::string_view;
using req_adopt_child = std::string_view;
