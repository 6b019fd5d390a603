/*
 * Answers questions about the activities from three sources: the states that the server listed,
 * the daily windows in the configuration tables, and the notices pushed during play.
 * UpdateActvityState stores the server's countdowns, which IsActivityOver consults before its own
 * defaults. ProcessMsg turns notices into the pop-up flags and countdowns of the guild war and the
 * tyrant event, and CheckActivityPopState raises the same flags from the windows.
 * GetNeedTipActivityID weighs all of this in a fixed order. A change of day is noticed only when
 * somebody calls GetServerTime.
 */
#include "ActivityData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ActivityTables.h"
#include "ChatRecords.h"
#include "GameInfoCenter.h"
#include "GuidMissionData.h"
#include "Helpers.h"
#include "KXOStream.h"
#include "QXBeatRichData.h"
#include "QXCommonConfigTable.h"
#include "QXHydrangeaData.h"
#include "QXShopData.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "SaveBlock.h"
#include "StringUtility.h"

namespace QXGame {
namespace {

constexpr BlockTag kActivityBlock{0x41435459, 101};

/// These run only while the server lists them; all others unless it says that they are over.
constexpr std::array<uint32_t, 13> kServerRunActivities = {14, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27, 28, 29};

constexpr uint32_t kMorningReminderTime = TimeOfDay(9, 0);
constexpr uint32_t kLowStrength = 25;
constexpr uint32_t kLastBeginnerLevel = 29;
constexpr uint32_t kLastGuidedLevel = 59;

enum NoticeKind : uint8_t {
    kGuildWarStartsSoon = 17,
    kGuildWarStarted = 18,
    kGuildWarEndsSoon = 19,
    kGuildWarEnded = 20,
    kGuildWarSettled = 21,
    kTyrantStartsSoon = 35,
    kTyrantStarted = 36,
    kTyrantEndsSoon = 37,
    kTyrantEnded = 38,
};
constexpr uint32_t kSoonSeconds = 60;

struct DailyWindow {
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t duration = 0;

    uint32_t Start() const { return TimeOfDay(hour, minute); }
    bool IsOpen() const { return IsInDailyTimeWindow(LocalNow(), hour, minute, duration); }
};

/// A window that is not configured starts at 0 and never opens.
std::array<DailyWindow, 2> TyrantWindows() {
    uint32_t times[4] = {}, duration = 0, count = 0;
    QXCommonConfigTable::getInstance()->getFightTyrantData(times, duration, count);
    std::array<DailyWindow, 2> windows;
    // The starts come as pairs of hour and minute, so window 1 takes times[2] and times[3], and
    // both windows share one duration. A count above two is cut off, which keeps the indexes
    // inside both arrays.
    for (uint32_t i = 0; i < count && i < windows.size(); ++i) windows[i] = {times[2 * i], times[2 * i + 1], duration};
    return windows;
}

DailyWindow GuildWarWindow() {
    DailyWindow window;
    QXCommonConfigTable::getInstance()->getCircuseeData(window.hour, window.minute, window.duration);
    return window;
}

/// The time of day at which a reminder is due; 0 for never.
uint32_t ReminderTime(uint32_t reminder, uint32_t timeOfDay) {
    switch (reminder) {
        case kMorningReminder: return kMorningReminderTime;
        case kFirstTyrantReminder: return TyrantWindows().front().Start();
        case kSecondTyrantReminder: return TyrantWindows().back().Start();
        case kGuildWarReminder: return GuildWarWindow().Start();
        // Adding the present time of day lets GetActivityOpenTime, which subtracts it again,
        // arrive at the bare cooldown, even when that runs past midnight.
        case kHydrangeaReminder: return Logic().enter().inGame ? timeOfDay + Logic().hydrangea().GetMyBallOpenCD() : 0;
        default: return 0;
    }
}

// An activity without a row in the table counts as locked.
bool IsUnlocked(ActivityTypeEnum id) {
    const ActivityRecord* row = QXActivityTable::getInstance()->getData(id);
    return row && row->checkLevel(Role::getInstance()->getLevel());
}

bool IsGuideRunning() {
    return Logic().guide.step != GuideProgress::kNotRunning;
}

bool IsPeriodCardClaimDue() {
    uint32_t wait = 0;
    // The call fills wait before the right side of the && reads it, so the two operands must keep
    // their order.
    if (Logic().shop().GetWeekLeftCount(wait) > 0 && wait == 0) return true;
    return Logic().shop().GetMonthLeftCount(wait) > 0 && wait == 0;
}

bool AreGuidMissionsWorthATip() {
    const GuidMissionState state = Logic().guideMissions().IsNeedTip();
    const uint32_t level = Role::getInstance()->getLevel();
    // Up to level 29 the missions are worth a tip in any state, from 30 to 59 until they are
    // finished, and from 60 on only while a reward can be claimed.
    return state == GuidMissionState::Claimable || level <= kLastBeginnerLevel ||
           (state != GuidMissionState::Finished && level <= kLastGuidedLevel);
}

void FollowGuildWar(SCircuseeData& war, uint8_t kind) {
    const bool starting = kind == kGuildWarStartsSoon || kind == kGuildWarStarted;
    // An ending notice clears the flag at any level, while a starting one raises it only for a
    // player who has unlocked the war.
    if (!starting)
        war.popUp = false;
    else if (IsUnlocked(kGuildWarActivity))
        war.popUp = true;

    // The countdown leads to the start before the war, and to the end during it.
    const bool running = war.areaId != 0;
    const bool soon = kind == kGuildWarStartsSoon || kind == kGuildWarEndsSoon;
    // A repeated start notice during the war, or an end notice once areaId is 0, leaves the
    // countdown as it is.
    if (starting != running) war.countdown.Start(soon ? kSoonSeconds : 0);
}

void FollowTyrant(QXBeatRichData& tyrant, uint8_t kind) {
    if (kind == kTyrantEndsSoon || kind == kTyrantEnded)
        tyrant.popUp = false;
    else if (IsUnlocked(kTyrantActivity))
        tyrant.popUp = true;

    if (kind == kTyrantEnded) {
        // An end without a known start, or a second end notice, must not report a battle as over.
        if (!tyrant.running) return;
        tyrant.running = false;
        tyrant.battleOver = true;
        tyrant.countdown.Start(0);
    } else if (!tyrant.running) {
        // Any kind but the early warning means that the event is under way. A player who missed
        // the start is thus put into it even by the notice that it ends soon, with 60 seconds on
        // the countdown. Once running is set, later notices other than the end change neither
        // field.
        tyrant.running = kind != kTyrantStartsSoon;
        tyrant.countdown.Start(kind == kTyrantStarted ? 0 : kSoonSeconds);
    }
}

}  // namespace

void ActivityData::ResetData() {
    // Only the base part is replaced. The count of day turns and the exchange date already read
    // belong to the derived class and survive.
    static_cast<ActivityRecords&>(*this) = {};
    m_dayTurned = false;
    m_dayCountersDue = false;
    // The device's clock stands in until SetServerTime brings the server's own time.
    SetServerTime(LocalNow());
}

void ActivityData::SaveData(KXFoundation::OStream& out) const {
    WriteBlockTag(out, kActivityBlock);
    out.Write(notices.newestSeenId);
    out.Write(freeVip.startTime);
}

void ActivityData::LoadData(KXFoundation::IStream& in) {
    BlockReader block(in);
    if (!block.opens(kActivityBlock)) return;
    // Read in the order in which SaveData writes them, and into locals first, so that a block cut
    // short changes neither field.
    const auto newestSeenId = block.read<uint32_t>();
    const auto freeVipStart = block.read<uint32_t>();
    if (!block.ok()) return;
    notices.newestSeenId = newestSeenId;
    freeVip.startTime = freeVipStart;
}

void ActivityData::SetServerTime(uint32_t time) {
    m_serverTime = time;
    m_serverTimeStamp = LocalNow();
}

uint32_t ActivityData::GetServerTime() {
    const uint32_t now = LocalNow();
    const uint32_t before = m_serverTime;
    // Adds the seconds since the last stamp and then moves the stamp, so no stretch is counted
    // twice: with a server time of 5000 stamped at 1000, a call at 1010 gives 5010, and one at
    // 1015 gives 5015.
    m_serverTime += SecondsBetween(m_serverTimeStamp, now);
    m_serverTimeStamp = now;
    // The server turns the day at its first request of the day; a player who stays on past midnight sees the day's
    // claims open again as it does, and the day's counters are asked for again. A time set from the server's answer
    // brings its own flags, and turns nothing.
    if (!isTheSameDay(before, m_serverTime)) {
        Role::getInstance()->TurnDay();
        m_dayTurned = true;
        m_dayCountersDue = true;
    }
    return m_serverTime;
}

void ActivityData::EndDayTurn() {
    // Lowered before the count rises, so whoever notices the new count finds the counters no
    // longer due.
    m_dayCountersDue = false;
    m_dayTurns.bump();
}

void ActivityData::UpdateActvityState(const act_state_list& list) {
    // The new list replaces the old one entirely. An activity that is missing from it falls back
    // to the defaults in IsActivityOver.
    states.clear();
    for (const act_state& state : list.states) states.push_back({state.activity_id, {state.seconds_left, LocalNow()}});
}

void ActivityData::UpdateActvityStateTime() {
    for (State& state : states) state.countdown.Update();
}

// The pointer leads into states and is good only until UpdateActvityState rebuilds the list.
const ActivityData::State* ActivityData::_FindState(uint32_t id) const {
    const auto found = std::ranges::find(states, id, &State::id);
    return found == states.end() ? nullptr : &*found;
}

uint32_t ActivityData::GetActvityStateTime(uint32_t id) const {
    const State* state = _FindState(id);
    return state ? state->countdown.seconds : 0;
}

bool ActivityData::IsActivityOver(uint32_t id) const {
    // Judged by the seconds as last counted, so UpdateActvityStateTime has to run first if the
    // answer is to be current.
    if (const State* state = _FindState(id)) return state->countdown.seconds == 0;
    if (id == kPeriodCardActivity) return Logic().IsNetConfigOn("close_month_recharge");
    if (id == kInviteKeyActivity) return !Logic().IsNetConfigOn("cd_key_show");
    // The binary search needs kServerRunActivities in ascending order. Without a state from the
    // server, 14 is over and 12 is not.
    return std::ranges::binary_search(kServerRunActivities, id);
}

bool ActivityData::IsActivityOpening(uint32_t id) {
    if (id == kTyrantActivity) return std::ranges::any_of(TyrantWindows(), &DailyWindow::IsOpen);
    return id == kGuildWarActivity && GuildWarWindow().IsOpen();
}

uint32_t ActivityData::GetActivityOpenTime(uint32_t reminder) {
    // The windows are read from the tables, so without them no reminder can be computed.
    if (!Center().tablesLoaded()) return 0;
    const uint32_t now = LocalTimeOfDay(LocalNow());
    const uint32_t due = ReminderTime(reminder, now);
    if (due == 0) return 0;
    // A time already past today means tomorrow's. For the reminder at 9:00, asking at 8:00 gives
    // 3600 seconds, and asking at 10:00 gives 32400 + 86400 - 36000 = 82800, which is 23 hours.
    return due >= now ? due - now : due + kSecondsPerDay - now;
}

uint32_t ActivityData::GetLeftExchangeGiftTime() {
    if (!m_exchangeGiftEnd) {
        const char* date = QXCommonConfigTable::getInstance()->getSValue(Setting::GiftExchangeLastDay);
        // A missing date is kept as 0, which the optional tells apart from a date not yet read, so
        // the table is not asked again.
        m_exchangeGiftEnd = date ? static_cast<uint32_t>(StringUtility::parseLocalTime(date)) : 0;
    }
    return SecondsBetween(LocalNow(), *m_exchangeGiftEnd);
}

// Serves a player who arrives when a window is already open and its start notices have gone by. It
// only raises the flags and never lowers them.
void ActivityData::CheckActivityPopState() {
    if (IsActivityOpening(kTyrantActivity) && IsUnlocked(kTyrantActivity)) Logic().tyrant().popUp = true;
    if (IsActivityOpening(kGuildWarActivity) && IsUnlocked(kGuildWarActivity)) circusee.popUp = true;
}

bool ActivityData::IsPopFortuneTurntable() const {
    return turnTable.popUp && !IsGuideRunning() && !Role::getInstance()->IsFreeLottoryOver();
}

bool ActivityData::IsPopDaySignIn() const {
    return signIn.popUp && !IsGuideRunning() && signIn.info.available != 0;
}

bool ActivityData::IsDayRewardCanAdopt() {
    const uint32_t minute = LocalTimeOfDay(GetServerTime()) / kSecondsPerMinute;
    return QXDailyRewardTable::getInstance()->firstWhere([minute](const DailyRewardRecord& row) {
        // Each row has its own bit, so row 3 uses flag 8. Shifting a 32-bit value by 32 or more is
        // undefined, hence the test of the id.
        const uint32_t takenFlag = row.id < std::numeric_limits<uint32_t>::digits ? 1u << row.id : 0;
        return row.isOpenAt(minute) && !Role::getInstance()->getUserFlag(takenFlag);
    });
}

// The first match wins, so the order of the lines is the order of priority. The guide missions
// appear twice: ahead of everything until the first four are finished, and near the end under the
// looser rule of AreGuidMissionsWorthATip.
uint32_t ActivityData::GetNeedTipActivityID() {
    const Role& role = *Role::getInstance();
    const auto isCalling = [](ActivityTypeEnum id, bool popUp) {
        // An open window is enough by itself, even if the pop-up flag was never raised or has been
        // cleared.
        return IsUnlocked(id) && (popUp || IsActivityOpening(id));
    };

    if (!Logic().guideMissions().IsFinsihFirst4()) return kGuidMissionActivity;
    if (isCalling(kTyrantActivity, Logic().tyrant().popUp)) return kTyrantActivity;
    if (isCalling(kGuildWarActivity, circusee.popUp)) return kGuildWarActivity;
    // The sign-in opens at the turn table's level.
    if (IsUnlocked(kTurnTableActivity) && signIn.info.available != 0) return kSignInActivity;
    if (IsUnlocked(kTurnTableActivity) && !role.IsFreeLottoryOver()) return kTurnTableActivity;
    if (IsPeriodCardClaimDue()) return kPeriodCardActivity;
    if (IsUnlocked(kVipActivity) && role.isVipUser() && !role.getUserFlag(kFlagDailyVipReward)) return kVipActivity;
    if (IsUnlocked(kImpactStarActivity) && impactStar.hasReward) return kImpactStarActivity;
    // The day reward is advertised only to a player with less than 25 strength, although it may be
    // claimable above that too.
    if (IsDayRewardCanAdopt() && role.getStrength() < kLowStrength) return kDayRewardActivity;
    if (IsUnlocked(kNoticeActivity) && notices.hasNewNotice) return kNoticeActivity;
    if (AreGuidMissionsWorthATip()) return kGuidMissionActivity;
    if (GetLeftExchangeGiftTime() > 0) return kExchangeGiftActivity;
    if (!IsActivityOver(kRebateActivity)) return kRebateActivity;
    if (!IsActivityOver(kRechargeRankActivity)) return kRechargeRankActivity;
    return kNoActivity;
}

void ActivityData::ProcessMsg(const notice_info& notice) {
    // Relies on the kinds of each event being consecutive, 17 to 21 here and 35 to 38 below. The
    // ranges do not overlap, and other kinds are ignored.
    if (notice.kind >= kGuildWarStartsSoon && notice.kind <= kGuildWarSettled) FollowGuildWar(circusee, notice.kind);
    if (notice.kind >= kTyrantStartsSoon && notice.kind <= kTyrantEnded) FollowTyrant(Logic().tyrant(), notice.kind);
}

}  // namespace QXGame
