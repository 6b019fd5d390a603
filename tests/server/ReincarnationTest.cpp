// Reincarnating a girl, as the server books it: the refusals spend nothing, and a try spends her gifts.
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "NetCards.h"
#include "QXReincarnateData.h"
#include "ServerTest.h"
#include "ValueOf.h"

using namespace test;

namespace {

// Sends reincarnation requests from a client in the game and checks the result codes, the gifts
// left and the girl's order and stats. Staged commands set her level, order and gifts and decide
// whether the next try succeeds. What must last is read after a restart and a new entry. The tests
// share the fixture's `girl`, except the last, which finds its own card.
constexpr uint32_t kDaisy = 200101;
constexpr uint32_t kRestSeconds = 3600;

class Reincarnation : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        girl = role.inventory().getGirlCard(kFirstGirlSlot)->getId();
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    // `most` is the highest order she may reach: at order 2 of 2 a try is refused. The command
    // names her by template 5001 while the requests use `girl`, so both must mean the same card.
    void grow(int level, int order, int most) {
        stage("reincarnate card 5001 " + std::to_string(level) + " " + std::to_string(order) + " " +
              std::to_string(most));
    }
    int reincarnate() { return ask(NetCards::RequestReincarnateCard(girl)); }
    const Equipment& stored() {
        restart();
        enter();
        return *role.inventory().getDCard(girl);
    }
    const reincarnate_info& listed() {
        EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::ReincarnateList)), 0);
        const auto& entries = QXGame::Logic().reincarnation().entries;
        const auto entry = std::ranges::find(entries, girl, &reincarnate_info::card_id);
        EXPECT_NE(entry, entries.end());
        return *entry;
    }

    uint32_t girl = 0;
};

TEST_F(Reincarnation, RefusalsKeepHerGiftsAndHerOrder) {
    stage("card 200101 3");
    // Order 0 of 2 leaves room, so the level of 49 is what is refused; 60 passes in the next test.
    // Level 200 then rules the level out, and order 2 of 2 is refused.
    grow(49, 0, 2);
    EXPECT_EQ(reincarnate(), 6644);
    grow(200, 2, 2);
    EXPECT_EQ(reincarnate(), 6643);
    EXPECT_EQ(ask(NetCards::RequestReincarnateCard(999)), ResultCode::NoSuchDynamicCard);
    EXPECT_EQ(owned(kDaisy), 3u);
    EXPECT_EQ(int{stored().getOrderCur()}, 2);
}

TEST_F(Reincarnation, ATrySpendsHerGiftsAndSheRestsBeforeTheNext) {
    stage("card 200101 1");
    grow(60, 0, 2);
    stage("reincarnate succeeds");
    EXPECT_EQ(reincarnate(), 0);
    EXPECT_EQ(owned(kDaisy), 0u);
    // Copied once the success has raised her stats, so the later comparison covers the failed try
    // alone.
    const RepGlmInfo before = role.inventory().getDCard(girl)->getRepGlm();

    // No gift, and resting: the rest is checked first.
    grow(90, 1, 2);
    EXPECT_EQ(reincarnate(), 6646);
    passTime(kRestSeconds + 1);
    EXPECT_EQ(reincarnate(), ResultCode::NotEnoughItems);

    stage("card 200101 1");
    stage("reincarnate fails");
    // The answer is 0 although the try fails: failure is an outcome, not a refusal, so the gift is
    // spent while her order and stats stay.
    EXPECT_EQ(reincarnate(), 0);
    const Equipment& kept = stored();
    EXPECT_EQ(int{kept.getOrderCur()}, 1);
    EXPECT_EQ(kept.getRepGlm(), before);
    EXPECT_EQ(owned(kDaisy), 0u);
    const reincarnate_info& entry = listed();
    EXPECT_GT(uint32_t{entry.favour}, 0u);  // a failure brings her closer
    EXPECT_GT(valueOf(entry.end_time), 0u);
}

TEST_F(Reincarnation, ASuccessAddsTheGainsOfTheNextOrder) {
    stage("card 200101 1");
    grow(60, 0, 2);
    const RepGlmInfo before = role.inventory().getDCard(girl)->getRepGlm();
    stage("reincarnate succeeds");
    EXPECT_EQ(reincarnate(), 0);
    const Equipment& kept = stored();
    EXPECT_EQ(int{kept.getOrderCur()}, 1);
    EXPECT_EQ(valueOf(kept.getRepGlm().a_min), before.a_min + 110);
    EXPECT_EQ(valueOf(kept.getRepGlm().a_max), before.a_max + 130);
    EXPECT_EQ(uint32_t{listed().favour}, 0u);
}

TEST_F(Reincarnation, TheFinestGirlsReachTheFifthOrder) {
    constexpr uint32_t kFinest = 11501;
    stage("card 11501");
    stage("reincarnate card 11501 200 0 5");
    const GiftRecord& wishes = *QXGirlGiftTable::getInstance()->getData(kFinest);
    uint32_t id = 0;
    for (const Card* card : role.inventory().getAllGirls())
        if (card->getTemplateId() == kFinest) id = card->getId();
    ASSERT_NE(id, 0u);
    for (int order = 1; order <= 5; ++order) {
        // A template id of 0 marks an unused gift slot. A try spends the gifts, so each pass
        // stages them again.
        for (const card_num_info& gift : wishes.gifts)
            if (gift.template_id != 0)
                stage("card " + std::to_string(gift.template_id) + " " + std::to_string(gift.count));
        stage("reincarnate succeeds");
        EXPECT_EQ(ask(NetCards::RequestReincarnateCard(id)), 0) << "order " << order;
        // Needed after the fifth try too: the request below must meet 6643, for having no order
        // left, and not 6646, for resting.
        passTime(kRestSeconds + 1);
    }
    EXPECT_EQ(ask(NetCards::RequestReincarnateCard(id)), 6643);
    restart();
    enter();
    EXPECT_EQ(int{role.inventory().getDCard(id)->getOrderCur()}, 5);
}

}  // namespace
