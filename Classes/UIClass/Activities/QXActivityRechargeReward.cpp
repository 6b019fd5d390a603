/*
 * Sets up the shared tier page for recharges and adds a button to the shop. While the page is
 * open, each timer tick compares the role's recharge total with the last one asked about and
 * requests the tiers again when it has changed.
 */
#include "QXActivityRechargeReward.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "OwnRole.h"
#include "QXShopUI.h"

REGISTER_CLASS(QXActivityRechargeReward, "QXActivityRechargeReward.ccbi");
REGISTER_CLASS(QXActivityRechargeRewardCell, "QXActivityRechargeRewardCell.ccbi");

const TierSource QXActivityRechargeReward::kSource{
    .activityId = QXGame::kRechargeRankActivity,
    .stateRequest = Cmd::EnterRechargeReward,
    .tierRequest = Cmd::RechargeRewardList,
    .missingText = 492,
    .rowText = 493,
    .tiers = []() -> const std::vector<RewardTier>& { return AcuRechargeRewardManager::getInstance()->tiers; },
    .amount = [] { return QXGame::Logic().activity().rechargeRanking.own_amount; },
    .loads = [] { return AcuRechargeRewardManager::getInstance()->loads; },
};

void QXActivityRechargeReward::bind(engine::Binder& layout) {
    TierRewardPage::bind(layout);
    layout.handler("onRecharge", [](engine::Button*) { QXShopUI::showShop(SalePropTypeEnum::Recharge); });
}

void QXActivityRechargeReward::onLoaded() {
    // Starting from the current total keeps the first tick from asking without a new recharge.
    m_seenRecharge = Player().getRecharge();
}

void QXActivityRechargeReward::onTimer() {
    TierRewardPage::onTimer();
    if (m_pending || Player().getRecharge() == m_seenRecharge) return;
    ask();
}

void QXActivityRechargeReward::ask() {
    // The total is read before the request, so a recharge that lands later still differs from
    // m_seenRecharge. If requestTiers() declines, nothing is recorded and the next tick tries
    // again.
    const uint32_t total = Player().getRecharge();
    if (!requestTiers()) return;
    m_seenRecharge = total;
    m_pending = true;
}
