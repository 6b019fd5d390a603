// Fights the bar's strangers one after another, without playing the fights, and keeps a log and the totals.
#pragma once

#include "ModalDialog.h"
#include "QXChatMsgCell.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXFlirtGirlUI;
class QXOneValuePannel;
class QXTableView;

class QXAutoFlirtDialog : public ModalDialog, public QXChatMsgClickDelegate {
public:
    /// Null if its layout cannot be read.
    static QXAutoFlirtDialog* ShowDialog(QXFlirtGirlUI* owner);

    /// The end of a cycle: 0 goes on, any other code is the refusal of the last request.
    void onFightEnd(bool won, int result);
    void onRefreshEnd();
    void onStrengthChange();

    void onLinkClick(const std::string& kind, const std::string& value) override;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void onOK();
    void onCancel();
    void onCheck();
    void _onTimer();
    void _startFight();
    /// Ends the run with that line.
    void stop(int text);
    void log(const std::string& line);
    void showTotals();
    void showButton(bool running);

    QXOneValuePannel* m_pEnergyPannel = nullptr;
    engine::Label* m_pExpNum = nullptr;
    engine::Label* m_pCoinNum = nullptr;
    QXTableView* m_pDropTable = nullptr;
    engine::Sprite* m_pGou = nullptr;
    engine::Button* m_pRightButton = nullptr;

    engine::Weak<QXFlirtGirlUI> m_owner;
    int m_iCoinTotal = 0;
    int m_iExpTotal = 0;
    int m_iTick = 0;
    int m_iCursor = 0;
    bool m_bCheck = true;
    bool m_bStop = false;
    /// A fight went out, and its cycle has not ended yet.
    bool m_bWaiting = false;
};
