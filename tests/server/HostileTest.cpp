// Malformed, oversized and out-of-turn requests.
#include <fstream>
#include <random>

#include "BodyReader.h"
#include "KXFileSystem.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "TestPaths.h"
#include "ValueOf.h"

using namespace test;

namespace {

class Hostile : public ServerTest {
protected:
    // The honest player holds a role through the real client, while each test opens raw
    // connections to the same server. What is kept here is what an intruder could name in his
    // requests: the role's id and the account.
    void SetUp() override {
        enterNewRole();
        victim = role.GetRoleID();
        victimAccount = u64(logic.enter().accountId);
        address = announced("login_server");
    }

    /// The honest player has noticed nothing, and its save is whole.
    void TearDown() override {
        EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
        // The request above shows that the running server still answers him. The restart then
        // makes the checks below read what was saved, not what the server held in memory.
        restart();
        enter();
        EXPECT_EQ(role.getName(), "阿凯");
        EXPECT_EQ(valueOf(logic.guide.step), 0u);
    }

    /// Returns the new role's id.
    /// Returns the new role's id. The name is held to what the creation screen lets a player type.
    uint32_t createRole(RawClient& client, const std::string& account) {
        const auto named = [&](const std::string& name) {
            return client.ask(0x2003, 1, record(69, {{0, account}, {16, u16(13)}, {19, name}}));
        };
        // The refused names come first, while the account still has no role. Forty-six and sixteen
        // bytes are too long, as fifteen pass below; the third name has only nine bytes in UTF-8,
        // so its length is not the reason.
        EXPECT_EQ(named(std::string(46, 'x')).result, ResultCode::UserNameTaken);
        EXPECT_EQ(named("x" + std::string(15, 'y')).result, ResultCode::UserNameTaken);
        EXPECT_EQ(named("小混蛋").result, ResultCode::UserNameTaken);
        const auto reply = named(std::string(15, 'x'));
        EXPECT_EQ(reply.body.substr(4, 46), padded(std::string(15, 'x'), 46));
        return BodyReader(reply.body).read<uint32_t>();
    }

    uint32_t victim = 0;
    std::string victimAccount;
    std::string address;
};

TEST_F(Hostile, NobodyActsOutOfTurnOrInAnothersName) {
    // One connection passes through three states: not signed in, signed in without a role, and in
    // a role of its own. The same request can get another code in each, so the order of the calls
    // matters.
    RawClient client(address);
    EXPECT_EQ(client.ask(0x8401, 0).result, 3995);
    EXPECT_EQ(client.ask(0x2005, victim, victimAccount).result, 3995);
    EXPECT_EQ(client.ask(0x2c1b, victim, u32(0) + u32(3) + u32(0)).result, 3995);
    EXPECT_EQ(client.ask(0x8209, 0, record(81, {{64, victimAccount}})).result, 3994);
    EXPECT_NE(client.ask(0x8203, 0, zeros(76)).result, 0) << "no token";

    const std::string account = client.signIn("intruder");
    EXPECT_EQ(client.ask(0x2001, 1, victimAccount).result, 3993);
    EXPECT_EQ(client.ask(0x2005, victim, victimAccount).result, 3993);
    EXPECT_EQ(client.ask(0x2005, victim, account).result, 3993);
    // A computer-run player has no account, so nobody can enter as one, nor speak in his name.
    constexpr uint32_t kComputerRun = 800001;
    EXPECT_EQ(client.ask(0x2005, kComputerRun, account).result, 3993);
    EXPECT_EQ(client.ask(0x2005, kComputerRun, zeros(8)).result, 3993);
    EXPECT_EQ(client.ask(0x2c1b, kComputerRun, u32(0) + u32(3) + u32(0)).result, 3995);
    createRole(client, account);
    EXPECT_NE(client.ask(0x2003, 1, record(69, {{0, account}, {16, u16(13)}, {19, "y"}})).result, 0) << "a second role";
    // Before the client had a role, this request got 3995; now that it has one, naming another's
    // role gets 3993.
    EXPECT_EQ(client.ask(0x2c1b, victim, u32(0) + u32(3) + u32(0)).result, 3993);
}

TEST_F(Hostile, WrongBodiesGetCodesAndOneWayRequestsNothing) {
    RawClient client(address);
    const uint32_t id = createRole(client, client.signIn("intruder"));
    // The body accepted for this command has twelve bytes, three numbers of four: eleven is one
    // short and thirteen one over, each with its own code.
    EXPECT_EQ(client.ask(0x2c1b, id, zeros(11)).result, 3998);
    EXPECT_EQ(client.ask(0x2c1b, id, zeros(13)).result, 3997);
    EXPECT_EQ(client.ask(0x2412, id, u16(0) + u8(255) + u32(1)).result, 3998);
    EXPECT_EQ(client.ask(0x7777, id).result, 3996);

    for (const int oneWay : {0x1816, 0x2632, 0x2667, 0x2673, 0x2693, 0x285a, 0x2867, 0x286d, 0x2a13, 0x2a14, 0x2c00,
                             0x2c18, 0x3012, 0x3085})
        client.send(RawClient::message(oneWay, id, "?"));
    for (const char byte : RawClient::message(0x2012, id)) client.send({byte});
    // The first answer to arrive is the time, so none of the fourteen one-way messages was
    // answered. The request for it was sent byte by byte, and the server had to put it together.
    EXPECT_EQ(valueOf(client.receive().body), u32(kNow));
}

TEST_F(Hostile, AnImpossibleLengthClosesTheConnection) {
    // The length counts the header of 18 bytes, so 17 is one too few, and 32769 is one above the
    // longest message.
    for (const uint32_t length : {0u, 17u, 32769u, 0xFFFFFFFFu}) {
        RawClient client(address);
        client.send(u32(length) + zeros(14));
        EXPECT_EQ(valueOf(client.receive().result), RawClient::kClosed) << length;
    }
    RawClient(address).send(RawClient::message(0x8203, 0, zeros(80)).substr(0, 30));
    EXPECT_NE(post("/avatar/upload.php", zeros(5 << 20)), "ok");
}

TEST_F(Hostile, EveryCommandWithRandomBodiesIsAnswered) {
    RawClient client(address);
    const uint32_t id = createRole(client, client.signIn("intruder"));
    // A fixed seed gives the same bodies on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const auto& [command, handler] : NetWorker::Routes()) {
        if (client.ask(static_cast<uint16_t>(command), id).result == ResultCode::ServerNotReady) continue;
        for (const size_t size : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 50, 69, 81, 243, 32750}) {
            std::string body(size, '\0');
            // About half of the bytes are zero, so that small numbers and empty fields turn up
            // among the wild ones. The largest body, 32750 bytes, makes a message of exactly 32768
            // with its header.
            std::ranges::generate(body, [&] { return static_cast<char>(random() % 2 ? random() : 0); });
            ASSERT_GE(client.ask(static_cast<uint16_t>(command), id, body).result, 0);
        }
    }
}

TEST_F(Hostile, TokensAreNotStoredAndADamagedSaveStopsTheStart) {
    for (const auto& file : std::filesystem::directory_iterator(scratchDir() / "server"))
        EXPECT_EQ(KXFoundation::FileSystem::LoadFile(file.path()).value_or("").find("token of"), std::string::npos);

    const auto other = scratchDir() / "other";
    std::filesystem::create_directories(other / "server");
    // The file exists but is no database, and it lies in a directory of its own, away from the
    // save that TearDown checks.
    std::ofstream(other / "server/world.sqlite") << std::string(4096, 'x');
    try {
        desktop::LocalServer({.dataDir = other});
        ADD_FAILURE();
    } catch (const std::exception& why) {
        EXPECT_NE(std::string(why.what()).find("the save file"), std::string::npos) << why.what();
    }
}

}  // namespace
