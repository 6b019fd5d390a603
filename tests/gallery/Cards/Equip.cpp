/*
 * Draws the equip dialog for girls, household, an empty slot and the tutorial, and the line-up
 * dialog. Levels, worn cards and guide state are set on the sample role before a dialog opens, and
 * taps then lead to the further pictures.
 */
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXEquipDialog.h"
#include "QXLineUpDialog.h"

namespace {

void OpenMoreGirlSlots(test::SampleGame& game) {
    // The level is raised before the two cards are put into positions 202 and 203.
    game.role.UpdateUserLevel(70);
    game.role.inventory().equipCard(game.card(11104)->getId(), 202);
    game.role.inventory().equipCard(game.card(11203)->getId(), 203);
    game.role.record().skill_order = 0x0013;
}

}  // namespace

GALLERY(Equip, Girls) {
    OpenMoreGirlSlots(*this);
    role.setHandbookAttack(6);
    QXEquipDialog::ShowDialog(true, kFirstGirlSlot, nullptr, true);
    wait(1.2);
    shoot("host");
    tap("m_pSlaveCardUI3");
    tap({100, 40});
    wait(0.2);
    shoot("comparing");
    tap({295, 160});
    wait(0.2);
    shoot("skill");
}

GALLERY(Equip, Household) {
    QXEquipDialog::ShowDialog(true, kFirstHouseholdSlot, nullptr, true, 1);
    wait(1.2);
    shoot("slave");
    tap({295, 185});
    wait(0.2);
    shoot("title");
}

GALLERY(Equip, EmptySlot) {
    role.UpdateUserLevel(20);
    // The slot is asked of the inventory after the level has been set to 20, and no card is
    // equipped into it here.
    QXEquipDialog::ShowDialog(true, role.inventory().getHouseHostSlotNum(), nullptr, true);
}

GALLERY(Equip, LineUp) {
    OpenMoreGirlSlots(*this);
    QXLineUpDialog::ShowDialog();
}

GALLERY(Equip, Tutorial) {
    // The guide step and the equip mode are both set before the dialog opens.
    QXGame::Logic().guide.step = kGuidStepEquipGirl;
    Guider().m_iEquipGuidMode = kEquipGuidGirl;
    role.inventory().equipCard(card(5001)->getId(), kFirstGirlSlot);
    QXEquipDialog::ShowDialog(true, kFirstGirlSlot, nullptr, true);
    wait(1.2);
    tap({40, 40});
    wait(0.2);
    shoot("equip");
    tap("onClose");
}
