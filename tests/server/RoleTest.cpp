// What a role gains, recovers and is told.
#include "ActivityData.h"
#include "Bytes.h"
#include "EmailData.h"
#include "ServerTest.h"
#include "Store.h"
#include "TestPaths.h"
#include "ValueOf.h"

using namespace test;

namespace {

// Checks what the client holds of a role, its cards and its mailbox after staged commands,
// requests and the passing of time. A value seen right after a command or request shows what the
// client was told at once; the same value after `enter()` shows what the server kept. The mail
// tests also empty the client's mailbox first, so that old copies cannot satisfy the checks. The
// fixture starts from a new role and ends by expecting no logged errors.
constexpr uint32_t kPurse = 141201;

class InGame : public ServerTest {
protected:
    void SetUp() override { enterNewRole(); }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    // A refused command throws from `stage`, and the text of the refusal becomes the return value,
    // so a test can search it without ending.
    std::string answerTo(const std::string& words) try {
        stage(words);
        return "ok";
    } catch (const std::exception& refusal) {
        return refusal.what();
    }
};

TEST_F(InGame, ExperienceBecomesLevelsWhosePushComesLastAndOpensSlots) {
    stage("experience +130");  // levels 2 and 3 take 48 and 78
    EXPECT_EQ(heard, (std::vector{0x2c0d, 0x2c05}));
    EXPECT_EQ(role.getLevel(), 3u);
    // 130 - 48 - 78 leaves 4 towards the next level.
    EXPECT_EQ(role.getExpr(), 4u);
    EXPECT_EQ(role.inventory().getHouseHostSlotNum(), 2);

    stage("level 51");
    EXPECT_EQ(role.inventory().getGirlHostSlotNum(), 2);
    enter();
    EXPECT_EQ(role.getLevel(), 51u);
}

TEST_F(InGame, StrengthRecoversWhileAwayAndTheClockCanBeMoved) {
    stage("strength 10");
    passTime(1000);  // a point takes 300 s
    restart();
    enter();
    stage("coins +1");
    // 1000 s hold three whole points of 300 s, so 10 + 3 = 13, with 100 s left over.
    EXPECT_EQ(role.getStrength(), 13u);

    stage("clock +200");
    passTime(0);
    stage("coins +1");
    // The 100 s left over and the 200 s added make one more point. Were the remainder dropped on
    // entry, this would still be 13.
    EXPECT_EQ(role.getStrength(), 14u);
    EXPECT_EQ(logic.activity().GetServerTime(), kNow + 1200);
}

TEST_F(InGame, ChestsOpenAndInstantPropsWorkOnBeingGained) {
    const uint32_t coins = role.getCoin();
    stage("card 141203 2");
    stage("card 141601");
    // The first pass checks what the pushes told the client, and the entry that ends it lets the
    // second check what was saved. The 40000 coins are the gain of both staged grants together.
    for (const char* when : {"as pushed", "as saved"}) {
        EXPECT_EQ(role.getCoin(), coins + 40000) << when;
        EXPECT_EQ(role.inventory().getAllSCards().size(), 0u) << when;
        EXPECT_EQ(role.inventory().getAllDCards().size(), 3u) << when;
        enter();
    }
}

TEST_F(InGame, AFailedRequestChangesNothing) {
    // All is granted, and only then is the reply found too long for its count.
    stage("mail with 141201 200 with 141203 100 太重的包裹");
    const uint32_t coins = role.getCoin();
    EXPECT_EQ(ask(NetWorker::RequestAdoptMail(1)), ResultCode::Unknown);
    EXPECT_EQ(role.getCoin(), coins) << "no push went out";
    EXPECT_NE(answerTo("coins 7 extra").find("usage: coins"), std::string::npos);
    EXPECT_NE(stage("help").find("; coins "), std::string::npos) << "help is an answer, not a misuse";
    // The coins above show only that the client was told nothing. Entering again fetches the
    // server's books, which would show any grant that had outlived the failed request.
    enter();
    EXPECT_EQ(role.getCoin(), coins);
    EXPECT_EQ(owned(kPurse), 0u);
}

TEST_F(InGame, AStagedFailureHitsOnlyItsCommandOnce) {
    stage("mail 你好");
    stage("fail 0x2449 5003");
    // Another command goes first, to show that it neither meets the staged failure nor uses it up.
    // The first deletion then gets 5003 and leaves the mail in place, and the second goes through.
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    EXPECT_EQ(ask(NetWorker::RequestDelMail(1)), 5003);
    EXPECT_TRUE(logic.mail().GetMailByID(1));
    EXPECT_EQ(ask(NetWorker::RequestDelMail(1)), 0);
}

TEST_F(InGame, MailComesInPagesAndKeepsItsStates) {
    stage("mail copies 45 with 141201 5 灯塔的问候");
    EXPECT_EQ(logic.mail().systemMails.size(), 45u);
    NetWorker::RequestOpenMail(2);
    settle();
    EXPECT_EQ(ask(NetWorker::RequestAdoptMail(3)), 0);
    EXPECT_NE(ask(NetWorker::RequestAdoptMail(3)), 0);
    EXPECT_EQ(owned(kPurse), 5u);

    // With the client's copy gone, the states below can come only from the server: mail 1 was left
    // alone, 2 was opened and 3 had its attachment taken.
    logic.mail().ResetData();  // as on another device
    restart();
    enter();
    EXPECT_EQ(std::ranges::count(heard, 0x2445), 3);
    ASSERT_EQ(logic.mail().systemMails.size(), 45u);
    EXPECT_EQ(valueOf(logic.mail().GetMailByID(1)->state), mail_info::kNew);
    EXPECT_EQ(valueOf(logic.mail().GetMailByID(2)->state), mail_info::kRead);
    EXPECT_EQ(valueOf(logic.mail().GetMailByID(3)->state), mail_info::kTaken);

    EXPECT_EQ(ask(NetWorker::RequestDelMail(45)), 0);
    logic.mail().ResetData();
    enter();
    EXPECT_EQ(logic.mail().systemMails.size(), 44u);
}

// As a box was saved when it was one value: the largest id, whether the client had all, then by id each mail's record
// and its attachments.
TEST_F(InGame, AMailboxSavedInOnePieceStillOpens) {
    const uint32_t me = role.GetRoleID();
    // Pairs of offset and bytes within a 243-byte record: the id is at 0, the receiver at 5, the
    // text at 105 and the state at 241. The 2 at offset 4 puts this mail among the system mails,
    // where the letter's 1 puts it among the players'. After the record come one attachment, its
    // template and its count of 5.
    const std::string gift = record(243, {{0, u32(1)},
                                          {4, u8(2)},
                                          {5, u32(me)},
                                          {59, "暮歌岛邮局"},
                                          {105, "旧日的礼物"},
                                          {241, u8(mail_info::kNew)},
                                          {242, u8(1)}}) +
                             u32(1) + u32(kPurse) + u32(5);
    const std::string letter = record(243, {{0, u32(2)},
                                            {4, u8(1)},
                                            {5, u32(me)},
                                            {9, u32(800002)},
                                            {59, "海边画家"},
                                            {105, "好久不见"},
                                            {241, u8(mail_info::kRead)}}) +
                               u32(0);
    // Largest id 2, a flag of 0, a count of 2, then each id followed by its mail. No restart comes
    // before the next entry, so that entry itself has to read the old form.
    server::Store(scratchDir() / "server/world.sqlite")
        .write(me, "mail", u32(2) + u8(0) + u32(2) + u32(1) + gift + u32(2) + letter);

    logic.mail().ResetData();
    enter();
    ASSERT_EQ(logic.mail().systemMails.size(), 1u);
    ASSERT_EQ(logic.mail().playerMails.size(), 1u);
    EXPECT_EQ(logic.mail().systemMails.front().text.view(), "旧日的礼物");
    EXPECT_EQ(valueOf(logic.mail().playerMails.front().state), mail_info::kRead);
    EXPECT_EQ(ask(NetWorker::RequestAdoptMail(1)), 0);
    EXPECT_EQ(owned(kPurse), 5u);
    stage("mail 新的问候");
    EXPECT_TRUE(logic.mail().GetMailByID(3)) << "ids go on from the old box's";

    // The old box has by now been changed by a taken attachment and a new mail, so this entry
    // checks that it was saved again whole: 2 + 1 = 3 mails.
    logic.mail().ResetData();
    restart();
    enter();
    EXPECT_EQ(logic.mail().systemMails.size() + logic.mail().playerMails.size(), 3u);
    ASSERT_TRUE(logic.mail().GetMailByID(1));
    EXPECT_EQ(valueOf(logic.mail().GetMailByID(1)->state), mail_info::kTaken);
}

TEST_F(InGame, ALetterReachesAnAbsentPlayerUnderItsTrueSender) {
    // The receiver's id is read before `enterNewRole` replaces the current role. Sender id, sender
    // name and attachment flag are false on purpose: the mail must arrive under the second role's
    // name and without an attachment.
    mail_info letter{.receiver_id = role.GetRoleID(), .sender_id = 1, .has_attachment = 1};
    letter.sender_name.assign("邮局");
    letter.text.assign("晚上好");
    enterNewRole("小舟", "second");
    EXPECT_EQ(ask(NetWorker::RequestWriteMail(letter)), 0);
    letter.receiver_id = 5;
    EXPECT_EQ(ask(NetWorker::RequestWriteMail(letter)), ResultCode::NoSuchRole);

    enter();
    ASSERT_EQ(logic.mail().playerMails.size(), 1u);
    const mail_info& received = logic.mail().playerMails.front();
    EXPECT_EQ(received.sender_name.view(), "小舟");
    EXPECT_EQ(received.text.view(), "晚上好");
    EXPECT_FALSE(received.has_attachment);
}

// The answer is timed work: it reaches a player in the game at once, and one who is away at his next entry.
TEST_F(InGame, AComputerRunPlayerAnswersAMailAfterAWhile) {
    constexpr uint32_t kNeighbour = 800002;
    mail_info letter{.receiver_id = kNeighbour};
    letter.text.assign("周末一起钓鱼吗？");
    ASSERT_EQ(ask(NetWorker::RequestWriteMail(letter)), 0);
    passTime(5);
    settle();
    // Five seconds are too few for the answer, and ten are enough.
    EXPECT_TRUE(logic.mail().playerMails.empty());
    passTime(5);
    settle();
    ASSERT_EQ(logic.mail().playerMails.size(), 1u);
    EXPECT_EQ(uint32_t{logic.mail().playerMails.front().sender_id}, kNeighbour);

    ASSERT_EQ(ask(NetWorker::RequestWriteMail(letter)), 0);
    logOut();
    passTime(60);
    enter();
    // One answer from before and one that fell due while the player was logged out.
    EXPECT_EQ(logic.mail().playerMails.size(), 2u);
}

}  // namespace
