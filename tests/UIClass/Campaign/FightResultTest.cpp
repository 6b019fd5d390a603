/*
 * Shows the dialog that ends a fight, from a prepared fight and the sample role, and checks its
 * gains, grade, advice and tutorial lines. Most tests fill the shared fight data, call show() and
 * read the labels once the quit button has appeared. The advice depends on the cards the role
 * owns, so sortOutCards enters the game again with fewer of them. Guide flags and the fight are
 * global, which is why the fixture marks the first-loss guide as finished and single tests turn it
 * back on.
 */
#include "QXFightOverDialog.h"

#include "GameLogicInfo.h"
#include "QXCheerDialog.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXMicroCardUI.h"
#include "QXProgressBar.h"
#include "QXSorceStar.h"
#include "RoleTables.h"
#include "SampleFights.h"
#include "ScreenTest.h"

namespace {

using test::playUntilShown;

class FightResult : public test::ScreenTest {
protected:
    // Without this flag, a loss in any test would open the guide's dialogue over the dialog.
    // Members are initialised before this body runs, so guide is already bound.
    FightResult() { guide.finishedFlags = kGuidFlagFightFailure; }

    QXFightOverDialog* show(bool won) {
        // The previous dialog must go first, or find would return that one when a test shows
        // several in a row.
        if (auto* last = find<QXFightOverDialog>()) last->removeFromParent();
        fight.won = won;
        QXFightOverDialog::ShowDialog(nullptr);
        playUntilShown("onQuit");
        return find<QXFightOverDialog>();
    }

    /// Enters the game again with only these cards.
    void sortOutCards(const std::function<bool(const dynamic_card_info&)>& keep) {
        std::vector<dynamic_card_info> kept;
        for (Equipment* card : role.inventory().getAllDCards()) {
            if (keep(card->getInfo())) kept.push_back(card->getInfo());
        }
        const role_base_info record = role.record();
        role.data().Reset();
        role.Enter(record, 1, kept);
    }
    void emptyPackage() {
        // Cards at location 0 are those lying unused in the package.
        sortOutCards([](const dynamic_card_info& card) { return card.location != 0; });
    }

    QXGame::GuideProgress& guide = QXGame::Logic().guide;
    QXGame::SFightInfo& fight = test::buildFight(test::kStrongMonster);
};

TEST_F(FightResult, AWinShowsItsGainsAndALevelUpButNoAdvice) {
    const uint32_t needed = QXRoleUpLevelTable::getInstance()->getData(44)->experience;
    role.setLevel(43);
    // The experience is less than the 70 just won, so the dialog starts a level lower and fills
    // the bar to its end. The extra 1 keeps the half from being cut to 49 percent: of 101, 50
    // would give 49 and 51 gives 50.
    role.setExpr(needed / 2 + 1);
    fight.experienceWon = 70;
    fight.coinsWon = 800;
    fight.scoreStars = 2;
    fight.wonCards = {{11003}, {141201}};
    fight.won = true;
    // Called directly, not through show(), which would play on to the end before the starting
    // level and the full bar could be read.
    QXFightOverDialog::ShowDialog(nullptr);
    wait(1);
    EXPECT_EQ(textOf("m_pLevel"), "LV.42");
    EXPECT_EQ(find<QXProgressBar>("m_pProgress")->progress(), 100);

    playUntilShown("onQuit");
    EXPECT_TRUE(shows("LV.43") && shows("你获得：经验70 金钱800") && find<QXCheerDialog>());
    EXPECT_EQ(find<QXProgressBar>("m_pProgress")->progress(), 50);
    EXPECT_EQ(find<QXSorceStar>()->GetStar(), 2);
    EXPECT_EQ(findAll<QXMicroCardUI>().size(), 2u);
    EXPECT_FALSE(find("onEnhance") || find("m_pResultTip"));
}

TEST_F(FightResult, ALossIsGradedByWhatTheOtherSideHadLeft) {
    // The border is a fifth of the other side's total: 201 of 1000 is a heavy loss, and exactly
    // 200 still a narrow one.
    for (const auto& [left, grade] : {std::pair{201, "惨败"}, {200, "惜败"}}) {
        fight.other.totalHp = 1000;
        fight.otherHpLeft = left;
        show(false);
        EXPECT_EQ(textOf("m_pResultTip"), grade);
    }
}

TEST_F(FightResult, AdviceIsRecomputedFromTheRoleOnReturn) {
    // Made-up totals that the role's real cards don't match, so a recomputed value is easy to tell
    // from the old one.
    fight.own.totalHp = fight.own.girlPower = 5;
    fight.other.totalHp = fight.other.girlPower = 10;
    QXFightOverDialog* dialog = show(false);
    EXPECT_EQ(textOf("m_pMyLife"), "5");
    EXPECT_TRUE(shows("你有卡牌没有装备"));
    EXPECT_GT(find("onEnhance")->actionCount(), 0u);

    emptyPackage();
    // Called as on the return from equipping. Only the player's side is computed anew; the
    // opponent keeps the 10 of the fight, and the button stops moving once the advice is no longer
    // needed.
    dialog->onEquipEnd();

    EXPECT_GT(std::stoi(textOf("m_pMyLife")), 10);
    EXPECT_EQ(textOf("m_pOppLife"), "10");
    EXPECT_TRUE(shows("这次或许能够战胜对手了"));
    EXPECT_EQ(find("onEnhance")->actionCount(), 0u);
}

TEST_F(FightResult, TheLineUpIsOfferedFromLevel51ToOneWhoWasOutwitted) {
    // The offer needs both conditions: level 50 is too low even when three behind, and level 51
    // gets none on a tie.
    for (const auto& [level, lead, offered] : {std::tuple{50, -3, false}, {51, -3, true}, {51, 0, false}}) {
        role.setLevel(fight.levelBefore = level);
        fight.ownTally = lead;
        fight.otherTally = 0;
        show(false);
        EXPECT_EQ(find("onBuZhen") != nullptr, offered) << level << " " << lead;
        EXPECT_TRUE(shows(lead < 0 ? "劣势明显(-3)" : "平分秋色(0)"));
    }
}

TEST_F(FightResult, TheFirstLossAloneIsGuidedToTheAdviceButton) {
    // Takes back the flag set by the fixture, so that this loss counts as the first.
    guide.finishedFlags = 0;
    show(false);
    EXPECT_TRUE(shows("别灰心"));
    test::readDialogue();
    EXPECT_TRUE(find<QXGuidIndex>());
    EXPECT_TRUE(find("onEnhance")->boxInWorld().contains({243, 107}));

    // The first showing has set the flag again, so a second loss brings no dialogue.
    show(false);
    EXPECT_FALSE(find<QXGuidDialog>());
}

TEST_F(FightResult, TheTutorialGoesOnByWhatTheHouseholdLacks) {
    // Returns the first line of the dialogue that follows the fight, or an empty string if there
    // is none. It removes the dialogue so that the next call can't read an old one.
    const auto lineAfter = [&](int task, bool won) {
        Guider().m_iGuidJobState = task;
        show(won);
        wait(5);
        auto* dialogue = find<QXGuidDialog>();
        const std::string line = dialogue ? textOf("m_pWord") : "";
        if (dialogue) dialogue->removeFromParent();
        return line;
    };
    guide.step = kGuidStepMoreRescues;
    EXPECT_EQ(lineAfter(2, true), "");
    EXPECT_TRUE(lineAfter(2, false).starts_with("就差一点点"));
    EXPECT_FALSE(find("onEnhance"));

    // This line needs cards in the package, so it has to be checked before emptyPackage. The role
    // loses cards step by step from here, and the order of the checks matters.
    EXPECT_TRUE(lineAfter(3, true).starts_with("背包里还有几张装备卡"));
    sortOutCards([](const dynamic_card_info& card) { return card.location != 2; });
    EXPECT_TRUE(lineAfter(2, true).starts_with("好可爱的孩子"));

    emptyPackage();
    EXPECT_TRUE(lineAfter(2, true).starts_with("坏蛋越来越厉害了"));
    // With nothing left to equip, a win at this task brings no line, while a loss still does.
    EXPECT_EQ(lineAfter(3, true), "");
    EXPECT_TRUE(lineAfter(3, false).starts_with("装备齐了还不够"));
}

}  // namespace
