#include "GuidMissionData.h"
#include "ServerTest.h"

namespace {

class GuideMissions : public test::ServerTest {
protected:
    int claim(uint32_t goal) { return ask(NetWorker::RequestAdoptGuidReward(goal, true)); }
};

TEST_F(GuideMissions, EachGoalIsCheckedAndPaidOnce) {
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
    NetWorker::SetGuidStep(0);
    settle();
    restart();
    enter();
    EXPECT_TRUE(logic.guide.IsFlagGuidFinish(QXGame::GuidMissionData::FinishFlag(1)));
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FirstRecharge)), ResultCode::NoFirstRechargeReward);
}

}  // namespace
