// The card-point exchange: equipment cards for the rebate coupons that the card buildings pay.
#pragma once

#include "ModalDialog.h"
#include "QXExchangeCard.h"
#include "QXTableView.h"
#include "QXWaitingDialog.h"

class QXExchangeCardDialog : public ModalDialog, public QXWaitingDialogDelegate, public QXExchangeCardDelegate {
public:
    static void ShowDialog();
    /// "12万" from 123456 on.
    static std::string PointsText(uint32_t points);

    void OnWaitingEnd(int waitId) override;
    void onExchangeCardOver() override;

    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    void loadUIData();
    void loadCards();
    void onQuit();

    engine::Label* m_pExchangePoint = nullptr;
    QXTableView* m_pCardTable = nullptr;
};
