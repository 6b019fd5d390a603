#include "GameLogicInfo.h"
#include "GiftGameStage.h"
#include "MissionState.h"
#include "QXGiftShowModel.h"
#include "QXWaitingDialog.h"
#include "ScreenTest.h"

using namespace test;
using QXGame::GiftGameStage;

namespace {

class GiftBoard : public ScreenTest {
protected:
    GiftBoard() { stage.Initialize(); }
    ~GiftBoard() override { stage.UnInitialize(); }

    /// Enters a board built for the first girl, with a counter of each kind and the second star of the first.
    void enterBuilt() {
        QXGame::Logic().giftBoard().SetNeedsByMainCard(11001);
        stage.OnEnter();
        QXGame::SGiftMissionRTState& board = QXGame::Logic().giftBoard();
        board.word = QXGame::kWordDone;
        board.counterCards = {200101, 200201, 200301, 200401, 200501, 200601, 200102};
    }
    void load() {
        while (stage.IsLoading()) ASSERT_TRUE(stage.OnLoadRes());
    }

    GiftGameStage stage;
};

TEST_F(GiftBoard, SquaresWalkOutOverTheCountersAndBack) {
    for (const auto& [square, counter] : {std::pair{0, 0}, {3, 3}, {6, 6}, {7, 5}, {9, 3}, {11, 1}})
        EXPECT_EQ(GiftGameStage::_getEventIndexByPos(square), counter) << square;
}

TEST_F(GiftBoard, AnEntryThatCannotBeSentLeavesAtOnceWithNoSpinner) {
    stage.OnEnter();  // no connection
    EXPECT_FALSE(find<QXWaitingDialog>());
    EXPECT_TRUE(stage.IsLoading());
    stage.OnLoadRes();
    EXPECT_FALSE(stage.IsLoading());
    EXPECT_EQ(stage.GetSwitchState(), KXAppFrameWork::StageId::Empty);
    stage.OnLeave();  // with nothing built
    EXPECT_FALSE(find<QXWaitingDialog>());
}

TEST_F(GiftBoard, TheStarUpTipFollowsWhatTheGirlWants) {
    stage.OnEnter();
    QXGame::SGiftMissionRTState& board = QXGame::Logic().giftBoard();
    board.wantedGifts = {200302};  // a two-star gift of the third kind
    board.wantedCounts = {1};
    EXPECT_EQ(stage.GetStarUpTipType(200302), 1);  // pick it up
    EXPECT_EQ(stage.GetStarUpTipType(200301), 2);  // raise its star
    EXPECT_EQ(stage.GetStarUpTipType(200303), 0);
    EXPECT_EQ(stage.GetStarUpTipType(200101), 0);
    EXPECT_EQ(stage.GetStarUpTipType(1), 0);  // no such card
    stage.OnLoadRes();
    stage.OnLeave();
}

TEST_F(GiftBoard, ItsButtonsDoNothingOnceTheBoardIsLeft) {
    enterBuilt();
    QXGame::Logic().giftBoard().targetSquare = 3;
    load();
    for (int frame = 0; frame < 60; ++frame) stage.Update(0, 1 / 30.f), wait(1 / 30.f);
    ASSERT_EQ(stage.state(), QXGame::EGiftStageState::Waiting);

    stage.OnLeave();  // the board still fades out, and its buttons can be touched
    stage.onRandomClick(nullptr);
    stage.onAutoRandomClick();
    stage.onClose();
    EXPECT_EQ(stage.state(), QXGame::EGiftStageState::Waiting);
}

/// The board scrolls under the player, who stands in front of the counters with his shadow at his feet.
TEST_F(GiftBoard, ThePlayerStandsStillInFrontOfTheCounters) {
    enterBuilt();
    load();
    wait(1);

    const engine::Node* player = find("seesee");
    ASSERT_TRUE(player);
    const engine::Point standing = player->positionInWorld();
    for (const int square : {0, 3, 6, 9}) {
        stage.SetPlayerToPos(square);
        EXPECT_EQ(player->positionInWorld(), standing) << square;
        const auto shown = findAll<QXGiftShowModel>();
        ASSERT_FALSE(shown.empty()) << square;
        for (const QXGiftShowModel* model : shown) EXPECT_TRUE(player->drawsOver(*model)) << square;
    }
    stage.OnLeave();
}

}  // namespace
