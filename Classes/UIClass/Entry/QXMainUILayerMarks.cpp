// Which of the main screen's buttons are shown, locked or calling for a tap.
#include "ActivityData.h"
#include "ActivityTables.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "MusicPlayer.h"
#include "OpenLevels.h"
#include "QXDayMissionTip.h"
#include "QXGameGuider.h"
#include "QXHydrangeaData.h"
#include "QXMainUILayer.h"
#include "QXOpenLevel.h"
#include "QXSaveGirlData.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

using QXGame::Logic;

namespace {

constexpr int kTextClaimReward = 294;

struct LockedFeature {
    const char* button;
    const char* badge;
    uint32_t openLevel;
};
// Row i fills m_levelLocks[i] in bindMarks, so that member needs room for every row. The strings
// have to match the names in the layout.
constexpr std::array<LockedFeature, 7> kLockedFeatures = {{
    {"m_pRankButton", "m_pRankOpen", OpenLevel::Rank},
    {"m_pBirthButton", "m_pBirthOpen", OpenLevel::Birth},
    {"m_pMoneyButton", "m_pMoneyOpen", OpenLevel::Garden},
    {"m_pEquipButton", "m_pEquipOpen", OpenLevel::Always},
    {"m_pHouseButton", "m_pHouseOpen", OpenLevel::Invest},
    {"m_pBeatButton", "m_pBeatOpen", OpenLevel::BadMan},
    {"m_pGiftsButton", "m_pGiftOpen", OpenLevel::Reincarnation},
}};

struct FreeUseMark {
    const char* member;
    FreeNumTypeEnum counter;
    uint32_t fromLevel;
};
// Row i belongs to m_freeUseMarks[i], in bindMarks as well as in showLevelLocks. A role at level
// 45 with free uses of both sees m_pSociatyFlag, whose bound is 40, but not m_pConnectFlag, which
// waits for 50.
constexpr std::array<FreeUseMark, 4> kFreeUseMarks = {{
    {"m_pConnectFlag", FreeNumTypeEnum::GirlRefresh, 50},
    {"m_pSociatyFlag", FreeNumTypeEnum::GardenVisit, 40},
    {"m_pMoneyFlag", FreeNumTypeEnum::GardenShake, OpenLevel::Garden},
    {"m_pRankFlag", FreeNumTypeEnum::ArenaChallenge, OpenLevel::Rank},
}};

bool IsRunning(QXGame::ActivityTypeEnum activity) {
    return !Logic().activity().IsActivityOver(activity);
}

// Stops before it starts, so repeated refreshes neither pile up pulses nor leave a button moving
// once its reason is gone.
void PulseIf(bool lively, engine::Node* button) {
    StopPulse(button);
    if (lively) PulseQuickly(button);
}

// Repeats every 1.5 seconds until stopped. The caller has to stop an earlier throb first, as
// _CheckWolfTip does, or two would pull at the same scale.
void Throb(engine::Node* button) {
    constexpr float kSwollen = 1.1f, kShrunk = 0.9f, kSwellSeconds = 0.5f, kShrinkSeconds = 1;
    button->run(
        act::forever(act::sequence({act::scaleTo(kSwellSeconds, kSwollen), act::scaleTo(kShrinkSeconds, kShrunk)})));
}

// Swings between -10 and 5 degrees, so a button stopped midway is left tilted; _CheckWolfTip sets
// the rotation back to 0 for this reason.
void Rock(engine::Node* button) {
    constexpr float kBack = -10, kForth = 5, kBackSeconds = 0.5f, kForthSeconds = 0.25f;
    button->run(
        act::forever(act::sequence({act::rotateTo(kBackSeconds, kBack), act::rotateTo(kForthSeconds, kForth)})));
}

void SetPictureIfThere(engine::Button* button, engine::Frame picture) {
    if (picture) button->setFrame(std::move(picture));
}

/// What the daily-mission strip has to say, or null.
const char* DayMissionText() {
    using QXGame::SActnessData;
    const SActnessData& daily = Logic().activity().actness;
    // A reward ready to claim outranks open tasks, and is mentioned even at full points, since the
    // points are tested after it.
    if (std::ranges::count(daily.rewardStates, SActnessData::RewardState::Claimable) > 0)
        return Text2(kTextClaimReward).c_str();
    if (daily.points >= SActnessData::kMaxPoints) return nullptr;

    // The first fitting task in list order wins: with 2 done of 3 it is named, with 3 of 3, or
    // above the role's level, it is passed over. The pointer leads into the task's own name, so it
    // holds only while the list is unchanged.
    for (const QXGame::SActnessRecord& task : daily.tasks)
        if (HasLevel(task.minLevel) && task.done < task.target) return task.name.c_str();
    return nullptr;
}

}  // namespace

void QXMainUILayer::bindMarks(engine::Binder& layout) {
    layout.member("m_buttonBuyGift", m_buttonBuyGift);
    layout.member("m_pGameStrategy", m_pGameStrategy);
    layout.member("m_pFestivalButton", m_pFestivalButton);
    layout.member("m_pRechargeButton", m_pRechargeButton);
    layout.member("m_pRechargeRankButton", m_pRechargeRankButton);
    layout.member("m_pGirlExchangeButton", m_pGirlExchangeButton);
    layout.member("m_pExChangeChildButton", m_pExChangeChildButton);
    layout.member("m_pBallButton", m_pBallButton);
    layout.member("m_pWolfButton", m_pWolfButton);
    layout.member("m_pFirstSign", m_pFirstSign);
    layout.member("m_pTuJianButton", m_pTuJianButton);
    layout.member("m_pContestButton", m_pContestButton);
    layout.member("m_pFeedButton", m_pFeedButton);
    layout.member("m_pActivityButton", m_pActivityButton);
    layout.member("m_pActivityCaption", m_pActivityCaption);
    layout.member("m_pDayMissionButton", m_pDayMissionButton);
    layout.member("m_pDayMissionTip", m_pDayMissionTip);
    layout.member("m_pLightIndex", m_pLightIndex);
    for (size_t i = 0; i < kLockedFeatures.size(); ++i) {
        layout.member(kLockedFeatures[i].button, m_levelLocks[i].button);
        layout.member(kLockedFeatures[i].badge, m_levelLocks[i].badge);
        m_levelLocks[i].openLevel = kLockedFeatures[i].openLevel;
    }
    for (size_t i = 0; i < kFreeUseMarks.size(); ++i) layout.member(kFreeUseMarks[i].member, m_freeUseMarks[i]);
}

void QXMainUILayer::showLevelLocks() {
    for (const LevelLock& lock : m_levelLocks) {
        const bool open = HasLevel(lock.openLevel);
        lock.button->setEnabled(open);
        lock.badge->setVisible(!open);
        lock.badge->setOpenLevel(lock.openLevel);
    }
    for (size_t i = 0; i < kFreeUseMarks.size(); ++i) {
        const FreeUseMark& mark = kFreeUseMarks[i];
        m_freeUseMarks[i]->setVisible(HasLevel(mark.fromLevel) && Role::getInstance()->getFreeNum(mark.counter) != 0);
    }
}

void QXMainUILayer::showLateFeatures() {
    m_pBallButton->setVisible(HasLevel(OpenLevel::HydrangeaButton));
    PulseIf(Logic().hydrangea().IsBallCanOpen(), m_pBallButton);
    m_pTuJianButton->setVisible(HasLevel(OpenLevel::Handbook));
    m_pContestButton->setVisible(HasLevel(OpenLevel::Contest));
    m_pFeedButton->setVisible(HasLevel(OpenLevel::FeedButton));
    m_pGameStrategy->setVisible(false);
    showChildDraw();
}

void QXMainUILayer::showChildDraw() {
    m_pExChangeChildButton->setVisible(IsRunning(QXGame::kChildLuckActivity));
}

// The festival and the recharge offer exclude each other: a festival hides the recharge button,
// and showRechargeOffer is asked only without one. The other two buttons are judged on their own.
// Each call stops the running animations before it starts new ones.
void QXMainUILayer::_UpdateButtonShows() {
    const uint32_t prop = Logic().activity().festival.GetMainLayerTipProp();
    const bool festival = prop != 0 && !Logic().IsNetConfigOn("festival_girl_rank_close");
    m_pFestivalButton->setVisible(festival);
    PulseIf(festival, m_pFestivalButton);
    if (festival) {
        // The tip's prop id is looked up as a card id; without such a card, or without its frame,
        // the button keeps its picture.
        if (const CardRecord* card = QXCardTable::getInstance()->getData(prop))
            SetPictureIfThere(m_pFestivalButton, Utility::CreateBodySpriteFrameFromId(card->iconId));
        m_pRechargeButton->setVisible(false);
    } else {
        showRechargeOffer();
    }

    const bool ranking = IsRunning(QXGame::kRechargeRankActivity) && !Logic().IsNetConfigOn("acu_recharge_rank_close");
    m_pRechargeRankButton->setVisible(ranking);
    PulseIf(ranking, m_pRechargeRankButton);

    constexpr float kSwollen = 0.55f, kAtRest = 0.5f, kSeconds = 0.5f;
    m_pGirlExchangeButton->setVisible(IsRunning(QXGame::kSuperGoddessActivity));
    m_pGirlExchangeButton->stopActions();
    if (m_pGirlExchangeButton->isVisible()) Pulse(m_pGirlExchangeButton, kSwollen, kAtRest, kSeconds);
}

void QXMainUILayer::showRechargeOffer() {
    const Role& role = *Role::getInstance();
    // From the offer's level on, a role that has not recharged, or for which IsFirstRechargeOK
    // holds, gets the first offer. The second is tried only when the first fails, and has no level
    // bound, so it can also show below that level.
    const bool first = HasLevel(OpenLevel::RechargeOffer) && (role.IsFirstRechargeOK() || !role.IsRecharged());
    const bool second = !first && role.IsSecondRecharge();
    m_pRechargeButton->setVisible(first || second);
    if (second) SetPictureIfThere(m_pRechargeButton, engine::pictures().frame("mainSecondRecharge.png"));
}

void QXMainUILayer::_CheckWolfTip() {
    // During a tutorial step the sign-in button does not throb and the wolf button is hidden
    // altogether.
    const bool guided = Guider().GetCurrentGuidStep() != kGuidStepNone;
    const QXGame::SSignInData& signIn = Logic().activity().signIn;
    StopPulse(m_pFirstSign);
    if (!guided && signIn.isFirstWeek() && signIn.info.available != 0) Throb(m_pFirstSign);

    const bool guarding = !guided && HasLevel(OpenLevel::GuardEvent) && Role::getInstance()->getPlayerGirlModel();
    m_pWolfButton->setVisible(guarding);
    // UpdateTime comes before GetCDTime is read, so the choice below rests on a fresh cooldown.
    if (guarding) Logic().saveGirl().UpdateTime();
    if (!guarding || Logic().saveGirl().GetCDTime() != 0) {
        m_pWolfButton->stopActions();
        m_pWolfButton->setRotation(0);
    } else if (m_pWolfButton->actionCount() == 0) {
        // Only a button at rest gets here, so while it rocks, further calls neither replay the
        // sound nor add a second swing.
        PlaySound(kSoundShake);
        Rock(m_pWolfButton);
    }
}

// Redraws the activity button, the daily-mission strip and the light they share. The advertised id
// is returned, kNoActivity included, so that onActivity can open the page the button stands for.
uint32_t QXMainUILayer::_CheckActivityNotify() {
    constexpr float kPlainScale = 0.95f, kAdvertScale = 0.8f;
    const uint32_t advertised = Logic().activity().GetNeedTipActivityID();
    const bool advertising = advertised != QXGame::kNoActivity;
    // An advertised id without a table row gives the plain picture, the caption and scale 0.95,
    // while the light still marks the activity button and the id is still returned.
    const ActivityRecord* row = advertising ? QXActivityTable::getInstance()->getData(advertised) : nullptr;
    SetPictureIfThere(m_pActivityButton,
                      engine::pictures().frame(row ? row->picture : "mainUINew.plist:munHuoDong.png"));
    m_pActivityCaption->setVisible(!row);  // An activity's picture bears its own.
    m_pActivityButton->setScale(row ? kAdvertScale : kPlainScale);

    const char* dayMission = DayMissionText();
    m_pDayMissionTip->ShowTip(dayMission);

    struct Light {
        engine::Point position;
        float scale;
    };
    constexpr Light kAtActivity{{23, 197}, 0.6f}, kAtDayMission{{23, 247}, 0.5f};
    constexpr float kBlinkSeconds = 0.5f;
    // One light serves two buttons. With both an advertised activity and a daily-mission text it
    // sits at (23, 197), and the strip still shows its text; with only the text it moves to (23,
    // 247); with neither it is hidden.
    const Light& light = advertising ? kAtActivity : kAtDayMission;
    m_pLightIndex->setVisible(advertising || dayMission);
    m_pLightIndex->setPosition(light.position);
    m_pLightIndex->setScale(light.scale);
    m_pLightIndex->stopActions();
    m_pLightIndex->run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
    return advertised;
}
