// Gift packages, and the ranks and victories that earn them.
#pragma once

#include <array>

#include "DataBase.h"
#include "SharedRecords.h"

struct GiftPackageRecord {
    uint16_t id = 0;
    std::string name;
    std::vector<card_num_info> contents;

    bool load(TableRow& row);
};
class QXGiftPackageTable : public Table<QXGiftPackageTable, uint16_t, GiftPackageRecord> {};

struct RankRewardRecord {
    uint8_t id = 0;
    std::string name;
    uint16_t lowestRank = 0;
    std::array<uint32_t, 3> packageIds{};  ///< by the kind of rank list

    bool load(TableRow& row);
};
class QXRankRewardTable : public Table<QXRankRewardTable, uint8_t, RankRewardRecord> {
public:
    /// Null for a player without a rank (0) or below the last tier.
    const RankRewardRecord* tierOf(uint32_t rank) const;
};

struct RankTierRecord {
    uint8_t id = 0;
    std::string name;
    uint16_t lowestRank = 0;
    uint32_t reward = 0;

    bool load(TableRow& row);
};

/// Its reward is a card template.
using FestivalRankRewardRecord = RankTierRecord;
class QXFestivalRankRewardTable : public Table<QXFestivalRankRewardTable, uint8_t, FestivalRankRewardRecord> {};

/// Its reward is a gift package.
using ContestRankRewardRecord = RankTierRecord;
class QXContestRankRewardTable : public Table<QXContestRankRewardTable, uint8_t, ContestRankRewardRecord> {};

/// The card for winning all the stars of a stage.
struct VictoryRewardRecord {
    static constexpr uint8_t kRescueStage = 1;
    static constexpr uint8_t kBadManStage = 2;

    uint8_t stageKind = 0;
    uint16_t stageId = 0;
    uint32_t cardId = 0;

    bool load(TableRow& row);
    static uint32_t key(uint8_t stageKind, uint16_t stageId) { return stageKind | stageId << 8; }
    uint32_t getId() const { return key(stageKind, stageId); }
};
class QXVictoryRewardTable : public Table<QXVictoryRewardTable, uint32_t, VictoryRewardRecord> {
public:
    /// 0 for a stage without a reward.
    uint32_t cardOf(uint8_t stageKind, uint16_t stageId) const;
};

/// Only QXStaticTableManager loads these.
struct RewardRecord {
    uint32_t id = 0;
    uint32_t experience = 0;
    uint32_t coins = 0;

    bool load(TableRow& row);
};
class QXFightPVPRewardTable : public Table<QXFightPVPRewardTable, uint32_t, RewardRecord> {};
