/*
 * Shows one guide mission, found by its index in the shared list, and lets its reward be claimed
 * or its guide be started. SetInfo sets texts, colours and buttons from the mission's state.
 * onReward sends the claim and notes it in the shared data, so that the cells together have one
 * claim under way at a time. onGuid hands the mission to the game guider and leaves the scene.
 */
#include "QXActivityGuidMissionCell.h"

#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXGameGuider.h"
#include "QXLabelTTF.h"
#include "ScriptTables.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXActivityGuidMissionCell, "QXActivityGuidMissionCell.ccbi");

using QXGame::GuidMissionData;
using QXGame::Logic;
using State = QXGame::GuidMissionState;

namespace {

constexpr uint32_t kFlirtStreakMission = 6;
constexpr float kBlinkSeconds = 0.5f;
constexpr engine::Color kClaimableText{55, 255, 55}, kFinishedText{128, 128, 128}, kUnmetName{255, 200, 55};

}  // namespace

engine::Ref<QXActivityGuidMissionCell> QXActivityGuidMissionCell::CreateCell(size_t index) {
    const auto cell = LoadLayout<QXActivityGuidMissionCell>();
    if (cell) cell->SetInfo(index);
    return cell;
}

void QXActivityGuidMissionCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pName", m_pName);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pGuidButton", m_pGuidButton);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.member("m_pIconFlag", m_pIconFlag);
    layout.handler("onReward", &QXActivityGuidMissionCell::onReward);
    layout.handler("onGuid", &QXActivityGuidMissionCell::onGuid);
}

void QXActivityGuidMissionCell::SetInfo(size_t index) {
    const auto& missions = Logic().guideMissions().missions;
    // An index past the end gives null just as a missing record does, so both cases hide the body.
    const GuidMissionRecord* row =
        index < missions.size() ? QXGuidMission::getInstance()->getData(missions[index].id) : nullptr;
    // The table shows any cell that is in view, so it is the body that hides.
    if (!row) return m_pBody->setVisible(false);

    // A copy, because the button handlers use it later, when the shared list may have been worked
    // out afresh.
    m_mission = missions[index];
    m_pName->setString(row->name);
    m_pDesc->setString(row->description);
    m_pReward->setString(row->rewardText);
    colorTexts();
    m_pRewardButton->setVisible(m_mission.state == State::Claimable);
    m_pIconFlag->setVisible(m_mission.state == State::Finished);

    // Only the last mission of the list can be the next one: of five, index 4, and only while it
    // is unmet.
    const bool isNext = m_mission.state == State::NotMet && index + 1 == missions.size();
    const bool isOpening = m_mission.id <= GuidMissionData::kOpeningMissions;
    // An opening mission gets the guide button, blinking, whatever its record says; a later one
    // needs canGo.
    m_pGuidButton->setVisible(isNext && (isOpening || row->canGo));
    if (isNext && isOpening) Utility::blinkRed(m_pGuidButton, kBlinkSeconds);
}

void QXActivityGuidMissionCell::colorTexts() {
    const engine::Color color = m_mission.state == State::Claimable  ? kClaimableText
                                : m_mission.state == State::Finished ? kFinishedText
                                                                     : engine::kWhite;
    // An unmet mission has a name in its own colour over white texts; in the other states all
    // three share one colour.
    m_pName->setColor(m_mission.state == State::NotMet ? kUnmetName : color);
    m_pDesc->setColor(color);
    m_pReward->setColor(color);
}

void QXActivityGuidMissionCell::onReward() {
    GuidMissionData& missions = Logic().guideMissions();
    const uint32_t reward = missions.GetMissionReward(m_mission.id);
    // A reward of 0 sends nothing, and a claim under way from any cell holds back the next.
    if (reward == 0 || missions.claimUnderWay != 0) return;
    // Noted only if the request went out; otherwise later claims would be held back by one that
    // was never sent.
    if (NetWorker::RequestAdoptGuidReward(reward, false) == kRequestSent) missions.claimUnderWay = m_mission.id;
}

void QXActivityGuidMissionCell::onGuid() {
    Utility::QXGameGuider& guider = Guider();
    // A guide that is already running is not interrupted.
    if (guider.GetCurrentGuidStep() != kGuidStepNone) return;
    // The streak is counted from 0 for this mission, leaving out wins from before the guide.
    if (m_mission.id == kFlirtStreakMission) guider.m_iFlirtWinStreak = 0;
    guider.m_iGuidMissionId = guider.m_iCheckMissionId = m_mission.id;
    engine::director().popScene();
}
