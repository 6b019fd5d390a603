/*
 * Claims guide rewards before and after their goals are met, and checks that each is refused, paid
 * once and then refused again. Some goals are reached by staging the role, others by really
 * fighting in the bar and asking for a place in the arena. The last test restarts the server to
 * see that a paid mission counts as finished.
 */
#include "ArenaRecords.h"
#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GuidMissionData.h"
#include "NetArena.h"
#include "NetRivals.h"
#include "PlayerInfoManager.h"
#include "ServerTest.h"

namespace {

class GuideMissions : public test::ServerTest {
protected:
    int claim(uint32_t goal) { return ask(NetWorker::RequestAdoptGuidReward(goal, true)); }

    /// Fights a stranger of the bar; the one fought next is the last one beaten, or else the next on the list.
    bool flirt() {
        const auto& strangers = logic.flirt().strangers.fighting;
        // The index may run past the list; the remainder brings it back to the first stranger.
        const QXGame::SPlayerInfo* stranger = strangers.at(m_next % strangers.size());
        EXPECT_NE(stranger, nullptr);
        // An ASSERT cannot be used in a method that returns a bool, so the null case leaves by
        // hand.
        if (!stranger) return false;
        EXPECT_EQ(ask(NetRivals::RequestFlirtFight(stranger->brief, player_fight_req::kFlirtFight, 0,
                                                   player_fight_req::kFlirt)),
                  0);
        // Only a defeat moves on, so a stranger who was beaten once is fought again to build the
        // streak.
        if (!logic.fight().won) ++m_next;
        return logic.fight().won;
    }

private:
    size_t m_next = 0;
};

// Both goals ask about what the bar and the arena keep: wins in a row there, and a place on a board.
TEST_F(GuideMissions, AFlirtStreakAndAnArenaPlaceArePaidWhenReached) {
    constexpr uint32_t kFiveFlirtWins = 10, kTopHundred = 20, kStreak = 5;
    enterAStrongRole();
    ASSERT_EQ(NetRivals::RequestEnterBar(3), kRequestSent);
    settle();
    ASSERT_EQ(ask(NetRivals::RequestFlirtGirlOpponent(true, opponent_list_req::kFullPage)), 0);

    uint32_t streak = 0;
    // The cap of 40 fights turns a run of bad luck into a failed assertion instead of an endless
    // loop.
    for (int fight = 0; fight < 40 && streak < kStreak; ++fight) {
        // One defeat sends the count back to 0, and the goal has to be refused at each count below
        // five.
        streak = flirt() ? streak + 1 : 0;
        if (streak < kStreak) EXPECT_EQ(claim(kFiveFlirtWins), ResultCode::GuideConditionNotMet) << streak;
    }
    ASSERT_EQ(streak, kStreak);
    EXPECT_EQ(claim(kFiveFlirtWins), 0);

    EXPECT_EQ(claim(kTopHundred), ResultCode::GuideConditionNotMet) << "not on any board yet";
    // The place is there after this request; before it the same claim was refused.
    ASSERT_EQ(ask(NetArena::RequestRankOpponent(kRankByWorth)), 0);
    ASSERT_GE(logic.rank().place, 1);
    ASSERT_LE(logic.rank().place, 100);
    EXPECT_EQ(claim(kTopHundred), 0);
}

TEST_F(GuideMissions, EachGoalIsCheckedAndPaidOnce) {
    // The cases share one role and build on one another, so their order matters: the level goes
    // from 20 to 29 and 30. The first staging stops just short of the goal and the second meets
    // it: nine cards, then a tenth of another template.
    const struct {
        uint32_t goal;
        const char *nearly, *met;
    } cases[] = {
        {6, "card 140101 9", "card 140201"}, {7, "star 1", "star 2"},
        {9, "star 3", "level 20"},  // the mission itself opens at that level
        {8, "level 29", "level 30"},         {14, "progress 10", "progress 11"},
        {15, "card 11202", "card 11201"},
    };
    enterNewRole();
    for (const auto& [goal, nearly, met] : cases) {
        SCOPED_TRACE(goal);
        stage(nearly);
        EXPECT_EQ(claim(goal), ResultCode::GuideConditionNotMet);
        stage(met);
        EXPECT_EQ(claim(goal), 0);
        EXPECT_EQ(claim(goal), ResultCode::GuideRewardTaken);
    }
}

TEST_F(GuideMissions, APaidMissionIsFinishedThoughTheClientNeverSaidSo) {
    enterNewRole();
    stage("level 20");
    ASSERT_EQ(claim(5), 0);
    // Only the step is sent and no finished flag, so the flag seen after the restart was set by
    // the server when it paid.
    NetWorker::SetGuidStep(0);
    settle();
    restart();
    enter();
    EXPECT_TRUE(logic.guide.IsFlagGuidFinish(QXGame::GuidMissionData::FinishFlag(1)));
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FirstRecharge)), ResultCode::NoFirstRechargeReward);
}

}  // namespace
