// The activity centre's page of the week and month cards: each is bought with money, and then gives diamonds once a
// day for its days.
#pragma once

#include "Toolkit.h"

class QXActivityRecharge : public engine::Layer {
public:
    static engine::Ref<QXActivityRecharge> CreateLayer() { return LoadLayout<QXActivityRecharge>(); }

    /// Draw the week's and the month's half.
    void setForInfo() { drawHalf(m_week); }
    void setForInfo2() { drawHalf(m_month); }

    void bind(engine::Binder& layout) override;

private:
    struct Half {
        bool month = false;
        engine::Label* price = nullptr;
        engine::Label* diamonds = nullptr;
        engine::Label* state = nullptr;
        engine::Label* timer = nullptr;
        engine::Label* tip = nullptr;
        engine::Button* button = nullptr;
        /// As last drawn.
        uint32_t claimsLeft = 0;
        uint32_t wait = 0;
    };

    void onEnter() override;
    void onExit() override;
    void onTimer();
    void tick(Half& half);
    void drawHalf(Half& half);
    void onGo(Half& half);

    Half m_week;
    Half m_month{.month = true};
    engine::Node* m_pRuleTip = nullptr;
};
