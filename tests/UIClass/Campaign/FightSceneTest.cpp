/*
 * Plays prepared fights through the fight scene and compares what the screen shows with what the
 * fight's record holds. A test fills the record with stageFight or buildFight, then start opens
 * the scene and looks up both worth panels, playToResult collects the changes of worth until the
 * result dialog stands, and leave goes out by the quit button. The record is reached by reference,
 * so a test that changes its rounds, cards or girls does so before start. In a staged fight the
 * rounds alternate between the sides, the own side first unless ownStruckFirst is cleared, and
 * both begin at 1000.
 */
#include "QXFightScene.h"

#include "QXFightBoy.h"
#include "QXSayDialog.h"

#include "GameLogicInfo.h"
#include "QXFightGirl.h"
#include "QXFightTopPannel.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXMainModelUI.h"
#include "SampleFights.h"
#include "ScreenTest.h"
#include "Sight.h"

namespace {

using QXGame::AttackKind;
using QXGame::SAttackRoundInfo;
using test::playUntil;
using test::playUntilShown;
using test::skillAction;
using Worths = std::vector<std::pair<int64_t, int64_t>>;

SAttackRoundInfo blow(int damage, int reflected = 0) {
    return {.skillName = {}, .damage = damage, .reflected = reflected};
}

class FightScene : public test::ScreenTest {
protected:
    FightScene() { QXGame::Logic().guide.finishedFlags = kGuidFlagFightFailure; }

    // The panels are looked up once the end button is on screen, and worths() reads through these
    // pointers. A test that plays several fights must therefore call start for each one, before
    // any other helper here.
    void start() {
        QXFightScene::ShowFight(true);
        playUntilShown("onEnd");
        m_own = find<QXFightTopPannel>("m_pLeftPannel");
        m_other = find<QXFightTopPannel>("m_pRightPannel");
    }

    Worths::value_type worths() const { return {m_own->GetWorth(), m_other->GetWorth()}; }

    /// Plays on to the result, and returns both sides' worth after each change.
    Worths playToResult() {
        // The worth at the moment of the call is the first entry, so that the first real change
        // has something to differ from. It is dropped again on return, and a fight without any
        // change gives an empty list. Two changes between two calls of the condition would be
        // recorded as one.
        Worths seen{worths()};
        playUntil([&] {
            if (worths() != seen.back()) seen.push_back(worths());
            return find<QXFightOverDialog>() != nullptr;
        });
        return {seen.begin() + 1, seen.end()};
    }

    // Plays on if the result is not there yet, so it also works after a refused skip. The short
    // wait lets the scene go before a loop opens the next fight.
    void leave() {
        playUntilShown("onQuit");
        tap("onQuit");
        wait(0.1);
    }

private:
    QXFightTopPannel* m_own = nullptr;
    QXFightTopPannel* m_other = nullptr;
};

struct KindCase {
    const char* name;
    // The round is staged with kind and type together. Ban and ChanceHit each appear with several
    // values, since the sign of the value picks a different effect.
    AttackKind kind;
    SkillType type;
    // Its meaning depends on the kind: for Drain and Cleanse it is the worth won back, for Strike
    // and Absorb hundredths of a percent, so 2950 is written as +29% with the half cut off. For
    // Ban and ChanceHit, -1 turns the effect back on the one who used it.
    int value;
    int damage;
    /// A node that only this kind brings on, and what it writes.
    const char* node;
    const char* text;
    // Own worth, then the other's, at the result. The own side stands at 600 after the first blow:
    // Drain gives 600 + 70 = 670, a bomb turned back takes 200 more and leaves 400, and a healing
    // of 450 stops at the total of 1000 instead of reaching 1050.
    Worths::value_type worths;
};

class FightKind : public FightScene, public testing::WithParamInterface<KindCase> {};

// The other side strikes first, for 400.
INSTANTIATE_TEST_SUITE_P(
    Each, FightKind,
    testing::ValuesIn(std::vector<KindCase>{
        {"Drain", AttackKind::Drain, SkillType::Drain, 70, 200, "m_pLeftAttackCard", "生命汲取", {670, 800}},
        {"Strike", AttackKind::Strike, SkillType::Strike, 2950, 200, "m_pLeftSkillShout", "攻击:+29%", {600, 800}},
        {"Absorb", AttackKind::Absorb, SkillType::Absorb, -3000, 200, "m_pLeftSkillShout", "攻击:-30%", {600, 800}},
        {"FailedRing", AttackKind::Rebound, SkillType::Rebound, 0, 200, "m_pSheildEffect", "护盾失效", {600, 800}},
        {"Stun", AttackKind::Ban, SkillType::Ban, 1, 200, "m_pLeftAttackCard", "眩晕中", {600, 800}},
        {"StunTurnedBack", AttackKind::Ban, SkillType::Ban, -1, 0, "m_pSkipTip", "眩晕中", {600, 1000}},
        {"Reflect", AttackKind::Reflect, SkillType::Reflect, 1, 200, "m_pReflectSheild", "反伤:", {600, 800}},
        {"Bomb", AttackKind::ChanceHit, SkillType::ChanceHit, 1, 200, "m_pBombEffect1", "爆破:x2.0", {600, 800}},
        {"BombTurnedBack", AttackKind::ChanceHit, SkillType::ChanceHit, -1, 200, "m_pBomb", "爆破:", {400, 1000}},
        {"Dud", AttackKind::ChanceHit, SkillType::ChanceHit, 0, 0, "m_pBomb", "爆破失败", {600, 1000}},
        {"HealBeyondTotal", AttackKind::Cleanse, SkillType::Cleanse, 450, 200, "m_pFightCleanse", "治疗:", {1000, 800}},
        {"LostTurn", AttackKind::NoAction, SkillType::Ban, 0, 0, "m_pSkipTip", "跳过回合", {600, 1000}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_P(FightKind, PlaysItsOwnEffectThroughToTheResult) {
    const KindCase& test = GetParam();
    // Clearing ownStruckFirst gives the blow of 400 to the other side and the tested skill to the
    // own side. The own side is thus already hurt, which lets a healing show in its worth.
    test::stageFight({blow(400), skillAction(test.kind, test.type, test.value, test.damage)}).ownStruckFirst = false;
    start();

    bool sawNode = false, sawText = false;
    // The effects come and go during the fight, so each sighting is kept with |= until the result.
    // Looking once at the end would miss a node that has already been removed.
    playUntil([&] {
        wait(0.1);
        sawNode |= find(test.node) != nullptr;
        sawText |= shows(test.text);
        return find<QXFightOverDialog>() != nullptr;
    });

    EXPECT_TRUE(sawNode);
    EXPECT_TRUE(sawText);
    EXPECT_EQ(worths(), test.worths);
}

TEST_F(FightScene, TheLastCardCarriesTheRemainder) {
    QXGame::SFightInfo& fight = test::stageFight({blow(10), blow(9)});
    // The number of attached cards sets into how many steps a blow is split, and the zero entry
    // counts as one too: three steps for the own side, five for the other.
    fight.own.attachedCards = {150101, 11001, 0};
    fight.other.attachedCards.assign(5, 150101);
    start();

    // Ten over three cards is 3, 3 and then 4. Nine over five cards is 1 four times, and the last
    // card brings 1 plus the remainder of 4, which makes 5.
    EXPECT_EQ(
        playToResult(),
        (Worths{{1000, 997}, {1000, 994}, {1000, 990}, {999, 990}, {998, 990}, {997, 990}, {996, 990}, {991, 990}}));
    EXPECT_TRUE(shows("身价: 991/1000"));
}

TEST_F(FightScene, ReflectedDamageReturnsToTheAttackerAfterHisBlow) {
    // The mirror does no damage itself, so the first change of worth comes from the other side's
    // blow. That blow takes 60 from the own side and then costs its striker 40, in this order.
    SAttackRoundInfo mirror = skillAction(AttackKind::Reflect, SkillType::Reflect, 1, 0);
    mirror.reflectKept = true;
    // A single attached card keeps the blow in one step; with more cards the 60 would arrive as
    // several changes.
    test::stageFight({mirror, blow(60, 40)}).other.attachedCards = {0};
    start();

    EXPECT_EQ(playToResult(), (Worths{{940, 1000}, {940, 960}}));
}

TEST_F(FightScene, TheBarsEndWhereTheSimulationDid) {
    // These fights are built against monsters of different strength instead of being staged round
    // by round, so the final worths are compared with what the record says is left. The fallen boy
    // must stand on the loser's side.
    for (const uint32_t monster : {test::kWeakMonster, test::kEvenMonster, test::kStrongMonster}) {
        const QXGame::SFightInfo& fight = test::buildFight(monster);
        start();
        playToResult();
        EXPECT_EQ(worths(), Worths::value_type(fight.ownHpLeft, fight.otherHpLeft)) << monster;
        EXPECT_TRUE(find(fight.won ? "m_pRightFailBoy" : "m_pLeftFailBoy"));
        leave();
    }
}

TEST_F(FightScene, TheOnlyGirlScornsTheOtherSideWhoeverIsFirst) {
    // The own side would strike first, but it has no girl, so the scorn comes from the right and
    // the whole 1000 is taken from the own side.
    test::stageFight({{.kind = AttackKind::NoContest, .skillName = "一边玩去", .damage = 1000}}).own.girlModelId = 0;
    start();

    playUntilShown("m_pSweat");
    playUntilShown("m_pRightSkillName");
    EXPECT_TRUE(shows("一边玩去"));
    // The damage must land after the skill's name has shown: playToResult records from here on,
    // and back() needs at least one change.
    EXPECT_EQ(playToResult().back(), Worths::value_type(0, 1000));
}

TEST_F(FightScene, WithoutGirlsNoRoundIsPlayed) {
    QXGame::SFightInfo& fight = test::stageFight({blow(500)});
    // With no girl on either side the staged blow of 500 is left out, so no worth changes before
    // the result.
    fight.own.girlModelId = fight.other.girlModelId = 0;
    start();

    EXPECT_EQ(playToResult(), Worths{});
}

TEST_F(FightScene, TheGirlWhoseSkillItIsTakesOver) {
    constexpr uint32_t kBarista = 20101;
    SAttackRoundInfo action = skillAction(AttackKind::Strike, SkillType::Strike, 1000, 10);
    // The two plain blows that follow name no card. The model is read after the result, so the
    // girl who took over has to stay through them.
    action.cardModelId = kBarista;
    test::stageFight({action, blow(10), blow(10)});
    start();
    playToResult();

    EXPECT_EQ(findAll<QXMainModelUI>().front()->getModelId(), kBarista);
}

TEST_F(FightScene, AReplayRepeatsTheFightAndLeavingRestoresTheTime) {
    QXGame::SFightInfo& fight = test::stageFight({blow(300), blow(200), blow(700)});
    // Set by hand, to see that a replay leaves the flag standing and that quitting clears it.
    fight.sceneShown = true;
    const size_t scenes = engine::director().sceneCount();
    start();
    EXPECT_EQ(engine::director().timeScale(), 1.5f);
    const Worths first = playToResult();

    playUntilShown("onReplay");
    tap("onReplay");
    wait(0.2);
    // The third blow brought the other side from 700 to 0, so its fallen boy was on screen. He
    // must be gone before the second run, which has to give the same list of changes.
    EXPECT_FALSE(find("m_pRightFailBoy"));
    EXPECT_EQ(playToResult(), first);
    EXPECT_TRUE(fight.sceneShown);

    leave();
    EXPECT_EQ(engine::director().timeScale(), 1);
    EXPECT_EQ(engine::director().sceneCount(), scenes);
    EXPECT_FALSE(fight.sceneShown);
}

TEST_F(FightScene, AWeakPlayerMustWatchALoss) {
    struct Case {
        bool won;
        uint8_t vip;
        uint32_t level;
        bool skips;
    };
    // A lost fight can be skipped from level 60 or with a VIP level, and a won one by anybody.
    // Level 59 without VIP is the last case refused: the tap brings a message instead of the
    // result.
    for (const Case test : {Case{false, 0, 59, false}, {false, 0, 60, true}, {false, 1, 1, true}, {true, 0, 1, true}}) {
        role.SetVIPLevel(test.vip);
        role.setLevel(test.level);
        test::stageFight({blow(10)}).won = test.won;
        start();
        tap("onEnd");
        wait(0.5);

        EXPECT_EQ(find<QXFightOverDialog>() != nullptr, test.skips);
        EXPECT_EQ(shows("达到60级或VIP"), !test.skips);
        leave();
    }
}

TEST_F(FightScene, ASpoiltRecordGoesStraightToTheResult) {
    // Both passes carry the mismatch and a total of zero, and the first also a failed build. The
    // message about the build takes precedence when both faults are present.
    for (const bool built : {false, true}) {
        QXGame::SFightInfo& fight = test::stageFight({blow(10)});
        fight.buildFailed = !built;
        fight.outcomeMismatch = true;
        fight.other.totalHp = 0;
        start();

        EXPECT_EQ(playToResult(), Worths{});
        EXPECT_TRUE(shows(built ? "战斗数据同步失败！" : "战斗构建失败！"));
        leave();
    }
}

TEST_F(FightScene, ASceneOverTheResultDoesNotRestartTheFight) {
    test::stageFight({blow(10)});
    start();
    tap("onEnd");
    playUntilShown("onQuit");

    // Covering the scene makes it leave and enter the stage again, the point at which a fight
    // could start over. The time runs at normal speed while it is covered, and the long wait
    // afterwards gives a restarted fight time to bring a girl or a second result.
    engine::director().pushScene(engine::make<engine::Scene>());
    wait(0.1);
    EXPECT_EQ(engine::director().timeScale(), 1);
    engine::director().popScene();
    wait(30);

    EXPECT_EQ(findAll<QXFightOverDialog>().size(), 1u);
    EXPECT_FALSE(find<QXFightGirl>());
}

TEST_F(FightScene, TheFirstFightWaitsForThreeExplanations) {
    Guider().m_bFightGuidPending = true;
    test::stageFight({blow(10)});
    start();

    for (const char* word : {"这是你的身价", "她的攻击", "先出手"}) {
        playUntil([] { return find<QXGuidDialog>() != nullptr; });
        // Far longer than the one blow needs, so an unchanged 1000 on both sides shows that the
        // fight is held until the explanation has been read.
        wait(30);
        EXPECT_TRUE(shows(word) && shows("看这里")) << word;
        EXPECT_EQ(worths(), Worths::value_type(1000, 1000));
        test::readDialogue();
        EXPECT_FALSE(find<QXGuidIndex>());
    }
    // Cleared once the third explanation is read. Then the fight goes on, and the blow of 10
    // leaves the other side at 990.
    EXPECT_FALSE(Guider().m_bFightGuidPending);
    EXPECT_EQ(playToResult().back(), Worths::value_type(1000, 990));
}

// Searches depth first, the node itself before its children, and gives null if no name matches. It
// does not ask whether a node is visible, which is what the hidden mouth needs.
const engine::Node* nodeCalled(const engine::Node& node, std::string_view name) {
    if (desktop::isCalled(node, name)) return &node;
    for (const auto& child : node.children())
        if (const engine::Node* found = nodeCalled(*child, name)) return found;
    return nullptr;
}

// Each boy speaks from above his mouth, 30 points toward the middle of the screen.
TEST_F(FightScene, TheBoysSpeakTowardTheMiddle) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        // Where the fight's layout puts him: the point is taken as he is read.
        QXFightBoy* boy = scene().add(QXFightBoy::CreateModel(left));
        ASSERT_TRUE(boy);
        boy->SayWord("看招");
        const engine::Node* mouth = nodeCalled(*boy, "m_pMouth");  // drawn only while he blinks
        ASSERT_TRUE(mouth);
        ASSERT_TRUE(find<QXSayDialog>());
        // The right one is turned about after his point is taken, which moves his mouth a little.
        const engine::Point expected = mouth->positionInWorld() + engine::Point{left ? 30.f : -30.f, 20};
        EXPECT_NEAR(find<QXSayDialog>()->position().x, expected.x, 5);
        EXPECT_EQ(find<QXSayDialog>()->position().y, expected.y);
        boy->removeFromParent();
        // The dialog is not removed along with the boy. Left in place, it could be found in the
        // next pass instead of the other boy's.
        find<QXSayDialog>()->removeFromParent();
        frame();
    }
}

}  // namespace
