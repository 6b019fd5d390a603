// The rescue campaign as the server keeps it: where the role stands, and what each step costs and pays.
#include <set>

#include "CampaignTables.h"
#include "ClientBooks.h"
#include "Format.h"
#include "MissionState.h"
#include "OwnedCards.h"
#include "QXSaveGirlData.h"
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

/// Every task has its first fight here, and task 1 a box and its last fight as far on again.
constexpr uint16_t kStride = 3;
constexpr uint32_t kStarReward = 141201;
/// The lighthouse walk: fights at steps 3, 9 and 18 (the girl, whose pass pays her card at three stars), boxes between.
constexpr uint32_t kLighthouseTask = 4, kLighthouseGirl = 11004;
// Six events at three steps each reach step 18, where the girl stands.
constexpr int kLighthouseEvents = 6;

// start() chooses a task and walk() moves along it, and both return the server's result code.
// standing() asks for the task again to learn the step the server has on record, so a test need
// not rely on what the client believes.
class Campaign : public ServerTest {
protected:
    void SetUp() override { enterNewRole(); }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    int start(uint32_t task) {
        // Remembered even if the start is refused, so a following walk() names the refused task.
        m_task = task;
        logic.propel().SetCurrentJob(task);
        // The table entry is read without a check, so the task must exist in it.
        logic.propel().fightType = QXPropelTaskTable::getInstance()->getData(task)->scene->fightType;
        return ask(NetWorker::RequestPropelTask(task));
    }
    int walk(uint16_t steps = kStride) {
        // Cleared on each walk, so heard holds only the messages of the latest event.
        heard.clear();
        return ask(NetWorker::RequestPropelEvent(m_task, steps));
    }
    uint32_t standing() {
        EXPECT_EQ(start(m_task), 0);
        return logic.propel().GetCurrentJobState()->step;
    }
    void passFirstTask() {
        ASSERT_EQ(start(1), 0);
        // The three events are a fight, a box and the last fight, at steps 3, 6 and 9.
        for (int event = 0; event < 3; ++event) ASSERT_EQ(walk(), 0);
    }

    /// Strong enough to win the lighthouse walk with three stars, at its start.
    void startLighthouse() {
        stage("level 45");
        stage("star 8");
        stage("equip 11503 201");
        stage("equip 1701 1");
        stage("progress 4");
        enter();
        ASSERT_EQ(start(kLighthouseTask), 0);
    }

private:
    uint32_t m_task = 0;
};

TEST_F(Campaign, APassComesInOrderAndPaysAgainButForItsStars) {
    passFirstTask();
    EXPECT_EQ(heard, (std::vector{0x2a08, 0x2482, 0x2483, 0x2a1a, 0x2c05}));
    EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    EXPECT_EQ(role.data().propelProgress, 2u);
    // The two fights cost a point of strength each and the box none, so 48 of 50 are left.
    EXPECT_EQ(role.getStrength(), 48u);
    EXPECT_EQ(role.getCoin(), 500u + 1380);
    // A finished task starts again from its beginning.
    EXPECT_EQ(standing(), 0u);

    passFirstTask();
    restart();
    enter();
    EXPECT_EQ(role.data().propelProgress, 2u);
    EXPECT_EQ(role.getCoin(), 500u + 2 * 1380);
    // The second pass pays its 1380 coins again, but the reward for the stars is not given twice.
    EXPECT_EQ(owned(kStarReward), 1u);
    EXPECT_EQ(ask(NetWorker::RequestPassStar(kRescueVictory)), 0);
    EXPECT_EQ(valueOf(logic.saveGirl().GetPassStarByID(1).stars), 3);
}

TEST_F(Campaign, NoEventCanBeSkippedOrHadTwice) {
    EXPECT_EQ(start(2), ResultCode::PreviousTaskUnfinished);
    // The start of task 2 was refused, yet the walk asks for it, so the server finds no such task
    // under way.
    EXPECT_EQ(walk(), ResultCode::PropelTaskMismatch);
    ASSERT_EQ(start(1), 0);
    // Two steps end where nothing happens, six would pass over the first fight, and 0xFFFF lies
    // far beyond the path. The refusals leave the role at the start, or the ordinary walk after
    // them would not reach the fight.
    EXPECT_EQ(walk(kStride - 1), ResultCode::NoPropelEvent);
    EXPECT_EQ(walk(2 * kStride), ResultCode::PropelPathSkipped);
    EXPECT_EQ(walk(0xFFFF), ResultCode::PropelStepOutOfRange);
    ASSERT_EQ(walk(), 0);
    ASSERT_EQ(walk(), 0);
    EXPECT_EQ(walk(0), ResultCode::PropelStepOutOfRange);
    EXPECT_EQ(standing(), 2u * kStride);
}

TEST_F(Campaign, WithoutStrengthOrAfterALossTheRoleStandsBeforeTheFight) {
    stage("level 30");
    stage("progress 9");
    stage("strength 0");
    ASSERT_EQ(start(9), 0);
    EXPECT_EQ(walk(), ResultCode::NotEnoughStrength);
    // The steps up to the fight count even though the fight is refused: the role stands at 2, with
    // the fight at 3.
    EXPECT_EQ(standing(), kStride - 1u);

    stage("strength 5");
    // One step is enough from there. The lost fight still costs its point of strength, and the
    // role is back at step 2.
    EXPECT_EQ(walk(1), 0);
    EXPECT_FALSE(role.fightRecord().won);
    EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    EXPECT_EQ(role.getStrength(), 4u);
    EXPECT_EQ(standing(), kStride - 1u);
}

TEST_F(Campaign, OnlyAChaptersLastTaskGrantsItsStar) {
    // Progress 4 means that task 4 is still to be done. Progress 5 means it is finished, and with
    // it the chapter.
    stage("progress 4");
    EXPECT_EQ(role.getStar(), 1);
    stage("progress 5");
    EXPECT_EQ(role.getStar(), 2);
}

TEST_F(Campaign, ASweepNeedsStarsAnItemAndStrengthAndPaysAWholeWalk) {
    const auto sweep = [this] { return ask(NetWorker::RequestPropelClean(1, 1)); };
    EXPECT_EQ(sweep(), ResultCode::SweepNeedsThreeStars);
    stage("stars 1 3");
    EXPECT_EQ(sweep(), ResultCode::NotEnoughSweepCards);
    stage("card 145102 2");
    // One walk of task 1 holds two fights, so a sweep needs 2 strength and 1 is too little.
    stage("strength 1");
    EXPECT_EQ(sweep(), ResultCode::NotEnoughStrength);

    stage("strength 2");
    EXPECT_EQ(sweep(), 0);
    // The same 1380 coins that a walked pass pays.
    EXPECT_EQ(valueOf(logic.sweep.coins), 1380);
    EXPECT_EQ(role.getStrength(), 0u);
    enter();
    EXPECT_EQ(owned(kSweepItemId), 1u);
}

TEST_F(Campaign, EveryGrantOfAWalkIsInTheClientsBooksOnceItsAnswerIsRead) {
    startLighthouse();
    for (int event = 0; event < kLighthouseEvents; ++event) {
        ASSERT_EQ(walk(), 0) << "event " << event;
        // Compared after each event rather than at the end, so a grant missing from the client's
        // books is caught at the event that made it.
        EXPECT_EQ(clientBooks(), serverBooks()) << "event " << event;
    }
    EXPECT_EQ(role.data().propelProgress, 5u);
    EXPECT_TRUE(OwnsCard(role.inventory(), kLighthouseGirl));
}

/// The game is left with the last fight's answer on its way: the next entry finds whatever that fight paid.
TEST_F(Campaign, AWalkLeftBeforeItsLastAnswerIsPaidInFullAtTheNextEntry) {
    startLighthouse();
    // Five of the six events are walked to their answers; the last is sent below without waiting.
    for (int event = 0; event + 1 < kLighthouseEvents; ++event) ASSERT_EQ(walk(), 0) << "event " << event;
    EXPECT_EQ(NetWorker::RequestPropelEvent(kLighthouseTask, kStride), kRequestSent);
    logOut();
    enter();
    // The client never handled the last reply, so its books can agree only through what the new
    // entry brings.
    EXPECT_EQ(clientBooks(), serverBooks());
    EXPECT_TRUE(OwnsCard(role.inventory(), kLighthouseGirl));
}

}  // namespace
