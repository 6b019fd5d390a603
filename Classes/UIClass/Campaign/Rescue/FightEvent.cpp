/*
 * Plays a fight step from banner to result. TrigerEvent reports the step and loads the dialogue,
 * Update shows one line after another and then polls the shared eventWord, and takeAnswer picks
 * the fight, the strength dialog or a refusal. The fight itself is tracked through the shared
 * sceneShown flag: showFight sets it, and Update goes on once it is cleared.
 */
#include "FightEvent.h"

#include <algorithm>

#include "CampaignTables.h"
#include "MissionState.h"
#include "PropelGameStage.h"
#include "QXFightScene.h"
#include "QXGameGuider.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXTaskRoundTip.h"
#include "ResultCode.h"
#include "RewardSlots.h"
#include "Role.h"

namespace QXGame {

namespace {

constexpr uint32_t kTutorialTask = 1;

}  // namespace

bool FightEvent::TrigerEvent(int) {
    if (!reportStep()) return false;

    const PropelTaskRecord& task = walk().task();
    const std::vector<uint32_t>& fights = task.scene->fightSteps;
    // With fight steps 2, 5 and 9, step 5 is found at index 1, so one fight came before it and the
    // banner shows round 2 of 3.
    const size_t fightsBefore = std::ranges::find(fights, uint32_t(walk().currentStep())) - fights.begin();
    QXTaskRoundTip::ShowRound(fightsBefore + 1, fights.size());

    const bool last = walk().IsFinishTask();
    const size_t slot = last ? QXPropelWordRecord::kLastFightSlot : QXPropelWordRecord::kFirstFightSlot + fightsBefore;
    m_lines = QXPropelScriptTable::getInstance()->getLines(task.sceneId, slot);
    m_nextLine = 0;
    m_bubble = nullptr;

    // The test for zero keeps the unsigned subtraction from wrapping round to a huge number.
    if (const uint32_t strength = Role::getInstance()->getStrength(); strength > 0)
        walk().strengthPanel().ShowValueSub(strength - 1);

    Guider().m_iGuidJobState = last ? task.id : 0;
    Guider().m_bFightGuidPending =
        Guider().GetCurrentGuidStep() == kGuidStepFirstRescue && task.id == kTutorialTask && fightsBefore == 0;
    m_phase = Phase::Dialogue;
    return true;
}

bool FightEvent::Update(float, float) {
    switch (m_phase) {
        case Phase::Dialogue:
            // A bubble on screen holds the phase. OnSayDialogEnd clears it, and the next update
            // shows the next line or, with none left, starts waiting for the answer.
            if (m_bubble || _showWord()) break;
            awaitAnswer();
            m_phase = Phase::AwaitingAnswer;
            break;
        case Phase::AwaitingAnswer: takeAnswer(); break;
        case Phase::FightShown:
            if (!Logic().fight().sceneShown) m_phase = Phase::FightClosed;
            break;
        case Phase::FightClosed: m_phase = Phase::Ended; break;
        case Phase::Ended: break;
    }
    return true;
}

void FightEvent::SkipSayWord() {
    if (m_bubble) m_bubble->FadeOut();
}

bool FightEvent::_showWord() {
    while (m_nextLine < m_lines.size() && m_lines[m_nextLine].empty()) ++m_nextLine;
    if (m_nextLine == m_lines.size()) return false;

    // The index counts skipped empty lines too, and its parity picks the speaker: of "a", "", "b",
    // both spoken lines are the player's.
    SShowSayDialogData word = walk().ShowWord(m_nextLine++, m_lines);
    word.delegate = this;
    m_bubble = QXSayDialog::SayWord(word).get();
    return true;
}

void FightEvent::takeAnswer() {
    Logic().fight().sceneShown = false;
    switch (Logic().propel().eventWord) {
        case kWordPending: break;
        case kWordDone: showFight(); break;
        case ResultCode::NotEnoughStrength: loseForLackOfStrength(); break;
        default: acceptRefusal(); m_phase = Phase::Ended;
    }
}

void FightEvent::showFight() {
    acceptAnswer();
    m_phase = Phase::FightShown;
    SFightInfo& fight = Logic().fight();
    fight.wonCards.clear();
    for (const uint32_t card : TakeRewardedCards(kRewardFight)) fight.wonCards.push_back({card, 1});
    fight.sceneShown = true;
    QXFightScene::ShowFight(true);
}

void FightEvent::loseForLackOfStrength() {
    acceptAnswer();
    m_phase = Phase::Ended;
    SFightInfo& fight = Logic().fight();
    // concludeEvent goes by these fields: a lost fight moves the figure back, and zero coins leave
    // the money panel alone.
    fight.won = false;
    fight.coinsWon = fight.experienceWon = 0;
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, nullptr);
}

}  // namespace QXGame
