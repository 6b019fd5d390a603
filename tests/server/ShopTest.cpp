/*
 * Buys, picks and recharges through the client's requests and checks result codes, diamonds and
 * goods. Each test starts from a new role with 1000 diamonds, and the expected balances are worked
 * out from that sum. A recharge takes two steps: order() gets a number over the game connection,
 * and pay() reports that number as paid over the web. Where a test restarts and enters again, it
 * checks what the server has saved.
 */
#include "CardTables.h"
#include "Encoding.h"
#include "Format.h"
#include "QXShopData.h"
#include "ServerTest.h"

namespace {

constexpr uint32_t kCoinChest = 101, kNoodles = 102, kLunchBox = 109, kRenameCard = 301, kSmallRecharge = 401;
constexpr uint32_t kBronzePackage = 501;
constexpr uint32_t kSixtyDiamonds = 146001, kHalfPriceSixty = 146101, kWeekCard = 146201, kMonthCard = 146202;
constexpr uint32_t kDay = 24 * 3600;

class Shop : public test::ServerTest {
protected:
    Shop() {
        enterNewRole();
        stage("diamonds 1000");
    }

    int buy(uint32_t goodsId, uint8_t count) { return ask(NetWorker::RequestShopBuy(goodsId, count)); }
    int pick(bool ten) { return ask(NetWorker::RequestFlashCard({pick_card_res::kGirlPool, 0, ten})); }
    const QXGame::SDrawPool& pool() { return logic.shop().pools[QXGame::QXShopData::kFirstGirlPool]; }

    uint32_t order(uint32_t rechargeId) {
        logic.shop().pendingBill = {rechargeId, 0, 0};
        EXPECT_EQ(ask(NetWorker::RequestBillRechange(rechargeId)), 0);
        return logic.shop().pendingBill.order_number;
    }
    // Takes the role and the order number from the caller, so that a pair that does not belong
    // together can be reported too. It settles before returning, so a credit to the role in the
    // game has arrived by then.
    std::string pay(uint32_t roleId, uint32_t orderNumber) {
        const std::string report = Utility::Format(R"({"p":5, "a":1, "r":%u, "b":%u, "s":3})", roleId, orderNumber);
        const std::string answer = reportPaid(Utility::Base64Encode(report));
        settle();
        return answer;
    }
};

TEST_F(Shop, RefusesWhatIsNotOnOffer) {
    // Each row fails for one reason: an unknown id, a recharge sent as shop goods, a count of
    // zero, more pieces than may be bought, eleven pieces that cost more than 1000 diamonds, and a
    // package above the role's VIP level.
    const struct {
        uint32_t goods;
        uint8_t count;
        int code;
    } cases[] = {{999, 1, ResultCode::NoSuchGoods},
                 {kSmallRecharge, 1, ResultCode::NoSuchGoods},
                 {kCoinChest, 0, ResultCode::NoSuchGoods},
                 {kLunchBox, 6, ResultCode::PurchaseLimitReached},
                 {kRenameCard, 11, ResultCode::NotEnoughDiamonds},
                 {kBronzePackage, 1, ResultCode::VipLevelTooLow}};
    for (const auto& [goods, count, code] : cases) EXPECT_EQ(buy(goods, count), code) << goods;
    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 1000u);
}

TEST_F(Shop, ChargesTheShownPriceForEveryPieceAndForgetsTheRiseOvernight) {
    EXPECT_EQ(buy(kNoodles, 4), 0);
    // Four pieces cost 80 together. The next one is shown at 25, also after a restart, and a day
    // later a piece costs 20 again: 920 - 20 = 900.
    EXPECT_EQ(role.getDiamond(), 920u);
    restart();
    enter();
    EXPECT_EQ(logic.shop().GetSalePrice(kNoodles), 25u);

    passTime(kDay);
    EXPECT_EQ(buy(kNoodles, 1), 0);
    EXPECT_EQ(role.getDiamond(), 900u);
}

TEST_F(Shop, SellsAVipPackageOnceForAll) {
    stage("vip 1");
    EXPECT_EQ(buy(kBronzePackage, 1), 0);
    EXPECT_EQ(owned(141501), 2u);
    // A day brings the noodles' price down again, but it does not put the package back on sale.
    passTime(kDay);
    EXPECT_EQ(buy(kBronzePackage, 1), ResultCode::VipTradeRepeated);
}

TEST_F(Shop, CreditsOnlyARolesOwnOrderAlsoWhileItIsAway) {
    // Both are read before the logout, because role belongs to the other account afterwards.
    const uint32_t payer = role.GetRoleID(), number = order(kSixtyDiamonds);
    logOut();
    enterNewRole("阿文", "other");
    EXPECT_EQ(pay(role.GetRoleID(), number), "400");
    EXPECT_EQ(pay(payer, number + 1), "400");
    // Signed correctly like the others, so it is refused for its content.
    EXPECT_EQ(reportPaid("not an order"), "400");
    EXPECT_EQ(pay(payer, number), "credited");
    EXPECT_EQ(pay(payer, number), "already credited");

    restart();
    enter();
    // The order was reported paid twice but counts once: 1000 + 60, not 1120.
    EXPECT_EQ(role.getDiamond(), 1060u);
    EXPECT_EQ(role.getVipLevel(), 1);
    EXPECT_EQ(uint32_t{role.record().first_recharge}, kSixtyDiamonds);
}

TEST_F(Shop, PeriodCardsOutlastARestartAndAreNoRecharge) {
    for (const uint32_t card : {kWeekCard, kMonthCard}) pay(role.GetRoleID(), order(card));
    restart();
    enter();
    uint32_t wait = 0;
    EXPECT_EQ(logic.shop().GetWeekLeftCount(wait), 7u);
    EXPECT_EQ(logic.shop().GetMonthLeftCount(wait), 30u);
    EXPECT_FALSE(role.IsRecharged());
    EXPECT_EQ(ask(NetWorker::RequestBillRechange(kWeekCard)), ResultCode::WeekCardAlreadyBought);
    EXPECT_EQ(ask(NetWorker::RequestBillRechange(kHalfPriceSixty)), ResultCode::ShopGoodsChanged);
}

TEST_F(Shop, APickIsFreeOnceACountdownAndEveryTenthIsFine) {
    EXPECT_EQ(pick(false), 0);
    EXPECT_EQ(role.getDiamond(), 1000u);
    EXPECT_NEAR(pool().freePick.seconds, 3600, 2);

    while (pool().guarantee != 1) ASSERT_EQ(pick(false), 0);
    // The first pick was free and eight cost 20 each. That makes nine, so a guarantee of 1 means
    // that the next pick is the tenth.
    EXPECT_EQ(role.getDiamond(), 1000u - 8 * 20);

    // Three seconds short of the 3600, yet the pick is still free: the balance stays at 840.
    passTime(3597);  // within the slack
    EXPECT_EQ(pick(false), 0);
    EXPECT_EQ(role.getDiamond(), 1000u - 8 * 20);
    EXPECT_GE(QXCardTable::getInstance()->getCardQuality(logic.shop().drawnCards.at(0)), 2);
    EXPECT_EQ(ask(NetWorker::RequestFlashCard({2, 0, 0})), ResultCode::NoSuchFlashAction);
}

TEST_F(Shop, ATenPickPutsElevenCardsInThePackage) {
    const size_t before = role.inventory().getAllDCards().size();
    EXPECT_EQ(pick(true), 0);
    restart();
    enter();
    // Ten picks at 20 cost 200, and the eleventh card comes on top.
    EXPECT_EQ(role.getDiamond(), 800u);
    EXPECT_EQ(role.inventory().getAllDCards().size(), before + 11);
}

}  // namespace
