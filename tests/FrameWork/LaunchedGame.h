// A fixture that launches the game through its entry functions, with a splash and screens that only record.
#pragma once

#include <thread>

#include "GameEntry.h"
#include "QXDirector.h"
#include "QXUserAccountCenter.h"
#include "RecordingApp.h"
#include "StateTest.h"
#include "TestPaths.h"

namespace test {

struct RecordingSplash : QXGame::SplashScreen {
    void setProgress(float percent) override { progress.push_back(percent); }
    bool IsSplashLogoEnd() const override { return logoEnded; }

    std::vector<float> progress;
    bool logoEnded = true;
};

class LaunchedGame : public StateTest {
protected:
    LaunchedGame() {
        QXUserAccountCenter::GetSigleton() = {};
        QXGame::UI().splash = &splash;
        launch();
    }
    ~LaunchedGame() override { entry::ShutDown(); }

    /// As a new process would: of an earlier launch only the files remain.
    void launch() {
        entry::ShutDown();
        TableLoader::clearAll();
        center.dataVersion = center.mainVersion = 0;
        entry::SetPaths(assetsDir(), scratchDir());
        entry::nativeInit(960, 640);
        director().setDrawsFrames(false);
    }

    static QXDirector& director() { return static_cast<QXDirector&>(engine::director()); }

    /// Runs frames, in which the game's clock stands still, while other threads get on.
    template <class Condition>
    static bool runUntil(Condition done) {
        using namespace std::chrono;
        for (const auto limit = steady_clock::now() + 20s; !done(); std::this_thread::sleep_for(1ms)) {
            if (steady_clock::now() > limit) return false;
            entry::RunFrame();
        }
        return true;
    }

    static bool startUp() {
        entry::SetUserAcountInitOK();
        return runUntil([] { return director().IsStartUpFinished(); });
    }

    RecordingApp app;
    RecordingSplash splash;
};

}  // namespace test
