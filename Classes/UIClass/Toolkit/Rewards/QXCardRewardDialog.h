// Presents a card that was just won, over a turning light. Any touch closes it.
#pragma once

#include <deque>

#include "engine/Sprite.h"

class QXDynamicCardUI;
class QXPropCardUI;

class QXCardRewardDialogDelegate {
public:
    virtual ~QXCardRewardDialogDelegate() = default;
    virtual void onRewardShowFinished() = 0;
};

class QXCardRewardDialog : public engine::Layer {
public:
    static engine::Ref<QXCardRewardDialog> CreateDialog();

    /// Shown again while open for the same delegate, it shows the new card in place of the old. Another delegate's
    /// card waits until the one in front is touched away, so that each hears of its own, and then until its scene
    /// runs; if that scene has gone meanwhile, its delegate is told at once.
    void Show(uint32_t templateId, QXCardRewardDialogDelegate* delegate);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
    void onTouchEnded(const engine::Touch&) override;

private:
    struct Waiting {
        uint32_t templateId;
        engine::Weak<QXCardRewardDialogDelegate> delegate;
        engine::Weak<engine::Scene> scene;
    };

    void present(uint32_t templateId, QXCardRewardDialogDelegate* delegate);
    void presentWaiting();
    void waitForScene();

    engine::ColorLayer* m_pBackColor = nullptr;
    engine::Sprite* m_pBackLight = nullptr;
    QXDynamicCardUI* m_pGirlCard = nullptr;
    QXPropCardUI* m_pPropCard = nullptr;

    engine::Weak<QXCardRewardDialogDelegate> m_delegate;
    std::deque<Waiting> m_waiting;
    bool m_lookingAgain = false;
};
