// The walk through one task of the rescue campaign. It builds a scene of its own, stops at each fight and box, presents
// the rescued girl and the reward, and hands back to the map.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameStage.h"
#include "QXActor.h"
#include "QXCardRewardDialog.h"
#include "QXSaleDialogDelegate.h"
#include "SceneEvent.h"
#include "engine/Button.h"

class QXKelmoraUI;
class QXOneValuePannel;
class QXPropelFinishDialog;
class QXTileScene;
class QXTowValuePannel;
struct PropelTaskRecord;
struct SShowSayDialogData;

namespace QXGame {

enum class EPropelWalkState {
    Idle,
    OpeningPause,
    Walking,
    Event,
    FinishDialog,
    Cheer,
    CardReward,
    ClosingPause,
    Done,
};

class PropelGameStage : public KXAppFrameWork::GameStage,
                        public QXCardRewardDialogDelegate,
                        public QXSaleDialogDelegate,
                        public engine::Mortal {
public:
    /// The figure's animations.
    enum class Pose { Walk, Laugh, Idle, Blink };

    /// Who hears of the walk's end.
    void SetMap(QXKelmoraUI* map);

    void Initialize() override;
    void UnInitialize() override;
    void OnEnter() override;
    void OnLeave() override;
    KXAppFrameWork::StageId GetSwitchState() override;
    bool IsLoading() override { return m_loadStep <= kLoadSteps; }
    bool OnLoadRes() override;
    bool ComeBack() override;
    void Update(float total, float delta) override;

    void onSaleDailogEnd(int result) override;
    void onRewardShowFinished() override;

    // For its events.
    const PropelTaskRecord& task() const { return *m_task; }
    int currentStep() const { return m_currentStep; }
    /// The monster or box of the current step, if it has one.
    engine::Node* currentObject() const { return m_stepObjects[m_currentStep]; }
    bool IsFinishTask() const { return m_currentStep + 1 >= stepCount(); }
    QXOneValuePannel& strengthPanel() const { return *m_strengthPanel; }
    void pose(Pose pose);
    void laugh();
    /// The bubble for that line: an even one is the player's, an odd one the opponent's.
    SShowSayDialogData ShowWord(size_t index, const std::vector<std::string>& lines) const;

private:
    static constexpr int kLoadSteps = 5;
    static constexpr size_t kEventTypes = 4;

    // One a frame, in PropelGameStageLoading.cpp.
    bool loadTask();
    bool loadBackdrop();
    bool loadStepObjects();
    bool loadFigure();
    bool loadControlsAndStart();

    engine::Ref<engine::Node> makeOpponent(int step) const;
    void stand(const engine::Ref<engine::Node>& node, int step) const;
    void addControls();
    void sayOpeningLine() const;

    void onGoClick();
    void onClose();

    int stepCount() const { return int(m_stepObjects.size()); }
    SceneEvent& event(ESceneEventType type) const { return *m_events[size_t(type)]; }
    void SetPlayerToPos(int step);
    void pauseIn(EPropelWalkState state, float seconds);
    bool pauseIsOver(float delta);
    void _setWaitingState();
    void idle(float delta);
    void advance(float delta);
    void _CheckEvent();
    void concludeEvent();
    void undoStep();
    void DoFightWin();
    void DoFightFail();
    void _showFigthReward();
    void showStrength();
    void showRescuedGirl();
    void cheer();
    void showPassReward();

    Utility::SActorDesc m_figureDesc;
    std::array<std::unique_ptr<SceneEvent>, kEventTypes> m_events;
    engine::Weak<engine::Node> m_map;
    const PropelTaskRecord* m_task = nullptr;

    engine::Ref<engine::Scene> m_scene;
    engine::Ref<engine::Scene> m_returnScene;
    engine::Ref<QXPropelFinishDialog> m_finishDialog;
    std::unique_ptr<Utility::QXActor> m_figure;
    QXTileScene* m_tileScene = nullptr;
    std::vector<engine::Weak<engine::Node>> m_stepObjects;
    engine::Button* m_goButton = nullptr;
    QXOneValuePannel* m_strengthPanel = nullptr;
    QXTowValuePannel* m_moneyPanel = nullptr;

    int m_loadStep = 1;
    EPropelWalkState m_state = EPropelWalkState::Idle;
    ESceneEventType m_currentEvent = ESceneEventType::None;
    int m_currentStep = 0;
    float m_stepWidth = 0;
    float m_groundHeight = 0;
    float m_walked = 0;
    float m_idleTimer = 0;
    float m_pauseLeft = 0;
};

}  // namespace QXGame
