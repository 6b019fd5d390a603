/*
 * Decides whether a guide mission's goal is met and which mask bit records the mission. The goal
 * type picks one test, answered from the role's record, its inventory or the standing that the
 * caller passes in. Nothing here changes the role.
 */
#include "GuideGoals.h"

#include <algorithm>
#include <limits>

#include "OwnedCards.h"
#include "QXCardType.h"
#include "Role.h"

namespace {

constexpr uint32_t kFirstFlagBit = 9;
constexpr int kCardBuildings = 4;
constexpr uint32_t kFourStarRewardCard = 11201;
constexpr uint32_t kFiveStarRewardCard = 11302;

// The values run on from 5 without a gap, up to 21 for kLevel60. An entry put in the middle would
// renumber the goals after it.
enum Goal : uint32_t {
    kLevel20 = 5,
    kTenSlaveCards,
    kStar2,
    kLevel30,
    kStar3,
    kFiveFlirtWins,
    kLevel51,
    kUpgradedBuilding,
    kTwoSkills,
    kTenRescues,
    kCardOrStar4,
    kTenBadMen,
    kLevel55,
    kStar4,
    kCardOrStar5,
    kTopHundred,
    kLevel60,
};

bool HasUpgradedBuilding(const Role& role) {
    for (int building = 1; building <= kCardBuildings; ++building)
        if (role.getGetEquipLevel(building) > 1) return true;
    return false;
}

long CountSkills(const Role& role) {
    // The local copy keeps the skill list alive while it is counted. A skill id of 0 is an empty
    // place.
    const fight_info fight = role.getFightInfo();
    return std::ranges::count_if(fight.skills, [](const skill_pair& skill) { return skill.skill_id != 0; });
}

}  // namespace

bool IsGuideGoalMet(uint32_t goal, const Role& role, GuideStanding standing) {
    switch (goal) {
        case kLevel20: return role.getLevel() >= 20;
        case kLevel30: return role.getLevel() >= 30;
        case kLevel51: return role.getLevel() >= 51;
        case kLevel55: return role.getLevel() >= 55;
        case kLevel60: return role.getLevel() >= 60;
        case kStar2: return role.getStar() >= 2;
        case kStar3: return role.getStar() >= 3;
        case kStar4: return role.getStar() >= 4;
        case kCardOrStar4: return OwnsCard(role.inventory(), kFourStarRewardCard) || role.getStar() >= 4;
        case kCardOrStar5: return OwnsCard(role.inventory(), kFiveStarRewardCard) || role.getStar() >= 5;
        case kTenSlaveCards: return role.inventory().getAllCardInPackagebyType(kCardChildSlave2).size() >= 10;
        case kFiveFlirtWins: return standing.flirtWinStreak >= 5;
        case kUpgradedBuilding: return HasUpgradedBuilding(role);
        case kTwoSkills: return CountSkills(role) >= 2;
        case kTenRescues: return role.data().propelProgress > 10;
        case kTenBadMen: return role.record().bad_man_progress >= 10;
        // The lower bound is needed because place 0 means unranked and would otherwise pass as the
        // best.
        case kTopHundred: return standing.rankPlace >= 1 && standing.rankPlace <= 100;
        default: return false;
    }
}

uint32_t GuideMissionFlag(uint32_t missionId) {
    // Mission 0 takes bit 9 and mission 22 takes bit 31. From 23 on the mask is 0, which also
    // avoids a shift beyond the word.
    return missionId < std::numeric_limits<uint32_t>::digits - kFirstFlagBit ? 1u << (missionId + kFirstFlagBit) : 0;
}
