/*
 * Draws the package by tabs, its usable props, and the detail dialogs of single cards. The entries
 * work on the sample role's inventory and move on by tapping controls, so each picture depends on
 * the taps before it.
 */
#include "Gallery.h"
#include "QXDialogManager.h"
#include "QXPackageUI.h"
#include "QXStarUpDialog.h"

GALLERY(Package, Cards) {
    QXPackageUI::showPackge(kCardGirl);
    wait(1);  // a figure opens its eyes on its first blink, half a second in
    shoot("girls");
    tap("m_pTypeButton3");
    shoot("equipment");
    tap("m_pTypeButton1");
    tap({195, 130});
    tap("onIdentify");
    wait(1.2);
    shoot("identify");
}

GALLERY(Package, Props) {
    // Only usable props of at most 3 stars and with an id of 141700 or more survive; each other
    // stack is consumed whole. A usable prop 141501 goes too, because of its id. This leaves a
    // short list for the rename card to be tapped in.
    for (const Item* stack : role.inventory().getAllSCards())
        if (stack->getStar() > 3 || stack->getType() != kCardUsableProp || stack->getId() < 141700)
            role.inventory().consumeItemCard(stack->getId(), stack->getNum());
    QXPackageUI::showPackge(kCardUsableProp);
    wait(0.5);
    shoot("props");
    tapText("改名卡");
    tap("onEnhanceOrUse");
    wait(0.5);
    shoot("rename");
    tap("onCancel");
    tap("m_pTypeButton5");
    shoot("empty");
}

GALLERY(Package, Details) {
    QXDialogManager& dialogs = QXDialogManager::GetSingletion();
    // Closing each dialog after its picture keeps it from remaining under the next one.
    const auto shootAndClose = [this](const char* variant) {
        wait(1.2);
        shoot(variant);
        tap("onButtonCloseClick");
    };
    dialogs.ShowCardDialog(card(11304), ECardDialogType::EnhanceUnloadReplace);
    shootAndClose("girl");
    dialogs.ShowCardDialog(1102);
    shootAndClose("child");
    dialogs.ShowCardDialog(card(130101), ECardDialogType::SellReceive);
    shootAndClose("equipment");
    dialogs.ShowCardDialog(141501);
    shootAndClose("prop");
    dialogs.ShowUpStar(200102, EStarUpTipType::PickUp, nullptr);
    shootAndClose("star-up");
    dialogs.ShowUpStar(200103, EStarUpTipType::None, nullptr);
    shootAndClose("top-star");
}
