// One counter of the gift board, with the gift that stands on it. A gift that the girl wants glows.
#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXStarBar;

class QXGiftShowModel : public engine::Layer {
public:
    static engine::Ref<QXGiftShowModel> CreateModel(uint32_t cardId);

    uint32_t card() const { return m_card; }
    /// Animated, the old gift swells and fades before the new one comes back.
    void SetGiftCard(uint32_t cardId, bool animate, bool wanted);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void _updateState();

    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pHitParticle = nullptr;
    engine::Label* m_pName = nullptr;
    QXStarBar* m_pStar = nullptr;

    uint32_t m_card = 0;
    bool m_wanted = false;
    float m_iconScale = 1;
};
