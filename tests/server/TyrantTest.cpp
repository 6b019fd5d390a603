// The tyrant's event as the server keeps it: when it may be entered, what a hit costs, and what follows a fall.
#include "NetFightEvents.h"
#include "NetWorker.h"
#include "QXBeatRichData.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

constexpr uint32_t kInstantPrice = 5;

class Tyrant : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("level 45");
        enter();
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    QXGame::QXBeatRichData& tyrant() { return logic.tyrant(); }
    int state() { return ask(NetWorker::SendSingleRequestCMD(Cmd::TyrantActivity)); }
    int enterScene() { return ask(NetWorker::SendSingleRequestCMD(Cmd::TyrantEnterScene)); }
    int beat(bool instant) {
        tyrant().instantHit = instant;
        return ask(NetFightEvents::RequestBeatRich(instant));
    }
};

TEST_F(Tyrant, ClosedItCannotBeEnteredAndItsCountdownNeverReadsZero) {
    stage("tyrant close");
    ASSERT_EQ(state(), 0);
    EXPECT_FALSE(tyrant().running);
    EXPECT_GE(valueOf(tyrant().countdown.seconds), 1u);
    EXPECT_EQ(tyrant().tyrantIndex, QXGame::QXBeatRichData::kNoTyrant);
    EXPECT_EQ(enterScene(), ResultCode::TyrantEventClosed);

    stage("tyrant open");
    ASSERT_EQ(state(), 0);
    EXPECT_TRUE(tyrant().running);
    EXPECT_EQ(tyrant().tyrantIndex, 0);
    EXPECT_EQ(beat(false), ResultCode::RoleNotInScene);
}

TEST_F(Tyrant, APlainHitCoolsDownAndAnInstantOneCosts) {
    stage("tyrant open");
    ASSERT_EQ(enterScene(), 0);
    const uint32_t life = tyrant().totalLife;
    ASSERT_GT(life, 0u);
    const uint32_t coins = role.getCoin();
    ASSERT_EQ(beat(false), 0);
    EXPECT_FALSE(role.fightRecord().buildFailed);
    EXPECT_LT(tyrant().lifeLeft, life);
    EXPECT_GT(tyrant().ownShare, valueOf(0.f));
    EXPECT_EQ(valueOf(tyrant().cooldown.seconds), 125u);
    EXPECT_EQ(beat(false), ResultCode::AttackCoolingDown);

    stage("diamonds 4");
    EXPECT_EQ(beat(true), ResultCode::NotEnoughDiamonds);
    stage("diamonds 5");
    ASSERT_EQ(beat(true), 0);
    enter();
    EXPECT_EQ(role.getDiamond(), 5u - kInstantPrice);
    EXPECT_GT(role.getCoin(), coins);
}

TEST_F(Tyrant, WhenOneFallsTheNextComesAndAfterTheThirdNoneIsLeft) {
    stage("tyrant open");
    ASSERT_EQ(enterScene(), 0);
    ASSERT_EQ(beat(false), 0);
    heard.clear();
    stage("tyrant kill");
    settle();
    EXPECT_NE(std::ranges::count(heard, 0x3015), 0);  // the camps' reward
    EXPECT_TRUE(tyrant().battleOver);
    ASSERT_EQ(enterScene(), 0);
    EXPECT_EQ(tyrant().tyrantIndex, 1);

    // The last hit is the player's own: he hears of his prize.
    passTime(valueOf(tyrant().cooldown.seconds) + 1);
    stage("tyrant life 1");
    heard.clear();
    ASSERT_EQ(beat(false), 0);
    EXPECT_NE(std::ranges::count(heard, 0x301b), 0);
    stage("tyrant kill");
    settle();
    EXPECT_EQ(enterScene(), ResultCode::TyrantsGone);
    ASSERT_EQ(state(), 0);
    EXPECT_EQ(tyrant().tyrantIndex, QXGame::QXBeatRichData::kNoTyrant);
}

// Whoever entered once and then sat idle or went away: he is paid nothing, and is not counted in.
TEST_F(Tyrant, OnlyThoseWhoHitShareTheRewardAndAClosedLineLeavesTheScene) {
    stage("others quiet");
    stage("tyrant open");
    ASSERT_EQ(enterScene(), 0);  // the first camp, which the computer-run killer below joins
    const uint32_t coins = role.getCoin();
    {
        RawClient other(announced("login_server"));
        const uint32_t id = other.newRole("other", "阿远");
        stage("level 45");
        ASSERT_EQ(other.ask(0x3011, id).result, 0);
        stage("tyrant life 1000000");  // which tells the scene how many watch
        EXPECT_EQ(tyrant().players, 2u);
        heard.clear();
        stage("tyrant kill");
        settle();
        EXPECT_EQ(std::ranges::count(heard, 0x3015), 0);
    }
    stage("tyrant life 1000");
    settle();
    EXPECT_EQ(tyrant().players, 1u);
    enter();
    EXPECT_EQ(role.getCoin(), coins);

    stage("tyrant close");
    stage("tyrant open");
    EXPECT_EQ(beat(false), ResultCode::RoleNotInScene) << "a new window starts empty";
}

// The tyrants that come, and the cards that hits win: the present of a first hit, the camp's card of its best.
TEST_F(Tyrant, TheRichestOthersComeAsTyrantsAndHitsWinCards) {
    stage("tyrant open");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::TyrantBriefs)), 0);
    EXPECT_NE(+tyrant().GetTyrantBrief(0)->role_id, 0u);
    EXPECT_NE(+tyrant().GetTyrantBrief(1)->role_id, 0u);
    EXPECT_EQ(+tyrant().GetTyrantBrief(2)->role_id, 0u) << "the last is the table's";

    ASSERT_EQ(enterScene(), 0);
    EXPECT_EQ(tyrant().players, 1u);
    heard.clear();
    ASSERT_EQ(beat(false), 0);
    settle();
    EXPECT_EQ(std::ranges::count(heard, 0x3016), 1);
    ASSERT_EQ(tyrant().sceneCards.size(), 1u);
    EXPECT_EQ(role.inventory().getCardsByTemplateId(tyrant().sceneCards[0]).size(), 1u) << "granted";
    EXPECT_EQ(tyrant().campRewardCard, 0u);
    stage("diamonds 5");
    ASSERT_EQ(beat(true), 0);
    settle();
    EXPECT_EQ(tyrant().sceneCards.size(), 1u) << "one present a tyrant";

    // The player did the most of the winning camp.
    stage("tyrant life 1");
    stage("tyrant kill");
    settle();
    ASSERT_TRUE(tyrant().battleOver);
    EXPECT_NE(tyrant().campRewardCard, 0u);
    EXPECT_EQ(tyrant().sceneCards.size(), 2u);
    stage("tyrant hit");
    settle();
    EXPECT_EQ(tyrant().players, 2u) << "a computer-run hitter of the next one counts";
}

// The camp's card goes to its true best. A computer-run player who did more takes it: the player is shown no card of
// the best, and the camp's ranking, which the result dialog reads his place from, puts the other first.
TEST_F(Tyrant, TheTrueBestOfTheWinningCampWinsItsCard) {
    stage("others quiet");
    stage("tyrant open");
    ASSERT_EQ(enterScene(), 0);
    ASSERT_EQ(beat(false), 0);
    const size_t sceneCards = tyrant().sceneCards.size();
    stage("tyrant hit");   // a computer-run player, who joins the other camp
    stage("tyrant kill");  // and one of the player's camp, who takes all that is left
    settle();
    ASSERT_TRUE(tyrant().battleOver);
    ASSERT_TRUE(tyrant().ownCampWon);
    EXPECT_EQ(tyrant().campRewardCard, 0u);
    EXPECT_EQ(tyrant().sceneCards.size(), sceneCards);
    ASSERT_EQ(tyrant().resultRanking.size(), 2u) << "the player and the killer";
    EXPECT_NE(+tyrant().resultRanking.back().role_id, role.GetRoleID()) << "the best comes last";
    EXPECT_EQ(+tyrant().resultRanking.front().role_id, role.GetRoleID());
}

}  // namespace
