// The gift for a role's first recharge. Crediting that recharge notes its product, and the claim strikes it out.

#include "Feature.h"
#include "ShopTables.h"

namespace server {
namespace {

RewardList takeGift(Player& player) {
    Role& role = player.role();
    require(role.IsRecharged(), ResultCode::NoFirstRechargeReward);
    require(role.IsFirstRechargeOK(), ResultCode::FirstRechargeRewardTaken);

    const uint32_t bought = player.record().first_recharge;
    player.grantPackage(
        found(QXRechargeTable::getInstance()->getData(bought), ResultCode::NoTradeRecord).giftPackageId);
    role.SetFirstRechargeFinish();
    return player.takeRewards();
}

const Feature firstRecharge([](Routes& routes) { routes.request(Cmd::FirstRecharge, takeGift); });

}  // namespace
}  // namespace server
