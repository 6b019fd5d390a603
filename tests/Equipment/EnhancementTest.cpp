/*
 * Works out level, grade and star rises with tables small enough to check by hand. The level and
 * grade tests call calc methods that return 0 or an error code and fill an info struct. The star
 * test changes the card itself and then lets the role take over its new attributes.
 */
#include "SmallWorld.h"

namespace {

using Ids = std::vector<uint32_t>;
using test::row;

/// Every level of a child takes 100 experience; a one-star child gives 150 and costs 30 coins.
class Enhancement : public test::SmallWorld {
protected:
    void SetUp() override {
        SmallWorld::SetUp();
        std::vector<std::string> levels;
        for (int level = 1; level <= 200; ++level) levels.push_back(row(level, kCardChild, 100, 150, 30));
        test::fill<QXUplevelExprTable>(levels);
        test::fill<QXUplevelAttrTable>({row(kCardChild, 1, 1, "1|2")});
        test::fill<QXUpCoinCostTable>({row(1, 500, 900, 2000)});
    }
};

// At 100 experience a level, 200 fed at level 1 gives level 3. Grade 2 stops at level 100: from
// 99, feeding 199 reaches it with 99 left, while 200 would leave a whole further level and is
// refused with 5010. At grade 4, level 200 accepts 250 left over.
TEST_F(Enhancement, LevelsAndTheirCaps) {
    const struct {
        uint8_t grade;
        uint16_t level;
        uint32_t fed;
        int result;
        uint16_t newLevel;
        uint32_t left;
    } cases[] = {
        {1, 1, 99, 0, 1, 99},   {1, 1, 200, 0, 3, 0},     {2, 99, 199, 0, 100, 99}, {2, 99, 200, 5010, 0, 0},
        {1, 1, 5100, 0, 50, 0}, {1, 1, 5300, 5010, 0, 0}, {1, 2, 5000, 5010, 0, 0}, {4, 199, 350, 0, 200, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(row(c.level, c.fed));
        Equipment& boy = give(kBoy);
        boy.getInfo().grade = c.grade;
        boy.getInfo().level = c.level;
        UplevelInfo info{.experienceGained = c.fed};
        EXPECT_EQ(boy.uplevelCalc(info), c.result);
        EXPECT_EQ(info.newLevel, c.newLevel);
        EXPECT_EQ(info.experienceLeft, c.left);
    }
}

// Two one-star boys cost 2 * 30 = 60 coins and give 2 * 150 * 1.2 = 360 experience: three levels
// up from level 1, with 60 left.
TEST_F(Enhancement, PricesALevelUp) {
    const uint32_t sister = give(kSister).getId();
    const Ids food = {give(kBoy).getId(), give(kBoy).getId()};
    UplevelInfo info;

    ASSERT_EQ(cards().uplevelCalc(sister, food, 60, info), 0);
    EXPECT_EQ(info.coinCost, 60u);
    EXPECT_EQ(info.experienceGained, 360u) << "she grows at 1.2";
    EXPECT_EQ(info.newLevel, 4);
    EXPECT_EQ(RepGlmInfo(info.attributeGain), RepGlmInfo(20, 40, 0, 0));

    // Each refusal differs from the accepted call in one respect: a coin short, an unknown id,
    // food that lies in a slot, food that is no child.
    EXPECT_EQ(cards().uplevelCalc(sister, food, 59, info), 5003);
    EXPECT_EQ(cards().uplevelCalc(sister, Ids{4242}, 60, info), 5005);
    EXPECT_EQ(cards().uplevelCalc(sister, Ids{give(kBoy, 1).getId()}, 60, info), 4018);
    EXPECT_EQ(cards().uplevelCalc(sister, Ids{give(kHouse).getId()}, 60, info), 5012);
}

TEST_F(Enhancement, AnUpgradeTakesExactlyWhatItNeeds) {
    Equipment& boy = give(kBoy);
    Ids food = {give(kSister).getId(), give(kBoy).getId(), give(kHouse).getId()};
    UpgradeInfo info;
    EXPECT_EQ(cards().upgradeCalc(boy.getId(), food, 500, info), 5016);

    // The second boy completes the set; a third is refused below, so too much food fails just as
    // too little does.
    food.push_back(give(kBoy).getId());
    EXPECT_EQ(cards().upgradeCalc(boy.getId(), food, 499, info), 5003);
    ASSERT_EQ(cards().upgradeCalc(boy.getId(), food, 500, info), 0);
    EXPECT_EQ(info.newGrade, 2);

    food.push_back(give(kBoy).getId());
    EXPECT_EQ(cards().upgradeCalc(boy.getId(), food, 500, info), 5014);
    boy.getInfo().grade = 4;
    EXPECT_EQ(cards().upgradeCalc(boy.getId(), food, 500, info), 5019);
}

TEST_F(Enhancement, OnlyAStarRiseClearsTheTraining) {
    Equipment& boy = give(kBoy, 1);
    role.record().household_sum = {10, 20, 0, 0};
    boy.getInfo().trained_points = 40;

    boy.upstarSet({.card_id = 0, .star = 1, .diamonds = 0, .potential = 5, .attributes = boy.getRepGlm()});
    EXPECT_EQ(uint32_t{boy.getInfo().trained_points}, 40u);
    boy.upstarSet({.card_id = 0, .star = 2, .diamonds = 0, .potential = 0, .attributes = {8, 90, 0, 0}});
    EXPECT_EQ(uint32_t{boy.getInfo().trained_points}, 0u);

    // The first value falls from 10 to 8, so the sum has to follow the card down as well as up.
    role.updateRoleData(&boy);
    EXPECT_EQ(role.GetRepGlmInfo(), RepGlmInfo(8, 90, 0, 0));
}

TEST(Attributes, ASignedChangeStopsAtZeroAndKeepsRangesInOrder) {
    rep_glm_info values = {10, 20, 5, 6};
    // 10 + 15 = 25 passes the upper value 20, so the pair is swapped to 20, 25. The third value is
    // a negative number in unsigned form: 5 - 9 stops at 0 and does not wrap around.
    addDeltaOptRelGlm(values, {15, 0, static_cast<uint32_t>(-9), 1});
    EXPECT_EQ(RepGlmInfo(values), RepGlmInfo(20, 25, 0, 7));
}

}  // namespace
