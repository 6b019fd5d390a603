// Offers to identify a card for diamonds, which lets a role equip it whatever his own star.
#pragma once

#include "QXIndentifyDialogDelegate.h"
#include "ShownCard.h"
#include "Toolkit.h"

class QXCostLabel;
class QXDynamicCardUI;
class QXLabelTTF;

class QXIndentifyDialog : public ModalDialog {
public:
    static void ShowDialog(QXIndentifyDialogDelegate* delegate, const Equipment* card);

    void bind(engine::Binder& layout) override;

private:
    void _setInfo(const Equipment* card);
    void onYes();
    void onNo();
    void onAnswer(int result);
    void close(bool identified);

    QXDynamicCardUI* m_pCardUI = nullptr;
    QXLabelTTF* m_pInfoTip = nullptr;
    QXCostLabel* m_pCost = nullptr;
    QXLabelTTF* m_pAttr = nullptr;

    engine::Weak<QXIndentifyDialogDelegate> m_delegate;
    ShownCard m_card;
    uint32_t m_price = 0;
};
