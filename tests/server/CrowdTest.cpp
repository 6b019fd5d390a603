// What many clients, slow ones and silent ones do to the others: none of them holds up a player.
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Encoding.h"
#include "KXFileSystem.h"
#include "KeyValueText.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "Store.h"
#include "TestPaths.h"

using namespace test;
using Clock = std::chrono::steady_clock;

namespace {

// Loads real local servers with many, slow or silent connections and checks that another client is
// still answered in time, and that logins and mails by name do not slow down as a save grows.
// Tests of connection limits use the server that the fixture provides, while the others start
// servers of their own on directories under scratchDir() and find their login address with
// loginServerOf. Timing tests run the same steps against a new and a filled server in turn and
// compare medians. Upgrade tests write or alter a save while no server has it open, start a server
// on it, and then look at both the replies and the stored bytes.
constexpr uint64_t kFirstAccountId = 10000001;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Finds the login address of a server that a test started itself, by the same web request a client
// makes for updates. A failed request gives an empty string instead of an error.
std::string loginServerOf(const desktop::LocalServer& server) {
    const auto announce = httplib::Client(server.endpoint()).Get("/config/upgrade.php?platform_id=5");
    return announce ? Utility::ParseKeyValues(announce->body)["login_server"] : "";
}

// The id is the eight bytes at offset 64, so a body shorter than 72 bytes cannot hold it. Such a
// reply gives 0, which matches no expected id because those start at kFirstAccountId.
uint64_t accountIdIn(const RawClient::Reply& session) {
    return session.body.size() >= 72 ? BodyReader(session.body.substr(64, 8)).read<uint64_t>() : 0;
}

// Takes its own copy, since nth_element reorders what it is given. The list must not be empty.
// With an even count it returns the upper of the two middle values: for 100 times, the one at
// index 50.
double medianOf(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

/// A mail that the game writes to a name typed in. Returns the result code.
int mailByName(RawClient& client, uint32_t writer, const std::string& name) {
    // The writer's id goes both into the message's head and into field 9, and the addressee is
    // given by name alone, so the server has to look the name up.
    return client
        .ask(0x2444, writer,
             record(243, {{4, u8(1)}, {9, u32(writer)}, {13, name}, {105, "海风很大，记得添衣。"}, {241, u8(1)}}))
        .result;
}

/// How many whole messages the bytes hold.
size_t messagesIn(const std::string& bytes) {
    size_t count = 0;
    // The first four bytes of a message give its length, those four included, so adding it leads
    // to the next message. Lengths 20 and 30 move the offset from 0 to 20 to 50 and count 2.
    for (size_t at = 0; at + 4 <= bytes.size(); ++count) at += BodyReader(bytes.substr(at, 4)).read<uint32_t>();
    return count;
}

/// The limits are short here, so that no test waits for long.
class Crowd : public ServerTest {
protected:
    // Runs once before the first test of the suite, so the limits are in the environment before a
    // test body starts its servers. The tests' waits are chosen around these values: change one
    // and the sleeps and bounds below must follow.
    static void SetUpTestSuite() {
        ::setenv("KELMORA_LOGIN_PATIENCE", "1", 1);
        ::setenv("KELMORA_SILENCE_PATIENCE", "2", 1);
        ::setenv("KELMORA_WEB_PATIENCE", "2", 1);
    }
    // Clears the variables so that suites run later in the same process do not inherit the short
    // limits.
    static void TearDownTestSuite() {
        for (const char* name : {"KELMORA_LOGIN_PATIENCE", "KELMORA_SILENCE_PATIENCE", "KELMORA_WEB_PATIENCE"})
            ::unsetenv(name);
    }

    /// Waits until the server closes the line. Returns how long that took, or a minute if it did not.
    static double closing(RawClient& client) {
        const auto start = Clock::now();
        // Replies that arrive before the close are dropped and the wait goes on. The minute is
        // checked only between two receives.
        while (secondsSince(start) < 60 && client.receive().result != RawClient::kClosed) {
        }
        return secondsSince(start);
    }
};

TEST_F(Crowd, LinesThatDoNotLogInOrFallSilentAreClosedAndOneAddressCannotTakeEveryPlace) {
    const std::string address = announced("login_server");
    std::vector<std::unique_ptr<RawClient>> idle;
    // Nine other loopback addresses open 32 lines each, 288 in all, which is already more than the
    // 256 that may stay open.
    for (int other = 2; other <= 10; ++other)
        for (int line = 0; line < 32; ++line)
            idle.push_back(std::make_unique<RawClient>(address, "127.0.0." + std::to_string(other)));
    // These 300 come from the address that the player will use too, so they also test the share of
    // a single address.
    for (int line = 0; line < 300; ++line) idle.push_back(std::make_unique<RawClient>(address));

    // Connects after all 588 idle lines, when a server that simply filled up would have no place
    // left.
    RawClient player(address);
    const uint32_t roleId = player.newRole("newcomer", "阿远");
    EXPECT_NE(roleId, 0u) << "a new player gets in at once";
    EXPECT_EQ(player.ask(0x2012, roleId).result, 0);
    size_t open = 0, openFromFirst = 0;
    // Counts the lines still open without waiting on them. Both results are checked as upper
    // limits, so idle lines closed meanwhile by the login patience cannot make the test fail.
    for (size_t line = 0; line < idle.size(); ++line) {
        bool closed = false;
        idle[line]->waiting(&closed);
        open += !closed;
        // The lines of the nine other addresses were stored first, at indexes 0 to 287, so 288 and
        // up are those of the player's address.
        openFromFirst += !closed && line >= 9 * 32;
    }
    EXPECT_LE(open, 256u);
    EXPECT_LE(openFromFirst, 32u) << "the address had only its share";

    // Sends nothing at all, so the login patience of one second applies; five seconds leave room
    // for a slow machine.
    RawClient quiet(address);
    EXPECT_LT(closing(quiet), 5.0) << "a line that does not log in";

    RawClient talking(address);
    const std::string account = talking.signIn("talker");
    // Six beats of half a second make three seconds, longer than both the login patience of 1 and
    // the silence patience of 2, while each gap stays well below the latter. The line survives
    // only if logging in ends the first limit and each message restarts the second.
    for (int beat = 0; beat < 6; ++beat) {
        usleep(500'000);
        talking.send(RawClient::message(0x2c18, 0));  // one-way
    }
    EXPECT_EQ(talking.ask(0x2001, 1, account).result, 0)
        << "a logged-in line that speaks stays, past the login's patience";
    EXPECT_LT(closing(talking), 5.0) << "and is closed once silent";
}

TEST_F(Crowd, ALoginCostsAsMuchOnAServerOfTwoThousandAccountsAsOnANewOne) {
    // Both servers get the same seed and differ in their data directories, so the number of
    // accounts is what sets them apart.
    desktop::LocalServer fresh({.dataDir = scratchDir() / "fresh", .seed = 1});
    desktop::LocalServer crowded({.dataDir = scratchDir() / "crowded", .seed = 1});
    RawClient onCrowded(loginServerOf(crowded));
    constexpr int kAccounts = 2000, kBatch = 200;
    // Sending 200 logins at once saves a round trip for each, and reading their replies before the
    // next batch keeps the unread ones bounded. Ten batches make the 2000 accounts.
    for (int first = 0; first < kAccounts; first += kBatch) {
        std::string logins;
        for (int account = first; account < first + kBatch; ++account)
            logins +=
                RawClient::message(0x8203, 0, RawClient::loginBody("a token of account " + std::to_string(account)));
        onCrowded.send(logins);
        for (int reply = 0; reply < kBatch; ++reply) ASSERT_EQ(onCrowded.receive().result, 0);
    }
    // Shows that the crowd is really there and that ids follow the order of first logins: token 7
    // gets 10000008 again, not a new id.
    ASSERT_EQ(accountIdIn(onCrowded.ask(0x8203, 0, RawClient::loginBody("a token of account 7"))), kFirstAccountId + 7);
    // Only now: a line that had waited, not logged in, while the crowd came would outlast the suite's short patience.
    RawClient onFresh(loginServerOf(fresh));

    // Side by side, so that whatever else the machine does falls on both alike.
    constexpr int kLogins = 100;
    std::vector<double> freshNew, crowdedNew, freshAgain, crowdedAgain;
    // Measures a whole round trip in milliseconds, and checks the result so that a quick refusal
    // does not count as a quick login.
    const auto timed = [](RawClient& client, const std::string& token, std::vector<double>& times) {
        const auto start = Clock::now();
        EXPECT_EQ(client.ask(0x8203, 0, RawClient::loginBody(token)).result, 0);
        times.push_back(secondsSince(start) * 1000);
    };
    for (int login = 0; login < kLogins; ++login) {
        const std::string token = "a new account's token " + std::to_string(login);
        timed(onFresh, token, freshNew);
        timed(onCrowded, token, crowdedNew);
        // The same token as two lines above, so this time the account is already known.
        timed(onFresh, token, freshAgain);
        // Steps of 19 spread the logins over the crowd: the last is 99 * 19 = 1881, still below
        // 2000, so each of these accounts exists.
        timed(onCrowded, "a token of account " + std::to_string(login * 19), crowdedAgain);
    }
    const auto median = medianOf;
    std::printf(
        "a login's median, in ms: a new account %.3f on a new server, %.3f on one of %d accounts; "
        "a known one %.3f and %.3f\n",
        median(freshNew), median(crowdedNew), kAccounts, median(freshAgain), median(crowdedAgain));
    // The fixed half millisecond keeps tiny medians from failing on noise: with 0.4 ms on the new
    // server, the crowded one may take up to 1.3 ms.
    EXPECT_LT(median(crowdedNew), 2 * median(freshNew) + 0.5);
    EXPECT_LT(median(crowdedAgain), 2 * median(freshAgain) + 0.5);
}

TEST_F(Crowd, AMailByNameCostsAsMuchOnAServerOfTwoThousandRolesAsOnANewOne) {
    desktop::LocalServer fresh({.dataDir = scratchDir() / "fresh", .seed = 1});
    desktop::LocalServer crowded({.dataDir = scratchDir() / "crowded", .seed = 1});
    constexpr int kRoles = 2000;
    {
        // The block closes the maker's line before the measuring starts.
        RawClient maker(loginServerOf(crowded));
        for (int made = 0; made < kRoles; ++made)
            ASSERT_NE(maker.newRole("resident " + std::to_string(made), "岛民" + std::to_string(made)), 0u) << made;
    }
    // One server with its writer and measured times. It refers to the server without owning it, so
    // the servers are declared before the sides and outlive them.
    struct Side {
        desktop::LocalServer& server;
        RawClient writer;
        uint32_t writerId = 0;
        std::vector<double> unknown, known;
    };
    // The order matters: the checks at the end read index 0 as the new server and index 1 as the
    // crowded one.
    Side sides[] = {{fresh, RawClient(loginServerOf(fresh)), 0, {}, {}},
                    {crowded, RawClient(loginServerOf(crowded)), 0, {}, {}}};
    for (Side& side : sides) {
        side.writerId = side.writer.newRole("writer", "寄信人");
        ASSERT_NE(side.writerId, 0u);
        side.server.tell("others quiet");
        // Gives both servers the same known addressee; the name must match the one mailed to
        // below.
        side.server.tell("others name 800005 海边画家");
    }

    // Side by side, so that whatever else the machine does falls on both alike; a writer's pace is five a minute.
    constexpr int kMails = 100, kAMinute = 5;
    const auto timed = [](Side& side, const std::string& name, int expected, std::vector<double>& times) {
        const auto start = Clock::now();
        EXPECT_EQ(mailByName(side.writer, side.writerId, name), expected) << name;
        times.push_back(secondsSince(start) * 1000);
    };
    for (int mail = 0; mail < kMails; ++mail) {
        // Every five mails the clock jumps 61 seconds, just past the minute of the writer's pace,
        // and both servers are told the new time. Without this the sixth mail would exceed the
        // pace and not give the expected result.
        if (mail % kAMinute == 0) {
            engine::Clock::advance(61);
            for (Side& side : sides) side.server.tell("time " + std::to_string(engine::Clock::unixTime()));
        }
        for (Side& side : sides) {
            // Even turns mail a name that nobody has, a different one each time, and odd turns the
            // known player, which gives 50 times of each kind per side.
            if (mail % 2 == 0)
                timed(side, "无人" + std::to_string(mail), ResultCode::NoSuchRole, side.unknown);
            else
                timed(side, "海边画家", 0, side.known);
        }
    }
    std::printf(
        "a mail by name's median, in ms: to nobody %.3f on a new server, %.3f on one of %d roles; "
        "to a player %.3f and %.3f\n",
        medianOf(sides[0].unknown), medianOf(sides[1].unknown), kRoles, medianOf(sides[0].known),
        medianOf(sides[1].known));
    // Names are found by key, so a mail by name costs no more for the roles that the server holds.
    EXPECT_LT(medianOf(sides[1].unknown), 3 * medianOf(sides[0].unknown) + 1);
    // Wider than the bound for logins: a median of 1 ms on the new server allows up to 4 ms on the
    // crowded one.
    EXPECT_LT(medianOf(sides[1].known), 3 * medianOf(sides[0].known) + 1);
}

TEST_F(Crowd, ASaveFromBeforeTheIndexOfNamesStillFindsItsRolesByName) {
    const auto saves = scratchDir() / "older/server";
    {
        // The block ends this server before the test opens its database directly.
        desktop::LocalServer older({.dataDir = scratchDir() / "older", .seed = 1});
        RawClient client(loginServerOf(older));
        ASSERT_NE(client.newRole("reader", "老读者"), 0u);
    }
    {
        server::Store store(saves / "world.sqlite");
        // Makes sure that the entry exists under this key before it is erased; otherwise the test
        // would prove nothing if the key's form changed.
        ASSERT_EQ(store.read(0, "role named 老读者").size(), 4u);
        // Removing the entries under "role name" leaves a save that has the role but no index of
        // names.
        for (const auto& [name, value] : store.readAll(0, "role name")) store.erase(0, name);
    }
    desktop::LocalServer older({.dataDir = scratchDir() / "older", .seed = 1});
    RawClient client(loginServerOf(older));
    const uint32_t writer = client.newRole("writer", "寄信人");
    ASSERT_NE(writer, 0u);
    EXPECT_EQ(mailByName(client, writer, "老读者"), 0);
    // The restored index must also guard new names, not just deliver mail: newRole gives 0 when
    // the name is refused.
    EXPECT_EQ(client.newRole("another", "老读者"), 0u) << "the name is taken";
}

TEST_F(Crowd, AFloodOfLoginsFromOneLineHoldsUpNoOneElse) {
    const std::string address = announced("login_server");
    RawClient flood(address);  // the first line, so that it would be served first
    RawClient player(address);
    const uint32_t roleId = player.newRole("player", "阿凯");
    ASSERT_NE(roleId, 0u);

    constexpr int kLogins = 300;
    std::string logins;
    for (int login = 0; login < kLogins; ++login)
        logins += RawClient::message(0x8203, 0, RawClient::loginBody("flood " + std::to_string(login)));
    // All 300 logins go out in one piece and no reply is awaited, so they are queued at the server
    // when the player asks.
    flood.send(logins);
    EXPECT_EQ(player.ask(0x2012, roleId).result, 0);
    // Has to come straight after the player's answer, since the flood's replies keep arriving and
    // a later count would say nothing about the order.
    const size_t before = messagesIn(flood.waiting());
    EXPECT_LT(before, kLogins / 2u) << "the player was answered after these of the flood";
}

TEST_F(Crowd, SlowWebRequestsAreCutAndLeaveRoomForTheUpdateCheck) {
    const std::string endpoint = server->endpoint();
    const auto colon = endpoint.find(':');
    sockaddr_in web{.sin_family = AF_INET,
                    .sin_port = htons(static_cast<uint16_t>(std::stoi(endpoint.substr(colon + 1)))),
                    .sin_addr = {htonl(INADDR_LOOPBACK)},
                    .sin_zero = {}};
    constexpr int kSlow = 24;
    std::vector<int> slow;
    for (int client = 0; client < kSlow; ++client) {
        slow.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(connect(slow.back(), reinterpret_cast<const sockaddr*>(&web), sizeof web), 0);
        // The empty line that ends the headers is left out, so the request stays unfinished and
        // the server has to keep waiting for more.
        const std::string start = "GET /config/upgrade.php?platform_id=5 HTTP/1.1\r\nHost: x\r\n";
        ::send(slow.back(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    const auto trickle = [&] {
        // Adds one complete header line of 11 bytes to each request. MSG_NOSIGNAL is needed
        // because the server closes these sockets during the test, and a later send would
        // otherwise raise SIGPIPE and end the process.
        for (const int client : slow) ::send(client, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
    };

    // Gives the server time to take up the slow requests before the update check competes with
    // them.
    usleep(300'000);
    trickle();
    httplib::Client check(endpoint);
    check.set_read_timeout(3);
    const auto start = Clock::now();
    const auto answer = check.Get("/config/upgrade.php?platform_id=5");
    // One second is less than the web patience of two, so an answer that came only after the slow
    // requests were cut would fail here.
    EXPECT_LT(secondsSince(start), 1.0);
    ASSERT_TRUE(answer) << "the update check is answered while the slow ones wait";
    EXPECT_NE(Utility::ParseKeyValues(answer->body)["login_server"], "");

    // Twelve beats of 0.3 seconds make 3.6, past the patience of two, though no gap comes near it.
    // A limit on silence alone would therefore never cut these clients; the request as a whole
    // must be limited.
    for (int beat = 0; beat < 12; ++beat) {
        usleep(300'000);
        trickle();
    }
    int cut = 0;
    for (const int client : slow) {
        char byte;
        ssize_t count = 0;
        // Reads away whatever the server sent before closing. A final 0 means that it closed the
        // line; -1, as when nothing is waiting on an open one, is not counted as cut.
        while ((count = recv(client, &byte, 1, MSG_DONTWAIT)) > 0) {
        }
        cut += count == 0;
        close(client);
    }
    EXPECT_EQ(cut, kSlow) << "each has been let go, though it still sends";
}

/// A save from before accounts were kept one by one: one account known by the digest of a token made from its name,
/// and two by their salted tokens.
std::string formerAccounts(const std::string& saltA, const std::string& saltB) {
    const std::string former = "a token made from a name";
    // This form holds the 32 raw bytes of the digest, unlike the salted accounts, which hold it as
    // hexadecimal text.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(former.data()), former.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    const auto salted = [](const std::string& salt, const std::string& token, uint64_t id) {
        const std::string digest = Utility::Sha256Hex(salt + token);
        return u32(salt.size()) + salt + u32(digest.size()) + digest + u64(id);
    };
    // Two lists, each led by its count. The first takes 4 + 32 + 8 = 44 bytes; with salts of 32
    // bytes each salted entry takes 4 + 32 + 4 + 64 + 8 = 112, so the whole is 44 + 4 + 224 = 272
    // bytes.
    return u32(1) + digest + u64(kFirstAccountId) + u32(2) + salted(saltA, "old secret A", kFirstAccountId + 1) +
           salted(saltB, "old secret B", kFirstAccountId + 2);
}

TEST_F(Crowd, AccountsOfAnOlderSaveLogInAndMoveOnceToTheKeyedForm) {
    const auto saves = scratchDir() / "older/server";
    const std::string saltA(32, 'a'), saltB(32, 'b');
    std::filesystem::create_directories(saves);
    // The store is a temporary, destroyed at the end of this statement, before the server opens
    // the same database.
    server::Store(saves / "world.sqlite").write(0, "accounts", formerAccounts(saltA, saltB));

    const auto logIn = [](RawClient& client, const std::string& token) {
        return accountIdIn(client.ask(0x8203, 0, RawClient::loginBody(token)));
    };
    {
        desktop::LocalServer older({.dataDir = scratchDir() / "older", .seed = 1});
        RawClient client(loginServerOf(older));
        EXPECT_EQ(logIn(client, "old secret A"), kFirstAccountId + 1);
        // The old save uses ids up to kFirstAccountId + 2, though the accounts of the first and of
        // B have not logged in yet, so a new account must start after them.
        EXPECT_EQ(logIn(client, "a new secret"), kFirstAccountId + 3) << "no id is given twice";
        EXPECT_EQ(logIn(client, "old secret B"), kFirstAccountId + 2);
        // The second login with this token finds the account in its new form and must give the
        // same id as the first.
        EXPECT_EQ(logIn(client, "old secret A"), kFirstAccountId + 1);
    }
    const std::string left = server::Store(saves / "world.sqlite").read(0, "accounts");
    EXPECT_EQ(left.find(Utility::Sha256Hex(saltA + "old secret A")), std::string::npos) << "moved";
    EXPECT_EQ(left.find(Utility::Sha256Hex(saltB + "old secret B")), std::string::npos) << "moved";
    // Nobody logged in with that token, so its account had no occasion to move and its id is still
    // in the old record.
    EXPECT_NE(left.find(u64(kFirstAccountId)), std::string::npos) << "the account of the former token stays";

    // A second start on the same directory shows that the moved accounts and the next free id were
    // saved, not just held in memory.
    desktop::LocalServer again({.dataDir = scratchDir() / "older", .seed = 1});
    RawClient client(loginServerOf(again));
    EXPECT_EQ(logIn(client, "old secret A"), kFirstAccountId + 1);
    EXPECT_EQ(logIn(client, "a new secret"), kFirstAccountId + 3);
    EXPECT_EQ(logIn(client, "another new secret"), kFirstAccountId + 4);
    // Logins with accounts that have already moved, or are new, must leave the old record byte for
    // byte as it was.
    EXPECT_EQ(server::Store(saves / "world.sqlite").read(0, "accounts"), left) << "moved once";

    const auto key = saves / "login.key";
    ASSERT_TRUE(std::filesystem::exists(key));
    // The mask drops the special mode bits and compares the rest exactly, so a right for group or
    // others fails, as does a missing one for the owner.
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Joins the contents of the other files in the directory, so the searches below also cover
    // what the database keeps beside its main file.
    std::string all;
    for (const auto& file : std::filesystem::directory_iterator(saves))
        if (file.path() != key) all += KXFoundation::FileSystem::LoadFile(file.path()).value_or("");
    const std::string keyText = KXFoundation::FileSystem::LoadFile(key).value_or("");
    EXPECT_EQ(all.find(keyText), std::string::npos) << "the key is kept apart from the saves";
    EXPECT_EQ(all.find("a new secret"), std::string::npos);
    // The plain digest must be absent too, since anyone could compute it from a guessed token
    // without the key.
    EXPECT_EQ(all.find(Utility::Sha256Hex("a new secret")), std::string::npos);
}

}  // namespace
