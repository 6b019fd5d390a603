// Presents a card that was just won, over a turning light. Any touch closes it.
#pragma once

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

    /// Shown again while open, it forgets the earlier delegate.
    void Show(uint32_t templateId, QXCardRewardDialogDelegate* delegate);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }
    void onTouchEnded(const engine::Touch&) override;

private:
    engine::ColorLayer* m_pBackColor = nullptr;
    engine::Sprite* m_pBackLight = nullptr;
    QXDynamicCardUI* m_pGirlCard = nullptr;
    QXPropCardUI* m_pPropCard = nullptr;

    engine::Weak<QXCardRewardDialogDelegate> m_delegate;
};
