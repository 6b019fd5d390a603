// What a modified client asks for that the game's own never would, and what the server answers instead.
#include <httplib.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

#include "ActivityData.h"
#include "ActivityTables.h"
#include "ChatData.h"
#include "ChatRecords.h"
#include "DayMissions.h"
#include "EmailData.h"
#include "Encoding.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "KXFileSystem.h"
#include "KeyValueText.h"
#include "MailRecords.h"
#include "NetActivity.h"
#include "NetArena.h"
#include "NetGuild.h"
#include "NetRole.h"
#include "OpenLevels.h"
#include "QXRankData.h"
#include "QXShopData.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "Settings.h"
#include "SociatyData.h"
#include "TestPaths.h"
#include "ValueOf.h"

using namespace test;

namespace {

// The player's role is driven through the game's own client code, while further roles come as
// RawClient lines that send bodies built here byte by byte. Both reach the same server, and a test
// then checks the result code, what the player's client heard, or what the server saved. Staging
// acts on the role that entered last, so a test that has brought in a raw role calls enter()
// before it stages for the player again. What arrives as a push is read only after settle(). Many
// tests also hold a control, a nearly equal request that succeeds, so that a refusal is known to
// come from the one thing that differs.
constexpr uint32_t kSixtyDiamonds = 146001;
constexpr auto kOwnAddress = "127.0.0.1";
/// Loopback, but not the address that the game's own client comes from.
constexpr auto kStrangersAddress = "127.0.0.2";

/// Notes, beside the saves, how many bytes each row that the server writes from now on has, by a trigger of the file's
/// own.
class Writes {
public:
    // Opens the very file that the running server has open, so the busy timeout lets a statement
    // wait up to two seconds for a lock instead of failing at once. A trigger belongs to the
    // database file and not to a connection, which is why it fires for the server's inserts too.
    explicit Writes(const std::filesystem::path& saves) {
        sqlite3_open(saves.c_str(), &m_database);
        sqlite3_busy_timeout(m_database, kPatienceMs);
        execute(R"(CREATE TABLE written (owner INTEGER, bytes INTEGER);
                   CREATE TRIGGER noting AFTER INSERT ON state
                   BEGIN INSERT INTO written VALUES (new.owner, length(new.value)); END)");
    }
    // A copy would share the handle, and the second destructor would drop and close what is
    // already gone.
    Writes(const Writes&) = delete;
    // The trigger goes before its table: a trigger left without the table would make the server's
    // next insert into `state` fail.
    ~Writes() {
        execute("DROP TRIGGER noting; DROP TABLE written");
        sqlite3_close(m_database);
    }

    // total() gives 0 when no row matches, where sum() would give null, so -1 stands only for a
    // query that could not be run.
    int64_t bytesFor(uint32_t owner) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(m_database, "SELECT total(bytes) FROM written WHERE owner = ?", -1, &query, nullptr);
        sqlite3_bind_int64(query, 1, owner);
        const int64_t bytes = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
        sqlite3_finalize(query);
        return bytes;
    }

private:
    static constexpr int kPatienceMs = 2000;

    // Reports with EXPECT because it runs in the constructor and the destructor, where a fatal
    // assertion cannot be used.
    void execute(const char* sql) {
        EXPECT_EQ(sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // Owned by this object from the constructor to the destructor.
    sqlite3* m_database = nullptr;
};

// The fixture for a player in the game with a server to itself, and the address where raw lines
// can join.
class Crafted : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        address = announced("login_server");
    }

    /// Everything the server has saved, as one text.
    std::string saves() {
        // Raw bytes of each file are joined, so one search covers the database and whatever lies
        // beside it. A file that cannot be loaded adds nothing.
        std::string all;
        for (const auto& file : std::filesystem::directory_iterator(scratchDir() / "server"))
            all += KXFoundation::FileSystem::LoadFile(file.path()).value_or("");
        return all;
    }
    // Opens a bill through the player's client and returns the number under which the server knows
    // it. The pending bill is overwritten first, so nothing of an earlier bill is left in it when
    // the number is read after the reply.
    uint32_t bill() {
        logic.shop().pendingBill = {kSixtyDiamonds, 0, 0};
        EXPECT_EQ(ask(NetWorker::RequestBillRechange(kSixtyDiamonds)), 0);
        return logic.shop().pendingBill.order_number;
    }
    // Only the role and the bill's number vary, so the same number gives the same text for as long
    // as the role stays. The tests rely on this when they sign a report in one place and post it
    // again in another.
    std::string reportOf(uint32_t number) {
        return Utility::Base64Encode(
            Utility::Format(R"({"p":5, "a":1, "r":%u, "b":%u, "s":3})", role.GetRoleID(), number));
    }

    /// Of the role that staging acts on.
    uint32_t coins() {
        // The number stands between the last "; " before " coins, " and that word, or at the very
        // start when nothing precedes it. In "a; 1200 coins, b" the word is found at 7 and the
        // separator at 1, so four characters are read from 3: "1200".
        const std::string books = stage("books");
        const size_t end = books.find(" coins, ");
        const size_t after = books.rfind("; ", end);
        const size_t start = after == std::string::npos ? 0 : after + 2;
        return static_cast<uint32_t>(std::stoul(books.substr(start, end - start)));
    }
    /// Founds a guild that the player leads.
    void foundGuild() {
        // A failed assertion ends only this helper, and the calling test goes on without a guild.
        stage("diamonds 100");
        create_bloc_req guild{};
        guild.name.assign("海风集团");
        ASSERT_EQ(ask(NetGuild::RequestCreateSociaty(guild)), 0);
    }
    /// A chat line as a client writes it, in the speaker's id, with a text of its own.
    static std::string line(uint8_t kind, uint32_t target, uint32_t sender, const std::string& text) {
        // The sender is a parameter of its own so that a test can write an id other than the
        // speaker's. The length counts bytes, not characters: "<label>在</label>" is 7 + 3 + 8 =
        // 18.
        return zeros(4) + u8(kind) + u32(target) + u32(sender) + zeros(51) + u32(text.size()) + text;
    }
    /// The lines of that channel that the player's client has heard which hold `part`.
    size_t heard(QXGame::EMsgType channel, const std::string& part) {
        // Counts lines, not occurrences, so a line that holds the part twice counts once. Call
        // settle() first, since the lines reach the client as pushes. Inside this class the name
        // hides the `heard` of ServerTest.
        return std::ranges::count_if(center.chat().lines(channel),
                                     [&](const auto& line) { return line.text.find(part) != std::string::npos; });
    }

    // Holds for one run of the server, so it must be read anew after restart().
    std::string address;
};

// The number that later requests use for the role's id is the game server's number in these two,
// since no role is chosen yet.
TEST_F(Crafted, RolesLiveOnlyOnListedGameServers) {
    RawClient client(address);
    const std::string account = client.signIn("intruder");
    for (const uint32_t unlisted : {0u, 2u, 99u}) {
        EXPECT_EQ(client.ask(0x2001, unlisted, account).result, ResultCode::RoleAuthFailed) << unlisted;
        EXPECT_EQ(client.ask(0x2003, unlisted, record(69, {{0, account}, {16, u16(13)}, {19, "阿飞"}})).result,
                  ResultCode::RoleAuthFailed)
            << unlisted;
    }
    // The same account and session words pass on a listed server, so the refusals above were for
    // the number alone.
    EXPECT_EQ(client.ask(0x2001, 1, account).result, 0);
}

// Looks for the token's digest in the saves, then follows a session past the end of its line and
// past a later login.
TEST_F(Crafted, TokensAreKeptSaltedAndSessionsEndWithTheirLineAndTheNextLogin) {
    // This has to be the token with which SetUp's account logged in, or the searches below would
    // find nothing whatever the server saves.
    const std::string token = "token of player";
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    // The plain digest is sought both as raw bytes and as hex, since either form could be stored.
    const std::string saved = saves();
    EXPECT_EQ(saved.find(digest), std::string::npos);
    EXPECT_EQ(saved.find(Utility::Sha256Hex(token)), std::string::npos);

    const std::string other = "token of someone else";
    // The token follows a single byte that gives its length, so it can be 255 bytes at most. Here
    // the body is 74 + 1 + 1 + 21 = 97 bytes.
    const std::string login = zeros(74) + u8(0) + u8(other.size()) + other;
    std::string session;
    {
        // The session is first shown to work on its own line. The end of the block then closes
        // that line, and settle() gives the server time to notice before the session is tried from
        // another.
        RawClient first(address);
        session = first.ask(0x8203, 0, login).body;
        ASSERT_EQ(first.ask(0x8209, 0, session).result, 0);
    }
    settle();
    EXPECT_EQ(RawClient(address).ask(0x8209, 0, session).result, ResultCode::RoleAuthFailed) << "logged out";

    RawClient again(address);
    // The line `again` stays open throughout, so the older session is refused for the login that
    // came after it and not for a closed line.
    const std::string older = again.ask(0x8203, 0, login).body;
    const std::string newer = RawClient(address).ask(0x8203, 0, login).body;
    EXPECT_EQ(again.ask(0x8209, 0, older).result, ResultCode::RoleAuthFailed) << "logged in since";
    EXPECT_EQ(again.ask(0x8209, 0, newer).result, 0);
    settle();
}

// Runs a second server with saves of its own, because the fixture's server was started without the
// recording.
TEST_F(Crafted, TheTrafficRecordKeepsNoTokenNorSessionWords) {
    const auto other = scratchDir() / "recorded";
    ::setenv("KELMORA_RECORD", "1", 1);
    // The variable is set only around this construction, so the server must take it up as it
    // starts, and servers started later in this process do not record.
    desktop::LocalServer recorded({.dataDir = other, .seed = 1});
    ::unsetenv("KELMORA_RECORD");
    const auto announce = httplib::Client(recorded.endpoint()).Get("/config/upgrade.php?platform_id=5");
    ASSERT_TRUE(announce);
    RawClient client(Utility::ParseKeyValues(announce->body)["login_server"]);
    const std::string token = "a secret of 32 letters, or so...";
    const std::string session = client.ask(0x8203, 0, zeros(74) + u8(0) + u8(token.size()) + token).body;
    // The offsets below depend on this size: the two words take bytes 72 to 75 and 77 to 80, the
    // last of the 81.
    ASSERT_EQ(session.size(), 81u);
    ASSERT_EQ(client.ask(0x8209, 0, session).result, 0);

    const std::string traffic = KXFoundation::FileSystem::LoadFile(other / "server/traffic").value_or("");
    // These two bytes are command 0x8203 with its low byte first. Finding them proves that the
    // login was recorded at all, without which the searches that expect nothing would pass on an
    // empty file.
    EXPECT_NE(traffic.find(std::string(1, '\x03') + std::string(1, '\x82')), std::string::npos) << "a login is kept";
    EXPECT_EQ(traffic.find(token), std::string::npos);
    // Each word is sought by itself, so a record that kept only one of them fails too.
    for (const size_t at : {72, 77}) EXPECT_EQ(traffic.find(session.substr(at, 4)), std::string::npos) << at;
}

TEST_F(Crafted, OnlyAnInvitationThatWasSentCanBeAnsweredAndOnlyOnce) {
    stage("servers 4 4");
    foundGuild();
    const uint32_t leader = role.GetRoleID();
    // The answer names the leader, not the guild, and the last byte accepts.
    const auto answer = [&](RawClient& client, uint32_t id) { return client.ask(0x1835, id, u32(leader) + u8(1)); };

    RawClient elsewhere(address);
    // A role on game server 2 needs the staged "servers 4 4" above; without more servers, 2 is not
    // a listed one.
    const uint32_t stranger = elsewhere.newRole("far away", "阿远", 2);
    ASSERT_NE(stranger, 0u);
    EXPECT_EQ(ask(NetGuild::RequestInviteSociaty(stranger)), ResultCode::NoSuchRole);
    // The refused invitation must leave nothing behind that the stranger could accept.
    EXPECT_EQ(answer(elsewhere, stranger).result, ResultCode::NoSuchGuild) << "another game server";

    RawClient client(address);
    const uint32_t joiner = client.newRole("intruder", "阿飞");
    EXPECT_EQ(answer(client, joiner).result, ResultCode::NoSuchGuild) << "not invited";
    ASSERT_EQ(ask(NetGuild::RequestInviteSociaty(joiner)), 0);
    const auto joined = answer(client, joiner);
    EXPECT_EQ(joined.result, 0);
    EXPECT_EQ(joined.body, u32(leader) + u8(1));
    ASSERT_EQ(client.ask(0x1836, joiner).result, 0);
    EXPECT_EQ(answer(client, joiner).result, ResultCode::NoSuchGuild) << "answered already";
}

// Posts one report with no signature, an empty one, one under a wrong secret and one made for
// another report, then with the right one.
TEST_F(Crafted, OnlyASignedReportPaysAndOpenBillsAreBounded) {
    const uint32_t number = bill();
    const std::string report = reportOf(number);
    EXPECT_EQ(post("/pay", report), "400");
    EXPECT_EQ(post("/pay?sign=", report), "400");
    EXPECT_EQ(post("/pay?sign=" + Utility::HmacSha256Hex("guess", report), report), "400");
    // The secret is right here but the signed text names the next bill, so a signature has to
    // belong to the very body that is posted.
    EXPECT_EQ(post("/pay?sign=" + Utility::HmacSha256Hex(server->paymentSecret(), reportOf(number + 1)), report),
              "400");
    // The payment may be reported more than once. The repeat is acknowledged in words of its own
    // and not credited again.
    EXPECT_EQ(reportPaid(report), "credited");
    EXPECT_EQ(reportPaid(report), "already credited");

    // With this bill and the ten after it, eleven are open. The oldest is no longer accepted and
    // the newest still is, so an abandoned bill does not block new ones.
    const uint32_t oldest = bill();
    uint32_t newest = 0;
    for (int more = 0; more < 10; ++more) newest = bill();
    EXPECT_EQ(reportPaid(reportOf(oldest)), "400");
    EXPECT_EQ(reportPaid(reportOf(newest)), "credited");
    settle();
    // This bill is older than all eleven, yet it is still known as paid. Had the bound on open
    // bills dropped it, the answer would be "400".
    EXPECT_EQ(reportPaid(report), "already credited") << "a paid bill is no open one";
}

TEST_F(Crafted, APictureIsTakenOnlyFromTheRolesOwnLineAndItsLatestUploadCounts) {
    stage("vip 1");
    const std::string name = std::to_string(role.GetRoleID()) + "-1.png";
    // Sends the form from a chosen local address, since the address is what ties an upload to the
    // role's line. Name and checksum are correct in every call, so a refusal cannot come from
    // them. The result is the body on status 200, else the status as text, or "no response".
    const auto upload = [&](const char* from, const std::string& picture) {
        httplib::Client web(server->endpoint());
        web.set_interface(from);
        const std::string form = R"({"data":")" + Utility::Base64Encode(picture) + R"(","roleId":")" + name +
                                 R"(","ext":")" + Utility::Md5Hex(name + Settings::kUploadSalt) + R"("})";
        const httplib::Result answer = web.Post("/avatar/upload.php", form, "application/x-www-form-urlencoded");
        return !answer ? "no response" : answer->status == 200 ? answer->body : std::to_string(answer->status);
    };
    // The pictures share their first four bytes and differ in the rest, so the last check can tell
    // which of them was kept.
    const std::string own = hex("89 50 4e 47") + "own", cropAgain = hex("89 50 4e 47") + "again",
                      foreign = hex("89 50 4e 47") + "foreign";
    logOut();
    EXPECT_EQ(upload(kOwnAddress, own), "400") << "not in the game";
    // The answer to a stranger while the role is away is kept, to be compared with the one he gets
    // once the role is in the game.
    const std::string away = upload(kStrangersAddress, foreign);
    enter();
    EXPECT_EQ(upload(kStrangersAddress, foreign), away) << "a stranger learns nothing of who is in the game";
    EXPECT_EQ(away, "400");
    EXPECT_EQ(upload(kOwnAddress, own), "ok");
    EXPECT_EQ(upload(kOwnAddress, cropAgain), "ok") << "the role's own, for the same counter";
    EXPECT_EQ(upload(kStrangersAddress, foreign), "400");
    ASSERT_EQ(ask(NetWorker::RequestSetShowAvatar(1)), 0);
    // Both of the role's uploads had this same name, so the file must now hold the second and
    // neither the first nor the stranger's.
    EXPECT_TRUE(get("/avatar/" + name) == cropAgain);
}

// Takes one writer through the limit for a minute, then the limit on his unread mails, then a box
// in which only read mails may give way.
TEST_F(Crafted, AStrangersMailsArePacedBoundedAndEachWritesOnlyItself) {
    stage("others quiet");
    stage("mail copies 40 灯塔的问候");
    RawClient client(address);
    const uint32_t stranger = client.newRole("intruder", "阿飞");
    const auto write = [&] {
        return client
            .ask(0x2444, stranger,
                 record(243, {{4, u8(mail_info::kFromPlayer)},
                              {5, u32(role.GetRoleID())},
                              {9, u32(stranger)},
                              {59, "阿飞"},
                              {105, "交个朋友吧"},
                              {241, u8(mail_info::kNew)}}))
            .result;
    };
    {
        // The block limits the measuring to a single mail. The box already holds forty staged
        // mails, so a server that saved it whole would be far over the bound of two.
        Writes writes(scratchDir() / "server/world.sqlite");
        ASSERT_EQ(write(), 0);
        EXPECT_LT(writes.bytesFor(role.GetRoleID()), 2 * int64_t{sizeof(mail_info)})
            << "the new mail, not the whole box";
    }
    // With the mail above these make five, the minute's share. After the pause five more bring the
    // unread to ten.
    for (int sent = 1; sent < 5; ++sent) EXPECT_EQ(write(), 0) << sent;
    EXPECT_EQ(write(), ResultCode::ChatTooFast) << "a sixth within the minute";
    passTime(60);
    for (int sent = 5; sent < 10; ++sent) EXPECT_EQ(write(), 0) << sent;
    // Without this pause the next mail would be refused for its pace, and the limit on unread
    // mails would not be reached.
    passTime(60);
    EXPECT_EQ(write(), ResultCode::ChatTooMuch) << "ten of his lie unread";

    settle();
    ASSERT_EQ(logic.mail().playerMails.size(), 10u);
    // Walks a copy, because opening a mail and settling may change the client's own list
    // meanwhile.
    for (const mail_info& mail : std::vector(logic.mail().playerMails)) {
        logic.mail().OpenMail(mail.mail_id);
        NetWorker::RequestOpenMail(mail.mail_id);
        settle();
    }
    enter();  // the staging's role is the latest in the game
    stage("mail copies 100 with 141201 1 渔港的礼物");
    EXPECT_EQ(write(), ResultCode::ChatTooMuch) << "the box is full of gifts not taken, and of unread mail";
    // Empties the client's copy, so that what is counted after enter() came from the server.
    logic.mail().ResetData();
    enter();
    EXPECT_TRUE(logic.mail().playerMails.empty()) << "the oldest read mails made room";
    // The forty greetings staged at the start and the hundred gifts.
    EXPECT_EQ(logic.mail().systemMails.size(), 140u) << "and no mail of the island's was lost";
}

TEST_F(Crafted, MailsThatAreTurnedAwayCountTowardTheWritersPace) {
    stage("others quiet");
    RawClient client(address);
    const uint32_t stranger = client.newRole("intruder", "阿飞");
    const auto write = [&](uint32_t receiver, const std::string& name) {
        return client
            .ask(0x2444, stranger,
                 record(243, {{4, u8(mail_info::kFromPlayer)},
                              {5, u32(receiver)},
                              {9, u32(stranger)},
                              {13, name},
                              {59, "阿飞"},
                              {105, "交个朋友吧"},
                              {241, u8(mail_info::kNew)}}))
            .result;
    };
    // An unknown name, the writer's own name, no name at all, the writer's own id, and an unknown
    // id beside a name that exists. The last shows that an id other than 0 decides and the name is
    // then not looked at.
    const std::vector<std::pair<uint32_t, std::string>> nobody{
        {0, "没有这个人"}, {0, "阿飞"}, {0, ""}, {stranger, ""}, {999999, "阿凯"}};
    for (const auto& [receiver, name] : nobody) EXPECT_EQ(write(receiver, name), ResultCode::NoSuchRole) << name;
    EXPECT_EQ(write(0, "阿凯"), ResultCode::ChatTooFast) << "the five turned away were the minute's five";
    passTime(60);
    EXPECT_EQ(write(0, "阿凯"), 0) << "by name";
    // The mail by name was the first of its minute, so four follow it. At 5 the time passes and 5
    // to 9 make the next five, ten in all.
    for (int sent = 1; sent < 10; ++sent) {
        if (sent % 5 == 0) passTime(60);
        EXPECT_EQ(write(role.GetRoleID(), ""), 0) << sent;
    }
    passTime(60);
    for (int sent = 0; sent < 5; ++sent)
        EXPECT_EQ(write(0, "阿凯"), ResultCode::ChatTooMuch) << "ten of his lie unread";
    // Five were refused for the unread mails and the sixth for its pace, so the pace is checked
    // first and counts refused mails as well.
    EXPECT_EQ(write(0, "阿凯"), ResultCode::ChatTooFast) << "and those turned away count too";
}

TEST_F(Crafted, ChatLinesHaveTheShapeThatTheClientWrites) {
    stage("others quiet");
    RawClient client(address);
    const uint32_t speaker = client.newRole("intruder", "阿飞");
    const auto say = [&](const std::string& text, uint32_t sender) {
        return client.ask(
            0x2645, speaker,
            zeros(4) + u8(notice_info::kWorld) + u32(0) + u32(sender) + zeros(51) + u32(text.size()) + text);
    };
    // Each text breaks the one accepted shape, a single plain label around the whole text, in a
    // way of its own: no label, no end, something after it, an attribute, a second label, a "#" or
    // a tag inside.
    for (const std::string text :
         {"hi", "<label>hi", "<label>hi</label>x", "<label size='40'>hi</label>", "<label color='#00000000'>hi</label>",
          "<label>hi</label><label link='user:1'>阿凯:</label>", "<label>#hi</label>", "<label><b>hi</label>"})
        EXPECT_EQ(say(text, speaker).result, ResultCode::BodySizeMismatch) << text;
    // The text is fine here, so only the sender's id can be what is refused.
    EXPECT_EQ(say("<label>hi</label>", role.GetRoleID()).result, ResultCode::BodySizeMismatch) << "another's id";
    EXPECT_EQ(say("<label>你好 [阿凯]</label>", speaker).result, 0);
    settle();
    // Collects what the player's client received under the speaker's name. A refused line that was
    // passed on all the same would make more than one. This local list hides the fixture's method
    // of the same name.
    std::vector<std::string> heard;
    for (const auto& line : center.chat().lines(QXGame::EMsgType::World))
        if (line.text.find("阿飞") != std::string::npos) heard.push_back(line.text);
    ASSERT_EQ(heard.size(), 1u) << "only the plain line, in the speaker's name";
    EXPECT_NE(heard[0].find("你好 [阿凯]"), std::string::npos) << heard[0];
}

TEST_F(Crafted, AnInviteCodeIsForAnotherAccountOnTheSameGameServer) {
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::InviteKeyInfo)), 0);
    // Read while the player is still in the game, since the logins below replace him in the
    // client.
    const uint64_t code = logic.activity().inviteKey.code;
    stage("servers 4 4");
    // Makes a role for the account on another game server than the code's and tries the code
    // there.
    const auto redeemOn = [&](const std::string& account, const std::string& name) {
        logIn(account);
        chooseServer(1);
        EXPECT_EQ(createRole(name), 0);
        stage("level 20");
        return ask(NetWorker::RequestAdoptCode(kInviteCode, code));
    };
    // This role is on another game server and also belongs to the code's own account. The refusal
    // for the account is the one that is given.
    EXPECT_EQ(redeemOn("player", "小舟"), ResultCode::OwnInviteCode);
    EXPECT_EQ(redeemOn("friend", "小林"), ResultCode::BadInviteCode);
    logOut();
    // The control: another account on the code's own game server, at the same level as the two
    // refused.
    enterNewRole("阿文", "neighbour");
    stage("level 20");
    EXPECT_EQ(ask(NetWorker::RequestAdoptCode(kInviteCode, code)), 0);
}

TEST_F(Crafted, OnlyAHeldTitleGoesOnShow) {
    constexpr uint32_t kNotHeld = 1;
    // The request is only sent, with no result to wait for. Entering again reads the record back
    // from the server, so a title that the client merely set for itself would not count.
    ASSERT_EQ(NetRole::RequestSetChenHao(kNotHeld), kRequestSent);
    settle();
    enter();
    EXPECT_EQ(valueOf(role.record().shown_title), 0u);
}

// Four roles enter the scene and differ only in how they leave it or stay. Each must find the
// coins it had, except the one who stays.
TEST_F(Crafted, WhoeverStopsBeingInTheGameLeavesTheTyrantsSceneAndIsNotPaidThere) {
    stage("others quiet");
    const std::vector<std::string> ways{"stays", "logs in anew on the line", "is displaced", "outlives no restart"};
    for (size_t way = 0; way < ways.size(); ++way) {
        const std::string account = "watcher " + std::to_string(way);
        const std::string token = "token of " + account;
        auto watcher = std::make_unique<RawClient>(address);
        const uint32_t id = watcher->newRole(account, std::vector{"阿明", "阿亮", "阿强", "阿华"}.at(way));
        ASSERT_NE(id, 0u);
        stage("level 45");
        stage("tyrant open");
        ASSERT_EQ(watcher->ask(0x3011, id).result, 0) << ways[way];
        ASSERT_EQ(watcher->ask(0x3013, id, u8(0)).result, 0) << ways[way];
        stage("tyrant life 1");  // so that the watcher's camp wins whoever takes the last of it
        // Read after the other staging and before the role leaves, while staging still acts on the
        // watcher.
        const uint32_t before = coins();

        // Declared outside the branches so that the displacing line stays open while the tyrant
        // falls.
        std::optional<RawClient> other;
        if (way == 1) {
            watcher->ask(0x8203, 0, zeros(74) + u8(0) + u8(token.size()) + token);
        } else if (way == 2) {
            other.emplace(address);
            other->signIn(account);
        } else if (way == 3) {
            // The old line is dropped before its server goes. After the restart the announced
            // address is read again, and the player returns to the game.
            watcher.reset();
            restart();
            address = announced("login_server");
            enter();
        }
        stage("tyrant kill");
        settle();

        // Entering on a new line makes the watcher the role that staging acts on, so coins() reads
        // his books and not the player's.
        RawClient back(address);
        ASSERT_EQ(back.ask(0x2005, id, back.signIn(account)).result, 0);
        if (way == 0)
            EXPECT_GT(coins(), before) << "the control: the camp's reward";
        else
            EXPECT_EQ(coins(), before) << ways[way];
        // Holds for the one who stayed as well, because coming back on a new line has taken him
        // out of the scene.
        EXPECT_EQ(back.ask(0x3013, id, u8(1)).result, ResultCode::RoleNotInScene) << ways[way];
    }
}

// Levels come from the game's own tables and constants, so a change of the data moves the test
// with it.
TEST_F(Crafted, AFeatureThatOpensAtALevelRefusesEveryRequestBelowIt) {
    struct Feature {
        std::string name;
        uint32_t level;
        std::vector<Cmd> commands;
    };
    const ActivityRecord* tyrant = QXActivityTable::getInstance()->getData(QXGame::kTyrantActivity);
    ASSERT_NE(tyrant, nullptr);
    const std::vector<Feature> features{
        {"tyrant", tyrant->minLevel, {Cmd::TyrantActivity, Cmd::TyrantEnterScene, Cmd::TyrantBriefs, Cmd::TyrantFight}},
        {"investment map",
         QXActnessTable::getInstance()->openLevel(server::kHouseTask),
         {Cmd::EnterMap, Cmd::EnterArea, Cmd::EnterHouse, Cmd::SwitchToHouse, Cmd::HouseRent, Cmd::HealHouse}},
        {"arena",
         QXActnessTable::getInstance()->openLevel(server::kArenaTask),
         {Cmd::RankList, Cmd::RankOpponents, Cmd::RankFight, Cmd::RankReward, Cmd::RankBuyCount}},
        {"bad men", OpenLevel::BadMan, {Cmd::BeatHelpers, Cmd::BeatMan, Cmd::BeatClean}},
        {"contest",
         OpenLevel::Contest,
         {Cmd::EnterContest, Cmd::ContestRankList, Cmd::FirstContesters, Cmd::SecondContesters, Cmd::StartContest,
          Cmd::ContestBuyCount}},
    };
    stage("tyrant open");
    for (size_t index = 0; index < features.size(); ++index) {
        const Feature& feature = features[index];
        // The test stages the level below this one, so an opening level of 1 would leave nothing
        // to check.
        ASSERT_GT(feature.level, 1u) << feature.name;
        // Each feature gets a fresh role, which is then the latest in the game and so the one
        // whose level is staged.
        RawClient client(address);
        const uint32_t id = client.newRole("climber " + std::to_string(index),
                                           std::vector{"小明", "小亮", "小强", "小华", "小杰"}.at(index));
        ASSERT_NE(id, 0u);
        stage("level " + std::to_string(feature.level - 1));
        // The requests have no body. LevelTooLow must come all the same, so the level is checked
        // before the body's size. At the opening level any other answer will do, a refusal of the
        // empty body included.
        for (const Cmd command : feature.commands)
            EXPECT_EQ(client.ask(static_cast<uint16_t>(command), id).result, ResultCode::LevelTooLow)
                << feature.name << " 0x" << std::hex << static_cast<int>(command);
        stage("level " + std::to_string(feature.level));
        for (const Cmd command : feature.commands)
            EXPECT_NE(client.ask(static_cast<uint16_t>(command), id).result, ResultCode::LevelTooLow)
                << feature.name << " 0x" << std::hex << static_cast<int>(command);
    }
}

TEST_F(Crafted, OnlyAPlaceThatTheLastListOfferedCanBeChallenged) {
    stage("level 55");
    enter();
    QXGame::QXRankData& arena = logic.rank();
    // Sends the role, the rank and the board together, so a test can change one and leave the
    // others true.
    const auto challenge = [&](const opponent_brief_info& other, RankTypeEnum board = kRankByWorth) {
        return ask(NetArena::RequestRankFight({other.role_id, other.rank, board}));
    };
    ASSERT_EQ(ask(NetArena::RequestRankList(kRankByWorth)), 0);
    ASSERT_FALSE(arena.ranking.empty());
    const opponent_brief_info first = arena.ranking.front();
    // The role comes from the ranking itself. Being listed there is not the same as being offered
    // as an opponent.
    EXPECT_EQ(challenge(first), ResultCode::RankMismatch) << "nothing offered yet";
    ASSERT_EQ(ask(NetArena::RequestRankOpponent(kRankByWorth)), 0);
    ASSERT_EQ(arena.opponents.size(), 4u);
    EXPECT_EQ(challenge(first), ResultCode::RankMismatch) << "not among the four";
    const opponent_brief_info offered = arena.opponents.front();
    // Role and rank are as offered and only the board differs, so the server has to remember the
    // board with its offer.
    EXPECT_EQ(challenge(offered, kRankByAttack), ResultCode::RankMismatch) << "offered on another board";
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::ArenaChallenge), 5) << "the refused cost nothing";
    // Index 0 agrees with `offered`, which is the front of the list.
    arena.challengedIndex = 0;
    EXPECT_EQ(challenge(offered), 0);
}

TEST_F(Crafted, AGuildsNameAndDeclarationPassTheChecksOfARolesName) {
    stage("diamonds 100");
    const std::string fair = "一起守护暮歌岛的每一朵花。";
    // Writes the texts with fill so that they may take up the whole field, without a terminating
    // zero.
    const auto found = [&](const std::string& name, const std::string& declaration) {
        create_bloc_req request{};
        request.name.fill(name);
        request.description.fill(declaration);
        return ask(NetGuild::RequestCreateSociaty(request));
    };
    // Drops the last byte. The texts here end in a character of three bytes, so what is left is
    // not valid UTF-8.
    const auto cut = [](const std::string& text) { return text.substr(0, text.size() - 1); };
    // Sixteen bytes fill the name's field, and 91 the declaration's, with no end to either.
    for (const std::string& name : std::vector<std::string>{"海风混蛋团", cut("海风集团"), "\xff海风", "海风集团abcd"})
        EXPECT_EQ(found(name, fair), ResultCode::GuildNameTaken) << name;
    for (const std::string& declaration : std::vector<std::string>{"你们都是混蛋", cut(fair), std::string(91, 'a')})
        EXPECT_EQ(found("海风集团", declaration), ResultCode::BodySizeMismatch) << declaration;
    // All the refused attempts together have cost nothing, and the full hundred is left for the
    // one that succeeds.
    EXPECT_EQ(role.getDiamond(), 100u);
    // Five characters are 15 bytes, which leaves one of the field's sixteen for the end.
    EXPECT_EQ(found("海风集团好", fair), 0) << "five characters";

    const auto declare = [&](const std::string& declaration) {
        modify_bloc_desc_req request{};
        request.description.fill(declaration);
        return ask(NetGuild::RequestSociatyModifyDesc(request));
    };
    EXPECT_EQ(declare("混蛋才来"), ResultCode::BodySizeMismatch);
    EXPECT_EQ(declare(cut("欢迎新朋友")), ResultCode::BodySizeMismatch);
    EXPECT_EQ(declare("欢迎新朋友"), 0);
    // The list is fetched anew, so the declaration compared below is the server's and shows the
    // last accepted change.
    ASSERT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    const auto& guilds = logic.sociaty().guilds;
    const auto own = std::ranges::find(guilds, std::string_view("海风集团好"),
                                       [](const bloc_info& guild) { return guild.name.view(); });
    ASSERT_NE(own, guilds.end());
    EXPECT_EQ(own->description.view(), "欢迎新朋友");

    RawClient client(address);
    EXPECT_EQ(client.newRole("intruder", cut("阿飞")), 0u) << "a role's name is whole too";
}

TEST_F(Crafted, WorldLinesGoOnWithTheirBannedWordsMasked) {
    stage("others quiet");
    RawClient client(address);
    const uint32_t speaker = client.newRole("intruder", "阿飞");
    EXPECT_EQ(client.ask(0x2645, speaker, line(notice_info::kWorld, 0, speaker, "<label>你这个混蛋</label>")).result,
              0);
    settle();
    // The two banned characters are six bytes and become six asterisks, one for each byte, while
    // the words before them stay.
    EXPECT_EQ(heard(QXGame::EMsgType::World, "你这个******"), 1u);
    EXPECT_EQ(heard(QXGame::EMsgType::World, "混蛋"), 0u);
}

TEST_F(Crafted, PrivateAndGuildLinesComeAtAPersonsPace) {
    stage("others quiet");
    foundGuild();
    RawClient client(address);
    const uint32_t speaker = client.newRole("intruder", "阿飞");
    // The speaker has to be a member before his guild lines can reach the player.
    ASSERT_EQ(ask(NetGuild::RequestInviteSociaty(speaker)), 0);
    ASSERT_EQ(client.ask(0x1835, speaker, u32(role.GetRoleID()) + u8(1)).result, 0);

    // Sends thirty lines without a pause and counts the accepted and those refused for pace. Five
    // and 25 add up to thirty, so no line got any other answer.
    const auto burst = [&](uint8_t kind, uint32_t target, const std::string& text) {
        std::vector<int> results;
        for (int again = 0; again < 30; ++again)
            results.push_back(client.ask(0x2645, speaker, line(kind, target, speaker, text)).result);
        return std::pair(std::ranges::count(results, 0), std::ranges::count(results, ResultCode::ChatTooFast));
    };
    EXPECT_EQ(burst(notice_info::kPrivate, role.GetRoleID(), "<label>在吗</label>"), std::pair(5L, 25L));
    // The private lines have just used up their five. That five guild lines still pass shows that
    // the two are counted apart.
    EXPECT_EQ(burst(notice_info::kGuild, 0, "<label>集合</label>"), std::pair(5L, 25L)) << "a pace of its own";
    settle();
    // As many lines arrive as were accepted, so the refused ones were not delivered.
    EXPECT_EQ(heard(QXGame::EMsgType::Private, "在吗"), 5u);
    EXPECT_EQ(heard(QXGame::EMsgType::Guild, "集合"), 5u);

    passTime(30);
    EXPECT_EQ(
        client.ask(0x2645, speaker, line(notice_info::kPrivate, role.GetRoleID(), speaker, "<label>在</label>")).result,
        0)
        << "a person's pace passes";
}

}  // namespace
