#include "Trials.h"

#include <unistd.h>

#include <iostream>
#include <map>

#include "Floor.h"
#include "Game.h"
#include "Heap.h"
#include "Sight.h"
#include "TableLoader.h"
#include "engine/Clock.h"
#include "engine/Files.h"

namespace bench {
namespace {

using Path = std::filesystem::path;
using engine::TouchPhase;

constexpr size_t kFramesBetweenSamples = 12;

struct Screen {
    std::string className, opener, closer;
};

/// The full screens that open from the main screen.
const Screen kScreens[] = {
    {"QXKelmoraUI", "onKelmora", "onQuit"},       {"QXConnectGirlUI", "onConnectGirl", "onQuit"},
    {"QXBirthChildUI", "onBirthChild", "onQuit"}, {"QXShopUI", "onShop", "onClose"},
    {"QXPackageUI", "onPackage", "onClose"},      {"QXEquipDialog", "m_pBoyModel", "onClose"},
};

void report(const std::string& figure, double value) {
    std::cout << figure << ' ' << value << std::endl;
}

void enterWithRole(Game& game) {
    game.play({"server role 阿海", "include parts/login-again.txt"});
}

/// Girls of all chapters. The dialogs that show them go undrawn, and are left behind by a new login.
void grantCards(Game& game, int count) {
    constexpr int kFirstGirl = 11001, kChapters = 5, kGirlsAChapter = 4, kIdsAChapter = 100;
    constexpr int kKinds = kChapters * kGirlsAChapter;
    engine::director().setDrawsFrames(false);
    for (int kind = 0; kind < kKinds; ++kind) {
        const int id = kFirstGirl + kind / kGirlsAChapter * kIdsAChapter + kind % kGirlsAChapter;
        const int copies = (count + kind) / kKinds;
        if (copies > 0) game.play({"server card " + std::to_string(id) + " " + std::to_string(copies)});
    }
    game.play({"wait 1", "server drop", "wait-for QXErrorDialog", "tap onYes", "wait-gone QXErrorDialog",
               "wait-for QXMainUILayer", "wait 2"});
    engine::director().setDrawsFrames(true);
    game.play({"wait 0.5"});
}

/// A role for whom every screen is open, and not empty.
void enterAdvanced(Game& game) {
    constexpr int kCards = 20;
    enterWithRole(game);
    game.play({"server level 51", "server progress 6"});
    grantCards(game, kCards);
}

/// The frames of one scene, and the bare frames drawn among them.
class Recording {
public:
    void add(const FrameCost& cost, Floor& floor) {
        if (m_seconds.size() % kFramesBetweenSamples == 0) {
            floor.sample();
            m_bare.push_back(floor.takeFrameSeconds());
        }
        m_seconds.push_back(cost.seconds);
        m_outsideDriver.push_back(cost.outsideDriver);
        m_allocations.push_back(double(cost.allocations));
    }

    double meanFrame() const { return mean(m_seconds) / median(m_bare); }

    void reportAs(const std::string& scene) const {
        constexpr double kNearlyAll = 0.99;
        report("frame:" + scene, percentile(m_seconds, kNearlyAll) / median(m_bare));
        report("outside:" + scene, mean(m_outsideDriver) / median(m_bare));
        report("allocations:" + scene, median(m_allocations));
        report("allocating:" + scene,
               double(std::ranges::count_if(m_allocations, std::identity())) / m_allocations.size());
        report("bare-frame", median(m_bare));
    }

private:
    std::vector<double> m_seconds, m_outsideDriver, m_allocations, m_bare;
};

void frames(const Path& journeys) {
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    Recording mainScreen, walk, fight;
    enterWithRole(game);
    game.play({"server progress 2"});
    game.onFrame = [&](const FrameCost& cost) { mainScreen.add(cost, floor); };
    game.play({"wait 30"});

    // A task of three fights and a box.
    game.onFrame = nullptr;
    game.play({"include parts/open-map.txt", "tap m_girl2", "include parts/start-task.txt"});
    game.onFrame = [&](const FrameCost& cost) { (Game::shows("QXFightScene") ? fight : walk).add(cost, floor); };
    game.play({"include parts/walk-fight.txt", "include parts/walk-box.txt", "include parts/walk-fight.txt",
               "include parts/walk-fight.txt"});

    mainScreen.reportAs("main");
    walk.reportAs("walk");
    fight.reportAs("fight");
}

/// Taps its button, and gives the time from the lifting of the finger until a frame that shows it is finished.
double open(Game& game, const Screen& screen) {
    constexpr int kMostFrames = 100;
    game.play({"wait-for " + screen.opener});
    const engine::Point button = desktop::middleOf(*desktop::Player::find([&](const engine::Node& node) {
                                                        return desktop::isCalled(node, screen.opener);
                                                    }).back());
    engine::director().touch(TouchPhase::Began, button);
    game.frame();

    double seconds = 0, start = now();
    engine::director().touch(TouchPhase::Ended, button);
    for (int frame = 0; frame < kMostFrames; ++frame, start = now()) {
        game.frame();
        seconds += now() - start;
        if (Game::shows(screen.className)) return seconds;
    }
    throw std::runtime_error(screen.className + " does not open");
}

void close(Game& game, const Screen& screen) {
    game.play({"wait 0.5", "tap " + screen.closer, "wait-gone " + screen.className, "wait 0.5"});
}

void opening(const Path& journeys) {
    constexpr int kRounds = 4;
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    enterAdvanced(game);
    for (int round = 0; round < kRounds; ++round) {
        for (const Screen& screen : kScreens) {
            floor.sample();
            double seconds = open(game, screen);
            // Some screens fill themselves a few frames later, when the server has answered.
            game.onFrame = [&](const FrameCost& cost) { seconds = std::max(seconds, cost.seconds); };
            game.play({"wait 0.5"});
            game.onFrame = nullptr;
            floor.sample();
            report((round == 0 ? "first:" : "again:") + screen.className, seconds / floor.takeFrameSeconds());
            close(game, screen);
        }
    }
}

void scrolling(const Path& journeys) {
    constexpr int kFew = 20, kMany = 700, kDragsEachWay = 3, kRounds = 5;
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    enterWithRole(game);
    const auto meanFrameWithMore = [&](int cards) {
        grantCards(game, cards);
        game.play({"tap onPackage", "wait-for QXPackageUI", "wait 1"});
        Recording recording;
        for (int round = 0; round <= kRounds; ++round) {
            for (const char* drag : {"drag 400 130 200 130", "drag 200 130 400 130"})
                for (int i = 0; i < kDragsEachWay; ++i) game.play({drag});
            game.onFrame = [&](const FrameCost& cost) { recording.add(cost, floor); };  // the pictures are loaded now
        }
        game.onFrame = nullptr;
        game.play({"tap onClose", "wait-gone QXPackageUI"});
        return recording.meanFrame();
    };
    const double few = meanFrameWithMore(kFew);
    report("scrolling", meanFrameWithMore(kMany - kFew) / few);
}

/// Its caller has the stopwatch.
void start(const Path& journeys) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Game game(Game::Mode::Windowed, journeys);
    game.onFrame = [](const FrameCost&) { report("drawn", 1); };
    game.frame();
}

void tables(const Path&) {
    Floor floor;
    desktop::reserveHeap();  // as the launcher has by then
    engine::files().setRoots(desktop::installDir() / "assets", desktop::installDir() / "no-downloads");
    floor.sample();
    const double start = now();
    if (!TableLoader::loadAll().empty()) throw std::runtime_error("a table cannot be read");
    const double seconds = now() - start;
    floor.sample();
    report("tables", seconds / floor.takeFrameSeconds());
}

void memory(const Path& journeys) {
    const double bare = Floor().peakBytes();
    Game game(Game::Mode::Drawn, journeys);
    game.play({"include tutorial.txt"});
    report("memory", peakBytes(getpid()) / bare);
    report("bare-memory", bare);
}

/// Each screen is drawn as it opens. The frames of its stay are not, or this would take many minutes.
void heap(const Path& journeys) {
    constexpr int kEarlyRounds = 20, kRounds = 200;
    Game game(Game::Mode::Drawn, journeys);
    enterAdvanced(game);
    double early = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (const Screen& screen : kScreens) {
            engine::director().setDrawsFrames(true);
            open(game, screen);
            engine::director().setDrawsFrames(false);
            close(game, screen);
        }
        if (round == kEarlyRounds) early = liveHeapBytes();
    }
    report("heap", liveHeapBytes() / early);
}

void headless(const Path& journeys) {
    const double start = now();
    double gameSeconds = 0;
    {
        Game game(Game::Mode::Headless, journeys);
        const double gameStart = engine::Clock::steady();
        game.play({"include tutorial.txt"});
        gameSeconds = engine::Clock::steady() - gameStart;
    }
    report("headless", (now() - start) / gameSeconds);
}

}  // namespace

void runTrial(std::string_view name, const Path& journeys) {
    static const std::map<std::string_view, void (*)(const Path&)> kTrials{
        {"frames", frames}, {"opening", opening}, {"scrolling", scrolling}, {"start", start},
        {"tables", tables}, {"memory", memory},   {"heap", heap},           {"headless", headless},
    };
    kTrials.at(name)(journeys);
}

}  // namespace bench
