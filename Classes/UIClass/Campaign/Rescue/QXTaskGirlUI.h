// A task of the rescue campaign: its story, its price and its drops, and the choice to walk it or to sweep it.
#pragma once

#include "ModalDialog.h"
#include "QXDialog.h"

class QXLabelTTF;
class QXSayDialog;

class QXTaskGirlUI : public ModalDialog {
public:
    /// What the delegate hears.
    static constexpr auto kQuit = QXDialogButtonType::Left;
    static constexpr auto kGoToFight = QXDialogButtonType::Right;

    static void showDialog(uint32_t taskId, engine::Node* parent, QXDialogDelegate* delegate);

    void bind(engine::Binder& layout) override;

private:
    void setData(uint32_t taskId, QXDialogDelegate* delegate);
    void onLookInfo();
    void onGoToFight() { choose(kGoToFight); }
    void onQuit() { choose(kQuit); }
    void onAutoFight();
    void choose(QXDialogButtonType button);

    QXLabelTTF* m_title = nullptr;
    engine::Sprite* m_girlImage = nullptr;
    QXSayDialog* m_desc = nullptr;
    QXLabelTTF* m_pLabelCondition = nullptr;
    QXLabelTTF* m_pLabelDrop = nullptr;
    QXLabelTTF* m_pLabelConditionData = nullptr;
    QXLabelTTF* m_pLabelDropData = nullptr;

    uint32_t m_taskId = 0;
    engine::Weak<QXDialogDelegate> m_delegate;
};
