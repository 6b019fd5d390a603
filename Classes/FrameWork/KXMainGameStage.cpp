/*
 * Starts the game's subsystems in steps and then, once a frame, moves everything on in a fixed
 * order: clock, refresh timer, connection, music, stage switch, current stage. A switch is only a
 * wish kept in m_next until _SwitchStage carries it out, so a stage is not left in the middle of
 * its own update. Losing the connection ends the frame early through ProcessError, which heads for
 * the empty stage and clears the account's data.
 */
#include "KXMainGameStage.h"

#include "ActivityData.h"
#include "CNetEngine.h"
#include "EnterGameStage.h"
#include "FileManager.h"
#include "GameInfoCenter.h"
#include "LServerStage.h"
#include "MusicPlayer.h"
#include "NetWorker.h"
#include "QXEmptyStage.h"
#include "QXMetaPackage.h"
#include "QXShopData.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "engine/Button.h"
#include "engine/Log.h"

namespace KXAppFrameWork {

using namespace QXGame;
using KXNetWork::CNetEngine;
using Utility::ELoginErrorType;

namespace {

constexpr double kSecondsBetweenRefreshes = 300;

std::unique_ptr<GameStage> CreateStage(StageId id) {
    switch (id) {
        case StageId::LoginServer: return std::make_unique<LServerStage>();
        case StageId::EnterGame: return std::make_unique<EnterGameStage>();
        case StageId::Empty: return std::make_unique<QXEmptyStage>();
        // Other stages are made by the screens; if they return null, _CreateStages leaves that
        // stage out.
        default: return Screens().createStage(id);
    }
}

}  // namespace

MainGameStage& MainGameStage::GetSigleton() {
    static MainGameStage instance;
    return instance;
}

void MainGameStage::onItemClickMusic() {
    MusicPlayer::GetSigleton().PlayEffectMusicByType(kSoundClick);
}

void MainGameStage::Initialize(int step) {
    // Run does nothing until the recorded step is the last one, so no frame runs on a half-loaded
    // game.
    m_initStep = step;
    if (!ENGINE_CHECK(step <= kLastInitializeStep)) return;
    if (step == 0) {
        UI().stages = this;
        engine::Button::setClickHook(onItemClickMusic);
        MusicPlayer::GetSigleton().Initialize();
        CNetEngine::GetSigleton().Initialize();
        NetWorker::GetSigleton().Initialize();
    } else if (step < kLastInitializeStep) {
        // Steps 1 to 5 become the centre's own steps 0 to 4.
        Center().Initialize(step - 1);
    } else {
        _CreateStages();
    }
}

void MainGameStage::_CreateStages() {
    for (const StageId id :
         {StageId::LoginServer, StageId::EnterGame, StageId::Propel, StageId::Gift, StageId::Empty}) {
        // The stage is stored before its Initialize runs, so GetStage already finds it from in
        // there.
        if (std::unique_ptr<GameStage> stage = CreateStage(id)) (m_stages[id] = std::move(stage))->Initialize();
    }
    m_next = StageId::Empty;
}

void MainGameStage::UnInitialize() {
    MusicPlayer::GetSigleton().Uninitialize();
    NetWorker::GetSigleton().UnInitialize();
    CNetEngine::GetSigleton().Uninitialize();
    Center().UnInitialize();
    // The stages are told while they still exist. The assignment after the loop destroys them and
    // puts the step back to 0, which makes Run return at once.
    for (const auto& [id, stage] : m_stages) stage->UnInitialize();
    *this = MainGameStage();
}

GameStage* MainGameStage::GetStage(StageId id) const {
    const auto found = m_stages.find(id);
    return found == m_stages.end() ? nullptr : found->second.get();
}

void MainGameStage::Run() {
    if (m_initStep != kLastInitializeStep) return;
    const double delta = _TakeFrameTime();
    _RunRefreshTimer(delta);

    if (CNetEngine& connection = CNetEngine::GetSigleton(); connection.IsConnected()) {
        // After a failed update the rest of the frame is skipped; m_next is by then the empty
        // stage, for the next Run to switch to.
        if (!connection.Update()) return ProcessError(ELoginErrorType::ConnectionLost);
        _CheckDayTurn();
        _UpdateServerRequest();
    }
    MusicPlayer::GetSigleton().Update(static_cast<float>(delta));
    _SwitchStage();
    _RunCurrentStage(delta);
}

double MainGameStage::_TakeFrameTime() {
    const double now = Utility::getSecondNow();
    // The first frame has no previous time and gets a delta of 0 instead of the whole clock
    // reading.
    const double delta = now - m_previousTime.value_or(now);
    m_previousTime = now;
    m_totalTime += delta;
    return delta;
}

void MainGameStage::_RunRefreshTimer(double delta) {
    m_sinceRefresh += delta;
    if (m_sinceRefresh < kSecondsBetweenRefreshes) return;
    // The excess is dropped: a refresh that comes at 300.4 seconds puts the next one at least 300
    // seconds after that, not 299.6.
    m_sinceRefresh = 0;

    _UpdateEnergyCD();
    QXShopData& shop = Logic().shop();
    // Energy and strength are brought up to date in any case, but the server is asked only with an
    // active role and no shop refresh pending.
    if (shop.refreshPending || Logic().enter().activeRoleId == 0) return;
    if (!shop.shopOpen) shop.CheckUpdate();  // an open shop asks for itself, and waits for the answer
    NetWorker::SendSingleRequestCMD(Cmd::KeepAlive);
}

void MainGameStage::_UpdateEnergyCD() {
    const uint32_t now = Logic().activity().GetServerTime();
    Role::getInstance()->updateEnergy(now);
    Role::getInstance()->updateStrength(now);
}

void MainGameStage::_CheckDayTurn() {
    // The server's clock is read in every frame, so that the day turns here in the frame in which it passes midnight,
    // and not only when something happens to read it. The server renews the day's counters at midnight, and tells of
    // them in the role's record; whoever asked nothing gets nothing, and the screens redraw what they have.
    ActivityData& activity = Logic().activity();
    activity.GetServerTime();
    // TakeDayTurn is tested first, so without a turn no request goes out. If the request was not
    // sent, no answer can be expected to finish the turn, so it is ended here.
    if (activity.TakeDayTurn() && NetWorker::RequestDayCounters() != kRequestSent) activity.EndDayTurn();
}

void MainGameStage::_UpdateServerRequest() {
    // A reference, so the assignment at the end changes the entry state itself. At most one batch
    // is requested per call, and dynamic ones go before static ones.
    CardFetchWord& word = Logic().enter().cardFetch;
    const QXMetaPackage& unfetched = Center().metaPackage();
    if (word == CardFetchWord::Ready && !unfetched.dynamicBatches.empty())
        NetWorker::RequestGetDCard();
    else if (word == CardFetchWord::Ready && !unfetched.staticBatches.empty())
        NetWorker::RequestGetSCard();
    else
        word = CardFetchWord::NothingStarted;  // also while a batch is still out: the entry stage counts on that
}

void MainGameStage::_SwitchStage() {
    if (m_current == m_next) return;
    // Both hooks run before m_current changes, so GetCurrentStage still names the old stage inside
    // them. A stage that does not exist is passed over.
    if (GameStage* leaving = GetStage(m_current)) leaving->OnLeave();
    if (GameStage* entering = GetStage(m_next)) entering->OnEnter();
    m_current = m_next;
}

void MainGameStage::_RunCurrentStage(double delta) {
    GameStage* stage = GetStage(m_current);
    // With no current stage nothing runs in this frame, and the empty stage is chosen for the next
    // one.
    if (!ENGINE_CHECK(stage)) return SetNextStage(StageId::Empty);

    // The wish is only noted: the stage still loads or updates in this frame, and the switch
    // follows in the next Run. A stage that wants to stay leaves m_next alone.
    if (const StageId wanted = stage->GetSwitchState(); wanted != m_current) m_next = wanted;
    if (stage->IsLoading())
        stage->OnLoadRes();
    else
        stage->Update(static_cast<float>(m_totalTime), static_cast<float>(delta));
}

bool MainGameStage::ReturnToWalkUnderWay() const {
    GameStage* wanted = GetStage(m_next);
    return wanted && wanted->ComeBack();
}

void MainGameStage::ProcessError(ELoginErrorType type) {
    // Tested while the session's state is still in place, as CloseToRelogin clears the account's
    // data.
    if (type == ELoginErrorType::ConnectionLost && Logic().enter().inGame) Hints().reconnecting = true;
    CloseToRelogin();
    if (type != ELoginErrorType::Relogin) Screens().showErrorDialog(type);
}

void MainGameStage::CloseToRelogin() {
    CNetEngine::GetSigleton().CloseConnect();
    Screens().removeWaiting();  // no reply will come to end the wait
    m_next = StageId::Empty;
    // Saving has to come before clearing, or the data to save would be gone. Outside the game
    // nothing is saved.
    if (Logic().enter().inGame) Center().SaveAllData();
    Center().ClearAllData();
}

}  // namespace KXAppFrameWork
