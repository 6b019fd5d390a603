/*
 * Drives the walk as a state machine that Update steps once a call: a pause, idling, walking, an
 * event, and at the end the dialog, the cheer, the card and a closing pause. Walking adds up
 * distance until _CheckEvent finds a new step and hands over to that step's event; concludeEvent
 * then takes the result and returns to idle or starts the ending. m_currentStep, m_walked and the
 * camera describe one position, which SetPlayerToPos brings into line. OnEnter resets the state
 * before loading, and OnLeave drops the scene and reports to the map.
 */
#include "PropelGameStage.h"

#include "CampaignTables.h"
#include "DropEvent.h"
#include "FightEvent.h"
#include "GiftEvent.h"
#include "MissionState.h"
#include "MusicPlayer.h"
#include "OurRandom.h"
#include "PlayerFigure.h"
#include "QXCheerDialog.h"
#include "QXDialogManager.h"
#include "QXGuidIndex.h"
#include "QXKelmoraUI.h"
#include "QXMainModelUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXPropelFinishDialog.h"
#include "QXSaveGirlData.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "RewardSlots.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "Toolkit.h"

namespace QXGame {

using KXAppFrameWork::StageId;
using State = EPropelWalkState;

namespace {

constexpr int kTextNoStrength = 52;
constexpr auto kPageName = "Propel";

constexpr float kPointsPerSecond = 120;
/// A step's event begins this share of a step before the figure would stand on it.
constexpr float kReach = 0.75f;

constexpr float kBlinkInterval = 5;
constexpr float kCheerSeconds = 1.5f, kClosingSeconds = 1;
constexpr float kGoButtonSwell = 1.1f;

constexpr float kWordSeconds = 1.5f;
constexpr engine::Size kBubbleSize{150, 60};
constexpr engine::Point kMouth{0.5f, 0.8f};

void SetProgress(int step) {
    Logic().propel().GetCurrentJobState()->step = step;
}

}  // namespace

// ---- For the stage machine ----

void PropelGameStage::Initialize() {
    m_figureDesc = PlayerFigureDesc();
    // event() indexes this array with the numeric value of the event type, so the order here has
    // to match the enum.
    m_events = {std::make_unique<SceneEvent>(ESceneEventType::None), std::make_unique<FightEvent>(),
                std::make_unique<DropEvent>(), std::make_unique<GiftEvent>()};
}

void PropelGameStage::UnInitialize() {
    m_events = {};
    m_returnScene = nullptr;
}

void PropelGameStage::SetMap(QXKelmoraUI* map) {
    m_map = map;
}

void PropelGameStage::OnEnter() {
    m_loadStep = 1;
    m_state = State::Idle;
    m_stepObjects.clear();
    // Cheer waits until this slot is no longer zero, so a value left from an earlier walk would
    // end that wait too soon.
    RewardSlot(kRewardTaskPass).value = 0;
    QXUserAnalytics::GetSigleton().StartPage(kPageName);
}

void PropelGameStage::OnLeave() {
    QXUserAnalytics::GetSigleton().EndPage(kPageName);
    if (m_goButton) m_goButton->stopActions();
    m_goButton = nullptr;
    m_strengthPanel = nullptr;
    m_moneyPanel = nullptr;
    m_tileScene = nullptr;
    m_figure = nullptr;
    m_finishDialog = nullptr;
    m_scene = nullptr;
    m_task = nullptr;
    m_state = State::Idle;
    m_currentEvent = ESceneEventType::None;
    for (const auto& event : m_events) event->UnInit();

    // Both are taken out before the early return below, so the stage keeps no hold on them
    // whichever way it leaves. The cast holds because SetMap stores nothing but a QXKelmoraUI.
    auto* map = static_cast<QXKelmoraUI*>(std::exchange(m_map, nullptr).get());
    const auto returnScene = std::exchange(m_returnScene, nullptr);
    if (!Logic().enter().inGame) return;  // the way back to the login screen owns the director
    // The last load step is what sets the return scene. Without one the walk never replaced the
    // running scene, so there is nothing to restore and the map hears of a failure instead.
    if (returnScene) {
        if (map) map->onMissionReturn();
        engine::director().replaceScene(returnScene);
    } else if (map) {
        map->onMissionFailed();
    }
}

bool PropelGameStage::ComeBack() {
    // A fight that the walk shows, and the screens over it, are still the walk's.
    const bool fighting = m_currentEvent == ESceneEventType::Fight && Logic().fight().sceneShown;
    PopDownTo(m_scene.get(), fighting ? 1 : 0);
    return true;
}

StageId PropelGameStage::GetSwitchState() {
    return m_state == State::Done ? StageId::Empty : StageId::Propel;
}

void PropelGameStage::Update(float total, float delta) {
    switch (m_state) {
        case State::Idle: idle(delta); break;
        case State::OpeningPause:
            if (pauseIsOver(delta)) _setWaitingState();
            break;
        case State::Walking: advance(delta); break;
        case State::Event:
            // The end is tested before the event is updated, so an event that ends in its Update
            // is concluded on the following call.
            if (event(m_currentEvent).IsEventEnd())
                concludeEvent();
            else
                event(m_currentEvent).Update(total, delta);
            break;
        case State::FinishDialog:
            if (!m_finishDialog || !m_finishDialog->IsRunning()) cheer();
            break;
        case State::Cheer:
            // The pause only sets a minimum: the left side stays true once the time is up, and the
            // state then holds until the reward slot is filled.
            if (pauseIsOver(delta) && RewardSlot(kRewardTaskPass).value != 0) showPassReward();
            break;
        case State::ClosingPause:
            if (pauseIsOver(delta)) m_state = State::Done;
            break;
        case State::CardReward:
        case State::Done: break;
    }
}

void PropelGameStage::pauseIn(State state, float seconds) {
    m_state = state;
    m_pauseLeft = seconds;
}

bool PropelGameStage::pauseIsOver(float delta) {
    // Counts down as it tests, so it must be called once a frame; a second call would take the
    // same delta twice.
    return (m_pauseLeft -= delta) <= 0;
}

// ---- The controls ----

void PropelGameStage::onGoClick() {
    if (!m_goButton) return;
    // Outside Idle the button serves to skip the fight's current bubble. Without a bubble the tap
    // does nothing.
    if (m_state != State::Idle) return static_cast<FightEvent&>(event(ESceneEventType::Fight)).SkipSayWord();

    QXGuidIndex::ShowGuid(false);
    if (Role::getInstance()->getStrength() == 0) {
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, this);
        return QXErrorPopUI::showErrorPop(Text2(kTextNoStrength));
    }
    StopPulse(m_goButton);
    m_state = State::Walking;
    pose(Pose::Walk);
}

void PropelGameStage::onClose() {
    if (m_state == State::Idle) m_state = State::Done;
}

void PropelGameStage::onSaleDailogEnd(int result) {
    // The panel is null once the walk has been left, and the sale dialog may report later than
    // that.
    if (result == kSaleDone && m_strengthPanel) showStrength();
}

void PropelGameStage::showStrength() {
    m_strengthPanel->SetValue(Role::getInstance()->getStrength());
}

// ---- The figure ----

void PropelGameStage::pose(Pose pose) {
    m_figure->PlayUvAnimation(int(pose), true);
}

void PropelGameStage::laugh() {
    pose(Pose::Laugh);
    PlaySound(kSoundLaugh);
}

SShowSayDialogData PropelGameStage::ShowWord(size_t index, const std::vector<std::string>& lines) const {
    SShowSayDialogData word{.text = lines[index], .point = {}, .time = kWordSeconds, .size = kBubbleSize};
    // The player's bubble is a child of the figure, so its point is in the sprite's own
    // coordinates. The opponent's has no parent set and takes a world position.
    if (index % 2 == 0) {
        word.parent = m_figure->sprite();
        word.point = word.parent->size().at(kMouth);
        word.direction = ESayDialogDirectionType::RightBottom;
    } else if (const engine::Node* opponent = currentObject(); ENGINE_CHECK(opponent)) {
        word.point = opponent->toWorld(opponent->size().at(kMouth));
        word.direction = ESayDialogDirectionType::LeftBottom;
    }
    return word;
}

void PropelGameStage::SetPlayerToPos(int step) {
    m_currentStep = step;
    // With steps 100 points wide, step 3 puts the distance at 300, from which _CheckEvent works
    // out step 3 again and so starts no event.
    m_walked = step * m_stepWidth;
    m_tileScene->MoveCameraTo({m_walked, 0});
}

void PropelGameStage::_setWaitingState() {
    MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicCampaign, true);
    m_state = State::Idle;
    pose(Pose::Idle);
    Pulse(m_goButton, kGoButtonSwell, 1);
}

void PropelGameStage::idle(float delta) {
    constexpr int kMostHeadStart = 99;
    constexpr float kHeadStartUnit = 0.005f * kBlinkInterval;
    m_idleTimer += delta;
    if (m_idleTimer > kBlinkInterval) {
        // The head start is at most 99 * 0.025 = 2.475 seconds, so the next blink comes after
        // roughly 2.5 to 5 seconds and the rhythm varies.
        m_idleTimer = OurRandom::getRandomAtRange(0, kMostHeadStart) * kHeadStartUnit;
        pose(Pose::Blink);
    } else if (m_figure->IsUVAnimationStop()) {
        pose(Pose::Idle);
    }
}

void PropelGameStage::advance(float delta) {
    // One long frame must not carry the figure past a step.
    const float distance = std::min(delta * kPointsPerSecond, m_stepWidth / 2);
    // With steps 100 points wide, a frame of one second asks for 120 points and gets 50, so the
    // step number rises by one at most.
    m_tileScene->MoveCameraBy({distance, 0});
    m_walked += distance;
    _CheckEvent();
}

// ---- The steps ----

void PropelGameStage::_CheckEvent() {
    // With steps 100 points wide and the figure at step 3, the result turns 4 at a distance of
    // 325, as 0.75 + 3.25 = 4. That is 75 points short of step 4.
    const int step = int(kReach + m_walked / m_stepWidth);
    if (!ENGINE_CHECK(step >= m_currentStep) || step == m_currentStep) return;
    Logic().propel().stepsSinceEvent += step - m_currentStep;
    m_currentStep = step;
    if (!ENGINE_CHECK(step < stepCount())) {
        m_state = State::Done;
        return;
    }

    const uint16_t kind = m_task->scene->stepKinds[step];
    const uint32_t parameter = m_task->scene->stepValues[step];
    // A step without a kind or a value is plain ground: the state stays Walking and the figure
    // doesn't stop.
    if (kind == 0 || parameter == 0) return;
    m_state = State::Event;
    m_currentEvent = SceneEvent::GetEventTypeFromID(kind);
    // The walk keeps a gift event only to set it up and take it down: a gift step passes as one with no event.
    if (m_currentEvent == ESceneEventType::Gift) return;
    if (!ENGINE_CHECK(m_currentEvent == ESceneEventType::Fight || m_currentEvent == ESceneEventType::Drop)) return;
    pose(Pose::Idle);
    event(m_currentEvent).TrigerEvent(parameter);
}

void PropelGameStage::concludeEvent() {
    SceneEvent& ended = event(m_currentEvent);
    ended.EndEvent();
    // A refused step is put back and skips the win and loss handling, since the fight's fields
    // then hold no result for it.
    if (const auto* step = dynamic_cast<StepEvent*>(&ended); step && step->WasRefused())
        undoStep();
    else if (m_currentEvent == ESceneEventType::Fight)
        Logic().fight().won ? DoFightWin() : DoFightFail();

    // This is asked after any step back. With 10 steps, a fight lost on step 9 leaves the figure
    // on step 8, so the girl isn't shown and the player can try again.
    if (IsFinishTask())
        showRescuedGirl();
    else
        _setWaitingState();
}

/// Walking up to it again makes the count what it was.
void PropelGameStage::undoStep() {
    --Logic().propel().stepsSinceEvent;
    SetPlayerToPos(m_currentStep - 1);
    // The fight's trigger showed one strength less in advance; this puts the role's real value
    // back on the panel.
    showStrength();
}

void PropelGameStage::DoFightWin() {
    auto* opponent = dynamic_cast<QXMainModelUI*>(currentObject());
    // The last step holds the girl and not a monster, so she must not be put into the dead state.
    if (ENGINE_CHECK(opponent) && !IsFinishTask()) opponent->SetModelState(EMainModelState::Dead);
    // loadTask starts from the stored step, so a later walk resumes here with this fight behind
    // it.
    SetProgress(m_currentStep);
    _showFigthReward();
}

void PropelGameStage::DoFightFail() {
    // The figure moves back first because SetProgress stores m_currentStep; the other way round,
    // the lost fight's step would be recorded as reached.
    SetPlayerToPos(m_currentStep - 1);
    SetProgress(m_currentStep);
    _showFigthReward();
}

void PropelGameStage::_showFigthReward() {
    if (Logic().fight().coinsWon > 0 && currentObject())
        m_moneyPanel->ShowValueAdd(ETowValueType::Coins, Role::getInstance()->getCoin());
}

// ---- The end ----

void PropelGameStage::showRescuedGirl() {
    QXUserAnalytics::GetSigleton().FinishLevel(std::to_string(m_task->id));
    pose(Pose::Idle);
    m_finishDialog = QXPropelFinishDialog::CreateDialog();
    if (m_finishDialog && m_finishDialog->Show(m_task->girlId, false, false))
        m_scene->add(m_finishDialog, ZOrder::Dialog);
    // The state is entered even if the dialog couldn't be made or shown. Update goes on to the
    // cheer as soon as there is no running dialog.
    m_state = State::FinishDialog;
    Logic().saveGirl().newStars = Logic().fight().GetFightScoreStar();
}

void PropelGameStage::cheer() {
    m_finishDialog = nullptr;
    pauseIn(State::Cheer, kCheerSeconds);
    laugh();
    QXCheerDialog::ShowCheer(ECheerDialogType::StageCleared);
}

void PropelGameStage::showPassReward() {
    const std::vector<uint32_t> cards = TakeRewardedCards(kRewardTaskPass);
    // Set before the call below, because onRewardShowFinished moves the state on to ClosingPause.
    // Set afterwards, it would overwrite that, and Update has no way out of CardReward.
    m_state = State::CardReward;
    if (cards.empty() || !QXDialogManager::GetSingletion().ShowCardReward(cards.front(), this)) onRewardShowFinished();
}

void PropelGameStage::onRewardShowFinished() {
    pauseIn(State::ClosingPause, kClosingSeconds);
}

}  // namespace QXGame
