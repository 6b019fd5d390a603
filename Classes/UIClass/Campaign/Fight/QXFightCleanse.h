// The winged cross that rises over a girl who cleanses and heals.
#pragma once

#include "engine/Sprite.h"

class QXFightTopPannel;

class QXFightCleanse : public engine::Layer {
public:
    /// The panel, which gains the heal at the end, must outlast the effect.
    void ShowEffect(QXFightTopPannel* panel, int heal);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override { m_home = m_pCrossLayer->position(); }

private:
    void shine();

    engine::Sprite* m_ftLeftFeather = nullptr;
    engine::Sprite* m_ftRightFeather = nullptr;
    engine::Node* m_pCrossLayer = nullptr;
    engine::Sprite* m_pLightEffect = nullptr;
    engine::Sprite* m_pFightCrossHeal = nullptr;
    engine::Point m_home;
};
