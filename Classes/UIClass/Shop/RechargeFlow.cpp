/*
 * Takes a purchase from the tap to the payment kit: StartRecharge checks the login and may ask
 * about the double offer, RequestBill asks the server for a bill, and HandOff passes a successful
 * one on. The steps share the shop's pendingBill, which is reset to the bare product id before
 * each request and after each hand-off.
 */
#include "RechargeFlow.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "NetShop.h"
#include "QXShopData.h"
#include "QXUserAccountCenter.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "Toolkit.h"

using QXGame::Logic;

namespace {

constexpr int kTextNotLoggedIn = 305;
constexpr int kTextDoubleOffer = 485;

/// Forgets the order words, so that no order is ever handed over twice.
void NoteProduct(uint32_t rechargeId) {
    Logic().shop().pendingBill = {rechargeId, 0, 0};
}

void HandOff(int billResult) {
    if (billResult != ResultCode::Success) return;
    if (QXUserAccountCenter::GetSigleton().RequestBuyProp() == 0) QXErrorPopUI::showErrorPop(Text2(kTextNotLoggedIn));
    // The id is passed by value, so it outlives the overwriting of the bill it is read from.
    NoteProduct(Logic().shop().pendingBill.recharge_id);
}

}  // namespace

void StartRecharge(uint32_t rechargeId, const engine::Mortal* owner) {
    if (!QXUserAccountCenter::GetSigleton().IsAccountLogin() || !Logic().enter().inGame)
        return QXErrorPopUI::showErrorPop(Text2(kTextNotLoggedIn));

    const auto* product = QXCardTable::getInstance()->getAs<PropCardRecord>(rechargeId);
    // A product without a prop record has no value to quote in the question, so it goes straight
    // to the bill.
    if (!product || !Role::getInstance()->IsSecondRecharge()) return RequestBill(rechargeId, owner);
    NoteProduct(rechargeId);
    QXYesNoDialog::Ask(Text2(kTextDoubleOffer, product->value), owner, [=] { RequestBill(rechargeId, owner); });
}

void RequestBill(uint32_t rechargeId, const engine::Mortal* owner) {
    NoteProduct(rechargeId);
    AwaitReply(NetShop::RequestBillRechange(rechargeId), owner, HandOff);
}
