// A tip on a dark plate that appears at a point and fades away.
#pragma once

#include <string_view>

#include "QXLabelTTF.h"
#include "engine/Sprite.h"

class HJFloatTipUI : public engine::Layer {
public:
    static constexpr float kUsualSeconds = 1.5f;

    static engine::Ref<HJFloatTipUI> layer();
    static void showTip(std::string_view text, engine::Point place, float seconds = kUsualSeconds);

    void setMsg(std::string_view text, engine::Point place, float seconds);
    void close() { removeFromParent(); }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;

    QXLabelTTF* m_pTipText = nullptr;
    engine::Sprite* m_pTipBackGround = nullptr;
    engine::Point m_place;
    float m_seconds = kUsualSeconds;
};
