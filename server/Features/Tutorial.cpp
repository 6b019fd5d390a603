#include "Tutorial.h"

#include <limits>

#include "ActivityTables.h"
#include "Feature.h"
#include "LoginRecords.h"

namespace server {
namespace {

/// The flags above these are the guide missions'.
constexpr uint32_t kAllGuidesSeen = 0x3FF;

struct Guide {
    static constexpr auto kName = "guide";
    guide_data words;
};

guide_data loadGuide(Player& player) {
    // This is the last thing that the client waits for on its way in.
    player.announce(Entered{});
    return player.state<Guide>().words;
}

void saveGuide(Player& player, const guide_data& told) {
    guide_data& words = player.state<Guide>().words;
    words = {told.finished_flags, told.step, words.rewards_taken};
}

RewardList takeReward(Player& player, uint32_t rewardId) {
    const auto& row = found(QXGuideRewardTable::getInstance()->getData(rewardId), ResultCode::NoGuideReward);
    require(rewardId - 1 < std::numeric_limits<uint32_t>::digits, ResultCode::NoGuideReward);

    guide_data& words = player.state<Guide>().words;
    const uint32_t bit = 1u << (rewardId - 1);
    require((words.rewards_taken & bit) == 0, ResultCode::GuideRewardTaken);
    words.rewards_taken |= bit;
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
