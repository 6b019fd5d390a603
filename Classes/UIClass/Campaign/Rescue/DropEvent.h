// A treasure box on the walk: it opens, the player laughs, and its card is shown.
#pragma once

#include "StepEvent.h"

class QXDropBoxUI;

namespace QXGame {

class DropEvent : public StepEvent {
public:
    DropEvent() : StepEvent(ESceneEventType::Drop) {}

    bool TrigerEvent(int parameter) override;
    bool IsEventEnd() const override { return m_phase == Phase::Ended; }
    bool Update(float total, float delta) override;

private:
    enum class Phase { Opening, AwaitingAnswer, RewardShown, Ended };

    /// Null, and logged, if the step has none.
    QXDropBoxUI* box() const;
    void takeAnswer();

    Phase m_phase = Phase::Ended;
    float m_timer = 0;
};

}  // namespace QXGame
