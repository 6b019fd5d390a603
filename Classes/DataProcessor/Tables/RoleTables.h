// What follows from the player's level and standing, and from the platform that the game was built for.
#pragma once

#include <array>
#include <optional>

#include "DataBase.h"

struct UserUpLevelRecord {
    uint32_t id = 0;          ///< the level
    uint32_t experience = 0;  ///< from the level before to this one
    uint16_t houseSlots = 0;

    bool load(TableRow& row);
};
class QXRoleUpLevelTable : public Table<QXRoleUpLevelTable, uint32_t, UserUpLevelRecord> {};

struct PlayerLevelRecord {
    uint8_t id = 0;
    uint16_t energy = 0;
    uint16_t strength = 0;

    bool load(TableRow& row);
};
class QXRoleLevelTable : public Table<QXRoleLevelTable, uint8_t, PlayerLevelRecord> {};

struct VipRecord {
    static constexpr uint16_t kDefaultEnergyInterval = 600;
    static constexpr uint16_t kDefaultStrengthInterval = 2880;

    uint8_t id = 0;  ///< the VIP level
    std::string description;
    uint32_t threshold = 0;       ///< the total of diamonds bought that reaches the level
    uint16_t energyInterval = 0;  ///< seconds a point; 0 for the default
    uint16_t strengthInterval = 0;

    bool load(TableRow& row);
};
class QXVipConfigTable : public Table<QXVipConfigTable, uint8_t, VipRecord> {
public:
    /// A level without a row takes the highest. Null only in an empty table.
    const VipRecord* getRecord(uint8_t level) const;
    /// Seconds a point, never 0.
    uint16_t energyInterval(uint8_t level) const;
    uint16_t strengthInterval(uint8_t level) const;
};

struct BlocRecord {
    uint8_t id = 0;  ///< the guild's level
    uint32_t diamondCost = 0;
    uint8_t memberLimit = 0;

    bool load(TableRow& row);
};
class QXBlocTable : public Table<QXBlocTable, uint8_t, BlocRecord> {};

/// Ids run from 1 without gaps. The first parts may stop before the second parts do.
struct RoleNameRecord {
    uint32_t id = 0;
    std::string firstPart;
    std::string secondPart;

    bool load(TableRow& row);
};
class QXRoleNameTable : public Table<QXRoleNameTable, uint32_t, RoleNameRecord> {
public:
    /// A random name; empty if the table is.
    std::string getName();

private:
    void afterReload() override { m_firstParts.reset(); }
    uint32_t countFirstParts() const;

    std::optional<uint32_t> m_firstParts;
};

struct RoleAvatarRecord {
    uint16_t id = 0;
    uint32_t modelId = 0;

    bool load(TableRow& row);
};
class QXRoleAvatarTable : public Table<QXRoleAvatarTable, uint32_t, RoleAvatarRecord> {};

struct PlatformRecord {
    uint16_t id = 0;
    std::string name;
    uint32_t codeVersion = 0;
    uint32_t mainVersion = 0;
    uint32_t dataVersion = 0;

    bool load(TableRow& row);
};
class QXPlatformConfig : public Table<QXPlatformConfig, uint16_t, PlatformRecord> {};

struct PlatformConnectionRecord {
    uint16_t id = 0;
    std::string name;
    std::string updateUrlFormat;
    std::string webPageUrl;
    std::array<std::string, 3> connections;  ///< the third is the contact line that players see

    bool load(TableRow& row);
};
class QXPlatformConnection : public Table<QXPlatformConnection, uint16_t, PlatformConnectionRecord> {};
