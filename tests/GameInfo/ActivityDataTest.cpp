/*
 * Drives the activity state with a settable clock, hand-filled tables and server messages, then
 * checks what it reports. The fixture fixes the process's time zone, enters the game as one role
 * and hands out the activity object, through which the tests reach notices, wheels, sign-in and
 * timers. Order matters: a test first chooses the zone, then sets the clocks, since the texts it
 * passes are read as local time, and asks last. Some tests change role, shop or mission state
 * directly, because the activity answers depend on it. The reward decoder at the end needs neither
 * clock nor role.
 */
#include "ActivityData.h"

#include <cstdlib>

#include "ActivityTables.h"
#include "ChatRecords.h"
#include "GuidMissionData.h"
#include "InvestData.h"
#include "KXIStream.h"
#include "KXOStream.h"
#include "QXBeatRichData.h"
#include "QXCommonConfigTable.h"
#include "QXHydrangeaData.h"
#include "QXShopData.h"
#include "RewardTiers.h"
#include "ScriptTables.h"
#include "StateTest.h"
#include "StringUtility.h"
#include "TableRows.h"
#include "ValueOf.h"

using namespace QXGame;
using namespace test;
using engine::Clock;

namespace {

// POSIX zone strings count westward, so the minus sign means east of Greenwich: CST-8 is UTC+8
// without summer time. The Berlin string is UTC+1 and becomes UTC+2 from the last Sunday of March
// to the last Sunday of October.
constexpr const char* kShanghai = "CST-8";
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

class ActivityDataTest : public StateTest {
protected:
    // The outer TZ is copied before useZone overwrites it, because the pointer from getenv may not
    // survive a setenv.
    ActivityDataTest() {
        if (const char* zone = std::getenv("TZ")) m_outerZone = zone;
        useZone(kShanghai);
        enterAs(kRoleId);
    }
    // The zone belongs to the whole process, so it has to be put back or later tests would run in
    // the wrong one. A TZ that was unset is unset again.
    ~ActivityDataTest() override { useZone(m_outerZone ? m_outerZone->c_str() : nullptr); }

    // Null removes the variable. Without tzset, localtime_r may go on using the zone read earlier.
    static void useZone(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }
    /// Sets the device's and the server's clock to "year/month/day/hour/minute/second".
    uint32_t setClocks(const char* time) {
        // The text is parsed in the current zone, so useZone has to run before this. LocalNow is
        // read after the clock is driven, which puts the server's clock on the same second.
        Clock::drive(StringUtility::parseLocalTime(time));
        activity.SetServerTime(LocalNow());
        return LocalNow();
    }
    // Rows 70 to 73 place activity 1 at 12:30 and 23:50, and row 74 lets it run 1800 seconds. Rows
    // 10 and 11 place activity 2 at 20:00, and row 12 lets it run 600 seconds.
    static void scheduleEvents() {
        fill<QXCommonConfigTable>({"70\t\t1\t12", "71\t\t1\t30", "72\t\t1\t23", "73\t\t1\t50", "74\t\t1\t1800",
                                   "10\t\t1\t20", "11\t\t1\t0", "12\t\t1\t600"});
    }
    void announce(uint8_t kind) {
        notice_info notice{};
        notice.kind = kind;
        activity.ProcessMsg(notice);
    }

    ActivityData& activity = logic.activity();

private:
    std::optional<std::string> m_outerZone;
};

TEST_F(ActivityDataTest, RemindersFollowTheWallClockInEveryZone) {
    center.Initialize(0);
    scheduleEvents();
    for (const char* zone : {kShanghai, kBerlin}) {
        SCOPED_TRACE(zone);
        useZone(zone);
        setClocks("2024/7/1/8/0/0");
        // Kind 0 is due at 9:00, one hour after the 8:00 set above.
        EXPECT_EQ(activity.GetActivityOpenTime(0), 3600u);
        const uint32_t now = setClocks("2024/7/1/10/0/0");
        logic.hydrangea().ownBall.open_time = now + 500;
        // Seconds from 10:00 to the next start: kind 0 has passed 9:00 and waits 23 hours (82800),
        // 12:30 is 9000 away, 23:50 is 49800 and 20:00 is 36000. Kind 4 takes its stamp from the
        // ball, not from the tables, and kind 5 has no start and gives 0. The same numbers must
        // come out in both zones.
        const uint32_t expected[] = {82800, 9000, 49800, 36000, 500, 0};
        for (uint32_t kind = 0; kind < std::size(expected); ++kind)
            EXPECT_EQ(activity.GetActivityOpenTime(kind), expected[kind]) << kind;
    }
}

// Both ends are excluded: with a start at 12:30 and 1800 seconds, 12:30:00 and 13:00:00 are closed
// while 12:30:01 and 12:59:59 are open. The 23:50 window would run to 0:20 by its length, but 0:05
// on the next day is already closed.
TEST_F(ActivityDataTest, DailyWindowsAreStrictAndStopAtMidnight) {
    scheduleEvents();
    const std::tuple<const char*, uint32_t, bool> cases[] = {
        {"2024/7/1/12/30/0", 1, false}, {"2024/7/1/12/30/1", 1, true}, {"2024/7/1/12/59/59", 1, true},
        {"2024/7/1/13/0/0", 1, false},  {"2024/7/1/23/55/0", 1, true}, {"2024/7/2/0/5/0", 1, false},
        {"2024/7/1/20/5/0", 2, true},   {"2024/7/1/20/5/0", 1, false}, {"2024/7/1/20/5/0", 3, false}};
    for (const auto& [time, id, open] : cases) {
        setClocks(time);
        EXPECT_EQ(activity.IsActivityOpening(id), open) << time << " " << id;
    }
}

TEST_F(ActivityDataTest, SettingTheClockBackNeverLowersServerTime) {
    activity.SetServerTime(5000);
    Clock::advance(10);
    EXPECT_EQ(activity.GetServerTime(), 5010u);
    // The device clock drops an hour, yet the server time holds at 5010. The next 7 seconds count
    // from there and give 5017, so a step back costs no time and is not made up later either.
    Clock::shift(-3600);
    EXPECT_EQ(activity.GetServerTime(), 5010u);
    Clock::advance(7);
    EXPECT_EQ(activity.GetServerTime(), 5017u);
}

/// As the server does at the first request of a day, the client gives back what is claimed once a day.
TEST_F(ActivityDataTest, ANewDayOfTheServersClockOpensTheDaysClaimsAgain) {
    setClocks("2024/7/1/23/59/58");
    const uint32_t kept = kFlagWorldChatClosed | kFlagGiftCodeRedeemed;
    // The flags that a new day clears: bit 4, the activeness tier two above the first, and the
    // daily VIP reward. The two in kept must survive the same reset.
    const uint32_t claimed = (1u << 4) | (kFlagFirstActivenessTier << 2) | kFlagDailyVipReward;
    role.record().user_flags = claimed | kept;
    // Called for its side effect: the day change is noticed while the server time is being read,
    // so the flags would not move without these calls.
    activity.GetServerTime();
    Clock::advance(1);
    activity.GetServerTime();
    EXPECT_EQ(valueOf(role.record().user_flags), claimed | kept) << "still the same day";
    // From 23:59:59 this reaches 00:00:01, the first reading on the new day.
    Clock::advance(2);
    activity.GetServerTime();
    EXPECT_EQ(valueOf(role.record().user_flags), kept);
    // Claiming again after the reset and reading an hour later shows that the reset happens once
    // per day, not at each reading.
    role.setUserFlag(kFlagDailyVipReward, true);
    Clock::advance(3600);
    activity.GetServerTime();
    EXPECT_TRUE(role.getUserFlag(kFlagDailyVipReward)) << "claimed on the new day";
}

TEST_F(ActivityDataTest, TheFirstWeekRunsFromMidnightEvenWhenSummerTimeBeganThatDay) {
    useZone(kBerlin);
    role.record().created_at = setClocks("2024/3/31/15/0/0");
    // Midnight in Berlin on 31 March 2024, still in winter time. The clock jumped from 2:00 to
    // 3:00 that day, so 15:00 is 14 hours after midnight, and taking 15 hours off the creation
    // time would land an hour early.
    const uint32_t midnight = 1711839600;
    // Midnight itself is outside and the last second, 7 * 86400 = 604800, is inside.
    for (const auto& [offset, first] : {std::pair{0, false}, {1, true}, {604800, true}, {604801, false}}) {
        activity.SetServerTime(midnight + offset);
        EXPECT_EQ(activity.signIn.isFirstWeek(), first) << offset;
    }
    activity.SetServerTime(midnight + 100);
    // Seven signed days end the first week even though the time is still within it.
    activity.signIn.info.days_signed = 7;
    EXPECT_FALSE(activity.signIn.isFirstWeek());
}

TEST_F(ActivityDataTest, TheServersListOverridesTheDefaultsAndRunsOut) {
    // Before the server has sent a list, 4 and 24 count as running and 15 and 17 as over.
    EXPECT_FALSE(activity.IsActivityOver(4));
    EXPECT_FALSE(activity.IsActivityOver(24));
    EXPECT_TRUE(activity.IsActivityOver(15));
    EXPECT_TRUE(activity.IsActivityOver(17));

    logic.SetNetConfig("close_month_recharge", "1");
    EXPECT_TRUE(activity.IsActivityOver(4));
    // The pairs are an activity and its seconds left. An entry for 4 outweighs the config switch
    // that closed it a moment ago.
    activity.UpdateActvityState({{{4, 100}, {17, 10}}});
    EXPECT_FALSE(activity.IsActivityOver(4));
    logic.SetNetConfig("close_month_recharge", "");

    Clock::advance(30);
    activity.UpdateActvityStateTime();
    // After 30 seconds activity 4 has 100 - 30 = 70 left and the 10 of activity 17 are used up.
    // Setting the clock back must neither add time to an entry nor take any, so the second update
    // leaves 70.
    Clock::shift(-3600);
    activity.UpdateActvityStateTime();
    EXPECT_EQ(activity.GetActvityStateTime(4), 70u);
    EXPECT_TRUE(activity.IsActivityOver(17));
}

TEST_F(ActivityDataTest, AdvertisesTheMostPressingActivity) {
    std::vector<std::string> activities;
    for (const int id : {1, 2, 5, 6, 7, 9}) activities.push_back(std::to_string(id) + "\t\t\t10\t0");
    fill<QXActivityTable>(activities);
    fill<QXDailyRewardTable>({"3\t\t0\t420\t600"});
    fill<QXCommonConfigTable>({"18\t\t2\t2024/07/02"});
    setClocks("2024/7/1/8/0/0");
    // Level 59 is above the 10 that the activity rows ask for, but one short of the 60 that
    // settles activity 13 later on.
    role.record().level = 59;
    role.record().vip_level = role.record().free_lottery_allowed = 1;
    logic.tyrant().popUp = activity.circusee.popUp = activity.impactStar.hasReward = true;
    activity.signIn.info.available = 1;
    logic.shop().monthCard.Set({1, 0});
    activity.UpdateActvityState({{{17, 100}, {29, 100}}});
    auto& missions = logic.guideMissions().missions;

    // Each step settles what was advertised, which brings up the next.
    const std::pair<uint32_t, std::function<void()>> steps[] = {
        {13,
         [&] {
             // With no missions at all 13 is already advertised. Four finished missions and an
             // unmet fifth silence it for now, and it returns further down once the more pressing
             // ones are settled.
             for (uint32_t id = 1; id <= 5; ++id)
                 missions.push_back({id, 0, id < 5 ? GuidMissionState::Finished : GuidMissionState::NotMet});
         }},
        {1, [&] { logic.tyrant().popUp = false; }},
        {2, [&] { activity.circusee.popUp = false; }},
        {8, [&] { activity.signIn.info.available = 0; }},
        {7, [&] { role.record().free_lottery_used = 1; }},
        {4, [&] { logic.shop().monthCard.info.claims = 1; }},
        {5, [&] { role.setUserFlag(0x400, true); }},
        {6, [&] { activity.impactStar.hasReward = false; }},
        {11, [&] { role.setUserFlag(1 << 3, true); }},
        {9, [&] { activity.notices.hasNewNotice = false; }},
        {13, [&] { role.record().level = 60; }},
        {12, [&] { Clock::advance(16 * 3600); }},
        {17, [&] { activity.states.erase(activity.states.begin()); }},
        {5, [&] { role.setUserFlag(0x400, true); }},  // the new day gives the VIP wage back
        {29, [&] { activity.states.clear(); }},
    };
    // The order of the steps is the order of priority. Many conditions hold at once from the
    // start, so a step passes only if the earlier ones were settled and nothing ranked higher
    // remains. Advancing 16 hours from 8:00 reaches midnight of 2 July, the date in row 18, which
    // settles 12 and also starts a new day.
    for (const auto& [advertised, settle] : steps) {
        EXPECT_EQ(activity.GetNeedTipActivityID(), advertised);
        settle();
    }
    EXPECT_EQ(activity.GetNeedTipActivityID(), 0u);
}

TEST_F(ActivityDataTest, SystemNoticesStartAndEndTheDailyEvents) {
    // The fourth column is the level needed: 1 for activity 1, and 50 for activity 2, which the
    // role does not reach.
    fill<QXActivityTable>({"1\t\t\t1\t0", "2\t\t\t50\t0"});
    const QXBeatRichData& tyrant = logic.tyrant();
    const auto state = [&] {
        return std::tuple(tyrant.popUp, tyrant.running, tyrant.countdown.seconds, tyrant.battleOver);
    };
    // Notice 35 announces the start a minute ahead, 36 begins the event and clears the countdown,
    // and 38 ends it and marks the battle as over.
    announce(35);
    EXPECT_EQ(state(), std::tuple(true, false, 60u, false));
    announce(36);
    EXPECT_EQ(state(), std::tuple(true, true, 0u, false));
    announce(38);
    EXPECT_EQ(state(), std::tuple(false, false, 0u, true));

    // A level that is too low suppresses the pop-up but not the countdown.
    announce(17);
    EXPECT_FALSE(activity.circusee.popUp) << "the level is too low";
    EXPECT_EQ(activity.circusee.countdown.seconds, 60u);
    activity.circusee.Start({3, 500, 0, 0});
    // Notice 18 leaves the 500 seconds from Start alone, 19 replaces them with 60 and 21 sets them
    // to 0.
    announce(18);
    EXPECT_EQ(activity.circusee.countdown.seconds, 500u);
    announce(19);
    EXPECT_EQ(activity.circusee.countdown.seconds, 60u);
    announce(21);
    EXPECT_EQ(activity.circusee.countdown.seconds, 0u);
}

TEST_F(ActivityDataTest, ASpeculationEndsOnceItsAreaIsShownWithNoTimeLeft) {
    activity.speculate.Start({3, 10, 0, 0});
    Clock::advance(11);
    // The 10 seconds are over, but two updates in a row keep area 3, because it is not the one on
    // screen. Once openAreaId matches, the next update clears the area and stamps the end with the
    // current time.
    activity.speculate.updateTime();
    activity.speculate.updateTime();
    EXPECT_EQ(activity.speculate.areaId, 3u);
    logic.invest().openAreaId = 3;
    activity.speculate.updateTime();
    EXPECT_EQ(activity.speculate.areaId, 0u);
    EXPECT_EQ(activity.speculate.endStamp, LocalNow());
}

TEST_F(ActivityDataTest, TheFreeVipDayEndsOnTimeOrWhenTheClockGoesBack) {
    // A jump of 86400 lands exactly on the end, and -1 puts the clock before the start, where an
    // unsigned difference would wrap to a huge remainder. Both must give 0 and close the day.
    for (const int jump : {86400, -1}) {
        activity.freeVip = {};
        activity.freeVip.startTime = LocalNow();
        EXPECT_EQ(activity.freeVip.GetFreeVipLeftTime(), 86400u);
        Clock::shift(jump);
        EXPECT_EQ(activity.freeVip.GetFreeVipLeftTime(), 0u);
        EXPECT_TRUE(activity.freeVip.ended);
        EXPECT_EQ(activity.freeVip.startTime, 0u);
    }
}

TEST_F(ActivityDataTest, NoticesComeFromTheTableOnceAndPushesCountAsUnseen) {
    // The row dated 2001 has expired and is left out. Loading twice must not list row 9 twice, and
    // a text without a line break yields an empty body.
    fill<QXInformTable>({"1\t2001/01/01\t0\told\t0", "9\t2090/01/01\t4\tno title\t0"});
    SActivityNoticeData& board = activity.notices;
    board.UpdateFromTable();
    board.UpdateFromTable();
    ASSERT_EQ(board.notices.size(), 1u);
    EXPECT_EQ(board.notices[0].body, "");

    board.newestSeenId = 9;
    // A stamp of kNow - 1 is dropped while kNow itself is still accepted. Adding id 9 again
    // replaces the body of the existing notice, and what follows the first line break is the body.
    board.AddNewInfo({4, kNow - 1, 0, {}}, "expired\n");
    board.AddNewInfo({9, kNow, 2, {}}, "Title\nline\nline");
    EXPECT_EQ(board.newestSeenId, 9u);
    // This one carries its text in the message itself. Seen up to 9 would hide id 5, so the mark
    // falls to 5 - 1 = 4, while the largest id stays 9.
    board.AddNewInfo({5, kNow, 0, {'a', '\n', 'b', '\0'}});
    EXPECT_EQ(board.GetNoticeByID(4), nullptr);
    EXPECT_EQ(board.GetNoticeByID(9)->body, "line\nline");
    EXPECT_EQ(board.GetNoticeByID(5)->body, "b");
    EXPECT_EQ(std::pair(board.newestSeenId, board.largestId), std::pair(4u, 9u));
}

TEST_F(ActivityDataTest, TheSavedBlockIsTakenWholeOrNotAtAll) {
    const std::string block = u32(0x41435459) + u32(101) + u32(12) + u32(34);
    // Runs through every prefix from nothing to the full block. A shorter one must leave the id at
    // 0, even if the word holding 12 was already complete. The full length comes last, so the save
    // below has the loaded values to write back.
    for (size_t length = 0; length <= block.size(); ++length) {
        KXFoundation::IStream in(std::string_view(block).substr(0, length));
        activity.LoadData(in);
        EXPECT_EQ(activity.notices.newestSeenId, length == block.size() ? 12u : 0u);
    }
    KXFoundation::OStream out;
    activity.SaveData(out);
    EXPECT_EQ(out.View(), block);
}

TEST_F(ActivityDataTest, TheWheelsStopOnTheFirstCardOfTheReply) {
    std::set<uint32_t> stops;
    for (int spin = 0; spin < 200; ++spin) {
        STurnTableData& table = activity.turnTable;
        // The first card of the reply is the win and occurs twice here. The wheel must stop on a 7
        // with exactly one other 7 before it, so it is the later of the two.
        table.UpdateData({kWheelEnter, {7, 1, 2, 7, 3, 4, 5, 6}, {}});
        EXPECT_EQ(table.prizes.at(table.winningIndex), 7u);
        EXPECT_EQ(std::count(table.prizes.begin(), table.prizes.begin() + table.winningIndex, 7u), 1);

        SChildLuckDrawData& draw = activity.childLuck;
        draw.UpdateData({kWheelEnter, 0, 0, 0, {7, 1, 2, 8, 3, 4, 5, 6}, {}, 0, {}});
        EXPECT_EQ(draw.prizes.at(draw.winningIndex), 7u);
        stops.insert(draw.winningIndex);
    }
    // With eight equally likely stops, the chance that 200 spins miss one is about 8 * (7/8)^200,
    // roughly 2 in 100 billion, so the check does not fail by bad luck.
    EXPECT_EQ(stops.size(), 8u);
}

TEST_F(ActivityDataTest, GuideMissionsListTheClaimableOnesLast) {
    using enum GuidMissionState;
    GuidMissionData& guide = logic.guideMissions();
    // An empty list counts as finished.
    EXPECT_EQ(guide.IsNeedTip(), Finished);

    fill<QXGuidMission>({"1\t\t\t\t5\t1\t0", "2\t\t\t\t8\t1\t0", "3\t\t\t\t7\t1\t0", "4\t\t\t\t21\t50\t0",
                         "5\t\t\t\t21\t50\t0", "6\t\t\t\t14\t1\t0"});
    // Level, progress and flags have to be in place before RecheckData, which builds the list from
    // them.
    role.record().level = 20;
    role.data().propelProgress = 11;
    logic.guide.finishedFlags = 1 << (5 + 9);
    guide.RecheckData();

    std::vector<std::pair<uint32_t, GuidMissionState>> listed;
    for (const SGuidMissionDesc& mission : guide.missions) listed.emplace_back(mission.id, mission.state);
    // Finished comes first, then unmet, then claimable, with the higher id first within a state.
    // Mission 4 is not listed, so its reward below is 0, while mission 6 gives the 14 of its fifth
    // column.
    EXPECT_EQ(listed, (decltype(listed){{5, Finished}, {3, NotMet}, {2, NotMet}, {6, Claimable}, {1, Claimable}}));
    EXPECT_EQ(guide.IsNeedTip(), Claimable);
    EXPECT_EQ(guide.GetMissionReward(6), 14u);
    EXPECT_EQ(guide.GetMissionReward(4), 0u);
}

TEST_F(ActivityDataTest, PeriodCardsGiveOneClaimADay) {
    constexpr uint32_t kDay = 86400;
    const struct {
        uint32_t days, age;
        uint8_t claims;
        uint32_t left, wait;
    } cases[] = {{7, 7 * kDay / 2, 3, 4, 0}, {7, 7 * kDay / 2, 4, 3, 43200}, {7, 1, 0, 7, 0},
                 {7, 7 * kDay, 6, 1, 0},     {7, 7 * kDay + 1, 0, 0, 0},     {7, 6 * kDay, 7, 0, 0},
                 {30, 10, 1, 29, kDay - 10}, {30, 30 * kDay, 0, 1, 0}};
    QXShopData& shop = logic.shop();
    // Set starts the card at an age of 1 second, so the clock moves by age - 1. At 3.5 days of a
    // week card three claims leave 4 with one open now, and four claims leave 3 with 43200 seconds
    // to wait for the next day. A month card at its last second with nothing claimed gives 1, so
    // missed days are lost.
    for (const auto& c : cases) {
        (c.days == 7 ? shop.weekCard : shop.monthCard).Set({1, c.claims});
        Clock::advance(c.age - 1);
        // The 99 shows that the call writes the wait itself, even when it is 0.
        uint32_t wait = 99;
        const uint32_t left = c.days == 7 ? shop.GetWeekLeftCount(wait) : shop.GetMonthLeftCount(wait);
        EXPECT_EQ(std::pair(left, wait), std::pair(c.left, c.wait)) << c.age << " s, " << int{c.claims} << " claims";
    }

    shop.weekCard.Set({100, 0});
    Clock::shift(-3600);
    uint32_t wait = 0;
    EXPECT_EQ(shop.GetWeekLeftCount(wait), 7u) << "a clock set back must not age the card";
}

// Words are read in pairs of card and count, and a count of 0 closes the tier with the other word
// as its value: 11 x 2 and 12 x 3 belong to 500. A value of 1000005 stands for place 5, where the
// second tier replaces the first, so card 14 is found there.
TEST(RewardTiersTest, DecodesWholePairsOnly) {
    AcuRechargeRewardManager recharge;
    recharge.loadAcuRechargeReward(std::vector<uint32_t>{11,  2, 12,      3, 500, 0,              // two rewards for 500
                                                         13,  1, 1000005, 0, 14,  1, 1000005, 0,  // place 5, twice
                                                         700, 0,                                  // a value alone
                                                         15,  4, 0,  // half a pair at the end
                                                         16,  1});
    ASSERT_EQ(recharge.tiers.size(), 3u);
    EXPECT_EQ(recharge.tiers[0].value, 500u);
    EXPECT_EQ(+recharge.tiers[0].rewards.at(1).count, 3u);
    EXPECT_EQ(recharge.tiers[1].value, 0u);
    EXPECT_EQ(std::pair(recharge.tiers[2].value, recharge.tiers[2].rewards.size()), std::pair(0u, size_t{1}));
    EXPECT_EQ(+recharge.rankTiers.at(5).rewards.at(0).template_id, 14u);

    RebateManager rebate;
    // Uses the words kept by the first load, so it has to run before recharge loads the single
    // word. That word leaves the rebate at five tiers but empties both lists of recharge.
    rebate.loadRebateRecord(recharge.words);
    rebate.loadRebateRecord(std::vector<uint32_t>{1});
    recharge.loadAcuRechargeReward(std::vector<uint32_t>{1});
    EXPECT_EQ(rebate.tiers.size(), 5u);
    EXPECT_TRUE(recharge.tiers.empty() && recharge.rankTiers.empty());
}

}  // namespace
