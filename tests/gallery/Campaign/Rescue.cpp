/*
 * Draws the rescue campaign: the map at two points of progress, a walk, the finish dialog, and the
 * star reward before and after it is won. The map entries share OpenMap, which writes progress and
 * stars into the game data before it shows the scene.
 */
#include "Gallery.h"
#include "QXKelmoraUI.h"
#include "QXPropelFinishDialog.h"
#include "QXSaveGirlData.h"
#include "QXStarRewardDialog.h"
#include "QXTaskRoundTip.h"
#include "RewardSlots.h"
#include "SampleWalk.h"

using namespace QXGame;

namespace {

void OpenMap(uint16_t nextTask) {
    Center().role().propelProgress = nextTask;
    // Tasks below nextTask count as passed, odd ones recorded with 3 and 1, even ones with 2 and
    // 0. OpenMap(7) fills tasks 1 to 6 and adds no record for 7.
    for (uint16_t task = 1; task < nextTask; ++task)
        Logic().saveGirl().SetPassStarByID(task, {task, uint8_t(task % 2 ? 3 : 2), uint8_t(task % 2)});
    QXKelmoraUI::CleanSceneRef();
    QXKelmoraUI::ShowScene();
}

}  // namespace

GALLERY(Rescue, Map) {
    OpenMap(7);
    wait(1.1);
    shoot("calling");
    wait(2);
    tap("onGoLastTaskGroup");
    wait(3);
    shoot("passed");
    tap("onShowCurrTaskGroup");
    wait(1.2);
    shoot("chapter");
}

GALLERY(Rescue, Task) {
    OpenMap(14);
    wait(3);
    tap("m_girl2");
    wait(1.2);
    shoot("dialog");
    tap("onGoToFight");
    wait(1.95);
    shoot("carried-off");
}

GALLERY(Rescue, Walk) {
    test::startWalk(6);
    QXTaskRoundTip::ShowRound(1, 3);
    wait(0.7);
    shoot();
}

GALLERY(Rescue, Rescued) {
    const auto dialog = QXPropelFinishDialog::CreateDialog();
    dialog->Show(11003, false, false);
    AddToScene(dialog);
    wait(1);
}

GALLERY(Rescue, StarReward) {
    setBackdrop("bg_harbor.png");
    QXStarRewardDialog::ShowDialog(kRescueVictory, 4, false);
    wait(0.2);
    shoot("promised");
    tap("onAdapt");
    // The slot is filled between the two dialogs, so the card is in place before the one shown
    // with true.
    RewardSlot(kRewardRescueStars).cards = {card(11004)};
    QXStarRewardDialog::ShowDialog(kRescueVictory, 4, true);
    wait(1.2);
    shoot("won");
}
