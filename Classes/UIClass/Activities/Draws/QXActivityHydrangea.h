// The hydrangea event, a scene of its own: the balls that players fight over, the player's own ball with its opening
// countdown and hit points, and the countdowns to the next grab and the next throw.
#pragma once

#include "DayTurn.h"
#include "QXCardRewardDialog.h"
#include "Toolkit.h"

class QXLabelTTF;

/// The colour of a ball's hit points: white at 0, warm at 300, magenta at 1000.
engine::Color hydrangeaBloodColor(uint32_t hp);

class QXActivityHydrangea : public engine::Layer, public QXYesNoDialogDelegate, public QXCardRewardDialogDelegate {
public:
    /// `revengeBall` is the ball that another player took, to be offered back; 0 for none.
    static void ShowDialog(uint32_t revengeBall);

    void RequestGrab(uint32_t ballId);
    void onYesNoChoose(bool yes, int tag) override;
    void onRewardShowFinished() override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    void _updateTimer();
    void _LoadData();
    void _updateBallState();
    void _updateMyBall();
    void _showBallState(uint32_t state);
    void _onBallLost();
    void _onBallOpened();
    void _askRevenge(uint32_t ballId, const std::string& grabber);
    void openFree();

    void onBall();
    void onOpen();
    void onClose();
    void onExchange();
    void onAddBlood();
    void onRule();

    QXLabelTTF* m_pLeftOpenNum = nullptr;
    QXLabelTTF* m_pFightCD = nullptr;
    engine::Node* m_pBallLayer = nullptr;
    QXLabelTTF* m_pBallNum = nullptr;
    QXLabelTTF* m_pBallLeftTime = nullptr;
    QXLabelTTF* m_pBallBlood = nullptr;
    engine::Node* m_pNoBallLayer = nullptr;
    QXLabelTTF* m_pPushCD = nullptr;
    QXTableView* m_rewardList = nullptr;
    engine::Button* m_pBallButton = nullptr;

    engine::Point m_ballHome;
    uint32_t m_revengeBall = 0;
    uint32_t m_seenChanges = 0;
    uint32_t m_lostBall = 0;
    uint32_t m_lastOpenCountdown = 0;
    bool m_closing = false;
    DayTurnWatch m_dayTurn;
};
