// Timed activities, daily missions and their rewards.
#pragma once

#include <array>
#include <ctime>

#include "DataBase.h"
#include "Packed.h"

WIRE_RECORD act_base_info {
    uint16_t id;
    uint8_t version;
    uint8_t state;
    uint32_t min_level;
    uint16_t description_length;
};
WIRE_SIZE(act_base_info, 10);

struct ActivityRecord {
    static constexpr uint8_t kVersion = 1;
    static constexpr uint16_t kImpactLevelId = 4;

    uint16_t id = 0;
    std::string picture;
    std::string description;  ///< for some activities a format
    uint32_t minLevel = 0;

    bool load(TableRow& row);
    uint16_t getId() const { return id; }
    bool checkLevel(uint32_t level) const { return level >= minLevel; }
    bool checkVersion(uint16_t version) const { return version > kVersion; }
    bool isImpactLevelAct() const { return id == kImpactLevelId; }
    void getProtoStruct(act_base_info& info, std::string& text) const;
};
class QXActivityTable : public Table<QXActivityTable, uint32_t, ActivityRecord> {
public:
    /// 1 if there is such an activity.
    int getActStruct(uint32_t activityId, act_base_info& info, std::string& description) const;
    void getAvailableActivity(std::vector<const ActivityRecord*>& out, uint32_t level) const;
};

/// The reward for reaching a star.
struct ImpactStarRecord {
    uint8_t id = 0;  ///< the star
    uint32_t diamonds = 0;
    uint32_t coins = 0;
    uint32_t cardId = 0;
    std::string rewardText;

    bool load(TableRow& row);
};
class QXImpactStarTable : public Table<QXImpactStarTable, uint8_t, ImpactStarRecord> {};

/// A daily activeness task. Its id is also the number of the feature to which it leads.
struct ActnessRecord {
    uint8_t id = 0;
    std::string name;
    uint16_t targetCount = 0;  ///< 0 hides the task
    uint8_t points = 0;        ///< for each completion
    uint8_t neededLevel = 0;

    bool load(TableRow& row);
};
class QXActnessTable : public Table<QXActnessTable, uint8_t, ActnessRecord> {
public:
    /// The level at which the feature of that number opens; 0 when the table names none.
    uint32_t openLevel(uint8_t feature) const;
};

struct ActnessRewardRecord {
    uint8_t id = 0;
    uint8_t neededPoints = 0;
    std::array<uint32_t, 2> cardIds{};

    bool load(TableRow& row);
};
class QXActnessRewardTable : public Table<QXActnessRewardTable, uint8_t, ActnessRewardRecord> {};

struct FestivalRecord {
    uint32_t id = 0;
    std::string rules;
    std::time_t start = 0;
    uint32_t seconds = 0;
    uint8_t enabled = 0;

    bool load(TableRow& row);
};
class QXFestivalTable : public Table<QXFestivalTable, uint32_t, FestivalRecord> {
public:
    /// The first enabled festival that is running or still to come, or null.
    const FestivalRecord* current(std::time_t now) const;
};

enum class TyrantTypeEnum : uint8_t { First, Second, Third, NoneLeft };

struct TyrantInfo {
    uint32_t showId = 0;                   ///< in QXMonsterShowTable
    std::array<uint32_t, 2> hitRewards{};  ///< coins, experience
    uint32_t instantHitPrice = 0;          ///< in diamonds
    std::string description;               ///< a format for the tyrant's name

    bool load(TableRow& row);
};
struct TyrantRecord {
    uint8_t id = 0;
    uint32_t fightType = 0;
    std::array<TyrantInfo, 3> tyrants;

    bool load(TableRow& row);
};
class QXFightTyrantTable : public Table<QXFightTyrantTable, uint8_t, TyrantRecord> {
public:
    /// The only row in use.
    static constexpr uint8_t kRow = 1;

    uint16_t getTyrantInfo(TyrantTypeEnum type, TyrantInfo& info) const;
    uint32_t getCost(TyrantTypeEnum type) const;
    uint32_t getFightType() const;
};

/// The event in which a girl is guarded day after day.
struct LotharioRecord {
    uint8_t id = 0;
    uint8_t neededDays = 0;
    std::array<uint32_t, 2> cardIds{};
    std::string description;

    bool load(TableRow& row);
};
class QXLotharioTable : public Table<QXLotharioTable, uint8_t, LotharioRecord> {};

struct SignInRecord {
    uint8_t id = 0;  ///< the day
    uint32_t packageId = 0;
    uint32_t firstWeekPackageId = 0;

    bool load(TableRow& row);
    /// The gift package of a role whose day of creation began that long ago. Taken unsigned, a time before that
    /// beginning is long ago.
    uint32_t packageAfter(uint32_t seconds) const;
};
class QXSignInTable : public Table<QXSignInTable, uint8_t, SignInRecord> {};

struct CostRebateRecord {
    uint8_t id = 0;
    uint32_t spent = 0;
    uint32_t packageId = 0;

    bool load(TableRow& row);
};
class QXCostRebateTable : public Table<QXCostRebateTable, uint8_t, CostRebateRecord> {};

/// A grade of hydrangea ball.
struct HydrangeaRecord {
    uint8_t id = 0;
    uint32_t shownOpenPrice = 0;   ///< in diamonds, for opening it at once
    uint32_t openPrice = 0;        ///< what is checked and paid
    uint32_t specialDropRule = 0;  ///< a ball that holds one of its cards is special
    uint8_t coinsPerHealth = 0;    ///< 0: it cannot be healed
    uint32_t fullHealth = 0;

    bool load(TableRow& row);
    /// The most health that those coins can restore.
    uint32_t healable(uint32_t health, uint32_t coins) const;
};
class QXHydrangeaTable : public Table<QXHydrangeaTable, uint8_t, HydrangeaRecord> {};

struct DailyRewardRecord {
    uint32_t id = 0;  ///< also the user flag that marks it as taken
    std::string text;
    uint32_t cardId = 0;
    uint16_t startMinute = 0;
    uint16_t endMinute = 0;

    bool load(TableRow& row);
    bool isOpenAt(unsigned minuteOfDay) const { return startMinute <= minuteOfDay && minuteOfDay < endMinute; }
};
class QXDailyRewardTable : public Table<QXDailyRewardTable, uint32_t, DailyRewardRecord> {};

struct InformRecord {
    uint32_t id = 0;
    std::time_t endDate = 0;
    uint32_t kind = 0;
    std::string text;  ///< its first line is the title
    uint8_t flag = 0;

    bool load(TableRow& row);
};
class QXInformTable : public Table<QXInformTable, uint32_t, InformRecord> {};

/// A page of tips.
struct StrategyRecord {
    uint32_t id = 0;
    std::string title;
    std::string body;

    bool load(TableRow& row);
};
class QXStrategyTable : public Table<QXStrategyTable, uint32_t, StrategyRecord> {};

// Only QXStaticTableManager loads the rest; in the game they stay empty.

struct SLRewardRecord {
    uint8_t id = 0;
    uint32_t cardId = 0;
    uint32_t weight = 0;

    bool load(TableRow& row);
};
class QXLoginLotteryTable : public Table<QXLoginLotteryTable, uint8_t, SLRewardRecord> {};

struct GuideRewardRecord {
    uint32_t id = 0;
    uint32_t packageId = 0;

    bool load(TableRow& row);
};
class QXGuideRewardTable : public Table<QXGuideRewardTable, uint32_t, GuideRewardRecord> {};

struct GMRecord {
    uint32_t id = 0;

    bool load(TableRow& row);
};
class QXGMTable : public Table<QXGMTable, uint32_t, GMRecord> {};
