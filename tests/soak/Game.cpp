/*
 * Runs the game in a forked child process and offers the steps that tests play in it. launch() is
 * start() followed by finish(): the child builds a Game on the test's data folder, runs the given
 * function and turns new test failures into its exit status. Inside the child most steps end up as
 * script lines in play(). playsIntoLoss() relies on playsIntoError(), which breaks off the play by
 * an exception from the frame hook as soon as the error dialog opens, and reconnect() then answers
 * that dialog.
 */
#include "Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ClientBooks.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "Role.h"
#include "Sight.h"
#include "TestPaths.h"
#include "engine/Engine.h"

namespace test {
namespace {

/// Enough for a monkey to stumble through the whole tutorial.
constexpr unsigned kMostStepsHome = 6000;
/// For rewards to land and card batches to arrive.
constexpr double kRestSeconds = 3;

/// The child has another process id, and so another scratch folder, than the test that started it.
std::filesystem::path testsScratchDir;

bool shows(const std::string& className) {
    return !desktop::Player::find([&](const engine::Node& node) { return node.className() == className; }).empty();
}

/// Each scene of the stack, from the root, by its layers.
std::string sceneStack() {
    std::string names;
    for (size_t depth = 1; depth <= engine::director().sceneCount(); ++depth) {
        names += depth == 1 ? " " : " / ";
        for (const auto& layer : engine::director().sceneAt(depth).children()) names += layer->className() + " ";
    }
    return names;
}

// The main layer may be there while a tutorial runs or another layer covers it, so its presence
// alone does not count.
bool isHome() {
    return QXGame::Logic().guide.step == QXGame::GuideProgress::kNotRunning && shows("QXMainUILayer") &&
           !shows("QXNoTouchLayer") && !shows("QXGuidDialog");
}

}  // namespace

// Empty in the test itself and set in the child, so that both name the same folder.
std::filesystem::path Game::dataDir() {
    return (testsScratchDir.empty() ? scratchDir() : testsScratchDir) / "data";
}

pid_t Game::start(const std::function<void(Game&)>& play, unsigned seed) {
    const std::filesystem::path scratch = scratchDir();
    // Anything still buffered would be copied by the fork and printed twice.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0) return child;

    testsScratchDir = scratch;
    // With these ignored, writing to a closed line or past the file size limit fails with an error
    // instead of ending the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The fork copies the results recorded so far, and only what the child adds may count against
    // it.
    const int failuresBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    {
        // The block destroys the game before the failures are counted; std::exit would not destroy
        // it, as it leaves locals alone.
        Game game({.dataDir = dataDir(), .server = {}, .headless = true, .script = "-", .seed = seed});
        try {
            play(game);
            game.play("wait 0");  // which looks at the log
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
            if (const char* file = std::getenv("KELMORA_FAILURE_SHOT")) engine::director().screenshot().savePng(file);
        }
    }
    // The child must end here, or it would return into the test and run the rest of it a second
    // time.
    std::exit(testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > failuresBefore);
}

int Game::finish(pid_t process) {
    // Stays -1 if the wait fails, which no caller takes for success.
    int status = -1;
    waitpid(process, &status, 0);
    return status;
}

bool Game::launch(const std::function<void(Game&)>& play, unsigned seed) {
    const int status = finish(start(play, seed));
    EXPECT_EQ(status, 0) << "the game did not end well, with seed " << seed;
    return status == 0;
}

void Game::play(const std::string& lines) {
    constexpr std::string_view kInclude = "include ";
    std::istringstream input(lines);
    // Skipping white space first drops indentation and blank lines, so scripts can be written as
    // indented raw strings.
    for (std::string line; std::getline(input >> std::ws, line);) {
        if (line.starts_with(kInclude)) line.insert(kInclude.size(), sourceDir() / "tests/journeys/");
        m_script.playLine(line);
    }
}

void Game::playTutorial() {
    play("include tutorial.txt");
}

void Game::enterNewRole(const std::string& name) {
    play("server role " + name + "\ninclude parts/login-again.txt");
}

bool Game::playsIntoError(const std::function<void()>& playOn) {
    // Not derived from std::exception, so a handler for script errors on the way, such as the one
    // in playsIntoLoss(), lets it through.
    struct Opened {};
    const auto watcher = std::exchange(launcher.onFrame, nullptr);
    launcher.onFrame = [&] {
        if (watcher) watcher();
        if (const engine::Scene* scene = engine::director().runningScene())
            for (const auto& child : scene->children())
                if (child->className() == "QXErrorDialog") throw Opened{};
    };
    // The deleter runs even for a null pointer, so the former hook comes back on every way out,
    // exceptions included.
    const std::shared_ptr<void> restore(nullptr, [&](void*) { launcher.onFrame = watcher; });
    try {
        playOn();
    } catch (const Opened&) {
        return true;
    }
    return false;
}

bool Game::playsIntoLoss(const std::function<void()>& playOn, const std::atomic<unsigned>& passed, unsigned ordinal) {
    if (playsIntoError(playOn)) return true;
    // Ordinals count from 0: message 30 has been hit once `passed` is 31, and with 30 it never
    // came.
    if (passed <= ordinal) return false;
    // A loss after the last request reaches the game only when the machine gets round to closing the line, and
    // meanwhile a headless game with nothing to wait for plays on far ahead of the wall clock.
    const bool noticed = playsIntoError([&] {
        // A wait that runs out is swallowed here, so that the check below reports it as an
        // unnoticed loss.
        try {
            play("wait-for QXErrorDialog");
        } catch (const std::runtime_error&) {
        }
    });
    EXPECT_TRUE(noticed) << "the loss went unnoticed";
    return true;
}

void Game::reconnect() {
    play(R"(wait-for QXErrorDialog
            expect 网络连接已断开
            expect-none QXWaitingDialog
            tap onYes)");
}

void Game::openShopAtProps() {
    play("tap onShop\nwait-for QXFlashGirlCard\ntap m_pTypeButton2\ndrag 440 150 40 150\nwait 3");
}

void Game::chooseProp() {
    constexpr float kBuyButtonY = 42;
    const auto names =
        desktop::Player::find([](const engine::Node& node) { return desktop::textOf(node) == "扫荡券"; });
    // The label gives the column and the constant the row. If no such label is shown, at(0)
    // throws, which start() records as a failure.
    player.tap({desktop::middleOf(*names.at(0)).x, kBuyButtonY});
    play("wait-for QXSaleDialog\nwait 1");
}

void Game::buyProp() {
    chooseProp();
    play("tap onBuy\nwait-gone QXSaleDialog\nwait 5");
}

void Game::findWayHome() {
    for (unsigned step = 0; step < kMostStepsHome; ++step) {
        // Looks twice with a rest between, since something that arrives late may still cover the
        // main screen.
        if (isHome() && (player.wait(kRestSeconds), isHome())) return;
        // A running tutorial leads on by its own ways, which are seldom ways back.
        if (QXGame::Logic().guide.step == QXGame::GuideProgress::kNotRunning)
            monkey.playHomeward(1);
        else
            monkey.play(1);
    }
    throw std::runtime_error(
        Utility::Format("no way to the main screen, at tutorial step %u, in stage %d, with the scenes",
                        QXGame::Logic().guide.step,
                        int(KXAppFrameWork::MainGameStage::GetSigleton().GetCurrentStage())) +
        sceneStack() + ", and the controls:" + monkey.describeControls());
}

void Game::expectSameBooksOnBothSides() {
    // Taken before the line is dropped. What the client shows after the new login must match it,
    // or it had believed something that the server did not.
    const Books believed = books();
    play("server drop");
    reconnect();
    play("wait-for QXMainUILayer");
    player.wait(kRestSeconds);
    EXPECT_EQ(believed, books());
}

Books Game::books() {
    // The set keeps the lines sorted, so two books compare equal whatever order their entries were
    // gathered in.
    const std::set<std::string> lines = clientBooks();
    return std::accumulate(lines.begin(), lines.end(), Books(),
                           [](Books all, const std::string& line) { return std::move(all) + line + '\n'; });
}

uint32_t Game::owned(uint32_t templateId) {
    return Role::getInstance()->getLeftSCardNum(templateId);
}

}  // namespace test
