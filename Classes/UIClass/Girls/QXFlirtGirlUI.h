// Inside a bar: eight other players stand along the room, strangers or enemies. Beating one, for a point of strength,
// pays by the bar, may bring his girl home and leaves his place to the next.
#pragma once

#include <array>

#include "QXAutoFlirtDialog.h"
#include "QXCardRewardDialog.h"
#include "QXSaleDialogDelegate.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "SharedRecords.h"
#include "engine/Button.h"
#include "engine/Clock.h"

class QXChatTipper;
class QXMainModelUI;
class QXOneValuePannel;
class QXStarCertifyUI;
class QXTileScene;

/// The opponent dialog's answer, with the place of the opponent that it showed.
class QXFlirtGirlDialogDelegate {
public:
    virtual ~QXFlirtGirlDialogDelegate() = default;
    virtual void onOpponentChosen(bool fight, int index) = 0;
};

class QXFlirtGirlUI : public engine::Layer,
                      public QXWaitingDialogDelegate,
                      public QXCardRewardDialogDelegate,
                      public QXYesNoDialogDelegate,
                      public QXSaleDialogDelegate,
                      public QXFlirtGirlDialogDelegate {
public:
    static constexpr int kPlaces = 8;

    static engine::Ref<engine::Scene> scene();

    // For the auto flirt dialog.
    bool isAutoFight() const;
    void onAutoFightClose() { m_pAutoFlirtDialog = nullptr; }
    /// True when the request went out.
    bool _requestFightWithIndex(int index);
    /// Of the current tab; null for an empty place.
    const opponent_brief_info* opponentAt(int index) const;

    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;
    void onRewardShowFinished() override;
    void onSaleDailogEnd(int result) override;
    void onOpponentChosen(bool fight, int index) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void onEnter() override;
    void onExit() override;
    void buildRoom();
    void _onTimer();
    void onSelect(engine::Button* sender);
    void _setSelect(int tab);
    void onReflash();
    void onAutoFight();
    void onClose();
    /// Shows the waiting dialog if a list was asked for.
    bool checkOpponents(bool force);
    void _updateOpponentModel();
    void _UpdateModel(QXMainModelUI* model);
    void fling();
    void releasePressed();
    void offerStrength();
    void _showReward();
    void countStreak(bool won);
    void _checkGuid();
    bool onStrangers() const { return m_iSelect == 0; }

    engine::Layer* m_pSceneLayer = nullptr;
    engine::Button* m_pAutoFightButton = nullptr;
    engine::Button* m_pSelectButton1 = nullptr;
    engine::Button* m_pSelectButton2 = nullptr;
    engine::Button* m_pReflashButton = nullptr;
    QXOneValuePannel* m_pEnergyPannel = nullptr;
    QXChatTipper* m_pChatTipper = nullptr;
    engine::Label* m_pFreeCD = nullptr;
    QXStarCertifyUI* m_pStarCertifyUI = nullptr;

    engine::Weak<QXAutoFlirtDialog> m_pAutoFlirtDialog;
    QXTileScene* m_pTileScene = nullptr;
    std::array<QXMainModelUI*, kPlaces> m_models{};
    engine::Point m_startPoint, m_lastPoint, m_pressPoint;
    double m_lastTime = 0;
    float m_fSpeed = 0;
    bool m_bMoved = false;
    int m_iPressIndex = -1;
    /// The place of the opponent fought, which a touch of the room meanwhile leaves alone.
    int m_fightIndex = -1;
    int m_iSelect = -1;
    bool m_bFightShown = false;
    /// The automatic flirt's fight was played: its outcome is the fight record's, whatever comes after it.
    bool m_bAutoFought = false;
    int m_iGuideStep = 0;
};
