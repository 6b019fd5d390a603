/*
 * Opens the shop on its different tabs, and its buying and use dialogs alone, with stock,
 * activities and VIP state filled in beforehand.
 */
#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXPropUseDialog.h"
#include "QXSaleDialog.h"
#include "QXShopUI.h"

namespace {

using QXGame::Logic;
using Tab = SalePropTypeEnum;

constexpr uint32_t kHour = 3600;
constexpr uint32_t kNoodles = 102, kLunchBox = 109;

// The stock is stored before the shop opens, and the tab is then selected again on the shop that
// showShop returns.
void openShop(Tab tab) {
    Logic().shop().UpdateData({.refresh_seconds = kHour, .records = {{{kNoodles, 4}, {kLunchBox, 2}}}});
    QXShopUI::showShop(tab)->SetSelectedType(tab);
}

}  // namespace

GALLERY(Shop, Props) {
    openShop(Tab::Props);
    shoot("Common");
    // The activity and its two goods must be in place before the tap switches to the tab that
    // sells them.
    Logic().activity().UpdateActvityState({{{{QXGame::kHalfSaleActivity, kHour}}}});
    Logic().shop().UpdateHalfSaleInfo({50, {{201, 203}}});
    tapText("珍品");
    shoot("HalfSale");
}

GALLERY(Shop, Recharge) {
    role.record().recharge_total = 360;
    role.SetVIPLevel(1);
    openShop(Tab::Recharge);
}

GALLERY(Shop, VipGoods) {
    role.SetVIPLevel(2);
    role.SetVIPBuyState(1, true);
    openShop(Tab::VipGoods);
}

GALLERY(Shop, ChildDraw) {
    openShop(Tab::ChildDraw);
}

GALLERY(Shop, GoddessDraw) {
    Logic().activity().UpdateActvityState({{{{QXGame::kSuperGoddessActivity, 20 * kHour}}}});
    // The pick time is 3500 seconds, just short of an hour.
    Logic().shop().UpdatePickData(set_pick_state_req{0, pick_card_res::kGirlPool, {kHour - 100, 4}});
    openShop(Tab::GoddessDraw);
}

GALLERY(Shop, BuyCount) {
    setBackdrop("bg_home.png");
    // No shop is opened here, so the goods are loaded from the table for the dialog.
    Logic().shop().LoadDataFromTable();
    QXSaleDialog::ShowDialog(nullptr, kNoodles, nullptr, false);
}

GALLERY(Shop, UseProp) {
    setBackdrop("bg_home.png");
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, nullptr);
}
