// The game's loose constants: numbered settings, each a number or a text.
#pragma once

#include <array>

#include "DataBase.h"

namespace Setting {
enum Id : uint32_t {
    DefaultAreaSpeed = 3,
    DefaultHouseSpeed = 4,
    GuildRentBonus = 5,
    HouseTimerSeconds = 6,
    SpeculationHour = 7,
    SpeculationMinute = 8,
    CircuseeHour = 10,
    CircuseeMinute = 11,
    CircuseeSeconds = 12,
    RankRewardHour = 13,
    ChatPrice = 15,
    LotteryPrice = 16,
    FestivalLotteryTip = 17,
    GiftExchangeLastDay = 18,
    AvatarUploadVipLevel = 19,
    FirstRankFightType = 20,  ///< plus the kind of rank list
    FirstIdentifyThreshold = 25,
    SecondIdentifyThreshold = 26,
    FlirtRefreshPrice = 56,
    FestivalRules = 60,
    FestivalProps = 61,
    HydrangeaRules = 62,
    TyrantFirstHour = 70,
    TyrantFirstMinute = 71,
    TyrantSecondHour = 72,
    TyrantSecondMinute = 73,
    TyrantSeconds = 74,
    NoticeBoardUrlFormat = 80,
    NetConfigUrlFormat = 81,
    AvatarUploadUrl = 83,
    HeadPictureUrlPrefix = 84,
    ContestChallengesBought = 93,
    ContestHelp = 94,
    FeaturedExchangeCard = 98,
    CoinPropGoods = 100,
    StrengthPropGoods = 101,
    EnergyPropGoods = 102,
    ProtectionPropGoods = 103,
    EugenicPropGoods = 104,
    UpstarPropGoods = 105,
    LuckPropGoods = 107,
    HydrangeaFightType = 120,
    ReincarnationRules = 134,
    FlashActivityDropRule = 140,
    VipDailyDiamonds = 150,  ///< plus the VIP level
};
}  // namespace Setting

struct CommonConfigRecord {
    static constexpr uint8_t kInteger = 1;

    uint32_t id = 0;
    uint8_t type = 0;
    uint32_t value = 0;  ///< 0 in a text setting
    std::string text;    ///< empty in an integer setting

    bool load(TableRow& row);
};

using SFPropId = std::array<uint32_t, 4>;
using SFRuleDesc = std::array<std::string, 4>;

class QXCommonConfigTable : public Table<QXCommonConfigTable, uint32_t, CommonConfigRecord> {
public:
    uint32_t getDValue(uint32_t id, uint32_t ifMissing = 0) const;
    /// Null if there is no such setting.
    const char* getSValue(uint32_t id) const;

    /// `times` receives four numbers: the hour and minute at which each of the two windows opens.
    void getFightTyrantData(uint32_t times[4], uint32_t& duration, uint32_t& windowCount) const;
    void getCircuseeData(uint32_t& hour, uint32_t& minute, uint32_t& duration) const;
    /// Leaves alone the texts that the setting does not have.
    void getSFRuleDesc(SFRuleDesc& rules) const;
    void getSFPropId(SFPropId& props) const;

    uint8_t firstIdentifyThreshold();
    uint8_t secondIdentifyThreshold();

    /// Forgets the cached settings.
    void init() { m_firstIdentifyThreshold = m_secondIdentifyThreshold = 0; }

private:
    void afterReload() override { init(); }
    uint8_t cached(uint8_t& cache, Setting::Id id, uint8_t ifMissing) const;

    uint8_t m_firstIdentifyThreshold = 0;
    uint8_t m_secondIdentifyThreshold = 0;
};
