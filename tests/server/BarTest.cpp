// The bars and the grabbing of gifts, as the local server keeps them: what a list, a fight and a seduce cost, what
// they pay, and that a refusal spends nothing.

#include <algorithm>

#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GrabGiftPlayerData.h"
#include "NetRivals.h"
#include "PlayerInfoManager.h"
#include "ServerTest.h"

namespace {

// The ids of the computer-run players start here, which is how a test tells them from the role.
constexpr uint32_t kFirstComputerRun = 800001;
constexpr uint32_t kLuckProp = 145201;
constexpr uint32_t kGift = 200301;  // a one-star gift, three energy a fight
constexpr uint32_t kGiftEnergy = 3;

// The tests enter a bar, ask for its strangers and fight those shown, or ask for the holders of a
// gift and fight them. Requests go through ask(), which returns the server's result code, and the
// outcome is then read from logic.flirt(), logic.grabGift() and logic.fight(). Fights need a list
// first, because the server refuses an opponent it did not offer.
class Bar : public test::ServerTest {
protected:
    Bar() { enterAStrongRole(); }

    // Entering returns no result code to the test: a bar that is too high shows itself only when
    // its strangers are asked for.
    void enterBar(uint8_t bar) {
        ASSERT_EQ(NetRivals::RequestEnterBar(bar), kRequestSent);
        settle();
    }
    int strangers(bool refresh) {
        return ask(NetRivals::RequestFlirtGirlOpponent(
            true, refresh ? opponent_list_req::kRefresh : opponent_list_req::kFullPage));
    }
    std::vector<opponent_brief_info> shown() {
        std::vector<opponent_brief_info> players;
        // Places without a player are null and are left out, so an index into the result need not
        // be the place on the screen. The briefs are copied, which lets a test go on using them
        // after the list has changed.
        for (const QXGame::SPlayerInfo* player : logic.flirt().strangers.fighting)
            if (player) players.push_back(player->brief);
        return players;
    }
    int fight(const opponent_brief_info& opponent) {
        return ask(NetRivals::RequestFlirtFight(opponent, player_fight_req::kFlirtFight, 0, player_fight_req::kFlirt));
    }
    /// Fights the strangers in turn until one is beaten; false if none was.
    bool beatOne() {
        for (const opponent_brief_info& opponent : shown()) {
            // A refusal, such as strength running out, ends the round at once and counts as no
            // win. The callers assert on the result, so it does not pass unnoticed.
            if (fight(opponent) != 0) return false;
            if (logic.fight().won) return true;
        }
        return false;
    }
};

TEST_F(Bar, StrangersAreOtherPlayersAndARefreshInTheCooldownCostsDiamonds) {
    enterBar(3);
    stage("diamonds 7");
    ASSERT_EQ(strangers(false), 0);
    ASSERT_FALSE(shown().empty());
    for (const opponent_brief_info& player : shown()) EXPECT_GE(uint32_t{player.role_id}, kFirstComputerRun);
    // A full page starts no cooldown; only a refresh does.
    EXPECT_EQ(logic.flirt().refreshCountdown.Left(), 0u);

    EXPECT_EQ(strangers(true), 0) << "free: no cooldown runs";
    EXPECT_GT(logic.flirt().refreshCountdown.Left(), 290u);
    // The first refresh was free and started the cooldown. This one costs 5 of the 7 diamonds, and
    // the 2 left cannot pay for a third.
    EXPECT_EQ(strangers(true), 0);
    EXPECT_EQ(role.getDiamond(), 2u);
    EXPECT_EQ(strangers(true), ResultCode::NotEnoughDiamonds);

    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 2u);
}

/// The first place, where the bar's first lesson points, holds one clearly below the role, the strongest of those worth
/// at most nine tenths of him: there are such in the first list, of the nearest in worth. The next page is of those
/// farther off, all above him here, and leads with its weakest.
TEST_F(Bar, TheFirstPlaceHoldsAStrangerClearlyBelowTheRole) {
    enterBar(3);
    // Multiplied before the division, so that whole numbers lose little: a worth of 1005 gives
    // 904, whereas dividing first would give 900.
    const uint32_t clearlyBelow = role.GetOpponentBriefInfo().shown_power * 9 / 10;
    for (const bool refresh : {false, true}) {
        ASSERT_EQ(strangers(refresh), 0);
        std::vector<uint32_t> worths;
        // Adding 0 makes a plain number of the field, so push_back is not handed the field itself.
        for (const opponent_brief_info& player : shown()) worths.push_back(player.shown_power + 0);
        ASSERT_FALSE(worths.empty());
        // A place can be null, so the first is checked before it is read.
        ASSERT_TRUE(logic.flirt().strangers.fighting.at(0));
        const uint32_t first = logic.flirt().strangers.fighting[0]->brief.shown_power;
        std::vector<uint32_t> below;
        std::ranges::copy_if(worths, std::back_inserter(below), [&](uint32_t worth) { return worth <= clearlyBelow; });
        // The first list must hold someone below the limit and the refreshed one nobody, which is
        // exactly the value of refresh.
        EXPECT_EQ(below.empty(), refresh);
        // With a limit of 900 and worths of 850, 895 and 950, the first place holds 895. If all
        // were above 900 it would hold the lowest.
        EXPECT_EQ(first, below.empty() ? std::ranges::min(worths) : std::ranges::max(below)) << refresh;
    }
}

TEST_F(Bar, OnlyABarUpToTheStarIsEnteredAndOnlyItsStrangersAreFought) {
    // Sending the request succeeds even for bar 5; the refusal comes with the list.
    enterBar(5);
    EXPECT_EQ(strangers(false), ResultCode::NoSuchTarget) << "star 3 opens bars 1 to 3";
    enterBar(2);
    ASSERT_EQ(strangers(false), 0);

    opponent_brief_info stranger = shown().front();
    // A copy of a real stranger with only the role id changed, so nothing but the id can cause the
    // refusal.
    opponent_brief_info unknown = stranger;
    unknown.role_id = kFirstComputerRun + 39;
    const auto offered = logic.flirt().strangers.fighting;
    // The id 800039 + 1 belongs to the same range as the strangers and may be on offer by chance.
    // The check is then left out, since the fight would be allowed.
    if (std::ranges::none_of(offered, [&](const auto* p) { return p && p->brief.role_id == unknown.role_id; }))
        EXPECT_EQ(fight(unknown), ResultCode::NoSuchOpponent);
    EXPECT_EQ(role.getStrength(), 50u);

    stage("strength 0");
    EXPECT_EQ(fight(stranger), ResultCode::NotEnoughStrength);
    EXPECT_EQ(role.getStrength(), 0u);
}

TEST_F(Bar, AFightCostsAPointOfStrengthPaysByTheBarAndTheBeatenGirlCanBeSeduced) {
    enterBar(3);
    stage("flirt-finds 0");
    ASSERT_EQ(strangers(false), 0);
    const uint32_t coinsBefore = role.getCoin();
    ASSERT_TRUE(beatOne());
    // Several strangers may be fought before one is beaten, so the exact cost is not known here,
    // only that there was one.
    EXPECT_LT(role.getStrength(), 50u);
    // beatOne() stops at the win, so the last fight is the one that paid.
    EXPECT_EQ(logic.fight().coinsWon, 600) << "bar 3 pays 600 coins for a win";
    EXPECT_GE(role.getCoin(), coinsBefore + 600);

    stage("card 145201 1");
    // The outcome is staged, so the test does not hang on chance.
    stage("seduce succeeds");
    EXPECT_EQ(ask(NetRivals::RequestSeduceGirl(kLuckProp)), 0);
    EXPECT_EQ(owned(kLuckProp), 0u);
    const uint32_t girl = role.GetFortuneGirl();
    EXPECT_NE(girl, 0u);
    // The try is used up by the success above. Another needs another win, which is why the second
    // half of the test fights again.
    EXPECT_EQ(ask(NetRivals::RequestSeduceGirl(0)), ResultCode::NoSuchSeducedGirl) << "one try a win";

    restart();
    enter();
    EXPECT_EQ(role.GetFortuneGirl(), girl);

    // A girl who would not come leaves the role without a fortune girl, on both sides.
    enterBar(1);
    ASSERT_EQ(strangers(false), 0);
    ASSERT_TRUE(beatOne());
    stage("seduce fails");
    EXPECT_EQ(ask(NetRivals::RequestSeduceGirl(0)), 0);
    // A failed try does not keep the earlier girl: 0 stands for none.
    EXPECT_EQ(role.GetFortuneGirl(), 0u);
    restart();
    enter();
    EXPECT_EQ(role.GetFortuneGirl(), 0u);
}

TEST_F(Bar, AGiftHasFourHoldersAndBeatingThemAllBringsOneMore) {
    stage("energy 500");
    ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
    QXGame::SGiftPlayerInfo* set = logic.grabGift().GetOpponentInfoForGift(0);
    ASSERT_EQ(logic.grabGift().currentGift, 0u) << "the client sets it when it asks";
    // Asking by the bare request does not set the current gift, so the test does the client's part
    // before it fights.
    logic.grabGift().currentGift = kGift;
    set = logic.grabGift().GetOpponentInfoForGift(kGift);
    ASSERT_EQ(set->players.size(), 4u);

    const uint32_t giftsBefore = owned(kGift);
    int wins = 0;
    // Twelve rounds over four holders give each up to three tries: holder 0 is met in rounds 0, 4
    // and 8. The loop ends early at the fourth win.
    for (int round = 0; round < 12 && wins < 4; ++round) {
        const int index = round % 4;
        const opponent_brief_info holder = set->players[index]->brief;
        heard.clear();
        const int result = ask(NetRivals::RequestFightOpponent(holder, player_fight_req::kGrabGiftFight, kGift,
                                                               player_fight_req::kGrabGift));
        // A holder beaten in an earlier round comes up again in turn. His refusal is expected and
        // is not counted as a win.
        if (result == ResultCode::AlreadyGrabbed) continue;
        ASSERT_EQ(result, 0);
        // A lost fight leaves the holder open for a later round.
        if (!logic.fight().won) continue;
        // The client's mark for a beaten holder is set by hand, as the current gift was.
        set->SetPlayerState(index, QXGame::kGiftPlayerBeaten);
        // The fourth win completes the set, and the extra gift must be announced ahead of the
        // fight's own reply.
        if (++wins == 4) {
            ASSERT_GE(heard.size(), 2u);
            EXPECT_EQ(heard[0], static_cast<int>(Cmd::GiftExtraReward)) << "before the answer";
            EXPECT_EQ(logic.grabGift().extraRewardCard, kGift);
        }
        EXPECT_EQ(ask(NetRivals::RequestFightOpponent(holder, player_fight_req::kGrabGiftFight, kGift,
                                                      player_fight_req::kGrabGift)),
                  ResultCode::AlreadyGrabbed);
    }
    ASSERT_EQ(wins, 4);
    std::vector<uint32_t> beaten;
    // The ids are taken before the next request, which replaces the holders.
    for (const QXGame::SPlayerInfo* holder : set->players) beaten.push_back(holder->brief.role_id);
    ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
    for (const QXGame::SPlayerInfo* holder : logic.grabGift().GetOpponentInfoForGift(kGift)->players)
        EXPECT_EQ(std::ranges::count(beaten, holder->brief.role_id), 0) << "four new holders";

    restart();
    enter();
    // Four wins bring four gifts and the full set a fifth.
    EXPECT_EQ(owned(kGift), giftsBefore + 5u) << "one a win, and the extra one";
}

/// The reincarnation screen drops the holders each time it opens the grab, and a login drops them too: the list that
/// brings them again tells who was beaten.
TEST_F(Bar, AHolderBeatenBeforeComesBackMarkedBeaten) {
    stage("energy 500");
    QXGame::GrabGiftPlayerData& grab = logic.grabGift();
    grab.currentGift = kGift;
    ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
    int beaten = -1;
    // Two tries for each holder at most. The loop stops at the first win, so no beaten holder is
    // fought again and each request must succeed.
    for (int round = 0; round < 8 && beaten < 0; ++round) {
        const int index = round % 4;
        ASSERT_EQ(
            ask(NetRivals::RequestFightOpponent(grab.GetOpponentInfoForGift(kGift)->players.at(index)->brief,
                                                player_fight_req::kGrabGiftFight, kGift, player_fight_req::kGrabGift)),
            0);
        if (logic.fight().won) beaten = index;
    }
    ASSERT_GE(beaten, 0);

    // The first pass only drops the client's holders; the second goes through a restart and a new
    // entry as well.
    for (const bool login : {false, true}) {
        if (login) {
            restart();
            enter();
        }
        grab.Clean();
        // Set again after Clean(), before the list is asked for.
        grab.currentGift = kGift;
        ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
        const QXGame::SGiftPlayerInfo& holders = *grab.GetOpponentInfoForGift(kGift);
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(holders.GetPlayerState(place) == QXGame::kGiftPlayerBeaten, place == beaten) << place << login;
    }
}

TEST_F(Bar, AGrabWithoutEnergyIsRefusedAndSpendsNothing) {
    ASSERT_EQ(ask(NetRivals::RequestGetGrabGiftOpponent({kGift, 0, {}})), 0);
    logic.grabGift().currentGift = kGift;
    const opponent_brief_info holder = logic.grabGift().GetOpponentInfoForGift(kGift)->players.at(0)->brief;
    stage("energy " + std::to_string(kGiftEnergy - 1));
    EXPECT_EQ(ask(NetRivals::RequestFightOpponent(holder, player_fight_req::kGrabGiftFight, kGift,
                                                  player_fight_req::kGrabGift)),
              ResultCode::NotEnoughEnergy);
    stage("energy " + std::to_string(kGiftEnergy));
    EXPECT_EQ(ask(NetRivals::RequestFightOpponent(holder, player_fight_req::kGrabGiftFight, kGift,
                                                  player_fight_req::kGrabGift)),
              0);
    // Three energy go for the fight whether it is won or lost, so the test does not look at the
    // outcome.
    EXPECT_EQ(role.getEnergy(), 0u);
}

}  // namespace
