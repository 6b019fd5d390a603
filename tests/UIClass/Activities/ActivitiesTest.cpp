/*
 * Opens the activity centre and its dialogs and checks them as a player would, by tapping, waiting
 * and reading the texts shown. Most tests set the role's level or the activity states first, since
 * these decide which tabs and prices appear. openCentre connects, opens a page, delivers the
 * states and hands back what the page sent; taking the messages with sent() empties the record for
 * the next check.
 */
#include "ActivityCentre.h"
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "GuidMissionData.h"
#include "QXActivityCell.h"
#include "QXActivityFrameUI.h"
#include "QXActivityGuidMission.h"
#include "QXActivityInfoDialog.h"
#include "QXActivitySimpleUI.h"
#include "QXActivityTurnTable.h"
#include "QXFirstRechargeLayer.h"
#include "QXGameGuider.h"
#include "ScreenTest.h"

namespace {

using QXGame::GuidMissionData;
using QXGame::Logic;
using Ids = std::vector<uint32_t>;

using Activities = test::ActivityCentre;

TEST_F(Activities, TabsFollowLevelAndStatesWithTheStandingOnesLast) {
    role.record().level = 1;
    EXPECT_EQ(QXActivityFrameUI::ListActivities(), (Ids{4, 5, 7, 8, 11, 12, 13, 6, 9, 10}));

    role.record().level = 20;
    // Activity 14 has 60 seconds left and joins the list, while 5 is over and drops out. Activity
    // 6 is over too, yet it keeps its place among the standing tabs at the end.
    Logic().activity().UpdateActvityState({{{{14, 60}, {5, 0}, {6, 0}}}});
    EXPECT_EQ(QXActivityFrameUI::ListActivities(), (Ids{1, 4, 7, 8, 11, 12, 13, 14, 6, 9, 10}));

    QXActivityFrameUI::ShowDialog(6);
    frame();
    EXPECT_FALSE(find<QXActivityFrameUI>()) << "listed, but over";
}

TEST_F(Activities, AChosenTabIsMarkedThoughOutOfViewAtFirstAndItsPageIsBuiltOnce) {
    ASSERT_EQ(openCentre(QXGame::kGuidMissionActivity).size(), 1u);
    // Holding a share keeps the page's address in use, so an equal pointer after the tap proves
    // that the page was not built again.
    const auto page = engine::share(find<QXActivityGuidMission>());
    ASSERT_TRUE(page);
    auto* strip = find<QXTableView>("m_activityList");
    const engine::Rect box = strip->boxInWorld();
    ASSERT_TRUE(find("m_pSelect")) << "scrolled into view";
    tap("m_pSelect");
    EXPECT_EQ(find<QXActivityGuidMission>(), page.get());

    strip->SetOffset({}, false);
    const Ids tabs = QXActivityFrameUI::ListActivities();
    const auto turnTable = std::ranges::find(tabs, uint32_t{QXGame::kTurnTableActivity}) - tabs.begin();
    // Tabs are 48 high, so the middle of tab i lies 48 × i + 24 above the strip's lower edge: 120
    // for i = 2. This holds because the strip was just put back to offset zero.
    tap({box.x + 28, box.y + 48 * static_cast<float>(turnTable) + 24});
    EXPECT_FALSE(find<QXActivityGuidMission>());
    EXPECT_TRUE(find<QXActivityTurnTable>());
}

TEST_F(Activities, OnlyAGoodReplyFinishesAMissionAndOneClaimIsOutAtATime) {
    ASSERT_EQ(openCentre(QXGame::kGuidMissionActivity).size(), 1u);
    const engine::Point first{428, 199}, second{428, 147};
    // The refusal comes first: it must release the lock on claims without marking the mission, so
    // that the same mission can be claimed again in the second round.
    for (const int result : {int{ResultCode::GuideConditionNotMet}, 0}) {
        tap(first);
        tap(second);
        const auto messages = sent();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].body, test::u32(5));
        deliver(Cmd::AdoptGuidReward, result, test::u8(0));
        EXPECT_EQ(Logic().guide.IsFlagGuidFinish(GuidMissionData::FinishFlag(1)), result == 0);
    }
    EXPECT_FALSE(shows("崭露头角")) << "it has moved to the end";
    EXPECT_EQ(sent().at(0).command, 0x2c1b);
}

TEST_F(Activities, GoHandsTheMissionToTheGuideUnlessTheTutorialRuns) {
    role.record().level = 1;
    // With missions 2 and 3 finished, the Go button that gets tapped belongs to mission 1.
    Logic().guide.finishedFlags = GuidMissionData::FinishFlag(2) | GuidMissionData::FinishFlag(3);
    Logic().guide.step = kGuidStepFlirt;
    ASSERT_EQ(openCentre(QXGame::kGuidMissionActivity).size(), 1u);
    tap("onGuid");
    EXPECT_TRUE(find<QXActivityFrameUI>());

    Logic().guide.step = kGuidStepNone;
    tap("onGuid");
    frame();
    EXPECT_FALSE(find<QXActivityFrameUI>());
    // The guide outlives this test, so its fields are set back to 0 as they are read.
    EXPECT_EQ(std::exchange(Guider().m_iGuidMissionId, 0), 1u);
    EXPECT_EQ(std::exchange(Guider().m_iCheckMissionId, 0), 1u);
}

TEST_F(Activities, TheFirstRechargeListIsFilledAnewWithTheHalfPrices) {
    QXFirstRechargeLayer* panel = place(QXFirstRechargeLayer::CreateInstance(nullptr));
    EXPECT_EQ(textOf("m_pLabelPrice"), "68");
    Logic().activity().UpdateActvityState({{{{QXGame::kHalfRechargeActivity, 60}}}});
    panel->showUI();
    EXPECT_EQ(textOf("m_pLabelPrice"), "34");
}

TEST_F(Activities, TheHouseEventsInfoPagesFillTheirDescriptions) {
    // The speculation's is its own, with area 2's experience and multiplier, not the tyrant's rule of its row.
    Logic().activity().speculate.Start({2, 600, 1, 8});
    Logic().activity().circusee.Start({3, 1200, 1, 12});
    for (const auto& [type, says] : {std::pair<uint32_t, std::string>{QXGame::kTyrantActivity, "1000经验"},
                                     {QXGame::kGuildWarActivity, "1500经验"}}) {
        SCOPED_TRACE(type);
        QXActivityInfoDialog::ShowDialog(static_cast<int>(type));
        wait(0.5);
        const std::string text = textOf("m_pContent");
        EXPECT_NE(text.find(says), std::string::npos) << text;
        EXPECT_EQ(text.find("土豪"), std::string::npos) << text;
        // A percent sign in the text would be a placeholder that was not filled in.
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        tap("onClose");
        wait(0.5);
    }
}

TEST_F(Activities, ACountdownThatRanOutAsksAgainUntilTheRequestIsSent) {
    connect();
    place(QXActivitySimpleUI::CreateLayer(QXGame::kGuildWarActivity));
    wait(0.5);
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::StartCircusee, 0, test::u16(0) + test::u32(2) + test::u8(1) + test::u16(0));
    KXNetWork::CNetEngine::GetSigleton().CloseConnect();
    // The 2 seconds run out while there is no connection, so the request fails at first. It must
    // stay due and go out once on a tick after the reconnection.
    wait(3.2);
    connect();
    wait(1);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u) << "the tick after the failed send sends it";
    EXPECT_EQ(asked[0].command, 0x2864);
}

}  // namespace
