// The tutorial's steps and missions on the flirt screen.
#include "QXFlirtGirlUI.h"

#include "OwnRole.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "Toolkit.h"

namespace {

constexpr int kText2MissionDone = 340;

constexpr float kToastSeconds = 2;

// The tutorial.
constexpr uint32_t kFlirtScript = 25, kFirstMissionScript = 44, kMissionDoneScript = 45;
constexpr engine::Point kFirstOpponent{55, 160};
constexpr float kOpponentStep = 100;
constexpr engine::Point kClosePoint{458, 297};
constexpr int kStreakMission = 6;
constexpr int kStreakNeeded = 4;
constexpr int kTutorialLevel = 19, kLaterMissionLevel = 29;

}  // namespace

void QXFlirtGirlUI::_checkGuid() {
    const EGameGuidStep step = Guider().GetCurrentGuidStep();
    if (step == kGuidStepFlirt) {
        // onEnter resets the counter, so the pointer and the script show once per entry. The step
        // is cleared either way, and later calls go on to the missions.
        if (m_iGuideStep++ == 0) {
            QXGuidIndex::ShowGuid(true, kFirstOpponent, kGuidAuto, nullptr, true);
            QXGuidDialog::ShowDialog(kFlirtScript, nullptr, true);
        }
        Guider().SetGuidStep(kGuidStepNone);
        return;
    }
    if (step == kGuidStepOver) return QXGuidIndex::ShowGuid(false);
    if (step != kGuidStepNone) return;

    const int level = static_cast<int>(Player().getLevel());
    // Points to the way out and ends the guided mission. The checked mission id is cleared only
    // when asked, since some cases leave it standing.
    const auto missionDone = [](bool both) {
        QXGuidIndex::ShowGuid(true, kClosePoint);
        QXGuidDialog::ShowDialog(kMissionDoneScript, nullptr, true);
        Guider().m_iGuidMissionId = 0;
        if (both) Guider().m_iCheckMissionId = 0;
    };
    switch (Guider().m_iCheckMissionId) {
        case 1:
            // Up to level 19 the player is sent to an opponent; from level 20 the mission counts
            // as done.
            if (level <= kTutorialLevel) {
                // One of the first four places at random: r runs from 0 to 3, giving x of 55, 155,
                // 255 or 355.
                const auto r = static_cast<float>(lrand48() % 4);
                QXGuidIndex::ShowGuid(true, kFirstOpponent + engine::Point{kOpponentStep * r, 0}, kGuidAuto, nullptr,
                                      true);
                QXGuidDialog::ShowDialog(kFirstMissionScript, nullptr, true);
                break;
            }
            missionDone(false);
            QXErrorPopUI::showPop(Text2(kText2MissionDone), EPopMsgType::Success, nullptr, kToastSeconds);
            break;
        case 4:
            if (level > kLaterMissionLevel) {
                missionDone(false);
                QXErrorPopUI::showPop(Text2(kText2MissionDone), EPopMsgType::Success, nullptr, kToastSeconds);
            }
            break;
        case kStreakMission:
            // Strictly more than four, so it takes the fifth win in a row, which matches the
            // countdown in countStreak.
            if (Guider().m_iFlirtWinStreak > kStreakNeeded) missionDone(false);
            break;
        case 7:
        case 11:
        case 13:
        case 15:
            // These missions share the guider's own check, and clear both ids when it passes.
            if (Guider().IsCurrentCheckMissionOK()) missionDone(true);
            break;
        // With no mission for this screen, a pointer left from before is hidden.
        default: QXGuidIndex::ShowGuid(false);
    }
}
