/*
 * Answers the account centre's questions from the game's singletons, reading them anew at each
 * call and keeping no state of its own.
 */
#include "AccountHost.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "QXShopData.h"
#include "QXUIWrapper.h"
#include "Role.h"
#include "SEnterInfo.h"

namespace {

class AccountHost final : public AccountCenterHost {
    Order PendingOrder() override {
        const bill_info& bill = QXGame::Logic().shop().pendingBill;
        const Role& role = *Role::getInstance();
        // The order is put together from three places: the pending bill, the entry state and the
        // current role.
        return {.rechargeId = bill.recharge_id,
                .orderNumber = bill.order_number,
                .billWord = bill.order_extra,
                .serverId = QXGame::Logic().enter().lastServerId,
                .roleId = role.GetRoleID(),
                .roleName = role.getName()};
    }

    bool IsCardTemplate(uint32_t id) override { return QXCardTable::getInstance()->getData(id) != nullptr; }
    std::string UpdateAddress() override { return QXGame::Logic().enter().updateAddress; }
    void HideWaitingDialog() override { QXGame::Screens().hideWaiting(); }
};

}  // namespace

AccountCenterHost& GameAccountHost() {
    // Built at the first call, so the reference that is handed out stays valid while the process
    // runs.
    static AccountHost host;
    return host;
}
