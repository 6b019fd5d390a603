// The arena of the board chosen on the ranking board: four players just above the player, who may be challenged for
// their places, and the latest records of the arena.
#pragma once

#include <array>

#include "DayTurn.h"
#include "QXRankModelUI.h"

class QXCostLabel;
class QXTableView;

class QXRankScene : public engine::Layer, public QXRankModelUIDelegate {
public:
    static constexpr int kOpponents = 4;

    static engine::Ref<engine::Scene> scene();

    void OnModelClicked(QXRankModelUI* model) override;

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void onClose();
    void onBuy();
    void DelayRequest();
    void OnWaitingEnd(int waitId, int result);
    void _updateOpponentModel();
    void _updateInfo();
    void _requestFightWithIndex(int index);
    void _showFightOver();

    QXLabelTTF* m_pMyName = nullptr;
    engine::Label* m_pMyOrder = nullptr;
    engine::Label* m_pLeftTimes = nullptr;
    QXTableView* m_pMessageList = nullptr;
    QXCostLabel* m_pCostValue = nullptr;
    QXLabelTTF* m_pNoOpponentTip = nullptr;
    std::array<QXRankModelUI*, kOpponents> m_pRankModels{};

    bool m_fightStarted = false;
    DayTurnWatch m_dayTurn;
};
