/*
 * Lays see-through buttons over the drawn choices; a tap stores the button's tag as the gift
 * board's autoChoice and closes the dialog.
 */
#include "QXAutoBuyGiftChooseDialog.h"

#include "GameLogicInfo.h"
#include "MissionState.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAutoBuyGiftChooseDialog, "QXAutoBuyGiftChooseDialog.ccbi");

void QXAutoBuyGiftChooseDialog::ShowDialog() {
    AddToScene(LoadLayout<QXAutoBuyGiftChooseDialog>());
}

void QXAutoBuyGiftChooseDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.members("m_pSelect", m_pSelects);
    layout.handler("onCheck", &QXAutoBuyGiftChooseDialog::onCheck);
}

/// The choices are drawn beneath; the buttons only take the taps.
void QXAutoBuyGiftChooseDialog::onLoaded() {
    for (engine::Button* select : m_pSelects) {
        select->setVisible(true);
        select->setOpacity(0);
    }
}

void QXAutoBuyGiftChooseDialog::onCheck(engine::Button* sender) {
    // Nothing here sets the tags: they come with the layout, and must agree there with what the
    // readers of autoChoice expect.
    QXGame::Logic().giftBoard().autoChoice = sender->tag();
    popOut();
}
