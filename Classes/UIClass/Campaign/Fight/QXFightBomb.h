// The bomb of the chance-hit skill. It is thrown, counts down, and goes off or turns out a dud.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXFightBoy;
class QXFightTopPannel;

class QXFightBomb : public engine::Layer {
public:
    /// With `back` it bounces off the target and returns to the thrower.
    void ShowEffectShot(const QXFightBoy* from, const QXFightBoy* to, bool back);
    /// The boy and the panel must outlast the countdown.
    void ShowEffectDamage(QXFightBoy* boy, bool hit, QXFightTopPannel* panel, int damage);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;

private:
    void _onBombEnd(QXFightBoy* boy, QXFightTopPannel* panel, int damage);
    void fizzle();

    engine::Sprite* m_pBomb = nullptr;
    engine::Sprite* m_pBombEffect1 = nullptr;
    engine::Sprite* m_pBombEffect2 = nullptr;
    engine::Node* m_pBombLayer = nullptr;
    engine::Label* m_pBombTip = nullptr;
};
