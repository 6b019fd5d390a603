/*
 * Opens the info dialog of a tapped micro card; other kinds are ignored.
 */
#include "CardInfoOnTap.h"

#include "QXMicroCardUI.h"

void CardInfoOnTap::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    if (kind != ECardUIType::Micro) return;
    if (auto* card = dynamic_cast<QXMicroCardUI*>(widget)) card->ShowInfoDialog();
}
