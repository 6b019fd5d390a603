// One card in flight, with the share of the attack that it carries.
#pragma once

#include "engine/Sprite.h"

class QXFightFlyCard : public engine::Layer {
public:
    static engine::Ref<QXFightFlyCard> CreateCard(uint32_t templateId);

    /// Girls, children and unknown cards fly without an icon.
    void SetCard(uint32_t templateId);
    void SetEffectType(uint32_t quality, bool facingRight);

    void bind(engine::Binder& layout) override;

    int damage = 0;
    int heal = 0;

private:
    engine::Sprite* m_pGround = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    uint32_t m_templateId = 0;
};
