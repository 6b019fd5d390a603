#include "CampaignPlayer.h"
#include "CampaignTables.h"
#include "Equipment.h"
#include "SampleWorld.h"

namespace {

using Habits = CampaignPlayer::Habits;
using CampaignBalance = SampleWorld;

constexpr uint32_t kSeeds = 12;
constexpr int kPatience = 12;

TEST_F(CampaignBalance, TheTutorialIsWonEvenWithTheWorstStartingCardsAlone) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CampaignPlayer player(seed, Habits::Neglects);
        for (Equipment* card : player.role().inventory().getAllDCards()) {
            const uint32_t lowEnd = card->getRepGlm().a_min;
            card->setRepGlm({lowEnd, lowEnd, 0, 0});
            player.role().updateRoleData(card);
        }
        for (uint32_t task = 1; task <= 3; ++task)
            ASSERT_TRUE(player.walk(task)) << "seed " << seed << " task " << task;

        EXPECT_TRUE(player.role().inventory().getAllCardInPackagebyType(kCardGirl).empty());
        EXPECT_TRUE(player.role().inventory().getAllCardInPackagebyType(kCardChild).empty());
        EXPECT_LT(player.role().getLevel(), 15u) << "timed events would pop up";
    }
}

TEST_F(CampaignBalance, APlayerWhoEquipsAndFeedsGetsThroughWithSomeWalksRepeated) {
    const auto tasks = QXPropelTaskTable::getInstance()->size();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        CampaignPlayer player(seed, Habits::EquipsAndFeeds);
        ASSERT_NO_FATAL_FAILURE(player.playTutorial());
        EXPECT_EQ(player.playCampaign(kPatience), tasks) << "seed " << seed;
        EXPECT_GT(player.walks(), tasks + 4) << "seed " << seed;
        EXPECT_LT(player.walks(), tasks * 4) << "seed " << seed;
    }
}

TEST_F(CampaignBalance, TheFirstTwoChaptersAskForNoMoreThanEquipping) {
    constexpr int kFewDefeats = 4;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CampaignPlayer player(seed, Habits::Equips);
        ASSERT_NO_FATAL_FAILURE(player.playTutorial());
        for (uint32_t task = 4; task <= 8; ++task)
            EXPECT_LT(player.insistOn(task, kFewDefeats), kFewDefeats) << "seed " << seed << " task " << task;
    }
}

TEST_F(CampaignBalance, RescueRewardsAloneMeetTheFirstFourGuideMissions) {
    constexpr uint32_t kRichestInBoxes = 4;
    constexpr int kMostWalks = 50;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        CampaignPlayer player(seed, Habits::Equips);
        ASSERT_NO_FATAL_FAILURE(player.playTutorial());
        for (uint32_t task = 4; task <= 8; ++task) player.insistOn(task, kPatience);

        const Role& role = player.role();
        while (role.getLevel() < 30 && player.walks() < kMostWalks) player.insistOn(8, kPatience);
        while (role.inventory().getAllCardInPackagebyType(kCardChildSlave2).size() < 10 && player.walks() < kMostWalks)
            player.insistOn(kRichestInBoxes, kPatience);
        EXPECT_LT(player.walks(), kMostWalks) << "seed " << seed;
        EXPECT_GE(role.getStar(), 2);
    }
}

TEST_F(CampaignBalance, APlayerWhoDoesNotIsStopped) {
    const std::pair<Habits, uint32_t> furthest[] = {{Habits::Neglects, 7}, {Habits::Equips, 23}};
    for (const auto& [habits, task] : furthest) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            CampaignPlayer player(seed, habits);
            ASSERT_NO_FATAL_FAILURE(player.playTutorial());
            EXPECT_LE(player.playCampaign(kPatience), task) << "seed " << seed;
        }
    }
}

}  // namespace
