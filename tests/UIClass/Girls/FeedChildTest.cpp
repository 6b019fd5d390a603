/*
 * Feeds a child on the feeding screen and checks the chance shown and when the server is asked.
 * `open` answers the list request with a single entry and moves that child to the front, so each
 * test knows which child the button feeds. It also reads the list request out of `sent()`, so what
 * a test finds there later comes from its own taps.
 */
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXFeedChildUI.h"
#include "QXReincarnateData.h"
#include "ScreenTest.h"

using namespace test;

namespace {

constexpr uint32_t kFirstChild = 1101;  // 20 and 60 favour give 50% and 100%, from level 50
constexpr uint32_t kMilk = 144102;

class FeedChild : public ScreenTest {
protected:
    /// The list as the server gives it, with the first child first.
    void open(uint32_t favour, uint32_t restsUntil = 0) {
        connect();
        PushScene(QXFeedChildUI::scene(0));
        wait(0.1);
        ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::ReincarnateList));
        const Equipment* child = card(kFirstChild);
        ASSERT_TRUE(child);
        deliver(Cmd::ReincarnateList, 0, u16(1) + u32(child->getId()) + u8(0) + u32(favour) + u32(restsUntil));
        wait(0.1);
        QXGame::QXReincarnateData& list = QXGame::Logic().reincarnation();
        const auto first = std::ranges::find_if(
            list.entries, [&](const reincarnate_info& entry) { return uint32_t{entry.card_id} == child->getId(); });
        ASSERT_NE(first, list.entries.end());
        // Brings the entry to the front and shifts those before it back by one; the screen shows
        // the new order only after `loadChildList`.
        std::rotate(list.entries.begin(), first, first + 1);
        find<QXFeedChildUI>()->loadChildList();
        wait(0.1);
    }
};

TEST_F(FeedChild, TheChanceGrowsWithTheFavourAsTheServerCountsIt) {
    // The shown chance already counts the coming feeding: favour 0 counts as 1, a twentieth of
    // 50%, or 2.5%, and 39 counts as 40, halfway from 50% to 100%.
    for (const auto& [favour, shown] : {std::pair{0u, "2.50%"}, {19u, "50.00%"}, {39u, "75.00%"}, {59u, "100.00%"}}) {
        open(favour);
        EXPECT_EQ(textOf("m_pUpProp"), shown) << favour;
        engine::director().popScene();
        wait(0.1);
    }
}

TEST_F(FeedChild, ARestingChildIsNotFedAndNothingIsSent) {
    open(0, QXGame::Logic().activity().GetServerTime() + 600);
    tap("onButtonFeedClick");
    wait(0.1);
    EXPECT_TRUE(shows("此孩子已经喂饱了，请等待"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(FeedChild, MissingMilkAsksFirstAndAFeedingAsksTheServer) {
    role.inventory().consumeItemCard(kMilk, role.getLeftSCardNum(kMilk));
    open(0);
    tap("onButtonFeedClick");
    wait(0.1);
    EXPECT_TRUE(shows("数量不足"));
    EXPECT_TRUE(sent().empty());
    // The question has to be closed before the feed button can be tapped again.
    tap("onNo");
    wait(0.5);

    role.addCard(kMilk, 2, 0);
    tap("onButtonFeedClick");
    ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::ReincarnateCard));
}

}  // namespace
