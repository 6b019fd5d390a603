// The banner that counts a walk's fights: "2" and "/3" slide together, and it is gone a second later.
#pragma once

#include "engine/Label.h"

class QXTaskRoundTip : public engine::Layer {
public:
    static void ShowRound(uint32_t number, int count);

    void bind(engine::Binder& layout) override;

private:
    void _setRoundInfo(uint32_t number, int count);
    void onEnter() override;
    void _onShowEnd() { removeFromParent(); }

    engine::Label* m_pTipLabel1 = nullptr;
    engine::Label* m_pTipLabel2 = nullptr;
};
