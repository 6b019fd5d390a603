/*
 * Runs the download queue against an HTTP server in the same process, so order, refusals and
 * failures are tested with real requests. A test queues names with fetch(), drains them with
 * finish(), and then compares the server's log of requests and the files in the scratch directory.
 * The server answers on threads of its own, while finish() dispatches the results on the test's
 * thread, so nothing may be checked before it returns. The last test goes through a head icon,
 * which queues the photos itself.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "KXFileSystem.h"
#include "QXCommonConfigTable.h"
#include "QXFileAnsyDownload.h"
#include "QXHeadIcon.h"
#include "QXNodeLoaderLibrary.h"
#include "QXUserShare.h"
#include "ScreenTest.h"
#include "TableRows.h"
#include "TestPaths.h"
#include "engine/Files.h"
#include "engine/Http.h"

namespace {

using Names = std::vector<std::string>;

class FileDownload : public test::ScreenTest {
protected:
    FileDownload() {
        // Runs on a thread of the server, hence the lock around the log. The two names answered
        // with 404 still get a body, so a test that finds no file shows that the status decides.
        // "empty" is the opposite case: status 200 without a body.
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            const std::lock_guard lock(mutex);
            asked.push_back(name);
            response.status = name == "missing" || name == "7-4.png" ? 404 : 200;
            if (name.ends_with(".png")) return response.set_content(photo, "image/png");
            if (name != "empty") response.set_content("picture " + name, "image/png");
        });
        // The system picks a free port here, before the listener starts, because fetch() builds
        // its addresses from it.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until the server is stopped, so it needs a thread of its own;
        // the loop below waits until requests can be answered.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // The setting lives in a singleton and outlasts a test, and one test below changes it, so
        // each starts from an unmetered network.
        QXUserShare::GetSigleton().SetNetType(QXUserShare::kNetUnmetered);
    }
    // stop() makes the listening call return; without it join() would wait forever, and a thread
    // destroyed unjoined ends the program.
    ~FileDownload() override {
        server.stop();
        listener.join();
    }

    // The name is both the path asked of the server and the file name in the scratch directory.
    // The result tells whether the queue took the request, not whether the download succeeded.
    bool fetch(const std::string& name) {
        return queue.DownloadFile("http://127.0.0.1:" + std::to_string(port) + "/" + name, test::scratchDir() / name);
    }
    // Dispatches until nothing is pending, then copies the log under the lock. The log is never
    // cleared, so a later call returns the earlier names too.
    Names finish() {
        for (; engine::http().pending(); std::this_thread::yield()) engine::http().dispatch();
        const std::lock_guard lock(mutex);
        return asked;
    }
    static std::optional<std::string> saved(const std::string& name) {
        return KXFoundation::FileSystem::LoadFile(test::scratchDir() / name);
    }

    // Members are initialised before the constructor's body runs, so the photo is loaded before
    // the server can be asked for it.
    const std::string photo = engine::files().read("logo.png").value();
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    Names asked;
    QXFileAnsyDownload queue;
};

TEST_F(FileDownload, ServesTheNewestFirstAndRefusesWhatIsQueued) {
    // The first "a" starts at once and no longer waits, so a second "a" is accepted. "b" still
    // waits and is refused below. The waiting b, c, a then go out from the newest: a, c, b.
    for (const char* name : {"a", "b", "c", "a"}) EXPECT_TRUE(fetch(name));
    EXPECT_FALSE(fetch("b"));
    EXPECT_EQ(finish(), (Names{"a", "a", "c", "b"}));
    EXPECT_EQ(saved("b"), "picture b");
}

TEST_F(FileDownload, LeavesNoFileForAFailureAndGoesOn) {
    for (const char* name : {"missing", "last", "empty"}) fetch(name);
    // This address never gets as far as the server; the queue must drop it and finish() must still
    // come to an end.
    queue.DownloadFile("no address", test::scratchDir() / "unstarted");
    finish();
    for (const char* name : {"missing", "empty", "unstarted"})
        EXPECT_FALSE(std::filesystem::exists(test::scratchDir() / name)) << name;
    EXPECT_EQ(saved("last"), "picture last");
}

TEST_F(FileDownload, SparesAMeteredNetwork) {
    QXUserShare::GetSigleton().SetNetType(2);
    EXPECT_FALSE(fetch("a"));
    EXPECT_EQ(finish(), Names{});
}

TEST_F(FileDownload, AHeadShowsTheDefaultUntilItsPhotoHasCome) {
    // The row is filled in here because the port is known only at run time.
    test::fill<QXCommonConfigTable>({"84\tprefix\t2\thttp://127.0.0.1:" + std::to_string(port) + "/"});
    // A photo left by an earlier run would be shown without a download, so the directory starts
    // out empty.
    std::filesystem::remove_all(Role::GetCutPicPath());
    Role::CreateCutPicPath();
    QXHeadIcon* head = place(LoadLayout<QXHeadIcon>());
    const auto shownFor = [&](uint32_t pictureCounter) {
        opponent_brief_info owner = player(1);
        owner.role_id = 7;
        owner.picture_counter = pictureCounter;
        head->SetIcon(owner);
        finish();
        return head->getShowingIcon()->name();
    };

    // The low byte of 0x100 is 0, and for that no photo is asked for at all, as the log at the end
    // shows.
    EXPECT_EQ(shownFor(0x100), "m_pDefaultIcon");  // only the low byte counts
    // 0x103 has the low byte 3 and fetches 7-3.png. The head keeps its default even after the
    // download; the next SetIcon() with counter 3 finds the file and shows it without a second
    // request.
    EXPECT_EQ(shownFor(0x103), "m_pDefaultIcon");
    EXPECT_EQ(shownFor(3), "m_pSelfIcon");
    EXPECT_EQ(head->getShowingIcon()->frame().size(), (engine::Size{240, 120}));
    EXPECT_EQ(shownFor(4), "m_pDefaultIcon");
    EXPECT_FALSE(std::filesystem::exists(Role::GetCutPicPath() + "7-4.png"));
    EXPECT_EQ(finish(), (Names{"7-3.png", "7-4.png"}));
}

}  // namespace
