// Guarding the girl from the wolf: fight him off once a day, and enough days in a row bring a prize. A scene of its
// own; the wolf comes nearer with each fight lost in a row, and lies beaten until the cooldown ends.
#pragma once

#include "CardInfoOnTap.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMainModelUI;
class QXMicroCardUI;
class QXTileScene;

namespace engine {
class Particles;
}

class QXActivitySaveGirl : public engine::Layer, public CardInfoOnTap {
public:
    static engine::Ref<engine::Scene> scene();
    static bool ShowScene();
    static void CleanSceneRef();

    /// Once the state is known.
    void _updateInfo();

    void bind(engine::Binder& layout) override;

private:
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    void DelayRequest();
    void onSave();
    void _ShowWolfJumpTo();
    void _ShowWolfIdle();
    void _ShowWolfDeath();
    void _showFightOver();
    void _onTime();

    engine::Node* m_pSceneLayer = nullptr;
    engine::Ref<QXTileScene> m_background;
    engine::Button* m_pButton = nullptr;
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    QXMainModelUI* m_pGirlModel = nullptr;
    QXLabelTTF* m_pCDTimer = nullptr;
    engine::Label* m_pSaveState = nullptr;
    QXLabelTTF* m_pSaveProgress = nullptr;
    QXLabelTTF* m_pSaveRewardDesc = nullptr;
    QXLabelTTF* m_SaveTip = nullptr;
    engine::Node* m_pWolfLayer = nullptr;
    engine::Sprite* m_pDeadFlag = nullptr;
    engine::Particles* m_pDurtyParticle = nullptr;
    engine::Sprite* m_pWolf = nullptr;
    engine::Node* m_pWolfTitle = nullptr;
    QXLabelTTF* m_pWolfName = nullptr;
    QXLabelTTF* m_pWolfAttr = nullptr;

    engine::Point m_wolfHome;
    engine::Point m_wolfClosest;
    engine::Point m_deadFlagHome;
    bool m_backFromFight = false;
};
