/*
 * Puts the role and the shared Logic() data into chosen states and opens the activity centre, its
 * info dialog or the shop on them. The state is set before the dialog opens, and a case with
 * several pictures changes it and opens the centre again for each.
 */
#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "GuidMissionData.h"
#include "QXActivityFrameUI.h"
#include "QXActivityInfoDialog.h"
#include "QXShopUI.h"

using QXGame::GuidMissionData;
using QXGame::Logic;

namespace {

constexpr uint32_t kBagOfDiamonds = 146002;

void openCentre(uint32_t activityId) {
    QXActivityFrameUI::ShowDialog(activityId);
    test::SampleGame::frame();
    test::SampleGame::find<QXActivityFrameUI>()->showTabs();
}

void openRecharges() {
    Logic().shop().UpdateData({.refresh_seconds = 3600});
    QXShopUI::showShop(SalePropTypeEnum::Recharge)->SetSelectedType(SalePropTypeEnum::Recharge);
}

}  // namespace

GALLERY(Activities, GuideMissions) {
    role.record().level = 19;
    // Missions 2 and 3 stay finished for both pictures; between them only the level changes, from
    // 19 to 42.
    Logic().guide.finishedFlags = GuidMissionData::FinishFlag(2) | GuidMissionData::FinishFlag(3);
    openCentre(QXGame::kGuidMissionActivity);
    shoot("Next");

    role.record().level = 42;
    openCentre(QXGame::kGuidMissionActivity);
    shoot("Claimable");
}

GALLERY(Activities, NoPage) {
    openCentre(QXGame::kNoActivity);
}

GALLERY(Activities, Info) {
    setBackdrop("bg_home.png");
    QXActivityInfoDialog::ShowDialog(QXGame::kNoActivity);
}

GALLERY(Activities, FirstRecharge) {
    role.record().recharge_total = 0;
    openRecharges();
}

GALLERY(Activities, FirstRechargeGift) {
    role.record().recharge_total = 300;
    role.record().first_recharge = kBagOfDiamonds;
    openRecharges();
}
