// The use-or-buy dialog, for a screen that has found something short: it offers a prop from the package or, without
// one, the shop's goods of that kind.
#pragma once

#include "QXSaleDialogDelegate.h"
#include "Toolkit.h"

class Item;
class QXPropCardUI;

/// The last two are never offered for sale: without the prop, nothing opens.
enum class EUseOrBuyType { Coins = 1, Energy, Strength, Luck, FreeRefreshes };

class QXPropUseDialog : public ModalDialog {
public:
    /// `lackTip` is for the buy-count dialog.
    static void ShowDialog(EUseOrBuyType kind, QXSaleDialogDelegate* delegate, bool lackTip = true);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(const Item& item, int tipText);
    void onUse();
    void onCancel() { end(kSaleCancelled); }
    void end(ESaleResult result);

    QXPropCardUI* m_pPropCard = nullptr;
    engine::Label* m_pUseTip = nullptr;

    engine::Weak<QXSaleDialogDelegate> m_delegate;
    uint32_t m_templateId = 0;
};
