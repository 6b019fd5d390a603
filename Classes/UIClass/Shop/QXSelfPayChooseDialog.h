// A payment run by the game itself: the goods and the price, six ways to pay, and the one chosen. Nothing opens it;
// purchases go through the store's own payment.
#pragma once

#include <array>

#include "ModalDialog.h"
#include "QXSelfPayDialogDelegate.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXSelfPayChooseDialog : public ModalDialog {
public:
    static constexpr int kPayTypes = 6;

    static QXSelfPayChooseDialog* ShowDialog(QXSelfPayDialogDelegate* delegate, const char* goodsName, unsigned amount);

    void onSelectPayType(int payType);
    int selectedPayType() const { return m_payType; }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onPay(engine::Button* sender);
    void onGoPay();
    void onClose() { removeFromParent(); }
    engine::Label* rowLabel(int payType) const;

    engine::Weak<QXSelfPayDialogDelegate> m_delegate;
    engine::Label* m_pGoodName = nullptr;
    engine::Label* m_pMoneyNum = nullptr;
    engine::Label* m_pPayName = nullptr;
    engine::Label* m_pPayTip = nullptr;
    engine::Node* m_pPaysLayer = nullptr;
    engine::Node* m_pPayLightLayer = nullptr;
    engine::Label* m_pPayLightName = nullptr;
    int m_payType = 1;
};
