// The way into the game, and what is still there after a restart.
#include <openssl/sha.h>

#include "Encoding.h"
#include "KXFileSystem.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "Store.h"
#include "TestPaths.h"
#include "ValueOf.h"

using namespace test;
using namespace QXGame;
using Utility::ELoginErrorType;

namespace {

using Entry = ServerTest;
using Errors = std::vector<ELoginErrorType>;

// The same two ids are written out in the staging text of the large package test, so a changed
// constant needs the text changed with it.
constexpr uint32_t kDiploma = 120101;
constexpr uint32_t kPurse = 141201;

// The role is made first, so that the second entry meets a role that already exists. The list of
// messages is compared whole, so a reply that is added, dropped or moved fails here.
TEST_F(Entry, AnExistingRoleGetsEveryAnswerInOrderAndOpensTheMainScreen) {
    enterNewRole();
    enter();
    EXPECT_EQ(heard, (std::vector{0x8203, 0x8401, 0x8209, 0x2001, 0x2005, 0x2410, 0x26ab, 0x26b2, 0x2c1a, 0x2012,
                                  0x3082, 0x26a0, 0x3008, 0x3040, 0x2445}));
    EXPECT_EQ(valueOf(seen.replaced), std::vector{SceneKind::Main});
    EXPECT_TRUE(seen.toasts.empty());

    // Requests of three different kinds must still be answered with 0 once the main screen is
    // open.
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::ActnessList)), 0);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterSignIn)), 0);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Entry, ATakenNameToastsAnotherEntersAndTheRoleSurvivesARestart) {
    enterNewRole("阿凯", "first");
    enter("second");
    // The name belongs to the account "first" by now. The refusal leaves this connection usable,
    // so the next name is tried without logging in again.
    EXPECT_EQ(createRole("阿凯"), ResultCode::UserNameTaken);
    EXPECT_EQ(seen.toasts.size(), 1u);
    ASSERT_EQ(createRole("小舟"), 0);

    EXPECT_EQ(valueOf(logic.guide.step), 1u) << "saved before it was asked for";
    EXPECT_EQ(role.getPlayerGirlID(), 5001u);
    EXPECT_EQ(role.getStrength(), 50u);
    EXPECT_GT(role.getFreeNum(FreeNumTypeEnum::GirlRefresh), 0);
    EXPECT_EQ(role.data().propelProgress, 1u);
    EXPECT_GT(valueOf(role.GetRepGlmInfo().a_min), 0u);
    // The role's own total and the sum over its cards are reached by two ways and must agree.
    EXPECT_EQ(role.GetRepGlmInfo(), role.inventory().getRepGlm(EquipProxy::kWholeHousehold));

    NetWorker::SetGuidStep(4);
    // The guide step is already 4 here and the reward is still refused. Only the staged progress
    // changes before the next claim, so the reward hangs on progress and not on the step.
    EXPECT_EQ(ask(NetWorker::RequestAdoptGuidReward(1, true)), ResultCode::GuideConditionNotMet);  // offered at 3
    stage("progress 3");
    ASSERT_EQ(ask(NetWorker::RequestAdoptGuidReward(1, true)), 0);
    // Taken by value, because the card is looked up afresh after the restart and compared with
    // this copy byte by byte.
    const dynamic_card_info won = role.inventory().getCardsByTemplateId(kDiploma).at(0)->asEquipment()->getInfo();
    NetWorker::SetFlagGuidFinish(2);
    // The step and the flag are sent without ask, so they are given time to arrive before the
    // server goes down.
    settle();

    restart();
    enter("second");
    EXPECT_EQ(role.getName(), "小舟");
    EXPECT_EQ(valueOf(logic.guide.step), 4u);
    EXPECT_EQ(logic.guide.finishedFlags, 2u);
    EXPECT_EQ(logic.guide.rewardsTaken, 1u);
    const Equipment* kept = role.inventory().getDCard(won.card_id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::memcmp(&kept->getInfo(), &won, sizeof won), 0) << "client and server made the same card";
    // The refusal comes after the restart, so the server has kept which rewards were taken.
    EXPECT_EQ(ask(NetWorker::RequestAdoptGuidReward(1, true)), ResultCode::GuideRewardTaken);
    EXPECT_EQ(ask(NetWorker::RequestAdoptGuidReward(33, true)), ResultCode::NoGuideReward);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Entry, ALargePackageComesInBatches) {
    enterNewRole();
    stage("card 120101 151");
    stage("card 141201 7");
    enter();
    // 151 and 7 make 158 staged cards. The message counts pin how they are split, and the owned
    // counts below show that no card is lost or doubled between batches.
    EXPECT_EQ(std::ranges::count(heard, 0x2412), 2);
    EXPECT_EQ(std::ranges::count(heard, 0x2414), 1);
    EXPECT_EQ(owned(kDiploma), 151u);
    EXPECT_EQ(owned(kPurse), 7u);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(Entry, EachServerHasItsOwnRole) {
    stage("servers 2 4");
    enterNewRole();
    logIn();
    // The same account gets a second role here, which works only if the first server's role does
    // not count on this one. The last entry then has to find the first name again.
    chooseServer(1);
    ASSERT_EQ(createRole("小舟"), 0);
    enter();
    EXPECT_EQ(role.getName(), "阿凯");
}

TEST_F(Entry, EachMishapGivesItsErrorAndLoggingInAgainWorks) {
    enterNewRole();
    // Checks the one error a mishap gave and that nothing is left waiting, then resets the server
    // list and enters again. It therefore leaves the client in the game, which the drop and the
    // kick below rely on.
    const auto expectError = [&](ELoginErrorType type) {
        EXPECT_EQ(valueOf(seen.errors), Errors{type});
        EXPECT_FALSE(seen.waiting);
        stage("servers");
        enter();
        EXPECT_EQ(role.getName(), "阿凯");
    };

    stage("servers none");
    logIn();
    expectError(ELoginErrorType::LoginServerFailed);

    logIn();
    // The login expires between signing in and choosing a server, so it is the choice that fails.
    stage("expire");
    chooseServer();
    expectError(ELoginErrorType::LoginServerFailed);

    stage("drop");
    expectError(ELoginErrorType::ConnectionLost);

    stage("kick");
    expectError(ELoginErrorType::LoggedInElsewhere);

    // A second client signs in under the same name. Signing in is enough to push the first one
    // out; it never enters the game.
    RawClient(announced("login_server")).signIn("player");
    settle();
    expectError(ELoginErrorType::LoggedInElsewhere);
}

// Saves from before the account kit kept secrets know an account by a digest of a token made from its name.
TEST_F(Entry, AnAccountOfTheFormerTokenMovesToTheKitsSecretAndIsNoLongerReachedByTheOldOne) {
    enterNewRole();
    // Kept as the eight bytes in which a login reply carries it, so that it can be compared with
    // part of a reply.
    const std::string accountId = u64(logic.enter().accountId);
    const std::string former = Utility::Md5Hex("player");
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    // The digest is taken over the 32 hex characters of the MD5 text, not over its 16 raw bytes.
    SHA256(reinterpret_cast<const unsigned char*>(former.data()), former.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    logOut();
    // The server is gone before its saves are opened and changed here; the restart below then
    // reads them as they were left.
    server.reset();
    // As a save from before the accounts were kept one by one, when the kit's token was made from the name.
    const std::string key = KXFoundation::FileSystem::LoadFile(scratchDir() / "server/login.key").value_or("");
    server::Store saves(scratchDir() / "server/world.sqlite");
    // The record holds the 32 digest bytes followed by the 8 bytes of the account id, between two
    // 32-bit numbers. The two newer entries are blanked, so only the digest still leads to the
    // account.
    saves.write(0, "accounts", u32(1) + digest + accountId + u32(0));
    saves.write(0, "account book", "");
    saves.write(0, "account " + Utility::HmacSha256Hex(key, "token of player"), "");
    restart();

    EXPECT_NE(RawClient(announced("login_server")).signIn("player"), accountId) << "a new token, a new account";
    stage("account-move " + former + " 0123456789abcdef");
    // The byte after the zeros and the 0 is the length of what follows: 16 here, and 32 below,
    // where the former token is sent. It has to match the text, or the login is put together
    // wrongly.
    const std::string login = zeros(74) + u8(0) + u8(16) + "0123456789abcdef";
    // The account id is bytes 64 to 71 of the reply's body.
    EXPECT_EQ(RawClient(announced("login_server")).ask(0x8203, 0, login).body.substr(64, 8), accountId);
    // After the move the former token still gets an answer, but for another account.
    EXPECT_NE(
        RawClient(announced("login_server")).ask(0x8203, 0, zeros(74) + u8(0) + u8(32) + former).body.substr(64, 8),
        accountId);
    stage("account-move " + former + " fedcba9876543210");  // once only
    EXPECT_NE(RawClient(announced("login_server"))
                  .ask(0x8203, 0, zeros(74) + u8(0) + u8(16) + "fedcba9876543210")
                  .body.substr(64, 8),
              accountId);
}

}  // namespace
