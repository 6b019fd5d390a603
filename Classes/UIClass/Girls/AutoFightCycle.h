// What the two automatic fights have in common: a dialog that fights one opponent after another without playing the
// fights, one cycle at a time, with its start and stop button, its tick box and its log.
#pragma once

#include <string>

#include "ModalDialog.h"
#include "OpponentSupport.h"
#include "QXChatMsgCell.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

class QXOneValuePannel;
class QXTableView;

class AutoFightCycle : public ModalDialog, public QXChatMsgClickDelegate {
public:
    void onLinkClick(const std::string& kind, const std::string& value) override;
    void bind(engine::Binder& layout) override;

protected:
    /// How a screen's run goes: whose log it keeps, and the seconds of a cycle at which it logs its search and fights.
    struct Run {
        QXGame::AutoFightState& (*state)();
        int searchTick;
        int fightTick;
        int searchingText;
        int startText;
    };

    explicit AutoFightCycle(Run run) : m_run(run) {}

    /// Shows the log and the tick box.
    void onEnter() override;
    void onExit() override;
    void log(const std::string& line);
    /// Ends the run with that line.
    void stop(int text);
    /// A new run starts: the figures of the last one go.
    virtual void onRunStarts() = 0;
    /// The fight of a cycle.
    virtual void _startFight() = 0;
    /// The dialog is closing: it tells its screen.
    virtual void onClosed() = 0;

    QXOneValuePannel* m_pEnergyPannel = nullptr;
    QXTableView* m_pDropTable = nullptr;
    engine::Sprite* m_pGou = nullptr;
    engine::Button* m_pRightButton = nullptr;

    int m_iTick = 0;
    /// The tick box; the gift grab then stops once the gift is owned as often as wanted.
    bool m_bCheck = true;
    bool m_bStop = false;
    /// A request went out, and its cycle has not ended yet.
    bool m_bWaiting = false;

private:
    void onOK();
    void onCancel();
    void onCheck();
    void _onTimer();
    void showButton(bool running);

    Run m_run;
};

/// True if the player's VIP level allows the automatic fights; if not, says so.
bool MayFightAutomatically();
