/*
 * Checks HTTP, music, particle effects and partial file reads through the same global services
 * that the game calls, with time moved by hand. HTTP alone meets a real counterpart, a local
 * server on a second thread, while the test runs frames until the answer arrives.
 */
#include <httplib.h>

#include <fstream>
#include <thread>

#include "EngineTest.h"
#include "TestPaths.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Http.h"

namespace engine {
namespace {

using Services = EngineTest;

TEST_F(Services, HttpAnswersOnTheGameThreadAndFailsOnErrorsAndOtherSchemes) {
    httplib::Server server;
    server.Post("/echo",
                [](const httplib::Request& in, httplib::Response& out) { out.set_content(in.body, "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // A client that heeded this variable would go to port 1 and miss the server, so the fetches
    // below also show that it is ignored.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    http().mapHost("mapped.invalid", "127.0.0.1:" + std::to_string(port));

    const auto fetch = [](const std::string& url, std::optional<std::string> body = {}) {
        std::string outcome;
        HttpRequest request;
        request.url = url;
        request.body = std::move(body);
        request.tag = "tag";
        // The callback writes to a local of fetch, so fetch must keep running frames until nothing
        // is pending.
        request.onDone = [&, game = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), game);
            outcome =
                response.succeeded ? response.tag + " " + response.body : "failed " + std::to_string(response.status);
        };
        http().send(std::move(request));
        while (http().pending()) frames(1);
        return outcome;
    };
    EXPECT_EQ(fetch("http://mapped.invalid/echo", "你好"), "tag 你好");
    EXPECT_EQ(fetch("http://127.0.0.1:" + std::to_string(port) + "/nothing"), "failed 404");
    EXPECT_EQ(fetch("file:///etc/passwd"), "failed 0");

    unsetenv("http_proxy");
    // listen_after_bind() returns only after stop(), so joining first would hang. The checks above
    // are EXPECTs because an early return would destroy a joinable thread and end the process.
    server.stop();
    serving.join();
}

TEST_F(Services, SilentMusicKeepsTime) {
    audio().playMusic("Music/bgm_main.wav");
    audio().pauseMusic();
    // Had the pause counted, the music would be over by the first check, as the same 1000 seconds
    // end it before the second.
    Clock::advance(1000);
    audio().resumeMusic();
    Clock::advance(2);
    EXPECT_TRUE(audio().isMusicPlaying());
    Clock::advance(1000);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Services, AFinishedEffectRemovesItself) {
    files().setSearchPaths({"UIResources"});
    const Weak<Particles> burst = scene->add(make<Particles>("Effects/lihua2.plist"));
    burst->setRemovesItself(true);
    frames(5);
    EXPECT_GT(burst->count(), 10u);
    // Five frames are a sixth of a second, these are two seconds more.
    frames(60);
    EXPECT_FALSE(burst);
}

TEST_F(Services, AFileIsReadInPiecesWhereTheyLie) {
    const std::string path = test::scratchDir() / "pieces.bin";
    std::ofstream(path, std::ios::binary) << "0123456789";
    const std::unique_ptr<OpenFile> file = files().open(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 10u);

    struct Case {
        size_t offset, count;
        std::string read;
    };
    for (const auto& [offset, count, read] : {Case{3, 4, "3456"}, {7, 8, "789"}, {10, 1, ""}, {25, 1, ""}}) {
        std::string piece(count, '-');
        // Cuts the piece to the count returned: 8 bytes asked for at offset 7 of 10 give 3. A
        // count too high would leave dashes in it.
        piece.resize(file->read(offset, piece.data(), count));
        EXPECT_EQ(piece, read) << "from " << offset;
    }
    EXPECT_FALSE(files().open((test::scratchDir() / "missing.bin").string()));
}

}  // namespace
}  // namespace engine
