// The gift board, a game stage of its own: the player throws a die, paid with coins or energy, and walks a ring of
// twelve squares over seven gift counters to where the server said; there the square's event offers the gift.
#pragma once

#include <memory>
#include <vector>

#include "GameStage.h"
#include "GiftEvent.h"
#include "QXActor.h"
#include "QXSaleDialogDelegate.h"
#include "Role.h"
#include "engine/Button.h"

class QXGiftCostType;
class QXGiftShowModel;
class QXMicroCardUI;
class QXOneValuePannel;
class QXTileScene;
class QXTowValuePannel;

namespace QXGame {

struct SGiftMissionRTState;

enum class EGirlSaleWordType { Tip = 0, Welcome = 1, Success = 2, Failure = 3 };
enum class EGiftStageState { Waiting = 0, Pause = 1, Rolling = 2, Hopping = 3, Event = 4, Leave = 5 };

class GiftGameStage : public KXAppFrameWork::GameStage, public QXSaleDialogDelegate, public engine::Mortal {
public:
    static constexpr int kSquares = 12;
    static constexpr int kCounters = 7;
    /// Where the die rests between throws.
    static constexpr engine::Point kDieHome{438, 32};
    enum class Pose { Walk, Laugh, Idle, Blink };

    void Initialize() override;
    void UnInitialize() override;
    void OnEnter() override;
    void OnLeave() override;
    KXAppFrameWork::StageId GetSwitchState() override;
    bool IsLoading() override { return m_loadStep < kLoaded; }
    bool OnLoadRes() override;
    bool ComeBack() override;
    void Update(float total, float delta) override;

    void onSaleDailogEnd(int result) override;

    // For the square's event.
    void SetPlayerToPos(int square);
    static int _getEventIndexByPos(int square);
    void _upDataGiftModel(int counter, uint32_t card, bool animate);
    void _updateMicroCardState(uint32_t card);
    bool _isNeedProp(uint32_t card, int& index) const;
    int GetStarUpTipType(uint32_t card) const;
    void _saySaleWord(EGirlSaleWordType type);
    CostTypeEnum costType() const { return m_costType; }
    SGiftMissionRTState& boardState() const { return *m_board; }
    void pose(Pose pose);
    /// Every panel as the role has it now.
    void showBalances();
    /// The diamonds that a paid star-up leaves, shown before the server answers.
    void showDiamondsAfter(uint32_t diamonds);
    void stopAuto();

    // The controls.
    void onRandomClick(engine::Button* sender);
    void onAutoRandomClick();
    void onClose();

    EGiftStageState state() const { return m_state; }
    const GiftEvent& event() const { return *m_event; }

private:
    static constexpr int kLoaded = 6, kFailed = 100;

    bool waitForBoard();
    bool loadBackdrop();
    bool loadCounters();
    bool loadFigure();
    bool loadControlsAndStart();

    bool _upRanderState(float delta);
    int _getRanderNum() const;
    void _changeToNextPosParam(int square);
    void _setWaitingState();
    void _setToAutoState(bool on);
    void throwDie(engine::Point velocity, float seconds);
    void idle(float delta);
    /// Moves the camera to `x` on the board; the player stands where he is on the screen.
    void lookAt(float x);

    SGiftMissionRTState* m_board = nullptr;
    engine::Ref<engine::Scene> m_scene;
    engine::Ref<engine::Scene> m_returnScene;
    QXOneValuePannel* m_energyPanel = nullptr;
    QXTowValuePannel* m_moneyPanel = nullptr;
    std::vector<QXGiftShowModel*> m_models;
    std::vector<QXMicroCardUI*> m_wantedStrip;
    std::unique_ptr<Utility::QXActor> m_player;
    std::unique_ptr<Utility::QXActor> m_die;
    engine::Sprite* m_tipMarker = nullptr;
    QXTileScene* m_tileScene = nullptr;
    engine::Button* m_throwButton = nullptr;
    engine::Button* m_autoButton = nullptr;
    engine::Sprite* m_autoFlag = nullptr;
    QXGiftCostType* m_costPanel = nullptr;

    Utility::SActorDesc m_playerDesc;
    Utility::SActorDesc m_dieDesc;
    std::unique_ptr<GiftEvent> m_event;

    float m_spacing = 80;
    float m_ground = 0;
    float m_hopSpeed = 2;
    float m_idleTimer = 0;
    EGiftStageState m_state = EGiftStageState::Waiting;
    int m_diePhase = 0;
    float m_phaseTimer = 0;
    float m_phaseLength = 0;
    int m_loadStep = 1;
    CostTypeEnum m_costType = CostTypeEnum::Coins;
    int m_currentSquare = 0;
    int m_nextSquare = 1;
    float m_hop = 0;
    engine::Point m_currentPoint;
    engine::Point m_nextPoint;
    uint32_t m_energyPerThrow = 1;
    uint32_t m_coinsPerThrow = 100;
};

}  // namespace QXGame
