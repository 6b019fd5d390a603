// The activities of every day as the server keeps them: tasks and their tiers, meals, sign-ins, the VIP's wage and
// the period cards.
#include "ActivityData.h"
#include "ActivityTables.h"
#include "CampaignTables.h"
#include "Countdown.h"
#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "OfferScreen.h"
#include "QXSaveGirlData.h"
#include "QXShopData.h"
#include "RewardTiers.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

using QXGame::LocalTimeOfDay;
using QXGame::TimeOfDay;

// Task ids count from 1, so the tests read a task's progress at its id less one.
constexpr uint8_t kRescueTask = 1, kBuyCardTask = 6;
constexpr uint32_t kLunchBox = 109, kWeekCard = 146201;
constexpr uint32_t kLunch = 4;
constexpr uint32_t kSevenDayGirl = 13001;

// Each test begins with a role newly entered by the constructor. The helpers return the server's
// result code, with 0 for success, so a test can tell one refusal from another.
class DailyActivities : public test::ServerTest {
protected:
    DailyActivities() { enterNewRole(); }

    // Fetches the list from the server, then rebuilds m_tasks from what the client holds. The
    // returned reference is to that one member, so a second call also changes what an earlier
    // reference shows.
    const actness_record_list& tasks() {
        EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::ActnessList)), 0);
        return m_tasks = progressOf();
    }
    int claimTier(uint8_t tier) { return ask(NetWorker::RequestActnessAdopt(tier)); }
    int takeMeal(uint32_t id) { return ask(NetWorker::RequestAdopDayReward(id)); }
    int sign() { return ask(NetWorker::SendSingleRequestCMD(Cmd::DoSignIn)); }
    // Asks the server at every call and returns the client's live record, not a copy. The
    // interactive mark is set anew before each request.
    const sign_in_info& signIns() {
        logic.activity().signIn.interactive = true;
        EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterSignIn)), 0);
        return logic.activity().signIn.info;
    }
    /// To the next time the local clock shows that.
    void passTimeTo(uint32_t hour, uint32_t minute) {
        // Adding a whole day before subtracting keeps the unsigned difference from wrapping when
        // the wanted time is already past, and the remainder drops the day when it is still ahead.
        // From 12:00 to 11:29 that is 41340 + 86400 - 43200 = 84540 seconds. If the clock already
        // shows the wanted time, no time passes.
        const uint32_t wanted = TimeOfDay(hour, minute), at = LocalTimeOfDay(QXGame::LocalNow());
        passTime((wanted + kSecondsPerDay - at) % kSecondsPerDay);
    }
    // The client must have its current job and fight type set before the two requests go out. A
    // failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
    void fightFirstRescue() {
        logic.propel().SetCurrentJob(1);
        logic.propel().fightType = QXPropelTaskTable::getInstance()->getData(1)->scene->fightType;
        ASSERT_EQ(ask(NetWorker::RequestPropelTask(1)), 0);
        ASSERT_EQ(ask(NetWorker::RequestPropelEvent(1, 3)), 0);
    }
    void meetFirstGirl() {
        stage("progress 2");  // her first girl is rescued
        test::OfferScreen answers;
        QXGame::UI().connectGirl = &answers;
        ASSERT_EQ(NetWorker::RequestEnterConnectGirl(), kRequestSent);
        // The offered girls arrive with the first answer, so it has to settle before the next
        // request can name girls.at(0).
        settle();
        ASSERT_EQ(NetWorker::RequestMeetGirl({answers.offered.girls.at(0).girl_id}), kRequestSent);
        settle();
        QXGame::UI().connectGirl = nullptr;
    }

private:
    // The list starts zeroed, so a task that the client's record lacks reads as not done.
    actness_record_list progressOf() {
        actness_record_list list{};
        for (const auto& task : logic.activity().actness.tasks) list.done[task.taskId - 1] = task.done;
        return list;
    }
    actness_record_list m_tasks{};
};

TEST_F(DailyActivities, TasksAreCountedWhereTheyAreDoneAndStartAgainNextDay) {
    stage("level 10");
    fightFirstRescue();
    meetFirstGirl();
    stage("diamonds 100");
    ASSERT_EQ(ask(NetWorker::RequestShopBuy(kLunchBox, 1)), 0);
    const actness_record_list& done = tasks();
    EXPECT_EQ(done.done[kRescueTask - 1], 1);
    EXPECT_EQ(done.done[1], 1);
    EXPECT_EQ(done.done[kBuyCardTask - 1], 1);
    // The total also proves that nothing else was counted on the way: 4 + 5 + 2 is 11, which
    // leaves no room for a fourth task's points.
    EXPECT_EQ(valueOf(logic.activity().actness.points), 4u + 5 + 2);

    passTime(kSecondsPerDay);
    enter();
    // Called for its refresh of the client's points; the returned list is not needed.
    tasks();
    EXPECT_EQ(valueOf(logic.activity().actness.points), 0u);
}

TEST_F(DailyActivities, ASweptWalkCountsEachOfItsFights) {
    stage("stars 1 3");
    stage("card 145102 2");
    stage("strength 4");
    ASSERT_EQ(ask(NetWorker::RequestPropelClean(1, 2)), 0);
    // One request leaves the count at 4, so the task goes by fights and not by requests.
    EXPECT_EQ(tasks().done[kRescueTask - 1], 4);
}

TEST_F(DailyActivities, ATierIsPaidOnceOnItsPointsAndAgainTheNextDay) {
    // These five lines come to 55 points, which is still short of the third tier. The two tasks
    // staged after the refusal carry the total past the third tier but not as far as the fourth.
    for (const char* line : {"task 1 5", "task 2 2", "task 3 5", "task 8 1", "task 9 1"}) stage(line);
    tasks();
    ASSERT_EQ(valueOf(logic.activity().actness.points), 55u);
    EXPECT_EQ(claimTier(3), ResultCode::NotEnoughActivityPoints);
    stage("task 10 2");
    stage("task 7 1");
    EXPECT_EQ(claimTier(3), 0);
    EXPECT_EQ(claimTier(3), ResultCode::DayMissionRewardTaken);
    EXPECT_EQ(claimTier(4), ResultCode::NotEnoughActivityPoints);
    EXPECT_EQ(claimTier(5), ResultCode::NoSuchDayMissionReward) << "the flag word has no bit for it";
    // The claim is also kept as a flag of the role, which the client can read without asking for
    // the list.
    EXPECT_TRUE(role.getUserFlag(QXGame::SActnessData::RewardFlag(3)));

    // No time passes over the restart, so the refusal after it has to come from what the server
    // stored.
    restart();
    enter();
    EXPECT_EQ(claimTier(3), ResultCode::DayMissionRewardTaken);
    passTime(kSecondsPerDay);
    enter();
    // Progress starts from nothing on the new day, so all the work is staged again before the tier
    // can be claimed.
    for (const char* line : {"task 1 5", "task 2 2", "task 3 5", "task 7 1", "task 8 1", "task 9 1", "task 10 2"})
        stage(line);
    EXPECT_EQ(claimTier(3), 0);
}

TEST_F(DailyActivities, AMealIsTakenWithinItsHoursOnceADay) {
    // One minute before lunch begins. The 60 seconds passed next bring the clock to 11:30, where
    // the same request succeeds, so the two calls enclose the opening time.
    passTimeTo(11, 29);
    EXPECT_EQ(takeMeal(kLunch), ResultCode::DayRewardExpired);
    passTime(60);
    // A known amount makes the gain exact: the meal adds 10 to these 20, and the refused second
    // meal must leave the 30 alone.
    stage("strength 20");
    EXPECT_EQ(takeMeal(kLunch), 0);
    EXPECT_EQ(role.getStrength(), 30u);
    EXPECT_EQ(takeMeal(kLunch), ResultCode::DayRewardTaken);
    EXPECT_EQ(role.getStrength(), 30u);
    EXPECT_EQ(takeMeal(2), ResultCode::NoDayReward) << "bit 2 is another flag's";
    EXPECT_EQ(takeMeal(40), ResultCode::NoDayReward);

    // A whole day later the clock shows the same time again, so the claim still falls within the
    // meal's hours.
    passTime(kSecondsPerDay);
    enter();
    EXPECT_EQ(takeMeal(kLunch), 0);
}

TEST_F(DailyActivities, ADayIsSignedOnceAndTheFirstWeekEndsWithAGirl) {
    stage("age 0");
    enter();
    // Each turn signs one day and then passes to the next, so the count read at the start of a
    // turn is one behind the day: 0 on day 1 and 6 on day 7. After the last turn the clock already
    // stands on the eighth day, where the count has gone back to 0.
    for (uint8_t day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(valueOf(signIns().days_signed), day - 1);
        EXPECT_NE(valueOf(signIns().available), 0u);
        EXPECT_EQ(sign(), 0);
        EXPECT_EQ(sign(), ResultCode::SignRewardTaken);
        EXPECT_EQ(valueOf(signIns().available), 0u);
        // The seventh day is left out because its signing gives the girl. The check after the
        // restart then finds exactly one of her.
        if (day < 7) EXPECT_EQ(owned(kSevenDayGirl), 0u);
        passTime(kSecondsPerDay);
        enter();
    }
    restart();
    enter();
    EXPECT_EQ(owned(kSevenDayGirl), 1u);
    EXPECT_EQ(valueOf(signIns().days_signed), 0) << "a new week";
}

TEST_F(DailyActivities, TheVipWageIsPaidToAVipOnceADay) {
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::VIPReward)), ResultCode::NotVip);
    stage("vip 3");
    stage("diamonds 100");
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::VIPReward)), 0);
    // The wage at the staged VIP level is 30 diamonds on top of the 100.
    EXPECT_EQ(role.getDiamond(), 130u);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::VIPReward)), ResultCode::VipWageTaken);
    restart();
    enter();
    // Neither the refused second request nor entering again after a restart has paid anything
    // more.
    EXPECT_EQ(role.getDiamond(), 130u);
    passTime(kSecondsPerDay);
    enter();
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::VIPReward)), 0);
}

TEST_F(DailyActivities, AWeekCardPaysADayAtATimeAndIsThenForSaleAgain) {
    // This lambda is called on the spot, so claim holds the result of one request made before any
    // card was bought. The callable used for the later claims is claimDay.
    const int claim = [this] { return ask(NetWorker::SendSingleRequestCMD(Cmd::WeekAdopt)); }();
    EXPECT_EQ(claim, ResultCode::WeekCardMismatch);
    ASSERT_EQ(recharge(kWeekCard), "credited");
    settle();
    // Cleared after the purchase, so that the balance below counts the daily payments alone.
    stage("diamonds 0");

    // The third day's claim catches up the second's.
    const auto claimDay = [this] { return ask(NetWorker::SendSingleRequestCMD(Cmd::WeekAdopt)); };
    EXPECT_EQ(claimDay(), 0);
    EXPECT_EQ(claimDay(), ResultCode::WeekCardRewardUnavailable);
    // Two days pass without a claim, so two payments are waiting. Each request collects one of
    // them, and the third finds none left.
    passTime(2 * kSecondsPerDay);
    EXPECT_EQ(claimDay(), 0);
    EXPECT_EQ(claimDay(), 0);
    EXPECT_EQ(claimDay(), ResultCode::WeekCardRewardUnavailable);
    // One claim on the first day and two on the third, at 60 diamonds each, make 180.
    EXPECT_EQ(role.getDiamond(), 3 * 60u);
    // Four more claims complete the seven. The card is then used up, so a claim gets the same
    // refusal as before the purchase and a new bill is accepted.
    for (int day = 4; day <= 7; ++day) {
        passTime(kSecondsPerDay);
        EXPECT_EQ(claimDay(), 0);
    }
    uint32_t wait = 0;
    EXPECT_EQ(logic.shop().GetWeekLeftCount(wait), 0u);
    EXPECT_EQ(claimDay(), ResultCode::WeekCardMismatch);
    EXPECT_EQ(ask(NetWorker::RequestBillRechange(kWeekCard)), 0);
}

TEST_F(DailyActivities, AStarIsRewardedOnceItIsReachedAndOnlyOnce) {
    stage("star 3");
    stage("diamonds 0");
    const auto takeStar = [this](uint8_t star) { return ask(NetWorker::RequestAdoptImpact(star)); };
    EXPECT_EQ(takeStar(4), ResultCode::StarRewardNotEarned);
    EXPECT_EQ(takeStar(8), ResultCode::NoSuchStarReward);
    EXPECT_EQ(takeStar(2), 0);
    EXPECT_EQ(role.getDiamond(), 40u);
    EXPECT_EQ(takeStar(2), ResultCode::StarRewardTaken);
    restart();
    enter();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::ImpactGet)), 0);
    using State = QXGame::SImpactStarData::State;
    // Entry i stands for star i + 1. At star 3 the first and third are open, the second was taken
    // before the restart, and the four above are out of reach. There are seven entries, which is
    // why star 8 was refused as unknown.
    EXPECT_EQ(valueOf(logic.activity().impactStar.milestones),
              (std::vector{State::Claimable, State::Taken, State::Claimable, State::StarTooLow, State::StarTooLow,
                           State::StarTooLow, State::StarTooLow}));
}

TEST_F(DailyActivities, AFriendsCodeIsRedeemedOnceAndCountsForTheFriend) {
    const auto redeem = [this](CodeKind kind, uint64_t code) { return ask(NetWorker::RequestAdoptCode(kind, code)); };
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::InviteKeyInfo)), 0);
    // Copied by value, because the client's record holds the second role's code once that role
    // asks for its own.
    const uint64_t inviter = logic.activity().inviteKey.code;
    stage("gift-code 123456 80");
    logOut();
    enterNewRole("小林", "friend");
    EXPECT_EQ(redeem(kInviteCode, inviter), ResultCode::LevelTooLowToUseInvite);
    stage("level 20");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::InviteKeyInfo)), 0);
    EXPECT_NE(valueOf(logic.activity().inviteKey.code), inviter) << "each role has its own";
    EXPECT_EQ(redeem(kInviteCode, logic.activity().inviteKey.code), ResultCode::OwnInviteCode);
    EXPECT_EQ(redeem(kInviteCode, inviter + 1000), ResultCode::BadInviteCode);
    EXPECT_EQ(redeem(kInviteCode, inviter), 0);
    EXPECT_EQ(redeem(kInviteCode, inviter), ResultCode::CodeRewardTaken);
    EXPECT_TRUE(role.getUserFlag(kFlagFriendCodeRedeemed));
    // A wrong gift code gets the same refusal as a wrong invite code, and it does not use up the
    // role's claim: the right one is still accepted next.
    EXPECT_EQ(redeem(kGiftCode, 654321), ResultCode::BadInviteCode);
    EXPECT_EQ(redeem(kGiftCode, 123456), 0);
    EXPECT_EQ(redeem(kGiftCode, 123456), ResultCode::CodeRewardTaken);

    logOut();
    // Back to the role that gave out the code, whose count of invited friends must now include the
    // second role. The refused attempts have added nothing to it.
    enter();
    stage("level 20");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::InviteKeyInfo)), 0);
    EXPECT_EQ(valueOf(logic.activity().inviteKey.friends_invited), 1u);
    EXPECT_EQ(ask(NetWorker::RequestAdoptInvite(1)), 0);
    EXPECT_EQ(ask(NetWorker::RequestAdoptInvite(1)), ResultCode::InviteRewardTaken);
    EXPECT_EQ(ask(NetWorker::RequestAdoptInvite(2)), ResultCode::NoInviteReward);
}

TEST_F(DailyActivities, TheFestivalRanksTheComputerRunPlayersWithThePlayer) {
    // Its answer is taken as a push.
    ASSERT_EQ(NetWorker::SendSingleRequestCMD(Cmd::WeekFestival), kRequestSent);
    settle();
    const uint32_t prop = logic.activity().festival.presetTipProp;
    EXPECT_NE(prop, 0u);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.state), 0) << "before the festival";
    const FestivalRecord& festival = *QXFestivalTable::getInstance()->first();
    // Goes one second past the start. The difference is cast to an unsigned type, so the festival
    // must still lie ahead of the clock, which the state 0 checked above bears out.
    passTime(static_cast<uint32_t>(festival.start - engine::Clock::unixTime()) + 1);
    enter();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    const get_festival_rank_res& rank = logic.activity().festival.rank;
    EXPECT_EQ(valueOf(rank.state), 2);
    EXPECT_EQ(valueOf(rank.own_rank), 0u);
    ASSERT_FALSE(rank.ranking.empty());
    // Copied now, because rank refers to the client's live record and the next answer replaces the
    // list.
    const uint32_t first = rank.ranking.front().props;
    EXPECT_TRUE(std::ranges::is_sorted(rank.ranking, std::greater{},
                                       [](const festival_prop_info& entry) { return uint32_t{entry.props}; }));

    // One prop more than the leader holds is the least that must put the player first.
    stage("card " + std::to_string(prop) + " " + std::to_string(first + 1));
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.own_rank), 1u);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.own_props), first + 1);
}

TEST_F(DailyActivities, TheWolfIsFoughtOnceACooldownWithTheLibrarysOwnFight) {
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::GetLothario)), 0);
    const QXGame::QXSaveGirlData& rescue = logic.saveGirl();
    ASSERT_NE(valueOf(rescue.lothario.brief.shown_power), 0u) << "a computer-run player is the wolf";
    EXPECT_EQ(uint32_t{rescue.lothario.cooldown}, 0u);
    // Prepared anew before each fight that is to be replayed. The request refused for the cooldown
    // needs no preparation, since no fight follows it.
    logic.fight().PrepareReqFight();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FightLothario)), 0);
    EXPECT_EQ(log.errors(), "") << "the replay agrees with the server's verdict";
    EXPECT_GT(valueOf(rescue.lothario.cooldown), 0u);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FightLothario)), ResultCode::AttackCoolingDown);
    // Long enough for the cooldown to have run out, so the second fight is accepted.
    passTime(300);
    logic.fight().PrepareReqFight();
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FightLothario)), 0);
}

TEST_F(DailyActivities, SpendingAndPayingCountOnlyWhileTheirActivityRuns) {
    constexpr uint32_t kCitizenCard = 201, kSixYuan = 146001;
    stage("diamonds 1000");
    stage("activity 17 0");  // whatever the calendar runs at this hour
    stage("activity 29 0");
    ASSERT_EQ(ask(NetWorker::RequestShopBuy(kCitizenCard, 1)), 0);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterRebate)), 0);
    EXPECT_EQ(valueOf(logic.activity().rebate.diamonds_spent), 0u) << "before the rebate";

    stage("activity 17 600");
    // Emptied so that the count below covers this purchase alone.
    heard.clear();
    ASSERT_EQ(ask(NetWorker::RequestShopBuy(kCitizenCard + 1, 1)), 0);
    EXPECT_EQ(std::ranges::count(heard, static_cast<int>(Cmd::RebateReward)), 1) << "the first tier is crossed";
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterRebate)), 0);
    // Only the second purchase counts, as the first was made before the rebate ran. The 200 spent
    // equals the first tier's value checked below, so reaching a tier exactly is enough to cross
    // it.
    EXPECT_EQ(valueOf(logic.activity().rebate.diamonds_spent), 200u);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::RebateRewardList)), 0);
    ASSERT_EQ(RebateManager::getInstance()->tiers.size(), 4u);
    EXPECT_EQ(valueOf(RebateManager::getInstance()->tiers[0].value), 200u);
    EXPECT_EQ(RebateManager::getInstance()->tiers[0].rewards.size(), 2u);

    stage("activity 29 600");
    heard.clear();
    ASSERT_EQ(recharge(kSixYuan), "credited");
    settle();
    EXPECT_EQ(std::ranges::count(heard, static_cast<int>(Cmd::RechargeReward)), 1);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterRechargeReward)), 0);
    // The recharge counts as 6, and as the only payment made while the activity runs it also gives
    // the player first place.
    EXPECT_EQ(valueOf(logic.activity().rechargeRanking.own_amount), 6u);
    EXPECT_EQ(valueOf(logic.activity().rechargeRanking.own_rank), 1u);
}

}  // namespace
