/*
 * Feeds hand-built server messages for the fight events (walks, bad men, arena, contest, tyrant,
 * rescue and balls) to the client and checks the state they leave. The fixture fills small tables
 * and offers builders for the message bodies, so a test combines a table row, a request or chosen
 * index, and a reply. Many replies do not repeat what the client already chose, such as the
 * opponent or the fight type, so that choice has to be in place before the reply comes. The fights
 * share one SFightInfo, which is why several tests check that a failed or older fight does not
 * show through. Monster fights are rolled from a seed in the message, and the tests repeat the
 * roll to know the expected HP.
 */
#include <bit>

#include "ActivityFixture.h"
#include "ActivityTables.h"
#include "BeatBadManData.h"
#include "ChatData.h"
#include "ContestData.h"
#include "FightTables.h"
#include "MissionState.h"
#include "OurRandom.h"
#include "PlayerFightRequest.h"
#include "QXBeatRichData.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"
#include "QXHydrangeaData.h"
#include "QXSaveGirlData.h"
#include "QXShopData.h"
#include "ScriptTables.h"
#include "ShopTables.h"

using namespace QXGame;
using namespace test;

namespace {

// The verdict byte as the messages carry it. Zero is neither of the two and is used below where no
// fight takes place.
constexpr uint8_t kWon = 1, kLost = 2;
constexpr uint32_t kSeed = 4242;

class FightEventMessagesTest : public ActivityFixture {
protected:
    FightEventMessagesTest() {
        // The fourth column is the background, a different one for each type, so an expected 40 or
        // 70 proves which type a fight was built with.
        fill<QXFightTypeTable>({"4\t\t3\t40\t1", "7\t\t3\t70\t1", "1008\t\t3\t80\t1"});
        fill<QXCommonConfigTable>({"22\t\t1\t7", "120\t\t1\t7"});
        // The templates use different words for ally and rival, arrival and hit, so a chat line
        // shows which notice was picked.
        fill<QXNoticeTable>({"1011\t%d %s %d %d", "1014\tally %d %s", "1015\trival %d %s", "1016\tally hit %d %s",
                             "1017\trival hit %d %s"});
        // The pair 300|370 is the HP range that rolledMonsterHp draws from; change both together.
        fill<QXMonsterTable>({"11\t3\t\t300|370\t0|0\t69|84\t0|0\t0\t0\t16\t140\t3\t28\t0|0\t0|0\t0|0\t0|0"});
        fill<QXMonsterShowTable>({"11\tboss\t3\t21\t3\t0\t\t3\t0\t0"});
    }

    /// The other side of a fight, with one slave id: 300 coins and 20 experience won, and a new value of 44.
    static std::string opponent(uint8_t verdict) {
        // Byte 157 counts the ids that follow the 158-byte record, so it has to agree with the
        // single u32 appended. Behind the verdict at 116 come coins at 117, experience at 121 and
        // the new value at 125.
        return record(158,
                      {{20, u32(100) + u32(100)}, {116, u8(verdict) + u32(300) + u32(20) + u32(44)}, {157, u8(1)}}) +
               u32(0);
    }
    /// Monster 11, with 70 experience and 80 coins won.
    static std::string monster(uint8_t verdict) { return u8(verdict) + u32(kSeed) + u32(11) + u32(70) + u32(80); }
    /// The HP that monster 11 rolls from the seed, the role's own HP being fixed.
    static int rolledMonsterHp() {
        // The HP must be the first number drawn after seeding. A draw placed before it in the
        // fight would make this value differ. The call also reseeds the shared generator.
        OurRandom::setSeed(kSeed);
        return OurRandom::getRandomAtRange(300, 370);
    }
    static std::string ball(uint32_t id, uint32_t card, uint32_t owner, uint32_t power = 0, uint32_t special = 0) {
        // The time kNow + 60 is when the ball may be opened, which a later test reaches by
        // advancing the clock 60 seconds.
        return u32(id) + u8(1) + u32(card) + u32(special) + u32(kNow + 60) + u32(owner) + zeros(46) + u32(power) +
               u16(100);
    }
    // The share travels as the raw bits of a float, so it is copied bit by bit and not converted
    // to an integer.
    static std::string percent(float share) { return u32(std::bit_cast<uint32_t>(share)); }
    static std::string tyrantScene(uint8_t camp, uint32_t totalLife) {
        const auto member = [](uint32_t id, float share) {
            // A member takes 4 + 2 + 46 + 4 = 56 bytes, the step used for the offsets below.
            return u32(id) + u16(0) + padded("m", 46) + percent(share);
        };
        // Nine bytes of header are followed by two camps of five member slots. The second camp
        // starts at 9 + 5 * 56 = 289 and the slots end at 569, where the two damage sums stand.
        // The second camp has an empty slot between its members.
        const std::string report = record(577, {{0, u8(1) + u32(12) + u32(600)},
                                                {9, member(1, 5)},
                                                {9 + 5 * 56, member(2, 30) + zeros(56) + member(3, 10)},
                                                {569, u32(50) + u32(350)}});
        return u8(camp) + u32(totalLife) + u32(250) + u32(900) + report;
    }
    std::string lastLine(EMsgType channel) {
        // Calling back() on an empty list is undefined, so a channel without lines reads as an
        // empty string.
        return center.chat().lines(channel).empty() ? "" : center.chat().lines(channel).back().text;
    }
    void offerArenaOpponents() {
        // Two opponents are offered and index 1 picks the second, id 6, whose name contains
        // mark-up characters on purpose.
        succeed(0x2872, u8(0) + u16(30) + brief(5, "Ann") + zeros(83) + brief(6, "<Bo>") + zeros(83));
        logic.rank().challengedIndex = 1;
    }

    SFightInfo& fight = logic.fight();
    QXBeatRichData& tyrant = logic.tyrant();
    QXHydrangeaData& hydrangea = logic.hydrangea();
};

TEST_F(FightEventMessagesTest, AWalksFightIsBuiltFromItsPush) {
    role.record().household_sum = {1000, 1000, 0, 0};
    // The push does not name a fight type, so it is taken from here: type 7 gives background 70.
    logic.propel().fightType = 7;
    push(0x2a08, monster(kLost));
    EXPECT_FALSE(fight.buildFailed || fight.won || fight.outcomeMismatch);
    // The 28 coins stand in the monster's table row; the 80 sent with this lost fight are not
    // used.
    EXPECT_EQ(std::tuple(fight.background, fight.other.name, fight.other.totalHp, fight.coinsWon),
              std::tuple(70u, "boss", rolledMonsterHp(), 28));
}

TEST_F(FightEventMessagesTest, ABadMansFightTakesTheHelperAndTheServersWinnings) {
    role.record().household_sum = {1000, 1000, 0, 0};
    fill<QXCardTable>({"5001\t2\tMei\t1\t\t1\t1\t1\t1\t0\t1\t0\t0\t0"});
    // Two helpers arrive, the first one blank. The second has 800 HP, which joins the role's 1000
    // to make the 1800 expected below.
    succeed(0x2a10, u8(2) + zeros(61) + record(61, {{52, u32(800) + u32(5001)}}));
    logic.badMan().chosenHelper = 1;
    logic.badMan().chosenFightType = 4;
    push(0x2a12, monster(kWon));
    EXPECT_TRUE(!fight.buildFailed && fight.won);
    EXPECT_EQ(std::tuple(fight.background, fight.own.totalHp, fight.other.totalHp, fight.experienceWon, fight.coinsWon),
              std::tuple(40u, 1800, rolledMonsterHp(), 70, 80));
    // Of the two helpers one is left, since a helper serves in a single fight.
    EXPECT_EQ(logic.badMan().helpers.size(), 1u);
}

TEST_F(FightEventMessagesTest, ARefusedFightPushDoesNotLeaveTheLastFightToBePlayed) {
    // Three ways to fail: an error result, a body one byte short, and a body of full length whose
    // monster id 0 is not in the table.
    const std::pair<int, std::string> pushes[] = {{5003, ""}, {0, monster(kWon).substr(1)}, {0, zeros(17)}};
    for (const uint16_t command : {0x2a08, 0x2a12}) {
        for (const auto& [result, body] : pushes) {
            // Reset before each push, so a true value can only come from the push under test.
            fight.buildFailed = false;
            deliver(command, result, body);
            EXPECT_TRUE(fight.buildFailed) << std::hex << command;
        }
    }
}

TEST_F(FightEventMessagesTest, AnArenaWinNamesTheBeatenOpponent) {
    succeed(0x2871, u8(0) + u16(31) + u8(1) + u16(40) + u8(1) + brief(5, "Ann"));
    QXRankData& arena = logic.rank();
    EXPECT_EQ(std::tuple(+arena.place, +arena.rewardPlace, arena.rewardClaimed, arena.ranking.size()),
              std::tuple(31, 40, true, 1u));
    offerArenaOpponents();
    role.SetFreeNum(FreeNumTypeEnum::ArenaChallenge, 1);

    // A lost fight leaves no line in the arena records; only the win below is announced.
    succeed(0x2874, u16(30) + u8(2) + opponent(kLost));
    EXPECT_EQ(lastLine(EMsgType::ArenaRecords), "");
    NetWorker::RequestRankFight({});
    succeed(0x2874, u16(25) + u8(2) + opponent(kWon));
    EXPECT_EQ(std::tuple(fight.requestPending, fight.won, fight.background, fight.coinsWon, fight.experienceWon),
              std::tuple(false, true, 70u, 300, 20));
    // The beaten opponent's entry is blanked to id 0, and the single free challenge is used up.
    EXPECT_EQ(
        std::tuple(+arena.place, +arena.opponents.at(1).role_id, +role.getFreeNum(FreeNumTypeEnum::ArenaChallenge)),
        std::tuple(25, 0u, 0));
    for (const EMsgType channel : {EMsgType::Events, EMsgType::System, EMsgType::ArenaRecords})
        EXPECT_EQ(lastLine(channel), "6 &lt;Bo&gt; 25 25");
}

TEST_F(FightEventMessagesTest, AFightThatCannotBeBuiltEndsTheWaitAsAFailure) {
    offerArenaOpponents();
    // With two opponents offered, -1 and 2 are the nearest indexes outside the list. The body
    // itself is complete, so the index alone causes the failure.
    for (const int index : {-1, 2}) {
        logic.rank().challengedIndex = index;
        answer(0x2874, 0, u16(25) + u8(2) + opponent(kWon));
        EXPECT_EQ(seen.waitEnded, 6004) << "opponent " << index;
    }

    // Restores a valid index, so that from here on the emptied fight type table is the only reason
    // to fail.
    offerArenaOpponents();
    QXFightTypeTable::getInstance()->ClearData();
    const std::pair<uint16_t, std::string> replies[] = {
        {0x2874, u16(25) + u8(2) + opponent(kWon)},
        {0x3013, zeros(25)},
        {0x3021, zeros(93) + opponent(kLost)},
        {0x3083, u32(0) + ball(1, 9, kRoleId) + brief(5, "Ann") + opponent(kWon)},
        {0x30a6, zeros(8) + opponent(kWon)}};
    for (const auto& [command, body] : replies) {
        answer(command, 0, body);
        EXPECT_EQ(seen.waitEnded, 6004) << std::hex << command;
    }
    // A fight that was not built must not count as fought or won, even though some of the bodies
    // carry a winning verdict.
    EXPECT_FALSE(hydrangea.grabFought || logic.saveGirl().won);
    EXPECT_NE(logic.playerFight().word, kWordDone);
}

TEST_F(FightEventMessagesTest, TheContestKeepsWhatAFightChanged) {
    ContestData& contest = logic.contest();
    succeed(0x30a3, u32(1000) + u32(50) + u32(2) + u32(kNow + 500));
    succeed(0x30a0, u32(1) + brief(5, "Ann"));
    succeed(0x30a5, u32(0) + u32(60) + u8(1) + brief(6, "Bo"));
    EXPECT_EQ(
        std::tuple(contest.IsStateOver(), contest.GetStateTime(), contest.ranking.size(), contest.opponents.size()),
        std::tuple(false, 500u, 1u, 1u));

    // The opponent comes from this request and not from the reply, so the fight shows Ann from the
    // ranking.
    NetWorker::RequestContestWith(contest.ranking[0], 7);
    // The reward is pushed ahead of the fight's answer and has to be kept until then to become
    // wonCard.
    push(0x30a7, lanternReward(0));
    succeed(0x30a6, u32(1030) + u32(45) + opponent(kWon));
    // Gains are differences from the opening answer: 1030 - 1000 = 30 points and 45 - 50 = -5
    // places, a negative change being a climb.
    EXPECT_EQ(std::tuple(contest.points, contest.pointsGained, contest.place, contest.placeChange, contest.wonCard),
              std::tuple(1030u, 30, 45u, -5, kLantern));
    EXPECT_EQ(std::tuple(logic.playerFight().word, logic.playerFight().verdict, role.getEnergy(), fight.other.name),
              std::tuple(2, 1u, 44u, "Ann"));
}

TEST_F(FightEventMessagesTest, BoughtAttemptsRaiseTheirPrice) {
    // The price is the base plus the step in the last column for each purchase. Three purchases of
    // 10001 give 2 + 3 * 1 = 5, two of 10009 give 10 + 2 * 5 = 20.
    fill<QXShopTable>({"10001\t\t2\t1\t1", "10009\t\t10\t1\t5"});
    logic.shop().LoadDataFromTable();
    succeed(0x2877, u8(5) + u8(3) + u32(90));
    EXPECT_EQ(std::tuple(+role.getFreeNum(FreeNumTypeEnum::ArenaChallenge), logic.shop().GetSalePrice(10001),
                         role.getDiamond()),
              std::tuple(5, 5u, 90u));
    succeed(0x30a8, u8(4) + u32(2) + u32(70));
    EXPECT_EQ(std::tuple(+role.GetContestLeftTimes(), logic.shop().GetSalePrice(10009), role.getDiamond()),
              std::tuple(4, 20u, 70u));
}

TEST_F(FightEventMessagesTest, TheTyrantSceneIsSeenFromTheOwnCamp) {
    succeed(0x3010, u8(1) + u32(800) + hex("03 02 00") + zeros(12));
    EXPECT_EQ(std::tuple(tyrant.running, tyrant.countdown.seconds, +tyrant.tyrantIndex), std::tuple(true, 800u, 1));
    // Only the leading byte differs from the answer before, and it alone moves the index from 1 to
    // 3.
    succeed(0x3010, u8(0) + u32(800) + hex("03 02 00") + zeros(12));
    EXPECT_EQ(tyrant.tyrantIndex, 3);
    // The briefs arrive with the first tyrant last, so index 0 must return the final one.
    succeed(0x301a, brief(7, "third") + brief(0, "") + brief(9, "first"));
    EXPECT_EQ(tyrant.GetTyrantBrief(0)->name.str(), "first");

    const std::string block = "\t0\t0\t0\t5\t";
    // The three groups hold different numbers, so 20 and 21 below prove that the second one is
    // read.
    fill<QXFightTyrantTable>({"1\t1008\t1\t10\t11" + block + "\t2\t20\t21" + block + "\t3\t30\t31" + block + "x"});
    succeed(0x3011, tyrantScene(1, 1000));
    // The own share is 250 of 1000 life, or 25 percent. The scene was sent for camp 1, so its 350
    // damage counts as the own camp's.
    EXPECT_EQ(std::tuple(tyrant.ownShare, tyrant.players, tyrant.lifeLeft, tyrant.baseCoins, tyrant.baseExperience),
              std::tuple(25.f, 12u, 600u, 20u, 21u));
    EXPECT_EQ(std::pair(tyrant.ownCamp.damage, tyrant.otherCamp.damage), std::pair(350.f, 50.f));
    // The blank slot between the two members is dropped.
    ASSERT_EQ(tyrant.ownCamp.members.size(), 2u);
    EXPECT_EQ(+tyrant.ownCamp.members.back().role_id, 2u) << "the best comes last";

    // A total life of 0 must give a share of 0 and not a division by zero.
    succeed(0x3011, tyrantScene(0, 0));
    EXPECT_EQ(std::pair(tyrant.ownShare, tyrant.ownCamp.damage), std::pair(0.f, 50.f));
    tyrant.changes = 0;
    // Cutting 13 bytes removes the camp byte and three numbers, because this push carries the bare
    // report.
    push(0x3014, tyrantScene(0, 0).substr(13));
    EXPECT_EQ(tyrant.changes, 3u);
}

TEST_F(FightEventMessagesTest, OnlyAFreeHitStartsTheCooldown) {
    const std::string hit = record(25, {{5, u32(11) + u32(4242) + u32(95)}, {21, percent(12.5)}});
    NetWorker::RequestBeatRich(true);
    tyrant.instantHit = true;
    // This refusal leaves the request pending; the successful answer after it is what clears it.
    answer(0x3013, 6155, "");
    EXPECT_TRUE(fight.requestPending);
    succeed(0x3013, hit);
    EXPECT_EQ(
        std::tuple(fight.requestPending, fight.other.name, role.getDiamond(), tyrant.ownShare, tyrant.cooldown.seconds),
        std::tuple(false, "boss", 95u, 12.5f, 0u));

    tyrant.instantHit = false;
    succeed(0x3013, hit);
    engine::Clock::advance(25);
    // The cooldown is brought up to the clock here, so UpdateTime has to run after the clock is
    // advanced.
    tyrant.UpdateTime();
    EXPECT_EQ(tyrant.cooldown.seconds, 100u);
}

TEST_F(FightEventMessagesTest, ATyrantFightDependsOnItsMonsterAndSeedAlone) {
    role.record().household_sum = {1000, 1000, 0, 0};
    // The tyrant's remaining life must not become the monster's HP, which lies between 300 and
    // 370.
    tyrant.lifeLeft = 600;
    // The message claims a win, yet the fight calculated from monster and seed is lost, and that
    // is not reported as a mismatch.
    succeed(0x3013, record(25, {{0, u8(kWon)}, {5, u32(11) + u32(kSeed)}}));
    EXPECT_FALSE(fight.won || fight.outcomeMismatch);
    EXPECT_EQ(fight.other.totalHp, rolledMonsterHp());
}

TEST_F(FightEventMessagesTest, HitsAndArrivalsAreAnnouncedByCamp) {
    const std::string longName(46, 'n');
    // The role's own arrival is not announced to itself.
    push(0x3019, u8(0) + u32(kRoleId) + longName);
    EXPECT_EQ(lastLine(EMsgType::System), "");
    push(0x3019, u8(1) + u32(5) + longName);
    EXPECT_EQ(lastLine(EMsgType::System), "rival 5 " + longName);

    push(0x3018, u8(1) + u8(0) + u32(kRoleId) + u32(70) + u32(930) + padded("Me", 46));
    // These ten hits start with 0 where the role's hit starts with 1, and they do not appear in
    // the world channel: its last line is still the role's own.
    for (uint32_t hit = 1; hit <= 10; ++hit)
        push(0x3018, u8(0) + u8(1) + u32(5) + u32(hit) + u32(900 - hit) + longName);
    EXPECT_EQ(lastLine(EMsgType::World), "ally hit 1001 Me");
    // Eleven hits came in and ten are kept, the first being the rival's damage of 1. The life left
    // follows the latest hit, 900 - 10.
    EXPECT_EQ(std::tuple(tyrant.hits.size(), +tyrant.hits.front().damage, tyrant.ownDamage, tyrant.lifeLeft),
              std::tuple(10u, 1u, 70u, 890u));
}

TEST_F(FightEventMessagesTest, TyrantRewardsAddUpOverTheEvent) {
    const auto reward = [](uint8_t camp, uint32_t card, uint32_t owner) {
        return u8(camp) + u32(5) + u32(100) + u32(card) + u32(owner) + zeros(46);
    };
    push(0x3015, reward(2, 71, kRoleId));
    EXPECT_FALSE(tyrant.battleOver);
    // Camp 1 is the other side here: its reward ends the battle but pays nothing, so the coins
    // stay at 1100.
    push(0x3015, reward(1, 72, 5));
    EXPECT_EQ(std::pair(tyrant.battleOver, role.getCoin()), std::pair(true, 1100u));
    push(0x3015, reward(0, 73, kRoleId));
    EXPECT_EQ(std::pair(tyrant.campRewardCard, role.getExpr()), std::pair(73u, 10u));
    push(0x301b, lanternReward(1));

    // A new scene clears the cards of the last battle but keeps the event's totals: two paid
    // rewards of 100 coins and the three cards won.
    succeed(0x3011, tyrantScene(0, 1000));
    EXPECT_TRUE(tyrant.sceneCards.empty() && tyrant.lastHitCards.empty() && !tyrant.battleOver);
    EXPECT_EQ(std::pair(tyrant.totalCoins, tyrant.allCards), std::pair(200u, std::vector<uint32_t>{71, 73, kLantern}));
}

TEST_F(FightEventMessagesTest, TheRescueCountsLossesUntilAWin) {
    QXSaveGirlData& rescue = logic.saveGirl();
    const auto lothario = [](std::string_view name, uint32_t cooldown) {
        return u8(1) + u8(2) + u32(0) + brief(5, name) + u32(cooldown);
    };
    succeed(0x3020, lothario("Wolf", 0));
    for (int loss = 0; loss < 3; ++loss) succeed(0x3021, lothario("Wolf", 0) + opponent(kLost));
    EXPECT_EQ(rescue.lossStreak, 3u);

    push(0x3022, lanternReward(12));
    // The answer already names the next opponent, but the fight must still show Wolf, who was
    // fought. The 300 coins in the body are not shown as won either.
    succeed(0x3021, lothario("Next", 60) + opponent(kWon));
    EXPECT_EQ(std::tuple(fight.other.name, fight.background, fight.coinsWon), std::tuple("Wolf", 40u, 0));
    EXPECT_EQ(std::pair(+rescue.rewardKind, rescue.rewardCards), std::pair(12, std::vector{kLantern}));
    // The first 40 seconds leave 20 of the 60. The next 40 pass the end: the cooldown stops at 0
    // and the win and its streak are cleared.
    for (const auto& expected : {std::tuple(20u, true, 3u), {0u, false, 0u}}) {
        engine::Clock::advance(40);
        rescue.UpdateTime();
        EXPECT_EQ(std::tuple(rescue.GetCDTime(), rescue.won, rescue.lastStreak), expected);
    }
}

TEST_F(FightEventMessagesTest, BallsAreOrderedByTheGapInPowerHoweverLarge) {
    fill<QXHydrangeaTable>({"1\t0\t0\t0\t20\t20\t0\t0\t62\t0\t0\t10\t100"});
    fill<QXDropTable>({"62\t\t2\t140101\t1000000"});
    role.record().household_sum = {900, 1100, 0, 0};
    // Ball 3 has 65536 more power than ball 2, a difference that vanishes in 16 bits and would
    // make the two equal. Ball 1 has no owner and goes last, whatever its power.
    succeed(0x3081, u32(kNow + 10) + u32(kNow + 20) + u16(4) + ball(1, 9, 0, 0, kLantern) + ball(2, 9, 5, 1000, kNote) +
                        ball(3, 9, 6, 1000 + 65536) + ball(4, 9, 7, 500));
    std::vector<std::pair<uint32_t, bool>> listed;
    for (const auto& each : hydrangea.balls) listed.emplace_back(+each.ball_id, hydrangea.IsSpecailBall(&each));
    EXPECT_EQ(listed, (decltype(listed){{3, false}, {4, false}, {2, true}, {1, false}}));
    EXPECT_EQ(std::pair(hydrangea.GetNextFightCD(), hydrangea.GetNextPushBallCD()), std::pair(10u, 20u));

    hydrangea.listChanged = false;
    // A change of holder alone does not count as a change of the list.
    push(0x3089, u16(2) + ball(1, 9, kRoleId) + ball(2, 9, 8));
    EXPECT_FALSE(hydrangea.listChanged);
    // A card of 0 removes the ball. Ball 5 is not in the list, so it does not replace ball 1 as
    // the own ball, though it names the role.
    push(0x3089, u16(2) + ball(3, 0, 0) + ball(5, 9, kRoleId));
    EXPECT_EQ(std::tuple(hydrangea.listChanged, +hydrangea.ownBall.ball_id, hydrangea.GetHydrangeaByID(3)),
              std::tuple(true, 1u, nullptr));
}

TEST_F(FightEventMessagesTest, ABallIsGrabbedHealedAndOpened) {
    push(0x3082, ball(1, 9, kRoleId));
    // A lost grab keeps ball 1, a won one takes ball 3, and ball 4 has no rival, so it changes
    // hands without a fight.
    const std::tuple<uint32_t, uint32_t, uint8_t, uint32_t> grabs[] = {{2, 5, kLost, 1}, {3, 5, kWon, 3}, {4, 0, 0, 4}};
    for (const auto& [id, rival, verdict, held] : grabs) {
        succeed(0x3083, u32(kNow + 30) + ball(id, 9, kRoleId) + brief(rival, "Ann") + opponent(verdict));
        EXPECT_EQ(std::pair(+hydrangea.ownBall.ball_id, hydrangea.grabFought), std::pair(held, rival != 0));
    }

    // The first byte chooses the currency: 0 sets the coins, from 1000 to 940, and 1 the diamonds.
    succeed(0x308a, u8(0) + zeros(6) + u32(940));
    EXPECT_EQ(flown(), std::vector{-60});
    succeed(0x308a, u8(1) + zeros(6) + u32(95));
    EXPECT_EQ(std::pair(role.getCoin(), role.getDiamond()), std::pair(940u, 95u));

    EXPECT_FALSE(hydrangea.IsBallCanOpen());
    engine::Clock::advance(60);
    EXPECT_TRUE(hydrangea.IsBallCanOpen());
    hydrangea.ballsLeftToday = 1;
    // Opened twice with one ball left, so the unsigned count must stop at 0 and not wrap around.
    for (int opening = 0; opening < 2; ++opening) succeed(0x3084, lanternReward(1));
    EXPECT_EQ(std::tuple(hydrangea.openedCard, hydrangea.ballsLeftToday, hydrangea.IsBallCanOpen()),
              std::tuple(kLantern, 0u, false));
}

TEST_F(FightEventMessagesTest, EachHelperServesAgainstOneBadMan) {
    fill<QXRogueTable>(
        {"1\t\t\t\t0\t1002\t0\t10\t0\t0", "2\t\t\t\t0\t1003\t0\t10\t0\t0", "3\t\t\t\t0\t1004\t0\t10\t0\t0"});
    BeatBadManData& ladder = logic.badMan();
    role.record().bad_man_progress = 1;
    ladder.ReloadBadMan();
    ladder.helpers.resize(8);
    ladder.helpers[3].helper_id = 0x0708;

    // None of the three may send anything: a helper is still there, man 2 is beyond the progress
    // of 1, and helper 8 is past the end of the eight.
    EXPECT_FALSE(ladder.CheckGetHelper() || ladder.RequestBeatMan(2, 0) || ladder.RequestBeatMan(0, 8));
    EXPECT_TRUE(ladder.RequestBeatMan(1, 3));
    EXPECT_EQ(ladder.chosenFightType, 1003u);
    ladder.OnBeatManOver();
    // The used helper's id is set to 0. With no helper left, the next check asks the server for
    // new ones.
    EXPECT_EQ(+ladder.helpers[3].helper_id, 0);
    EXPECT_TRUE(ladder.CheckGetHelper());

    const std::vector<SentMessage> messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    // Both numbers are sent low byte first: helper 0x0708 as 08 07, and man 1 as 02 00, counted
    // from 1 on the wire.
    EXPECT_EQ(std::tuple(+messages[0].command, messages[0].body, +messages[1].command),
              std::tuple(0x2a11, hex("0807 0200"), 0x2a10));
}

}  // namespace
