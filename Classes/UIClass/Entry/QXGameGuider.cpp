// The tutorial's progress and the guide missions.
#include "QXGameGuider.h"

#include "GameLogicInfo.h"
#include "GuidMissionData.h"
#include "NetRole.h"

namespace Utility {

using QXGame::Logic;

namespace {

// Any state other than NotMet counts, so a mission stays met in whatever state follows.
bool IsMissionMet(uint32_t id) {
    return Logic().guideMissions().GetMissionState(id) != QXGame::GuidMissionState::NotMet;
}

}  // namespace

QXGameGuider& QXGameGuider::GetSigleton() {
    // Built on first use, which is also when its reference members bind to the fields of
    // QXGame::Hints().
    static QXGameGuider guider;
    return guider;
}

EGameGuidStep QXGameGuider::GetCurrentGuidStep() {
    return EGameGuidStep{Logic().guide.step};
}

void QXGameGuider::SetGuidStep(EGameGuidStep step) {
    NetRole::SetGuidStep(step);
}

void QXGameGuider::NextGuidStep() {
    const EGameGuidStep step = GetCurrentGuidStep();
    // From kGuidStepOver, 11, or beyond it goes to 0, which ends the tutorial; below that it adds
    // one. Step 7 therefore leads to 8, a value without a name in the enum.
    SetGuidStep(step >= kGuidStepOver ? kGuidStepNone : EGameGuidStep{step + 1});
}

bool QXGameGuider::IsFlagGuidFinish(EGameGuidFlag flag) {
    return Logic().guide.IsFlagGuidFinish(flag);
}

void QXGameGuider::SetFlagGuidFinish(EGameGuidFlag flag) {
    NetRole::SetFlagGuidFinish(flag);
}

bool QXGameGuider::IsGuidRewardAdopt(int reward) {
    return Logic().guide.IsGuidRewardAdopt(reward);
}

void QXGameGuider::SetGuidRewardAdopt(int reward) {
    // Written straight to the local guide state, unlike steps and flags, which go through NetRole.
    Logic().guide.SetGuidRewardAdopt(reward);
}

uint32_t QXGameGuider::GetCurrentGuidMissionID() const {
    return GetCurrentGuidStep() == kGuidStepNone ? m_iGuidMissionId : 0;
}

bool QXGameGuider::IsCurrentGuidMissionFinished() const {
    // Having no mission counts as finished. The member is read directly, so a running tutorial
    // does not hide the mission here as it does in GetCurrentGuidMissionID.
    return m_iGuidMissionId == 0 || IsMissionMet(m_iGuidMissionId);
}

bool QXGameGuider::IsShowNewGuidMission() {
    return !Logic().guideMissions().IsFinsihFirst4();
}

bool QXGameGuider::IsCurrentCheckMissionOK() const {
    // No mission to check gives false, the reverse of IsCurrentGuidMissionFinished.
    if (m_iCheckMissionId == 0) return false;
    // Brings the mission states up to date before one is read.
    Logic().guideMissions().RecheckData();
    return IsMissionMet(m_iCheckMissionId);
}

}  // namespace Utility
