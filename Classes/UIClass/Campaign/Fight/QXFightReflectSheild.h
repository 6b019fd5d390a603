// The bubble around a boy who reflects damage, and the shot that sends it back.
#pragma once

#include "engine/Sprite.h"

class QXFightBoy;
class QXFightTopPannel;

class QXFightReflectSheild : public engine::Layer {
public:
    void ShowEffectSheild(const QXFightBoy* boy);
    /// The attacker and his panel must outlast the shot.
    void ShowEffectReflect(QXFightBoy* attacker, QXFightTopPannel* attackerPanel, int reflected);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pReflectSheild = nullptr;
    engine::Sprite* m_pReflectShoot = nullptr;
};
