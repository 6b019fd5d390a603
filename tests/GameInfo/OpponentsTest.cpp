/*
 * Checks the lists of opponents for the bar, the gift grab, the contest and the arena. Their
 * players live in a shared cache and are held by reference, so most tests end by dropping a list
 * and asking isCached whether the last reference went with it. Lists come from listOf, which sends
 * them through the wire format as a server would, with ids that run upwards from the first.
 */
#include "ContestData.h"
#include "FlirtPlayerData.h"
#include "GrabGiftPlayerData.h"
#include "PlayerInfoManager.h"
#include "QXRankData.h"
#include "RewardTables.h"
#include "SocialBytes.h"
#include "StateTest.h"

using namespace QXGame;
using namespace test;

namespace {

using Ids = std::vector<uint32_t>;
using OpponentsTest = StateTest;

/// The cache forgets such players with their last reference, which shows whether references are balanced.
constexpr uint8_t kTransient = 2;

// The players are marked transient, so that a reference left behind shows up as a player who is
// still cached.
OpponentList listOf(uint32_t firstId, uint8_t count, uint32_t diamonds = 0, uint32_t wait = 0) {
    return BodyReader(opponentListBytes(firstId, count, diamonds, wait, kTransient)).read<OpponentList>();
}

// The check-out takes a reference of its own, which is given back at once; otherwise the question
// itself would keep the player alive.
bool isCached(uint32_t id) {
    SPlayerInfo* player = PlayerInfoManager::GetSigleton().CheckOutPlayerById(id, true);
    const bool cached = player != nullptr;
    ReleasePlayer(player);
    return cached;
}

Ids idsOf(const HeldPlayers& players) {
    Ids ids;
    // An empty seat shows as 0, so positions stay comparable.
    for (const SPlayerInfo* player : players) ids.push_back(player ? +player->brief.role_id : 0);
    return ids;
}

TEST_F(OpponentsTest, TheBarSeatsEightAndRefillsFromTheQueueUntilItIsEmpty) {
    OpponentList list = listOf(1, 9);
    // Player 9 comes twice but must be queued and referenced once, or Clear would leave him in the
    // cache.
    list.entries.push_back(list.entries.back());
    FlirtPlayerData bar;
    bar.UpdateNewPlayer(list, false);
    EXPECT_EQ(idsOf(bar.enemies.fighting), (Ids{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(idsOf(bar.enemies.waiting), Ids{9});

    bar.ReplacePlayer(2, false);
    EXPECT_EQ(bar.enemies.filledSlots, std::vector{2});
    // Seat 2 took the last one waiting, so seat 0 is left empty, and emptying it again does no
    // harm.
    bar.ReplacePlayer(0, false);
    bar.ReplacePlayer(0, false);
    EXPECT_EQ(idsOf(bar.enemies.fighting), (Ids{0, 2, 9, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(isCached(3));
    EXPECT_TRUE(isCached(9));

    bar.Clear();
    EXPECT_FALSE(isCached(9)) << "listed twice, but held once";
    EXPECT_EQ(log.errors(), "");
}

TEST_F(OpponentsTest, StrangersBringTheBalanceTheWaitAndWhetherThereAreMore) {
    role.record().diamonds = 100;
    FlirtPlayerData bar;
    bar.UpdateNewPlayer(listOf(1, 16, 90, 60), true);
    // The full list of 16 says that there are more, the 15 below that there are not. IsNeedUpdate
    // also waits until the queue has run dry.
    EXPECT_TRUE(bar.strangers.needUpdate);
    EXPECT_FALSE(bar.strangers.IsNeedUpdate()) << "eight still wait";
    EXPECT_EQ(role.getDiamond(), 90u);
    engine::Clock::advance(20);
    bar.UpdateTime();
    // Five seconds are added to the server's wait: 60 + 5 - 20 = 45. A wait of 0 gets no such
    // addition and clears the countdown.
    EXPECT_EQ(bar.refreshCountdown.seconds, 45u);

    bar.UpdateNewPlayer(listOf(100, 15, 95, 0), true);
    EXPECT_FALSE(bar.strangers.needUpdate);
    EXPECT_EQ(bar.refreshCountdown.seconds, 0u);
    // He was still waiting in the first list, so a new list has to release the queue as well as
    // the seats.
    EXPECT_FALSE(isCached(16));
    // The balance went from 100 to 90 and then to 95; the gain appears without a flying number.
    ASSERT_EQ(seen.flies.size(), 1u) << "only a loss is shown";
    EXPECT_EQ(seen.flies[0].value, -10);
}

TEST_F(OpponentsTest, AnEmptyStrangerListEmptiesTheBarAndStillBringsTheBalance) {
    role.record().diamonds = 100;
    FlirtPlayerData bar;
    bar.UpdateNewPlayer(listOf(1, 3), true);
    bar.UpdateNewPlayer(listOf(0, 0, 95, 30), true);
    EXPECT_TRUE(bar.strangers.fighting.empty() || bar.strangers.fighting[0] == nullptr);
    EXPECT_EQ(role.getDiamond(), 95u);
    EXPECT_EQ(bar.refreshCountdown.seconds, 35u);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(OpponentsTest, GiftHoldersRememberTheirFightsAndMayBeMissing) {
    SGiftPlayerInfo holders;
    // With no holders there is nobody left to beat, so this holds from the start.
    EXPECT_TRUE(holders.IsAllFight());
    holders.UpdatePlayers(listOf(1, 2));
    // A missing holder keeps his place, here index 2, but takes no state and does not count in
    // IsAllFight.
    holders.players.push_back(nullptr);

    holders.SetPlayerState(0, kGiftPlayerBeaten);
    for (const int index : {-1, 1, 2, 3}) holders.SetPlayerState(index, kGiftPlayerFought);
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerBeaten);
    EXPECT_EQ(holders.GetPlayerState(1), kGiftPlayerFought);
    for (const int index : {-1, 2, 3}) EXPECT_EQ(holders.GetPlayerState(index), kGiftPlayerNotFought);
    // Holder 1 was fought but not beaten, and only a win counts.
    EXPECT_FALSE(holders.IsAllFight());
    holders.SetPlayerState(1, kGiftPlayerBeaten);
    EXPECT_TRUE(holders.IsAllFight());

    // Player 2 was beaten at index 1; a new set starts afresh even for a player who was in the old
    // one.
    holders.UpdatePlayers(listOf(2, 1));
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerNotFought);
    EXPECT_FALSE(isCached(1));
}

/// The bar's strangers are the same computer-run players: a later list that brings a holder again refreshes his brief
/// in the cache, and leaves how his grab went as it was.
TEST_F(OpponentsTest, AHolderKeepsHisOutcomeWhenAnotherListBringsHimAgain) {
    GrabGiftPlayerData grab;
    // The list that UpdateData gets is filed under the current gift, so this has to be set first.
    grab.currentGift = 301;
    SGiftPlayerInfo& holders = *grab.GetOpponentInfoForGift(301);
    grab.UpdateData(listOf(7, 4));
    holders.SetPlayerState(0, kGiftPlayerBeaten);
    holders.SetPlayerState(1, kGiftPlayerFought);
    holders.SetPlayerState(1, kGiftPlayerFought);
    holders.SetPlayerState(0, kGiftPlayerFought);

    FlirtPlayerData bar;
    bar.UpdateNewPlayer(listOf(5, 16), true);  // ids 5 to 20: all four holders
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerBeaten) << "a fight without a win does not undo a win";
    EXPECT_EQ(holders.GetPlayerState(1), kGiftPlayerFought);
    EXPECT_EQ(holders.GetPlayerState(2), kGiftPlayerNotFought);
    for (const int place : {2, 3}) holders.SetPlayerState(place, kGiftPlayerBeaten);
    bar.UpdateNewPlayer(listOf(7, 4), true);
    EXPECT_FALSE(holders.IsAllFight());
    holders.SetPlayerState(1, kGiftPlayerBeaten);
    EXPECT_TRUE(holders.IsAllFight()) << "so that new holders are asked for";

    grab.UpdateData(listOf(7, 4));
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerNotFought) << "a new set starts unfought";

    // A list after the set was dropped, as the reincarnation screen drops it, or after a login, tells who is beaten.
    const std::string told = u32(0) + u32(0) + u8(3) + Player{.id = 7, .flags = kTransient | 0x18}.bytes() +
                             Player{.id = 8, .flags = kTransient | 0x08}.bytes() +
                             Player{.id = 9, .flags = kTransient | 0x10}.bytes();
    grab.UpdateData(BodyReader(told).read<OpponentList>());
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerBeaten);
    EXPECT_EQ(holders.GetPlayerState(1), kGiftPlayerFought);
    EXPECT_EQ(holders.GetPlayerState(2), kGiftPlayerNotFought) << "never beaten without a fight";
    // This list carries neither bit, and that must not reset the outcome already known.
    bar.UpdateNewPlayer(listOf(7, 3), true);
    EXPECT_EQ(holders.GetPlayerState(0), kGiftPlayerBeaten);
    // Bar and grab both hold player 7, so both must let go before the cache forgets him.
    bar.Clear();
    grab.Clean();
    EXPECT_FALSE(isCached(7));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(OpponentsTest, OnlyAGirlWantsGiftsAndTheAutoFightLogIsBounded) {
    fillCards();
    fill<QXGirlGiftTable>({"5001\t301|2\t0|0\t302|1", "5002\t301|1"});
    GrabGiftPlayerData grab;
    grab.SetNeedsByMainCard(5001);
    // The empty 0|0 pair between the two gifts is skipped, so 302 moves up to index 1.
    ASSERT_EQ(grab.wantedGifts.size(), 2u);
    EXPECT_EQ(+grab.wantedGifts[1].template_id, 302u);
    // Card 5002 has a gift row too, but it is no girl, so the earlier wishes are cleared and none
    // take their place.
    grab.SetNeedsByMainCard(5002);
    EXPECT_TRUE(grab.wantedGifts.empty());

    for (int line = 1; line <= 23; ++line) grab.PushAutoFightInfo(std::to_string(line));
    EXPECT_EQ(grab.autoFightLog.size(), 21u);
    EXPECT_EQ(grab.autoFightLog.front(), "3");
}

TEST_F(OpponentsTest, AContestListWithoutAWaitKeepsTheRefreshTime) {
    ContestData contest;
    contest.UpdateData(listOf(1, 3, 0, 100));
    engine::Clock::advance(40);
    contest.UpdateData(listOf(3, 3));
    EXPECT_EQ(idsOf(contest.opponents), (Ids{3, 4, 5}));
    // The second list has a wait of 0, so the first one's 100 seconds run on: 100 - 40 = 60. The
    // time is worked out from the clock when asked for and stops at 0.
    EXPECT_EQ(contest.GetRefreshTime(), 60u);
    engine::Clock::advance(61);
    EXPECT_EQ(contest.GetRefreshTime(), 0u);

    contest.ResetData();
    // Player 3 was in both lists, 1 only in the first and 5 only in the second; no reference to
    // any of them may remain.
    for (const uint32_t id : {1, 3, 5}) EXPECT_FALSE(isCached(id));
}

TEST_F(OpponentsTest, TheArenaKeepsItsRewardStepsAndDropsEmptyOpponents) {
    fill<QXRankRewardTable>({"1\t冠军\t1\t1\t2\t3", "2\t十强\t10\t1\t2\t3"});
    QXRankData arena;
    arena.Init();
    arena.Init();
    arena.UpdateOpponentList(listOf(0, 4).entries);
    // The ids are 0 to 3, and 0 stands for nobody.
    EXPECT_EQ(arena.opponents.size(), 3u);
    arena.ResetData();
    EXPECT_TRUE(arena.opponents.empty());
    // The steps come from the table, not from the server, so a reset keeps them, and the second
    // Init has not doubled them.
    EXPECT_EQ(arena.rewardSteps, (Ids{2, 1}));
}

}  // namespace
