/*
 * Plays the campaign with simulated players and checks that its difficulty stays within bounds. A
 * seed fixes a player's luck, and the habits decide whether he equips cards and feeds spare ones.
 * The tests set lower limits for careful players and upper limits for careless ones, so a change
 * to the tables can fail them in either direction.
 */
#include "CampaignPlayer.h"
#include "CampaignTables.h"
#include "Equipment.h"
#include "SampleWorld.h"

namespace {

using Habits = CampaignPlayer::Habits;
using CampaignBalance = SampleWorld;

constexpr uint32_t kSeeds = 12;
// As the limit for playCampaign this counts defeats per task, not over the whole campaign.
constexpr int kPatience = 12;

TEST_F(CampaignBalance, TheTutorialIsWonEvenWithTheWorstStartingCardsAlone) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        CampaignPlayer player(seed, Habits::Neglects);
        // Both ends of the attack range drop to the low end, so that no lucky roll of the starting
        // cards can hide a tutorial that is too hard.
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
        // Winning each task at the first try takes exactly as many walks as there are tasks, so
        // this asks for at least five more.
        EXPECT_GT(player.walks(), tasks + 4) << "seed " << seed;
        EXPECT_LT(player.walks(), tasks * 4) << "seed " << seed;
    }
}

/// Takes the guide mission's reward for the second star, and repeats no walk that he has won.
void playTwoChapters(CampaignPlayer& player) {
    constexpr uint16_t kPackageForStar2 = 7;
    ASSERT_NO_FATAL_FAILURE(player.playTutorial());
    for (uint32_t task = 4; task <= 8; ++task) {
        ASSERT_TRUE(player.insistOn(task, kPatience)) << "task " << task;
        // Comes before task 5, whose insistOn call then equips what the package held.
        if (task == 4) player.gainPackage(kPackageForStar2);
    }
}

TEST_F(CampaignBalance, TheFirstTwoChaptersAskForNoMoreThanEquipping) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        CampaignPlayer player(seed, Habits::Equips);
        EXPECT_NO_FATAL_FAILURE(playTwoChapters(player)) << "seed " << seed;
    }
}

TEST_F(CampaignBalance, RescueRewardsAloneMeetTheFirstFourGuideMissions) {
    constexpr uint32_t kRichestInBoxes = 4;
    constexpr int kMostWalks = 50;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        CampaignPlayer player(seed, Habits::Equips);
        ASSERT_NO_FATAL_FAILURE(playTwoChapters(player));

        const Role& role = player.role();
        const auto hasTenHouses = [&] {
            return role.inventory().getAllCardInPackagebyType(kCardChildSlave2).size() >= 10;
        };
        while (role.getLevel() < 30 && player.walks() < kMostWalks) player.walk(8);
        while (!hasTenHouses() && player.walks() < kMostWalks) player.walk(kRichestInBoxes);
        // Both loops also stop at the limit, so reaching it means that a goal was missed or met
        // too late.
        EXPECT_LT(player.walks(), kMostWalks) << "seed " << seed;
        EXPECT_GE(role.getStar(), 2);
    }
}

TEST_F(CampaignBalance, APlayerWhoDoesNotIsStopped) {
    const std::pair<Habits, uint32_t> furthest[] = {{Habits::Neglects, 7}, {Habits::Equips, 23}};
    for (const auto& [habits, task] : furthest) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            CampaignPlayer player(seed, habits);
            // The tutorial equips cards whatever the habits are, so even the neglectful player
            // sets out with those.
            ASSERT_NO_FATAL_FAILURE(player.playTutorial());
            EXPECT_LE(player.playCampaign(kPatience), task) << "seed " << seed;
        }
    }
}

}  // namespace
