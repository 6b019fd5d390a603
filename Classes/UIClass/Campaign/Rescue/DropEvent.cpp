/*
 * Runs a box step in phases: TrigerEvent reports the step and opens the box, and Update then waits
 * out the opening, polls the shared eventWord for an answer, shows the card and ends. Update moves
 * on by one phase a call at most, and a step that fails to report leaves the phase as it was.
 */
#include "DropEvent.h"

#include "MissionState.h"
#include "PropelGameStage.h"
#include "QXDialogManager.h"
#include "QXDropBoxUI.h"
#include "RewardSlots.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

constexpr float kOpeningSeconds = 2;

}  // namespace

bool DropEvent::TrigerEvent(int) {
    if (!reportStep()) return false;
    m_timer = 0;
    m_phase = Phase::Opening;
    walk().laugh();
    if (QXDropBoxUI* found = box()) found->SetOpen(true);
    return true;
}

bool DropEvent::Update(float, float delta) {
    switch (m_phase) {
        case Phase::Opening:
            m_timer += delta;
            if (m_timer <= kOpeningSeconds) break;
            awaitAnswer();
            m_phase = Phase::AwaitingAnswer;
            break;
        case Phase::AwaitingAnswer: takeAnswer(); break;
        case Phase::RewardShown:
            // A missing box skips only the fade; the phase still moves on to Ended.
            if (QXDropBoxUI* emptied = box()) emptied->SetFade(true);
            walk().pose(PropelGameStage::Pose::Idle);
            m_phase = Phase::Ended;
            break;
        case Phase::Ended: break;
    }
    return true;
}

QXDropBoxUI* DropEvent::box() const {
    auto* box = dynamic_cast<QXDropBoxUI*>(walk().currentObject());
    ENGINE_CHECK(box);
    return box;
}

void DropEvent::takeAnswer() {
    const int word = Logic().propel().eventWord;
    if (word == kWordPending) return;
    // Any word but pending and done counts as a refusal: the box shuts again and the event ends
    // with no card.
    if (word != kWordDone) {
        acceptRefusal();
        if (QXDropBoxUI* untouched = box()) untouched->SetOpen(false);
        m_phase = Phase::Ended;
        return;
    }
    acceptAnswer();
    m_phase = Phase::RewardShown;
    if (const auto cards = TakeRewardedCards(kRewardDrop); !cards.empty())
        QXDialogManager::GetSingletion().ShowCardReward(cards.front());
}

}  // namespace QXGame
