// The tutorial's dialogue, hand and reward pop-up.
#include "Beginner.h"
#include "QXGuidDialog.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"
#include "ScriptTables.h"
#include "TableRows.h"
#include "Toolkit.h"

namespace {

// The fixture is itself the delegate of both kinds of dialog and counts their endings. Its button
// is larger than the screen and lies below whatever opens later, so tapsBelow tells whether a
// touch went through.
class GuideOverlays : public test::Beginner, public QXGuidDialogDelegate, public QXRewardOverDialogDelegate {
protected:
    GuideOverlays() {
        scene()
            .add(engine::make<engine::Button>(engine::Frame{}, [this](engine::Button*) { ++tapsBelow; }))
            ->setSize({2000, 2000});
    }

    void onGuidDialogFinished() override {
        // Only the first ending opens the sequel; without the count the second dialogue would open
        // itself again.
        if (++endings == 1 && sequel != 0) QXGuidDialog::ShowDialog(sequel);
    }
    void onRewardOver(int) override { ++endings; }

    int tapsBelow = 0;
    int endings = 0;
    uint32_t sequel = 0;
};

TEST_F(GuideOverlays, ALineCannotBeSkippedAndItsSpeakerStaysForTheNext) {
    // Speakers and lines are split at the bar and paired, so speaker 1002 says both lines. The
    // first line mixes wide and narrow characters, which must be typed one whole character at a
    // time.
    test::fill<GuidWords>({test::row(1, "1002|1002", "你好a呀|再见")});
    EXPECT_EQ(QXGuidDialog::ShowDialog(2), nullptr);
    QXGuidDialog::ShowDialog(1, this);
    const QXMainModelUI* speaker = find<QXMainModelUI>();
    // This tap comes while the line is still being typed and must neither complete it nor move on.
    tap({10, 300});
    EXPECT_EQ(textOf("m_pWord"), "你");
    wait(0.3);
    EXPECT_EQ(textOf("m_pWord"), "你好a呀");

    tap({10, 300});
    wait(0.3);
    EXPECT_EQ(textOf("m_pWord"), "再见");
    // Compares the pointers: the model must be kept for the next line, not built again.
    EXPECT_EQ(find<QXMainModelUI>(), speaker);
    tap({10, 300});
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(find<QXGuidDialog>(), nullptr);
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(GuideOverlays, TheHandWaitsForTheLastOfChainedDialogues) {
    test::fill<GuidWords>({test::row(1, "0", "一"), test::row(2, "0", "二")});
    sequel = 2;
    QXGuidIndex::ShowGuid(true, {100, 100});
    QXGuidDialog::ShowDialog(1, this);
    // The hand was asked for before the first dialogue, and must not come back in the gap between
    // the two.
    for (int dialogue = 0; dialogue < 2; ++dialogue) {
        EXPECT_EQ(find<QXGuidIndex>(), nullptr);
        wait(0.2);
        tap({10, 300});
    }
    EXPECT_NE(find<QXGuidIndex>(), nullptr);
}

TEST_F(GuideOverlays, TheHandLetsThroughOnlyWhatItShould) {
    const auto passes = [this](engine::Point point) {
        const int before = tapsBelow;
        tap(point);
        return tapsBelow > before;
    };
    QXGuidIndex::ShowGuid(true, {100, 100});
    // A tap 24 points from the target goes through and one 25 points away is stopped, so the edge
    // of the opening lies between them.
    EXPECT_TRUE(passes({124, 100}));
    EXPECT_FALSE(shows("请按照指示操作！"));
    EXPECT_FALSE(passes({100, 125}));
    EXPECT_TRUE(shows("请按照指示操作！"));

    // The two ways of hiding are kept apart. Undoing the first does not undo the second, so even a
    // new ShowGuid() stops no taps until HideGuid2(false).
    QXGuidIndex::HideGuid(true);
    QXGuidIndex::HideGuid2(true);
    QXGuidIndex::HideGuid(false);
    QXGuidIndex::ShowGuid(true, {100, 100});
    EXPECT_TRUE(passes({300, 20}));
    QXGuidIndex::HideGuid2(false);
    EXPECT_FALSE(passes({300, 20}));
    // A suggestion points at its target but leaves the rest of the screen free.
    QXGuidIndex::Suggest({100, 100});
    EXPECT_TRUE(passes({300, 20}));
}

// A dialog that the player opened before the hand came gives him no way on: he can close it. One that the hand points
// into is guided like the screen.
TEST_F(GuideOverlays, TheHandLetsADialogOverItsTargetBeClosedButGuidesIntoOne) {
    bool yes = false;
    QXYesNoDialog::Ask("要出售吗？", &scene(), [&] { yes = true; });
    wait(1);
    QXGuidIndex::ShowGuid(true, {20, 300});
    tap("onNo");
    wait(0.5);
    EXPECT_FALSE(find<QXYesNoDialog>());
    // With the dialog gone the hand guards the screen again, so a tap away from its target is
    // stopped.
    tap({300, 20});
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_TRUE(shows("请按照指示操作！"));

    QXYesNoDialog::Ask("要出售吗？", &scene(), [&] { yes = true; });
    wait(1);
    // Now the target lies inside the dialog, so the other button is blocked and the dialog stays
    // until the player taps the right one.
    QXGuidIndex::ShowGuid(true, desktop::middleOf(*find("onYes")));
    tap("onNo");
    EXPECT_TRUE(find<QXYesNoDialog>());
    tap("onYes");
    EXPECT_TRUE(yes);
}

TEST_F(GuideOverlays, TheArrowPointsToTheNearestEdge) {
    // At the height of 300 the side decides between the left and right arrow; in the middle, at x
    // 240, the height decides between top and bottom.
    for (const auto& [target, arrow] : {std::pair{engine::Point{50, 300}, "m_pLeftIndex"},
                                        {{381, 300}, "m_pRightIndex"},
                                        {{240, 250}, "m_pTopIndex"},
                                        {{240, 100}, "m_pButtomIndex"}}) {
        QXGuidIndex::ShowGuid(true, target, kGuidAuto, "这里");
        EXPECT_NE(find(arrow), nullptr) << arrow;
        EXPECT_EQ(find("m_pCycleLayer")->positionInWorld(), target);
    }
}

TEST_F(GuideOverlays, AGuideRewardIsOfferedOnceAtItsTaskEvenIfRefused) {
    connect();
    test::fill<QXGiftPackageTable>({test::row(22, "礼包", "110101|2", "0|0", "120101|1")});
    // The tasks on either side of the one with a reward must offer nothing.
    for (const uint32_t task : {2, 5}) {
        role.data().propelProgress = task;
        EXPECT_FALSE(QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardGuide));
    }

    role.data().propelProgress = 4;
    ASSERT_TRUE(QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardGuide));
    wait(0.6);
    EXPECT_EQ(findAll<QXMicroCardUI>().size(), 1u);
    EXPECT_TRUE(shows("x2"));
    tap("onAdapt");
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].command, 0x2c1e);
    EXPECT_EQ(messages[0].body, test::u32(2));
    // The tap only asks the server. The dialog stays until the answer comes, and a refusal because
    // the reward was taken ends it just as a success would.
    EXPECT_EQ(endings, 0);

    deliver(Cmd::AdoptGuidReward, ResultCode::GuideRewardTaken);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(find<QXGuidTaskRewardDialog>(), nullptr);
    EXPECT_FALSE(QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardGuide));
}

TEST_F(GuideOverlays, AnActivitysResultOnlyTells) {
    Card& house = give(kHouse1);
    // The result holds a bare pointer to the card. The card's name must still appear after the
    // card is gone, so the dialog cannot go back to that pointer when it builds its list.
    QXGame::Logic().sweep = {.coins = 120, .experience = 45, .reward = {.cards = {&house}}};
    ASSERT_TRUE(QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardSweep));
    role.inventory().consumeCard(std::array{house.getId()});  // as a lost connection would, before the list appears
    wait(0.6);
    EXPECT_TRUE(shows("金钱：120  经验：45"));
    EXPECT_TRUE(shows("海边帐篷"));
    // There is no request to wait for here: the tap itself ends the dialog, and no reward is
    // marked as taken.
    tap("onAdapt");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(progress.rewardsTaken, 0u);
}

TEST_F(GuideOverlays, AResultWithoutCardsKeepsItsCaption) {
    QXGame::Logic().sweep = {.coins = 120, .experience = 45, .reward = {}};
    ASSERT_TRUE(QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardSweep));
    // Cards appear only some time after the dialog, so without this wait their absence would prove
    // nothing.
    wait(0.6);
    EXPECT_TRUE(shows("奖励："));
    EXPECT_FALSE(find<QXMicroCardUI>());
}

}  // namespace
