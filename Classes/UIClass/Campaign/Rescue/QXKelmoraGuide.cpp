// The rescue map's part in the tutorial, and the rewards that it presents after a walk.

#include "QXGameGuider.h"
#include "QXGirlShowRescue.h"
#include "QXGuidIndex.h"
#include "QXKelmoraUI.h"
#include "QXSaveGirlData.h"
#include "QXStarRewardDialog.h"
#include "RewardSlots.h"
#include "Role.h"
#include "engine/Director.h"

using namespace QXGame;
using engine::Point;

namespace {

enum Script : uint32_t {
    kScriptFirstRescue = 16,
    kScriptGoMeetHer = 20,
    kScriptSecondRescue = 24,
    kScriptThirdRescue = 33,
    kScriptRescuesDone = 40,
    kScriptMissionDone = 45,
};

enum Task : uint32_t { kFirstTask = 1, kSecondTask, kThirdTask, kFourthTask };

/// The guide mission that asks for the first ten rescues.
constexpr uint32_t kTenRescuesMission = 10;
constexpr uint32_t kTaskAfterTenRescues = 11;

constexpr Point kGoFightButton{388, 62};
// All three lie on the quit button.
constexpr Point kQuitToMeetHer{453, 298}, kQuitAfterRescues{454, 298}, kQuitForMission{458, 297};

/// What the hand has pointed at so far on the way into a task.
enum Pointed { kAtNothing, kAtGirl, kAtGoFight };

// The task to be rescued next, not the last one done: a value of 3 means that tasks 1 and 2 are
// behind the player.
uint32_t NextTask() {
    return Center().role().propelProgress;
}

/// The scripts get no delegate: another `checkGuid` would move the hand on too early.
void PointAndSay(Point target, Script script) {
    QXGuidIndex::ShowGuid(true, target);
    QXGuidDialog::ShowDialog(script);
}

void EndTutorial() {
    Guider().SetGuidStep(kGuidStepNone);
    QXGuidIndex::ShowGuid(false);
}

}  // namespace

// Called after an entry, a button or a closed dialog, and goes one step further each time. A task
// reward comes first: if its dialog opens, the rest waits until `onRewardOver` calls back. Callers
// must not add calls of their own lightly, since in a rescue step each one moves the hand to its
// next target.
void QXKelmoraUI::checkGuid() {
    if (QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardGuide)) return;
    const bool backFromMission = m_sceneState == SceneState::BackFromMission && m_currentTaskId != 0;
    // Credited before the switch, so that the record holds the new stars by the time the selected
    // girl updates hers at the end.
    if (backFromMission) creditNewStars();

    switch (Guider().GetCurrentGuidStep()) {
        case kGuidStepNone:
        case kGuidStepOver:
            QXGuidIndex::ShowGuid(false);
            if (backFromMission) guideAfterMission();
            break;
        case kGuidStepFirstRescue:
            // The first rescue may be done already. With task 2 next, the step moves on and the
            // function starts over, so the new step is handled within the same call.
            if (NextTask() != kFirstTask) {
                Guider().NextGuidStep();
                return checkGuid();
            }
            _guidPropel1();
            break;
        case kGuidStepEquipGirl: PointAndSay(kQuitToMeetHer, kScriptGoMeetHer); break;
        case kGuidStepMoreRescues:
            // The next task picks the guide within this one step; a value outside 2 to 4 ends the
            // tutorial.
            switch (NextTask()) {
                case kSecondTask: _guidPropel2(); break;
                case kThirdTask: _guidPropel3(); break;
                case kFourthTask: _guidPropel4(); break;
                default: EndTutorial();
            }
            break;
        default: break;
    }
    if (backFromMission && m_selectedGirl) m_selectedGirl->UpdateStarState(true);
}

// A dialog may hang on the map or directly on the running scene, so the children of both are
// searched, but not their descendants.
bool QXKelmoraUI::showsReward() const {
    const auto isReward = [](const engine::Ref<engine::Node>& node) {
        return dynamic_cast<const QXStarRewardDialog*>(node.get()) ||
               dynamic_cast<const QXGuidTaskRewardDialog*>(node.get());
    };
    const engine::Scene* scene = engine::director().runningScene();
    return std::ranges::any_of(children(), isReward) || (scene && std::ranges::any_of(scene->children(), isReward));
}

// Taking `newStars` leaves 0 behind, so a later `checkGuid` cannot credit the same walk twice. The
// record can rise but not fall: 2 new stars replace a 1 and leave a 3 alone. It is read whole,
// changed and written back, which keeps its other fields.
void QXKelmoraUI::creditNewStars() {
    QXSaveGirlData& rescues = Logic().saveGirl();
    const uint32_t stars = std::exchange(rescues.newStars, 0);
    victory_state record = rescues.GetPassStarByID(m_currentTaskId);
    if (stars <= record.stars) return;
    record.stars = static_cast<uint8_t>(stars);
    rescues.SetPassStarByID(m_currentTaskId, record);
}

// Reached with no tutorial step in progress. Once task 11 is next, the hand goes to the quit
// button instead of a star reward, provided that the tenth mission is the one being checked.
// Clearing both mission ids keeps that from happening twice.
void QXKelmoraUI::guideAfterMission() {
    if (NextTask() != kTaskAfterTenRescues) {
        if (!RewardedCards(kRewardRescueStars).empty())
            QXStarRewardDialog::ShowDialog(kRescueVictory, RewardSlot(kRewardRescueStars).value, true);
    } else if (Guider().GetCurrentGuidStep() == kGuidStepNone && Guider().m_iCheckMissionId == kTenRescuesMission) {
        PointAndSay(kQuitForMission, kScriptMissionDone);
        Guider().m_iGuidMissionId = Guider().m_iCheckMissionId = 0;
    }
}

// The script opens in the call that has just moved the hand to the girl. The next call moves it on
// to the fight button and stays silent, as does a call without strength, which leaves the counter
// at `kAtNothing`.
void QXKelmoraUI::guideRescue(uint32_t script) {
    _guidGoPropel();
    if (m_guideCounter == kAtGirl) QXGuidDialog::ShowDialog(script);
}

void QXKelmoraUI::_guidGoPropel() {
    switch (m_guideCounter) {
        case kAtNothing:
            if (Role::getInstance()->getStrength() == 0) return EndTutorial();
            // Girls stand in the order of their tasks, so task 3 is at index 2; the remainder
            // brings the tasks of later chapters back to the first index.
            QXGuidIndex::ShowGuid(true, m_girls[(NextTask() - 1) % m_girls.size()]);
            m_guideCounter = kAtGirl;
            break;
        case kAtGirl:
            QXGuidIndex::ShowGuid(true, kGoFightButton);
            m_guideCounter = kAtGoFight;
            break;
        default: QXGuidIndex::ShowGuid(false);
    }
}

void QXKelmoraUI::_guidPropel1() {
    guideRescue(kScriptFirstRescue);
}

void QXKelmoraUI::_guidPropel2() {
    guideRescue(kScriptSecondRescue);
}

void QXKelmoraUI::_guidPropel3() {
    guideRescue(kScriptThirdRescue);
}

void QXKelmoraUI::_guidPropel4() {
    // Lets the farewell through once per entry; `onEnter` clears the flag.
    if (std::exchange(m_guidedOut, true)) return;
    Guider().NextGuidStep();
    PointAndSay(kQuitAfterRescues, kScriptRescuesDone);
}
