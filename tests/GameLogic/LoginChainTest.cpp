// The two login stages against a server that the test plays, frame by frame.
#include "ChatData.h"
#include "ClientTest.h"
#include "EnterGameStage.h"
#include "LServerStage.h"
#include "QXHydrangeaData.h"
#include "QXMetaPackage.h"
#include "QXUserAccountCenter.h"
#include "SampleMessages.h"

using namespace test;
using namespace QXGame;
using Utility::ELoginErrorType;

namespace {

// The four values differ from each other, so two fields that change places show up when a body is
// compared.
constexpr uint64_t kAccount = 0x1122334455667788;
constexpr uint32_t kServerId = 7;
constexpr uint32_t kFirstWord = 0xA1A2A3A4;
constexpr uint32_t kSecondWord = 0xB1B2B3B4;

struct Splash : SplashScreen {
    void setProgress(float percent) override { shown.push_back(percent); }
    bool IsSplashLogoEnd() const override { return true; }
    std::vector<float> shown;
};

// One 81-byte layout serves three messages: the reply to 0x8203, the reply to 0x8209 and the
// 0x8209 request. The fields are packed, so the second word starts at the odd offset 77 and ends
// the record at 81.
std::string session(uint8_t type) {
    return record(81, {{64, u64(kAccount)}, {72, u32(kFirstWord)}, {76, u8(type)}, {77, u32(kSecondWord)}});
}

class LoginChain : public ClientTest {
protected:
    // The values are set after ClearAllData, so they hold whatever it resets. The account and the
    // server address must be in place before a stage's OnEnter sends the first request.
    LoginChain() {
        connection.CloseConnect();
        center.ClearAllData();
        center.platform.id = 5;
        fillSampleCards();
        enter.loginServer = server.address();
        QXUserAccountCenter::GetSigleton().OnLoginEnd("player", "secret", "");
        loginStage.Initialize();
        entryStage.Initialize();
    }

    // The row names the test's own address and port, so the connection made for the chosen game
    // server comes back to the same server object.
    std::string listed(uint32_t id) const {
        return record(69, {{0, u32(id)}, {8, "127.0.0.1"}, {24, u16(server.port)}, {26, "一区"}, {65, u32(4)}});
    }

    // Answers both 0x2005 and 0x2003: the role record, a 32-bit 4, two zero bytes, then a 16-bit
    // count and that many cards. AnExistingRoleEnters expects 4 in propelProgress and 3 in
    // ballsLeftToday afterwards.
    static std::string roleReply() {
        return record(197, {{0, u32(kRoleId)}, {4, "阿凯"}, {60, u32(1)}, {68, u32(500)}, {184, u8(3)}}) + u32(4) +
               zeros(2) + u16(1) + cardBytes(1, kGirl, 2, 201);
    }

    // sent() hands over only what has gone out since it was last called, so the messages are
    // gathered here to keep the order of the whole run.
    void collect() {
        for (const SentMessage& message : sent()) requests.push_back(message);
    }

    /// What the stage machine does in a frame, after the socket.
    void frame() {
        // The static cards are tried only when no dynamic request went out, and NothingStarted is
        // noted only when neither did. This comes before Update, so the stage sees this frame's
        // word.
        if (NetWorker::RequestGetDCard() != kRequestSent && NetWorker::RequestGetSCard() != kRequestSent)
            enter.cardFetch = CardFetchWord::NothingStarted;
        stage->Update(0, 0);
    }

    void frameWith(uint16_t command, const std::string& body, int result = 0) {
        deliver(command, result, body);
        frame();
    }

    // Session type 2 lets the login go on to the server list. The closing collect() empties
    // sent(), so a test that calls it later sees only its own requests.
    void logIn() {
        screens.startWaiting();
        loginStage.OnEnter();
        frameWith(0x8203, session(2));
        frameWith(0x8401, u32(2) + listed(kServerId) + listed(3));
        collect();
    }

    void startEntry() {
        logIn();
        // The index can be looked up only once the 0x8401 list is in. It is found by id because
        // the list is not kept in the order sent: server 7 comes first in the reply, yet server 3
        // ends up in front.
        enter.selectedServerIndex = enter.GetServerIndexByID(kServerId);
        loginStage.OnLeave();
        stage = &entryStage;
        entryStage.OnEnter();
    }

    // Stops just before the 0x2410 card listing, which each test supplies itself.
    void enterUpToListing() {
        startEntry();
        frameWith(0x8209, session(2));
        frameWith(0x2001, zeros(12) + u8(1) + record(57, {{0, u32(kRoleId)}}));
        frameWith(0x2005, roleReply());
    }

    // Gives the first match only. A command that was not sent yields an empty message, so the
    // comparison fails without a read past the end. The reference holds until requests next
    // changes.
    const SentMessage& request(uint16_t command) {
        static const SentMessage none;
        const auto found = std::ranges::find(requests, command, &SentMessage::command);
        return found == requests.end() ? none : *found;
    }

    SEnterInfo& enter = logic.enter();
    LServerStage loginStage;
    EnterGameStage entryStage;
    KXAppFrameWork::GameStage* stage = &loginStage;
    std::vector<SentMessage> requests;
};

TEST_F(LoginChain, AnExistingRoleEnters) {
    Splash splash;
    UI().splash = &splash;
    enter.channelToken = std::string(32, 't');
    enterUpToListing();
    // An empty listing leaves no cards to fetch, so neither 0x2412 nor 0x2414 may appear among the
    // headers below.
    frameWith(0x2410, u16(0));
    frame();
    frameWith(0x2c1a, u32(8) + u32(0) + u32(5));
    collect();

    // Checks the order of all requests and the id in each header: 0 up to the session check, the
    // server's id for the role list, and the role's id from 0x2005 on.
    std::vector<std::pair<int, uint32_t>> headers;
    for (const SentMessage& message : requests) headers.emplace_back(message.command, message.id);
    EXPECT_EQ(headers, (decltype(headers){{0x8203, 0},
                                          {0x8401, 0},
                                          {0x8209, 0},
                                          {0x2001, kServerId},
                                          {0x2005, kRoleId},
                                          {0x2c1a, kRoleId},
                                          {0x2012, kRoleId},
                                          {0x3082, kRoleId},
                                          {0x26a0, kRoleId},
                                          {0x3008, kRoleId},
                                          {0x3040, kRoleId},
                                          {0x2445, kRoleId}}));
    const std::string accountText = padded(QXUserAccountCenter::GetSigleton().GetAccountID(), 32);
    EXPECT_EQ(request(0x8203).body,
              hex("05 03") + std::string(32, 't') + accountText + zeros(8) + hex("00 06") + "secret");
    // The client sends back the account and both words from the login reply, but with the type
    // byte cleared.
    EXPECT_EQ(request(0x8209).body, session(0));
    EXPECT_EQ(request(0x2001).body, u64(kAccount));
    EXPECT_EQ(request(0x2005).body, u64(kAccount));

    EXPECT_EQ(seen.waitEnded, 0);
    // The + 0 makes a plain value, because EXPECT_EQ binds references and a field of a packed
    // struct cannot be bound to one.
    EXPECT_EQ(enter.servers.front().server_id + 0, 3u);
    EXPECT_EQ(role.getName(), "阿凯");
    EXPECT_EQ(role.getPlayerGirlID(), kGirl);
    EXPECT_EQ(role.data().propelProgress, 4u);
    EXPECT_EQ(logic.hydrangea().ballsLeftToday, 3u);
    EXPECT_EQ(logic.guide.finishedFlags, 8u);
    EXPECT_EQ(logic.guide.rewardsTaken, 5u);
    EXPECT_TRUE(enter.inGame && center.chat().tickerOn);
    EXPECT_EQ(splash.shown, (std::vector<float>{0, 10, 20, 40, 80, 100}));
    EXPECT_EQ(seen.pushed, std::vector{SceneKind::Main}) << "the splash stays the root";
    EXPECT_EQ(entryStage.GetSwitchState(), KXAppFrameWork::StageId::Empty);
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(LoginChain, ThePackageComesInBatchesWhileEntryGoesOn) {
    enterUpToListing();
    // There are 152 entries: the purse and the 151 ids from 100 to 250. A 0x2412 request takes at
    // most 150 ids, so 100 to 249 go in the first and 250 alone in the second. The purse goes to
    // 0x2414.
    std::string listing = u16(152) + u32(kCoinPurse) + u16(1002);
    for (uint32_t id = 100; id < 251; ++id) listing += u32(id) + u16(1);
    frameWith(0x2410, listing);
    frame();
    frame();
    // The reply to the first batch is unreadable, yet the batch with card 250 must still be asked
    // for.
    frameWith(0x2412, "cut");
    frameWith(0x2c1a, "a bad body does not stop the entry");
    // Checked before the last two replies arrive: the main scene does not wait for the package.
    // With no splash set, it replaces the scene instead of being pushed.
    EXPECT_EQ(seen.replaced, std::vector{SceneKind::Main});
    frameWith(0x2412, zeros(2) + u8(1) + cardBytes(250, kChild, 1, 0));
    frameWith(0x2414, zeros(2) + u8(1) + u32(kCoinPurse) + u16(1002) + u32(kRoleId) + u32(9));
    collect();

    EXPECT_EQ(request(0x2412).body.substr(0, 7), zeros(2) + u8(150) + u32(100));
    std::erase_if(requests,
                  [](const SentMessage& message) { return message.command != 0x2412 && message.command != 0x2414; });
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].body, zeros(2) + u8(1) + u32(250));
    EXPECT_EQ(requests[2].body, zeros(2) + u8(1) + u32(kCoinPurse));
    EXPECT_TRUE(role.inventory().getDCard(250));
    EXPECT_EQ(role.getLeftSCardNum(kCoinPurse), 9u);
    EXPECT_TRUE(center.metaPackage().dynamicBatches.empty() && center.metaPackage().staticBatches.empty());
}

TEST_F(LoginChain, ANewAccountTriesNamesUntilOneIsFree) {
    startEntry();
    frameWith(0x8209, session(2));
    // This refusal comes before the role list. The story must still open when the list then
    // reports no roles.
    entryStage.onCreateRoleOK(false);
    frameWith(0x2001, zeros(13));
    EXPECT_EQ(seen.pushed, std::vector{SceneKind::Story});

    // Plays the part of the story: only a result of 0 confirms the role, so after 889 the entry
    // stays open for another name.
    screens.onWaitingEnd = [this] {
        if (seen.waitEnded == 0) entryStage.onCreateRoleOK(true);
    };
    entryStage.SendCreateRoleRequest(2, std::string(60, 'x'));
    answer(0x2003, 889, "");
    frame();
    EXPECT_EQ(seen.toasts.size(), 1u);
    EXPECT_FALSE(enter.inGame);

    entryStage.SendCreateRoleRequest(2, "阿凯");
    answer(0x2003, 0, roleReply());
    frame();
    frameWith(0x2410, u16(0));
    frame();
    frameWith(0x2c1a, u32(0) + u32(1) + u32(0));
    collect();

    EXPECT_EQ(request(0x2003).id, kServerId);
    // request() finds the first attempt, the one with 60 letters. The name field has 46 bytes, so
    // 45 letters and a closing zero remain.
    EXPECT_EQ(request(0x2003).body,
              u64(kAccount) + u32(0) + u32(3) + u16(2) + u8(1) + padded(std::string(45, 'x'), 46) + hex("03 00 00 00"));
    EXPECT_EQ(request(0x2c1b).body, u32(0) + u32(1) + u32(0));
    // Both references point into the same vector, so the lower address is the message that was
    // sent first.
    EXPECT_LT(&request(0x2c1b), &request(0x2c1a));
    EXPECT_EQ(role.getStrengthTimeStamp(), kNow);
    EXPECT_TRUE(seen.pushed.empty() && seen.replaced.empty()) << "the story runs on";
    EXPECT_EQ(entryStage.GetSwitchState(), KXAppFrameWork::StageId::Empty);
}

TEST_F(LoginChain, TheLoginReplyMayCarryABlockForTheAccountKit) {
    // The length counts its own two bytes, so "kit" needs 2 + 3 = 5. No block at all is fine, but
    // a lone byte, a length of 2 with no text and a length beyond the data all fail.
    const std::pair<std::string, LoginWord> cases[] = {
        {"", LoginWord::Done},
        {hex("01"), LoginWord::Failed},
        {u16(2), LoginWord::Failed},
        {u16(9) + "kit", LoginWord::Failed},
        {u16(5) + "kit", LoginWord::Done},
    };
    for (const auto& [block, word] : cases) {
        // Reset for each case. No frame follows the delivery, so the word is read before the stage
        // can act on it.
        enter.loginWord = LoginWord::Pending;
        deliver(0x8203, 0, session(2) + block);
        EXPECT_EQ(enter.loginWord, word) << block.size();
    }
    EXPECT_EQ(enter.accountName, "kit");
}

TEST_F(LoginChain, AnotherLoginTypeHandsBackToTheLoginScreen) {
    screens.startWaiting();
    loginStage.OnEnter();
    frameWith(0x8203, session(10));
    EXPECT_TRUE(seen.waitEnded && seen.errors.empty());
    EXPECT_EQ(enter.loginType, 10u);
    EXPECT_EQ(enter.accountId, 0u);
    // Only the 0x8203 request went out; the server list is not asked for.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(LoginChain, AnEmptyServerListFails) {
    loginStage.OnEnter();
    frameWith(0x8203, session(2));
    frameWith(0x8401, u32(0));
    EXPECT_EQ(seen.errors, std::vector{ELoginErrorType::LoginServerFailed});
}

TEST_F(LoginChain, ABadSessionFailsAndTheStageDoesNoMore) {
    startEntry();
    frameWith(0x8209, session(0));
    EXPECT_EQ(seen.errors, std::vector{ELoginErrorType::LoginServerFailed});
    EXPECT_EQ(enter.loginWord, LoginWord::Idle);
    // The one message is the 0x8209 request, since logIn() had already collected the earlier ones.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(LoginChain, AnIndexOutsideItsListSendsNothing) {
    logIn();
    // Two servers are listed, so 0 and 1 are the valid indexes and 2 is the first one outside. No
    // role list has arrived, so even role 0 is refused.
    EXPECT_EQ(NetWorker::RequestSessionCheck(-1), 3);
    EXPECT_EQ(NetWorker::RequestSessionCheck(2), 3);
    EXPECT_EQ(NetWorker::RequestCreateRole({}, 2), 3);
    EXPECT_EQ(NetWorker::RequestUseRole(0), 3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(LoginChain, ALoginElsewhereEndsThisOne) {
    deliver(0x2007, 0, "");
    EXPECT_EQ(seen.errors, std::vector{ELoginErrorType::LoggedInElsewhere});
}

}  // namespace
