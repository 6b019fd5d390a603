#include "Trials.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <iostream>
#include <map>
#include <sstream>

#include "Account.h"
#include "CNetEngine.h"
#include "Floor.h"
#include "Game.h"
#include "Heap.h"
#include "Screens.h"
#include "Sight.h"
#include "TableLoader.h"
#include "engine/Clock.h"
#include "engine/Files.h"

namespace bench {
namespace {

using Path = std::filesystem::path;
using engine::TouchPhase;

constexpr size_t kFramesBetweenSamples = 12;

/// Of the screens and scenes, those to play; all if empty.
std::string g_only;

bool isWanted(std::string_view name) {
    return name.find(g_only) != std::string_view::npos;
}

void report(const std::string& figure, double value) {
    std::cout << figure << ' ' << value << std::endl;
}

void playLines(Game& game, const std::string& lines) {
    for (const std::string& line : linesOf(lines)) game.play({line});
}

void enterWithRole(Game& game) {
    game.play({"server role 阿海", "include parts/login-again.txt"});
}

/// Through a dropped line, from wherever the player is, to the main screen, with the activity centre put away if it
/// comes up (it does once the tutorial is over).
void loginAgain(Game& game) {
    game.play({"wait 1", "server drop", "wait-for QXErrorDialog", "tap onYes", "wait-gone QXErrorDialog",
               "wait-for QXMainUILayer", "wait 2"});
    if (Game::shows("QXActivityFrameUI")) game.play({"tap onClose", "wait-gone QXActivityFrameUI", "wait 1"});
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
    loginAgain(game);
    engine::director().setDrawsFrames(true);
    game.play({"wait 0.5"});
}

/// A role for whom every screen is open, and not empty, who has just met a girl.
void enterAdvanced(Game& game) {
    constexpr int kCards = 20;
    enterWithRole(game);
    game.play({"server level 90", "server star 7", "server vip 6", "server progress 20", "server coins 5000000",
               "server diamonds 200000", "server energy 500", "server strength 50", "server tyrant open",
               "server rank challenges 255", "server activity 29 864000",
               "server mail copies 3 with 11001 1 岛上的礼物"});
    grantCards(game, kCards);
    playLines(game, kMeetAGirl);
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

/// The scenes that have the most on them, each reached as a player reaches it, with a while of play recorded.
void heavyScenes(Game& game, Floor& floor) {
    Recording board, invest, garden;
    const auto recordInto = [&](Recording& recording) {
        game.onFrame = [&](const FrameCost& cost) { recording.add(cost, floor); };
    };
    game.onFrame = nullptr;
    game.play({"server level 60", "server progress 20", "server coins 500000", "server diamonds 5000",
               "server energy 500", "server strength 50", "server star 7", "server garden plots 4",
               "server invest seat 1 10 weakest", "server invest seat 1 11 weakest",
               "server invest seat 1 12 weakest"});
    loginAgain(game);
    playLines(game, kMeetAGirl);

    // The gift board of a girl that the player has just met, with a throw on it.
    if (isWanted("gift-board")) {
        game.play({"tap QXFlagIconCardUI 1", "wait-for QXGiftUI", "tap onBuyGift", "wait-for onRandomClick"});
        recordInto(board);
        game.play({"wait 10", "tap onRandomClick", "wait-for QXStarUpDialog", "tap onButtonLeftClick",
                   "tap-through QXCardRewardDialog", "wait 10"});
        game.onFrame = nullptr;
        game.play({"tap onClose", "wait-for QXGiftUI", "tap onQuit", "wait-for QXMainUILayer"});
        board.reportAs("gift-board");
    }

    // The investment map while the computer-run holders take houses from each other.
    if (isWanted("invest")) {
        game.play({"tap onInvest", "wait-for QXInvest", "wait 1"});
        recordInto(invest);
        game.play({"server invest others 40", "wait 10", "drag 330 150 230 150", "wait 10"});
        game.onFrame = nullptr;
        game.play({"tap onClose", "wait-for QXMainUILayer"});
        invest.reportAs("invest");
    }

    // The garden, with flowers in its plots.
    if (isWanted("garden")) {
        game.play({"tap onMakeMoney", "wait-for QXMakeMoneyUI", "wait 1"});
        for (const char* flower : {"tap 49 40", "tap 137 40", "tap 225 40", "tap 313 40"})
            game.play({flower, "wait 1"});
        recordInto(garden);
        game.play({"wait 20"});
        game.onFrame = nullptr;
        garden.reportAs("garden");
    }
}

void frames(const Path& journeys) {
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    Recording mainScreen, walk, fight;
    enterWithRole(game);
    game.play({"server progress 2"});
    if (isWanted("main") || isWanted("walk") || isWanted("fight")) {
        game.onFrame = [&](const FrameCost& cost) { mainScreen.add(cost, floor); };
        game.play({"wait 30"});

        // A task of three fights and a box.
        game.onFrame = nullptr;
        game.play({"include parts/open-map.txt", "tap m_girl2", "include parts/start-task.txt"});
        game.onFrame = [&](const FrameCost& cost) { (Game::shows("QXFightScene") ? fight : walk).add(cost, floor); };
        game.play({"include parts/walk-fight.txt", "include parts/walk-box.txt", "include parts/walk-fight.txt",
                   "include parts/walk-fight.txt"});

        for (const auto& [scene, recording] : {std::pair{"main", &mainScreen}, {"walk", &walk}, {"fight", &fight}})
            if (isWanted(scene)) recording->reportAs(scene);
    }
    heavyScenes(game, floor);
}

/// A met girl whose stay has run out says farewell in a dialog of her own over her screen, as soon as it learns of it
/// from the server's list. Closes every such dialog, and tells whether there was one.
bool closeFarewells(Game& game) {
    constexpr int kMostFarewells = 26;  // one for each girl that the list can hold
    bool closed = false;
    for (int farewell = 0; Game::shows("QXMeetGirlOptUI"); ++farewell) {
        if (farewell == kMostFarewells) throw std::runtime_error("the farewells do not end");
        game.play({"tap onVerify", "wait 0.5"});
        closed = true;
    }
    return closed;
}

/// Goes from the main screen to where its button is, and finds that.
engine::Point reachButton(Game& game, const Screen& screen) {
    playLines(game, screen.way);
    std::istringstream words(screen.button);
    if (std::isdigit(static_cast<unsigned char>(screen.button.front()))) {
        engine::Point point;
        words >> point.x >> point.y;
        return point;
    }
    std::string name;
    size_t ordinal = 0;
    words >> name >> ordinal;
    // A hub that has just opened may still be sliding in. A met girl's screen, on the way to what is done for her,
    // may tell her farewell as it opens: with her gone it has nobody to do it for, so another girl is met and her
    // screen opened again.
    if (!screen.way.empty()) {
        game.play({"wait 0.5"});
        if (closeFarewells(game)) {
            game.play({"tap onQuit", "wait-for QXMainUILayer", "wait 0.5"});
            playLines(game, kMeetAnotherGirl);
            return reachButton(game, screen);
        }
    }
    game.play({"wait-for " + name, "wait 0.5"});
    const std::vector<engine::Node*> nodes = desktop::Player::find(
        [&](const engine::Node& node) { return desktop::isCalled(node, name) || node.className() == name; });
    if (nodes.size() < std::max<size_t>(ordinal, 1)) throw std::runtime_error("no " + screen.button + " is visible");
    return desktop::middleOf(ordinal ? *nodes[ordinal - 1] : *nodes.back());
}

/// Whether the game only waits for the local server: a reply is due and none has come. The frames of that wait are
/// the old screen's, with a spinner, while the server works in a process of its own; they are not the opening's.
bool waitsForServer() {
    const auto& net = KXNetWork::CNetEngine::GetSigleton();
    if (!net.IsConnected() || !net.IsReplyDue()) return false;
    pollfd socket{net.GetSocket(), POLLIN, 0};
    return poll(&socket, 1, 0) == 0;
}

/// Taps the button, and gives the time of the frames from the lifting of the finger until one that shows the screen is
/// finished, but for those that only wait for the server.
double tapOpen(Game& game, const Screen& screen, engine::Point button) {
    constexpr int kMostFrames = 1000;
    engine::director().touch(TouchPhase::Began, button);
    game.frame();

    double seconds = 0, start = now();
    engine::director().touch(TouchPhase::Ended, button);
    for (int frame = 0; frame < kMostFrames; ++frame, start = now()) {
        const bool waiting = waitsForServer();
        game.frame();
        if (!waiting) seconds += now() - start;
        if (Game::shows(screen.className)) return seconds;
    }
    throw std::runtime_error(screen.className + " does not open");
}

void close(Game& game, const Screen& screen) {
    game.play({"wait 0.5"});
    for (const std::string& line : linesOf(screen.back)) {
        closeFarewells(game);
        game.play({line});
    }
    game.play({"wait-gone " + screen.className, "wait-for QXMainUILayer", "wait 0.5"});
}

/// With the first round, the peak memory after every screen has been open once.
void opening(const Path& journeys) {
    constexpr int kRounds = 2;
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    enterAdvanced(game);
    // Some screens fill themselves a few frames later, when the server has answered.
    const auto openAndClose = [&](const Screen& screen) {
        const engine::Point button = reachButton(game, screen);
        floor.sample();
        double seconds = tapOpen(game, screen, button);
        game.onFrame = [&](const FrameCost& cost) { seconds = std::max(seconds, cost.seconds); };
        game.play({"wait 0.5"});
        game.onFrame = nullptr;
        floor.sample();
        close(game, screen);
        return seconds / floor.takeFrameSeconds();
    };
    // Again is straight after it was closed: on the way through every other screen, the pictures of the first ones
    // have made way for the later ones within the budget of pictures kept, and it is the first time once more.
    for (int round = 0; round < kRounds; ++round) {
        for (const Screen& screen : fullScreens()) {
            if (!isWanted(screen.className)) continue;
            const double first = openAndClose(screen);
            if (round == 0) report("first:" + screen.className, first);
            report("again:" + screen.className, openAndClose(screen));
        }
        if (round == 0 && g_only.empty()) report("peak-after-screens", peakBytes(getpid()) / floor.peakBytes());
    }
}

/// Its mean frame while dragging back and forth over a list, once the pictures of the list are loaded.
double meanFrameDragging(Game& game, Floor& floor, std::initializer_list<const char*> drags) {
    constexpr int kDragsEachWay = 3, kRounds = 5;
    Recording recording;
    for (int round = 0; round <= kRounds; ++round) {
        for (const char* drag : drags)
            for (int i = 0; i < kDragsEachWay; ++i) game.play({drag});
        game.onFrame = [&](const FrameCost& cost) { recording.add(cost, floor); };
    }
    game.onFrame = nullptr;
    return recording.meanFrame();
}

/// World lines from the computer-run players, undrawn.
void stageWorldLines(Game& game, int count) {
    constexpr int kFirstSpeaker = 800001, kSpeakers = 40;
    constexpr std::array kLines{
        "有人一起去渔港救人吗？差一个帮手！",         "今天花园里的玫瑰开了，路过的朋友欢迎来摘！",
        "集团招人啦，每天上线就行，周末一起打擂台。", "刚抽到一张五星卡，手气真不错！",
        "码头那边又有恶霸闹事了，谁去教训一下？",     "晚上八点擂台见，输了请喝奶茶！",
    };
    engine::director().setDrawsFrames(false);
    for (int line = 0; line < count; ++line)
        game.play({"server chat 25 " + std::to_string(kFirstSpeaker + line % kSpeakers) + " <label>" +
                   kLines[size_t(line) % kLines.size()] + "</label>"});
    game.play({"wait 1"});
    engine::director().setDrawsFrames(true);
}

void scrolling(const Path& journeys) {
    constexpr int kFewCards = 20, kManyCards = 700, kFewLines = 20, kManyLines = 500;
    Floor floor;
    Game game(Game::Mode::Drawn, journeys);
    enterWithRole(game);
    const auto meanFrameWithMoreCards = [&](int cards) {
        grantCards(game, cards);
        game.play({"tap onPackage", "wait-for QXPackageUI", "wait 1"});
        const double frame = meanFrameDragging(game, floor, {"drag 400 130 200 130", "drag 200 130 400 130"});
        game.play({"tap onClose", "wait-gone QXPackageUI"});
        return frame;
    };
    const double fewCards = meanFrameWithMoreCards(kFewCards);
    report("scrolling:package", meanFrameWithMoreCards(kManyCards - kFewCards) / fewCards);

    game.play({"server others quiet"});
    const auto meanFrameWithMoreLines = [&](int lines) {
        stageWorldLines(game, lines);
        game.play({"tap onChat", "wait-for QXChatUI", "wait 1"});
        const double frame = meanFrameDragging(game, floor, {"drag 240 90 240 230", "drag 240 230 240 90"});
        game.play({"tap onClose", "wait-gone QXChatUI"});
        return frame;
    };
    const double fewLines = meanFrameWithMoreLines(kFewLines);
    report("scrolling:chat", meanFrameWithMoreLines(kManyLines - kFewLines) / fewLines);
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

/// With what the peak holds, found as it is reached.
void memory(const Path& journeys) {
    double bare = 0;
    Resident bareResident;
    {
        const Floor floor;
        bare = floor.peakBytes();
        bareResident = floor.resident();
    }
    PeakAccount account;
    {
        Game game(Game::Mode::Drawn, journeys);
        game.onFrame = [&](const FrameCost&) { account.frame(); };
        afterUpload() = [&] { account.upload(); };
        game.play({"include tutorial.txt"});
        afterUpload() = nullptr;
        report("memory", peakBytes(getpid()) / bare);
        report("bare-memory", bare);
        account.weighLayouts();
    }
    account.report(bare, bareResident);
}

/// Each screen is drawn as it opens. The frames of the way there, its stay and the way back are not, or this would take
/// very long. What is alive between rounds swings by a few megabytes (a picture of the screen for a transition, a page
/// of glyphs), so each end is the least of its last few rounds: a leak raises that too.
void heap(const Path& journeys) {
    constexpr int kEarlyRounds = 20, kRounds = 200, kRoundsAtEachEnd = 5;
    Game game(Game::Mode::Drawn, journeys);
    enterAdvanced(game);
    std::vector<double> early, late;
    engine::director().setDrawsFrames(false);
    for (int round = 1; round <= kRounds; ++round) {
        for (const Screen& screen : fullScreens()) {
            if (!isWanted(screen.className)) continue;
            // The rounds take hours of game time, and a girl who has been met stays for one. Her flag goes once her
            // screen has told her farewell.
            if (!Game::shows("QXFlagIconCardUI")) playLines(game, kMeetAnotherGirl);
            const engine::Point button = reachButton(game, screen);
            engine::director().setDrawsFrames(true);
            tapOpen(game, screen, button);
            engine::director().setDrawsFrames(false);
            close(game, screen);
        }
        if (round > kEarlyRounds - kRoundsAtEachEnd && round <= kEarlyRounds) early.push_back(liveHeapBytes());
        if (round > kRounds - kRoundsAtEachEnd) late.push_back(liveHeapBytes());
    }
    report("heap", std::ranges::min(late) / std::ranges::min(early));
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

void runTrial(std::string_view name, const Path& journeys, std::string_view only) {
    g_only = only;
    static const std::map<std::string_view, void (*)(const Path&)> kTrials{
        {"frames", frames}, {"opening", opening}, {"scrolling", scrolling}, {"start", start},
        {"tables", tables}, {"memory", memory},   {"heap", heap},           {"headless", headless},
    };
    kTrials.at(name)(journeys);
}

}  // namespace bench
