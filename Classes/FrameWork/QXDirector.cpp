/*
 * Follows the engine's own frame with at most one piece of the game's work: driving the update,
 * running one initialize step, or running the current stage. Each phase waits until the one before
 * it reports itself finished. A requested relogin takes a whole frame for itself once start-up is
 * over, and its request is cleared last.
 */
#include "QXDirector.h"

#include "FileManager.h"
#include "KXMainGameStage.h"
#include "Proportion.h"
#include "QXUIWrapper.h"
#include "QXUserAccountCenter.h"

using KXAppFrameWork::MainGameStage;

QXDirector::~QXDirector() {
    // Requests go first, because a download still running writes into m_downloadFile through its
    // sink.
    engine::http().cancelAll();
    Utility::FileManager::GetSigleton().CloseDocFile(m_downloadFile);
    MainGameStage::GetSigleton().UnInitialize();
}

bool QXDirector::IsStartUpFinished() const {
    return m_step > MainGameStage::kLastInitializeStep;
}

void QXDirector::mainLoop() {
    const QXUserAccountCenter& account = QXUserAccountCenter::GetSigleton();
    // A login scene pushed any earlier would cover the splash, which the start-up steps wait for.
    if (account.IsReloginRequested() && IsStartUpFinished()) return _Relogin();

    Director::mainLoop();

    if (!IsUpdateFinished()) {
        if (account.IsUserAcountInitOK()) _DriveUpdate();
    } else if (!IsStartUpFinished()) {
        _RunInitializeStep();
    } else if (!isPaused()) {
        MainGameStage::GetSigleton().Run();
    }
}

void QXDirector::_Relogin() {
    MainGameStage::GetSigleton().ProcessError(Utility::ELoginErrorType::Relogin);
    QXGame::Screens().popToRootScene();
    QXGame::Screens().pushScene(QXGame::SceneKind::Login);
    QXUserAccountCenter::GetSigleton().SetReloginRequested(false);
}

void QXDirector::_RunInitializeStep() {
    QXGame::SplashScreen* splash = QXGame::UI().splash;
    if (!splash || !splash->IsSplashLogoEnd()) return;

    splash->setProgress(kPercent * static_cast<float>(m_step) / MainGameStage::kLastInitializeStep);
    // The old value of m_step is handed over, so the step equal to kLastInitializeStep still runs
    // before start-up counts as finished.
    MainGameStage::GetSigleton().Initialize(m_step++);
    if (IsStartUpFinished()) QXGame::Screens().pushScene(QXGame::SceneKind::Login);
}
