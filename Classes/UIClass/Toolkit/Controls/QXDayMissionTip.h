// The main screen's strip that names a daily mission, and leads to them all.
#pragma once

#include "engine/Button.h"

class QXLabelTTF;

class QXDayMissionTip : public engine::Layer {
public:
    /// Null hides the strip.
    void ShowTip(const char* text);

    void bind(engine::Binder& layout) override;
    void onLoaded() override { m_pClickButton->setOpacity(0); }

private:
    void onClick();

    engine::Button* m_pClickButton = nullptr;
    QXLabelTTF* m_pTip = nullptr;
};
