/*
 * Draws the main screen in several states, along with the task rewards and title rows reached from
 * it. The main screen entries first set up the role and activities and then call GoHome, which
 * quiets the start-up work and replaces the scene. State meant for the first frame must therefore
 * be written before GoHome. The remaining entries open a dialog or place cells directly.
 */
#include "ActivityData.h"
#include "Equipment.h"
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "GuidMissionData.h"
#include "MissionState.h"
#include "QXBeatRichData.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXMainUILayer.h"
#include "QXTitleActiveDialog.h"
#include "QXTitleCellView.h"
#include "SociatyData.h"
#include "TitleTables.h"

using QXGame::Logic;

namespace {

void GoHome() {
    // Every bit is set, so each guide counts as finished. The guide step is left alone, which lets
    // the tutorial entry choose its own beforehand.
    Logic().guide.finishedFlags = ~0u;
    Logic().fetchNetConfig = false;
    // The guild list is stamped with the sample clock's present time, so it carries no older
    // stamp.
    Logic().sociaty().guildListStamp = test::SampleGame::kNow;
    Logic().activity().notices.hasNewNotice = false;
    Logic().activity().actness.UpdateStates({});
    engine::director().replaceScene(QXMainUILayer::scene());
}

}  // namespace

GALLERY(Main, Home) {
    GoHome();
    wait(4);
}

GALLERY(Main, EverythingOpen) {
    using namespace QXGame;
    role.setLevel(120);
    role.SetVIPLevel(12);
    // This amount is above the signed 32-bit limit of 2147483647 but still fits an unsigned 32-bit
    // number, so it tests width as well as layout.
    role.setCoin(4'000'000'000);
    role.setDiamond(99'999'999);
    role.record().name.assign("暮歌岛之王");
    role.record().recharge_total = 0;
    for (const uint32_t id : {kChildLuckActivity, kSuperGoddessActivity, kRechargeRankActivity})
        Logic().activity().states.push_back({id, {3600, kNow}});
    GoHome();
}

GALLERY(Main, Visitor) {
    role.SetVIPLevel(0);
    // The free period began ten minutes before the sample time.
    Logic().activity().freeVip.startTime = kNow - 600;
    role.SetFortuneGirl(11303);
    Logic().flirtGirl().formerOwner = "港湾浪子";
    GoHome();
    wait(4);
    // A drag of 180 to the left moves the view. It is repeated after the visitor is sent away, so
    // both pictures are taken after the same movement.
    drag({330, 120}, {150, 120});
    wait(1.5);
    shoot();
    tap("onHongChuQu");
    wait(4);
    drag({330, 120}, {150, 120});
    wait(1);
    shoot("Gone");
}

GALLERY(Main, Tutorial) {
    role.setLevel(1);
    // The step is set before GoHome builds the screen. Each later tap moves the guide on, so the
    // waits and taps must keep their order.
    Logic().guide.step = kGuidStepMainScreen;
    GoHome();
    wait(3);
    shoot("Guide");
    tap({240, 160});
    wait(3);
    shoot("Player");
    tap({240, 160});
    wait(3);
    tap({240, 160});
    wait(0.9);
    shoot("Hand");
    QXGuidIndex::ShowGuid(true, {459, 120}, kGuidAuto, "看看你的排名");
    wait(0.4);
    shoot("Arrow");
}

GALLERY(Main, TaskReward) {
    setBackdrop("bg_harbor.png");
    role.data().propelProgress = 3;
    QXGuidTaskRewardDialog::ShowDialog(nullptr, kTaskRewardGuide);
}

GALLERY(Main, ActivityResult) {
    QXGame::QXBeatRichData& tyrant = Logic().tyrant();
    tyrant.ownDamage = 48'210;
    // The rewards follow from the damage of 48210: a tenth of it, 4821, on top of 2000 coins gives
    // 6821, and a hundredth, 482, on top of 300 experience gives 782.
    tyrant.baseCoins = 2'000, tyrant.lastCoins = 6'821;
    tyrant.baseExperience = 300, tyrant.lastExperience = 782;
    QXGuidTaskRewardDialog::ShowDialog(nullptr, kTaskRewardTyrantChallenge);
    wait(1.2);
    shoot("Challenge");
    tap("onAdapt");
    // The cards are set after the first dialog has been confirmed and before the second one opens.
    tyrant.sceneCards = {141202, 150502};
    QXGuidTaskRewardDialog::ShowDialog(nullptr, kTaskRewardLuckyViewer);
    wait(1.2);
    shoot("Prize");
}

GALLERY(Main, TitleRows) {
    std::vector<QXGame::SChenHaoDesc> titles;
    QXGame::Center().GetSlotChenHao(kFirstHouseholdSlot, titles, 0);
    const auto skills = role.inventory().getGirlSkills(kFirstGirlSlot, role.getPlayerGirlID(), 0);
    float y = 336;
    // Each call lowers y by 43 before placing the row, so the first stands at 293 and the seventh
    // at 35. An eighth would fall below the edge.
    const auto next = [&](const engine::Ref<QXTitleCellView>& row) { return place(row, {240, y -= 43}); };

    // The first and last entries serve as samples. front and back need a list with at least one
    // element, so the sample role must have a title and a skill.
    next(QXTitleCellView::CreateCell(false))->SetTitle(titles.front(), false, true);
    next(QXTitleCellView::CreateCell(false))->SetTitle(titles.back(), false, true);
    next(QXTitleCellView::CreateCell(false))->SetSkill(skills.front(), true);
    next(QXTitleCellView::CreateCell(false))->SetSkill(skills.back(), true);
    next(QXTitleCellView::CreateCell(true))->SetSkill(skills.front(), true);
    next(QXTitleCellView::CreateCell(true))->SetSkill(skills.back(), true);
    next(QXTitleCellView::CreateLineSkillCell())->SetSkill(skills.front(), true);
}

GALLERY(Main, TitleActive) {
    setBackdrop("bg_home.png");
    QXTitleActiveDialog::Show(false, QXTitleTable::getInstance()->first()->id, 0);
}
