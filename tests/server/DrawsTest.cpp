/*
 * Plays draws, exchanges, ball grabs and a timed roll through the client's own requests and checks
 * what the server decides. The fixtures each enter a new role, and the tests then use stage to put
 * the server into a known state before sending requests. Result codes tell the refusals apart,
 * while balances and owned cards show whether a refusal has cost anything. Many tests end with
 * restart and enter, in that order, so that the last checks read what the server stored and not
 * what the client worked out for itself.
 */
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetFestival.h"
#include "NetHouseEvents.h"
#include "NetHydrangea.h"
#include "NetWheels.h"
#include "QXHydrangeaData.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

constexpr uint32_t kDrawPrice = 20;

// The server announces the winning prize before the draw, and the client must name that same card
// to be served. The announcement moves on with each accepted draw, so announced() is read afresh
// every time. It throws while the prize list is empty, so a test has to enter the wheel before it
// draws.
class Draws : public test::ServerTest {
protected:
    Draws() { enterNewRole(); }

    const QXGame::STurnTableData& wheel() { return logic.activity().turnTable; }
    uint32_t announced() { return wheel().prizes.at(wheel().winningIndex); }
    int turn(uint8_t operation, uint32_t card) { return ask(NetWheels::RequestTurnTable({operation, card})); }
    int draw() { return turn(kWheelDraw, announced()); }
};

TEST_F(Draws, TheTurnTableGivesWhatItAnnouncedFreeAndThenForDiamonds) {
    stage("free-draws 1");
    // Enough for one paid draw at 20 and not for a second. Logging out and in again brings the
    // client the staged values.
    stage("diamonds 30");
    logOut();
    enter();
    ASSERT_EQ(turn(kWheelEnter, 0), 0);
    ASSERT_EQ(wheel().prizes.size(), 8u);

    const uint32_t first = announced();
    // The local name hides the fixture's owned(), hence the this-> here and below.
    const uint32_t owned = this->owned(first);
    // Picks a card that is sure to differ from the announced one, whichever that is.
    EXPECT_EQ(turn(kWheelDraw, first == 141201 ? 141501 : 141201), ResultCode::LotteryOutOfSync);
    EXPECT_EQ(announced(), first) << "a refused draw changes nothing";
    EXPECT_EQ(draw(), 0);
    EXPECT_EQ(this->owned(first), owned + 1);
    EXPECT_EQ(role.getDiamond(), 30u) << "the free draw";

    EXPECT_EQ(draw(), 0);
    EXPECT_EQ(role.getDiamond(), 30u - kDrawPrice);
    EXPECT_EQ(draw(), ResultCode::NotEnoughDiamonds);
    EXPECT_EQ(role.getDiamond(), 30u - kDrawPrice);

    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 30u - kDrawPrice);
    // The paid draw must not count here, so the free one is the only draw recorded.
    EXPECT_EQ(valueOf(role.record().free_lottery_used), 1u);
}

TEST_F(Draws, TheLotteryPaysTheStakeTimesTheSectorRoundByRound) {
    stage("coins 10000");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterLottery)), 0);
    EXPECT_EQ(valueOf(logic.activity().lottery.round), 1u);
    EXPECT_EQ(valueOf(logic.activity().lottery.currency), kLotteryCoins);

    // Percentages of the stake, indexed by the sector that the server picked. For sector 2 the
    // balance is 10000 - 2000 + 2000 * 130 / 100 = 10600.
    const uint32_t multipliers[] = {110, 120, 130, 150, 180, 200, 300, 500};
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::DoLottery)), 0);
    const lottery_state spun = logic.activity().lottery;
    EXPECT_EQ(valueOf(spun.round), 2u);
    EXPECT_EQ(uint32_t{spun.balance}, 10000u - 2000 + 2000 * multipliers[spun.sector] / 100);
    EXPECT_EQ(role.getCoin(), valueOf(spun.balance));

    // Less than the stake of 2000. The refusal must not use up a round, or the loop below would
    // run out before its fourth spin.
    stage("coins 100");
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::DoLottery)), ResultCode::NotEnoughCoins);
    stage("coins 1000000");
    for (int round = 2; round <= 5; ++round) ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::DoLottery)), 0);
    // All five rounds are played. A further spin must be refused without taking the stake, however
    // many coins are left.
    const uint32_t after = role.getCoin();
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::DoLottery)), ResultCode::NoLotteryRecord);
    EXPECT_EQ(role.getCoin(), after);

    // With the lottery closed the stored round is still reported as 6, but a spin is now refused
    // because the activity is over, not because the rounds have run out.
    stage("activity 16 0");
    restart();
    enter();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterLottery)), 0);
    EXPECT_EQ(valueOf(logic.activity().lottery.round), 6u);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::DoLottery)), ResultCode::ActivityOver);
}

}  // namespace

namespace {

constexpr uint32_t kBeiBeiPiece = 148201, kBeiBei = 1201, kNote = 148101;

// Works by the same rule as the turn table: a draw must name the prize already announced, and the
// prizes have to be fetched by an enter request first.
class ChildDraw : public test::ServerTest {
protected:
    ChildDraw() { enterNewRole(); }

    const QXGame::SChildLuckDrawData& state() { return logic.activity().childLuck; }
    uint32_t announced() { return state().prizes.at(state().winningIndex); }
    int draw(uint32_t card) { return ask(NetWheels::RequestChildLuck({kWheelDraw, 0, card})); }
};

TEST_F(ChildDraw, TwoFreeDrawsAndThenTheServersOwnPrice) {
    // Covers two draws at 25 after the free ones: 60, 35, 10. The third paid draw is then refused.
    stage("diamonds 60");
    ASSERT_EQ(ask(NetWheels::RequestChildLuck({kWheelEnter, 0, 0})), 0);
    EXPECT_EQ(state().freeDraws, 2u);
    EXPECT_EQ(valueOf(state().price), 25u) << "not the turn table's 20";
    ASSERT_EQ(state().exchanges.size(), 3u);

    EXPECT_EQ(draw(announced() == kNote ? kBeiBei : kNote), ResultCode::LuckyChildMismatch);
    // The values are the free draws left after each turn. The mark is set before the second draw,
    // the one that brings the count to 0.
    for (uint32_t left : {1u, 0u}) {
        logic.activity().childLuck.lastFreeDraw = left == 0;  // as the page marks the last free one
        ASSERT_EQ(draw(announced()), 0);
        EXPECT_EQ(state().freeDraws, left);
    }
    EXPECT_EQ(role.getDiamond(), 60u);
    ASSERT_EQ(draw(announced()), 0);
    EXPECT_EQ(role.getDiamond(), 35u);
    ASSERT_EQ(draw(announced()), 0);
    EXPECT_EQ(draw(announced()), ResultCode::NotEnoughDiamonds);
    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 10u);
}

TEST_F(ChildDraw, PiecesAreTradedOnlyForTheirListedChild) {
    // One piece short of the listed 10. The single piece staged after the refusal makes up the
    // price exactly.
    stage("card 148201 9");
    ASSERT_EQ(ask(NetWheels::RequestChildLuck({kWheelEnter, 0, 0})), 0);
    const lucky_child_info beibei{kBeiBeiPiece, 10, kBeiBei};
    logic.activity().childLuck.chosenExchange = 0;
    EXPECT_EQ(ask(NetWheels::RequestexChangeChild(beibei)), ResultCode::NotEnoughToExchange);
    stage("card 148201");
    // There are enough pieces by now, so these two refusals come from the terms alone: first a
    // lower price, then another child for the right price. Both must leave the 10 pieces in place.
    EXPECT_EQ(ask(NetWheels::RequestexChangeChild({kBeiBeiPiece, 1, kBeiBei})), ResultCode::ChildExchangeMismatch);
    EXPECT_EQ(ask(NetWheels::RequestexChangeChild({kBeiBeiPiece, 10, 1701})), ResultCode::ChildExchangeMismatch);
    EXPECT_EQ(owned(kBeiBeiPiece), 10u);

    ASSERT_EQ(ask(NetWheels::RequestexChangeChild(beibei)), 0);
    EXPECT_EQ(owned(kBeiBeiPiece), 0u);
    restart();
    enter();
    EXPECT_EQ(owned(kBeiBeiPiece), 0u);
    EXPECT_EQ(owned(kBeiBei), 1u);
}

TEST_F(ChildDraw, TheGiftExchangeTakesEveryTokenOrNone) {
    stage("card 148101 4");
    stage("card 200201 2");
    EXPECT_EQ(ask(NetFestival::RequestExchangeGift(4)), ResultCode::NotEnoughToExchange);
    EXPECT_EQ(ask(NetFestival::RequestExchangeGift(99)), ResultCode::NoSuchExchange);
    // The fifth note makes exchange 1 affordable, and that exchange takes all five.
    stage("card 148101");
    const uint32_t lunches = owned(141501);
    ASSERT_EQ(ask(NetFestival::RequestExchangeGift(1)), 0);
    EXPECT_EQ(owned(kNote), 0u);
    // With the notes gone this exchange is refused, and the two cards of the other kind must still
    // be there.
    EXPECT_EQ(ask(NetFestival::RequestExchangeGift(4)), ResultCode::NotEnoughToExchange);
    EXPECT_EQ(owned(200201), 2u);
    restart();
    enter();
    EXPECT_EQ(owned(kNote), 0u);
    EXPECT_EQ(owned(141501), lunches + 1);
}

}  // namespace

namespace {

class Collections : public test::ServerTest {
protected:
    Collections() {
        enterNewRole();
        stage("coins 50000");
        stage("card 11001 3");
        stage("card 11002");
        logOut();
        enter();
    }
    // Single cards have an id for each copy, and these ids are what an exchange has to name.
    std::vector<uint32_t> copiesOf(uint32_t templateId) {
        std::vector<uint32_t> ids;
        for (const Card* card : role.inventory().getCardsByTemplateId(templateId)) ids.push_back(card->getId());
        return ids;
    }
    int hand(uint32_t id, std::vector<card_num_info> cards) {
        return ask(NetFestival::RequestCollectExchange(id, cards));
    }
};

TEST_F(Collections, EveryCopyMustBeOwnedOnceAndOfTheNeededCard) {
    const std::vector<uint32_t> girls = copiesOf(11001), other = copiesOf(11002);
    ASSERT_GE(girls.size(), 3u);
    ASSERT_FALSE(other.empty());
    const struct {
        const char* what;
        std::vector<card_num_info> cards;
    } refused[] = {
        {"too few", {{girls[0], 1}, {girls[1], 1}}},
        {"repeated", {{girls[0], 1}, {girls[0], 1}, {girls[1], 1}}},
        {"of another card", {{girls[0], 1}, {girls[1], 1}, {other[0], 1}}},
        {"not owned", {{girls[0], 1}, {girls[1], 1}, {999999, 1}}},
    };
    for (const auto& [what, cards] : refused) EXPECT_EQ(hand(2, cards), ResultCode::NotEnoughToExchange) << what;
    EXPECT_EQ(role.getCoin(), 50000u);

    ASSERT_EQ(hand(2, {{girls[0], 1}, {girls[1], 1}, {girls[2], 1}}), 0);
    EXPECT_EQ(role.getCoin(), 40000u);
    restart();
    enter();
    // Looked up by copy id after the restart, so exactly the three cards handed over must be gone.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(role.inventory().getDCard(girls[i])) << i;
    EXPECT_EQ(owned(11101), 1u);
}

TEST_F(Collections, StacksGoByCountAndOnlyWhileTheCollectionsRun) {
    // For stacked cards an entry holds the template id and a count in place of a copy's id. Four
    // are too few, five are the price, and 7 - 5 leaves 2.
    stage("card 143101 7");
    EXPECT_EQ(hand(9, {{143101, 4}}), ResultCode::NotEnoughToExchange);
    EXPECT_EQ(hand(9, {{143101, 5}}), 0);
    logOut();
    enter();
    EXPECT_EQ(owned(143101), 2u) << "the page takes them on the client's side";
    stage("activity 14 0");
    // Only two are left, yet the answer is that the activity is over, so the closing is checked
    // before the count.
    EXPECT_EQ(hand(9, {{143101, 5}}), ResultCode::ActivityOver);
}

}  // namespace

namespace {

class Hydrangea : public test::ServerTest {
protected:
    Hydrangea() {
        enterNewRole();
        stage("others quiet");
    }
    // The stage command answers with the new ball's id as text. The conversion throws if that
    // answer does not begin with a number.
    uint32_t throwBall() { return static_cast<uint32_t>(std::stoul(stage("hydrangea throw 1"))); }
    int grab(uint32_t ball) { return ask(NetHydrangea::RequestGrabHydrangea(ball)); }
    int open(uint32_t ball, bool paid) { return ask(NetHydrangea::RequestAdoptHydrangea(ball, paid)); }
};

TEST_F(Hydrangea, GrabsFollowTheTermsTheCooldownAndTheDailyCount) {
    const uint32_t first = throwBall(), second = throwBall();
    EXPECT_EQ(grab(first), ResultCode::StarTooLowForBalls);
    stage("level 60");
    stage("star 4");
    stage("diamonds 100");
    EXPECT_EQ(grab(999), ResultCode::NoSuchBall);
    ASSERT_EQ(grab(first), 0);
    EXPECT_EQ(valueOf(logic.hydrangea().ownBall.ball_id), first);
    // The player already holds a ball here too, but the cooldown is reported first. Once 61
    // seconds have passed, the same request meets the rule about holding one.
    EXPECT_EQ(grab(second), ResultCode::BallGrabCoolingDown);
    passTime(61);
    EXPECT_EQ(grab(second), ResultCode::AlreadyHoldingBall);
    EXPECT_EQ(open(first, false), ResultCode::BallNotReady);

    ASSERT_EQ(open(first, true), 0);
    restart();
    enter();
    // Paying opens the ball before it is ready and costs 20 of the 100 diamonds.
    EXPECT_EQ(role.getDiamond(), 80u) << "the grade's second price column";
    EXPECT_EQ(valueOf(role.record().hydrangea_balls_left), 2u);
}

TEST_F(Hydrangea, AHealBeyondTheFullBallIsRefusedAndCostsNothing) {
    stage("level 60");
    stage("star 4");
    stage("coins 5000");
    const uint32_t ball = throwBall();
    // At 995 a heal of 10 goes over the top and one of 5 still fits. A point costs 10 coins, so
    // only 50 are spent and the refused heal takes none.
    stage("hydrangea hp " + std::to_string(ball) + " 995");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterHydrangea)), 0);
    EXPECT_EQ(ask(NetHydrangea::RequestHealHydrangea(ball, 10)), ResultCode::BallAtFullHealth);
    EXPECT_EQ(ask(NetHydrangea::RequestHealHydrangea(ball, 5)), 0);
    EXPECT_EQ(role.getCoin(), 5000u - 5 * 10);
    restart();
    enter();
    EXPECT_EQ(role.getCoin(), 4950u);
}

TEST_F(Hydrangea, AHeldBallIsFoughtForAndTheClientReplaysTheSameVerdict) {
    stage("level 60");
    stage("star 4");
    const uint32_t ball = throwBall();
    stage("hydrangea take " + std::to_string(ball));
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterHydrangea)), 0);
    const db_hydrangea_struct* held = logic.hydrangea().GetHydrangeaByID(ball);
    ASSERT_TRUE(held);
    ASSERT_NE(uint32_t{held->owner_id}, 0u);

    ASSERT_EQ(grab(ball), 0);
    EXPECT_TRUE(logic.hydrangea().grabFought);
    // Either side may win this fight, so the test does not fix the outcome. It reads from the
    // ball's holder who won and then requires the client's replay, and the stored owner after the
    // restart, to say the same.
    const bool won = logic.hydrangea().ownBall.ball_id == ball;
    EXPECT_EQ(valueOf(logic.fight().won), won) << "the client's replay agrees with the server's verdict";
    restart();
    enter();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterHydrangea)), 0);
    EXPECT_EQ(logic.hydrangea().GetHydrangeaByID(ball)->owner_id == role.GetRoleID(), won);
}

TEST_F(Hydrangea, AComputerRunPlayerWhoTakesTheBallTellsTheHolder) {
    stage("level 60");
    stage("star 4");
    const uint32_t ball = throwBall();
    ASSERT_EQ(grab(ball), 0);
    // The ball changes hands on the server without any request from the client, so the notice and
    // the loss of the ball must reach it as a push.
    stage("hydrangea take " + std::to_string(ball));
    settle();
    EXPECT_TRUE(logic.hydrangea().grabNotice.pending);
    EXPECT_EQ(logic.hydrangea().grabNotice.ballId, ball);
    EXPECT_EQ(valueOf(logic.hydrangea().ownBall.ball_id), 0u);
}

}  // namespace

namespace {

class CircuseeGirl : public test::ServerTest {
protected:
    CircuseeGirl() { enterNewRole(); }
    void roll(uint8_t value) {
        NetHouseEvents::RequestCircuseeRoll(value);
        // Nothing answers the roll: a request that is answered after it shows that it has been served.
        ask(NetWorker::SendSingleRequestCMD(Cmd::ServerTime));
        settle();
    }
};

TEST_F(CircuseeGirl, OnlyTheOfferedRollWithinItsTimeCanWinHer) {
    constexpr uint32_t kGirl = 13002;
    const uint32_t before = owned(kGirl);
    stage("circusee 13002 12000 60");
    EXPECT_EQ(valueOf(logic.activity().circusee.result.roll), 60u);
    // One more than the offered 60, so even a higher number is refused when it is not the one
    // offered.
    roll(61);
    EXPECT_EQ(owned(kGirl), before) << "not the roll that the server chose";

    // Every case stages a new offer, so an earlier refusal cannot be the reason for the next one.
    // Here the roll matches the offer and fails only because it is too low.
    stage("circusee 13002 0 47");
    roll(47);
    EXPECT_EQ(owned(kGirl), before) << "too low a roll";

    stage("circusee 13002 0 80");
    // The 80 that wins in the next case is refused 31 seconds after its offer.
    passTime(31);
    roll(80);
    EXPECT_EQ(owned(kGirl), before) << "too late";

    stage("circusee 13002 0 80");
    roll(80);
    EXPECT_EQ(owned(kGirl), before + 1);
    // The offer was used up by the winning roll, so repeating it gives no second copy.
    roll(80);
    EXPECT_EQ(owned(kGirl), before + 1) << "once";
}

}  // namespace
