// Before a flirt fight: the opponent taunts the player, and the dialog shows what beating him pays and what his girl
// may bring. It keeps its own copy of him, so that nothing can change under it.
#pragma once

#include <vector>

#include "ModalDialog.h"
#include "QXSayDialog.h"
#include "SharedRecords.h"
#include "engine/Button.h"

class QXFlirtGirlDialogDelegate;
class QXMainModelUI;
class QXTableView;

class QXFlirtGirlDialog : public ModalDialog, public QXSayDialogDelegate {
public:
    /// `index` is his place, which the answer hands back.
    static void ShowDialog(const opponent_brief_info& opponent, int index, QXFlirtGirlDialogDelegate* delegate);

    void SetCard(const opponent_brief_info& opponent);
    void OnSayDialogEnd() override { m_pSay = nullptr; }

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void _initUIs();
    void answer(bool fight);
    void onCheck();
    void onSkillLine();

    engine::Menu* m_pMenu = nullptr;
    engine::Button* m_pSkillLine = nullptr;
    QXMainModelUI* m_pModelUI = nullptr;
    engine::Node* m_pSayAt = nullptr;
    engine::Label* m_pWinReward = nullptr;
    engine::Label* m_pMyAtrr = nullptr;
    engine::Label* m_pOppAtrr = nullptr;
    QXTableView* m_pDropTable = nullptr;
    QXTableView* m_pBoyTable = nullptr;
    engine::Sprite* m_pGou = nullptr;

    opponent_brief_info m_opponent{};
    int m_index = -1;
    engine::Weak<QXFlirtGirlDialogDelegate> m_delegate;
    engine::Weak<QXSayDialog> m_pSay;
    bool m_answered = false;
};
