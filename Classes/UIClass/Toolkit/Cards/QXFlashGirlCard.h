// The card of the flash sale. A girl stays a silhouette until she is bought.
#pragma once

#include "QXCardRewardDialog.h"

class QXLabelTTF;
class QXMainModelUI;
class QXStarBar;

class QXFlashGirlCard : public engine::Layer {
public:
    static engine::Ref<QXFlashGirlCard> CreateCard(uint32_t templateId);

    /// Anything but a girl or a child hides the card.
    void setData(uint32_t templateId);
    /// Reveals her, then opens the reward view.
    void showCardReward(QXCardRewardDialogDelegate* delegate);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    QXMainModelUI* m_pModel = nullptr;
    QXLabelTTF* m_pCardName = nullptr;
    QXStarBar* m_pCardStar = nullptr;

    uint32_t m_templateId = 0;
    engine::Weak<QXCardRewardDialogDelegate> m_delegate;
};
