/*
 * Drives whole frames of the launched game and checks the stage switches, the timed requests and
 * what happens when the connection or the login ends. Screens that create recording stages stand
 * in for the real ones and collect every stage call in one list, while a server end inside the
 * test collects the commands sent. Most tests move the clock, run a frame and compare both. The
 * stages refer to that list, so the game must be shut down before it goes.
 */
#include "ActivityData.h"
#include "CNetEngine.h"
#include "Commands.h"
#include "Countdown.h"
#include "KXMainGameStage.h"
#include "LaunchedGame.h"
#include "NetBase.h"
#include "QXMetaPackage.h"
#include "QXShopData.h"
#include "ServerEnd.h"

namespace {

using namespace test;
using KXAppFrameWork::GameStage;
using KXAppFrameWork::MainGameStage;
using KXAppFrameWork::StageId;
using QXGame::CardFetchWord;
using Utility::ELoginErrorType;

// Stands for a stage and answers what the test has set in wanted and loading. Calls from different
// stages go into one shared list, so their order across stages can be compared.
struct RecordingStage : GameStage {
    RecordingStage(StageId id, Calls& calls) : id(id), calls(calls) {}

    void Initialize() override { note("Initialize"); }
    void UnInitialize() override { note("UnInitialize"); }
    void OnEnter() override { note("OnEnter"); }
    void OnLeave() override { note("OnLeave"); }
    void Update(float total, float delta) override {
        note((std::ostringstream() << "Update " << total << ' ' << delta).str());
    }
    StageId GetSwitchState() override { return wanted; }
    bool IsLoading() override { return loading; }
    bool OnLoadRes() override { return note("OnLoadRes"), true; }

    void note(const std::string& call) { calls.push_back((id == StageId::Propel ? "walk " : "gift ") + call); }

    StageId id;
    Calls& calls;
    // Wanting itself means asking for no switch. Members are initialised in the order they are
    // declared, so id has to stay above this line.
    StageId wanted = id;
    bool loading = false;
};

struct ScreensWithStages : RecordingScreens {
    std::unique_ptr<GameStage> createStage(StageId id) override { return std::make_unique<RecordingStage>(id, calls); }
    void showErrorDialog(ELoginErrorType type) override { seen.errors.push_back(type); }

    Calls calls;
};

class StageMachine : public LaunchedGame {
protected:
    StageMachine() {
        // The temporary server is gone when the statement ends, so the update check finds nobody
        // at its address and the start-up goes on without an update.
        engine::http().mapHost("kelmora.invalid", ServerEnd().address());  // no update server
        EXPECT_TRUE(startUp());
        entry::RunFrame();
    }
    // The base class shuts down too, but only after the members here are destroyed. By then the
    // stages would write into a list that no longer exists.
    ~StageMachine() override { entry::ShutDown(); }

    Calls frameAfter(double seconds) {
        engine::Clock::advance(seconds);
        entry::RunFrame();
        // Taking the list out leaves it empty, so each call returns what came since the last one.
        // The first call also returns what the start-up recorded.
        return std::exchange(shown.calls, {});
    }

    /// Sets the server's clock this many seconds before a midnight a day or more away.
    QXGame::ActivityData& beforeMidnight(uint32_t seconds) {
        QXGame::ActivityData& activity = logic.activity();
        activity.SetServerTime(QXGame::LocalMidnight(activity.GetServerTime() + 36 * 3600) - seconds);
        return activity;
    }

    // The reference cast throws std::bad_cast if the machine holds another kind of stage.
    RecordingStage& stage(StageId id) { return dynamic_cast<RecordingStage&>(*machine.GetStage(id)); }

    std::vector<Cmd> sent() {
        std::vector<Cmd> commands;
        // Messages are taken from the server as they are read, so a second call shows just what
        // came after the first.
        for (const SentMessage& message : server.receive()) commands.push_back(Cmd{message.command});
        return commands;
    }

    void loseConnection() {
        server.hangUp();
        // Waits until the socket has something to read, here the hang-up. Without this the frame
        // could run before the loss has arrived and notice nothing.
        net_socket_read_wait(connection.GetSocket(), 5000);
        entry::RunFrame();
    }

    static bool accountWasSaved() {
        return std::ranges::any_of(std::filesystem::directory_iterator(scratchDir()),
                                   [](const auto& file) { return file.path().string().ends_with("_tempData1.l"); });
    }

    ScreensWithStages shown;
    ServerEnd server;
    MainGameStage& machine = MainGameStage::GetSigleton();
    KXNetWork::CNetEngine& connection = KXNetWork::CNetEngine::GetSigleton();
};

TEST_F(StageMachine, SwitchesInTheFrameAfterAStageAsks) {
    EXPECT_EQ(frameAfter(1), (Calls{"walk Initialize", "gift Initialize"}));
    EXPECT_EQ(machine.GetCurrentStage(), StageId::Empty);

    machine.SetNextStage(StageId::Propel);
    stage(StageId::Propel).wanted = StageId::Gift;
    stage(StageId::Gift).loading = true;
    // The total is 1 + 0.5 seconds. The walk asks for the switch in this frame, but it is still
    // updated and leaves in the next one.
    EXPECT_EQ(frameAfter(0.5), (Calls{"walk OnEnter", "walk Update 1.5 0.5"}));
    // A stage that is loading gets OnLoadRes in place of Update.
    EXPECT_EQ(frameAfter(1), (Calls{"walk OnLeave", "gift OnEnter", "gift OnLoadRes"}));

    entry::SetPause(true);
    EXPECT_EQ(frameAfter(1), Calls{});
    entry::ShutDown();
    // Shutting down ends each stage without an OnLeave first.
    EXPECT_EQ(shown.calls, (Calls{"walk UnInitialize", "gift UnInitialize"}));
}

TEST_F(StageMachine, RefreshesEveryFiveMinutes) {
    ASSERT_TRUE(connection.Connect(server.address()));
    frameAfter(300);
    EXPECT_TRUE(sent().empty()) << "no role is active";

    enterAs(kRoleId);
    frameAfter(299);
    EXPECT_TRUE(sent().empty());
    // 299 + 1 seconds reach the five minutes exactly.
    frameAfter(1);
    EXPECT_EQ(sent(), (std::vector{Cmd::ShopInfo, Cmd::KeepAlive}));
    EXPECT_GT(role.getEnergy(), 0u);

    frameAfter(300);
    // An unanswered shop request holds back the keep-alive too, not just another shop request.
    EXPECT_TRUE(sent().empty()) << "the shop has not answered";
    logic.shop().refreshPending = false;
    logic.shop().shopOpen = true;
    frameAfter(300);
    // With the shop open its list is left alone, and the keep-alive goes out by itself.
    EXPECT_EQ(sent(), std::vector{Cmd::KeepAlive});
}

/// The server renews the day's counters at midnight: the client asks for them in the frame in which its clock passes
/// it, whatever the screen, and until they come the day's counters are due.
TEST_F(StageMachine, AsksForTheDaysCountersInTheFrameInWhichTheClockPassesMidnight) {
    ASSERT_TRUE(connection.Connect(server.address()));
    enterAs(kRoleId);
    // Two seconds remain: the first frame uses one, and the next 1.5 carry the clock past
    // midnight.
    QXGame::ActivityData& activity = beforeMidnight(2);
    const QXGame::ChangeCounter before = activity.dayTurns();

    frameAfter(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(activity.DayCountersDue());
    frameAfter(1.5);
    EXPECT_EQ(sent(), (std::vector{Cmd::ShopInfo, Cmd::UseRole}))
        << "the day's purchases first, so that they are in when the screens redraw on the record";
    EXPECT_TRUE(activity.DayCountersDue());
    frameAfter(1);
    EXPECT_TRUE(sent().empty()) << "asked once";
    EXPECT_EQ(activity.dayTurns(), before) << "the screens wait for the answer";
}

// No role is in the game here, so there is no answer to wait for: nothing is sent, and the turn
// counter moves in the same frame.
TEST_F(StageMachine, ADayThatTurnsOutsideTheGameEndsAtOnce) {
    ASSERT_TRUE(connection.Connect(server.address()));
    QXGame::ActivityData& activity = beforeMidnight(1);
    const QXGame::ChangeCounter before = activity.dayTurns();
    frameAfter(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(activity.DayCountersDue());
    EXPECT_NE(activity.dayTurns(), before);
}

TEST_F(StageMachine, FetchesOneCardBatchAtATime) {
    center.metaPackage() = {.dynamicBatches = {{1, 2}}, .staticBatches = {{3}}};
    // A reference to the game's own state, so the checks below see each change a frame makes.
    CardFetchWord& word = logic.enter().cardFetch;
    word = CardFetchWord::Ready;
    entry::RunFrame();
    EXPECT_EQ(word, CardFetchWord::Ready) << "not connected";

    ASSERT_TRUE(connection.Connect(server.address()));
    entry::RunFrame();
    EXPECT_EQ(word, CardFetchWord::Requested);
    entry::RunFrame();
    // The frame after the request sends nothing more: the list at the end has a single GetDCard.
    EXPECT_EQ(word, CardFetchWord::NothingStarted);

    // Static batches get their turn once no dynamic ones are left.
    center.metaPackage().dynamicBatches.clear();
    word = CardFetchWord::Ready;
    entry::RunFrame();
    EXPECT_EQ(sent(), (std::vector{Cmd::GetDCard, Cmd::GetSCard}));
}

TEST_F(StageMachine, ALostConnectionSavesResetsAndTellsThePlayer) {
    // The round without a role has to come first. The file saved in the second round stays in the
    // folder and would make the first check fail.
    for (const bool inGame : {false, true}) {
        ASSERT_TRUE(connection.Connect(server.address()));
        if (inGame) enterAs(kRoleId);
        QXGame::Hints().reconnecting = false;
        machine.SetNextStage(StageId::Propel);
        entry::RunFrame();
        shown.startWaiting();

        loseConnection();
        EXPECT_EQ(shown.seen.errors, std::vector{ELoginErrorType::ConnectionLost});
        // The wait that was running is dropped, not ended as if its answer had come.
        EXPECT_FALSE(shown.seen.waiting || shown.seen.waitEnded);
        EXPECT_FALSE(connection.IsConnected() || entry::IsGameLoginOK());
        EXPECT_EQ(QXGame::Hints().reconnecting, inGame);
        EXPECT_EQ(accountWasSaved(), inGame);
        EXPECT_EQ(frameAfter(1).back(), "walk OnLeave");
    }
}

TEST_F(StageMachine, AReloginTakesAFrameOfItsOwnAndShowsNoDialog) {
    enterAs(kRoleId);
    machine.SetNextStage(StageId::Propel);
    frameAfter(1);
    shown.seen = {};

    entry::SetGameReLogin();
    // The first frame resets the login and touches no stage; the walk is left in the second.
    EXPECT_EQ(frameAfter(1), Calls{});
    EXPECT_FALSE(entry::IsGameLoginOK());
    EXPECT_EQ(frameAfter(1), Calls{"walk OnLeave"});
    EXPECT_EQ(shown.seen.pushed, std::vector{QXGame::SceneKind::Login});
    EXPECT_TRUE(shown.seen.errors.empty());
}

TEST_F(StageMachine, TheBackgroundSavesOnlyAnAccountThatIsInTheGame) {
    entry::EnterBackground();
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(accountWasSaved());
    entry::EnterForeground();
    EXPECT_FALSE(director().isPaused());

    enterAs(kRoleId);
    entry::EnterBackground();
    EXPECT_TRUE(accountWasSaved());
}

TEST_F(StageMachine, TheKitsTokenEndsTheLoginRequestAndIsInNoLog) {
    entry::OnLoginEnd("ann", "0123secret", "", true);
    center.loginServers = {logic.enter().loginServer = server.address()};
    machine.SetNextStage(StageId::LoginServer);
    entry::RunFrame();

    const std::vector<SentMessage> requests = server.receive();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body.size(), 86u);
    // The body ends with a two-byte length, high byte first, and the ten characters of the token:
    // 74 + 2 + 10 = 86.
    EXPECT_EQ(requests[0].body.substr(74), hex("00 0a") + "0123secret");
    EXPECT_FALSE(log.contains("secret"));
}

}  // namespace
