// The rows that rankings and reward lists share, shown through the contest's ranking and the recharge ranking's
// rewards.
#include "ContestData.h"
#include "GameLogicInfo.h"
#include "QXContestRankCell.h"
#include "QXMicroCardUI.h"
#include "QXRechargeRank.h"
#include "RewardTiers.h"
#include "ScreenTest.h"

namespace {

constexpr uint32_t kSunflower = 200102, kRoses = 200103;

class ListRows : public test::ScreenTest {
protected:
    // The reward manager is a singleton, so tiers left in it would reach the tests that run later.
    ~ListRows() override { AcuRechargeRewardManager::getInstance()->rankTiers.clear(); }
};

TEST_F(ListRows, TheFirstThreePlacesHaveAMedalAndTheOthersTheirNumber) {
    auto& ranking = QXGame::Logic().contest().ranking;
    ranking.clear();
    for (int i = 1; i <= 5; ++i) ranking.push_back(player(i));
    // Covers both sides of the change from medal to number. Places count from 1 but the ranking
    // from 0, hence at - 1 below.
    for (const int at : {1, 3, 4, 5}) {
        QXContestRankCell* row = place(QXContestRankCell::CreateCell(at));
        const bool medal = at <= 3;
        EXPECT_EQ(find("m_pRankFlag") != nullptr, medal) << at;
        EXPECT_EQ(find("m_pRankNum") != nullptr, !medal) << at;
        if (!medal) EXPECT_EQ(textOf("m_pRankNum"), std::to_string(at));
        EXPECT_EQ(textOf("m_pName"), ranking[at - 1].name.str());
        EXPECT_EQ(textOf("m_pAtrribute"), std::to_string(ranking[at - 1].shown_power));
        // The next round searches by the same names and must not find this row.
        row->removeFromParent();
    }
    // There are five players. A place beyond them still gets a cell, but a hidden one.
    EXPECT_FALSE(QXContestRankCell::CreateCell(6)->isVisible());
}

TEST_F(ListRows, AGiftRowShowsEachGiftWithItsCountAndHidesTheRest) {
    struct Case {
        std::vector<card_num_info> gifts;
        // The number of cards expected, which can be smaller than the number of gifts: an empty
        // slot gets no card, and the three gifts of the last case show two.
        size_t shown;
    };
    const Case cases[] = {
        {{}, 0},
        {{{kSunflower, 3}}, 1},
        {{{kSunflower, 3}, {0, 0}}, 1},  // an empty slot of a package
        {{{kSunflower, 3}, {kRoses, 7}, {kRoses, 9}}, 2},
    };
    auto& tiers = AcuRechargeRewardManager::getInstance()->rankTiers;
    for (const Case& each : cases) {
        // The cell is created from the tier stored here, so the gifts have to be in place before
        // CreateCell().
        tiers[1] = {0, each.gifts};
        QXRechargeRankRewardCell* row = place(QXRechargeRankRewardCell::CreateCell(1, 0));
        EXPECT_EQ(findAll<QXMicroCardUI>().size(), each.shown) << each.gifts.size();
        if (each.shown > 0) EXPECT_TRUE(shows("x3"));
        row->removeFromParent();
    }
}

TEST_F(ListRows, ATappedGiftSaysWhatItIs) {
    AcuRechargeRewardManager::getInstance()->rankTiers[1] = {0, {{kSunflower, 3}}};
    place(QXRechargeRankRewardCell::CreateCell(1, 0));
    tap("onClicked");
    // The close button is the sign that a window about the gift has opened.
    EXPECT_TRUE(find("onButtonCloseClick"));
}

}  // namespace
