/*
 * Carries a step's report to the server and back through the mission's eventWord. reportStep sends
 * the steps since the last event and marks the word pending; accepting or refusing the answer sets
 * it idle. A refusal leaves stepsSinceEvent as it was, an acceptance starts it again from 0.
 */
#include "StepEvent.h"

#include "CampaignTables.h"
#include "GameLogicInfo.h"
#include "MissionState.h"
#include "NetCampaign.h"
#include "PropelGameStage.h"
#include "QXWaitingDialog.h"
#include "engine/Log.h"

namespace QXGame {

// The type is checked before the base keeps the stage, which is what lets walk() cast without a
// check.
bool StepEvent::Init(KXAppFrameWork::GameStage* stage) {
    return ENGINE_CHECK(dynamic_cast<PropelGameStage*>(stage)) && SceneEvent::Init(stage);
}

PropelGameStage& StepEvent::walk() const {
    return static_cast<PropelGameStage&>(*m_stage);
}

bool StepEvent::reportStep() {
    PropelMissionRTData& mission = Logic().propel();
    const auto steps = static_cast<uint16_t>(mission.stepsSinceEvent);
    m_refused = !ENGINE_CHECK(NetCampaign::RequestPropelEvent(walk().task().id, steps) == kRequestSent);
    if (!m_refused) mission.eventWord = kWordPending;
    return !m_refused;
}

void StepEvent::awaitAnswer() {
    if (Logic().propel().eventWord == kWordPending) QXWaitingDialog::ShowDialog(true);
}

void StepEvent::acceptAnswer() {
    Logic().propel().stepsSinceEvent = 0;
    Logic().propel().eventWord = kWordIdle;
}

void StepEvent::acceptRefusal() {
    m_refused = true;
    Logic().propel().eventWord = kWordIdle;
}

}  // namespace QXGame
