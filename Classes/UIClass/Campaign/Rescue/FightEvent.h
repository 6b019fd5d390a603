// A fight on the walk: the banner, a few words from both sides, and then the playback of what the server decided.
#pragma once

#include <string>
#include <vector>

#include "QXSayDialog.h"
#include "StepEvent.h"

namespace QXGame {

class FightEvent : public StepEvent, public QXSayDialogDelegate, public engine::Mortal {
public:
    FightEvent() : StepEvent(ESceneEventType::Fight) {}

    bool TrigerEvent(int parameter) override;
    bool IsEventEnd() const override { return m_phase == Phase::Ended; }
    bool Update(float total, float delta) override;

    void SkipSayWord();
    void OnSayDialogEnd() override { m_bubble = nullptr; }

private:
    enum class Phase { Dialogue, AwaitingAnswer, FightShown, FightClosed, Ended };

    bool _showWord();
    void takeAnswer();
    void showFight();
    void loseForLackOfStrength();

    Phase m_phase = Phase::Ended;
    std::vector<std::string> m_lines;
    size_t m_nextLine = 0;
    engine::Weak<QXSayDialog> m_bubble;
};

}  // namespace QXGame
