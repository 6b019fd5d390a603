// The timed activities: which are running, the server's clock, and what the main screen should advertise or pop up.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ActivityStates.h"
#include "ChangeCounter.h"
#include "SRewardTemplateData.h"
#include "StreamDeclarations.h"

struct notice_info;

namespace QXGame {

/// Rows of the activity table, and pages of the activity centre.
enum ActivityTypeEnum : uint32_t {
    kNoActivity = 0,
    kTyrantActivity = 1,
    kGuildWarActivity = 2,
    kPeriodCardActivity = 4,
    kVipActivity = 5,
    kImpactStarActivity = 6,
    kTurnTableActivity = 7,
    kSignInActivity = 8,
    kNoticeActivity = 9,
    kForumActivity = 10,
    kDayRewardActivity = 11,
    kExchangeGiftActivity = 12,
    kGuidMissionActivity = 13,
    kCollectActivity = 14,
    kInviteKeyActivity = 15,
    kLotteryActivity = 16,
    kRebateActivity = 17,
    kHalfRechargeActivity = 18,
    kHalfSaleActivity = 19,
    kChildDrawActivity = 22,
    kChildLuckActivity = 23,
    kGirlDrawActivity = 25,
    kSecondRechargeActivity = 27,
    kSuperGoddessActivity = 28,  ///< The limited super goddess: the featured draw, which the girl exchange advertises.
    kRechargeRankActivity = 29,
};

/// The moments for which the app sets its reminders.
enum ActivityReminder : uint32_t {
    kMorningReminder,
    kFirstTyrantReminder,
    kSecondTyrantReminder,
    kGuildWarReminder,
    kHydrangeaReminder,
};

/// Everything about the activities that belongs to one login.
struct ActivityRecords {
    struct State {
        uint32_t id = 0;
        Countdown countdown;
    };

    std::vector<State> states;
    bool interactive = false;  ///< A screen waits for the states that were asked for.

    SActnessData actness;
    STurnTableData turnTable;
    SChildLuckDrawData childLuck;
    SImpactStarData impactStar;
    SCircuseeData circusee;
    SSpeculateData speculate;
    SFestivalData festival;
    SFreeVIPData freeVip;
    SActivityNoticeData notices;
    SActivityCollectData collect;
    SSignInData signIn;
    SAwayNews news;

    lottery_state lottery{};
    uint32_t lotteryChanges = 0;  ///< Raised by every reply of the lottery.
    invite_key_info inviteKey{};
    acu_recharge_list rechargeRanking{};
    SRewardTemplateData rechargeReward;
    rebate_state rebate{};
    SRewardTemplateData rebateReward;
};

class ActivityData : public ActivityRecords {
public:
    ActivityData() { ResetData(); }

    void ResetData();
    void SaveData(KXFoundation::OStream& out) const;
    /// Takes the block only when it is whole.
    void LoadData(KXFoundation::IStream& in);

    void SetServerTime(uint32_t time);
    /// Runs on with the device's clock, but never back.
    uint32_t GetServerTime();
    /// Whether the server's day has turned since this was last asked, while its time ran on here.
    bool TakeDayTurn() { return std::exchange(m_dayTurned, false); }
    /// From the moment the day turned until the new day's counters have come: what the role holds of free draws,
    /// tries and claims is still yesterday's, and a screen neither charges, refuses nor warns on it.
    bool DayCountersDue() const { return m_dayCountersDue; }
    /// The new day's counters have come, or will not come: every open screen that shows them draws them again.
    void EndDayTurn();
    /// Raised by every `EndDayTurn`; it never goes back, not even at a logout.
    ChangeCounter dayTurns() const { return m_dayTurns; }

    void UpdateActvityState(const act_state_list& list);
    void UpdateActvityStateTime();
    /// Seconds left as last counted; 0 for an activity that the server did not list.
    uint32_t GetActvityStateTime(uint32_t id) const;
    bool IsActivityOver(uint32_t id) const;

    /// Whether the tyrant event or the guild war is in its daily window.
    static bool IsActivityOpening(uint32_t id);
    /// Seconds until an ActivityReminder is next due; 0 for never.
    static uint32_t GetActivityOpenTime(uint32_t reminder);
    uint32_t GetLeftExchangeGiftTime();

    void CheckActivityPopState();
    bool IsPopFortuneTurntable() const;
    bool IsPopDaySignIn() const;
    bool IsDayRewardCanAdopt();
    uint32_t GetNeedTipActivityID();

    /// Follows the system notices that announce the start and end of the daily events.
    void ProcessMsg(const notice_info& notice);

private:
    const State* _FindState(uint32_t id) const;

    uint32_t m_serverTime = 0;
    uint32_t m_serverTimeStamp = 0;
    bool m_dayTurned = false;
    bool m_dayCountersDue = false;
    ChangeCounter m_dayTurns;
    std::optional<uint32_t> m_exchangeGiftEnd;  ///< Read from its table once.
};

}  // namespace QXGame
