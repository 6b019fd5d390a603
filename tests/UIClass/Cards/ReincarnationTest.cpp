/*
 * Checks what the reincarnation scene shows and sends for one girl whose server record is made up
 * by the test. open() connects, sets the counts on her card, pushes the scene, delivers a list
 * reply and then ends the wait for it, so that the tests only read labels and tap. The expected
 * chances come from the table record that step() looks up, so they follow the table when its
 * numbers change.
 */
#include "ActivityData.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GrowthTables.h"
#include "QXReincarnateData.h"
#include "QXReincarnateScene.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

using QXGame::Logic;

constexpr uint32_t kBarista = 11001;
constexpr int kOrder = 1;
constexpr int kListWait = 529;

class Reincarnation : public test::ScreenTest {
protected:
    /// The scene with one girl, whose favour and rest the server tells.
    void open(uint32_t favour, uint32_t restsFor = 0) {
        connect();
        dynamic_card_info& info = card(kBarista)->getInfo();
        info.reincarnation_count = kOrder;
        info.reincarnation_max = 3;
        info.level = 200;
        PushScene(QXReincarnateScene::scene());
        wait(0.1);
        // Throws away what the scene sent while it opened, so that a later look at sent() sees
        // only what a tap caused.
        sent();
        const uint32_t now = Logic().activity().GetServerTime();
        Logic().reincarnation().ResetData(QXGame::EReincarnateType::Girl);
        // The end of the rest goes out as an absolute server time, with 0 for no rest: restsFor
        // 600 becomes now + 600.
        deliver(Cmd::ReincarnateList, 0,
                test::u16(1) + test::u32(info.card_id) + test::u8(kOrder) + test::u32(favour) +
                    test::u32(restsFor == 0 ? 0 : now + restsFor));
        // The sample role has every girl; she alone is to be shown.
        auto& entries = Logic().reincarnation().entries;
        std::erase_if(entries, [&](const reincarnate_info& entry) { return entry.card_id != info.card_id; });
        find<QXReincarnateScene>()->OnWaitingEnd(kListWait);
        wait(1.5);
    }
    const ReinProbRecord& step() {
        const auto& girl = dynamic_cast<const SlaveCardRecord&>(*QXCardTable::getInstance()->getData(kBarista));
        // The record belongs to the step that comes next: with a count of 1 it is looked up under
        // 2.
        return *QXReincarnateProbTable::getInstance()->getRecord(girl.star, girl.quality, kOrder + 1);
    }
    static std::string percent(uint32_t tenThousandths) { return Utility::Format("%3.2f%%", tenThousandths / 100.0); }
};

TEST_F(Reincarnation, TheChanceCountsHerFavourOneMore) {
    open(0);
    // No favour still gives the first step of the line, not nothing.
    EXPECT_EQ(textOf("m_pUpProp"), percent(step().chance.low / step().favor.low));
}

TEST_F(Reincarnation, AtTheLastFavourTheChanceIsFull) {
    // One favour is added to hers before the chance is worked out, so high - 1 already reaches the
    // end of the line.
    open(step().favor.high - 1);
    EXPECT_EQ(textOf("m_pUpProp"), percent(step().chance.high));
}

TEST_F(Reincarnation, NothingIsSentWhileSheRestsOrWantsAGift) {
    open(0, 600);
    tap("onGift");
    EXPECT_TRUE(shows("进阶操作CD未到"));
    EXPECT_TRUE(sent().empty());
    wait(3);

    // Ends the rest by hand, so that the second refusal can only come from the missing gift.
    Logic().reincarnation().entries[0].end_time = 0;
    constexpr uint32_t kBalloons = 200301;
    while (role.inventory().getSCard(kBalloons)) role.inventory().consumeItemCard(kBalloons, 1);
    tap("onGift");
    wait(0.5);
    EXPECT_TRUE(shows("礼物数量不足"));
    EXPECT_TRUE(sent().empty());
}

}  // namespace
