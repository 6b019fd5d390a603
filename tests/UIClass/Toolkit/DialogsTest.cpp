/*
 * Checks the dialogs and floating texts that lie over a screen: waiting, yes/no, error and loading
 * dialogs, the counter that keeps a scene from being opened twice, and the tips that rise, sink or
 * fade. The dialog tests run over one large button that counts the taps reaching it and notes the
 * answers it is given, so it shows both whether a dialog blocks touches and whom it calls back.
 * Scenes are pushed and popped under open dialogs, because a dialog must come through that without
 * losing or repeating its answer.
 */
#include "HJFloatTipUI.h"
#include "NetWorker.h"
#include "QXErrorDialog.h"
#include "QXErrorDictory.h"
#include "QXFloatLabel.h"
#include "QXFlyTextUI.h"
#include "QXLoadingDialog.h"
#include "QXProgressBar.h"
#include "ScreenTest.h"
#include "ScriptTables.h"
#include "TableRows.h"
#include "Toolkit.h"

namespace {

using Heard = std::vector<std::pair<int, int>>;

/// A screen that is one large button, and notes whatever it hears.
struct Screen : engine::Button, QXWaitingDialogDelegate, QXYesNoDialogDelegate {
    // As large as the test scene, so that a touch which a dialog lets through is counted wherever
    // it falls.
    Screen() {
        setSize({480, 320});
        setHandler([this](Button*) { ++taps; });
    }
    // The result is read during the call, as a later wait sets it back to 0.
    void OnWaitingEnd(int waitId) override { heard.emplace_back(waitId, QXWaitingDialog::Result()); }
    void onYesNoChoose(bool yes, int tag) override { heard.emplace_back(tag, yes); }

    int taps = 0;
    Heard heard;
};

class Dialogs : public test::ScreenTest {
protected:
    // A corner away from the dialogs' own buttons but on the screen button.
    static constexpr engine::Point kOutside{10, 10};

    static void cover() {
        PushScene(engine::make<engine::Scene>());
        // The frame lets the change of scene take effect before the test goes on.
        frame();
    }
    static void uncover() {
        engine::director().popScene();
        frame();
    }

    Screen* screen = place(engine::make<Screen>());
};

TEST_F(Dialogs, ARefusalGivesARedToastAndEndsTheWaitOnce) {
    constexpr int kRefusal = 5003;
    connect();
    ASSERT_TRUE(AwaitReply(NetWorker::RequestAdoptMail(1), screen, 7));
    tap(kOutside);
    EXPECT_EQ(screen->taps, 0);

    deliver(Cmd::AdoptMail, kRefusal);
    // Ends a wait that the refusal has already ended, and must not call the screen a second time.
    QXWaitingDialog::ShowDialog(false);

    EXPECT_EQ(screen->heard, (Heard{{7, kRefusal}}));
    // The toast is still there after 2.3 seconds and gone by 2.9, when the screen is the scene's
    // single child again.
    wait(2.3);
    ASSERT_TRUE(find("m_msgLabel"));
    EXPECT_EQ(textOf("m_msgLabel"), QXGame::QXErrorDictory::GetSigleton().GetErrorName(kRefusal));
    EXPECT_EQ(find("m_msgLabel")->color(), (engine::Color{255, 100, 100}));
    wait(0.6);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(Dialogs, OnlyTheLatestWaiterIsCalledAndItMayWaitAgain) {
    // A request that was not sent gets no reply, so no wait may begin that nothing would end.
    EXPECT_FALSE(AwaitReply(kRequestNotSent, screen, 1));
    EXPECT_FALSE(find<QXWaitingDialog>());

    AwaitReply(kRequestSent, screen, 2);
    // Takes the place of waiter 2, which is never called. When it ends with 3 it waits again under
    // that number, so the pair heard in the end is number 3 with result 0.
    AwaitReply(kRequestSent, screen, [this](int result) { AwaitReply(kRequestSent, screen, result, false); });
    endWait(3);
    EXPECT_TRUE(find<QXWaitingDialog>());
    // The second wait was asked for without its backdrop.
    EXPECT_FALSE(find("m_pBackground"));
    EXPECT_EQ(QXWaitingDialog::Result(), 0);
    endWait();
    EXPECT_EQ(screen->heard, (Heard{{3, 0}}));
}

TEST_F(Dialogs, AWaitOutlastsACoveringSceneUnlessItEndsMeanwhile) {
    AwaitReply(kRequestSent, screen, 1);
    cover();
    uncover();
    endWait();

    AwaitReply(kRequestSent, screen, 2);
    cover();
    // Ended while its scene is covered: the waiter is not called, and after uncovering no dialog
    // may be left to stop the tap below.
    endWait();
    uncover();

    EXPECT_EQ(screen->heard, (Heard{{1, 0}}));
    tap(kOutside);
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(Dialogs, AScreenThatHasGoneIsNotCalled) {
    bool called = false;
    QXYesNoDialog::Ask("?", screen, [&] { called = true; });
    AwaitReply(kRequestSent, screen, [&](int) { called = true; });
    // Both callbacks belong to the screen, so taking it out of the scene must silence them, while
    // the question itself can still be closed.
    screen->removeFromParent();
    wait(1);
    endWait();
    tap("onYes");
    EXPECT_FALSE(called);
    EXPECT_FALSE(find<QXYesNoDialog>());
}

TEST_F(Dialogs, ATapOutsideAConfirmDialogReachesNothing) {
    QXYesNoDialog::ShowDialog(screen, 5, "要出售吗？");
    tap(kOutside);
    cover();
    // Covering and uncovering takes the dialog out of view and back; it must still block touches
    // afterwards.
    uncover();
    tap(kOutside);
    EXPECT_EQ(screen->taps, 0);
    EXPECT_TRUE(shows("要出售吗？"));

    tap("onYes");
    tap(kOutside);
    EXPECT_EQ(screen->heard, (Heard{{5, true}}));
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(Dialogs, AnUnseenWaitKeepsTouchesFromWhatWasThereButNotFromAConfirmThatComesLater) {
    // Two dialogs are open at once, so a blocker is found by the class name of its parent; null if
    // that dialog has none.
    const auto blockerOf = [](std::string_view dialog) {
        for (QXNoTouchLayer* blocker : findAll<QXNoTouchLayer>())
            if (blocker->parent()->className() == dialog) return blocker;
        return static_cast<QXNoTouchLayer*>(nullptr);
    };
    // A draw's show keeps taps off under its unseen wait; a notice that comes meanwhile is drawn under the wait.
    QXWaitingDialog::Show({}, false);
    QXYesNoDialog::ShowDialog(screen, 5, "你的绣球被抢去了。");
    wait(1);
    const QXNoTouchLayer* unseen = blockerOf("QXWaitingDialog");
    const QXNoTouchLayer* confirm = blockerOf("QXYesNoDialog");
    const engine::Node* yes = find("onYes");
    ASSERT_TRUE(unseen && confirm && yes);
    // Being drawn on top does not decide who gets a touch: the wait lies over the button, yet the
    // button must count as free to tap.
    EXPECT_TRUE(unseen->drawsOver(*yes));
    EXPECT_FALSE(desktop::keepsTouchesFrom(*unseen, *yes));
    EXPECT_TRUE(desktop::keepsTouchesFrom(*unseen, *screen));
    EXPECT_TRUE(desktop::keepsTouchesFrom(*confirm, *screen));
    tap("onYes");
    tap(kOutside);
    EXPECT_EQ(screen->heard, (Heard{{5, true}}));
    // The confirm dialog has closed, but the unseen wait goes on and still stops the tap outside.
    EXPECT_EQ(screen->taps, 0);

    // What would take taps through a dialog is still judged covered: a button that comes under the confirm dialog after
    // its blocker, which the blocker now keeps from the tap, and one under the wait that is asked first for its
    // priority alone, which takes it.
    QXYesNoDialog::ShowDialog(screen, 6, "?");
    wait(1);
    const auto button = [](engine::Point at) {
        auto* added = scene().add(engine::make<engine::Button>(engine::Frame(), [](engine::Button*) {}));
        added->setSize({40, 40});
        added->setPosition(at);
        return added;
    };
    engine::Button* late = button({60, 60});
    engine::Button* urgent = button({420, 60});
    urgent->enableTouch(engine::kControlPriority - 1);
    const std::pair<const QXNoTouchLayer*, engine::Button*> covered[]{{blockerOf("QXYesNoDialog"), late},
                                                                      {unseen, urgent}};
    for (const auto& [blocker, under] : covered) {
        EXPECT_TRUE(blocker->drawsOver(*under));
        EXPECT_TRUE(desktop::keepsTouchesFrom(*blocker, *under));
        // Only the start of a touch is sent, as being pressed is enough to tell who took it;
        // cancelling below then frees the button without a click.
        engine::director().touch(engine::TouchPhase::Began, under->boxInWorld().centre());
        EXPECT_EQ(under->isPressed(), blocker == unseen);
        engine::director().touch(engine::TouchPhase::Cancelled, under->boxInWorld().centre());
    }
    // No reply belongs to this wait, so it has to be removed by hand.
    QXWaitingDialog::Remove();
}

TEST_F(Dialogs, AConfirmDialogAnswersGuildEventsItself) {
    connect();
    QXYesNoDialog::ShowEvent(YesNoEvent::GuildJoinRequest, 77, screen, 5, "?");
    tap("onNo");
    QXYesNoDialog::ShowEvent(YesNoEvent::GuildInvitation, 78, nullptr, 0, "?");
    tap("onYes");

    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].command, uint16_t(Cmd::SociatyJoinConfirm));
    // The id in four bytes, lowest first, then the answer: 77 is 4d, and no is 00. The invitation
    // below sends 78 as 4e, and yes as 01.
    EXPECT_EQ(requests[0].body, test::hex("4d 00 00 00 00"));
    EXPECT_EQ(requests[1].command, uint16_t(Cmd::SociatyInviteConfirm));
    EXPECT_EQ(requests[1].body, test::hex("4e 00 00 00 01"));
    // The invitation was shown without a delegate, so its answer goes to the server alone.
    EXPECT_EQ(screen->heard, (Heard{{5, false}}));
}

TEST_F(Dialogs, OnlyAGirlsCardChangesWhoAsks) {
    constexpr uint32_t kGirl = 11001, kChild = 1101, kUnknown = 9;
    EXPECT_TRUE(TipGirlPicture(kGirl) && TipGirlPicture(kUnknown));
    // A child's card and an unknown id both fall back to the same picture.
    EXPECT_EQ(TipGirlPicture(kChild), TipGirlPicture(kUnknown));
    EXPECT_NE(TipGirlPicture(kGirl), TipGirlPicture(kUnknown));
}

TEST_F(Dialogs, TheErrorDialogNamesTheCauseAndLeavesTheGame) {
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType::LoggedInElsewhere);
    EXPECT_TRUE(shows("你的帐号在其它地方登陆"));

    // Leaves the notice table with a single row that does not fit the error, so the dialog has to
    // use its fallback texts.
    test::fill<QXNoticeTable>({test::row(10001, "x")});
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType{5});
    EXPECT_EQ(textOf("m_pTipWord"), "发现未知致命错误！");
    EXPECT_EQ(textOf("m_pEmail"), "notice record unexist");

    tap("onYes");
    // Confirming leaves the scene, and the screen goes with it.
    EXPECT_FALSE(find<Screen>());
}

TEST_F(Dialogs, TheErrorDialogOutlastsAChangeOfSceneAndWhateverOpensBelowIt) {
    PushScene(engine::make<engine::Scene>());
    // Shown before a frame has passed, while the pushed scene is still about to take over; the
    // dialog must be found there afterwards.
    QXErrorDialog::ShowDialog(Utility::ELoginErrorType::ConnectionLost);
    wait(0.1);
    ASSERT_TRUE(find<QXErrorDialog>());

    QXYesNoDialog::ShowDialog(nullptr, 0, "再来一局吗？");
    wait(1.1);
    tap("m_pYesButton");
    EXPECT_FALSE(find<QXErrorDialog>());
}

TEST_F(Dialogs, TheLoadingDialogStaysUntilANegativePercent) {
    QXLoadingDialog::ShowProgress(20);
    // The second call updates the open dialog instead of adding another.
    QXLoadingDialog::ShowProgress(70);
    wait(3);
    ASSERT_EQ(findAll<QXLoadingDialog>().size(), 1u);
    EXPECT_FLOAT_EQ(find<QXProgressBar>()->progress(), 70);
    QXLoadingDialog::ShowProgress(-1);
    EXPECT_FALSE(find<QXLoadingDialog>());
}

TEST_F(Dialogs, AnOpenCounterRefusesUntilTheScreenHasLeft) {
    const auto makeScene = [] { return engine::make<engine::Scene>(); };
    OpenCounter counter;
    counter.Leave();
    // A maker that yields no scene opens nothing and must not count as open, or the next call
    // would be refused.
    EXPECT_FALSE(counter.PushOnce([] { return engine::Ref<engine::Scene>(); }));
    EXPECT_TRUE(counter.PushOnce(makeScene));
    EXPECT_FALSE(counter.PushOnce(makeScene));
    counter.Leave();
    EXPECT_TRUE(counter.PushOnce(makeScene));
}

using FloatingTexts = test::ScreenTest;

TEST_F(FloatingTexts, ALossWaitsSinksAndGoes) {
    // A change of nothing shows no text, so the loss below is the scene's only child.
    QXFlyTextUI::ShowValueFly(0, EFlyTextType::Coins);
    QXFlyTextUI::ShowValueFly(-20, EFlyTextType::Coins, 0, 0.5f, 1);
    ASSERT_EQ(scene().children().size(), 1u);
    EXPECT_EQ(scene().children().front()->position(), (engine::Point{240, 210}));
    wait(0.4);
    // The text is already in the scene but stays unseen for its half second of delay. It then
    // sinks 100 in one second, from 210 to 110, and is gone by 1.6 seconds.
    EXPECT_FALSE(find<QXFlyTextUI>());
    wait(1);
    EXPECT_EQ(textOf("m_pName") + textOf("m_pValue"), "金币-20");
    EXPECT_EQ(find<QXFlyTextUI>()->position(), (engine::Point{240, 110}));
    wait(0.2);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(FloatingTexts, AChangeShowsItsSignColourAndArrow) {
    QXFloatLabel* label = place(LoadLayout<QXFloatLabel>());
    label->setData(123456, -30);
    // From ten thousand on the value is cut to whole units of that size: 123456 gives 12.
    EXPECT_TRUE(shows("12万") && shows("-30"));
    EXPECT_EQ(label->childByTag(2)->color(), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(!label->childByTag(3)->isVisible() && label->childByTag(4)->isVisible());
    // No change counts as a gain: it gets a plus sign and the arrow of tag 3.
    label->setData(5, 0);
    EXPECT_TRUE(shows("+0"));
    EXPECT_TRUE(label->childByTag(3)->isVisible() && !label->childByTag(4)->isVisible());
}

TEST_F(FloatingTexts, ATipFadesInItsLastHalfSecond) {
    // A tip of 3 seconds is half faded at 2.75, midway through its last half second. One of 0.3
    // seconds is shorter than the fade, so it fades all its life and is half gone at 0.15.
    for (const auto& [seconds, halfFaded] : {std::pair{3.f, 2.75}, std::pair{0.3f, 0.15}}) {
        HJFloatTipUI::showTip("提示", {100, 100}, seconds);
        wait(halfFaded);
        // Half of the full 255, with some room because the opacity moves in steps from frame to
        // frame.
        EXPECT_NEAR(find("m_pTipText")->opacity(), 128, 20);
        wait(0.3);
        EXPECT_FALSE(find<HJFloatTipUI>());
    }
}

}  // namespace
