// The daily pages of the activity centre, and the scenes and dialogs that they lead to.
#include "ActivityData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXActivityDayMission.h"
#include "QXActivityFirstSevenDayReward.h"
#include "QXActivityFrameUI.h"
#include "QXActivityInfoDialog.h"
#include "QXActivityInviteKey.h"
#include "QXActivityNotice.h"
#include "QXActivityRebateReward.h"
#include "QXActivityRechargeReward.h"
#include "QXActivitySaveGirl.h"
#include "QXActivitySignReward.h"
#include "QXActivitySimpleUI.h"
#include "QXActivityUpStar.h"
#include "QXActivityUpStarCell.h"
#include "QXFestival.h"
#include "QXSaveGirlData.h"
#include "QXShopData.h"

using QXGame::Logic;

namespace {

// Seconds since the epoch for a time on the sample day: 11:29 is 11 * 3600 + 29 * 60 = 41340
// seconds after local midnight.
uint32_t todayAt(uint32_t hour, uint32_t minute) {
    return QXGame::LocalMidnight(test::SampleGame::kNow) + QXGame::TimeOfDay(hour, minute);
}

// The frame between opening and find() lets the dialog settle into the scene; its pointer is used
// unchecked, so the dialog has to be there by then.
void openCentre(uint32_t activityId) {
    QXActivityFrameUI::ShowDialog(activityId);
    test::SampleGame::frame();
    test::SampleGame::find<QXActivityFrameUI>()->showTabs();
}

// With 2 days signed and today open, the third day is the one to claim. With 6 and today closed,
// the sixth was signed today.
void signedDays(uint8_t days, bool openToday) {
    Logic().activity().signIn.info = {0, openToday ? 1u : 0u, days};
}

}  // namespace

GALLERY(Activities, DayMissions) {
    role.record().level = 30;
    Logic().activity().actness.UpdateStates({{5, 2, 5, 0, 1, 3, 1, 1, 0, 1}});
    QXActivityDayMission::ShowDialog();
    wait(0.1);
    find<QXActivityDayMission>()->showTasks();
    wait(1);
    shoot("Open");

    // The flag and the new states have to be in place before the dialog is shown again, as the
    // second picture is drawn from them.
    role.setUserFlag(kFlagFirstActivenessTier, true);
    Logic().activity().actness.UpdateStates({{5, 2, 5, 2, 2, 5, 1, 1, 1, 2}});
    QXActivityDayMission::CleanSceneRef();
    QXActivityDayMission::ShowDialog();
    wait(0.1);
    find<QXActivityDayMission>()->showTasks();
    wait(1);
    shoot("AllDone");
}

GALLERY(Activities, DayRewards) {
    role.setStrength(20);
    Logic().activity().SetServerTime(todayAt(12, 0));
    openCentre(QXGame::kDayRewardActivity);
    shoot("Lunch");
    // Bit 4 of the user flags, value 16, records that lunch was taken.
    role.setUserFlag(1u << 4, true);
    openCentre(QXGame::kDayRewardActivity);
    shoot("LunchTaken");
    // Noon lies within the lunch hours and 11:29 ahead of them. The flag is cleared as well, since
    // it outlives the last picture and would still mark lunch as taken.
    Logic().activity().SetServerTime(todayAt(11, 29));
    role.setUserFlag(1u << 4, false);
    openCentre(QXGame::kDayRewardActivity);
    shoot("BeforeLunch");
}

GALLERY(Activities, SignIn) {
    signedDays(2, true);
    openCentre(QXGame::kSignInActivity);
    find<QXActivitySignReward>()->showDays();
    wait(1);
    shoot("ThirdDay");
    signedDays(6, false);
    openCentre(QXGame::kSignInActivity);
    find<QXActivitySignReward>()->showDays();
    wait(1);
    shoot("SignedToday");
}

GALLERY(Activities, FirstWeek) {
    setBackdrop("bg_home.png");
    // The role is 3 * 86400 = 259200 seconds old, so it is still in its first week.
    role.record().created_at = kNow - 3 * kSecondsPerDay;
    signedDays(2, true);
    QXActivityFirstSevenDayReward::ShowDialog();
    wait(0.1);
    find<QXActivityFirstSevenDayReward>()->showDays();
    wait(1);
    shoot("ThirdDay");
    // The first dialog has to go before the second opens, so that find() has just one of this type
    // to return.
    find<QXActivityFirstSevenDayReward>()->removeFromParent();
    signedDays(6, true);
    QXActivityFirstSevenDayReward::ShowDialog();
    wait(0.1);
    find<QXActivityFirstSevenDayReward>()->showDays();
    wait(1.5);
    shoot("GirlDay");
}

// The level and the recharge total are set side by side for each picture, so a change to one needs
// a fitting change to the other.
GALLERY(Activities, Vip) {
    role.SetVIPLevel(0);
    role.record().recharge_total = 0;
    openCentre(QXGame::kVipActivity);
    shoot("None");
    role.SetVIPLevel(3);
    role.record().recharge_total = 1500;
    openCentre(QXGame::kVipActivity);
    shoot("Three");
    role.SetVIPLevel(7);
    role.record().recharge_total = 60000;
    openCentre(QXGame::kVipActivity);
    shoot("Top");
}

GALLERY(Activities, VipInfo) {
    setBackdrop("bg_home.png");
    role.SetVIPLevel(2);
    role.record().recharge_total = 800;
    QXActivityInfoDialog::ShowDialog(QXGame::kVipActivity);
}

GALLERY(Activities, PeriodCards) {
    openCentre(QXGame::kPeriodCardActivity);
    shoot("NoCards");
    Logic().shop().weekCard.Set({1, 0});
    // 86400 + 3600 = 90000 seconds, a day and an hour. The cards change after the first picture,
    // so the centre is opened again to show them.
    Logic().shop().monthCard.Set({kSecondsPerDay + 3600, 2});
    openCentre(QXGame::kPeriodCardActivity);
    shoot("ClaimAndWait");
}

GALLERY(Activities, StarRewards) {
    role.setStar(3);
    // One entry of seven is set, the second, while the role has three stars.
    Logic().activity().impactStar.UpdateState({{0, 1, 0, 0, 0, 0, 0}});
    openCentre(QXGame::kImpactStarActivity);
    find<QXActivityUpStar>()->showStars();
    wait(1);
}

GALLERY(Activities, StarPropCell) {
    setBackdrop("bg_home.png");
    // The cell is shown by itself, without the page that normally holds it, so its selection is
    // set by hand.
    auto cell = QXActivityUpStarCell::CreateCell(143102);
    cell->SetSelected(true);
    place(cell);
}

GALLERY(Activities, Rebate) {
    // 2 * 86400 + 3725 = 176525 seconds, or 2 days, 1 hour, 2 minutes and 5 seconds: every unit of
    // a countdown has a value of its own.
    Logic().activity().UpdateActvityState({{{{QXGame::kRebateActivity, 2 * kSecondsPerDay + 3725}}}});
    Logic().activity().rebate = {0, 1200};
    // Each tier takes six words: two pairs of card and count, the amount to reach, and a zero. The
    // 24 words make four tiers, and the 1200 above lies between the second, 1000, and the third,
    // 3000.
    const std::vector<uint32_t> words{141202, 1, 143102, 1, 200,  0, 141202, 2, 143102, 2, 1000,  0,
                                      141202, 4, 143102, 4, 3000, 0, 141202, 8, 143102, 8, 10000, 0};
    RebateManager::getInstance()->loadRebateRecord(words);
    openCentre(QXGame::kRebateActivity);
    // The records were put in by hand, so the page is told by hand to read them.
    find<QXActivityRebateReward>()->_LoadData();
    wait(1);
}

GALLERY(Activities, RechargeTiers) {
    Logic().activity().UpdateActvityState({{{{QXGame::kRechargeRankActivity, 5 * 3600}}}});
    // 36 is past the tiers at 6 and 30 and short of those at 98 and 328, so the page has tiers on
    // both sides. The words below are laid out as in the rebate table.
    Logic().activity().rechargeRanking = {.own_amount = 36};
    const std::vector<uint32_t> words{141201, 2, 141501, 2, 6,  0, 141202, 2, 143101, 2, 30,  0,
                                      141202, 4, 143102, 3, 98, 0, 141202, 8, 13002,  1, 328, 0};
    AcuRechargeRewardManager::getInstance()->loadAcuRechargeReward(words);
    openCentre(QXGame::kRechargeRankActivity);
    find<QXActivityRechargeReward>()->_LoadData();
    wait(1);
}

GALLERY(Activities, Notices) {
    QXGame::SActivityNoticeData& data = Logic().activity().notices;
    // Emptied first, so that the page lists the table's notices and nothing left from before.
    data.notices.clear();
    data.UpdateFromTable();
    openCentre(QXGame::kNoticeActivity);
    find<QXActivityNotice>()->_loadDatas();
    wait(1);
}

GALLERY(Activities, Tips) {
    setBackdrop("bg_home.png");
    QXActivityInfoDialog::ShowDialog(QXGame::kNoticeActivity);
    wait(1);
}

GALLERY(Activities, InviteCodes) {
    role.record().level = 20;
    // The key is larger than 32 bits can hold, and the last value is a mask with its lowest bit
    // set.
    Logic().activity().inviteKey = {880000100001, 3, 0b1};
    Logic().activity().UpdateActvityState({{{{QXGame::kInviteKeyActivity, kSecondsPerDay}}}});
    openCentre(QXGame::kInviteKeyActivity);
    auto* page = find<QXActivityInviteKey>();
    // Without the page there is nothing to fill in, and the case ends with no picture of its own.
    if (!page) return;
    page->_InitUI();
    page->_LoadData();
    wait(1);
    shoot("Open");
    // The open page is built anew for a role that is now at level 5 and has used its code. The
    // invite data stays, so it is not loaded again.
    role.record().level = 5;
    role.setUserFlag(kFlagGiftCodeRedeemed, true);
    page->_InitUI();
    wait(1);
    shoot("Low");
}

GALLERY(Activities, Spectating) {
    role.record().level = 30;
    Logic().activity().UpdateActvityState({{{{QXGame::kGuildWarActivity, kSecondsPerDay}}}});
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the second state has 1200, or 20 minutes.
    // The page stays open between the two and is only redrawn.
    Logic().activity().circusee.Start({0, 3725, 1, 0});
    openCentre(QXGame::kGuildWarActivity);
    find<QXActivitySimpleUI>()->drawPage();
    wait(1);
    shoot("Before");
    Logic().activity().circusee.Start({3, 1200, 1, 12});
    find<QXActivitySimpleUI>()->drawPage();
    wait(1);
    shoot("Running");
}

GALLERY(Activities, Forum) {
    openCentre(QXGame::kForumActivity);
    wait(1);
}

GALLERY(Activities, SpeculationInfo) {
    setBackdrop("bg_home.png");
    Logic().activity().speculate.Start({2, 600, 1, 8});
    QXActivityInfoDialog::ShowDialog(QXGame::kTyrantActivity);
    wait(1);
}

GALLERY(Activities, Festival) {
    Logic().activity().festival.UpdateInfo({1, 5 * kSecondsPerDay, 148103, 0});
    // 86400 + 3660 seconds are 1 day, 1 hour and 1 minute. With 12 props the player is below the
    // last of the ranking, who has 24, which agrees with an own rank of 0.
    get_festival_rank_res rank{.state = 2, .seconds_left = kSecondsPerDay + 3660, .own_props = 12, .own_rank = 0};
    const char* names[] = {"岑晓月", "顾南星", "陆一帆", "苏小满", "沈知秋", "叶青禾", "林默", "白露"};
    uint32_t props = 80;
    for (const char* name : names) {
        festival_prop_info entry{};
        // The size of the list before the entry is added serves as its index, from 0 to 7.
        entry.name.fill(nameOf(name, static_cast<int>(rank.ranking.size())));
        // The subtraction comes first, so the eight entries go from 73 down to 24 in steps of 7,
        // and the ranking is in falling order.
        entry.props = props -= 7;
        rank.ranking.push_back(entry);
    }
    Logic().activity().festival.UpdateData(rank);
    QXFestival::ShowDialog();
    wait(0.1);
    find<QXFestival>()->_reloadData();
    wait(2);
}

// Before the server has told the festival or its ranking.
GALLERY(Activities, FestivalUntold) {
    QXFestival::ShowDialog();
    wait(2);
}

GALLERY(Activities, SaveGirl) {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    lothario_data data{.lothario_id = 1, .days_guarded = 1, .last_guard_time = kNow - kSecondsPerDay};
    data.brief = player(3);
    data.brief.shown_power = numberOf(1280, kMostPower);
    rescue.UpdateData(data);
    rescue.lossStreak = 2;
    QXActivitySaveGirl::ShowScene();
    wait(0.1);
    find<QXActivitySaveGirl>()->_updateInfo();
    wait(2);
    shoot("Coming");
    // The same data goes in a second time with only these fields changed, so the brief of player 3
    // stays. The cooldown of 250 seconds is 4 minutes and 10 seconds.
    data.cooldown = 250;
    data.days_guarded = 2;
    data.last_guard_time = kNow;
    rescue.UpdateData(data);
    rescue.won = true;
    find<QXActivitySaveGirl>()->_updateInfo();
    wait(2.5);
    shoot("Beaten");
}
