// What the requests about girls and other players put on the wire.
#include "ChatRecords.h"
#include "ClientTest.h"
#include "FlirtPlayerData.h"
#include "GrabGiftPlayerData.h"
#include "PlayerFightRequest.h"
#include "SocialBytes.h"
#include "SociatyData.h"

using namespace QXGame;
using namespace test;

namespace {

using SocialRequestsTest = ClientTest;
using Net = NetWorker;

// The call is stored rather than made, so one table serves both the test with a connection and the
// one without.
struct RequestCase {
    std::function<RequestResult()> send;
    uint16_t command;
    std::string body;
};

// Makes a filled text field in a single expression, as the braces of a request record need it.
template <size_t Width>
FixedText<Width> fixed(std::string_view text) {
    FixedText<Width> field;
    field.assign(text);
    return field;
}

// The length is a parameter so that it can disagree with the text. With 2 the text "hi" goes out;
// with 9 the request sends the head with length 0 and no text, as requestCases expects.
notice_info privateLine(uint32_t length) {
    notice_info head{};
    head.kind = notice_info::kPrivate;
    head.target_id = 8;
    head.sender_id = 9;
    head.sender_name.assign("阿明");
    head.text_length = length;
    return head;
}

std::string privateLineBytes(uint32_t length) {
    return record(68, {{4, u8(24)}, {5, u32(8)}, {9, u32(9)}, {13, "阿明"}, {64, u32(length)}});
}

// Two flag bits are set because different requests pass on different ones: 0x2613 carries 1, while
// 0x2a0e carries 2. An opponent without flags gives 0.
const Player kRival{.id = 0x0A0B, .flags = 3};

// Numbers travel with the low byte first, so 0x0102 becomes 02 01. The flag of
// RequestFlirtGirlOpponent chooses between 0x2a0a and 0x2a0b, and its number is cut to one byte:
// 0x110 arrives as 16. The order matters, because EachSendsItsCommandAndBody matches messages to
// cases by index.
std::vector<RequestCase> requestCases() {
    return {
        {[] { return Net::RequestEnterConnectGirl(); }, 0x2610, ""},
        {[] { return Net::RequestRefreshGirl({req_refresh_pgirl::kFree}); }, 0x2611, hex("02")},
        {[] { return Net::RequestMeetGirl({0x0102}); }, 0x2612, hex("02 01 00 00")},
        {[] { return Net::RequestGetMeetGirlList(); }, 0x2616, ""},
        {[] {
             // The list is preceded by its length in one byte: role or girl id 7, then 2, then two
             // pairs of gift and amount.
             return Net::RequestPacifyGift({7, {{301, 2}, {302, 1}}});
         },
         0x2617, u32(7) + u8(2) + u32(301) + u32(2) + u32(302) + u32(1)},
        {[] { return Net::RequestMeetGirlOpt({.operation = kAdoptGirl, .girl_id = 7}); }, 0x2618, u8(6) + u32(7)},
        {[] {
             return Net::RequestGetGrabGiftOpponent({301, 1, {}});
         },
         0x2619, u32(301) + hex("01 00 00 00")},
        {[] { return Net::RequestFightOpponent(kRival, 1002, 301, 7); }, 0x2613,
         u32(1002) + u32(0x0A0B) + u8(1) + u32(301) + u8(7)},
        {[] { return Net::RequestFightOpponent(Player{5}, 1002, 0, 8); }, 0x2a03,
         u32(1002) + u32(5) + u8(0) + u32(0) + u8(8)},
        {[] { return Net::RequestFlirtFight(kRival, 1003, 0, 16); }, 0x2a0e,
         u32(1003) + u32(0x0A0B) + u8(2) + u32(0) + u8(16)},
        {[] { return Net::RequestFlirtGirlOpponent(true, 0x110); }, 0x2a0a, record(14, {{0, u8(2)}, {5, u8(16)}})},
        {[] { return Net::RequestFlirtGirlOpponent(false, 0); }, 0x2a0b, record(14, {{0, u8(2)}})},
        {[] { return Net::RequestSeduceGirl(900); }, 0x2a0f, u32(900)},
        {[] { return Net::RequestEnterBar(3); }, 0x2a13, u8(3)},
        {[] { return Net::RequestLevelBar(3); }, 0x2a14, u8(3)},

        {[] { return Net::RequestEnterBuyEquip(2); }, 0x2630, u8(2)},
        {[] { return Net::RequestExitBuyEquip(2); }, 0x2632, u8(2)},
        {[] { return Net::RequestBuyCard(5); }, 0x2637, u8(5)},
        {[] {
             // One count byte, then four bytes for each card, so the body is 1 + 2 × 4 = 9 bytes
             // long.
             return Net::RequestSaleCards({11, 12});
         },
         0x2638, u8(2) + u32(11) + u32(12)},
        {[] { return Net::RequestAdoptCards({11}); }, 0x2639, u8(1) + u32(11)},
        {[] { return Net::RequestEquipCMDHouseUpLevel(4); }, 0x263a, u8(4)},

        {[] { return Net::RequestChat(privateLine(2), "hi"); }, 0x2645, privateLineBytes(2) + "hi"},
        {[] { return Net::RequestChat(privateLine(9), "hi"); }, 0x2645, privateLineBytes(0)},
        {[] {
             // Operation and relation take one byte each, so the role id starts at offset 2.
             return Net::RequestOptFriends({relation_opt_req::kAdd, kRelationEnemy, 7});
         },
         0x2688, hex("01 02") + u32(7)},
        {[] { return Net::RequestSearchFriends({.kind = 2, .after_role_id = 7, .name = fixed<46>("阿明")}); }, 0x2689,
         record(55, {{0, u8(2)}, {5, u32(7)}, {9, "阿明"}})},
        {[] {
             return Net::RequestGetFriends({7, 8});
         },
         0x2691, u8(2) + u32(7) + u32(8)},

        {[] { return Net::RequestEnterArea(0x0102); }, 0x2852, hex("02 01")},
        {[] { return Net::RequestEnterHouse(0x0102, 12); }, 0x2853, hex("02 01 0c")},
        {[] { return Net::RequestSwitchToHouse(3, 1); }, 0x2855, hex("03 00 01")},
        {[] { return Net::RequestHealHouse(3, 2); }, 0x285e, hex("03 00 02")},

        {[] {
             return Net::RequestBirthChild(
                 {.owns_girl = 1, .girl_template_id = 5001, .protection_prop_id = 6, .eugenics_prop_id = 7});
         },
         0x1810, u8(1) + u32(5001) + u32(6) + u32(7)},
        {[] { return Net::RequestFeedMilk("milk"); }, 0x1811, "milk"},
        {[] { return Net::RequestAdoptChild("a"); }, 0x1812, "a"},
        {[] { return Net::RequestKeepChild("k"); }, 0x1813, "k"},
        {[] { return Net::RequestGetFeedChildList(); }, 0x1814, ""},

        {[] { return Net::RequestFlowerPlant(4); }, 0x1821, u8(4)},
        {[] { return Net::RequestRemoveFlower(2); }, 0x1822, u8(2)},
        {[] { return Net::RequestVisitGadern(7); }, 0x1827, u32(7)},
        {[] { return Net::RequestOptFlower(2, 7); }, 0x1829, u8(2) + u32(7)},

        {[] {
             // Six characters are 18 bytes in UTF-8 and the name field has 16. The sixth is
             // dropped whole, leaving 15 bytes and a zero, so no character is cut in half.
             return Net::RequestCreateSociaty({fixed<16>("一二三四五六"), fixed<91>("宣言")});
         },
         0x1830, record(107, {{0, "一二三四五"}, {16, "宣言"}})},
        {[] { return Net::RequestJoinSociaty(50); }, 0x1832, u32(50)},
        {[] {
             // Accepting is 1 and refusing is 0, here and in the invitation case below. The id
             // comes first: the applicant's here, the guild's there.
             return Net::RequestJoinConfirm({7, bloc_confirm::kAccept});
         },
         0x1833, u32(7) + u8(1)},
        {[] { return Net::RequestInviteSociaty(7); }, 0x1834, u32(7)},
        {[] {
             return Net::RequestInviteConfirm({50, bloc_confirm::kRefuse});
         },
         0x1835, u32(50) + u8(0)},
        {[] { return Net::RequestKickMember(7); }, 0x1837, u32(7)},
        {[] { return Net::RequestSociatyModifyDesc({fixed<91>("宣言")}); }, 0x183c, padded("宣言", 91)},
        {[] { return Net::RequestSociatyList(0); }, 0x1840, u32(0)},
        {[] { return Net::RequestSociatyMembers(50); }, 0x1842, u32(50)},
    };
}

TEST_F(SocialRequestsTest, EachSendsItsCommandAndBody) {
    const std::vector<RequestCase> cases = requestCases();
    // The requests go out in one run, and none may hold back a later one. The messages are
    // collected once afterwards.
    for (const RequestCase& request : cases) EXPECT_EQ(request.send(), kRequestSent) << std::hex << request.command;

    const std::vector<SentMessage> messages = sent();
    // This has to be an ASSERT, because the loop below indexes messages by the number of cases.
    ASSERT_EQ(messages.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << std::hex << cases[i].command);
        EXPECT_EQ(messages[i].command, cases[i].command);
        EXPECT_EQ(messages[i].id, kRoleId);
        EXPECT_EQ(messages[i].body, cases[i].body);
    }
    // Entering the bar stored level 3, and the 0x2a14 request that follows leaves it in place.
    EXPECT_EQ(logic.barLevel, 3u);
}

TEST_F(SocialRequestsTest, WithoutAConnectionNothingIsRemembered) {
    connection.CloseConnect();
    // Clears a fight request that may still be marked as pending, so that the check below sees
    // what the failed sends leave behind.
    logic.fight().EndReqFight();
    for (const RequestCase& request : requestCases()) EXPECT_EQ(request.send(), kRequestNotSent);

    // State that goes with a request may be set only once it has been sent. Otherwise the client
    // would wait for a reply that cannot come, or refuse a later application as already pending.
    EXPECT_FALSE(logic.fight().requestPending);
    EXPECT_EQ(logic.playerFight().word, kWordIdle);
    EXPECT_EQ(logic.barLevel, 0u);
    EXPECT_FALSE(logic.sociaty().IsSociatyRequested(50));
    EXPECT_EQ(logic.sociaty().kickedMemberId, 0u);
}

TEST_F(SocialRequestsTest, ListsTooLongForTheirCountAndRepeatedApplicationsAreNotSent) {
    // The count is one byte and holds at most 255; 256 would be sent as 0 with 256 ids behind it.
    // The request is refused as a whole, not shortened.
    const std::vector<uint32_t> tooMany(256, 1);
    for (const auto send : {Net::RequestSaleCards, Net::RequestAdoptCards, Net::RequestGetFriends})
        EXPECT_EQ(send(tooMany), kRequestNotSent);

    EXPECT_EQ(Net::RequestJoinSociaty(50), kRequestSent);
    EXPECT_EQ(Net::RequestJoinSociaty(50), kRequestAlreadyPending);
    EXPECT_EQ(seen.toasts.size(), 1u);
    // The single message is the first application. It shows as well that none of the three long
    // lists went out.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(SocialRequestsTest, OpponentsAreAskedForOnlyWhenNeeded) {
    FlirtPlayerData& bar = logic.flirt();
    // The first argument selects the list, 0x2a0a or 0x2a0b, and the second forces a request.
    // Without force, a list that has arrived is enough and nothing is sent.
    EXPECT_TRUE(bar.CheckAndRequestNewPlayer(true, false));
    EXPECT_TRUE(bar.CheckAndRequestNewPlayer(false, false));
    deliver(0x2a0a, 0, opponentListBytes(1, 9));
    deliver(0x2a0b, 0, opponentListBytes(20, 3));
    EXPECT_FALSE(logic.fight().requestPending);
    EXPECT_FALSE(bar.CheckAndRequestNewPlayer(true, false));
    EXPECT_FALSE(bar.CheckAndRequestNewPlayer(false, false));
    EXPECT_TRUE(bar.CheckAndRequestNewPlayer(true, true));
    EXPECT_TRUE(bar.CheckAndRequestNewPlayer(false, true));

    std::vector<std::pair<int, int>> asked;
    // Byte 5 is the number given to RequestFlirtGirlOpponent. It is 16 while there are no lists;
    // in the forced requests it is 0 for the first list and again 16 for the second.
    for (const SentMessage& message : sent()) asked.emplace_back(message.command, message.body.at(5));
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0x2a0a, 16}, {0x2a0b, 16}, {0x2a0a, 0}, {0x2a0b, 16}}));

    GrabGiftPlayerData& grab = logic.grabGift();
    grab.wantedGifts = {{301, 1}};
    // The argument is an index into wantedGifts, which has one entry: 1 lies past its end and
    // sends nothing, 0 asks for gift 301.
    EXPECT_FALSE(grab.RequestOpponentForGift(1, false));
    EXPECT_TRUE(grab.RequestOpponentForGift(0, true));
    // The sent() above has already taken the bar's four messages, so this request is the first one
    // here.
    EXPECT_EQ(sent().at(0).body, u32(301) + u32(1));
    deliver(0x2619, 0, opponentListBytes(1, 4));
    EXPECT_EQ(grab.GetOpponentInfoForGift(301)->players.size(), 4u);
    EXPECT_EQ(grab.GetOpponentInfoForGift(302), nullptr);
}

}  // namespace
