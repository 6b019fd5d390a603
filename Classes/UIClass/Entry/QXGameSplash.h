// The root of the scene stack: the logos at launch, then the progress bar of the start-up and of each game entry.
#pragma once

#include "OpenScreens.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXProgressBar;

class QXGameSplash : public engine::Layer, public QXGame::SplashScreen {
public:
    static engine::Ref<engine::Scene> scene();

    void setProgress(float percent) override;
    bool IsSplashLogoEnd() const override { return m_logoEnded; }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void playLogos();

    engine::Label* m_pTipLabel = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    QXProgressBar* m_pProgressBar = nullptr;
    engine::ColorLayer* m_pWhiteGround = nullptr;
    engine::Sprite* m_pTolvane = nullptr;
    engine::Sprite* m_pVostle = nullptr;

    bool m_logoEnded = false;
};
