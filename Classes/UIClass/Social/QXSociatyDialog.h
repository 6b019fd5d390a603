// The guild list: every guild of the server, searched by name; apply to one, found one, or change the declaration of
// one's own.
#pragma once

#include <vector>

#include "ModalDialog.h"
#include "QXSociatyCreateDelegate.h"
#include "QXWaitingDialog.h"
#include "SocialRecords.h"
#include "engine/Button.h"
#include "engine/TextField.h"

class QXTableView;
class QXTextInputUI;

class QXSociatyDialog : public ModalDialog,
                        public QXWaitingDialogDelegate,
                        public engine::TextFieldDelegate,
                        public QXSociatyCreateDelegate {
public:
    static QXSociatyDialog* ShowDialog(QXSociatyCreateDelegate* delegate);

    void OnWaitingEnd(int waitId) override;
    bool onFieldDetach(engine::TextField& field) override;
    void onSociatyCreateReslut(bool done) override;
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    // Why the create dialog was last opened; it decides how its report is handled.
    enum Mode : uint8_t { kEditing = 0, kFounding = 1 };

    void onOpt(engine::Button* sender);
    void onClose() { removeFromParent(); }
    void search();
    void onCellClicked(int index);
    void _resetState();
    // Points into m_guilds, so it is valid only until the next search; null when nothing is
    // chosen.
    const bloc_info* selected() const;

    Mode m_mode = kFounding;
    engine::Button* m_pOpt1 = nullptr;
    engine::Button* m_pOpt2 = nullptr;
    QXTableView* m_pCardTable = nullptr;
    QXTextInputUI* m_pTextInput = nullptr;
    engine::Label* m_pCEOName = nullptr;
    engine::Label* m_pDesc = nullptr;
    // Index into m_guilds, or -1 for none. It is an entry number, not the place shown on the row,
    // which counts from the other end.
    int m_selected = -1;
    // Copies of the matches of the last search. Changes to the client's guild records don't reach
    // them by themselves.
    std::vector<bloc_info> m_guilds;
    engine::Weak<QXSociatyCreateDelegate> m_delegate;
};
