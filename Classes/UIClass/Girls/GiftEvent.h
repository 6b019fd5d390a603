// What happens on the square where the gift board's player lands: the gift on its counter can be picked up, or its
// star raised at a chance, plainly or for diamonds. The answer goes to the server, and the board moves by its reply.
// The rescue walk keeps one too, which it never starts.
#pragma once

#include <cstdint>

#include "QXCardRewardDialog.h"
#include "QXDialog.h"
#include "SceneEvent.h"

namespace QXGame {

class GiftGameStage;

class GiftEvent : public SceneEvent, public QXDialogDelegate, public QXCardRewardDialogDelegate {
public:
    enum class State {
        Ended = 0,
        Speak = 1,
        Pause = 3,
        Choosing = 4,
        Sent = 5,
        RewardShown = 6,
        Success = 7,
        Waiting = 8
    };
    enum class Word { None = 0, Tip = 1, Success = 2, Failure = 3 };

    GiftEvent() : SceneEvent(ESceneEventType::Gift) {}

    bool TrigerEvent(int counter) override;
    bool IsEventEnd() const override { return m_state == State::Ended; }
    bool Update(float total, float delta) override;

    void onButtonClick(QXDialogButtonType button) override;
    void onRewardShowFinished() override;

    State state() const { return m_state; }

private:
    /// Null unless its stage is the gift board.
    GiftGameStage* board() const;
    void openDialog();
    void answerByItself();
    void send(uint8_t option);
    void takeAnswer();
    void refused(int word);
    void _ProcessEventOp();

    State m_state = State::Ended;
    int m_counter = 0;
    uint32_t m_card = 0;
    Word m_word = Word::None;
    float m_waitSeconds = 0;
    float m_waited = 0;
    bool m_reopen = false;
    bool m_offerRecharge = false;
};

}  // namespace QXGame
