// The arena's ladders as the server keeps them: who may be challenged, what a win changes, and the daily rewards.
#include "ArenaRecords.h"
#include "ChatData.h"
#include "Format.h"
#include "NetArena.h"
#include "QXRankData.h"
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

constexpr uint16_t kStartingPlace = 41;  // below the forty computer-run players
/// Eight of them come with the band of the fourth to the tenth place.
constexpr uint32_t kChippedDiamond = 141301;

// Every test starts with the same strong role, staged and then entered again. The tests drive the
// arena through opponents(), challenge() and claim(), which return the server's result code, with
// 0 for success, and then read what the replies left in rank(). The order matters: challenge()
// picks from the list that opponents() brought.
class Arena : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("level 55");
        stage("star 8");
        stage("equip 11503 201");
        stage("equip 1701 1");
        enter();
    }
    // A refusal that a test provokes on purpose must not reach the error log either, or the test
    // fails here.
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    QXGame::QXRankData& rank() { return logic.rank(); }
    int opponents() { return ask(NetArena::RequestRankOpponent(kRankByWorth)); }
    int challenge(int index) {
        // The request names the opponent by role id and place but carries no index, so the index
        // is noted in the client's data first.
        rank().challengedIndex = index;
        // at() throws for an index outside the list, so opponents() has to succeed before any
        // challenge.
        const opponent_brief_info& opponent = rank().opponents.at(index);
        return ask(NetArena::RequestRankFight({opponent.role_id, opponent.rank, kRankByWorth}));
    }
    int claim(uint16_t place) { return ask(NetArena::RequestRankReward(kRankByWorth, place)); }
};

TEST_F(Arena, TheFourAboveAreOfferedAndAWinSwapsThePlacesForGood) {
    ASSERT_EQ(ask(NetArena::RequestRankList(kRankByWorth)), 0);
    // Reading the ladder does not place a new role: its place stays 0 until it first asks for
    // opponents, which puts it at 41.
    EXPECT_EQ(valueOf(rank().place), 0);
    ASSERT_FALSE(rank().ranking.empty());
    for (size_t i = 0; i < rank().ranking.size(); ++i) EXPECT_EQ(size_t{rank().ranking[i].rank}, i + 1);

    ASSERT_EQ(opponents(), 0);
    EXPECT_EQ(valueOf(rank().place), kStartingPlace);
    ASSERT_EQ(rank().opponents.size(), 4u);
    // The list runs from the farthest place to the nearest, 37 to 40 here, so index 3 is the one
    // directly above.
    EXPECT_EQ(valueOf(rank().opponents.front().rank), kStartingPlace - 4);
    EXPECT_EQ(valueOf(rank().opponents.back().rank), kStartingPlace - 1);

    const uint32_t beaten = rank().opponents.back().role_id;
    ASSERT_EQ(challenge(3), 0);
    ASSERT_TRUE(role.fightRecord().won);
    EXPECT_FALSE(role.fightRecord().outcomeMismatch);
    // The winner takes exactly the place he challenged, 41 to 40, and one of the five daily
    // challenges is gone.
    EXPECT_EQ(valueOf(rank().place), kStartingPlace - 1);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::ArenaChallenge), 4);

    restart();
    enter();
    ASSERT_EQ(ask(NetArena::RequestRankList(kRankByWorth)), 0);
    EXPECT_EQ(valueOf(rank().place), kStartingPlace - 1);
    // The one beaten stands where the winner stood, and no longer above him.
    ASSERT_EQ(opponents(), 0);
    // From place 40 only those above are offered, and the beaten one is now at 41.
    for (const opponent_brief_info& opponent : rank().opponents) EXPECT_NE(valueOf(opponent.role_id), beaten);
}

TEST_F(Arena, TheOneBelowMayChallengeAndEachOfHisWinsIsARecordOfTheLoser) {
    EXPECT_THROW(stage("rank challenged 1"), std::exception) << "nobody stands below the last";
    stage("rank place 1");
    stage("rank challenged 4");
    // The four challenges happen while the role is away. Three wins among them, for example, would
    // leave three records and the role at place 4.
    enter();
    settle();
    ASSERT_EQ(opponents(), 0);
    const std::deque<QXGame::SMsgInfo>& records = center.chat().lines(QXGame::EMsgType::ArenaRecords);
    ASSERT_FALSE(records.empty()) << "the strongest of them win";
    EXPECT_EQ(size_t{rank().place}, 1 + records.size()) << "a place lost for each record";
    EXPECT_NE(records.back().text.find(Utility::Format("你降到第%u名", unsigned{rank().place})), std::string::npos)
        << records.back().text;
    // Each winner took the place that he challenged, and the last one stands just above.
    EXPECT_NE(records.back().text.find(std::string(rank().opponents.back().name.view())), std::string::npos);
}

TEST_F(Arena, AStaleOrSpentChallengeIsRefusedAndCostsNothing) {
    ASSERT_EQ(opponents(), 0);
    stage("rank place 40");  // the one offered at 40 is now at 41
    // The list is still the old one, so the request carries place 40 for an opponent who has moved
    // to 41.
    EXPECT_EQ(challenge(3), ResultCode::RankMismatch);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::ArenaChallenge), 5);
    EXPECT_EQ(ask(NetArena::RequestRankOpponent(static_cast<RankTypeEnum>(3))), ResultCode::NoSuchRankType);

    stage("rank challenges 0");
    enter();
    // A fresh list is needed here, or the stale place could be refused before the spent count is
    // looked at.
    ASSERT_EQ(opponents(), 0);
    EXPECT_EQ(challenge(0), ResultCode::NoFreeTimesLeft);
    EXPECT_EQ(valueOf(rank().place), 40);
}

TEST_F(Arena, FiveMoreChallengesCostFiveTimesTheGoodsPrice) {
    // Five challenges cost 10 diamonds together, so 9 is one short and 10 leaves nothing.
    stage("diamonds 9");
    EXPECT_EQ(ask(NetArena::RequestRankBuyCount(5)), ResultCode::NotEnoughDiamonds);
    stage("diamonds 10");
    ASSERT_EQ(ask(NetArena::RequestRankBuyCount(5)), 0);
    enter();
    EXPECT_EQ(role.getDiamond(), 0u);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::ArenaChallenge), 10);
}

TEST_F(Arena, ASettledPlaceClaimsItsBandOnce) {
    EXPECT_EQ(claim(7), ResultCode::NotRanked);
    stage("rank place 7");
    // Settling fixes the place that the reward goes by, so the place has to be staged before it.
    stage("rank settle");
    ASSERT_EQ(ask(NetArena::RequestRankList(kRankByWorth)), 0);
    EXPECT_EQ(rank().rewardPlace, 7);
    EXPECT_FALSE(rank().rewardClaimed);

    const uint32_t diamonds = owned(kChippedDiamond);
    ASSERT_EQ(claim(7), 0);
    EXPECT_TRUE(rank().rewardClaimed);
    restart();
    enter();
    EXPECT_EQ(owned(kChippedDiamond), diamonds + 8);
    EXPECT_EQ(claim(7), ResultCode::RankRewardTaken);
    enter();
    // The refused second claim adds nothing: the gain stays at 8 and does not become 16.
    EXPECT_EQ(owned(kChippedDiamond), diamonds + 8);
}

}  // namespace
