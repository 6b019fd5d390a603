// The main screen's part in the tutorial: it turns steps, levels and guide missions into dialogues and hands.
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "OpenLevels.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXMainUILayer.h"
#include "QXShopData.h"
#include "Role.h"

using QXGame::Logic;

namespace {

// The layout keeps its buttons under these points.
namespace At {
constexpr engine::Point Rescue{90, 16}, ConnectGirl{150, 16}, Bar{210, 16}, Reincarnation{332, 15};
constexpr engine::Point CardBuildings{390, 16}, Shop{460, 22}, Activities{24, 196}, BadMan{24, 102}, Rank{459, 120};
constexpr engine::Point Girl{237, 175}, GirlsSkills{228, 185};
}  // namespace At

namespace Script {
constexpr uint32_t EquipGirl = 22, RescueMore = 23, Farewell = 41;
constexpr uint32_t GoToBar = 42, GoToBuildings = 46, GoToRescue = 50;
constexpr uint32_t SkillsAndTitles = 51, VipTrial = 58, FreeDraw = 60, Reincarnation = 64;
}  // namespace Script

namespace GuideLevel {
constexpr uint32_t SkillsAndTitles = 35, VipTrial = 40, FreeDraw = 45, WeekCard = 55, BuildingUpgrade = 50;
}

constexpr uint32_t kStartingGirl = 5001;

// CheckExtraGuid returns at every step but kGuidStepNone, so ending the tutorial is also what lets
// level guides and missions begin.
void EndTutorial() {
    Guider().SetGuidStep(kGuidStepNone);
    QXGuidIndex::ShowGuid(false);
}

void Suggest(engine::Point target, uint32_t script) {
    QXGuidIndex::Suggest(target);
    QXGuidDialog::ShowDialog(script);
}

/// False if the role is too tired to go, which ends the tutorial.
bool LeadToRescue() {
    const bool fit = Role::getInstance()->getStrength() != 0;
    fit ? QXGuidIndex::ShowGuid(true, At::Rescue) : EndTutorial();
    return fit;
}

// While the role still has the starting girl, the hand goes to her if there is a card for the
// first slot, and otherwise to the connect button. That needs propelProgress above 1, the same
// bound RequireTermsOf sets for that feature. With neither, or with no girl at all, the tutorial
// ends.
void LeadToNewGirl() {
    const Role& role = *Role::getInstance();
    if (role.getPlayerGirlID() == 0) return EndTutorial();

    if (role.getPlayerGirlID() != kStartingGirl) {
        // The girl was already changed, so the step is passed over and CheckGuide runs again for
        // the next one. NextGuidStep has to leave kGuidStepEquipGirl, or the two functions would
        // call each other without end.
        Guider().NextGuidStep();
        QXMainUILayer::CheckGuide();
    } else if (Guider().IsExistEquipCardByLocation(kFirstGirlSlot, 0)) {
        Guider().m_iEquipGuidMode = kEquipGuidGirl;
        QXGuidIndex::ShowGuid(true, At::Girl);
        QXGuidDialog::ShowDialog(Script::EquipGirl);
    } else if (role.data().propelProgress > 1) {
        QXGuidIndex::ShowGuid(true, At::ConnectGirl);
    } else {
        EndTutorial();
    }
}

bool IsDue(uint32_t level, EGameGuidFlag flag) {
    return HasLevel(level) && !Guider().IsFlagGuidFinish(flag);
}

/// Begins the first guide that the role's level has earned, and tells whether there was one.
bool BeginLevelGuide() {
    Utility::QXGameGuider& guider = Guider();
    QXGame::SFreeVIPData& trial = Logic().activity().freeVip;
    QXGame::QXShopData& shop = Logic().shop();

    // The branches are a ranking, and one call begins one guide. A role at level 45 with the level
    // 35 guide unfinished gets that one, and the free draw waits until kGuidFlagSkillsAndTitles is
    // finished.
    if (IsDue(GuideLevel::SkillsAndTitles, kGuidFlagSkillsAndTitles)) {
        QXGuidIndex::Suggest(At::GirlsSkills);
        // The hand is set on each pass, but the dialogue opens only if no extra guide was pending,
        // so a repeated check does not repeat it.
        if (guider.m_iPendingExtraGuid == kGuidFlagNone) QXGuidDialog::ShowDialog(Script::SkillsAndTitles);
        guider.m_iPendingExtraGuid = kGuidFlagSkillsAndTitles;
    } else if (HasLevel(GuideLevel::VipTrial) && trial.CheckStart()) {
        QXGuidDialog::ShowDialog(Script::VipTrial);
    } else if (HasLevel(GuideLevel::VipTrial) && trial.ended) {
        trial.ended = false;
        QXGuidDialog::ShowDialog(QXGuidDialog::kVipTrialOverScript);
    } else if (IsDue(GuideLevel::FreeDraw, kGuidFlagFreeDraw) && shop.pools.front().freePick.Left() == 0) {
        Suggest(At::Shop, Script::FreeDraw);
        guider.SetFlagGuidFinish(kGuidFlagFreeDraw);
        guider.m_bShopGuidPending = true;
    } else if (IsDue(OpenLevel::Reincarnation, kGuidFlagReincarnate)) {
        // The flag stays unset here. The step takes over: it makes CheckExtraGuid return early and
        // CheckGuide repeat this suggestion.
        guider.SetGuidStep(kGuidStepReincarnate);
        Suggest(At::Reincarnation, Script::Reincarnation);
    } else if (IsDue(GuideLevel::WeekCard, kGuidFlagWeekCard)) {
        uint32_t wait = 0;
        if (!Logic().IsNetConfigOn("close_month_recharge") && shop.GetWeekLeftCount(wait) == 0)
            QXGuidDialog::ShowDialog(QXGuidDialog::kWeekCardScript);
        // Set with or without a dialogue: a role with week card days left, or with
        // close_month_recharge on, uses up this guide without seeing it.
        guider.SetFlagGuidFinish(kGuidFlagWeekCard);
    } else {
        return false;
    }
    return true;
}

/// The missions are the rows of QXGuidMission.
void LeadToMission(uint32_t mission) {
    switch (mission) {
        case 1: return Suggest(At::Bar, Script::GoToBar);
        case 2: return Suggest(At::CardBuildings, Script::GoToBuildings);
        case 3:
        case 5:
        case 10:
        case 14: return Suggest(At::Rescue, Script::GoToRescue);
        case 7:
        case 11:
        case 13:
        case 15: Guider().m_iGuidMissionId = 0; [[fallthrough]];  // These long hauls are pointed out only once.
        case 4:
        case 6: return QXGuidIndex::Suggest(At::Bar);
        // At level 49 the hand goes to the bar, from 50 on to the card buildings.
        case 8: return QXGuidIndex::Suggest(HasLevel(GuideLevel::BuildingUpgrade) ? At::CardBuildings : At::Bar);
        case 9: return QXGuidIndex::Suggest(At::Girl);
        case 12: return QXGuidIndex::Suggest(At::BadMan);
        case 16: return QXGuidIndex::Suggest(At::Rank);
    }
}

}  // namespace

void QXMainUILayer::CheckGuide() {
    const EGameGuidStep step = Guider().GetCurrentGuidStep();
    // False only at the welcome step, where passes() then refuses the Guide and FullPackage
    // buttons. It is written before the early return, so it is up to date even while
    // m_bEquipShowing is set.
    m_bGuidChecked = step != kGuidStepMainScreen;
    if (m_bEquipShowing) return;

    switch (step) {
        case kGuidStepMainScreen: QXGuidDialog::ShowDialog(QXGuidDialog::kWelcomeScript); break;
        case kGuidStepFirstRescue: LeadToRescue(); break;
        case kGuidStepEquipGirl: LeadToNewGirl(); break;
        case kGuidStepMoreRescues:
            if (LeadToRescue()) QXGuidDialog::ShowDialog(Script::RescueMore);
            break;
        case kGuidStepMissions:
            Guider().SetGuidStep(kGuidStepNone);
            Suggest(At::Activities, Script::Farewell);
            break;
        case kGuidStepReincarnate: Suggest(At::Reincarnation, Script::Reincarnation); break;
        default: QXGuidIndex::ShowGuid(false);
    }
}

void QXMainUILayer::CheckExtraGuid() {
    Utility::QXGameGuider& guider = Guider();
    if (guider.GetCurrentGuidStep() != kGuidStepNone || m_bEquipShowing) return;
    // A level guide may begin only with no mission in hand and no new one waiting to be shown.
    // These tests have to come first, because BeginLevelGuide opens dialogues and sets flags as it
    // runs.
    if (guider.GetCurrentGuidMissionID() == 0 && !guider.IsShowNewGuidMission() && BeginLevelGuide()) return;
    if (!guider.IsCurrentGuidMissionFinished()) return LeadToMission(guider.GetCurrentGuidMissionID());

    guider.m_iGuidMissionId = 0;
    guider.IsShowNewGuidMission() ? QXGuidIndex::Suggest(At::Activities) : QXGuidIndex::ShowGuid(false);
}
