// The investment map: its areas and the kinds of house in them.
#pragma once

#include <array>

#include "DataBase.h"

struct InvestAreaRecord {
    uint16_t id = 0;
    std::string name;
    uint16_t speed = 0;  ///< rent a minute, added to that of the own house
    uint8_t heat = 0;    ///< 1 to 3
    uint8_t speculationFactor = 0;
    uint32_t dropRule = 0;
    std::array<uint32_t, 2> rewards{};  ///< coins and experience, in the area's activities
    uint32_t participantLimit = 0;

    bool load(TableRow& row);
};
class QXInvestAreaTable : public Table<QXInvestAreaTable, uint16_t, InvestAreaRecord> {
public:
    uint16_t getSpeed(uint16_t areaId) const;
};

struct InvestHouseRecord {
    uint8_t id = 0;  ///< the house type
    std::string name;
    uint32_t fightType = 0;
    std::string picture;
    uint16_t speed = 0;      ///< coins a minute
    uint16_t maxHealth = 0;  ///< in a guild war

    bool load(TableRow& row);
};
class QXInvestHouseTable : public Table<QXInvestHouseTable, uint8_t, InvestHouseRecord> {
public:
    /// The row of a player who has no house.
    static constexpr uint8_t kHomeless = 6;

    /// The type of house 1 to 12 of an area; 0 for any other.
    static uint8_t getHouseTypeById(uint8_t house);
    uint32_t getSpeed(uint8_t houseType) const;
    uint32_t getFightType(uint8_t houseType) const;
};
