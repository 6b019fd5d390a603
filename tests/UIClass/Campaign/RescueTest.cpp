// The corners of the rescue map and its walk that the journeys do not reach.
#include "CampaignTables.h"
#include "FightEventRecords.h"
#include "PropelGameStage.h"
#include "QXCheerDialog.h"
#include "QXFightScene.h"
#include "QXGameGuider.h"
#include "QXGirlCardDialog.h"
#include "QXGirlShowRescue.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXKelmoraUI.h"
#include "QXMainModelUI.h"
#include "QXMainUILayer.h"
#include "QXPropelFinishDialog.h"
#include "QXSaveGirlData.h"
#include "QXSorceStar.h"
#include "QXStarRewardDialog.h"
#include "QXTaskGirlUI.h"
#include "QXThrowAction.h"
#include "RewardSlots.h"
#include "SampleWalk.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace QXGame;
using KXAppFrameWork::MainGameStage;
using KXAppFrameWork::StageId;

namespace {

// Opens the rescue map at a chosen progress and imitates the end of a walk without playing it.
// Each map shows four girls, so tasks 5 to 8 are m_girl1 to m_girl4 of the second map.
class Rescue : public test::ScreenTest {
protected:
    QXKelmoraUI& openMap(uint32_t nextTask) {
        // The progress is written before the map opens, since the map takes its chapter and
        // tutorial step from it. Tests open the map several times in a loop, hence CleanSceneRef
        // before each ShowScene.
        role.data().propelProgress = nextTask;
        Logic().guide.rewardsTaken = ~0u;
        QXKelmoraUI::CleanSceneRef();
        QXKelmoraUI::ShowScene();
        wait(0.1);
        return *find<QXKelmoraUI>();
    }

    /// As if that girl's walk had just ended.
    void returnTo(QXKelmoraUI& map, const char* girl, uint32_t nextTask) {
        // The map learns of the result while another scene covers it, as it would during a walk,
        // and shows it when that scene is popped. A higher nextTask than before means the task was
        // passed; the same number means it was abandoned.
        map.setSelectedGirl(find<QXGirlShowRescue>(girl));
        PushScene(engine::make<engine::Scene>());
        frame();
        role.data().propelProgress = nextTask;
        map.onMissionReturn();
        engine::director().popScene();
        wait(0.1);
    }

    /// The walk of a task whose last step is the only fight left, up to the end of that fight, won.
    void winTheLastFight() {
        // The connection comes first, because a step that cannot be sent is not taken.
        connect();
        test::startWalk(1, 8);
        EXPECT_EQ(findAll<QXMainModelUI>().size(), 1u);
        tap("onGoClick");
        wait(1);
        // Stands in for the server's answer: the fight is built here and the event word set to
        // done, after which the walk opens the fight by itself. Popping the scene and clearing
        // sceneShown then imitate leaving the fight, and the walk goes on to its finish dialog.
        ASSERT_TRUE(role.BuildMonsterFight(Logic().propel().fightType, 109, nullptr, nullptr));
        Logic().propel().eventWord = kWordDone;
        wait(6);
        engine::director().popScene();
        Logic().fight().sceneShown = false;
        wait(1);
    }

    static PropelGameStage& walk() {
        // The cast relies on the stage registered under StageId::Propel being a PropelGameStage.
        return static_cast<PropelGameStage&>(*MainGameStage::GetSigleton().GetStage(StageId::Propel));
    }
    static bool isWalking() { return MainGameStage::GetSigleton().GetCurrentStage() == StageId::Propel; }
};

TEST_F(Rescue, AChaptersEndIsCheeredAndItsNextButtonBlinksUnlessItIsTheLast) {
    // Task 8 is the fourth girl of the second map and task 24 the fourth of the sixth, which is
    // the last. After task 24 there is no next chapter to point to, so the button must be missing,
    // disabled or still.
    for (const auto& [task, blinks] : {std::pair{8u, true}, {24u, false}}) {
        returnTo(openMap(task), "m_girl4", task + 1);
        EXPECT_EQ(findAll<QXCheerDialog>().size(), 1u);
        const auto* next = find<engine::Button>("m_nextMenuItem");
        EXPECT_EQ(next && next->isEnabled() && next->actionCount() > 0, blinks);
        wait(2.2);
        EXPECT_TRUE(find("m_pStarCertify"));
    }
}

TEST_F(Rescue, TheFirstChapterShowsItsWayBackDisabled) {
    openMap(2);
    const auto* back = find<engine::Button>("m_lastMenuItem");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isEnabled());
}

TEST_F(Rescue, FewerStarsThanBeforeAreNotCreditedToTheNextAbandonedTask) {
    QXSaveGirlData& rescues = Logic().saveGirl();
    // Task 5 already has three stars, and the walk that ends now brought two. The better count has
    // to stay.
    rescues.SetPassStarByID(5, {5, 3, 1});
    QXKelmoraUI& map = openMap(6);
    rescues.newStars = 2;
    returnTo(map, "m_girl1", 6);
    // The second return is for task 6, abandoned without a result. It must find no stars left
    // over, so the two new ones have to be used up by the first return even though they improved
    // nothing.
    returnTo(map, "m_girl2", 6);
    EXPECT_EQ(rescues.GetPassStarByID(5).stars, 3);
    EXPECT_EQ(rescues.GetPassStarByID(6).stars, 0);
}

TEST_F(Rescue, TheTutorialGoesOnByTheNextTask) {
    struct Case {
        EGameGuidStep step;
        uint32_t task, strength;
        EGameGuidStep stepAfter;
        bool speaks;
    };
    // The steps are moved by opening the map, so step and strength are set before it. Without
    // strength the first rescue cannot be made and the tutorial ends in silence; passing task 1
    // leads on to equipping the girl, task 4 leads to the missions, and at task 5 the tutorial is
    // over.
    for (const Case& each : {Case{kGuidStepFirstRescue, 1, 1, kGuidStepFirstRescue, true},
                             {kGuidStepFirstRescue, 1, 0, kGuidStepNone, false},
                             {kGuidStepFirstRescue, 2, 1, kGuidStepEquipGirl, true},
                             {kGuidStepMoreRescues, 2, 1, kGuidStepMoreRescues, true},
                             {kGuidStepMoreRescues, 3, 1, kGuidStepMoreRescues, true},
                             {kGuidStepMoreRescues, 4, 1, kGuidStepMissions, true},
                             {kGuidStepMoreRescues, 5, 1, kGuidStepNone, false}}) {
        SCOPED_TRACE(testing::Message() << "step " << each.step << ", task " << each.task);
        Logic().guide.step = each.step;
        role.setStrength(each.strength);
        openMap(each.task);
        EXPECT_EQ(Guider().GetCurrentGuidStep(), each.stepAfter);
        EXPECT_EQ(find<QXGuidDialog>() != nullptr, each.speaks);
    }
}

TEST_F(Rescue, TheTenthRescueEndsItsGuideMissionWithAHandOnTheWayOut) {
    QXKelmoraUI& map = openMap(10);
    // Both ids name mission 10, and returning with progress 11 counts as its completion, which
    // sets the guided one back to zero.
    Guider().m_iGuidMissionId = Guider().m_iCheckMissionId = 10;
    returnTo(map, "m_girl2", 11);
    EXPECT_EQ(Guider().m_iGuidMissionId, 0u);
    ASSERT_TRUE(find<QXGuidDialog>());
    find<QXGuidDialog>()->removeFromParent();

    ASSERT_TRUE(find<QXGuidIndex>());
    // The hand's own position is tapped: it must lie on the map's exit, or the map would stay
    // open.
    tap(find<QXGuidIndex>()->position());
    wait(0.1);
    EXPECT_FALSE(find<QXKelmoraUI>());
}

TEST_F(Rescue, AWalkThatCannotLoadGivesTheMapBack) {
    connect();
    openMap(1);
    endWait();
    tap("m_girl1");
    wait(1);
    tap("onGoToFight");
    wait(2.5);
    // The map has already put its menu away for the walk, although the server has not answered
    // yet. A failed load must therefore bring it back, together with the four girls.
    EXPECT_FALSE(find("m_menuStage"));
    deliver(Cmd::PropelTask, 0, test::hex("01 00 00 00  63 00"));  // a step that the task does not have
    wait(1);
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(isWalking());
    EXPECT_TRUE(find("m_menuStage"));
    EXPECT_EQ(findAll<QXGirlShowRescue>().size(), 4u);
}

// Else the girl's card would stay over the map through the walk, and in the tutorial over the hand's target.
TEST_F(Rescue, ATaskDialogOnItsWayOutTakesNoTap) {
    connect();
    openMap(1);
    endWait();
    tap("m_girl1");
    wait(1);
    // Taken while the dialog still stands, as the node may not be found later. There is no wait
    // between the two taps, so the second falls into the dialog's way out.
    const engine::Point lookAtHer = desktop::middleOf(*find("onLookInfo"));
    tap("onGoToFight");
    tap(lookAtHer);
    wait(0.5);
    EXPECT_FALSE(find<QXGirlCardDialog>());
    EXPECT_FALSE(find<QXTaskGirlUI>());
}

// A lost fight's advice leads through other screens to the rescue map. A second walk would leave the first one
// waiting for good under the stack, so the way to the map leads back into the walk, and into its fight.
TEST_F(Rescue, TheWayToTheMapDuringAWalkLeadsBackIntoIt) {
    connect();
    test::startWalk(1, 8);
    const engine::Scene* ownScene = engine::director().runningScene();
    tap("onGoClick");
    wait(1);
    ASSERT_TRUE(role.BuildMonsterFight(Logic().propel().fightType, 109, nullptr, nullptr));
    Logic().propel().eventWord = kWordDone;
    wait(6);
    ASSERT_TRUE(find<QXFightScene>());
    const engine::Scene* fight = engine::director().runningScene();
    // Imitates the detour through other screens. However many lie on top, the way back has to
    // clear them down to the fight.
    for (int screens = 0; screens < 3; ++screens) PushScene(engine::make<engine::Scene>());
    wait(0.5);

    // Answers true although no map opens: being led back into the walk counts as having gone
    // there.
    EXPECT_TRUE(QXMainUILayer::GoMission(kSkipRescue));
    wait(0.5);
    EXPECT_EQ(engine::director().runningScene(), fight);
    EXPECT_FALSE(find<QXKelmoraUI>());

    engine::director().popScene();
    Logic().fight().sceneShown = false;
    wait(1);
    ASSERT_TRUE(find<QXPropelFinishDialog>());
    PushScene(engine::make<engine::Scene>());
    wait(0.5);
    // With the fight over, the same way back ends at the walk's own scene instead of the fight's.
    EXPECT_TRUE(MainGameStage::GetSigleton().ReturnToWalkUnderWay());
    wait(0.5);
    EXPECT_EQ(engine::director().runningScene(), ownScene);
    EXPECT_TRUE(isWalking());
}

TEST_F(Rescue, AStepThatCannotBeSentDidNotHappenAndALongFrameSkipsNone) {
    test::startWalk(1);
    tap("onGoClick");
    // Not connected yet, so sending fails and the step stays at 2 through all eight long updates.
    for (int frames = 0; frames < 8; ++frames) walk().Update(0, 60);
    EXPECT_NE(takeErrors(), "");
    EXPECT_EQ(walk().currentStep(), 2);

    connect();
    tap("onGoClick");
    wait(0.5);
    // The body is the task in four bytes and the step in two, lowest byte first. It asks for step
    // 3, the one right after 2, so neither the failed attempt nor the long frames moved the walk
    // ahead.
    EXPECT_EQ(sent().back().body, test::hex("01 00 00 00  03 00"));
}

TEST_F(Rescue, ARefusedPassStillEndsTheWalk) {
    winTheLastFight();
    ASSERT_TRUE(find<QXPropelFinishDialog>());
    tap({240, 160});
    wait(5);
    // The walk waits for the server's answer to the pass, however long that takes. A refusal is an
    // answer too, and must end it just as success does.
    EXPECT_TRUE(isWalking());

    deliver(Cmd::PropelPass, ResultCode::PropelTaskMismatch);
    wait(1.5);
    EXPECT_FALSE(isWalking());
}

TEST_F(Rescue, ARewardPushedOverThePassRewardLetsTheWalkEnd) {
    winTheLastFight();
    tap({240, 160});
    // Filled after the dialog was tapped away and before the wait, in place of what the server's
    // pass would bring.
    RewardSlot(kRewardTaskPass).add(*card(11002));
    RewardSlot(kRewardTaskPass).value = 1;
    wait(2);
    ASSERT_EQ(textOf("m_pCardName"), "江小鱼");

    // As a gift that another player's push brings.
    Screens().showCardRewards({0, {card(11003)}});
    wait(0.5);
    // The second reward waits behind the first one. The walk may end only after both have been
    // tapped away, so each tap is checked on its own.
    EXPECT_EQ(textOf("m_pCardName"), "江小鱼");
    tap({240, 160});
    wait(0.5);
    EXPECT_EQ(textOf("m_pCardName"), "夏栀");
    tap({240, 160});
    wait(1.5);
    EXPECT_FALSE(isWalking());
}

TEST_F(Rescue, AStarRewardThatOpensAsAGirlIsTappedIsAloneInFront) {
    // It is handed over by the tap itself, or by the map's own check while the finger is down.
    for (const bool whileDown : {false, true}) {
        QXKelmoraUI& map = openMap(6);
        returnTo(map, "m_girl1", 6);
        RewardSlot(kRewardRescueStars).add(*card(11002));
        RewardSlot(kRewardRescueStars).value = 5;
        const engine::Point girl = desktop::middleOf(*find("m_girl2"));
        // The touch is sent in two halves with a frame between them, so that the map's check can
        // open the reward while the finger is down. In both cases the release must not open the
        // girl's task as well.
        engine::director().touch(engine::TouchPhase::Began, girl);
        frame();
        if (whileDown) map.checkGuid();
        engine::director().touch(engine::TouchPhase::Ended, girl);
        wait(3);
        EXPECT_TRUE(find<QXStarRewardDialog>());
        EXPECT_FALSE(find<QXTaskGirlUI>());
        tap("m_pRewardButton");
        wait(1);
        EXPECT_FALSE(find<QXStarRewardDialog>());
        // The same girl answers once the reward is gone, so the earlier tap was swallowed just
        // that once.
        tap("m_girl2");
        wait(1);
        EXPECT_TRUE(find<QXTaskGirlUI>());
    }
}

TEST_F(Rescue, OnlyAGirlCanBePresented) {
    EXPECT_FALSE(QXPropelFinishDialog::CreateDialog()->Show(1101, false, false));
}

TEST_F(Rescue, ARewardThatWasUsedUpIsStillShown) {
    for (const uint32_t id : {11002, 11003}) RewardSlot(kRewardRescueStars).add(*card(id));
    // One of the two cards leaves the inventory before the rewards are taken. The slot must
    // therefore know the model ids without looking the cards up, and keeps their order.
    role.inventory().consumeCard(std::array{card(11002)->getId()});
    EXPECT_EQ(TakeRewardedCards(kRewardRescueStars), (std::vector{11002u, 11003u}));
}

TEST_F(Rescue, StarsAreStampedOnlyWhenTheyRise) {
    Logic().saveGirl().SetPassStarByID(7, {7, 5, 1});
    QXSorceStar* stars = place(LoadLayout<QXSorceStar>());
    // The first call stamps the five stars one after another, so the third is not there yet. The
    // second finds the same count and shows them at once, without any wait between.
    stars->SetStar(kRescueVictory, 7, true);
    EXPECT_FALSE(find("star3"));
    stars->SetStar(kRescueVictory, 7, true);
    EXPECT_TRUE(find("star3"));
    EXPECT_FALSE(find("m_pGiftButton"));
}

TEST_F(Rescue, AThrowRunsOnProgressUpToItsDuration) {
    engine::Node* coin = scene().add(engine::make<engine::Node>());
    coin->setPosition({10, 20});
    coin->run(QXThrowAction::create(0.5f, {100, 40}, {0, -80}));
    wait(0.3);
    // The action puts its progress, not the seconds, into the throw and stops it at the duration:
    // 0.3 / 0.5 = 0.6, cut to 0.5. That gives x = 10 + 100 * 0.5 = 60 and y = 20 + 40 * 0.5 - 40 *
    // 0.25 = 30.
    EXPECT_EQ(coin->position(), (engine::Point{60, 30}));
}

}  // namespace
