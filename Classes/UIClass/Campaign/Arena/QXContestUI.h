// The contest: three opponents over a town square, each with the points that beating him brings, the player's
// place, points and contests left, and once the round is over its final top three.
#pragma once

#include <array>

#include "DayTurn.h"
#include "QXCardRewardDialog.h"
#include "QXMainModelUI.h"
#include "QXSaleDialogDelegate.h"
#include "engine/Button.h"

class QXLabelTTF;
class QXYesNoDialog;
class QXOneValuePannel;
class QXTileScene;

class QXContestUI : public engine::Layer,
                    public QXCardRewardDialogDelegate,
                    public QXMainModelUIDelegate,
                    public QXSaleDialogDelegate {
public:
    static constexpr int kSlots = 3;

    static engine::Ref<engine::Scene> scene();

    void onRewardShowFinished() override;
    void OnModelClicked(QXMainModelUI* model) override;
    void onSaleDailogEnd(int result) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

    /// The colour of an opponent's name by the points that beating him brings.
    static engine::Color ColourOfPoints(uint32_t points);

private:
    static constexpr int kNoOption = -1;

    void onEnter() override;
    void onExit() override;
    void onClose();
    void onReflash();
    void onHelp();
    void onRank();
    void onSelect(engine::Button* option);
    void OnWaitingEnd(int waitId, int result);
    void read(int request, int waitId);
    void _delayEnterReq();

    void _setSelect(int option);
    void _requestOpponent(bool refresh);
    void _updateUI();
    void _updateFreeCountdown();
    void _updateOpponentModel();
    void _requestFightWithIndex(int index);
    void _showFightReward();
    void showPointsGained();

    engine::Node* m_pSceneLayer = nullptr;
    QXTileScene* m_pTileScene = nullptr;
    std::array<engine::Node*, kSlots> m_pContesters{};
    QXLabelTTF* m_pMyRank = nullptr;
    QXLabelTTF* m_pMyPoint = nullptr;
    QXLabelTTF* m_pLeftTimes = nullptr;
    QXLabelTTF* m_pFreeCD = nullptr;
    engine::Button* m_pReflashButton = nullptr;
    std::array<engine::Button*, 2> m_pSelectButtons{};
    QXOneValuePannel* m_pEnergyPannel = nullptr;
    engine::Node* m_pNormalLayer = nullptr;
    engine::Node* m_pOverLayer = nullptr;
    QXLabelTTF* m_pOverTip = nullptr;

    bool m_fightPending = false;
    DayTurnWatch m_dayTurn;
    engine::Weak<QXYesNoDialog> m_buyOffer;
    int m_option = kNoOption;
};
