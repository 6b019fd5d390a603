// From the launch to the login screen, against an update server inside the test.

#include <httplib.h>

#include <future>

#include "FileManager.h"
#include "LaunchedGame.h"
#include "ScriptTables.h"
#include "ZipArchive.h"
#include "engine/Files.h"

namespace {

using namespace test;
using KXFoundation::FileSystem;
using QXGame::SceneKind;
namespace fs = std::filesystem;

/// Holds each request until the test answers it.
class UpdateServer {
public:
    // With cutShort the reply announces the whole body but breaks off halfway.
    struct Answer {
        std::string body;
        int status = 200;
        bool cutShort = false;
    };

    UpdateServer() {
        m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // This runs on a thread of the server and blocks until the test answers, while the
            // test goes on running frames. The target is used because it includes the query.
            respond(hold(request.target).get(), response);
        });
        // The port is bound before the thread starts, so the address is known at once. Listening
        // blocks, which is why it gets a thread of its own.
        endpoint = "127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~UpdateServer() {
        {
            // Handlers still waiting get an empty answer, or they would block for good and the
            // join below would never return. The flag is set under the same lock, so a request
            // that comes later does not wait either.
            const std::lock_guard lock(m_mutex);
            m_closing = true;
            for (auto& [number, waiting] : m_waiting) waiting.set_value({});
        }
        // The lock is released by now, since a handler just starting needs it to get through hold.
        m_server.stop();
        m_thread.join();
    }

    /// Path and query of each request so far.
    std::vector<std::string> requests() {
        // Returns a copy, because server threads may add to the list at the same time.
        const std::lock_guard lock(m_mutex);
        return m_targets;
    }

    void answer(size_t number, Answer answer) {
        const std::lock_guard lock(m_mutex);
        // Throws if there is no such request or it has been answered already. The promise can be
        // erased at once, as the future keeps the result alive.
        m_waiting.at(number).set_value(std::move(answer));
        m_waiting.erase(number);
    }

    std::string endpoint;

private:
    std::future<Answer> hold(const std::string& target) {
        const std::lock_guard lock(m_mutex);
        if (m_closing) return std::async([] { return Answer{}; });
        // Target and promise are added under one lock, so a request that a test can see in the
        // list can also be answered. Its number is its position in the list.
        m_targets.push_back(target);
        return m_waiting[m_targets.size() - 1].get_future();
    }

    static void respond(const Answer& answer, httplib::Response& response) {
        response.status = answer.status;
        if (!answer.cutShort) return response.set_content(answer.body, "text/plain");
        // The provider runs after this method has returned, so it holds its own copy of the
        // answer. It announces the full length, writes half, and returns false to break off.
        response.set_content_provider(answer.body.size(), "text/plain",
                                      [answer](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_targets;
    std::map<size_t, std::promise<Answer>> m_waiting;
    bool m_closing = false;
};

const UpdateServer::Answer kFailure{"", 500};
const UpdateServer::Answer kVersion12{"result|0|curr_version|12|res_addr|http://kelmora.invalid/data.zip"};

class StartUp : public LaunchedGame {
protected:
    // Lower than the 12 that kVersion12 offers, so the packaged data counts as old.
    static constexpr uint32_t kPackagedData = 10;

    StartUp() {
        engine::http().mapHost("kelmora.invalid", server.endpoint);
        relaunch();
    }

    void relaunch(uint32_t mainVersion = 2) {
        // The platform's values are set after the launch and before the frames that send the
        // check. Another mainVersion stands for a newly installed package.
        launch();
        center.platform.mainVersion = mainVersion;
        center.platform.dataVersion = kPackagedData;
        center.platform.updateUrlFormat = "http://kelmora.invalid/check?p=%d&m=%d&d=%d&s=%d";
    }

    /// Runs until one more request has come, and gives its path and query.
    std::string nextRequest() {
        // The check is not sent before the account kit is ready, so that is reported each time.
        // Requests are handed out in order of arrival, and asked counts those already returned.
        entry::SetUserAcountInitOK();
        return runUntil([&] { return server.requests().size() > asked; }) ? server.requests()[asked++] : "none";
    }

    /// Runs until the game has heard the answer. Requests count from 0.
    void answer(size_t number, const UpdateServer::Answer& with) {
        // The number of pending requests alone is not enough: when an answered check leads
        // straight to a download, one ends and one begins, and the count is the same. The new
        // request at the server then shows that the answer was heard.
        const size_t pending = engine::http().pending();
        server.answer(number, with);
        EXPECT_TRUE(runUntil([&] { return engine::http().pending() != pending || server.requests().size() > asked; }));
    }

    std::string serve(const UpdateServer::Answer& with) {
        const std::string request = nextRequest();
        answer(asked - 1, with);
        return request;
    }

    void install(const std::string& archive) {
        // The first answer names version 12 and the archive's address, the second is the archive
        // itself. The frames run on until the start-up ends, so it is unpacked by then.
        serve(kVersion12);
        EXPECT_EQ(serve({archive}), "/data.zip");
        EXPECT_TRUE(startUp());
    }

    /// Lets the check that is out grow old, and runs until it has been sent again.
    std::string outwait() {
        // Three seconds are not enough for a second check, four are.
        engine::Clock::advance(4);
        return nextRequest();
    }

    static bool downloaded(const std::string& name) {
        return fs::exists(Utility::FileManager::GetSigleton().GetDownloadResPath() + name);
    }

    UpdateServer server;
    size_t asked = 0;
};

TEST_F(StartUp, TheLaunchSetsUpOnceAndANewSurfaceOnlyRestores) {
    const std::string downloads = Utility::FileManager::GetSigleton().GetDownloadResPath();
    // Downloaded folders come before the packaged ones, so a downloaded file wins over a packaged
    // one of the same name.
    const std::vector<std::string> searchOrder{downloads + "UIResources/ccbResources/",
                                               downloads + "UIResources/",
                                               downloads + "Music/",
                                               "",
                                               "Music/",
                                               "UIResources/",
                                               "UIResources/ccbResources/"};
    EXPECT_EQ(app.take().back(), "UMOnEvent(0, lunchStep, 1)");

    engine::Mortal observer;
    int restored = 0;
    director().observe("event_come_to_foreground", &observer, [&] { ++restored; });
    // The second call stands for a new surface. It raises the foreground event once, and neither
    // the search paths nor the recorded app calls change.
    entry::nativeInit(960, 640);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(engine::files().searchPaths(), searchOrder);
    EXPECT_EQ(app.take(), Calls{});

    entry::SetPause(true);
    EXPECT_EQ(entry::RunFrame(), 50.0);
    entry::SetPause(false);
    EXPECT_EQ(entry::RunFrame(), 1.0 / 30);
}

TEST_F(StartUp, WaitsForTheKitAndTheLogoThenTakesSevenFrames) {
    splash.logoEnded = false;
    // Asked for before the start-up has ended, the relogin must wait; it is served in the frames
    // after the login screen has appeared.
    entry::SetGameReLogin();
    entry::RunFrame();
    EXPECT_EQ(engine::http().pending(), 0u);

    // The reply is a row of keys and values. An empty name between commas is kept, and the last
    // key has no value, so version 12 comes without an address and nothing is fetched.
    EXPECT_EQ(serve({"result|0|update_address|http://"
                     "new|login_server|a,,b|code_version|7|curr_version|12|notice|你好|res_addr"}),
              "/check?p=5&m=2&d=10&s=2");
    EXPECT_TRUE(director().IsUpdateFinished());
    EXPECT_EQ(center.loginServers, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(center.noticeText, "你好");
    entry::RunFrame();
    EXPECT_TRUE(splash.progress.empty());

    splash.logoEnded = true;
    // One step a frame, from 0 to 100 percent in sixths. The login screen may appear only in the
    // frame of the last step.
    for (int step = 0; step <= 6; ++step) {
        EXPECT_TRUE(seen.pushed.empty());
        entry::RunFrame();
        EXPECT_FLOAT_EQ(splash.progress.at(step), step * 100.0f / 6);
    }
    EXPECT_EQ(seen.pushed, std::vector{SceneKind::Login});
    EXPECT_TRUE(center.tablesLoaded());
    EXPECT_EQ(logic.enter().announcedCodeVersion, 7u);
    QXUserAccountCenter::GetSigleton().CheckSoftUpdate();
    EXPECT_EQ(app.take().back(), "CheckUpdate(http://new)");

    entry::RunFrame();
    entry::RunFrame();
    EXPECT_EQ(seen.pushed.size(), 2u) << "the relogin that has waited is served once";
}

TEST_F(StartUp, ANewerArchiveOverridesAPackagedTableAndIsFetchedOnce) {
    std::string row = "101\tclick\tnew.wav\t1\t0";
    // The table is packed as the loader expects it: each byte is scrambled, and the length goes in
    // front.
    for (char& byte : row) byte ^= TableBase::kScrambleByte;
    install(zipOf({{"ConfigDoc/"}, {"ConfigDoc/Music/"}, {"ConfigDoc/Music/QXMusicTable.bin", u32(row.size()) + row}},
                  true));
    EXPECT_EQ(QXMusicTable::getInstance()->getData(101)->files, std::vector<std::string>{"new.wav"});
    EXPECT_FALSE(downloaded("tempDown.zip"));

    relaunch();
    // The launch has cleared the version in memory, so the 12 must come from the files. It equals
    // the version on offer, and the requests stay at three: check, archive, check.
    EXPECT_EQ(serve(kVersion12), "/check?p=5&m=2&d=12&s=2");
    ASSERT_TRUE(startUp());
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(QXMusicTable::getInstance()->size(), 1u);
}

TEST_F(StartUp, ABadDownloadChangesNothingAndTheGameStarts) {
    const std::string good = zipOf({{"x", "the content"}});
    // In turn: an entry whose path leads out of the folder, damaged content, a transfer that
    // breaks off, and a good body with status 404.
    const UpdateServer::Answer downloads[] = {
        {zipOf({{"../x", "outside"}})}, {withDamaged(good, "the content")}, {good, 200, true}, {good, 404}};
    for (const auto& download : downloads) {
        relaunch();
        // Still asking with 10 shows that the failed download of the round before was not recorded
        // as installed.
        EXPECT_EQ(serve(kVersion12), "/check?p=5&m=2&d=10&s=2");
        serve(download);
        EXPECT_TRUE(startUp());
        EXPECT_EQ(center.dataVersion, kPackagedData);
        EXPECT_FALSE(downloaded("x") || downloaded("../x"));
    }
    EXPECT_EQ(seen.pushed.size(), std::size(downloads));
}

TEST_F(StartUp, WhatIsWipedIsFetchedAgain) {
    install(zipOf({{"x"}}));
    relaunch();
    // This result wipes the downloads and ends the update phase, although the reply also names an
    // archive.
    serve({"result|1003|curr_version|12|res_addr|http://kelmora.invalid/data.zip"});
    EXPECT_TRUE(director().IsUpdateFinished());
    EXPECT_FALSE(downloaded("x"));

    relaunch();
    install(zipOf({{"x"}}));
    EXPECT_TRUE(downloaded("x"));

    // A changed main version wipes the downloads as well, and the check starts from the packaged
    // 10 again.
    relaunch(3);
    EXPECT_EQ(nextRequest(), "/check?p=5&m=3&d=10&s=2") << "a new package";
    EXPECT_FALSE(downloaded("x"));
}

TEST_F(StartUp, ASilentServerIsAskedAgainAndTheFirstAnswerCounts) {
    nextRequest();
    engine::Clock::advance(3);
    entry::RunFrame();
    entry::RunFrame();
    // After three seconds there is still just the first check.
    EXPECT_EQ(engine::http().pending(), 1u);
    engine::Clock::advance(1);
    nextRequest();

    answer(0, kVersion12);
    EXPECT_EQ(nextRequest(), "/data.zip");
    // Request 1 is the second check and request 2 the download. The late reply would wipe the data
    // if it counted.
    answer(1, {"result|1003|notice|late"});
    EXPECT_FALSE(director().IsUpdateFinished()) << "a late check is not the download";
    answer(2, {zipOf({{"x"}})});
    EXPECT_EQ(center.dataVersion, 12u);
    EXPECT_EQ(center.noticeText, "");
}

TEST_F(StartUp, AFailingServerGetsOneFallbackTry) {
    serve(kFailure);
    // The fallback has its own path and spells out the parameter names. After its failure no third
    // request is made, and the game starts with the packaged data.
    EXPECT_EQ(serve(kFailure), "/config/upgrade.php?platform_id=5&main_version=2&curr_version=10&system_id=2");
    EXPECT_TRUE(startUp());
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(StartUp, AfterTheFallbackTheFirstFailureOfAnyCheckEndsThePhase) {
    center.platform.updateUrlFormat = "http://kelmora.invalid/%s";
    // The format cannot take the four numbers, so no check is sent with it and the fallback comes
    // first.
    EXPECT_TRUE(nextRequest().starts_with("/config/upgrade.php")) << "an unusable format counts as a failure";
    outwait();
    // The second check is still unanswered when the first one fails. With the fallback already
    // used, that one failure ends the phase.
    answer(0, kFailure);
    EXPECT_TRUE(director().IsUpdateFinished());
    answer(1, {"result|0|notice|late"});
    EXPECT_EQ(center.noticeText, "") << "a later answer is ignored";
    EXPECT_TRUE(startUp());
}

// Until the HTTP client gives up on a server that never answers, the check is sent again every few seconds, and
// nothing covers the splash; the failures that come in the end start the game, as any others do.
TEST_F(StartUp, ASilentServerIsAskedAgainWithoutEndAndGivingUpOnItIsQuiet) {
    constexpr size_t kChecks = 12;
    nextRequest();
    // The first check went out above, so eleven more make twelve, four seconds of game time apart.
    for (size_t again = 1; again < kChecks; ++again) outwait();
    EXPECT_EQ(server.requests().size(), kChecks);
    EXPECT_FALSE(director().IsUpdateFinished());

    answer(0, kFailure);
    EXPECT_EQ(nextRequest(), "/config/upgrade.php?platform_id=5&main_version=2&curr_version=10&system_id=2");
    // The answer belongs to an old check, not to the fallback, and still ends the phase; the other
    // checks are left unanswered.
    answer(1, kFailure);
    EXPECT_TRUE(director().IsUpdateFinished());
    EXPECT_TRUE(startUp());
    EXPECT_TRUE(seen.errorDialogs.empty());
    EXPECT_TRUE(seen.errors.empty());
}

}  // namespace
