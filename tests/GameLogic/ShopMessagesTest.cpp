/*
 * Feeds raw server messages to the client and checks what the shop, the role and the screens make
 * of them. Bodies are put together field by field with u8, u16 and u32, and the command number
 * selects the handler. The fixture fills the goods and recharge tables first, because the handlers
 * join what the server sends with those rows. Tests about countdowns move engine::Clock by hand,
 * so the expected seconds are exact.
 */
#include "ActivityData.h"
#include "ActivityFixture.h"
#include "GetEquipData.h"
#include "QXShopData.h"
#include "ShopTables.h"

using namespace QXGame;
using namespace test;

namespace {

class ShopMessagesTest : public ActivityFixture {
protected:
    ShopMessagesTest() {
        fill<QXShopTable>({"101\t\t20\t1\t5\t140101\t0|10\t2\t2\t3\t0", "102\t\t20\t0\t0\t140102\t3|10\t2\t0\t0\t0",
                           "201\t\t6\t0\t0\t146001\t0|10\t3\t0\t0\t0", "202\t\t3\t0\t0\t146001\t0|10\t3\t0\t0\t1",
                           "10001\t\t2\t1\t1"});
        fill<QXRechargeTable>({"146001\t6\t0\t0", "146007\t12\t0\t1", "146030\t30\t0\t3"});
    }

    /// A refresh in 600 s, a week card 90000 s old with one claim, and two of goods 101 bought.
    static std::string shopInfo() { return u32(600) + zeros(12) + u32(90000) + u8(1) + u8(1) + u32(101) + u16(2); }
    // Here 36 is the recharge total, 2 the VIP level and 160 the diamond balance. The level is a
    // single byte, so three zero bytes follow it and the balance starts at offset 16.
    static std::string confirmation(uint32_t rechargeId) {
        return u32(0) + u32(rechargeId) + u32(36) + u8(2) + zeros(3) + u32(160);
    }

    QXShopData& shop = logic.shop();
};

TEST_F(ShopMessagesTest, TheShopJoinsItsTableWithThePurchases) {
    logic.activity().UpdateActvityState({{{18, 100}, {19, 100}}});
    push(0x26a0, shopInfo());
    // The row of goods 101 says 20, but the two already bought raise the price to 30, which fits
    // 20 + 2 × 5 from the same row.
    EXPECT_EQ(shop.GetSalePrice(101), 30u);
    EXPECT_EQ(std::pair(+shop.weekCard.info.age, +shop.weekCard.info.claims), std::pair(90000u, 1));
    std::vector<uint32_t> offered;
    for (const auto& [id, goods] : shop.goods)
        if (goods.available) offered.push_back(id);
    EXPECT_EQ(offered, (std::vector<uint32_t>{101, 202}));

    succeed(0x307e, u8(50) + u8(1) + u32(101));
    EXPECT_EQ(std::pair(shop.GetSaleHalfRate(101), shop.GetSaleHalfRate(102)), std::pair(50u, 100u));
    // The states pushed at the start last 100 seconds, so this step ends them. The same sale reply
    // then arrives again and must not bring the half price back.
    engine::Clock::advance(100);
    succeed(0x307e, u8(50) + u8(1) + u32(101));
    EXPECT_EQ(shop.GetSaleHalfRate(101), 100u) << "the sale is over";

    // The purchase is noted when the request is made, at the full 30 since the sale has ended. The
    // reply then completes it.
    NetWorker::RequestShopBuy(101, 1);
    EXPECT_EQ(std::pair(logic.lastPurchase.goodsName, logic.lastPurchase.price), std::pair(std::string("140101"), 30u));
    succeed(0x26a3, u32(101) + u32(70) + u8(3) + u8(1) + item(kNote));
    EXPECT_EQ(std::pair(role.getDiamond(), owned(kNote)), std::pair(70u, 1u));
    EXPECT_FALSE(shop.goods.at(101).available) << "its limit is reached";
    EXPECT_EQ(log.errors(), "");
}

TEST_F(ShopMessagesTest, ARefreshIsAskedForOnceWhenItIsDue) {
    // The first call sends a request, and the second finds it still unanswered.
    EXPECT_TRUE(shop.CheckUpdate());
    EXPECT_FALSE(shop.CheckUpdate());
    shop.shopOpen = true;
    succeed(0x26a0, shopInfo());
    // The reply set a refresh in 600 seconds: at 599 nothing is due, one second later it is. The
    // two messages counted below are the first request and this one.
    engine::Clock::advance(599);
    EXPECT_FALSE(shop.CheckUpdate());
    engine::Clock::advance(1);
    EXPECT_TRUE(shop.CheckUpdate());
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(ShopMessagesTest, OnlyPlainRechargesRaiseTheVipLevel) {
    shop.pendingBill.recharge_id = 146007;
    succeed(0x26a6, u32(146007) + u32(77) + u32(88));
    EXPECT_EQ(std::pair(+shop.pendingBill.order_number, +shop.pendingBill.order_extra), std::pair(77u, 88u));

    push(0x26a7, confirmation(146007));
    EXPECT_EQ(flown(), std::vector{60});
    EXPECT_EQ(seen.notices, std::vector<std::string>{"充值已到账，祝玩的开心！"});
    // Both card confirmations carry a total of 36 and level 2 as well, yet the role must take
    // neither from them. They start a week card with 7 claims left and a month card with 30.
    push(0x26a7, confirmation(146030));
    uint32_t wait = 0;
    EXPECT_EQ(std::pair(shop.GetWeekLeftCount(wait), shop.GetMonthLeftCount(wait)), std::pair(7u, 30u));
    EXPECT_FALSE(role.isVipUser() || role.IsRecharged());

    push(0x26a7, confirmation(146001));
    EXPECT_EQ(std::tuple(role.getDiamond(), role.getRecharge(), +role.getVipLevel(), +role.record().first_recharge),
              std::tuple(160u, 36u, 2, 146001u));
    EXPECT_FALSE(role.getUserFlag(0x80000));
}

TEST_F(ShopMessagesTest, ClaimsPayDiamondsAndMoveTheirOwnCard) {
    push(0x26b2, u8(0) + u32(200) + u8(0));
    EXPECT_EQ(+shop.monthCard.info.age, 200u);
    // The two replies have the same layout: balance, card age, claims made. The month card's comes
    // first, so the week card's raises the balance from 130 to 150 and 20 diamonds fly.
    succeed(0x26b4, u32(130) + u32(300) + u8(1));
    succeed(0x26b1, u32(150) + u32(400) + u8(2));
    EXPECT_EQ(flown(), std::vector{20});
    EXPECT_EQ(std::tuple(role.getDiamond(), +shop.monthCard.info.claims, +shop.weekCard.info.claims),
              std::tuple(150u, 1, 2));
}

TEST_F(ShopMessagesTest, PoolStatesLandInTheirSlotsAndNowhereElse) {
    std::string sevenPools = u8(7);
    // Seven pools are sent though the client has six slots, and the seventh must be dropped
    // without an error. Slot n starts with 100 + n seconds and a guarantee of n, so a value in the
    // wrong slot shows.
    for (uint32_t slot = 0; slot < 7; ++slot) sevenPools += u32(100 + slot) + u32(slot);
    push(0x26ab, sevenPools);
    push(0x26ad, u8(1) + u8(0) + u32(500) + u32(40));
    push(0x26ad, u8(2) + u8(1) + u32(600) + u32(20));
    EXPECT_EQ(log.errors(), "");
    // This pair of leading bytes fits no slot: an error is logged, and neither 700 nor 99 may turn
    // up below.
    push(0x26ad, u8(3) + u8(1) + u32(700) + u32(99));
    EXPECT_NE(log.errors(), "");

    engine::Clock::advance(101);
    shop.UpdateTime();
    std::vector<std::pair<uint32_t, uint32_t>> pools;
    for (const SDrawPool& pool : shop.pools) pools.emplace_back(pool.freePick.seconds, pool.guarantee);
    // After 101 seconds, slots 0 and 1 stand at 0 rather than below it, and slots 3 and 5 have 103
    // - 101 = 2 and 105 - 101 = 4 left. The single states went to slot 4 (500 - 101 = 399) and
    // slot 2 (600 - 101 = 499).
    EXPECT_EQ(pools, (decltype(pools){{0, 0}, {0, 1}, {499, 20}, {2, 3}, {399, 40}, {4, 5}}));
}

TEST_F(ShopMessagesTest, APickNeverLowersThePoints) {
    const auto pick = [](uint32_t points) {
        return hex("00 01 02") + u32(points) + u32(0) + u32(40) + u8(2) + item(kNote) + item(kLantern);
    };
    succeed(0x26b0, pick(15));
    ASSERT_EQ(flown(), std::vector{15});
    EXPECT_EQ(seen.flies[0].name, "积分");
    // A lower total of points is not taken over, and nothing flies. The items of the reply still
    // count, so the role ends with two notes.
    succeed(0x26b0, pick(5));
    EXPECT_TRUE(seen.flies.empty() && seen.rewardViews.empty());
    EXPECT_EQ(std::tuple(role.getExchangePoint(ExchangePointTypeEnum::GirlPoints), role.getDiamond(), owned(kNote)),
              std::tuple(15u, 40u, 2u));
    // The list holds the last pick's cards, not those of both picks.
    EXPECT_EQ(shop.drawnCards, (std::vector{kNote, kLantern}));
}

TEST_F(ShopMessagesTest, ARefusedExchangeShowsNoCard) {
    struct : ExchangeScreen {
        void run(const card_goods_list& list) override { goods = list.goods.size(); }
        void runExchange(const exchange_goods_res& answer) override { won = answer.card_id; }
        size_t goods = 0;
        uint32_t won = 0;
    } screen;
    UI().exchange = &screen;
    // The offered goods name card 5001, so its row has to be in the table before the list arrives.
    ASSERT_TRUE(QXCardTable::getInstance()->addRow("5001\t2\tgirl\t0\t\t1\t1\t1\t1\t0\t1\t0\t0\t200"));
    const std::string goods = u8(1) + u32(5001) + u32(9) + zeros(16);
    succeed(0x2860, u8(1) + goods);
    succeed(0x2860, u8(2) + goods);
    EXPECT_EQ(screen.goods, 1u);

    for (const uint8_t kind : {1, 2}) {
        const std::string exchanged = u8(kind) + u32(9) + u32(700 + kind) + u32(33);
        // The refusal carries the full body of a success, so a handler that read the body before
        // the result would hand out the card. The same body then arrives with success.
        answer(0x2861, 4995, exchanged);
        EXPECT_EQ(seen.waitEnded, 4995);
        EXPECT_NE(screen.won, 700u + kind);
        EXPECT_FALSE(role.inventory().getDCard(700 + kind));
        succeed(0x2861, exchanged);
    }
    // The exchange of kind 2 put card 702 into the inventory without calling runExchange, so the
    // screen still has 701 from kind 1.
    EXPECT_EQ(screen.won, 701u);
    EXPECT_TRUE(role.inventory().getDCard(702));
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::CardPoints), 33u);

    // No exchange has kind 3, so the wait ends with 3997 although the server's result was 0.
    answer(0x2861, 0, u8(3) + zeros(12));
    EXPECT_EQ(seen.waitEnded, 3997);
}

}  // namespace
