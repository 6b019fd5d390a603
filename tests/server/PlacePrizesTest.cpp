// The prizes of the boards that pay by place when their period ends: the contest's round, the recharge ranking's run
// and the festival. Each comes once by mail, to a player who is away as well, and the computer-run players get none.
#include "ActivityData.h"
#include "ActivityTables.h"
#include "Calendar.h"
#include "ContestData.h"
#include "EmailData.h"
#include "MailRecords.h"
#include "NetWorker.h"
#include "ServerTest.h"
#include "TurnTable.h"
#include "ValueOf.h"

using namespace test;

namespace {

/// Longer than the server takes to see that a period is over.
constexpr uint32_t kPayingDelay = 400;

class PlacePrizes : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("others quiet");
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    /// After a restart, as the player enters again.
    std::vector<mail_info> mailsAfterRestart() {
        restart();
        enter();
        settle();
        return logic.mail().systemMails;
    }

    /// What taking the mail's attachments brought, by template.
    std::map<uint32_t, uint32_t> take(const mail_info& mail, const std::vector<uint32_t>& templates) {
        std::map<uint32_t, uint32_t> before;
        for (const uint32_t id : templates) before[id] = owned(id);
        EXPECT_EQ(ask(NetWorker::RequestAdoptMail(mail.mail_id)), 0);
        std::map<uint32_t, uint32_t> gained;
        for (const uint32_t id : templates) gained[id] = owned(id) - before[id];
        return gained;
    }
};

TEST_F(PlacePrizes, TheContestRoundPaysEachPlaceOnceToAPlayerAway) {
    stage("level 50");
    stage("contest running");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterContest)), 0);
    stage("contest points 2000");
    logOut();
    // The round ends while he is away; the calendar's next one starts after a rest and ends too.
    passTime(server::calendar::kContestRoundSeconds + kPayingDelay);
    std::vector<mail_info> mails = mailsAfterRestart();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].text.view(), "争霸赛本轮已结束，你名列第1名，奖励随信附上，请查收。");
    EXPECT_TRUE(mails[0].awaitsTaking());
    const auto gained = take(mails[0], {143102, 141202});
    EXPECT_EQ(gained, (std::map<uint32_t, uint32_t>{{143102, 8}, {141202, 5}}));

    passTime(server::calendar::kContestCycle + kPayingDelay);
    settle();
    EXPECT_EQ(logic.mail().systemMails.size(), 1u) << "the next round has him on no place";
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterContest)), 0);
    EXPECT_EQ(valueOf(logic.contest().points), 0u);
}

TEST_F(PlacePrizes, TheRechargeRankingPaysItsPrizesWhenItsRunIsOver) {
    constexpr uint32_t kSixYuan = 146001;
    stage("activity 29 600");
    ASSERT_EQ(recharge(kSixYuan), "credited");
    settle();
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterRechargeReward)), 0);
    ASSERT_EQ(valueOf(logic.activity().rechargeRanking.own_rank), 1u);
    passTime(60);
    settle();
    EXPECT_TRUE(logic.mail().systemMails.empty()) << "nothing while the run goes on";

    logOut();
    passTime(600 + kPayingDelay);
    std::vector<mail_info> mails = mailsAfterRestart();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].text.view(), "充值排行已结束，你名列第1名，奖励随信附上，请查收。");
    const auto gained = take(mails[0], {11404, 200101});
    EXPECT_EQ(gained.at(11404), 1u);
    EXPECT_EQ(gained.at(200101), 50u);

    // A new run starts from an empty board, and the old one is not paid again.
    stage("activity 29 600");
    passTime(600 + kPayingDelay);
    settle();
    EXPECT_EQ(logic.mail().systemMails.size(), 1u);
}

TEST_F(PlacePrizes, TheFestivalPaysItsBandsCardAndItsBoardStartsAnew) {
    const FestivalRecord& festival = *QXFestivalTable::getInstance()->first();
    passTime(static_cast<uint32_t>(festival.start - engine::Clock::unixTime()) + 1);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    stage("festival props 5000");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    ASSERT_EQ(valueOf(logic.activity().festival.rank.own_rank), 1u);
    stage("festival ends 60");
    passTime(60 + kPayingDelay);
    settle();
    ASSERT_EQ(logic.mail().systemMails.size(), 1u) << "an open client hears of it at once";
    EXPECT_EQ(logic.mail().systemMails[0].text.view(), "节日活动已结束，你名列第1名，奖励随信附上，请查收。");
    EXPECT_EQ(take(logic.mail().systemMails[0], {13004}).at(13004), 1u);

    EXPECT_EQ(mailsAfterRestart().size(), 1u);
    passTime(kPayingDelay);
    settle();
    EXPECT_EQ(logic.mail().systemMails.size(), 1u);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.own_rank), 0u);
    EXPECT_ANY_THROW(stage("festival props 1")) << "no festival runs";
}

// Its board is paid and starts anew each week: its page counts to the week's end, or to the festival's if sooner.
TEST_F(PlacePrizes, TheFestivalsPageCountsToTheEndOfItsWeek) {
    const FestivalRecord& festival = *QXFestivalTable::getInstance()->first();
    passTime(static_cast<uint32_t>(festival.start - engine::Clock::unixTime()) + 3 * 24 * 3600);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    const uint32_t time = static_cast<uint32_t>(engine::Clock::unixTime());
    const uint32_t weekEnds = server::calendar::festivalWeek(time, server::festivalStart()).closes;
    EXPECT_EQ(valueOf(logic.activity().festival.rank.seconds_left), weekEnds - time);
    EXPECT_LE(valueOf(logic.activity().festival.rank.seconds_left), server::calendar::kFestivalWeekSeconds);

    stage("festival ends 60");
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.seconds_left), 60u);
}

TEST_F(PlacePrizes, AWeekOfTheFestivalPaysAPlayerInTheGameAtOnceAndOneAwayByMail) {
    const FestivalRecord& festival = *QXFestivalTable::getInstance()->first();
    passTime(static_cast<uint32_t>(festival.start - engine::Clock::unixTime()) + 1);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    stage("festival props 5000");
    const auto untilWeekEnds = [] {
        const uint32_t time = static_cast<uint32_t>(engine::Clock::unixTime());
        return server::calendar::festivalWeek(time, server::festivalStart()).closes - time;
    };
    const uint32_t before = owned(13004);
    heard.clear();
    passTime(untilWeekEnds() + kPayingDelay);
    settle();
    EXPECT_EQ(std::ranges::count(heard, int(Cmd::WeekFestivalReward)), 1);
    EXPECT_EQ(owned(13004), before + 1);
    EXPECT_TRUE(logic.mail().systemMails.empty());
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FestivalState)), 0);
    EXPECT_EQ(valueOf(logic.activity().festival.rank.own_rank), 0u) << "the next week starts anew";

    stage("festival props 5000");
    logOut();
    passTime(untilWeekEnds() + kPayingDelay);
    std::vector<mail_info> mails = mailsAfterRestart();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].text.view(), "节日活动本周已结束，你名列第1名，奖励随信附上，请查收。");
}

}  // namespace
