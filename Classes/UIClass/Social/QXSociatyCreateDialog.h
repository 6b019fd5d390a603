// Founds a guild, or for one who has a guild changes its declaration.
#pragma once

#include "ModalDialog.h"
#include "QXSociatyCreateDelegate.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXCostLabel;
class QXTextInputUI;

class QXSociatyCreateDialog : public ModalDialog, public QXWaitingDialogDelegate, public QXYesNoDialogDelegate {
public:
    static QXSociatyCreateDialog* ShowDialog(QXSociatyCreateDelegate* delegate);

    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    bool editing() const;
    void onOpt();
    void onClose();
    void found();
    void edit();

    engine::Button* m_pOpt = nullptr;
    QXTextInputUI* m_pNameInput = nullptr;
    QXTextInputUI* m_pDescInput = nullptr;
    engine::Label* m_pName = nullptr;
    QXCostLabel* m_pCost = nullptr;
    engine::Weak<QXSociatyCreateDelegate> m_delegate;
    /// Decided as it enters: a player with a guild edits its declaration.
    bool m_editing = false;
};
