#include "Tutorial.h"

#include <limits>

#include "ActivityTables.h"
#include "Arena.h"
#include "Bar.h"
#include "Feature.h"
#include "GuideGoals.h"
#include "LoginRecords.h"
#include "ScriptTables.h"

namespace server {
namespace {

/// The flags above these are the guide missions'.
constexpr uint32_t kAllGuidesSeen = 0x3FF;
/// Tutorial reward n is offered at rescue progress n + 2.
constexpr uint32_t kRescueStepsBeforeReward = 2;

struct Guide {
    static constexpr auto kName = "guide";
    guide_data words;
};

guide_data loadGuide(Player& player) {
    // This is the last thing that the client waits for on its way in.
    player.announce(Entered{});
    return player.state<Guide>().words;
}

/// 0 for a number that has no bit.
uint32_t bitOfReward(uint32_t rewardId) {
    return rewardId - 1 < std::numeric_limits<uint32_t>::digits ? 1u << (rewardId - 1) : 0;
}

/// A mission that was paid is finished, even if the client never got to say so.
void finishPaidMissions(guide_data& words) {
    for (const GuidMissionRecord& mission : QXGuidMission::getInstance()->rows())
        if (words.rewards_taken & bitOfReward(mission.type)) words.finished_flags |= GuideMissionFlag(mission.id);
}

void saveGuide(Player& player, const guide_data& told) {
    guide_data& words = player.state<Guide>().words;
    words = {told.finished_flags, told.step, words.rewards_taken};
    finishPaidMissions(words);
}

/// The tutorial's own rewards belong to no mission: each is offered on the rescue map at one step of the campaign.
bool isEarned(Player& player, uint32_t rewardId) {
    const GuidMissionRecord* mission =
        QXGuidMission::getInstance()->firstWhere([=](const GuidMissionRecord& row) { return row.type == rewardId; });
    const Role& role = player.role();
    if (!mission) return role.data().propelProgress == rewardId + kRescueStepsBeforeReward;
    const GuideStanding standing{static_cast<int>(flirtWinStreak(player)), bestArenaPlace(player)};
    return role.getLevel() >= mission->neededLevel && IsGuideGoalMet(rewardId, role, standing);
}

RewardList takeReward(Player& player, uint32_t rewardId) {
    const auto& row = found(QXGuideRewardTable::getInstance()->getData(rewardId), ResultCode::NoGuideReward);
    const uint32_t bit = bitOfReward(rewardId);
    require(bit != 0, ResultCode::NoGuideReward);

    guide_data& words = player.state<Guide>().words;
    require((words.rewards_taken & bit) == 0, ResultCode::GuideRewardTaken);
    require(isEarned(player, rewardId), ResultCode::GuideConditionNotMet);
    words.rewards_taken |= bit;
    finishPaidMissions(words);
    player.grantPackage(row.packageId);
    return player.takeRewards();
}

const Feature tutorial([](Routes& routes) {
    routes.request(Cmd::GetGuidData, loadGuide);
    routes.request(Cmd::SaveGuidData, saveGuide);
    routes.request(Cmd::AdoptGuidReward, takeReward);
});

}  // namespace

void skipTutorial(Player& player) {
    saveGuide(player, {.finished_flags = kAllGuidesSeen});
}

}  // namespace server
