// What the walk's fights and boxes share: each reports its step to the server, and polls for the answer.
#pragma once

#include "SceneEvent.h"

namespace QXGame {

class PropelGameStage;

class StepEvent : public SceneEvent {
public:
    using SceneEvent::SceneEvent;

    /// Refuses any stage but the walk.
    bool Init(KXAppFrameWork::GameStage* stage) override;
    /// Whether the server never took the latest step, which then did not happen.
    bool WasRefused() const { return m_refused; }

protected:
    PropelGameStage& walk() const;

    /// False if the request could not be sent.
    bool reportStep();
    /// The spinner, if the answer is still out.
    static void awaitAnswer();
    /// The server has taken the step, and counts the next ones from it.
    static void acceptAnswer();
    void acceptRefusal();

private:
    bool m_refused = false;
};

}  // namespace QXGame
