// The centre's knowledge of cards and titles, the server list and the player cache.
#include "GirlTables.h"
#include "MissionState.h"
#include "PlayerInfoManager.h"
#include "SampleMessages.h"
#include "StateTest.h"
#include "TestPaths.h"
#include "TitleTables.h"
#include "engine/Files.h"

using namespace test;
using namespace QXGame;

namespace {

class Centre : public StateTest {
protected:
    Centre() { fillSampleCards(); }

    // Not done in the constructor, because the title test has to load its tables before the role
    // enters.
    void enterWithChildInFirstSlot() {
        role_base_info entered{};
        entered.role_id = kRoleId;
        entered.level = 1;
        role.Enter(entered, 1, std::vector{decoded<dynamic_card_info>(cardBytes(1, kChild, 1, 1))});
    }
};

TEST_F(Centre, KnowsWhichCardsAreOwned) {
    enterWithChildInFirstSlot();
    role.addCard(kCoinPurse, 2, 0u);
    EXPECT_TRUE(center.IsCardExistByTemplateID(kChild) && center.IsCardExistByTemplateID(kCoinPurse));
    EXPECT_FALSE(center.IsCardExistByTemplateID(4002) || center.IsCardExistByTemplateID(1));

    std::vector<Card*> props;
    center.GetAllStaticCardForUsage(UseTypeEnum::Coins, props);
    EXPECT_EQ(props.size(), 1u);
    // The list is replaced, not extended: the purse found for coins is gone after this call.
    center.GetAllStaticCardForUsage(UseTypeEnum::Energy, props);
    EXPECT_TRUE(props.empty());
}

TEST_F(Centre, ListsTitlesWithTheActiveOnesFirst) {
    // Title 1 needs one child, title 2 that child and the next one. Only the first is owned, so
    // title 1 is active and title 2 is not.
    fill<QXTitleTable>({row(1, 1, "独苗", kChild, 0, 0, 0, 0, "说明", 0, 0, 0),
                        row(2, 5, "双宝", kChild, kChild + 1, 0, 0, 0, "说明", 0, 0, 3)});
    // With no files to load, the last step keeps these rows and maps them.
    engine::files().setRoots(scratchDir(), scratchDir());
    center.Initialize(4);
    enterWithChildInFirstSlot();

    std::vector<SChenHaoDesc> titles;
    center.GetSlotChenHao(1, titles, 1);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_TRUE(titles[0].titleId == 1 && titles[0].active && !titles[1].active);
    EXPECT_EQ(titles[1].levelNeeded, 3u);
    // The owned child is written in green and the missing one in grey, joined by the plus.
    EXPECT_EQ(titles[1].text,
              "<label color=\"#FF55FF11\">小宝</label><label color=\"#FFFF5511\"> + </label><label "
              "color=\"#FF7F7F7F\">小贝</label>");

    // Asking for active titles leaves out title 2. The call with kGirl, who appears in no title,
    // must clear the list.
    center.GetCardChenHao(kChild, true, titles, 1, 0);
    EXPECT_EQ(titles.size(), 1u);
    center.GetCardChenHao(kGirl, false, titles, 201, 0);
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(center.IsCardActiveTitile(1, kChild) && !center.IsCardActiveTitile(1, 4002));
    // Title 99 does not exist, and the fallback text comes back in place of a description.
    EXPECT_EQ(center.GetChenHaoActiveDesc(1, 99, true), "TITLE NULL");
}

TEST_F(Centre, TheGiftBoardListsWhatAHostCardWants) {
    // In a cell, the gift comes before the bar and the count after it. The 0|0 cell adds no entry.
    // The second row is there to show that a gift card gets no wishes even if the table has some
    // for it.
    fill<QXGirlGiftTable>({"5001\t20001|2\t0|0", "20001\t20001|1"});
    SGiftMissionRTState& board = logic.giftBoard();
    board.SetNeedsByMainCard(kGirl);
    EXPECT_EQ(std::pair(board.wantedGifts, board.wantedCounts), std::pair(std::vector{kGift}, std::vector{2u}));
    board.SetNeedsByMainCard(kGift);
    EXPECT_TRUE(board.wantedGifts.empty());
}

TEST(ServerList, PrefersTheLastChosenThenNewThenHot) {
    SEnterInfo enter;
    const auto list = [&](uint32_t id, uint32_t state) {
        enter.servers.push_back(decoded<online_info>(record(69, {{0, u32(id)}, {65, u32(state)}})));
    };
    // An empty list gives 0 rather than a server id.
    EXPECT_EQ(enter.GetDefaultLoginServerID(), 0u);
    list(1, 0);
    list(2, 2);
    // Each choice here is the server with the highest state so far: 2 with state 2, then 3 with 3,
    // then 5 with 4. The last server chosen outranks them all, whatever its state.
    EXPECT_EQ(enter.GetDefaultLoginServerID(), 2u);
    list(3, 3);
    list(4, 2);
    EXPECT_EQ(enter.GetDefaultLoginServerID(), 3u);
    list(5, 4);
    list(6, 3);
    EXPECT_EQ(enter.GetDefaultLoginServerID(), 5u);
    enter.lastServerId = enter.currentServerId = 4;
    EXPECT_EQ(enter.GetDefaultLoginServerID(), 4u);
    // The result is not the raw state: server 1 was listed with 0 and gives 2, server 4, now the
    // current one, gives 1, and the unlisted 9 gives 0.
    EXPECT_EQ((std::vector{enter.GetServerStateByID(1), enter.GetServerStateByID(4), enter.GetServerStateByID(9)}),
              (std::vector{2u, 1u, 0u}));
}

TEST(PlayerCache, KeepsOrForgetsByTheCustomPhotoFlag) {
    PlayerInfoManager players;
    const std::vector briefs{decoded<opponent_brief_info>(record(83, {{0, u32(1)}, {4, "kept"}, {66, u8(1)}})),
                             decoded<opponent_brief_info>(record(83, {{0, u32(2)}, {66, u8(2)}}))};
    players.AddPlayers(briefs);
    SPlayerInfo* kept = players.CheckOutPlayerById(1, false);
    ASSERT_TRUE(kept && players.CheckOutPlayerById(2, true));
    // Adding known players again must not move or replace their entries, since kept still points
    // into the cache.
    players.AddPlayers(briefs);
    // Released with false, player 1 stays and is marked as released. Released with true, player 2
    // is removed and can't be checked out any more.
    players.ReleasePlayerByID(1, false);
    players.ReleasePlayerByID(2, true);
    EXPECT_TRUE(kept->released);
    EXPECT_FALSE(players.CheckOutPlayerById(2, true));

    // For a known id the type is updated to 6, but the name and the address of the entry stay as
    // they were.
    players.AddPlayer(1, "renamed", 6, 0);
    EXPECT_EQ(players.CheckOutPlayerById(1, false), kept);
    EXPECT_EQ(kept->brief.name.view(), "kept");
    EXPECT_EQ(kept->brief.user_type + 0, 6);
}

}  // namespace
