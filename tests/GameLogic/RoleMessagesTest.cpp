// The messages about the role, its cards, its mail and its campaign, against bytes written by hand.
#include "ActivityData.h"
#include "BeatBadManData.h"
#include "ClientTest.h"
#include "EmailData.h"
#include "GirlTables.h"
#include "HandBookData.h"
#include "MissionState.h"
#include "QXReincarnateData.h"
#include "QXSaveGirlData.h"
#include "SampleMessages.h"

using namespace test;
using namespace QXGame;

namespace {

// Items are 24 bytes each, so the count byte is worked out from the length of the string. The 30,
// the coins and the 7 are later seen as flying gains, and the 2 as the role's star.
std::string commonReward(uint8_t kind, uint32_t value, uint32_t coins, const std::string& items = "") {
    return u8(kind) + u32(value) + u32(30) + u32(coins) + u8(0) + u16(7) + u8(2) + u8(items.size() / 24) + items;
}

class RoleMessages : public ClientTest {
protected:
    RoleMessages() { fillSampleCards(); }

    uint32_t owned(uint32_t templateId) const { return role.getLeftSCardNum(templateId); }
    void give(uint32_t templateId, uint32_t count) { role.addCard(templateId, count, 0u); }
};

TEST_F(RoleMessages, Requests) {
    using N = NetWorker;
    // send is a callable and not a stored result because the table is run twice: once connected,
    // and once after the connection is closed and the data cleared.
    struct Case {
        uint16_t command;
        std::function<RequestResult()> send;
        std::string body;
    };
    // Request 0x2c1b reads this state. Its expected body has the finished flags 8, then the step
    // 3, then a 0; the 1 in rewardsTaken is not sent.
    logic.guide = {.step = 3, .finishedFlags = 8, .rewardsTaken = 1};
    use_change_name_prop_req rename{.template_id = 9, .name = {"新名"}};
    const Case cases[] = {
        {0x2405,
         [] {
             // The 0 beside card 7 does not reach the body. The count byte there is 2, the number
             // of cards in the second list.
             return N::RequestEnhance({{7, 0}, {8, 9}});
         },
         u32(7) + u8(2) + u32(8) + u32(9)},
        {0x2406,
         [] {
             return N::RequestUpgrade({{7, 0}, {8}});
         },
         u32(7) + u8(1) + u32(8)},
        {0x2407, [] { return N::RequestUpstar({.card_id = 7, .prop_id = 8, .options = 3}); }, u32(7) + u32(8) + u8(3)},
        {0x2408, [] { return N::RequestTrain({.card_id = 7, .cost_type = 1, .action = 2}); }, u32(7) + hex("01 02")},
        {0x240a,
         [] {
             return N::RequestEquipCMD({{7, 201}, {8, 0}});
         },
         u8(2) + u32(7) + u8(201) + u32(8) + u8(0)},
        {0x2417, [] { return N::RequestConsumePropCard({7}); }, u32(7)},
        {0x2418, [] { return N::RequestLineUp(0x4321); }, u16(0x4321)},
        {0x2419, [] { return N::RequestIdentify(7); }, u32(7)},
        {0x241a, [&] { return N::RequestChangeName(rename); }, u32(9) + padded("新名", 46)},
        {0x241e, [] { return N::RequestReincarnateCard(7); }, u32(7)},
        {0x2422, [] { return N::RequestHandBookActivation(7); }, u32(7)},
        {0x2444, [] { return N::RequestWriteMail(decoded<mail_info>(mailBytes(7))); }, mailBytes(7)},
        {0x2446, [] { return N::RequestOpenMail(7); }, u32(7)},
        {0x2447, [] { return N::RequestAdoptMail(7); }, u32(7)},
        {0x2449, [] { return N::RequestDelMail(7); }, u32(7)},
        {0x2c00, [] { return N::RequestSetChenHao(7); }, u32(7)},
        {0x2c02, [] { return N::RequestSetShowAvatar(7); }, u8(7)},
        {0x2c10, [] { return N::RequestAdopDayReward(4); }, u32(4)},
        {0x2c18, [] { return N::SendSingleRequestCMD(Cmd::KeepAlive); }, ""},
        {0x2c1b, [] { return N::RequestSaveGuidStep(); }, u32(8) + u32(3) + u32(0)},
        {0x2c1e, [] { return N::RequestAdoptGuidReward(7, true); }, u32(7)},
        {0x2480, [] { return N::RequestPropelTask(7); }, u32(7)},
        {0x2482, [] { return N::RequestPropelEvent(7, 5); }, u32(7) + u16(5)},
        {0x2486, [] { return N::RequestBuyGift(GiftOptType::StarUp, CostTypeEnum::Energy); }, hex("02 03")},
        {0x2487, [] { return N::RequestPropelClean(7, 5); }, u32(145102) + u32(7) + u8(5)},
        {0x2a11, [] { return N::RequestBeatMan(6, 7); }, u16(6) + u16(7)},
        {0x2a18, [] { return N::RequestPassStar(kBadManVictory); }, u8(2)},
        {0x2a1b, [] { return N::RequestBeatClean(7, 5); }, u32(145102) + u16(7) + u8(5)},
    };
    // The count is a single byte, in which 256 would wrap to 0. The call is refused before
    // anything is sent, so the number of messages below still equals the number of cases.
    EXPECT_EQ(N::RequestEquipCMD(std::vector<equip_card_info>(256)), 3) << "more than its count can say";
    for (const Case& request : cases) EXPECT_EQ(request.send(), 0);
    const auto messages = sent();
    // An assertion, because the loop below indexes both lists by position and must not run when
    // their lengths differ.
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].command, cases[i].command);
        EXPECT_EQ(messages[i].id, kRoleId);
        EXPECT_EQ(messages[i].body, cases[i].body) << std::hex << cases[i].command;
    }

    connection.CloseConnect();
    center.ClearAllData();
    // The first pass sent a fight request that gets no answer. It is closed by hand, so a
    // requestPending found at the end can only come from the second pass.
    logic.fight().EndReqFight();
    // A request that could not be sent must return 3 and leave no trace. Otherwise the mail, the
    // guide reward or the fight would wait for a reply that cannot come.
    for (const Case& request : cases) EXPECT_EQ(request.send(), 3);
    EXPECT_EQ(logic.mail().mailInWork, 0u);
    EXPECT_FALSE(logic.guide.rewardAwaited || logic.fight().requestPending);
}

TEST_F(RoleMessages, RepliesLandInTheirFields) {
    struct Case {
        uint16_t command;
        std::string body;
        std::function<bool()> holds;
    };
    // A reference to the live record, so each check sees the state after its own reply.
    const role_base_info& r = role.record();
    const std::string sum = u32(1) + u32(2) + u32(3) + u32(4);
    // The cases share one role and run in order, and some of them build on the values left by the
    // one before.
    const Case cases[] = {
        {0x240a, sum,
         [&] {
             return r.household_sum == rep_glm_info{1, 2, 3, 4};
         }},
        {0x2418, u16(0x1234), [&] { return r.skill_order == 0x1234; }},
        {0x2419, u32(1) + u32(88), [&] { return r.diamonds == 88; }},
        {0x241a, u32(1) + std::string(46, 'n'), [&] { return role.getName() == std::string(46, 'n'); }},
        {0x2420, u16(2) + u32(5) + u32(6),
         [&] {
             return logic.handbook().ownedOnce == std::vector{5u, 6u};
         }},
        {0x2422, hex("05 06"), [&] { return r.handbook_hp == 5 && r.handbook_attack == 6; }},
        {0x2423, u16(1) + u32(9), [&] { return logic.handbook().claimedGroups == std::vector{9u}; }},
        {0x2c0c, u8(1), [&] { return r.user_flags == 4; }},
        {0x2c0d, u32(5) + u32(6) + u32(7) + u32(8) + u32(9) + u32(10) + zeros(12) + u8(2),
         [&] {
             // The next two cases start from this level 5 and experience 6. A level 4 reply with
             // experience 99 must change neither, while a level 7 reply is taken with its 99.
             return r.level == 5 && r.experience == 6 && r.coins == 7 && r.diamonds == 8 && r.energy == 9 &&
                    r.strength == 10 && r.vip_level == 2;
         }},
        {0x2c05, u32(4) + u32(99) + u32(0) + sum, [&] { return r.level == 5 && r.experience == 6; }},
        {0x2c05, u32(7) + u32(99) + u32(0) + u32(8) + zeros(12),
         [&] { return r.level == 7 && r.experience == 99 && r.household_sum.a_min == 8; }},
        {0x2c0e, hex("01 02 03 04 05"), [&] { return r.free_uses[0] == 1 && r.free_uses[4] == 5; }},
        {0x2c19, u32(40) + u32(kNow + 60) + u32(0) + u16(3) + "a\nb",
         [&] { return logic.activity().notices.GetNoticeByID(40) != nullptr; }},
        {0x2012, u32(kNow + 500), [&] { return logic.activity().GetServerTime() == kNow + 500; }},
        {0x26a4, u32(12), [&] { return r.exchange_points[1] == 12 && seen.flies.back().value == 12; }},
        {0x2484, u32(11) + zeros(20) + u32(17) + hex("02 05"),
         [&, &board = logic.giftBoard()] {
             // Seven 32-bit counters lead the body, so the 17 that follows 4 + 20 bytes has index
             // 6. The two squares come after them as single bytes.
             return board.word == 2 && board.counterCards.at(6) == 17 && board.currentSquare == 2 &&
                    board.targetSquare == 5;
         }},
        {0x2486, hex("01 03") + u32(4) + u32(5) + u32(6) + u32(7) + u8(8),
         [&, &t = logic.giftBoard().lastThrow] {
             return t.cost_type == 3 && t.balance == 4 && t.diamonds == 5 && t.old_card == 6 && t.new_card == 7 &&
                    t.next_square == 8;
         }},
        {0x2a10, u8(1) + record(61, {{0, u16(3)}, {52, u32(800)}}),
         [&] { return logic.badMan().helpers.at(0).hp == 800; }},
        {0x2a12, u8(1) + u32(5) + u32(6) + u32(70) + u32(80),
         [&] {
             // The 70 and 80 follow a byte and two 32-bit words. The helper loaded by the 0x2a10
             // case just above must be gone after this reply.
             return logic.fight().experienceWon == 70 && logic.fight().coinsWon == 80 && logic.badMan().helpers.empty();
         }},
        {0x2a18, u16(1) + u16(4) + hex("03 00"), [&] { return logic.saveGirl().GetPassStarByID(4).stars == 3; }},
    };
    for (const Case& reply : cases) {
        answer(reply.command, 0, reply.body);
        EXPECT_TRUE(reply.holds()) << std::hex << reply.command;
        // Some of these replies end no wait, which counts as 0 here. One that does end a wait must
        // do so without an error.
        EXPECT_EQ(seen.waitEnded.value_or(0), 0) << std::hex << reply.command;
    }
}

TEST_F(RoleMessages, TheEnhancementScreenGetsItsAnswerAfterTheWait) {
    // Each override keeps three fields of its own reply. The bodies below put 1, 2 and 3 into
    // them, so one comparison serves all four answers.
    struct Screen : UplevelCardScreen {
        void printError(int) override {}
        void runUplevel(const res_card_uplevel_info& a) override { got = {a.level, a.experience, a.attributes.b_max}; }
        void runUpgrade(const res_card_upgrade_info& a) override { got = {a.card_id, a.coins, a.grade}; }
        void runUpstar(const res_card_upstar_info& a) override { got = {a.star, a.diamonds, a.potential}; }
        void runTrain(const res_card_train_info& a) override {
            got = {a.trained_points, a.balance, a.attributes.a_min};
        }
        std::vector<uint32_t> got;
    } screen;
    UI().uplevelCard = &screen;
    // Wipes whatever the screen got before the wait ended. An answer that reached the screen too
    // early would therefore leave got empty and fail the comparison.
    screens.onWaitingEnd = [&] { screen.got.clear(); };
    const std::pair<uint16_t, std::string> answers[] = {
        // The two bytes after the new level are not part of it.
        {0x2405, record(32, {{4, u16(1)}, {6, hex("5a a5")}, {12, u32(2)}, {28, u32(3)}})},
        {0x2406, u32(1) + u32(2) + u16(3)},
        {0x2407, record(32, {{4, u32(1)}, {8, u32(2)}, {12, u32(3)}})},
        {0x2408, record(28, {{4, u32(1)}, {8, u32(2)}, {12, u32(3)}})},
    };
    for (const auto& [command, body] : answers) {
        answer(command, 0, body);
        EXPECT_EQ(screen.got, (std::vector{1u, 2u, 3u})) << std::hex << command;
    }
}

TEST_F(RoleMessages, ARewardShowsItsGainsInTurnAndThenItsCards) {
    // Starts above the 0 that the reward brings, so that the strength falls and the flies can be
    // checked for leaving it out.
    role.setStrength(5);
    // A full 24-byte item whose second word is the card's own id, which makes it a dynamic card
    // and not part of a stack.
    const std::string girl = u32(kGirl) + u32(77) + zeros(16);
    // Four items are sent and the all-zero one is skipped, so three cards are shown: two gifts,
    // which also stack up to 2 in the package, and the girl.
    answer(0x2c10, 0, commonReward(1, 0, 100, itemReward(kGift) + zeros(24) + itemReward(kGift) + girl));

    ASSERT_EQ(seen.flies.size(), 3u) << "the fall of strength is not shown";
    EXPECT_EQ(std::pair(seen.flies[0].value, seen.flies[0].delay), std::pair(30, 0.0f));
    EXPECT_EQ(std::pair(seen.flies[1].value, seen.flies[1].delay), std::pair(100, 0.5f));
    EXPECT_EQ(std::pair(seen.flies[2].value, seen.flies[2].delay), std::pair(7, 1.0f));
    EXPECT_EQ(role.getStrength(), 0u);
    EXPECT_EQ(role.getStar(), 2);
    EXPECT_EQ(owned(kGift), 2u);
    ASSERT_EQ(seen.rewardViews.size(), 1u);
    EXPECT_EQ(seen.rewardViews[0].cards.size(), 3u);
    EXPECT_TRUE(role.inventory().getDCard(77));
    EXPECT_EQ(seen.rewardViews[0].cards.back()->getId(), 77u);

    // Kind 21 is refused with 3997 and nothing in it is booked, so the coins stay at 100 and do
    // not become 999.
    answer(0x2c10, 0, commonReward(21, 0, 999));
    EXPECT_EQ(seen.waitEnded, 3997);
    EXPECT_EQ(role.getCoin(), 100u);
}

TEST_F(RoleMessages, AGuideRewardIsShownEitherByItsDialogOrByTheRewardView) {
    // With awaited set, the wait ends and no reward view opens; without it, the view opens and no
    // wait ends. The gift is booked both times, which makes 2 in the end.
    for (const bool awaited : {true, false}) {
        NetWorker::RequestAdoptGuidReward(1, awaited);
        answer(0x2c1e, 0, u8(1) + itemReward(kGift));
        EXPECT_EQ(seen.waitEnded.has_value(), awaited);
        EXPECT_EQ(seen.rewardViews.empty(), awaited);
    }
    EXPECT_EQ(owned(kGift), 2u);
}

TEST_F(RoleMessages, UsingAPropSpendsItUnlessItWasNeverInThePackage) {
    give(kCoinPurse, 1);
    // The last word is the new balance and not a gain: the coins read 100 and then 200. A first
    // byte of 1 leaves the purse in the package and a 2 spends it.
    answer(0x2417, 0, u8(1) + u32(kCoinPurse) + u32(100));
    EXPECT_EQ(std::pair(owned(kCoinPurse), role.getCoin()), std::pair(1u, 100u));
    answer(0x2417, 0, u8(2) + u32(kCoinPurse) + u32(200));
    EXPECT_EQ(std::pair(owned(kCoinPurse), role.getCoin()), std::pair(0u, 200u));
    // No purse is left to spend, so the whole reply is dropped, its balance of 300 included.
    answer(0x2417, 0, u8(2) + u32(kCoinPurse) + u32(300));
    EXPECT_EQ(role.getCoin(), 200u);
}

TEST_F(RoleMessages, ReincarnationBooksTheCardItsGiftsAndItsCooldown) {
    fill<QXGirlGiftTable>({"5001\t20001|2"});
    role.addCard(kGirl, 77, RepGlmInfo());
    give(kGift, 3);
    // The server's time must be known first, because GetLeftTime counts from it: an end at kNow -
    // 5 gives -5.
    deliver(0x2012, 0, u32(kNow));
    QXReincarnateData& list = logic.reincarnation();

    // Two entries of 13 bytes arrive. Card 78 is not in the package and leaves no entry, so the
    // list holds one.
    answer(0x241c, 0, u16(2) + u32(77) + u8(0) + u32(40) + u32(kNow - 5) + u32(78) + zeros(9));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.GetLeftTime(0), -5);

    answer(0x241e, 0, u32(77) + u32(55) + u32(kNow + 600) + u8(1) + u32(60) + zeros(16));
    EXPECT_EQ(role.getDiamond(), 55u);
    EXPECT_EQ(role.inventory().getDCard(77)->getOrderCur(), 1);
    // The gift table asks for two of this gift, and 3 - 2 = 1.
    EXPECT_EQ(owned(kGift), 1u);
    EXPECT_EQ(list.entries[0].favour + 0, 60u);
    // The list has one entry, so -1 and 1 lie outside it and give 0, while index 0 gives the new
    // 600 seconds.
    EXPECT_EQ((std::vector{list.GetLeftTime(-1), list.GetLeftTime(0), list.GetLeftTime(1)}), (std::vector{0, 600, 0}));
}

TEST_F(RoleMessages, MailComesInPagesOfTwenty) {
    uint32_t id = 70000;
    for (int count : {20, 20, 5}) {
        // The count must be written before the loop below uses it up.
        std::string page = u8(count);
        while (count-- > 0) page += mailBytes(++id);
        deliver(0x2445, 0, page);
    }
    const auto requests = sent();
    // A full page of 20 makes the client ask for the next, and the page of 5 ends the chain: three
    // pages but two requests. The second request carries 70040, the last id received, and 20 + 20
    // + 5 gives 45 unread.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, hex("00 14") + u32(70040));
    EXPECT_EQ(logic.mail().unreadCount(), 45u);
}

TEST_F(RoleMessages, MailChangesOnlyWhenTheServerAgrees) {
    deliver(0x2445, 0, u8(1) + mailBytes(5, 1, true));
    // The replies do not say which mail they mean, so the client has to remember the id from its
    // request.
    NetWorker::RequestAdoptMail(5);
    // The first byte decides: with 2 the attachment stays on the mail and no gift is booked, with
    // 1 it moves into the package.
    answer(0x2447, 0, u8(2) + itemReward(kGift));
    EXPECT_EQ(logic.mail().attachmentCount(), 1u);
    answer(0x2447, 0, u8(1) + itemReward(kGift));
    EXPECT_EQ(std::pair(logic.mail().attachmentCount(), owned(kGift)), std::pair(0u, 1u));

    NetWorker::RequestDelMail(5);
    answer(0x2449, 3992, "");
    EXPECT_TRUE(logic.mail().GetMailByID(5));
    // The mail's id outlives the failed answer, so this empty reply still removes mail 5 without a
    // new request.
    answer(0x2449, 0, "");
    EXPECT_FALSE(logic.mail().GetMailByID(5));
}

TEST_F(RoleMessages, TheWalkAndTheBoardReportThroughTheirWords) {
    struct Case {
        uint16_t command;
        int result;
        std::string body;
        int word;
    };
    // With job 7 current, the reply for job 8 is turned into 3 and its step 9 is not stored, so
    // the step checked at the end is still 3.
    logic.propel().SetCurrentJob(7);
    // A success gives 2. Some error codes pass through unchanged, such as 5009 for 0x2482 and 5003
    // for 0x2486; the other errors and unreadable bodies become 3.
    const Case cases[] = {
        {0x2480, 0, u32(7) + u16(3), 2},
        {0x2480, 0, u32(8) + u16(9), 3},
        {0x2480, 5009, "", 3},
        {0x2482, 5009, "", 5009},
        {0x2482, 5003, "", 3},
        {0x2482, 0, "cut", 3},
        {0x2482, 0, commonReward(0, 0, 50), 2},
        {0x2486, 5003, "", 5003},
        {0x2486, 2, "", 3},
        {0x2484, 0, "cut", 3},
        // A square off the board of twelve would send the walk round for ever.
        {0x2484, 0, zeros(28) + hex("0c 01"), 3},
        {0x2484, 0, zeros(28) + hex("01 0c"), 3},
        {0x2486, 0, hex("01 01") + zeros(16) + u8(12), 3},
        {0x2486, 0, hex("01 01") + zeros(16) + u8(11), 2},
    };
    for (const Case& reply : cases) {
        int& word = reply.command >= 0x2484 ? logic.giftBoard().word : logic.propel().eventWord;
        word = kWordPending;
        // Set anew in each round because it refers to that round's word and reply. The word must
        // already be final when the wait ends, since a waiting screen reads it then.
        screens.onWaitingEnd = [&] { EXPECT_EQ(word, reply.word) << std::hex << reply.command; };
        answer(reply.command, reply.result, reply.body);
        EXPECT_TRUE(seen.waitEnded);
    }
    EXPECT_EQ(logic.propel().GetCurrentJobState()->step, 3u);
    // The reward of 50 coins was accepted with the word 2, yet it has not been added to the role's
    // coins.
    EXPECT_EQ(role.getCoin(), 0u);
}

TEST_F(RoleMessages, CampaignRewardsWaitInTheirSlots) {
    role.data().propelProgress = 4;
    // Kind 2 puts the reward into slot 2 with its value 9, and nothing is shown until someone
    // takes it from there.
    answer(0x2482, 0, commonReward(2, 9, 10, itemReward(kGift)));
    EXPECT_EQ(center.rewardSlot(2)->value, 9u);
    role.inventory().consumeItemCard(kGift, UINT16_MAX);  // a reward can be shown after its card is gone
    ASSERT_EQ(center.rewardSlot(2)->cards.size(), 1u);
    EXPECT_EQ(center.rewardSlot(2)->cards[0]->getTemplateId(), kGift);
    EXPECT_TRUE(seen.flies.empty() && seen.rewardViews.empty());

    // Progress starts at 4. Task 3 is already passed and is only logged, the first 4 raises
    // progress to 5, and neither the second 4 nor the 9 ahead of it changes that.
    for (const uint32_t task : {3, 4, 4, 9}) deliver(0x2483, 0, commonReward(3, task, 10));
    EXPECT_EQ(role.data().propelProgress, 5u);
    EXPECT_TRUE(log.contains("a pass of task 3 again")) << "a task passed before is noted";

    // Three stars with the reward not yet taken. The kind 15 reply for id 2 may set only
    // reward_taken, and must leave the entry with the same id in badMan alone.
    logic.saveGirl().SetPassStarByID(2, {2, 3, 0});
    answer(0x2a1a, 0, commonReward(15, 2, 10));
    EXPECT_EQ(logic.saveGirl().GetPassStarByID(2).stars, 3);
    EXPECT_EQ(logic.saveGirl().GetPassStarByID(2).reward_taken, 1);
    EXPECT_EQ(logic.badMan().GetPassStarByID(2).reward_taken, 0);

    answer(0x2a1b, 0, commonReward(5, 1, 250, itemReward(kGift)));
    // The reply carries balances and the sweep records the gain. The earlier rewards left 10 coins
    // and 30 experience, so 250 - 10 = 240 and 30 - 30 = 0.
    EXPECT_EQ(std::pair(logic.sweep.coins, logic.sweep.experience), std::pair(240, 0));
    EXPECT_EQ(logic.sweep.reward.cards.size(), 1u);
}

}  // namespace
