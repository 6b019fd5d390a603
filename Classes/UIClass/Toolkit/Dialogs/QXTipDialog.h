// A notice with one button, which drifts in and shakes. No screen opens it at present.
#pragma once

#include <string_view>

#include "QXNoTouchLayer.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXTipDialog : public engine::Layer {
public:
    /// With no text, the layout's stays.
    static void ShowTipDialog(std::string_view text);

    void SetTipGirlByID(uint32_t cardId);

    void RotateFunc();
    void RotateFuncN(engine::Node*) { RotateFunc(); }
    void RotateFuncND(engine::Node*, void*) { RotateFunc(); }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onYes() { removeFromParent(); }

    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pTipImage = nullptr;
    QXNoTouchLayer* m_pNoTouchLayer = nullptr;
    engine::Node* m_pRootLayer = nullptr;
    engine::Button* m_pOkButton = nullptr;
};
