/*
 * Each test puts a page on screen, taps its controls by name or position, reads the requests the
 * page sent and answers them as the server would. Taking the messages with sent() also empties the
 * list, so every opening helper takes the entry request first and later counts cover only what the
 * test itself caused. Replies are built byte by byte, in the order the handlers read them. Waits
 * stand for animation time: a draw's request leaves only after the light has run, so they can't be
 * shortened freely. Role, activity and ball data are shared game state, which tests set before the
 * page is made.
 */
#include "ActivityData.h"
#include "Countdown.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "QXActivityChildLuckDraw.h"
#include "QXActivityCollect.h"
#include "QXActivityCollectCell.h"
#include "QXActivityGirlChooseDialog.h"
#include "QXActivityHydrangea.h"
#include "QXActivityHydrangeaCell.h"
#include "QXActivityLottery.h"
#include "QXActivityTurnTable.h"
#include "QXHealHydrangeaDialog.h"
#include "QXHydrangeaData.h"
#include "QXMicroCardUI.h"
#include "QXSelectListUI.h"
#include "ScreenTest.h"
#include "engine/Clock.h"

namespace {

using QXGame::Logic;

constexpr uint32_t kPrizes[] = {141202, 141201, 141501, 141401, 141301, 143101, 148101, 141302};

// Lays out the reply as the operation byte, the eight card ids in wheel order, then a 24-byte
// record starting with the granted card. An entry reply grants nothing and leaves it at 0.
std::string wheelBody(uint8_t operation, uint32_t granted = 0) {
    std::string body = test::u8(operation);
    for (const uint32_t card : kPrizes) body += test::u32(card);
    return body + test::record(24, {{0, test::u32(granted)}});
}

class Draws : public test::ScreenTest {
protected:
    // An ASSERT that fails in here leaves only this helper, not the test that called it. The free
    // draw counters must be in the role's record before the call, since the label is filled while
    // the page opens.
    void openTurnTable() {
        connect();
        place(QXActivityTurnTable::CreateLayer());
        wait(0.1);
        const auto entry = sent();
        ASSERT_EQ(entry.size(), 1u);
        EXPECT_EQ(entry[0].body, test::u8(kWheelEnter) + test::u32(0));
        deliver(Cmd::TurnTable, 0, wheelBody(kWheelEnter));
        wait(0.2);
    }
    /// Presses the button and lets the light run out; returns what was sent.
    std::vector<test::SentMessage> press() {
        tap("onGo");
        wait(3);
        return sent();
    }
    // Returns 0 unless exactly one message of five bytes was sent, so comparing the result with a
    // card also proves that there was a single, well-formed draw request. The card follows the
    // operation byte, at an odd offset, hence the memcpy.
    static uint32_t prizeOf(const std::vector<test::SentMessage>& messages) {
        if (messages.size() != 1 || messages[0].body.size() != 5) return 0;
        uint32_t card = 0;
        std::memcpy(&card, messages[0].body.data() + 1, 4);
        return card;
    }
};

TEST_F(Draws, TheTurnTableAsksForTheAnnouncedPrizeAgainAfterAnyFailure) {
    role.record().free_lottery_allowed = 3;
    role.record().free_lottery_used = 0;
    openTurnTable();
    EXPECT_EQ(textOf("m_pLeftCount"), "3");
    // Read before the first press, because every later request is compared with this same card.
    const uint32_t announced = Logic().activity().turnTable.prizes[Logic().activity().turnTable.winningIndex];
    EXPECT_EQ(announced, kPrizes[0]);

    // One failure is the server's own refusal, the other a reply of the wrong size. Neither may
    // use up a free draw, so the count stays 3 and the next press asks for the same card.
    for (const int failure : {int{ResultCode::LotteryOutOfSync}, int{ResultCode::BodySizeMismatch}}) {
        SCOPED_TRACE(failure);
        EXPECT_EQ(prizeOf(press()), announced);
        deliver(Cmd::TurnTable, failure);
        wait(0.2);
        EXPECT_EQ(role.record().free_lottery_used, 0u);
        EXPECT_EQ(textOf("m_pLeftCount"), "3");
    }
    // Only this accepted draw counts: 3 allowed less 1 used shows 2.
    EXPECT_EQ(prizeOf(press()), announced);
    deliver(Cmd::TurnTable, 0, wheelBody(kWheelDraw, announced));
    wait(0.2);
    EXPECT_EQ(textOf("m_pLeftCount"), "2");
}

TEST_F(Draws, AfterTheLastFreeDrawThePageWarnsOnceAndThenCharges) {
    role.record().free_lottery_allowed = 1;
    role.record().free_lottery_used = 0;
    role.setDiamond(100);
    openTurnTable();
    ASSERT_EQ(prizeOf(press()), kPrizes[0]);
    deliver(Cmd::TurnTable, 0, wheelBody(kWheelDraw, kPrizes[0]));
    wait(0.2);
    // With no free draw left, the label turns from the count to the price, 20 diamonds. The draw
    // just made was free, so all 100 are still there.
    EXPECT_EQ(textOf("m_pLeftCount"), "20");
    EXPECT_EQ(role.getDiamond(), 100u);

    // The first press after the free draws sends nothing and only warns. Answering yes doesn't
    // draw either: the next press must send exactly one request, or prizeOf would give 0.
    EXPECT_TRUE(press().empty());
    EXPECT_TRUE(shows("免费抽奖次数已用完"));
    tap("onYes");
    ASSERT_EQ(prizeOf(press()), kPrizes[0]);
    deliver(Cmd::TurnTable, 0, wheelBody(kWheelDraw, kPrizes[0]));
    // 100 less the price of 20.
    EXPECT_EQ(role.getDiamond(), 80u);

    // One diamond short of the price, so the press is stopped on the page and no request goes out.
    role.setDiamond(19);
    EXPECT_TRUE(press().empty());
    EXPECT_TRUE(shows("钻石不足"));
}

/// The server renews the free draws at midnight, and the page with it: until the new day's counters come, a press
/// neither draws nor warns, and the draw after them is free.
TEST_F(Draws, AcrossMidnightTheTurnTableWaitsForTheNewDaysFreeDraws) {
    role.record().free_lottery_allowed = 1;
    role.record().free_lottery_used = 1;
    role.setDiamond(10);  // too few for a paid draw
    openTurnTable();
    EXPECT_EQ(textOf("m_pLeftCount"), "20");

    QXGame::ActivityData& activity = Logic().activity();
    // Sets the clock to the last second before a local midnight, so that the wait of 1.5 seconds
    // crosses it.
    activity.SetServerTime(QXGame::LocalMidnight(activity.GetServerTime() + 36 * 3600) - 1);
    wait(1.5);
    // Crossing midnight makes the page ask for the role anew, once. The press below is made while
    // that request is unanswered; with 10 diamonds it would otherwise complain that they are too
    // few.
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].command, static_cast<uint16_t>(Cmd::UseRole));
    EXPECT_TRUE(press().empty());
    EXPECT_FALSE(shows("钻石不足"));

    // Offsets of the two one-byte counters within the 197-byte role record.
    constexpr size_t kFreeDrawsAllowed = 141, kFreeDrawsUsed = 142;
    const std::string renewed = test::record(
        197,
        {{0, test::u32(kRoleId)}, {60, test::u32(1)}, {kFreeDrawsAllowed, test::u8(2)}, {kFreeDrawsUsed, test::u8(0)}});
    deliver(Cmd::UseRole, 0, renewed + test::u32(0) + test::zeros(2) + test::u16(0));
    wait(0.2);
    // 2 allowed and 0 used. The label is back from the price to the count, without the page being
    // opened again.
    EXPECT_EQ(textOf("m_pLeftCount"), "2");
    ASSERT_EQ(prizeOf(press()), kPrizes[0]);
    deliver(Cmd::TurnTable, 0, wheelBody(kWheelDraw, kPrizes[0]));
    wait(0.2);
    EXPECT_EQ(textOf("m_pLeftCount"), "1");
    // Still the 10 from the start, so the draw after midnight was free.
    EXPECT_EQ(role.getDiamond(), 10u);
}

// On a ring of eight, going on from 5 to 2 takes 5 steps, and two laps add 16, which makes 21.
// When start and target are the same, just the 16 remain. The lottery's 1665 degrees are four
// turns of 360 and 225 more, five eighths of a turn, the way on from 6 to 3.
TEST_F(Draws, TheLightRunsTwoLapsAndOnToTheTarget) {
    EXPECT_EQ(LightRun::StepsTo(5, 2), 21);
    EXPECT_EQ(LightRun::StepsTo(2, 2), 16);
    EXPECT_EQ(QXActivityLottery::TurnBetween(6, 3), 1665);
}

// The third byte is the number of free draws, which the page shows as its count; the eight cards
// follow in the same order as on the wheel.
std::string childBody(uint8_t operation, uint8_t freeDraws) {
    std::string body = test::u8(operation) + test::u8(0) + test::u8(freeDraws) + test::u32(25);
    for (const uint32_t card : kPrizes) body += test::u32(card);
    body += test::zeros(24 + 4);
    return body + test::u8(1) + test::u32(148201) + test::u8(10) + test::u32(1201);
}

TEST_F(Draws, AChildDrawThatIsNotAcceptedLeavesNoFreeDrawBehindIt) {
    connect();
    // Marks the activity as running for an hour before the dialog is opened.
    Logic().activity().UpdateActvityState({{{{QXGame::kChildLuckActivity, 3600}}}});
    QXActivityChildLuckDraw::ShowDialog();
    wait(0.1);
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::ChildLuck, 0, childBody(kWheelEnter, 1));
    wait(0.2);
    EXPECT_EQ(textOf("m_pLeftCount"), "1");

    for (const int failure : {int{ResultCode::ActivityOver}, int{ResultCode::BodySizeMismatch}}) {
        tap("onGo");
        // The flag is raised at the press, well before the request leaves, so each way a draw can
        // end without success has to lower it again.
        EXPECT_TRUE(Logic().activity().childLuck.lastFreeDraw);
        wait(3);
        ASSERT_EQ(sent().size(), 1u);
        deliver(Cmd::ChildLuck, failure);
        EXPECT_FALSE(Logic().activity().childLuck.lastFreeDraw);
    }
    tap("onGo");
    // Leaves the page before the light stops. No reply will come to lower the flag, so closing the
    // page has to do it.
    engine::director().popScene();
    frame();
    EXPECT_FALSE(Logic().activity().childLuck.lastFreeDraw) << "left while the light ran";
}

class Lottery : public test::ScreenTest {
protected:
    // The reply gives the round to be played next, and that round decides the stake. Coins must be
    // set before the call, since the page shows its balance from them.
    void openLottery(uint8_t round) {
        connect();
        Logic().activity().UpdateActvityState({{{{QXGame::kLotteryActivity, 3600}}}});
        place(QXActivityLottery::CreateLayer());
        wait(0.1);
        ASSERT_EQ(sent().size(), 1u);
        deliver(Cmd::EnterLottery, 0, test::u32(0) + test::u8(round) + test::u8(kLotteryCoins));
        wait(0.2);
    }
};

TEST_F(Lottery, TheStakeLeavesAtThePressAndARefusedSpinPutsItBack) {
    role.setCoin(10000);
    openLottery(1);
    EXPECT_EQ(textOf("m_pZuanShiOrJInBiNum"), "10000");
    // Round 1 costs 2000, so 10000 drops to 8000 at the press. Both failures must bring back the
    // full stake, or the second pass would start from too little and fail.
    for (const int failure : {int{ResultCode::NotEnoughCoins}, int{ResultCode::BodySizeMismatch}}) {
        tap("Action");
        EXPECT_EQ(textOf("m_pZuanShiOrJInBiNum"), "8000");
        ASSERT_EQ(sent().size(), 1u);
        deliver(Cmd::DoLottery, failure);
        // The balance is compared only after the time a spin takes, and by then a refused spin
        // must have left no pick-ups either.
        wait(3.5);
        EXPECT_EQ(textOf("m_pZuanShiOrJInBiNum"), "10000");
        EXPECT_TRUE(findAll<QXTouchSprite>().empty()) << "nothing was won";
    }

    tap("Action");
    ASSERT_EQ(sent().size(), 1u);
    role.setCoin(8000);  // as the handler would, before it sets what the server paid out
    // The last number is the new balance, not the win: 10400 less 8000 is 2400 won. That would be
    // 48 pick-ups of 50 coins, more than the page puts out at once, so the count stops at
    // kMostPickUps.
    deliver(Cmd::DoLottery, 0, test::u8(2) + test::u8(1) + test::u8(kLotteryCoins) + test::u32(10400));
    wait(4.5);
    EXPECT_EQ(role.getCoin(), 10400u);
    EXPECT_EQ(findAll<QXTouchSprite>().size(), QXActivityLottery::kMostPickUps) << "48 asked for";
    EXPECT_EQ(textOf("m_pZuanShiOrJInBiNum"), "8000") << "until the pick-ups are collected";
}

/// A pick-up touched on its way to the balance, while the next spin turns, leaves that spin's win as it is: a small
/// win rains a few, not the whole balance.
TEST_F(Lottery, APickUpTouchedInFlightLeavesTheNextWinAlone) {
    role.setCoin(10000);
    openLottery(1);
    tap("Action");
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::DoLottery, 0, test::u8(2) + test::u8(1) + test::u8(kLotteryCoins) + test::u32(10400));
    wait(4.5);
    ASSERT_FALSE(findAll<QXTouchSprite>().empty());
    tap(findAll<QXTouchSprite>().front()->boxInWorld().centre());  // every one flies to the balance
    wait(0.1);

    // The second round's stake comes from the table, so the expected win below holds whatever the
    // round costs.
    const RouletteRecord* second = QXRouletteTable::getInstance()->getRecordPtr(kLotteryCoins, 2);
    ASSERT_TRUE(second);
    tap("Action");
    ASSERT_EQ(sent().size(), 1u);
    // Exactly three pick-ups' worth. The reply's balance is 10400 less the stake plus this, so
    // three sprites at the end mean the win was worked out from this spin alone.
    const uint32_t smallWin = 3 * QXActivityLottery::kCoinsPerPickUp;
    deliver(Cmd::DoLottery, 0,
            test::u8(3) + test::u8(2) + test::u8(kLotteryCoins) + test::u32(10400 - second->cost + smallWin));
    wait(0.1);  // the wheel turns, and the pick-ups still fly
    const auto flying = findAll<QXTouchSprite>();
    // The test proves something only if pick-ups of the first win are still in the air while the
    // second spin turns.
    ASSERT_FALSE(flying.empty());
    tap(flying.back()->boxInWorld().centre());
    wait(4.5);
    EXPECT_EQ(findAll<QXTouchSprite>().size(), 3u);
}

TEST_F(Lottery, WithoutARoundToPlayNothingIsSent) {
    // Far more than a stake, so the missing round alone can be what stops the spin.
    role.setCoin(1000000);
    openLottery(6);
    EXPECT_TRUE(shows("剩余次数：0次"));
    tap("Action");
    EXPECT_TRUE(sent().empty());
}

class Collections : public test::ScreenTest {
protected:
    void openTab(uint32_t preset) {
        connect();
        Logic().activity().UpdateActvityState({{{{QXGame::kCollectActivity, 3600}}}});
        // The preset must be set before the page is created. The page uses it once and puts it
        // back to 0, as the first test below checks.
        Logic().activity().collect.presetTab = preset;
        place(QXActivityCollect::CreateLayer());
        wait(0.1);
        ASSERT_EQ(sent().size(), 1u);
        deliverList();
    }
    // A count byte followed by that many exchange ids. Delivering it again makes the page build
    // its lines anew.
    void deliverList() {
        deliver(Cmd::CollectList, 0, test::u8(3) + test::u32(2) + test::u32(9) + test::u32(10));
        wait(0.2);
    }
};

TEST_F(Collections, ThePageAppliesTheExchangeThoughTheListWasMadeAnewMeanwhile) {
    // Clears whatever the sample role holds of this card, so that 7 is the exact number and 2 are
    // left after handing in 5.
    role.inventory().consumeItemCard(143101, role.inventory().getSCard(143101)->getNum());
    role.addCard(143101, 7, 0);
    role.setCoin(100000);
    openTab(3);
    EXPECT_TRUE(shows("5/5"));
    EXPECT_EQ(Logic().activity().collect.presetTab, 0u);
    tap({406, 220});
    const auto request = sent();
    ASSERT_EQ(request.size(), 1u);
    // The exchange id, the number of entries, then card and amount for each. Stacked cards go as
    // one entry with their card id and an amount of 5.
    EXPECT_EQ(request[0].body, test::u32(9) + test::u8(1) + test::u32(143101) + test::u32(5));

    // The list arrives between request and reply, so the line that asked is gone by the time the
    // answer comes. The result has to be applied by exchange id, not through that line.
    deliverList();
    deliver(Cmd::CollectExchange, 0, test::u8(10) + test::u32(9) + test::zeros(12) + test::u8(0));
    wait(0.2);
    EXPECT_EQ(role.inventory().getSCard(143101)->getNum(), 2u);
    tap("m_pSelectButton4");
    EXPECT_TRUE(shows("2/5"));
}

TEST_F(Collections, ALevelledCopyChosenByHandIsHandedInWithTheFreshOnes) {
    role.setCoin(100000);
    constexpr uint32_t kFresh1 = 900001, kFresh2 = 900002, kLevelled = 900003;
    // Three copies of one girl, each with its own id. Only the levelled one has to be picked by
    // hand.
    for (const uint32_t id : {kFresh1, kFresh2, kLevelled}) role.addCard(11001, id, RepGlmInfo{});
    role.inventory().getDCard(kLevelled)->getInfo().level = 5;
    connect();
    Logic().activity().UpdateActvityState({{{{QXGame::kCollectActivity, 3600}}}});
    place(QXActivityCollect::CreateLayer());
    wait(0.1);
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::CollectList, 0, test::u8(1) + test::u32(2));
    wait(0.2);
    EXPECT_TRUE(shows("2/3")) << "the levelled copy is not chosen by itself";

    QXMicroCardUI* need = nullptr;
    for (QXMicroCardUI* card : findAll<QXMicroCardUI>())
        if (card->tag() == 1) need = card;
    ASSERT_TRUE(need);
    tap(need->boxInWorld().centre());
    auto* picker = find<QXSelectListUI>();
    ASSERT_TRUE(picker);
    auto* line = find<QXActivityCollectCell>();
    // Hands over the choice as the picker would on confirming, then closes the picker by hand; the
    // extra frame lets the line redraw.
    line->onMultiSelect(true, {role.inventory().getDCard(kFresh1), role.inventory().getDCard(kFresh2),
                               role.inventory().getDCard(kLevelled)});
    picker->removeFromParent();
    frame();
    EXPECT_TRUE(shows("3/3"));

    tap("m_pExchangeButton");  // the one line, on the bottom edge
    const auto request = sent();
    ASSERT_EQ(request.size(), 1u);
    // Girls are named one by one, by their own id with an amount of 1, unlike the stacked cards
    // above.
    EXPECT_EQ(request[0].body, test::u32(2) + test::u8(3) + test::u32(kFresh1) + test::u32(1) + test::u32(kFresh2) +
                                   test::u32(1) + test::u32(kLevelled) + test::u32(1));
    deliver(Cmd::CollectExchange, 0, test::u8(10) + test::u32(2) + test::zeros(12) + test::u8(0));
    EXPECT_FALSE(role.inventory().getDCard(kLevelled));
}

TEST_F(Collections, TooFewCopiesOfAGirlAreRefusedBeforeAsking) {
    // Enough coins, so the refusal can come only from the number of cards.
    role.setCoin(100000);
    openTab(0);
    EXPECT_FALSE(shows("3/3"));
    tap("m_pExchangeButton");  // the one line, on the bottom edge
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(shows("兑换卡牌数量不足"));
}

// The braces zero every field first, so those not set here are 0.
db_hydrangea_struct ballOf(uint32_t id, uint16_t hp, uint32_t owner) {
    db_hydrangea_struct ball{};
    ball.ball_id = id;
    ball.grade = 1;
    ball.template_id = 141201;
    ball.hp = hp;
    ball.owner_id = owner;
    return ball;
}

/// A ball that misses fewer points than a step starts at what it misses, and is healed by that.
TEST_F(Draws, AHealIsOfAtMostWhatTheBallMisses) {
    connect();
    role.setCoin(5000);
    Logic().hydrangea().ResetData();
    // The ball has 995 of 1000 points. The dialog starts at the missing 5, not at the usual step
    // of 10, and at 10 coins a point that costs 50.
    Logic().hydrangea().Update(std::vector{ballOf(4, 995, role.GetRoleID())});
    QXHealHydrangeaDialog::ShowDialog(4);
    wait(1);
    EXPECT_EQ(textOf("m_pBuyCount"), "5");
    EXPECT_EQ(textOf("m_pBuyCost"), "50");
    tap("onAdd");
    EXPECT_TRUE(shows("已达到最大上限"));
    EXPECT_EQ(textOf("m_pBuyCount"), "5");
    tap("onBuy");
    const auto heal = sent();
    ASSERT_EQ(heal.size(), 1u);
    // A zero byte, the points to heal and the ball id.
    EXPECT_EQ(heal[0].body, test::u8(0) + test::u16(5) + test::u32(4));
}

TEST_F(Draws, HealingAnotherPlayersBallAsksFirst) {
    connect();
    role.setCoin(5000);
    Logic().hydrangea().ResetData();
    // The owner is someone other than the role, so the first press asks for consent and sends
    // nothing. The ball misses 500 points, so the full step of 10 is healed after the yes.
    Logic().hydrangea().Update(std::vector{ballOf(4, 500, 800001)});
    QXHealHydrangeaDialog::ShowDialog(4);
    wait(1);
    tap("onBuy");
    EXPECT_TRUE(shows("不属于你"));
    EXPECT_TRUE(sent().empty());
    tap("onYes");
    const auto heal = sent();
    ASSERT_EQ(heal.size(), 1u);
    EXPECT_EQ(heal[0].body, test::u8(0) + test::u16(10) + test::u32(4));
}

TEST_F(Draws, AGrabNamesItsBallThoughAPushMovedTheRows) {
    Logic().hydrangea().ResetData();
    Logic().hydrangea().Update(std::vector{ballOf(4, 100, 0), ballOf(5, 100, 0)});
    auto* line = place(QXActivityHydrangeaCell::CreateCell(0));
    std::vector<uint32_t> grabbed;
    line->onGrab = [&grabbed](uint32_t id) { grabbed.push_back(id); };
    // A ball pushed with template 0 is taken out of the list, which moves ball 5 up into row 0.
    db_hydrangea_struct gone = ballOf(4, 0, 0);
    gone.template_id = 0;
    Logic().hydrangea().Update(std::vector{gone});  // row 0 now holds ball 5, but the line still shows 4
    tap("onReward");
    // The cell must keep the id it was filled with; looking up row 0 at the tap would grab ball 5.
    EXPECT_EQ(grabbed, std::vector<uint32_t>{4});
}

class Circusee : public test::ScreenTest {
protected:
    // Dates the offer back by secondsAgo before the dialog opens, since the time left is counted
    // from the end stamp and not from the opening.
    void offer(uint8_t roll, uint32_t secondsAgo) {
        connect();
        QXGame::SCircuseeData& war = Logic().activity().circusee;
        war.result = {circusee_over_info::kWonWithGirl, 12000, 13002, roll};
        war.endStamp = QXGame::LocalNow() - secondsAgo;
        QXActivityGirlChooseDialog::ShowDialog();
        wait(1.2);
    }
};

TEST_F(Circusee, TheRollFlipsFiveTimesAndThenShowsTheServersDigits) {
    offer(47, 0);
    tap("onYes");
    const auto rolled = sent();
    ASSERT_EQ(rolled.size(), 1u);
    // The roll was settled by the server and is sent back as it came. 47 then shows as 4 and 7
    // once the flips are over.
    EXPECT_EQ(rolled[0].body, test::u8(47));
    wait(1.3);
    EXPECT_EQ(textOf("m_pNumber1"), "4");
    EXPECT_EQ(textOf("m_pNumber2"), "7");
    EXPECT_FALSE(find("onYes")) << "once chosen";
}

TEST_F(Circusee, LeftAloneItRollsByItselfAndThenGoes) {
    offer(5, 0);
    // Together with the 1.2 seconds in offer, 25.2 have passed without a roll. It comes within the
    // next two, and the dialog closes in the five after that.
    wait(24);
    EXPECT_TRUE(sent().empty());
    wait(2);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(textOf("m_pNumber2"), "5");
    wait(5);
    EXPECT_FALSE(find<QXActivityGirlChooseDialog>());
}

TEST_F(Circusee, AnOfferThatCameTooLongAgoIsNotShownAndAClockJumpStillRolls) {
    // 31 seconds is past the life of an offer, so the dialog doesn't stay open at all.
    offer(47, 31);
    EXPECT_FALSE(find<QXActivityGirlChooseDialog>());

    offer(47, 0);
    // The jump passes both the moment of the automatic roll and the end of the offer in one step.
    // The roll must still be sent, once, before the dialog closes.
    engine::Clock::advance(40);
    wait(1.5);
    EXPECT_FALSE(find<QXActivityGirlChooseDialog>());
    const auto rolled = sent();
    ASSERT_EQ(rolled.size(), 1u) << "the chance is taken for the player before the offer goes";
    EXPECT_EQ(rolled[0].body, test::u8(47));
}

}  // namespace
