// The contest as the server keeps it: whom the player may fight, what a victory brings, and what is bought.
#include <set>

#include "ContestData.h"
#include "NetArena.h"
#include "NetWorker.h"
#include "PlayerFightRequest.h"
#include "PlayerInfoManager.h"
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

class Contest : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("level 50");
        stage("star 8");
        stage("equip 11503 201");
        stage("equip 1701 1");
        enter();
        ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterContest)), 0);
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    QXGame::ContestData& contest() { return logic.contest(); }
    int offer(uint8_t wanted, bool first = true) { return ask(NetArena::RequestGetContester(first, wanted)); }
    std::set<uint32_t> offered() {
        std::set<uint32_t> ids;
        for (const auto& each : contest().opponents) ids.insert(valueOf(each->brief.role_id));
        return ids;
    }
    int fight(const opponent_brief_info& opponent) {
        heard.clear();
        return ask(NetArena::RequestContestWith(opponent, 1002));
    }
};

TEST_F(Contest, AVictoryBringsItsPointsItsPurseAndAFreeRefresh) {
    EXPECT_FALSE(contest().IsStateOver());
    EXPECT_EQ(valueOf(contest().points), 0u);
    ASSERT_EQ(offer(3), 0);
    ASSERT_EQ(contest().opponents.size(), 3u);
    // Asking again for the same option changes nothing, and a refresh before its time is refused.
    const uint32_t first = contest().opponents[0]->brief.role_id;
    ASSERT_EQ(offer(3), 0);
    EXPECT_EQ(valueOf(contest().opponents[0]->brief.role_id), first);
    ASSERT_EQ(offer(0), 0);
    EXPECT_EQ(offer(0), ResultCode::OpponentRefreshCoolingDown);

    const opponent_brief_info weakest = contest().opponents[2]->brief;
    const uint32_t energy = role.getEnergy();
    ASSERT_EQ(fight(weakest), 0);
    ASSERT_EQ(valueOf(logic.playerFight().verdict), kFightWon);
    EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], 0x30a7);  // the purse comes before the reply
    EXPECT_EQ(valueOf(contest().points), valueOf(weakest.rank));
    EXPECT_NE(contest().wonCard, 0u);
    EXPECT_LT(role.getEnergy(), energy);
    EXPECT_EQ(offer(0), 0);

    restart();
    enter();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterContest)), 0);
    EXPECT_EQ(valueOf(contest().points), valueOf(weakest.rank));
    EXPECT_EQ(role.GetContestLeftTimes(), 4);
}

TEST_F(Contest, OnlyTheOfferedMayBeFoughtAndOnlyWithTriesLeft) {
    ASSERT_EQ(offer(3), 0);
    const opponent_brief_info offered = contest().opponents[0]->brief;
    opponent_brief_info stranger = offered;
    stranger.role_id = role.GetRoleID();
    EXPECT_EQ(fight(stranger), ResultCode::NoSuchTarget);

    stage("contest tries 0");
    enter();
    EXPECT_EQ(fight(offered), ResultCode::NoContestTriesLeft);
    stage("diamonds 9");
    EXPECT_EQ(ask(NetArena::RequestContestBuyCount(1)), ResultCode::NotEnoughDiamonds);
    stage("diamonds 10");
    ASSERT_EQ(ask(NetArena::RequestContestBuyCount(1)), 0);
    EXPECT_EQ(role.GetContestLeftTimes(), 1);
    EXPECT_EQ(role.getDiamond(), 0u);
}

// The screen keeps its running layout when the round ends under it, so its next tap reaches an ended round: that
// round is over, whatever tries are left, and sells none.
TEST_F(Contest, AnEndedRoundIsOverForFightsOffersAndPurchases) {
    ASSERT_EQ(offer(3), 0);
    const opponent_brief_info offered = contest().opponents[0]->brief;
    stage("contest tries 0");
    stage("diamonds 10");
    enter();
    stage("contest over");
    EXPECT_EQ(fight(offered), ResultCode::ActivityOver);
    EXPECT_EQ(offer(0), ResultCode::ActivityOver);
    EXPECT_EQ(offer(3, false), ResultCode::ActivityOver);
    EXPECT_EQ(ask(NetArena::RequestContestBuyCount(1)), ResultCode::ActivityOver);
    EXPECT_EQ(role.GetContestLeftTimes(), 0);
    EXPECT_EQ(role.getDiamond(), 10u);
    enter();
    EXPECT_EQ(role.getDiamond(), 10u);
    EXPECT_EQ(role.GetContestLeftTimes(), 0);

    // With tries left, too.
    stage("contest tries 3");
    enter();
    EXPECT_EQ(fight(offered), ResultCode::ActivityOver);
    EXPECT_EQ(role.GetContestLeftTimes(), 3);
}

TEST_F(Contest, ARefreshAndTheSecondOptionOfferOthers) {
    ASSERT_EQ(offer(3), 0);
    const std::set<uint32_t> first = offered();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(offer(0), 0);  // the first refresh is free
    const std::set<uint32_t> refreshed = offered();
    ASSERT_EQ(refreshed.size(), 3u);
    for (const uint32_t id : refreshed) EXPECT_FALSE(first.contains(id)) << id;

    ASSERT_EQ(offer(3, false), 0);
    const std::set<uint32_t> second = offered();
    ASSERT_EQ(second.size(), 3u);
    for (const uint32_t id : second) EXPECT_FALSE(refreshed.contains(id)) << id;
    // Back to the first option: what it offered stands, and it may be fought.
    ASSERT_EQ(offer(3), 0);
    EXPECT_EQ(offered(), refreshed);
    EXPECT_EQ(fight(contest().opponents[0]->brief), 0);
}

}  // namespace
