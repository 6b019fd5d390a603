/*
 * Passes the app's calls on to the director, the application object and the game's singletons.
 * g_application doubles as the sign that the game is launched: nativeInit sets it, ShutDown clears
 * it, and many of the calls test it before they touch the director or the application. SetPaths
 * comes before nativeInit, so that the file roots are known when the launch begins.
 */
#include "GameEntry.h"

#include <memory>
#include <utility>

#include "AccountHost.h"
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXDirector.h"
#include "QXGameApplication.h"
#include "QXUserShare.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextField.h"

namespace entry {
namespace {

// Made together with the director. A plain pointer, so that nothing runs at process exit, when the app may be on
// another thread and the engine already gone.
QXGameApplication* g_application = nullptr;

QXUserAccountCenter& Account() {
    return QXUserAccountCenter::GetSigleton();
}

}  // namespace

void SetPaths(const std::string& assets, const std::string& writable) {
    engine::files().setRoots(assets, writable);
}

void nativeInit(int width, int height) {
    // With the game already launched, only the graphics are restored; the director and the
    // application are not made again.
    if (g_application) return g_application->RestoreGraphics();

    // The director has to be installed first, since the next line already uses it. The account
    // gets its host before Init, so that the host is there for whatever Init asks.
    engine::Director::install(std::make_unique<QXDirector>());
    engine::director().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
    Account().SetHost(&GameAccountHost());
    Account().Init();
    g_application = new QXGameApplication;
    g_application->Launch();
}

double RunFrame() {
    // Before the launch there is no frame to run, but the caller still gets an interval to wait.
    if (!g_application) return QXGameApplication::kFrameInterval;
    engine::director().mainLoop();
    return engine::director().frameInterval();
}

void Touch(engine::TouchPhase phase, float x, float y) {
    if (g_application) engine::director().touchSurface(phase, {x, y});
}

void TypeText(std::string_view text) {
    engine::keyboard().insert(text);
}

void EraseCharacter() {
    engine::keyboard().deleteBackward();
}

void EnterBackground() {
    if (g_application) g_application->EnterBackground();
}

void EnterForeground() {
    if (g_application) g_application->EnterForeground();
}

void ShutDown() {
    if (!g_application) return;
    // The director goes before the application. The exchange clears the pointer before the delete
    // runs, so from then on the guarded calls do nothing and nativeInit can launch afresh.
    engine::Director::install(nullptr);
    delete std::exchange(g_application, nullptr);
}

void OnLoginEnd(const std::string& name, const std::string& token, const std::string& extra, bool automatic) {
    if (automatic)
        Account().OnAutoLoginEnd(name, token, extra);
    else
        Account().OnLoginEnd(name, token, extra);
}

void SetPause(bool pause) {
    if (g_application) g_application->SetPaused(pause);
}

int GetActivityOpenTime(int kind) {
    return static_cast<int>(QXGame::ActivityData::GetActivityOpenTime(kind));
}

bool IsGameLoginOK() {
    return QXGame::Logic().enter().inGame;
}

void SetGameReLogin() {
    Account().SetReloginRequested(true);
}

void SetUserAcountInitOK() {
    Account().SetUserAcountInitOK();
}

int getRoleLevel() {
    return static_cast<int>(Role::getInstance()->getLevel());
}

void SetPerformanceLevel(int quality) {
    QXGame::Hints().qualityLevel = quality;
    engine::logInfo("set quality:%d", quality);
}

void SetNetType(int type) {
    QXUserShare::GetSigleton().SetNetType(type);
}

void purgeCachedData() {
    if (g_application) engine::director().purgeCaches();
}

void CreatPicCutPath() {
    Role::CreateCutPicPath();
}

void SetPicCutOK(bool ok) {
    QXUserShare::GetSigleton().SetPicCutOK(ok);
}

}  // namespace entry
