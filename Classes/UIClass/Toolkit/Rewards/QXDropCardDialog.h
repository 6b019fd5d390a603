// Presents a newborn child, over a turning halo. Any touch closes it.
#pragma once

#include "engine/Sprite.h"

class QXLabelTTF;
class QXMainModelUI;

class QXDropCardDialog : public engine::Layer {
public:
    /// Without a parent, in the running scene. Null, and logged, for anything but a child card.
    static QXDropCardDialog* showDropCard(uint32_t templateId, engine::Node* parent = nullptr);

    void setData(uint32_t templateId) { m_templateId = templateId; }
    void close() { removeFromParent(); }

    void bind(engine::Binder& layout) override;
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
    void onTouchEnded(const engine::Touch&) override;

protected:
    void onEnter() override;

private:
    engine::ColorLayer* m_layerBg = nullptr;
    engine::Layer* m_layerRoot = nullptr;
    engine::Sprite* m_spriteGuangQuan = nullptr;
    QXLabelTTF* m_labelName = nullptr;
    QXMainModelUI* m_pMainModel = nullptr;

    uint32_t m_templateId = 0;
};
