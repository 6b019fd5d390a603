/*
 * Describes the spending rebate to the shared tier page, which takes its requests, texts and
 * figures from kSource.
 */
#include "QXActivityRebateReward.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"

REGISTER_CLASS(QXActivityRebateReward, "QXActivityRebateReward.ccbi");
REGISTER_CLASS(QXActivityRebateRewardCell, "QXActivityRebateRewardCell.ccbi");

// The functions read the manager when called, not at start-up. The written return type keeps tiers
// a reference instead of a copy.
const TierSource QXActivityRebateReward::kSource{
    .activityId = QXGame::kRebateActivity,
    .stateRequest = Cmd::EnterRebate,
    .tierRequest = Cmd::RebateRewardList,
    .missingText = 414,
    .rowText = 453,
    .tiers = []() -> const std::vector<RewardTier>& { return RebateManager::getInstance()->tiers; },
    .amount = [] { return QXGame::Logic().activity().rebate.diamonds_spent; },
    .loads = [] { return RebateManager::getInstance()->loads; },
};
