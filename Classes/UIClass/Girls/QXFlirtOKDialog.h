// After a won flirt fight: the beaten player's girl may come home with the player, for his luck and a luck prop.
#pragma once

#include "ModalDialog.h"
#include "QXCardUIDelegate.h"
#include "QXSaleDialogDelegate.h"
#include "QXSelectListUI.h"
#include "QXWaitingDialog.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXMicroCardUI;
class QXSayDialog;

class QXFlirtOKDialog : public ModalDialog,
                        public QXWaitingDialogDelegate,
                        public QXSaleDialogDelegate,
                        public QXCardUIDelegate,
                        public QXSelectUIDelegate {
public:
    /// Nothing without a girl won.
    static void showDialog();

    void OnWaitingEnd(int waitId) override;
    void onSaleDailogEnd(int result) override;
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onCardSelect(Card* card) override;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void InitUI();
    /// The first luck prop of the package, or none.
    void fillSlot();
    void showProp(const Card* prop);
    void onOK();
    void onCancel();
    void onCheck();
    void close();

    engine::Label* m_title = nullptr;
    QXSayDialog* m_desc = nullptr;
    engine::Sprite* m_girlImage = nullptr;
    engine::Sprite* m_pGou = nullptr;
    engine::Label* m_pSuccProp = nullptr;
    QXMicroCardUI* m_pMicroCard = nullptr;
    engine::Label* m_pLuckBase = nullptr;
    engine::Label* m_pLuckAdd = nullptr;

    uint32_t m_girl = 0;
    uint32_t m_prop = 0;
    bool m_checked = false;
    bool m_sent = false;
};

/// The luck props of the package, in its order: those that raise the chance to take a girl home.
std::vector<Card*> LuckProps();
