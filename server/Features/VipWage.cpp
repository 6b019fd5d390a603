// The VIP's daily diamonds: once a day for a role with a VIP level, as its level's setting says. The flag starts
// again each day (see RoleUpkeep.cpp).

#include "Feature.h"
#include "QXCommonConfigTable.h"

namespace server {
namespace {

uint32_t payWage(Player& player) {
    Role& role = player.role();
    require(role.getVipLevel() != 0, ResultCode::NotVip);
    require(!role.getUserFlag(kFlagDailyVipReward), ResultCode::VipWageTaken);
    role.setUserFlag(kFlagDailyVipReward, true);
    role.addDiamond(QXCommonConfigTable::getInstance()->getDValue(Setting::VipDailyDiamonds + role.getVipLevel()));
    return role.getDiamond();
}

const Feature vipWage([](Routes& routes) { routes.request(Cmd::VIPReward, payWage); });

}  // namespace
}  // namespace server
