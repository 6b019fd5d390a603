// Mends a hydrangea ball with coins, ten hit points a step, up to what the ball and the purse allow.
#pragma once

#include "Toolkit.h"

class QXLabelTTF;

class QXHealHydrangeaDialog : public ModalDialog, public QXYesNoDialogDelegate {
public:
    static void ShowDialog(uint32_t ballId);

    void SetInfo(uint32_t ballId);
    void onYesNoChoose(bool yes, int tag) override;
    void bind(engine::Binder& layout) override;

private:
    void onAdd();
    void onSub();
    void onBuy();
    void onCancel();
    void _GoBuy();
    void showCount();

    QXLabelTTF* m_pBuyTip = nullptr;
    QXLabelTTF* m_pBuyCount = nullptr;
    QXLabelTTF* m_pBuyCost = nullptr;

    uint32_t m_ballId = 0;
    uint32_t m_coinsPerPoint = 0;
    uint32_t m_maximum = 0;
    uint32_t m_count = 0;
    uint32_t m_step = 10;
};
