/*
 * Checks the messages of the activities in both directions: the bytes that NetWorker's requests
 * send, and what replies do to the activity data, the role and the screens. A reply body is put
 * together field by field and goes through succeed when the waiting screen must be released, or
 * through push when it must go on waiting. The effects are then read from the activity member,
 * from role and from the recorder seen. That recorder starts afresh with each answer, and so with
 * succeed and push, but collects over several deliver calls. Tests that depend on prices, tiers or
 * texts fill the tables before the reply comes.
 */
#include "ActivityData.h"
#include "ActivityFixture.h"
#include "ActivityTables.h"
#include "ExchangeTables.h"
#include "InvestTables.h"
#include "QXCommonConfigTable.h"
#include "RewardTiers.h"

using namespace QXGame;
using namespace test;

namespace {

class ActivityMessagesTest : public ActivityFixture {
protected:
    // Eight prizes with the ids 11 to 18, 32 bytes in all; the distinct ids make a shifted read
    // visible.
    static std::string wheel() { return u32(11) + u32(12) + u32(13) + u32(14) + u32(15) + u32(16) + u32(17) + u32(18); }

    // A reference, so the tests see what the reply handlers write and can also set state that a
    // handler will read.
    ActivityData& activity = logic.activity();
};

TEST_F(ActivityMessagesTest, RequestsHaveTheirBytes) {
    opponent_brief_info rival{};
    rival.role_id = 0x0102;
    rival.flags = 3;
    // The requests are sent while this array is initialised. A braced list is evaluated from first
    // to last, so the messages come out in the order of the rows and can be compared by index.
    // Numbers travel with the low byte first: 0x0201 in four bytes is 01 02 00 00.
    const struct {
        RequestResult result;
        uint16_t command;
        const char* body;
    } cases[] = {
        {NetWorker::RequestShopBuy(0x0201, 3), 0x26a3, "01020000 03"},
        {NetWorker::RequestBillRechange(0x0201), 0x26a6, "01020000 00000000 00000000"},
        {NetWorker::RequestFlashCard({.pool_kind = 1, .pool_index = 2, .ten_picks = 0}), 0x26b0, "01 02 00"},
        {NetWorker::RequestGirlGoodsList(), 0x2860, "01"},
        {NetWorker::RequestCardGoodsList(), 0x2860, "02"},
        {NetWorker::RequestExchangeGirlGoods({.kind = 2, .goods_id = 9}), 0x2861, "02 09000000"},
        {NetWorker::RequestAdoptImpact(4), 0x2666, "04"},
        {NetWorker::RequestTurnTable({.operation = kWheelEnter, .template_id = 9}), 0x2668, "01 09000000"},
        {NetWorker::RequestCircuseeRoll(99), 0x2867, "63"},
        {NetWorker::RequestActnessAdopt(2), 0x286c, "02"},
        {NetWorker::RequestRankList(kRankOverall), 0x2871, "02"},
        {NetWorker::RequestRankOpponent(kRankByAttack), 0x2872, "01"},
        {NetWorker::RequestRankFight({.role_id = 7, .rank = 0x0102, .rank_type = 2}), 0x2874, "07000000 0201 02"},
        {NetWorker::RequestRankReward(kRankByAttack, 0x0305), 0x2876, "0503 01"},
        {NetWorker::RequestRankBuyCount(5), 0x2877, "05"},
        {NetWorker::RequestExchangeGift(6), 0x3007, "06000000"},
        {NetWorker::RequestBeatRich(true), 0x3013, "01"},
        {NetWorker::RequestAdoptCode(kGiftCode, 0x0807060504030201), 0x3030, "02 0102030405060708"},
        {NetWorker::RequestAdoptInvite(3), 0x3033, "03"},
        {NetWorker::RequestCollectExchange(6, {{7, 8}}), 0x3037, "06000000 01 07000000 08000000"},
        {NetWorker::RequestChildLuck({.operation = kWheelEnter, .reserved = 0, .template_id = 9}), 0x3065,
         "01 00 09000000"},
        {NetWorker::RequestexChangeChild({.piece_id = 1, .pieces_needed = 2, .child_id = 3}), 0x306b,
         "01000000 02 03000000"},
        {NetWorker::RequestGrabHydrangea(9), 0x3083, "09000000"},
        {NetWorker::RequestAdoptHydrangea(9, true), 0x3084, "01 09000000"},
        {NetWorker::RequestHealHydrangea(9, 0x0102), 0x308a, "00 0201 09000000"},
        {NetWorker::RequestGetContester(true, 8), 0x30a4, "0000000000 08 0000000000000000"},
        {NetWorker::RequestGetContester(false, 8), 0x30a5, "0000000000 08 0000000000000000"},
        {NetWorker::RequestContestWith(rival, 7), 0x30a6, "07000000 02010000 01 00000000 00"},
        {NetWorker::RequestContestBuyCount(2), 0x30a8, "02"},
    };
    EXPECT_EQ(NetWorker::RequestRankBuyCount(0), kRequestNotSent);
    // The number of cards travels in one byte, so 256 entries cannot be expressed. The size check
    // below also proves that neither refused request left a message behind.
    EXPECT_EQ(NetWorker::RequestCollectExchange(6, std::vector<card_num_info>(256)), kRequestNotSent);

    const std::vector<SentMessage> messages = sent();
    // This has to stop the test, as a surplus message would make the loop read past the end of
    // cases.
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(cases[i].result, kRequestSent);
        EXPECT_EQ(std::tuple(messages[i].command, messages[i].id, messages[i].body),
                  std::tuple(cases[i].command, kRoleId, hex(cases[i].body)));
    }
}

TEST_F(ActivityMessagesTest, RewardsAreGrantedAndShownAsTheirMessageSays) {
    const std::string list = u8(1) + item(kLantern);
    // Each bit is one visible effect of a reply: the wait ended, item icons shown, the coin total
    // taken over, rising texts shown. A row states the exact set, so an effect too many fails as
    // well as one too few.
    enum { kAnswer = 1, kIcons = 2, kTotals = 4, kRisingTexts = 8, kAll = 15 };
    const struct {
        // The same reward layout has different effects from command to command, which is why the
        // expectation belongs to the row and not to the body.
        uint16_t command;
        std::string body;
        int traits;
        uint32_t userFlags = 0;
    } cases[] = {
        {0x2666, u8(1) + list, kAnswer | kIcons},
        {0x2674, list, kAnswer | kIcons},
        {0x2868, item(kLantern), kIcons},
        {0x286c, u8(3) + list, kAnswer | kIcons, 0x100},
        {0x286c, u8(0) + list, kAnswer | kIcons},
        {0x286c, u8(33) + list, kAnswer | kIcons},
        {0x2876, list, kAnswer | kIcons},
        {0x3006, lanternReward(1), kAll & ~kAnswer},
        {0x3009, lanternReward(20), kAll & ~kAnswer},
        {0x3007, lanternReward(1), kAll},
        {0x3016, item(kLantern), 0},
        {0x301b, lanternReward(1), kTotals},
        {0x3022, lanternReward(1), kTotals},
        {0x3030, u8(1) + list, kAnswer | kIcons, 0x200000},
        {0x3030, u8(2) + list, kAnswer | kIcons, 0x100000},
        {0x3033, list, kAnswer | kIcons},
        {0x3037, lanternReward(1), kAll},
        {0x3059, lanternReward(0), kTotals | kRisingTexts},
        {0x3062, lanternReward(0), kAll},
        {0x306b, lanternReward(0), kAll},
        {0x3073, lanternReward(0), kTotals | kRisingTexts},
        {0x3084, lanternReward(1), kAll & ~kIcons},
        {0x30a7, lanternReward(0), kTotals | kRisingTexts},
    };
    uint32_t lanterns = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.command);
        // The body carries a total of 1200 coins, not a gain, so the purse has to be back at 1000
        // for the change to show in each row.
        role.setCoin(1000);
        role.record().user_flags = 0;
        answer(c.command, 0, c.body);
        // The count runs on over the rows, so each reply must grant exactly one lantern, including
        // those that show nothing.
        EXPECT_EQ(owned(kLantern), ++lanterns);
        EXPECT_EQ((seen.waitEnded == 0 ? kAnswer : 0) | (seen.rewardViews.empty() ? 0 : kIcons) |
                      (role.getCoin() == 1200 ? kTotals : 0) | (seen.flies.empty() ? 0 : kRisingTexts),
                  c.traits);
        // For 0x286c the first byte chooses the flag: 3 sets 0x100, while 0 and 33 grant their
        // items and set none.
        EXPECT_EQ(+role.record().user_flags, c.userFlags);
    }

    // For these six commands the first byte is a kind with limits. In the rows above, 0x3059 and
    // 0x3062 among others grant their reward with a 0 there.
    for (const uint16_t command : {0x3006, 0x3007, 0x301b, 0x3022, 0x3037, 0x3084})
        for (const uint8_t kind : {0, 21}) deliver(command, 0, lanternReward(kind));
    EXPECT_EQ(owned(kLantern), lanterns) << "a kind outside 1..20 grants nothing";
}

TEST_F(ActivityMessagesTest, StatesAreReadFromTheirOffsets) {
    // The fields get different values so that a wrong offset yields a neighbour's number. After
    // the count of 1 comes an entry of 54 bytes: 4, then a name padded to 46, then 4.
    succeed(0x3005, u8(2) + u32(600) + u32(7) + u32(3) + u32(1) + u32(55) + padded("Ann", 46) + u32(9));
    const get_festival_rank_res& rank = activity.festival.rank;
    EXPECT_EQ(std::tuple(+rank.state, rank.seconds_left, rank.own_props, rank.own_rank, rank.ranking.at(0).name.str(),
                         +rank.ranking[0].props),
              std::tuple(2, 600u, 7u, 3u, "Ann", 9u));

    succeed(0x3031, u64(0x1122334455667788) + u32(4) + u32(5));
    EXPECT_EQ(
        std::tuple(+activity.inviteKey.code, +activity.inviteKey.friends_invited, +activity.inviteKey.rewards_claimed),
        std::tuple(0x1122334455667788u, 4u, 5u));

    succeed(0x3057, u32(60) + u32(2) + u16(1) + zeros(6) + u32(648) + padded("Bo", 46));
    const acu_recharge_list& recharges = activity.rechargeRanking;
    EXPECT_EQ(std::tuple(recharges.own_amount, recharges.own_rank, +recharges.ranking.at(0).amount,
                         recharges.ranking[0].name.str()),
              std::tuple(60u, 2u, 648u, "Bo"));

    succeed(0x3072, u32(1) + u32(350));
    EXPECT_EQ(+activity.rebate.diamonds_spent, 350u);
    // Both replies have the same layout but belong to different managers; the thresholds 60 and
    // 300 would show a mix-up.
    succeed(0x3058, u32(4) + u32(kNote) + u32(1) + u32(60) + u32(0));
    succeed(0x3074, u32(4) + u32(kNote) + u32(1) + u32(300) + u32(0));
    EXPECT_EQ(AcuRechargeRewardManager::getInstance()->tiers.at(0).value, 60u);
    EXPECT_EQ(RebateManager::getInstance()->tiers.at(0).value, 300u);

    succeed(0x3052, zeros(4) + u8(3) + u8(2));
    EXPECT_EQ(std::pair(+activity.lottery.round, +activity.lottery.currency), std::pair(3, 2));
    // The third byte says which purse the total belongs to: 2 sets the diamonds to 180, 1 sets the
    // coins to 4000. The second reply must leave the diamonds alone, and its second byte, 7,
    // becomes the sector.
    succeed(0x3053, u8(4) + u8(6) + u8(2) + u32(180));
    succeed(0x3053, u8(5) + u8(7) + u8(1) + u32(4000));
    EXPECT_EQ(std::tuple(+activity.lottery.sector, role.getDiamond(), role.getCoin()), std::tuple(7, 180u, 4000u));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(ActivityMessagesTest, SilentRequestsLeaveTheWaitAlone) {
    const std::string states = u8(1) + u32(16) + u32(90), signIn = u32(0) + u32(1) + u8(3);
    // With these flags off, the data was not asked for by a screen. The replies must still be
    // stored, but must not release a screen that is waiting for something else.
    activity.interactive = activity.signIn.interactive = false;
    push(0x3040, states);
    push(0x3060, signIn);
    EXPECT_EQ(activity.GetActvityStateTime(16), 90u);
    EXPECT_TRUE(activity.IsPopDaySignIn());

    activity.interactive = activity.signIn.interactive = true;
    succeed(0x3040, states);
    succeed(0x3060, signIn);
    // Claiming updates the sign-in data without another 0x3060: nothing is available any more, and
    // the days signed go from 3 to 4.
    succeed(0x3062, lanternReward(0));
    EXPECT_EQ(std::pair(+activity.signIn.info.available, +activity.signIn.info.days_signed), std::pair(0u, 4));
}

TEST_F(ActivityMessagesTest, ActivenessIsCappedAndItsTiersAreClaimedOnce) {
    using enum SActnessData::RewardState;
    fill<QXActnessTable>({"1\ta\t5\t4\t1", "2\thidden\t0\t9\t1", "10\tlater\t10\t10\t30"});
    fill<QXActnessRewardTable>({"1\t20\t0\t0", "2\t30\t0\t0", "3\t100\t0\t0"});
    // One counter byte per task id, 1 to 10. Task 1 reports 9 but counts as 5, giving 5 * 4 = 20;
    // task 2 needs 0 and gives nothing; task 10 gives 1 * 10. That makes 30 points, although task
    // 10 is not among the listed tasks.
    succeed(0x286a, hex("09 09 00 00 00 00 00 00 00 01"));
    EXPECT_EQ(activity.actness.points, 30u);
    ASSERT_EQ(activity.actness.tasks.size(), 1u);
    EXPECT_EQ(activity.actness.tasks[0].done, 5u);
    // With 30 points the tiers at 20 and 30 are open and the one at 100 is not. Claiming tier 2
    // must leave tier 1 claimable.
    succeed(0x286c, u8(2) + u8(0));
    EXPECT_EQ(activity.actness.rewardStates, (std::vector{Claimable, Taken, TooFewPoints}));
    // Now the sum would be 5 * 4 + 10 * 10 = 120, which is cut to 100.
    succeed(0x286a, std::string(10, 10));
    EXPECT_EQ(activity.actness.points, 100u);

    // The reply carries the new diamond total; the text shows the difference to the 100 the
    // fixture gave, which is 30.
    succeed(0x286e, u32(130));
    EXPECT_EQ(flown(), std::vector{30});
    EXPECT_TRUE(role.getUserFlag(1024));
}

TEST_F(ActivityMessagesTest, StarMilestonesOpenWithTheRolesStar) {
    using enum SImpactStarData::State;
    role.setStar(3);
    // A count of 4, then a byte per milestone that is 1 where the reward was taken. With 3 stars,
    // milestones 2 and 3 are open and 4 is not.
    succeed(0x2663, hex("04 01 00 00 00"));
    EXPECT_TRUE(activity.impactStar.hasReward);
    // Only 3 names one of the four milestones. 0 and 5 lie just outside on either side and must
    // change nothing.
    for (const uint8_t star : {0, 3, 5}) succeed(0x2666, u8(star) + u8(0));
    EXPECT_EQ(activity.impactStar.milestones, (std::vector{Taken, Claimable, Taken, StarTooLow}));
    EXPECT_FALSE(activity.impactStar.hasReward);
}

TEST_F(ActivityMessagesTest, TheTurnTableChargesOnceTheFreeDrawsAreUsed) {
    fill<QXCommonConfigTable>({"16\t\t1\t30"});
    role.record().free_lottery_allowed = 1;
    // Operation 1 enters and 0 draws. Entering neither grants the item in its body nor costs
    // anything; the first draw is free, and the second costs the 30 from the table, leaving 70.
    for (const auto& [operation, diamonds, notes] :
         {std::tuple(1, 100u, 0u), {0, 100u, 1u}, {1, 100u, 1u}, {0, 70u, 2u}}) {
        succeed(0x2668, u8(operation) + wheel() + item(kNote));
        EXPECT_EQ(std::pair(role.getDiamond(), owned(kNote)), std::pair(diamonds, notes));
    }
    EXPECT_EQ(flown(), std::vector{-30});
    EXPECT_EQ(activity.turnTable.prizes.at(activity.turnTable.winningIndex), 11u);
}

TEST_F(ActivityMessagesTest, TheChildDrawChargesAfterItsLastFreeDrawAndTradesPieces) {
    const auto reply = [](uint8_t operation, uint8_t freeDraws) {
        return u8(operation) + u8(0) + u8(freeDraws) + u32(40) + wheel() + item(kNote) + zeros(4) + u8(1) + u32(kNote) +
               u8(2) + u32(13001);
    };
    SChildLuckDrawData& draw = activity.childLuck;
    succeed(0x3065, reply(1, 2));
    EXPECT_EQ(std::pair(+draw.exchanges.at(0).child_id, draw.freeDraws), std::pair(13001u, 2u));
    succeed(0x3065, reply(0, 1));
    // A reply tells how many free draws remain after it, so the last free one already says 0. This
    // mark keeps it from being charged; the draw after it also says 0 and costs the 40 named in
    // the reply.
    draw.lastFreeDraw = true;
    succeed(0x3065, reply(0, 0));
    EXPECT_EQ(role.getDiamond(), 100u);
    succeed(0x3065, reply(0, 0));
    EXPECT_EQ(std::pair(role.getDiamond(), owned(kNote)), std::pair(60u, 3u));

    // There is one exchange entry, so index 1 points past the list and must take no pieces. Index
    // 0 then takes 2 of the 3 notes.
    for (const uint32_t chosen : {1, 0}) {
        draw.chosenExchange = chosen;
        succeed(0x306b, lanternReward(0));
    }
    EXPECT_EQ(owned(kNote), 1u) << "only the entry that exists is paid for";
}

TEST_F(ActivityMessagesTest, HouseEventsEndAWaitOnlyWhenTheyAnswer) {
    for (const auto& [command, event] :
         {std::pair<uint16_t, HouseEventData*>{0x2862, &activity.speculate}, {0x2864, &activity.circusee}}) {
        // The byte before the player count tells whether this is an answer: 0 leaves the wait
        // alone and 1 ends it. The 70000 seconds would not fit in 16 bits.
        push(command, u16(3) + u32(70000) + u8(0) + u16(12));
        EXPECT_EQ(std::tuple(event->areaId, event->countdown.seconds, event->players), std::tuple(3u, 70000u, 12u));
        succeed(command, u16(3) + u32(60) + u8(1) + u16(12));

        push(command + 1, u32(role.getCoin() + 50) + u32(13));
        EXPECT_EQ(std::pair(flown(), seen.toasts.size()), std::pair(std::vector{50}, size_t{1}));
        // A total of 5 is below what the role owns, so it must bring no toast and leave the coins
        // as they are. The players are updated all the same, and this fourth message brings the
        // counter to 4.
        push(command + 1, u32(5) + u32(14));
        EXPECT_EQ(std::tuple(event->players, event->changeCounter, seen.toasts.size()), std::tuple(14u, 4u, 0u));
    }
    EXPECT_EQ(role.getCoin(), 1100u);
}

// A consolation is not the area's prize, whether the war's area is still set or its reset came first.
TEST_F(ActivityMessagesTest, TheGuildWarsResultShowsTheRewardThatCame) {
    fill<QXInvestAreaTable>({"3\t\t2\t1\t2\t0\t2000\t500\t30"});
    SCircuseeData& war = activity.circusee;
    for (const uint16_t area : {3, 0}) {
        war.Start({area, 60, 0, 0});
        // The gain shown is the new total less the old one, 700, and not a value from the area's
        // table row. The result also clears the area and sets the end to the present time, with
        // area 3 and area 0 alike.
        push(0x2866, u8(1) + u32(role.getCoin() + 700) + u32(5001) + u8(87));
        EXPECT_EQ(
            std::tuple(+war.result.coins, +war.result.girl_template_id, +war.result.roll, war.areaId, war.endStamp),
            std::tuple(700u, 5001u, 87, 0u, kNow));
    }
    // A first byte of 3 leaves the coins at 1000 + 2 * 700, despite the total of 99999.
    push(0x2866, u8(3) + u32(99999) + zeros(5));
    EXPECT_EQ(role.getCoin(), 2400u);
}

TEST_F(ActivityMessagesTest, TheFestivalsLastDayPointsAtItsProp) {
    fill<QXCommonConfigTable>({"60\t\t2\ta|b|c|d", "61\t\t2\t1|140102|3|4", "17\t\t2\tpreset"});
    SFestivalData& festival = activity.festival;
    role.setStrength(33);
    push(0x3006, lanternReward(1));
    EXPECT_EQ(role.getStrength(), 33u);

    // Exactly 86400 seconds left does not yet count as the last day. One second later the second
    // entry of row 61, the lantern, is pointed at.
    push(0x3008, u8(5) + u32(86400) + u32(0) + u32(0));
    EXPECT_EQ(std::pair(festival.GetMainLayerTipProp(), festival.GetFestivalLottoryTip()),
              std::pair(0u, std::string("b")));
    engine::Clock::advance(1);
    EXPECT_EQ(festival.GetMainLayerTipProp(), kLantern);
    push(0x3008, u8(5) + u32(0) + u32(77) + u32(0));
    EXPECT_EQ(std::tuple(festival.propId, festival.GetMainLayerTipProp(), festival.GetFestivalLottoryTip()),
              std::tuple(0u, 77u, "preset"));

    fill<QXExchangeGiftTable>({"6\t140101\t3\t140102\t0"});
    give(kNote, 5);
    // The exchange costs 3 notes, and just one of the two reward kinds pays for it: 5 - 3 = 2
    // remain.
    succeed(0x3007, lanternReward(7, 6));
    succeed(0x3007, lanternReward(8, 6));
    EXPECT_EQ(owned(kNote), 2u);
}

TEST_F(ActivityMessagesTest, CollectionsAreListedByTabWhileTheActivityRuns) {
    fill<QXExchangeCollectTable>({"1\t2\t1\t1\t0\t1\t0", "2\t2\t1\t1\t0\t1\t0", "3\t5\t1\t1\t0\t1\t0"});
    activity.UpdateActvityState({{{14, 100}}});
    engine::Clock::advance(40);
    // Entry 4 has no table row and 3 belongs to tab 5, so tab 2 gets 2 and 1, in reverse order of
    // arrival.
    succeed(0x3035, u8(4) + u32(1) + u32(2) + u32(3) + u32(4));
    std::vector<uint32_t> ids;
    activity.collect.GetCardListByType(2, ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 1}));

    // 40 + 60 seconds use up the 100 of the activity, and the list call must also empty the vector
    // it is handed.
    engine::Clock::advance(60);
    EXPECT_EQ(activity.collect.GetLeftTime(), 0u);
    activity.collect.GetCardListByType(2, ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(ActivityMessagesTest, ATierReachedOpensItsDialog) {
    push(0x3059, lanternReward(0, 60));
    // These go through deliver so that seen keeps the dialogs already recorded. The reward cards,
    // in contrast, are replaced by the second reply, which leaves one.
    deliver(0x3073, 0, lanternReward(0, 300));
    deliver(0x3073, 0, lanternReward(0, 500));
    EXPECT_EQ(seen.taskRewards, (decltype(seen.taskRewards){{10, 60}, {6, 300}, {6, 500}}));
    EXPECT_EQ(activity.rebateReward.cards.size(), 1u);
}

TEST_F(ActivityMessagesTest, TheFreeVipDayStartsOnceAndTheServerHearsOfIt) {
    EXPECT_TRUE(activity.freeVip.CheckStart());
    // The second call must neither start the day again nor send another message, hence the single
    // one expected below.
    EXPECT_FALSE(activity.freeVip.CheckStart());
    EXPECT_EQ(activity.freeVip.GetFreeVipLeftTime(), 86400u);
    const std::vector<SentMessage> messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(std::pair(+messages[0].command, messages[0].body), std::pair(0x2c1b, u32(0x20000000) + zeros(8)));
}

}  // namespace
