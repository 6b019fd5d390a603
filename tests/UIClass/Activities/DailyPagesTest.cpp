/*
 * Drives the daily pages and their dialogs through meals, sign-in, VIP, cards, activeness,
 * notices, the rescue scene and the festival. A test sets the server time, role or activity data,
 * opens the page, activates buttons and delivers replies, then compares texts, buttons and
 * messages sent. Buttons are found by handler name and counted from the top, so an index shifts
 * when a row goes away. Several pages read their data when they are built or on a tick, which is
 * why tests open them again or wait a little over a second.
 */
#include <algorithm>

#include "ActivityCentre.h"
#include "ActivityData.h"
#include "ActivityTables.h"
#include "Countdown.h"
#include "GameLogicInfo.h"
#include "QXActivityDayMission.h"
#include "QXActivityFirstSevenDayReward.h"
#include "QXActivityFrameUI.h"
#include "QXActivityNotice.h"
#include "QXActivityRecharge.h"
#include "QXActivitySaveGirl.h"
#include "QXActivitySignReward.h"
#include "QXActivityVIP.h"
#include "QXDialog.h"
#include "QXFestival.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXMicroCardUI.h"
#include "QXSaveGirlData.h"
#include "QXShopData.h"
#include "ScreenTest.h"
#include "TableRows.h"
#include "engine/Http.h"

namespace {

using QXGame::Logic;

constexpr uint32_t kLunchFlag = 1u << 4;

/// A meal's reply: its kind and id, the role's vitals and no cards.
std::string mealReply(uint8_t strength) {
    // The body has 1 + 4 + 12 + 1 = 18 bytes. The vitals start at offset 5 and strength is their
    // ninth byte, hence 5 + 8.
    std::string body = test::u8(9) + test::u32(4) + std::string(12, '\0') + test::u8(0);
    body[5 + 8] = static_cast<char>(strength);
    return body;
}

class DailyPages : public test::ActivityCentre {
protected:
    // Counted from local midnight of the fixed test day, so meal hours do not depend on when or
    // where the test runs.
    static uint32_t todayAt(uint32_t hour, uint32_t minute) {
        return QXGame::LocalMidnight(kNow) + QXGame::TimeOfDay(hour, minute);
    }
    /// The visible buttons of that handler, from the top.
    static std::vector<engine::Button*> buttons(std::string_view name) {
        std::vector<engine::Button*> found;
        for (engine::Button* each : findAll<engine::Button>())
            if (desktop::isCalled(*each, name)) found.push_back(each);
        // World y grows upwards, so sorting from the greatest y puts the top button first.
        std::ranges::sort(found, std::greater{}, [](engine::Button* each) { return each->positionInWorld().y; });
        return found;
    }
    static engine::Button* button(std::string_view name, size_t nth = 0) {
        const auto found = buttons(name);
        // An index past the end gives null, so check the number of buttons before using one that
        // may have gone.
        return nth < found.size() ? found[nth] : nullptr;
    }
};

TEST_F(DailyPages, AMealFollowsItsHoursAsThePageIsBuiltAndAsksBeforeWastingStrength) {
    role.setStrength(36);
    Logic().activity().SetServerTime(todayAt(11, 29));
    openCentre(QXGame::kDayRewardActivity);
    // From the top: breakfast, lunch, dinner.
    EXPECT_FALSE(button("onReward", 1)->isEnabled());

    Logic().activity().SetServerTime(todayAt(11, 30));
    // The page decides on the meal's button while it is built, so a new server time takes effect
    // when the page is opened again.
    openCentre(QXGame::kDayRewardActivity);
    ASSERT_TRUE(button("onReward", 1)->isEnabled());
    button("onReward", 1)->activate();
    wait(0.5);
    ASSERT_TRUE(find("onNo"));
    // Declining must send nothing and leave the button as it was, so that it can be used again
    // just below.
    tap("onNo");
    wait(0.5);
    EXPECT_TRUE(sent().empty());

    // A garbled reply is no success: nothing is marked.
    button("onReward", 1)->activate();
    wait(0.5);
    tap("onYes");
    wait(0.5);
    ASSERT_EQ(sent().size(), 1u);
    // The reply stops after the kind byte. Its result is 0, but the body cannot be read, so lunch
    // stays unmarked and can still be claimed.
    deliver(Cmd::DayReward, 0, test::u8(9));
    frame();
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(role.getUserFlag(kLunchFlag));
    EXPECT_TRUE(button("onReward", 1)->isEnabled());

    // One point decides: at 36 the page asks before claiming, at 35 the request goes out at once.
    role.setStrength(35);
    button("onReward", 1)->activate();
    frame();
    EXPECT_FALSE(find("onNo"));
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::DayReward, 0, mealReply(45));
    frame();
    EXPECT_TRUE(role.getUserFlag(kLunchFlag));
    EXPECT_FALSE(button("onReward", 1)->isEnabled());
}

TEST_F(DailyPages, TheNextDayToSignIsTheOnlyOneOpen) {
    Logic().activity().SetServerTime(kNow);
    openCentre(QXGame::kSignInActivity);
    // Two days are signed and today's turn is still open, so the third day is next. With the
    // middle value at 0 further down, today is done and no button is enabled.
    Logic().activity().signIn.info = {0, 1, 2};
    find<QXActivitySignReward>()->showDays();
    wait(0.5);
    const auto days = buttons("onReward");
    ASSERT_FALSE(days.empty());
    EXPECT_TRUE(days[0]->isEnabled());
    EXPECT_TRUE(std::ranges::none_of(days.begin() + 1, days.end(), &engine::Button::isEnabled));
    EXPECT_TRUE(shows("每周签到3次")) << "scrolled to the top";

    // A day's card only shows its reward.
    const auto cards = findAll<QXMicroCardUI>();
    ASSERT_FALSE(cards.empty());
    tap(cards.front()->positionInWorld());
    wait(0.5);
    EXPECT_FALSE(find<QXDialog>());

    Logic().activity().signIn.info = {0, 0, 2};
    find<QXActivitySignReward>()->showDays();
    wait(0.5);
    EXPECT_TRUE(std::ranges::none_of(buttons("onReward"), &engine::Button::isEnabled));
}

TEST_F(DailyPages, TheFirstWeekDialogHidesWholeWithoutTheSeventhDaysPackage) {
    Logic().activity().SetServerTime(kNow);
    QXActivityFirstSevenDayReward* dialog = QXActivityFirstSevenDayReward::ShowDialog();
    ASSERT_TRUE(dialog);
    wait(0.6);
    dialog->showDays();
    EXPECT_TRUE(dialog->isVisible());

    std::vector<std::string> days;
    for (int day = 1; day <= 6; ++day) days.push_back(test::row(day, 30 + day, 40 + day));
    // Day 7 names a package that does not exist, while the six days before it stay as they should
    // be. The dialog has to vanish as a whole instead of showing six days.
    days.push_back(test::row(7, 9999, 9999));
    test::fill<QXSignInTable>(days);
    dialog->showDays();
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DailyPages, TheDayToSignAndTheOwnLevelComeToTheBottomEdge) {
    Logic().activity().SetServerTime(kNow);
    openCentre(QXGame::kSignInActivity);
    // With six days signed the seventh is next, which is the last in the list.
    Logic().activity().signIn.info = {0, 1, 6};
    find<QXActivitySignReward>()->showDays();
    auto* days = find<QXTableView>("m_rewardList");
    ASSERT_TRUE(days);
    EXPECT_EQ(days->GetOffset(), engine::Point{}) << "the last day to sign is on line 0: the list stays as it loaded";

    role.SetVIPLevel(7);
    openCentre(QXGame::kVipActivity);
    auto* levels = find<QXTableView>("m_vipList");
    ASSERT_TRUE(levels);
    const auto* own = levels->CellOfEntry(7);
    ASSERT_TRUE(own);
    // Boxes start at their lower edge, so equal y values mean that the cell sits on the bottom of
    // the list.
    EXPECT_EQ(own->boxInWorld().y, levels->boxInWorld().y) << "VIP7 on the bottom edge, VIP8 below it";
}

TEST_F(DailyPages, TheVipPageReadsWhatIsMissingToTheNextLevel) {
    role.SetVIPLevel(3);
    // The bar counts within the level: 500 missing of 1000 puts VIP4 at 2000 and VIP3 at 1000, so
    // a total of 1500 reads 1500 - 1000 = 500.
    role.record().recharge_total = 1500;
    openCentre(QXGame::kVipActivity);
    EXPECT_TRUE(shows("再充500钻石获得VIP4"));
    EXPECT_EQ(textOf("m_pProgressNum"), "500/1000");
    EXPECT_TRUE(button("onGet")->isEnabled());

    role.setUserFlag(kFlagDailyVipReward, true);
    openCentre(QXGame::kVipActivity);
    EXPECT_FALSE(button("onGet")->isEnabled());
}

TEST_F(DailyPages, ABoughtCardTurnsClaimableOnTheNextTickWithNoRequest) {
    openCentre(QXGame::kPeriodCardActivity);
    EXPECT_TRUE(shows("每天可领取60钻"));
    Logic().shop().weekCard.Set({1, 0});
    // Just over a second, so that at least one tick passes. The page has to notice the changed
    // card by itself, since no message tells it.
    wait(1.1);
    EXPECT_TRUE(shows("今天可领取60钻"));
    EXPECT_TRUE(sent().empty());

    // A claim that something else made is noticed too.
    Logic().shop().weekCard.Set({2, 1});
    wait(1.1);
    EXPECT_TRUE(shows("距第2次领取计时"));
}

TEST_F(DailyPages, OnlyAGoodReplyTakesATierOff) {
    connect();
    role.record().level = 10;
    QXActivityDayMission::ShowDialog();
    wait(0.1);
    ASSERT_EQ(sent().size(), 1u);
    // Written as a list of characters because the zero bytes are part of the body; a plain string
    // literal would end at the first one.
    deliver(Cmd::ActnessList, 0, std::string{5, 2, 5, 2, 2, 0, 0, 1, 0, 0});
    wait(0.5);
    EXPECT_EQ(textOf("m_pProgressNum"), "70/100");
    // The tiers from the top: 20, 40, 70, 100.
    ASSERT_TRUE(button("onGet", 2)->isEnabled());
    EXPECT_FALSE(button("onGet", 3)->isEnabled());
    button("onGet", 2)->activate();
    frame();
    // Tiers are numbered from 1 in the message, so the button at index 2 sends 3. The flag further
    // down is shifted by 2 for the same tier.
    ASSERT_EQ(sent().at(0).body, test::u8(3));
    deliver(Cmd::ActnessAdopt, 0, test::u8(3));
    frame();
    EXPECT_NE(takeErrors(), "");
    EXPECT_EQ(buttons("onGet").size(), 4u) << "a garbled reply takes nothing";
    button("onGet", 2)->activate();
    frame();
    // Takes the repeated claim out of the record; its body was checked the first time.
    sent();
    deliver(Cmd::ActnessAdopt, 0, test::u8(3) + test::u8(0));
    frame();
    EXPECT_TRUE(role.getUserFlag(kFlagFirstActivenessTier << 2));
    // The claimed row is gone, so index 2 now means the tier of 100.
    ASSERT_EQ(buttons("onGet").size(), 3u);
    EXPECT_FALSE(button("onGet", 2)->isEnabled()) << "tier 100 stays off";
}

TEST_F(DailyPages, ANoticeReplyOfTheWrongShapeLeavesTheStoredNotices) {
    QXGame::SActivityNoticeData& data = Logic().activity().notices;
    data.notices.clear();
    openCentre(QXGame::kNoticeActivity);
    auto* page = find<QXActivityNotice>();
    ASSERT_TRUE(page);
    const auto answer = [&](std::string body) {
        // Calls the page's own handler with a finished response, so no web request is needed.
        page->_HttpCallFun({.succeeded = true, .status = 200, .body = std::move(body)});
        wait(0.5);
    };
    // Four fields make a notice: id, last date, whether it has a target, and title and text split
    // by a line break. The dates lie far ahead because passed notices are dropped.
    answer("7|2090/01/01|1|灯塔开放\n今晚灯塔对外开放。|8|2090/01/01|0|渡轮停航\n明天渡轮停航一天。");
    ASSERT_EQ(data.notices.size(), 2u);
    EXPECT_TRUE(shows("灯塔开放"));
    EXPECT_EQ(buttons("onGo").size(), 1u) << "only a notice with a target has Go";

    // These have 3, 5 and 7 fields, none a multiple of four. The five-field one starts with a
    // complete notice, which must not be taken on its own.
    for (const char* wrong : {"9|2090/01/01|1", "9|2090/01/01|1|a\nb|x", "9|2090/01/01|1|a\nb|1|2|3"}) {
        answer(wrong);
        EXPECT_EQ(data.notices.size(), 2u) << wrong;
    }
    answer("9|2001/01/01|1|旧闻\n早就过去了。");
    EXPECT_TRUE(data.notices.empty()) << "a reply replaces the list, and a passed day is not kept";
}

TEST_F(DailyPages, TheSpectatingPageAsksAgainOnlyWhenItsCountdownRunsOut) {
    role.record().level = 30;
    Logic().activity().UpdateActvityState({{{{QXGame::kGuildWarActivity, kSecondsPerDay}}}});
    openCentre(QXGame::kGuildWarActivity);
    wait(0.1);
    sent();
    const auto state = [](uint16_t area, uint32_t seconds) {
        return test::u16(area) + test::u32(seconds) + test::u8(1) + test::u16(0);
    };
    deliver(Cmd::StartCircusee, 0, state(0, 2));
    // Long enough for the 2 seconds to run out and for further ticks, during which the request
    // must not be repeated while it is unanswered.
    wait(3.5);
    ASSERT_EQ(sent().size(), 1u) << "the countdown ran out";
    EXPECT_TRUE(find<QXWaitingDialog>());
    // The reply ends the waiting dialog. As its own countdown is 0, asking at zero again would go
    // round without end.
    deliver(Cmd::StartCircusee, 0, state(0, 0));
    frame();
    EXPECT_FALSE(find<QXWaitingDialog>());
    wait(3);
    EXPECT_TRUE(sent().empty()) << "a state that holds 0 itself asks nothing more";
}

TEST_F(DailyPages, FourLossesBringTheWolfAllTheWayAndAWinWithoutAPushShowsNoPrize) {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    lothario_data data{.lothario_id = 1};
    data.brief = player(2);
    data.brief.shown_power = 900;
    rescue.UpdateData(data);
    QXActivitySaveGirl::ShowScene();
    wait(0.1);
    auto* scene = find<QXActivitySaveGirl>();
    ASSERT_TRUE(scene);
    scene->_updateInfo();
    wait(1.5);
    engine::Node* wolf = find("m_pWolfLayer");
    ASSERT_TRUE(wolf);
    const float home = wolf->position().x;
    // The wolf moves with the losses up to the fourth, which puts it 200 from home; at 6 it must
    // not go further.
    for (const int losses : {4, 6}) {
        rescue.lossStreak = losses;
        scene->_updateInfo();
        wait(1.5);
        EXPECT_FLOAT_EQ(wolf->position().x, home + 200) << losses;
    }

    // A win with a cooldown and no prize pushed: beaten, and no result dialog.
    data.cooldown = 120;
    rescue.UpdateData(data);
    rescue.won = true;
    // No prize has been pushed, so the scene has nothing to show for the win and must not open an
    // empty result dialog.
    rescue.rewardKind = 0;
    rescue.rewardCards.clear();
    scene->_updateInfo();
    wait(2.5);
    EXPECT_TRUE(find("m_pDeadFlag"));
    EXPECT_FALSE(find("m_pWolf"));
    EXPECT_FALSE(find<QXGuidTaskRewardDialog>());
}

TEST_F(DailyPages, TheFestivalTotalShowsUnderItsHeadingOnlyOnceThePropIsKnown) {
    connect();
    QXFestival::ShowDialog();
    wait(0.5);
    EXPECT_EQ(find("m_pTotalGoodNum"), nullptr) << "a bare number under no heading";
    // Takes the first festival scene away, so that the second one is built with the prop known.
    engine::director().popScene();
    wait(0.5);

    Logic().activity().festival.UpdateInfo({1, 5 * kSecondsPerDay, 148103, 0});
    sent();
    QXFestival::ShowDialog();
    wait(0.5);
    // The 12 is the total to be shown. It appears now because UpdateInfo has named the prop
    // 148103, which gives the heading its text.
    deliver(Cmd::FestivalState, 0, test::u8(2) + test::u32(3600) + test::u32(12) + test::u32(0) + test::u32(0));
    wait(0.5);
    EXPECT_EQ(textOf("m_pGoodTip"), "历史烟花");
    EXPECT_EQ(textOf("m_pTotalGoodNum"), "12");
}

}  // namespace
