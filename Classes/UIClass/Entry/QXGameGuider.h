// Keeps the tutorial's progress, the hints that one screen leaves for another, and the rules behind the equip marks.
// It shows nothing itself: see QXGuidDialog and QXGuidIndex.
#pragma once

#include <cstdint>
#include <vector>

#include "GuideState.h"

class Card;
class Equipment;

enum EGameGuidStep : uint32_t {
    kGuidStepNone = 0,
    kGuidStepStory = 1,
    kGuidStepMainScreen = 2,
    kGuidStepFirstRescue = 3,
    kGuidStepEquipGirl = 4,
    kGuidStepMoreRescues = 5,
    kGuidStepMissions = 6,
    kGuidStepFlirt = 7,
    kGuidStepGarden = 9,
    kGuidStepReincarnate = 10,
    kGuidStepOver = 11,
};

/// Guides that are shown once. Bits 10 to 25 belong to the guide missions (`GuidMissionData::FinishFlag`).
enum EGameGuidFlag : uint32_t {
    kGuidFlagNone = 0,
    kGuidFlagActivation = 1,
    kGuidFlagFightFailure = 2,
    kGuidFlagFlirt = 8,
    kGuidFlagGarden = 32,
    kGuidFlagReincarnate = 64,
    kGuidFlagSkillsAndTitles = 0x10000000,
    kGuidFlagFreeVip = 0x20000000,
    kGuidFlagFreeDraw = 0x40000000,
    kGuidFlagWeekCard = 0x80000000,
};

/// The guide mission that asks for a girl with two active skills.
inline constexpr uint32_t kSecondSkillMission = 9;
/// The guide mission that asks for ten house cards from the card buildings.
inline constexpr uint32_t kHouseCardsMission = 2;

/// What could be done for one position of a slot. The higher outranks the lower.
enum EEquipState : int { kEquipNothing = 0, kEquipCanEnhance, kEquipCanReplace, kEquipCanFill };

enum EExtraEquipTip : int {
    kExtraTipNone = 0,
    kExtraTipNeedChild = 4,
    kExtraTipNeedGirl = 5,
    kExtraTipInactiveSkill = 6,  ///< Of the first girl; 7 to 9 for the next three.
};

/// Who sent the player to the equip screen during the tutorial.
enum EEquipGuidMode : int { kEquipGuidNone = 0, kEquipGuidGirl, kEquipGuidChild, kEquipGuidSlaves };

/// Where a card stands that a skill or title asks for.
enum ESkillTitleTip : int {
    kWantedUnknown = 0,
    kWantedEquipped,
    kWantedInPackage,
    kWantedCanBeBorn,
    kWantedSlaveMissing,
    kWantedHostMissing,
};

/// Where a slave card is to be had.
enum ESlaveCardTip : int {
    kSlaveTipNone = 0,
    kSlaveTipInBuilding,
    kSlaveTipInShop,
    kSlaveTipNeedStar,      ///< The value is the role star needed.
    kSlaveTipNeedLevel,     ///< The value is the role level at which the building can grow.
    kSlaveTipNeedBuilding,  ///< The value is the building level needed.
    kSlaveTipRare,
    kSlaveTipRareInShop,
    kSlaveTipStarOrShop,
    kSlaveTipLevelOrShop,
};

namespace Utility {

class QXGameGuider {
public:
    using SlotStates = std::vector<EEquipState>;
    /// `GetFirstLocation` counts the slave positions from 0.
    static constexpr int kHostPosition = -1;

    static QXGameGuider& GetSigleton();

    // ---- Progress. Steps and flags are sent to the server at once. ----
    static EGameGuidStep GetCurrentGuidStep();
    static void SetGuidStep(EGameGuidStep step);
    static void NextGuidStep();
    static bool IsFlagGuidFinish(EGameGuidFlag flag);
    static void SetFlagGuidFinish(EGameGuidFlag flag);
    static bool IsGuidRewardAdopt(int reward);
    static void SetGuidRewardAdopt(int reward);
    bool IsEnableGuidEnhance() const { return m_bEnableGuidEnhance; }
    void SetEnableGuidEnahcne(bool enable) { m_bEnableGuidEnhance = enable; }

    // ---- Guide missions ----
    /// 0 while the scripted tutorial runs.
    uint32_t GetCurrentGuidMissionID() const;
    bool IsCurrentGuidMissionFinished() const;
    static bool IsShowNewGuidMission();
    bool IsCurrentCheckMissionOK() const;

    // ---- The inventory. Position 0 is the host card, 1 to 4 its slaves. ----
    static bool IsCardOverNum();
    /// Whether it is cheap enough to be fed to another card without asking.
    static bool IsAutoSacrificeCard(const Equipment* card);
    static bool IsCardCanEnhanceByDynamicID(uint32_t targetId, uint32_t feedId);
    static bool IsExistEquipCardByLocation(uint32_t slot, int position);
    static bool IsNeedEquipCardByLocation(uint32_t slot);
    /// Whether a title or skill of that slot depends on the card.
    static bool IsLocationNeedCardByLocation(uint32_t slot, uint32_t templateId);

    /// Fills the caches and `m_iMaxEquipState`; states below `minimum` count as nothing.
    void CheckAllEquipByType(EEquipState minimum);
    void UpdateSubEquipByType(EEquipState minimum, uint32_t slot);
    /// Where the equip screen should point, by the caches.
    bool GetFirstLocation(EEquipState state, int& slot, int& position) const;
    static EExtraEquipTip CheckExtraEquipTip();
    /// The state of each position, and the highest of them.
    static EEquipState _checkEquipStateByLocation(uint32_t slot, SlotStates& states);
    static EEquipState _getEquipStateByLocation(uint32_t slot, int position);

    // ---- Where to get a card ----
    /// `girl` becomes the template of a girl who can bear a missing child, else 0.
    static ESkillTitleTip getSkillTitleTipBy(uint32_t slot, uint32_t templateId, uint32_t& girl);
    static Card* getGirlCardByBirth(uint32_t childTemplateId);
    ESlaveCardTip CheckGetSlaveCardTipByCard(uint32_t templateId, uint32_t& value);
    ESlaveCardTip GetSlaveCardTip(uint32_t& value) const;

    // ---- Hints between screens: never saved, and they outlast a logout ----
    std::vector<SlotStates> m_vGirlSlotStates;
    std::vector<SlotStates> m_vHouseSlotStates;
    EEquipState m_iMaxEquipState = kEquipNothing;
    EEquipState m_iFocusEquipState = kEquipNothing;  ///< What the equip screen is to point at.
    EExtraEquipTip m_iExtraEquipTip = kExtraTipNone;
    EEquipGuidMode m_iEquipGuidMode = kEquipGuidNone;
    EGameGuidFlag m_iPendingExtraGuid = kGuidFlagNone;  ///< Begun on the main screen, finished on another.
    bool m_bFightSkipAllowed = true;
    bool m_bFightGuidPending = false;
    bool m_bFlirtTipOn = true;
    bool m_bShopGuidPending = false;
    uint32_t m_iAwaitedCardId = 0;  ///< What the player was sent to a card building for.
    uint32_t m_iCheckMissionId = 0;
    int m_iGuidJobState = 0;  ///< The task whose fight began last.

    // The layers below the screens need these four, so they live there.
    bool& m_bReconnecting = QXGame::Hints().reconnecting;
    int& m_iFlirtWinStreak = QXGame::Hints().flirtWinStreak;
    uint32_t& m_iGuidMissionId = QXGame::Hints().guidMissionId;
    int& m_iQualityLevel = QXGame::Hints().qualityLevel;

private:
    static const Equipment* _getBestEquipCardByLocation(uint32_t slot, int position, bool& canEnhance,
                                                        const Equipment* current);
    bool findCardToEnhance(int& slot, int& position) const;

    bool m_bEnableGuidEnhance = false;
    ESlaveCardTip m_iSlaveTipCode = kSlaveTipNone;
    uint32_t m_iSlaveTipValue = 0;
};

}  // namespace Utility

inline Utility::QXGameGuider& Guider() {
    return Utility::QXGameGuider::GetSigleton();
}
