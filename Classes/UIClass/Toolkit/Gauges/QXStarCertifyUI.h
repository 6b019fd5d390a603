// The badge of a player's star certificate. A tap tells what it was given for.
#pragma once

#include "engine/Button.h"
#include "engine/Label.h"

class QXStarCertifyUI : public engine::Layer {
public:
    static constexpr int kMostStars = 10;
    enum ClickMode { kTellsHonour = 0, kTellsBenefit = 1 };

    static engine::Ref<QXStarCertifyUI> CreateStarCertify(int star);

    /// Below 1 the badge is hidden.
    void SetStar(int star, int clickMode = kTellsHonour);
    void ShowStamp();
    void SetClickable(bool clickable) { m_button->setEnabled(clickable); }

    void addChild(engine::Ref<engine::Node> child) override;
    void onLoaded() override { m_baseScale = m_badge->scaleX(); }

private:
    void onClick();
    std::string explanation() const;

    int m_star = 3;
    int m_clickMode = kTellsHonour;
    engine::Button* m_button = nullptr;
    engine::Label* m_badge = nullptr;
    float m_baseScale = 1;
};
