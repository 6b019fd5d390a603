/*
 * Enters the main screen with the role in many states and checks what the screen does by itself:
 * which hand and script the guide brings, which features open, and in what order messages, notices
 * and pages come. Much of this is decided on entering, from the tutorial step, the finished flags
 * and the role's cards, level and strength, so tests set these first and then call enter(). Later
 * tests let time pass and count dialogs or scenes, since the screen has to bring things one after
 * another.
 */
#include <functional>

#include "ActivityData.h"
#include "Beginner.h"
#include "ChatData.h"
#include "GameInfoCenter.h"
#include "GuidMissionData.h"
#include "QXActivityFrameUI.h"
#include "QXBeatRichData.h"
#include "QXCommonConfigTable.h"
#include "QXGuidDialog.h"
#include "QXHydrangeaData.h"
#include "QXMainUILayer.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "ScriptTables.h"
#include "SociatyData.h"
#include "TableRows.h"
#include "Toolkit.h"
#include "WebEnd.h"

namespace {

using engine::Point;
using QXGame::Logic;

// Returned by hand() when the hand is off the stage, so one comparison checks both whether it is
// there and where.
constexpr Point kNoHand{-1, -1};

class MainScreen : public test::Beginner {
protected:
    // Switches off the web request and the notice board, which would otherwise mix with the guide;
    // tests about them switch them on again.
    MainScreen() {
        Logic().fetchNetConfig = false;
        Logic().activity().notices.hasNewNotice = false;
    }

    // Builds a new screen each time, so a pointer from an earlier call is dead after the next one.
    static QXMainUILayer* enter() {
        engine::director().replaceScene(QXMainUILayer::scene());
        wait(0.1);
        return find<QXMainUILayer>();
    }

    // Adds the flags of missions 1 to 4 and keeps those already set.
    void finishOpeningMissions() {
        for (uint32_t id = 1; id <= 4; ++id) progress.finishedFlags |= QXGame::GuidMissionData::FinishFlag(id);
    }

    /// Also while a dialogue hides it.
    static Point hand() {
        const QXGuidIndex* hand = QXGuidIndex::GetSigletion();
        return hand->isOnStage() ? hand->position() : kNoHand;
    }

    /// The script that is being played, by its first line; 0 for none.
    static uint32_t script() {
        if (!find<QXGuidDialog>()) return 0;
        // Waits up to five seconds for the mark that follows a fully typed line. Read earlier, the
        // text would be cut short and match no script.
        for (int waited = 0; waited < 10 && !find("m_pGoTip"); ++waited) wait(0.5);
        // The first script with this opening line wins, so two scripts that begin alike could not
        // be told apart here.
        for (const GuidWordRecord& record : GuidWords::getInstance()->rows())
            if (record.pairs.front().line == textOf("m_pWord")) return record.id;
        return 0;
    }
};

TEST_F(MainScreen, EachTutorialStepLeadsOnOrEnds) {
    // The rows show what a step depends on. Step 3 stays with strength 50 but ends, as 0, with
    // none. At step 4 the starting girl alone gets a hand, a met girl in the package adds script
    // 22, and a met girl already in the slot moves the step on to 5.
    const struct {
        uint32_t step, girl, spareGirl, task, strength;
        uint32_t nextStep;
        Point hand;
        uint32_t script;
    } cases[] = {
        {2, kStartingGirl, 0, 1, 50, 2, kNoHand, 15},
        {3, kStartingGirl, 0, 1, 50, 3, {90, 16}, 0},
        {3, kStartingGirl, 0, 1, 0, 0, kNoHand, 0},
        {4, 0, 0, 2, 50, 0, kNoHand, 0},
        {4, kStartingGirl, 0, 1, 50, 0, kNoHand, 0},
        {4, kStartingGirl, 0, 2, 50, 4, {150, 16}, 0},
        {4, kStartingGirl, kMetGirl, 2, 50, 4, {237, 175}, 22},
        {4, kMetGirl, 0, 2, 50, 5, {90, 16}, 23},
        {5, kMetGirl, 0, 2, 0, 0, kNoHand, 0},
        {6, kMetGirl, 0, 4, 50, 0, kNoHand, 41},
        {10, kMetGirl, 0, 4, 50, 10, {332, 15}, 64},
    };
    // Otherwise the hand of an opening mission could show up where a row expects none.
    finishOpeningMissions();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Starts over for every row, so that the girl of one row is not still in her slot for the
        // next.
        becomeRole(1, 2);
        if (c.girl) give(c.girl, kFirstGirlSlot);
        if (c.spareGirl) give(c.spareGirl);
        role.data().propelProgress = c.task;
        role.setStrength(c.strength);
        progress.step = c.step;
        enter();
        EXPECT_EQ(progress.step, c.nextStep);
        EXPECT_EQ(hand(), c.hand);
        EXPECT_EQ(script(), c.script);
    }
}

TEST_F(MainScreen, LevelGuidesComeOneAVisitAndOnlyAfterTheOpeningMissions) {
    becomeRole(55, 3);
    // With the opening missions still open, a role of level 55 gets only their hand and none of
    // the level scripts.
    enter();
    EXPECT_EQ(hand(), (Point{24, 196}));
    EXPECT_EQ(script(), 0u);

    finishOpeningMissions();
    const auto visit = [] {
        enter();
        return script();
    };
    // The scripts come in the order 51, 58, 60, 64, 59, 62. The first one is not repeated, yet it
    // holds the others back until its flag is set.
    EXPECT_EQ(visit(), 51u);
    EXPECT_EQ(visit(), 0u) << "it is pending, so only the hand returns";
    EXPECT_EQ(hand(), (Point{228, 185}));
    guider.SetFlagGuidFinish(kGuidFlagSkillsAndTitles);
    EXPECT_EQ(visit(), 58u);
    EXPECT_EQ(visit(), 60u);
    EXPECT_TRUE(guider.m_bShopGuidPending);
    EXPECT_EQ(visit(), 64u);
    EXPECT_EQ(progress.step, kGuidStepReincarnate);
    guider.SetFlagGuidFinish(kGuidFlagReincarnate);
    // Script 64 started a tutorial step, and the next level guide waits until both its flag is set
    // and the step is cleared.
    guider.SetGuidStep(kGuidStepNone);
    EXPECT_EQ(visit(), 59u);
    EXPECT_EQ(visit(), 0u);
    // The last script comes on another day only; without moving the clock the visit stays empty,
    // as the line before shows.
    engine::Clock::advance(24 * 3600);
    EXPECT_EQ(visit(), 62u);
}

TEST_F(MainScreen, EveryMissionsHandStandsOnItsButton) {
    becomeRole(55, 1);
    give(kStartingGirl, kFirstGirlSlot);
    const std::pair<uint32_t, const char*> cases[] = {{2, "onGetEquip"}, {3, "onKelmora"},   {6, "onFlirtGirl"},
                                                      {8, "onGetEquip"}, {9, "m_pBoyModel"}, {12, "onFightBoss"},
                                                      {16, "onRank"}};
    for (const auto& [mission, target] : cases) {
        // Chosen directly, so that a mission deep in the list needs none of those before it.
        guider.m_iGuidMissionId = mission;
        enter();
        // Compares with the button's box instead of fixed numbers, so the check still holds when
        // the layout moves.
        EXPECT_TRUE(find(target)->boxInWorld().contains(hand())) << mission;
    }
}

TEST_F(MainScreen, AClosedSliderOpensForTheRankMission) {
    becomeRole(55, 1);
    enter();
    tap("onRightSliderClose");
    wait(0.6);
    EXPECT_EQ(find("onRank"), nullptr);

    guider.m_iGuidMissionId = 16;
    // Covering and uncovering the screen enters the same one again with its slider still closed.
    // enter() would build a new screen and hide the case.
    engine::director().pushScene(engine::make<engine::Scene>());
    frame();
    engine::director().popScene();
    wait(0.1);
    EXPECT_TRUE(find("onRank")->boxInWorld().contains(hand()));
    EXPECT_NE(find("onRightSliderClose"), nullptr);
}

TEST_F(MainScreen, TheGuideWaitsForTheEquipScreenButNotForOneThatWasLost) {
    give(kStartingGirl, kFirstGirlSlot);
    // A flag left over from an equip screen that no longer exists: a new main screen must not wait
    // for it.
    QXMainUILayer::m_bEquipShowing = true;
    progress.step = kGuidStepFirstRescue;
    QXMainUILayer* screen = enter();
    EXPECT_EQ(hand(), (Point{90, 16}));

    QXGuidIndex::ShowGuid(false);
    // Set while the screen is up, the flag does count. The guide then holds back until
    // onEquipEnd() reports the end and brings the hand.
    QXMainUILayer::m_bEquipShowing = true;
    QXMainUILayer::CheckGuide();
    EXPECT_EQ(hand(), kNoHand);
    screen->onEquipEnd();
    EXPECT_EQ(hand(), (Point{90, 16}));
}

TEST_F(MainScreen, FeaturesSayWhyTheyAreClosed) {
    // Both are needed for a refusal: the feature stays shut and the reason is on the screen half a
    // second later.
    const auto refuses = [](SkipFunctionTypeEnum feature, std::string_view reason) {
        const bool opened = QXMainUILayer::GoMission(feature);
        wait(0.5);
        return !opened && shows(reason);
    };
    EXPECT_FALSE(QXMainUILayer::IsCanGoMission(kSkipBar));
    EXPECT_TRUE(refuses(kSkipBar, "亲，5等级才开放"));
    EXPECT_TRUE(refuses(kSkipConnectGirl, "你还没救出过女神"));
    // One level below the 40 that the message names.
    becomeRole(39, 1);
    EXPECT_TRUE(refuses(kSkipBirth, "亲，40等级才开放"));
    EXPECT_FALSE(QXMainUILayer::GoMission(SkipFunctionTypeEnum{50}));

    // Seven hundred cards are still allowed; the next one goes over the limit and closes the
    // rescue.
    for (int i = 0; i < 700; ++i) give(kHouse1);
    EXPECT_FALSE(guider.IsCardOverNum());
    give(kHouse1);
    EXPECT_TRUE(refuses(kSkipRescue, "背包中的卡牌要撑暴了"));
}

TEST_F(MainScreen, OnlyASidewaysSwipeChangesSides) {
    enter();
    const auto visitorsSideAfter = [](Point movement) {
        const Point start{310, 110};
        drag(start, start + movement);
        wait(0.6);
        return shows("未有访客!");
    };
    // A drag of 120 that also climbs 101 does not count, 30 sideways is too short, and 31 is
    // enough. The last swipe is the same as the one before and leads back, so the visitors are
    // gone again.
    EXPECT_FALSE(visitorsSideAfter({120, 101}));
    EXPECT_FALSE(visitorsSideAfter({30, 0}));
    EXPECT_TRUE(visitorsSideAfter({31, 0}));
    EXPECT_FALSE(visitorsSideAfter({31, 0}));
}

TEST_F(MainScreen, MessagesWaitForEachOtherAndNoticesForTheTutorial) {
    // A running tutorial does not hold back the events, but it does hold back the banner.
    progress.step = kGuidStepGarden;
    Logic().sociaty().events = {{0, 0, "第一件事"}, {0, 0, "第二件事"}};
    QXGame::Center().chat().PushMsg(QXGame::EMsgType::Banners, "今晚有烟花");
    enter();
    for (const char* event : {"第一件事", "第二件事"}) {
        wait(3);
        // The second event was ready from the start and must wait until the first is closed.
        EXPECT_EQ(findAll<QXYesNoDialog>().size(), 1u);
        EXPECT_TRUE(shows(event));
        tap("onNo");
    }
    wait(3);
    EXPECT_FALSE(shows("今晚有烟花"));
    // Nothing else changes here, so the step alone was what kept the banner waiting.
    progress.step = kGuidStepNone;
    wait(1);
    EXPECT_TRUE(shows("今晚有烟花"));
}

TEST_F(MainScreen, ABallNoticeWaitsUntilNothingCoversTheScreen) {
    // Each row brings its own way to cover the screen and to uncover it. The first cover cannot be
    // seen, but must hold the notice back all the same.
    const struct {
        const char* cover;
        std::function<void()> show, end;
    } cases[] = {
        {"an unseen wait, as a draw's show keeps", [] { QXWaitingDialog::Show({}, false); }, [] { endWait(); }},
        {"a dialog", [] { QXYesNoDialog::ShowDialog(nullptr, 0, "另一件事"); }, [] { tap("onNo"); }},
    };
    becomeRole(60, 4);
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        c.show();
        // Set only after the cover is up, or the screen might show the notice before it is
        // covered.
        Logic().hydrangea().grabNotice = {.pending = true, .ballId = 7, .grabber = "南巷清风"};
        wait(3);
        EXPECT_FALSE(shows("南巷清风"));
        c.end();
        wait(2);
        EXPECT_TRUE(shows("南巷清风")) << "the notice is held, not lost";
        // The cover is gone and the notice stands alone; it was not queued twice while it waited.
        EXPECT_EQ(findAll<QXYesNoDialog>().size(), 1u);
        tap("onNo");
        wait(1);
    }
}

TEST_F(MainScreen, APageHeldBackStillComesBeforeANotice) {
    becomeRole(60, 4);
    enter();
    QXYesNoDialog::ShowDialog(nullptr, 0, "另一件事");
    // The page and the banner are both asked for while a dialog covers the screen, so their order
    // is decided when it closes.
    Logic().activity().notices.hasNewNotice = true;
    QXGame::Center().chat().PushMsg(QXGame::EMsgType::Banners, "今晚有烟花");
    wait(3);
    EXPECT_FALSE(shows("今晚有烟花"));
    tap("onNo");
    // Looks every tenth of a second for up to three seconds, so that a banner that came before the
    // page, even briefly, would be caught.
    for (int waited = 0; waited < 30 && !find<QXActivityFrameUI>(); ++waited) {
        EXPECT_FALSE(shows("今晚有烟花"));
        wait(0.1);
    }
    ASSERT_TRUE(find<QXActivityFrameUI>());
    tap("onClose");
    wait(2);
    EXPECT_TRUE(shows("今晚有烟花")) << "the notice comes next";
}

/// At a login in the tyrant's window, his page and the new notices both ask for the activity centre: one centre at a
/// time, the tyrant's page first, and the notice board once the player has closed it.
TEST_F(MainScreen, TheActivityCentreOpensForEachPageInTurn) {
    becomeRole(60, 4);
    Logic().activity().notices.hasNewNotice = true;
    Logic().tyrant().popUp = true;
    enter();
    // Each centre is a scene of its own on the stack, so the count shows that one is open and not
    // two.
    const size_t below = engine::director().sceneCount();
    // The value only names the round in a failure: the first is the tyrant's, the second that of
    // the notices.
    for (const bool notices : {false, true}) {
        wait(3);
        ASSERT_EQ(engine::director().sceneCount(), below + 1) << notices;
        ASSERT_TRUE(find<QXActivityFrameUI>());
        tap("onClose");
    }
    // A third centre would show up by now if either request were still standing.
    wait(3);
    EXPECT_EQ(engine::director().sceneCount(), below);
    EXPECT_TRUE(find<QXMainUILayer>());
}

TEST_F(MainScreen, TakesTheServersSwitchesOnceALoginAndOnlyInPairs) {
    test::WebEnd web;
    // Makes one visit and returns how many web requests it caused.
    const auto fetch = [&](const char* body) {
        web.answerWith(200, body);
        enter();
        return web.serve().size();
    };
    Logic().fetchNetConfig = true;
    EXPECT_EQ(fetch("fog|1|tide|high"), 1u);
    EXPECT_EQ(Logic().GetNetConfig("tide"), "high");
    // The first visit used up the switch, so this one asks for nothing and the new answer is never
    // read.
    EXPECT_EQ(fetch("tide|low"), 0u);

    Logic().fetchNetConfig = true;
    // Three parts leave a name without a value. The whole answer is refused, even its complete
    // first pair, so the old value stays and an error is reported.
    fetch("tide|low|fog");
    EXPECT_EQ(Logic().GetNetConfig("tide"), "high");
    EXPECT_NE(takeErrors(), "");

    Logic().fetchNetConfig = true;
    // In a printf format %n writes to memory instead of printing, so an address that holds one
    // must lead to no request at all.
    test::fill<QXCommonConfigTable>({test::row(81, "", 2, "http://kelmora.invalid/%s%n")});
    EXPECT_EQ(fetch("tide|low"), 0u);
}

TEST_F(MainScreen, ALinesContinueMarkComesATickAfterItsLastCharacter) {
    std::string line;
    for (const GuidWordRecord& record : GuidWords::getInstance()->rows())
        if (record.id == QXGuidDialog::kWelcomeScript) line = record.pairs.front().line;
    ASSERT_FALSE(line.empty());
    QXGuidDialog::ShowDialog(QXGuidDialog::kWelcomeScript);
    // Goes frame by frame to stop in the very frame that completes the line; a longer wait could
    // pass over the moment without the mark. The limit keeps a line that never completes from
    // hanging the test.
    for (int frames = 0; frames < 6000 && textOf("m_pWord") != line; ++frames) frame();
    ASSERT_EQ(textOf("m_pWord"), line);
    EXPECT_FALSE(find("m_pGoTip"));
    wait(0.06);
    EXPECT_TRUE(find("m_pGoTip"));
}

TEST_F(MainScreen, TheVipButtonShowsTrialAndLevel) {
    // The button is not redrawn at once, so a second passes before its picture is compared.
    const auto wears = [](const char* picture) {
        wait(1);
        return find<engine::Button>("m_pVipButton")->frame() == engine::pictures().frame(picture);
    };
    enter();
    EXPECT_TRUE(wears("munVip0.png"));
    Logic().activity().freeVip.CheckStart();
    EXPECT_TRUE(wears("munVip1.png"));
    // The seconds are left out because the wait has already used some of them.
    EXPECT_TRUE(shows("体验VIP 23:59:"));
    // A real level takes over while the trial still runs, and its countdown must go as well.
    role.SetVIPLevel(12);
    EXPECT_TRUE(wears("mainTopNew.plist:mtnVIP.png"));
    EXPECT_EQ(textOf("m_pVIP"), "12");
    EXPECT_FALSE(shows("体验VIP"));
}

}  // namespace
