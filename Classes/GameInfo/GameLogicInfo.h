// Holds the state of every feature. It only names their classes: include the header of the one that you use.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CardRecords.h"
#include "GameData.h"
#include "GuideState.h"
#include "SRewardTemplateData.h"

struct equip_card_info;

namespace QXGame {

class ActivityData;
class BeatBadManData;
class ContestData;
class EmailData;
class FlirtPlayerData;
class GetEquipData;
class GrabGiftPlayerData;
class GuidMissionData;
class HandBookData;
class InvestData;
class MeetGirlData;
class PropelMissionRTData;
class QXBeatRichData;
class QXHydrangeaData;
class QXRankData;
class QXReincarnateData;
class QXSaveGirlData;
class QXShopData;
class SMakeMoneyData;
class SociatyData;
struct PlayerFightRequest;
struct SEnterInfo;
struct SFightInfo;
struct SFlirtGirlRTState;
struct SGiftMissionRTState;

/// The moves that the equip screen collects and sends together.
using SEquipRequestQueue = std::vector<equip_card_info>;

/// The purchase that was sent last, for the analytics of its answer.
struct LastPurchase {
    std::string goodsName;
    uint32_t count = 0;
    uint32_t price = 0;
};

struct SweepReward {
    int coins = 0;
    int experience = 0;
    SRewardTemplateData reward;
    /// The sweep items that the sweep awaiting its answer spends, which the answer does not repeat.
    uint8_t askedItems = 0;
};

class GameLogicInfo : public GameData {
public:
    GameLogicInfo();
    ~GameLogicInfo() override;

    /// Takes what comes from the tables. Runs at start-up and again at every login.
    void Init();
    /// Forgets the account. The network configuration stays.
    void Reset();

    // The main, mission and mail files.
    void LoadFromBin(KXFoundation::IStream& in) override;
    void SaveToBin(KXFoundation::OStream& out) override;
    void LoadMissionDataFromBin(KXFoundation::IStream& in);
    void SaveMissionDataToBin(KXFoundation::OStream& out);
    void LoadMailFTFromBin(KXFoundation::IStream& in);
    void SaveMailFTToBin(KXFoundation::OStream& out);

    /// Empty for a key that the server did not send.
    std::string GetNetConfig(const std::string& key) const;
    void SetNetConfig(const std::string& key, const std::string& value) { m_netConfig[key] = value; }
    bool IsNetConfigOn(const std::string& key) const { return GetNetConfig(key) == "1"; }

    // Each object stays where it is for the life of the process.
    SEnterInfo& enter();
    static SFightInfo& fight();
    PlayerFightRequest& playerFight();
    SEquipRequestQueue& equipQueue();
    PropelMissionRTData& propel();
    SGiftMissionRTState& giftBoard();
    SFlirtGirlRTState& flirtGirl();
    EmailData& mail();
    QXReincarnateData& reincarnation();

    ActivityData& activity();
    QXShopData& shop();
    GuidMissionData& guideMissions();
    QXHydrangeaData& hydrangea();
    BeatBadManData& badMan();
    QXBeatRichData& tyrant();
    QXSaveGirlData& saveGirl();

    SociatyData& sociaty();
    GrabGiftPlayerData& grabGift();
    FlirtPlayerData& flirt();
    ContestData& contest();
    QXRankData& rank();
    GetEquipData& cardShop();
    InvestData& invest();
    SMakeMoneyData& garden();
    MeetGirlData& metGirls();
    HandBookData& handbook();

    GuideProgress guide;
    LastPurchase lastPurchase;
    SweepReward sweep;
    /// The training requests awaiting their answers, in the order sent, since a cancel is not waited for.
    std::deque<card_train_info> askedTraining;
    uint32_t flashGirlStamp = 0;
    uint32_t barLevel = 0;
    /// Cleared by the main screen when it asks for the network configuration.
    bool fetchNetConfig = true;

private:
    struct Features;
    std::unique_ptr<Features> m_features;
    std::map<std::string, std::string> m_netConfig;
};

/// The game-state centre's.
GameLogicInfo& Logic();

}  // namespace QXGame
