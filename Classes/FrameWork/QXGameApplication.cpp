/*
 * Sets the engine up at launch and passes pausing, resuming and lost graphics on to the director
 * and the audio. Launch comes first, as it loads the platform's configuration and adds the folders
 * in which resources are looked up. SetPaused also slows the frames down, whereas going to the
 * background leaves the frame interval alone but stops the music, purges the caches and may save.
 */
#include "QXGameApplication.h"

#include "FileManager.h"
#include "GameInfoCenter.h"
#include "QXUIWrapper.h"
#include "QXUserAnalytics.h"
#include "SEnterInfo.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"

namespace {

constexpr engine::Size kDesignSize{480, 320};
constexpr float kPixelsPerPoint = 2.0f;

void AddResourceFolders() {
    std::vector<std::string> paths = engine::files().searchPaths();
    // Appended, so the paths that the engine already has keep their place in front.
    paths.insert(paths.end(), Utility::kResourceFolders.begin(), Utility::kResourceFolders.end());
    engine::files().setSearchPaths(std::move(paths));
    Utility::FileManager::GetSigleton().AddDownPathToSearch();
}

}  // namespace

QXGameApplication::~QXGameApplication() {
    engine::audio().end();
}

bool QXGameApplication::Launch() {
    engine::director().setDesignSize(kDesignSize);
    engine::pictures().setScale(kPixelsPerPoint);
    AddResourceFolders();
    engine::director().setFrameInterval(kFrameInterval);
    QXGame::Screens().showSplash();

    QXGame::Center().LoadPlatformConfig();
    // Takes the platform's name from the configuration, which therefore has to be loaded before.
    QXUserAnalytics::GetSigleton().Init(QXGame::Center().platform.name + "_ANDROID");
    QXUserAnalytics::GetSigleton().StaticClick("lunchStep", 1);
    return true;
}

void QXGameApplication::RestoreGraphics() {
    engine::director().reloadGraphics();
    engine::director().post(kGraphicsRestored);
}

void QXGameApplication::SetPaused(bool paused) {
    if (paused)
        engine::director().pause();
    else
        engine::director().resume();
    engine::director().setFrameInterval(paused ? kPausedFrameInterval : kFrameInterval);
}

void QXGameApplication::EnterBackground() {
    engine::audio().pauseMusic();
    engine::audio().pauseEffects();
    engine::audio().stopMusic();  // back in the foreground, the music player starts the next track
    engine::director().pause();
    engine::director().purgeCaches();
    // Nothing is saved here unless inGame is set.
    if (QXGame::Logic().enter().inGame) QXGame::Center().SaveAllData();
}

void QXGameApplication::EnterForeground() {
    engine::audio().resumeMusic();
    engine::audio().resumeEffects();
    engine::director().resume();
}
