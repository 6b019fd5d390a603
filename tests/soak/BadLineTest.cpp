// A line that dribbles, breaks or drops, with the real screens on this side of it.
#include "Commands.h"
#include "Format.h"
#include "Game.h"
#include "GameLogicInfo.h"
#include "Proxy.h"
#include "Role.h"

namespace test {
namespace {

using Way = Passing::Way;

TEST(BadLine, EntryKeepsItsOrderAndIdsWhenRepliesComeInSmallPieces) {
    // The first launch leaves its saves in the test's data folder, and the second logs in to the
    // same role with its 151 cards.
    Game::launch([](Game& game) {
        game.enterNewRole();
        game.play("server card 11001 151\nserver card 141501");
    });
    Game::launch([](Game& game) {
        // The handler appends to this string for as long as the proxy lives. The inner block ends
        // the proxy first, so the string is complete and at rest when it is compared.
        std::string requests;
        {
            const Proxy proxy(game.launcher, [&](Passing& message) {
                message.dribbled = message.way == Way::ToClient;
                // Later batches of cards may come in between any two.
                const Cmd command{message.header.command};
                // Command in hex, then the header's id in decimal: "2005/100001" is command 0x2005
                // sent with id 100001.
                if (message.way == Way::ToServer && command != Cmd::GetDCard && command != Cmd::GetSCard)
                    requests += Utility::Format("%04x/%u ", int{message.header.command}, uint32_t{message.header.id});
            });
            game.play("include parts/login-again.txt\nexpect 阿海\nwait 2");
        }
        EXPECT_EQ(requests,
                  "8203/0 8401/0 8209/0 2001/1 2005/100001 2c1a/100001 2012/100001 3082/100001 26a0/100001 "
                  "3008/100001 3040/100001 2445/100001 1840/100001 3060/100001 286a/100001 ");
        // As many as the first launch was given: no batch of cards was lost or taken twice while
        // the replies came in pieces.
        EXPECT_EQ(Role::getInstance()->data().inventory().getCardsByTemplateId(11001).size(), 151u);
        EXPECT_EQ(Game::owned(141501), 1u);
    });
}

TEST(BadLine, ABrokenMessageLosesTheConnectionAndTheNextOneWorks) {
    // A length too short to hold even the header, a length one above the limit, and a reply cut
    // one byte before its end. The lambdas capture nothing, so they convert to plain function
    // pointers, which an atomic can hold.
    static constexpr void (*kBreakages[])(Passing&) = {
        [](Passing& reply) { reply.header.length = KXNetWork::kHeaderSize - 1; },
        [](Passing& reply) { reply.header.length = KXNetWork::kMaxMessageSize + 1; },
        [](Passing& reply) { reply.dropAfter = reply.header.length - 1; },
    };
    Game::launch([](Game& game) {
        std::atomic<void (*)(Passing&)> breakage = nullptr;
        const Proxy proxy(game.launcher, [&](Passing& message) {
            // The exchange takes the breakage out as it is used, so one reply is broken and those
            // of the new connection pass whole.
            if (message.way == Way::ToClient && breakage) breakage.exchange(nullptr)(message);
        });
        game.enterNewRole();
        game.play("server diamonds 1000");
        uint32_t bought = 0;
        // Each round buys twice, first on a sound line and then with the reply broken, so the
        // count goes 1, 2, then 3, 4, then 5, 6. From the second round on, the sound purchase also
        // shows that the connection made after the last breakage works.
        for (const auto next : kBreakages) {
            game.openShopAtProps();
            game.buyProp();
            EXPECT_EQ(Game::owned(Game::kProp), ++bought);

            game.chooseProp();
            // Set only once the sale dialog is open, so that the breakage is kept for what follows
            // the tap on onBuy.
            breakage = next;
            game.play("tap onBuy");
            game.reconnect();
            game.play("wait-for QXMainUILayer\nwait 1");
            EXPECT_EQ(Game::owned(Game::kProp), ++bought) << "the server had sold it";
        }
    });
}

TEST(BadLine, APushHeldBackForSecondsIsWaitedFor) {
    // Longer than the headless game takes to play a minute while it waits for nothing, as on a starved server.
    constexpr auto kHeldFor = std::chrono::seconds(3);
    Game::launch([](Game& game) { game.enterNewRole(); });
    Game::launch([&](Game& game) {
        // Off during the login and the first chat line, so that only the second line is held back.
        std::atomic<bool> holding = false;
        const Proxy proxy(game.launcher, [&](Passing& message) {
            if (holding && message.way == Way::ToClient && Cmd{message.header.command} == Cmd::ChatPush)
                std::this_thread::sleep_for(kHeldFor);
        });
        game.play(R"(include parts/login-again.txt
                     server others quiet
                     server others name 800004 晚霞渔夫
                     server chat 25 800004 <label>第一句只唤出滚动条。</label>
                     wait 1.5)");
        holding = true;
        game.play("server chat 25 800004 <label>码头的鱼今天特别新鲜！</label>\nexpect 码头的鱼今天特别新鲜");
    });
}

// ---- A dropped line at each message of the tutorial ----

/// Every `stride`th message that goes one way, from the `first` to the `last`.
struct Drops {
    Way way;
    unsigned first;
    unsigned stride = 1;
    // A default of `first` makes a single message the plain case: Drops{Way::ToClient, 30} is
    // reply 30 alone, counted from 0. The order of the members matters here, as `last` is
    // initialised from `first`.
    unsigned last = first;
    /// The line breaks halfway through the message, not before it.
    bool halfway = false;
};

/// Exit status of a launch whose tutorial was over before that message.
constexpr int kNoSuchMessage = 3;

// Plays the tutorial until the line drops at that message, then logs in again, follows the
// tutorial to its end and compares the books. It runs inside a forked launch, so it may end the
// whole process.
void playTutorialAndLose(Game& game, Way way, unsigned ordinal, bool halfway) {
    std::atomic<unsigned> passed = 0;
    const Proxy proxy(game.launcher, [&](Passing& message) {
        // Messages of the other way are not counted, because the first condition skips the
        // increment. The count runs on after the hit, so no later message matches, not even after
        // the reconnect.
        if (message.way != way || passed++ != ordinal) return;
        // Header and body together are the whole message, so half of that breaks it in the middle,
        // while 0 lets no byte through.
        message.dropAfter = halfway ? (KXNetWork::kHeaderSize + message.body.size()) / 2 : 0;
        std::printf("lost %s %u, 0x%04x%s\ntotal: 1 dropped lines\n", way == Way::ToServer ? "request" : "reply",
                    ordinal, message.header.command, halfway ? ", halfway" : "");
    });
    // No loss means that the tutorial ended with fewer messages. _Exit leaves at once with the
    // status that the test's loop takes as the end of its lane.
    if (!game.playsIntoLoss([&] { game.play("include tutorial.txt\nwait 3"); }, passed, ordinal))
        std::_Exit(kNoSuchMessage);
    game.reconnect();
    game.play("follow");
    EXPECT_EQ(QXGame::Logic().guide.step, QXGame::GuideProgress::kNotRunning);
    game.findWayHome();
    game.expectSameBooksOnBothSides();
}

class DroppedLine : public testing::TestWithParam<Drops> {};

TEST_P(DroppedLine, LeavesATutorialThatCanBePlayedToItsEnd) {
    const auto [way, first, stride, last, halfway] = GetParam();
    for (unsigned ordinal = first; ordinal <= last; ordinal += stride) {
        // Every message is tried on a world of its own, without the saves of the launch before.
        std::filesystem::remove_all(Game::dataDir());
        const int status = Game::finish(Game::start(
            [=, way = way, halfway = halfway](Game& game) { playTutorialAndLose(game, way, ordinal, halfway); }, 1));
        // This ends a lane whose `last` is UINT_MAX. With 6 lanes, lane 2 loses messages 2, 8, 14
        // and so on, until a tutorial is over before the next of them.
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchMessage) break;
        EXPECT_EQ(status, 0) << "after losing message " << ordinal;
    }
}

/// Both ways, in that many lanes that run side by side.
std::vector<Drops> everyMessage(unsigned lanes, bool halfway = false) {
    // Each lane starts at its own number and steps by the number of lanes, so together they cover
    // every message once. Six lanes and two ways make 12 parameters.
    std::vector<Drops> all;
    for (const Way way : {Way::ToServer, Way::ToClient})
        for (unsigned lane = 0; lane < lanes; ++lane) all.push_back({way, lane, lanes, UINT_MAX, halfway});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Short, DroppedLine,
                         testing::Values(Drops{Way::ToClient, 30}, Drops{Way::ToClient, 31, 1, 31, true}));
INSTANTIATE_TEST_SUITE_P(Long, DroppedLine, testing::ValuesIn(everyMessage(6)));
INSTANTIATE_TEST_SUITE_P(LongHalfway, DroppedLine, testing::ValuesIn(everyMessage(6, true)));

// ---- A kill of client or server at each message of the tutorial ----

enum class Victim { Client, Server };

struct Kills {
    Victim victim;
    // Only the way and the range are used here; a kill has no use for `halfway`.
    Drops at;
};

/// Kills one side as that message passes, and ends the launch.
void playTutorialAndKill(Game& game, Victim victim, Way way, unsigned ordinal) {
    // Asked inside the launch, so getpid() is the forked game and not the test that waits for it.
    const pid_t process = victim == Victim::Client ? getpid() : game.launcher.server().process();
    std::atomic<unsigned> passed = 0;
    const Proxy proxy(game.launcher, [&](Passing& message) {
        if (message.way != way || passed++ != ordinal) return;
        std::printf("killed the %s at %s %u, 0x%04x\ntotal: 1 kills\n", victim == Victim::Client ? "client" : "server",
                    way == Way::ToServer ? "request" : "reply", ordinal, message.header.command);
        // SIGKILL leaves no chance to flush, and a killed client would take the buffered line with
        // it.
        std::fflush(stdout);
        kill(process, SIGKILL);
    });
    // Reached only if the client lives. After the server's death the error dialog makes this true,
    // and the launch ends normally without a reconnect.
    if (!game.playsIntoLoss([&] { game.play("include tutorial.txt\nwait 3"); }, passed, ordinal))
        std::_Exit(kNoSuchMessage);
}

/// The next start goes on from where the server had got to.
void resumeTutorial(Game& game) {
    game.play("include parts/login.txt\nfollow");
    game.findWayHome();
    game.expectSameBooksOnBothSides();
}

class KilledInTutorial : public testing::TestWithParam<Kills> {};

TEST_P(KilledInTutorial, LeavesATutorialThatCanBePlayedToItsEnd) {
    const auto [victim, at] = GetParam();
    for (unsigned ordinal = at.first; ordinal <= at.last; ordinal += at.stride) {
        std::filesystem::remove_all(Game::dataDir());
        const int status = Game::finish(Game::start(
            [=, victim = victim, way = at.way](Game& game) { playTutorialAndKill(game, victim, way, ordinal); }, 1));
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchMessage) break;
        // This is the raw wait status. For a process ended by a signal it holds the signal's
        // number, and WIFEXITED is false, so a killed client cannot pass for kNoSuchMessage above.
        EXPECT_EQ(status, victim == Victim::Client ? SIGKILL : 0) << "at message " << ordinal;
        // The data folder is not cleared in between: this launch has to go on from the saves that
        // the kill left behind.
        EXPECT_TRUE(Game::launch(resumeTutorial)) << "after a kill at message " << ordinal;
    }
}

std::vector<Kills> killsAtEveryMessage(unsigned lanes) {
    // Two victims, two ways and the lanes: with 3 lanes that makes 12 parameters.
    std::vector<Kills> all;
    for (const Victim victim : {Victim::Client, Victim::Server})
        for (const Drops& at : everyMessage(lanes)) all.push_back({victim, at});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Short, KilledInTutorial,
                         testing::Values(Kills{Victim::Client, {Way::ToClient, 30}},
                                         Kills{Victim::Server, {Way::ToServer, 30}}));
INSTANTIATE_TEST_SUITE_P(Long, KilledInTutorial, testing::ValuesIn(killsAtEveryMessage(3)));

}  // namespace
}  // namespace test
