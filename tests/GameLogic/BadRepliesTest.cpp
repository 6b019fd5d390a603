// Every reply handler against what a broken or hostile server could send.
#include <random>
#include <set>

#include "BodyWriter.h"
#include "ClientTest.h"
#include "PlayerFightRequest.h"
#include "QXErrorDictory.h"
#include "SampleMessages.h"
#include "WaitingScreens.h"

using namespace test;
using namespace QXGame;

namespace {

// The route settles how a failure may show itself, and expectRefused derives its expectations from
// it: a wait ended with the code, exactly one toast, a failed login word, or nothing visible.
enum Route {
    Wait,    // ends the wait of the screen that asked, by the dialog or through the open screen
    Push,    // leaves the waiting dialog alone
    Login,   // reports through the login-chain word
    Silent,  // like Push, and does not even toast
};
// A List body holds a count that its entries must match. Such rows are also tested with counts
// that the rest of the body cannot satisfy.
enum Shape { Fixed, List };

// The size and route are the expectations for one command. A wrong size shows in two places: too
// large, and a cut body is taken; too small, and the smallest whole body is refused.
struct Reply {
    uint16_t command;
    Route route;
    size_t smallest;  ///< The size with an empty list; 0 where any body will do.
    Shape shape = Fixed;
};

// clang-format off
const Reply kReplies[] = {
    // Login and entry
    {0x8203, Login, 81}, {0x8205, Login, 81}, {0x8401, Login, 4, List}, {0x8209, Login, 81}, {0x2001, Login, 13},
    {0x2003, Wait, 205, List}, {0x2005, Login, 205, List}, {0x2410, Login, 2, List}, {0x2412, Silent, 3, List},
    {0x2414, Silent, 3, List}, {0x2c1a, Login, 0},
    // Cards, mail and the role
    {0x2405, Wait, 32}, {0x2406, Wait, 10}, {0x2407, Wait, 32}, {0x2408, Wait, 28}, {0x240a, Wait, 16},
    {0x2417, Wait, 9}, {0x2418, Wait, 2}, {0x2419, Wait, 8}, {0x241a, Wait, 50}, {0x241c, Wait, 2, List},
    {0x241e, Wait, 33}, {0x2420, Wait, 2, List}, {0x2422, Wait, 2}, {0x2423, Wait, 2, List}, {0x2444, Wait, 0},
    {0x2445, Push, 1, List}, {0x2446, Push, 0}, {0x2447, Wait, 1, List}, {0x2449, Wait, 0}, {0x2c02, Wait, 0},
    {0x2c05, Silent, 28}, {0x2c0c, Wait, 1}, {0x2c0d, Silent, 37}, {0x2c0e, Push, 5}, {0x2c10, Wait, 18, List},
    {0x2c19, Silent, 14, List}, {0x2c1b, Push, 0}, {0x2c1e, Wait, 1, List}, {0x2012, Push, 4}, {0x26a4, Silent, 4},
    // Campaign
    {0x2480, Wait, 6}, {0x2482, Wait, 18, List}, {0x2483, Push, 18, List}, {0x2484, Wait, 30}, {0x2486, Wait, 19},
    {0x2487, Wait, 18, List}, {0x2a1b, Wait, 18, List}, {0x2a08, Push, 17}, {0x2a10, Wait, 1, List},
    {0x2a11, Wait, 18, List}, {0x2a12, Push, 17}, {0x2a18, Wait, 2, List}, {0x2a1a, Wait, 18, List},
    // Girls and player fights
    {0x2610, Wait, 10, List}, {0x2611, Wait, 10, List}, {0x2612, Wait, 16}, {0x2613, Wait, 158, List},
    {0x2616, Wait, 1, List}, {0x2617, Wait, 10}, {0x2618, Wait, 10}, {0x2619, Wait, 9, List}, {0x2624, Silent, 4},
    {0x2627, Push, 18, List}, {0x2a03, Wait, 158, List}, {0x2a0a, Wait, 9, List}, {0x2a0b, Wait, 9, List},
    {0x2a0c, Push, 18, List}, {0x2a0e, Wait, 158, List}, {0x2a0f, Wait, 8},
    // Card buildings, chat and relations
    {0x2630, Wait, 3, List}, {0x2637, Wait, 6, List}, {0x2638, Wait, 4}, {0x2639, Wait, 1, List}, {0x263a, Wait, 7},
    {0x2640, Push, 68}, {0x2645, Push, 68}, {0x2641, Push, 1, List}, {0x2688, Wait, 0}, {0x2689, Wait, 1, List},
    {0x268a, Wait, 1, List}, {0x2691, Wait, 1, List},
    // Shop
    {0x26a0, Wait, 22, List}, {0x26a3, Wait, 10, List}, {0x26a6, Wait, 12}, {0x26a7, Push, 20}, {0x26ab, Push, 1, List},
    {0x26ad, Push, 10}, {0x26b0, Wait, 16, List}, {0x26b1, Wait, 9}, {0x26b2, Push, 6}, {0x26b4, Wait, 9},
    {0x2860, Wait, 2, List}, {0x2861, Wait, 13}, {0x307e, Wait, 2, List},
    // Invest map
    {0x2851, Wait, 9, List}, {0x2852, Wait, 9, List}, {0x2853, Wait, 83}, {0x2855, Wait, 241, List}, {0x2856, Wait, 4},
    {0x2857, Push, 57}, {0x2858, Push, 3}, {0x2859, Push, 7}, {0x285b, Push, 51}, {0x285c, Push, 13, List},
    {0x285d, Push, 5}, {0x285e, Wait, 8},
    // Activities and the arena
    {0x2663, Wait, 1, List}, {0x2666, Wait, 2, List}, {0x2668, Wait, 57}, {0x2674, Wait, 1, List}, {0x2862, Wait, 9},
    {0x2863, Push, 8}, {0x2864, Wait, 9}, {0x2865, Push, 8}, {0x2866, Push, 10}, {0x2868, Push, 24}, {0x286a, Wait, 10},
    {0x286c, Wait, 2, List}, {0x286e, Wait, 4}, {0x2871, Wait, 7, List}, {0x2872, Wait, 335}, {0x2874, Wait, 161, List},
    {0x2876, Wait, 1, List}, {0x2877, Wait, 6},
    {0x3005, Wait, 17, List}, {0x3006, Push, 18, List}, {0x3009, Push, 18, List}, {0x3007, Wait, 18, List},
    {0x3008, Push, 13}, {0x3010, Wait, 20}, {0x3011, Wait, 590}, {0x3013, Wait, 25}, {0x3014, Push, 577},
    {0x3015, Push, 63}, {0x3016, Push, 24}, {0x3018, Push, 60}, {0x3019, Push, 51}, {0x301a, Wait, 249},
    {0x301b, Push, 18, List}, {0x3020, Wait, 93}, {0x3021, Wait, 251, List}, {0x3022, Push, 18, List},
    {0x3030, Wait, 2, List}, {0x3031, Wait, 16}, {0x3033, Wait, 1, List}, {0x3035, Wait, 1, List},
    {0x3037, Wait, 18, List}, {0x3040, Wait, 1, List},
    {0x3052, Wait, 6}, {0x3053, Wait, 7}, {0x3057, Wait, 10, List}, {0x3058, Wait, 4, List}, {0x3059, Push, 18, List},
    {0x3060, Wait, 9}, {0x3062, Wait, 18, List}, {0x3065, Wait, 68, List}, {0x306b, Wait, 18, List}, {0x3072, Wait, 8},
    {0x3073, Push, 18, List}, {0x3074, Wait, 4, List}, {0x3081, Wait, 10, List}, {0x3082, Push, 73},
    {0x3083, Wait, 318, List}, {0x3084, Wait, 18, List}, {0x3089, Push, 2, List}, {0x308a, Wait, 11},
    {0x30a0, Wait, 4, List}, {0x30a3, Wait, 16}, {0x30a4, Wait, 9, List}, {0x30a5, Wait, 9, List},
    {0x30a6, Wait, 166, List}, {0x30a7, Push, 18, List}, {0x30a8, Wait, 9},
    // Children, garden and guild
    {0x1810, Wait, 47}, {0x1811, Wait, 0}, {0x1812, Wait, 0}, {0x1813, Wait, 0}, {0x1814, Wait, 1, List},
    {0x1820, Wait, 6}, {0x1821, Wait, 10}, {0x1822, Wait, 5}, {0x1823, Wait, 4}, {0x1824, Wait, 10},
    {0x1825, Wait, 1, List}, {0x1827, Wait, 5, List}, {0x1829, Wait, 9}, {0x1830, Wait, 0}, {0x1831, Wait, 0},
    {0x1832, Wait, 0}, {0x1833, Push, 5}, {0x1834, Wait, 0}, {0x1835, Push, 5}, {0x1836, Wait, 0}, {0x1837, Wait, 0},
    {0x1839, Wait, 0}, {0x183c, Wait, 0}, {0x1840, Wait, 1, List}, {0x1842, Wait, 1, List},
};
// clang-format on

constexpr uint16_t kLoggedInElsewhere = 0x2007;
// The code a handler reports when the server's result was 0 but the body could not be read.
constexpr int kBadBody = 3997;
// Stands for a result other than 0. It differs from kBadBody, so the tests can tell a passed-on
// server error from a failure to read the body.
constexpr int kServerError = 5003;

class BadReplies : public ClientTest {
protected:
    // 16843009 is 0x01010101, four bytes of 0x01 read as one number. Without this row, a reply
    // could be refused for an unknown card, and the tests of cut bodies would prove nothing about
    // the length.
    BadReplies() {
        // A body of 0x01 bytes names this template wherever it names one.
        fill<QXCardTable>({"16843009\t1002\t钱袋\t1\t道具\t1\t1\t2\t2\t100\t商店\t使用"});
    }

    void answerWhileAllWait(const Reply& reply, int result, const std::string& body) {
        // This comes before each answer, so that whichever screen the handler reports to is there
        // and waiting.
        open.awaitEverything();
        answer(reply.command, result, body);
    }

    std::string possessions() const {
        // A byte image of the role record, the propel progress and the package size, for
        // comparison before and after a refused reply. Anything else that a handler could grant
        // has to be checked separately.
        return BodyWriter().put(role.record(), role.data().propelProgress, role.inventory().getPackageSize()).bytes();
    }

    void expectRefused(const Reply& reply, int result, const std::string& body) {
        SCOPED_TRACE(testing::Message() << "result " << result << ", " << body.size() << " bytes to 0x" << std::hex
                                        << reply.command);
        // Taken before the reply is delivered. A handler that applies some fields and only then
        // finds the body too short changes this image, even though it reports the failure
        // properly.
        const std::string before = possessions();
        answerWhileAllWait(reply, result, body);

        // Compared inside EXPECT_TRUE so that a failure does not print two long strings of raw
        // bytes.
        EXPECT_TRUE(possessions() == before);
        EXPECT_TRUE(seen.flies.empty() && seen.rewardViews.empty() && seen.taskRewards.empty() && seen.notices.empty());
        EXPECT_EQ(open.runs, 0);
        EXPECT_NE(logic.playerFight().word, kWordDone);
        for (const auto& toast : seen.toasts) EXPECT_EQ(toast.type, EPopMsgType::Error);

        // Rows of other routes follow the login rows in the same loop and expect Pending, so a
        // failed word must not last from one answer to the next.
        EXPECT_EQ(logic.enter().loginWord, reply.route == Login ? LoginWord::Failed : LoginWord::Pending);
        // A server error reaches the screen unchanged, as 5003 here, while a result of 0 with an
        // unreadable body arrives as 3997.
        EXPECT_EQ(seen.waitEnded, reply.route == Wait ? std::optional(result ? result : kBadBody) : std::nullopt);
        // Push replies have the toast as their one sign of failure, so it must appear exactly
        // once. For Wait, where the screen itself is told, the number of toasts is left open.
        if (reply.route != Wait) EXPECT_EQ(seen.toasts.size(), reply.route == Push ? 1u : 0u);
    }

    /// Whether a body of that many zeros is taken, with any of the kinds that replies ask for in its first byte.
    bool takesZeros(const Reply& reply, size_t size) {
        const std::string& refusal = QXErrorDictory::GetSigleton().GetErrorName(kBadBody);
        // It is enough that one kind is accepted, since a handler may rightly turn down the
        // others. The size must be at least 1, because the kind takes the first byte and size - 1
        // would wrap around at 0; the callers skip rows with a smallest size of 0.
        return std::ranges::any_of(std::array<uint8_t, 4>{0, 1, 3, 15}, [&](uint8_t kind) {
            // Cleared for each try, because a Silent reply is judged by the log alone and an error
            // from the previous kind would count against this one.
            log.lines.clear();
            answerWhileAllWait(reply, 0, u8(kind) + zeros(size - 1));
            if (reply.route == Silent) return log.errors().empty();
            // A refusal shows in a different place for each route, so all four are looked at.
            // Apart from the login word, only the code for an unreadable body counts; another
            // complaint means that the body was read.
            return !logic.enter().loginFailed() && open.error != kBadBody && seen.waitEnded != kBadBody &&
                   std::ranges::count(seen.toasts, refusal, &RecordingScreens::Toast::text) == 0;
        });
    }

    WaitingScreens open;
};

TEST_F(BadReplies, TwoHundredCommandsHaveAHandlerEachAndNoSecond) {
    std::set<unsigned> registered;
    std::set<ReplyHandler*> handlers;
    for (const auto& [command, handler] : NetWorker::Routes()) {
        registered.insert(static_cast<unsigned>(command));
        // Collects the distinct handlers. There are 195 for 200 commands, so a few serve more than
        // one command.
        handlers.insert(handler);
    }
    // This command has no row in kReplies and is added by hand. A new command needs a row there,
    // or the comparison of the two sets fails.
    std::set<unsigned> expected{kLoggedInElsewhere};
    for (const Reply& reply : kReplies) expected.insert(reply.command);

    EXPECT_EQ(registered, expected);
    EXPECT_EQ(registered.size(), 200u);
    EXPECT_EQ(handlers.size(), 195u);
    EXPECT_EQ(log.errors(), "");
    EXPECT_EQ(NetWorker::GetSigleton().Initialize(), 1);
}

TEST_F(BadReplies, ACutBodyIsAFailure) {
    // For a smallest size of 81 the lengths 0 to 80 are tried; a smallest size of 0 gives no
    // rounds. HasFailure covers the whole test, so after the first failure the remaining lengths
    // and commands are skipped instead of filling the output.
    for (const Reply& reply : kReplies)
        for (size_t size = 0; size < reply.smallest && !HasFailure(); ++size)
            expectRefused(reply, 0, std::string(size, '\x01'));
}

TEST_F(BadReplies, ACountBeyondTheBodyIsAFailure) {
    for (const Reply& reply : kReplies) {
        if (reply.shape != List) continue;
        // The bytes of 0x01 announce at least one entry, and the body ends where it would begin.
        // Only the exact size works here, since with more bytes behind it the entry could be
        // complete.
        expectRefused(reply, 0, std::string(reply.smallest, '\x01'));
        // Here a count of one byte reads 255, which even 200 further bytes cannot satisfy.
        for (const size_t more : {0, 1, 24, 200}) expectRefused(reply, 0, std::string(reply.smallest + more, '\xff'));
    }
}

TEST_F(BadReplies, AnErrorCodeAppliesNothing) {
    for (const Reply& reply : kReplies) {
        expectRefused(reply, kServerError, "");
        // A body of full size must be ignored too when the result is an error. List rows get 24
        // bytes more, to leave room for an entry behind the count.
        expectRefused(reply, kServerError, std::string(reply.smallest + (reply.shape == List ? 24 : 0), '\x01'));
    }
}

// This is what shows that the sizes above, and so the cuts, are the right ones.
TEST_F(BadReplies, TheSmallestWholeBodyIsTaken) {
    // These need more than zeros to make sense, and have tests of their own.
    const std::set<uint16_t> particular{0x8401, 0x8209, 0x2480, 0x2861};
    for (const Reply& reply : kReplies) {
        // A smallest size of 0 means that any body will do, so there is no limit to test, and
        // takesZeros needs at least one byte.
        if (reply.smallest == 0 || particular.contains(reply.command)) continue;
        EXPECT_TRUE(takesZeros(reply, reply.smallest)) << std::hex << reply.command;
    }
}

// A server may append to these replies, and to no others.
TEST_F(BadReplies, OnlySomeCommandsTakeALongerBody) {
    const std::set<uint16_t> lenient{0x2001, 0x2003, 0x2410, 0x2405, 0x2406, 0x2407, 0x2408, 0x240a,
                                     0x2482, 0x2483, 0x2a11, 0x2a1a, 0x2610, 0x2611, 0x2612, 0x2617,
                                     0x2618, 0x2a0c, 0x1810, 0x1814, 0x2640, 0x2645};
    for (const Reply& reply : kReplies) {
        if (reply.smallest == 0 || reply.route == Silent) continue;
        // Comparing for equality tests both directions: a listed command must accept the two extra
        // bytes, and one that is not listed must refuse them.
        EXPECT_EQ(takesZeros(reply, reply.smallest + 2), lenient.contains(reply.command)) << std::hex << reply.command;
    }
}

TEST_F(BadReplies, NoiseOfAPlausibleSizeDoesNoHarm) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (const Reply& reply : kReplies) {
        for (int round = 0; round < 40; ++round) {
            std::string body(reply.smallest, '\0');
            // Odd rounds use the full range of a byte. Even rounds stay within 0 to 3, which gets
            // past checks on kinds and small counts more often and so reaches deeper into the
            // handlers.
            for (char& byte : body) byte = static_cast<char>(random() % (round % 2 ? 256 : 4));
            // Clears the last byte, where a one-byte count stands when the list is empty, so that
            // the noise is not refused for its count alone. Each List row has a smallest size of
            // at least 1, which back() relies on.
            if (reply.shape == List) body.back() = 0;
            answerWhileAllWait(reply, 0, body);
            // The noise may be taken or refused, so no result is checked. What must hold is that
            // the handler returns and that a reply of another route than Wait does not release the
            // waiting screen.
            if (reply.route != Wait) EXPECT_TRUE(seen.waiting) << std::hex << reply.command;
        }
    }
}

}  // namespace
