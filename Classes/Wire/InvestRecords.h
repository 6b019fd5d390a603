// The investment map: areas of twelve houses that players take from each other.
#pragma once

#include <cstdint>

#include "Message.h"
#include "SharedRecords.h"

/// House indexes run from 1 to this.
inline constexpr int kHousesPerArea = 12;

constexpr bool IsHouseIndex(int index) {
    return index >= 1 && index <= kHousesPerArea;
}

WIRE_RECORD ihouse_brief_info {
    uint8_t index;
    uint32_t owner_id;  ///< 0 for an empty house.
    uint32_t guild_id;
    RoleName owner_name;
};
WIRE_SIZE(ihouse_brief_info, 55);

struct iarea_info {
    uint16_t area_id;  ///< From 1.
    uint16_t area_count;
    uint32_t own_rent;  ///< Only when the player's house is in this area.
    Counted<uint8_t, ihouse_brief_info> houses;
    WIRE_FIELDS(area_id, area_count, own_rent, houses)
};

using invest_info = own_house_info;

WIRE_RECORD house_address {
    uint16_t area_id;
    uint8_t index;
};
WIRE_SIZE(house_address, 3);

WIRE_RECORD house_taken_notify {
    uint16_t area_id;
    ihouse_brief_info house;
};
WIRE_SIZE(house_taken_notify, 57);

/// With an owner id of 0 the house was empty and nobody fights.
struct switch_house_res {
    opponent_brief_info owner;
    OpponentFight fight;
    WIRE_FIELDS(owner, fight)
};

// ---- The timed events on the map ----

WIRE_RECORD house_event_arrival {
    static constexpr uint8_t kHouseGrab = 1;

    uint32_t reserved;
    RoleName name;
    uint8_t kind;  ///< Anything but kHouseGrab is a spectator.
};
WIRE_SIZE(house_event_arrival, 51);

/// The hit points run from house 1 on.
struct house_hp_list {
    uint32_t next_heal_time;  ///< Server time.
    uint32_t reserved;
    uint32_t heal_price;
    Counted<uint8_t, uint32_t> hit_points;
    WIRE_FIELDS(next_heal_time, reserved, heal_price, hit_points)
};

WIRE_RECORD house_hp_change {
    uint8_t index;
    uint32_t hp;
};
WIRE_SIZE(house_hp_change, 5);

WIRE_RECORD heal_house_res {
    uint32_t coins;
    uint32_t next_heal_time;
};
WIRE_SIZE(heal_house_res, 8);
