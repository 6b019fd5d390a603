/*
 * Buys girls with exchange points and checks that the card bought is the one the list showed, on
 * the client and again after a restart. The requests go out through NetWorker, and the answers
 * come back to a screen object that the fixture registers. The last test takes that screen away,
 * to show that the card arrives without it.
 */
#include <algorithm>

#include "RepGlmInfo.h"
#include "ServerTest.h"
#include "ShopRecords.h"
#include "ValueOf.h"

namespace {

constexpr uint32_t kCheapest = 11004, kCheapestPrice = 100;

// Stands in for the exchange screen and keeps the last list and the last answer for the tests to
// read.
struct Answers : QXGame::ExchangeScreen {
    void run(const card_goods_list& list) override { goods = list; }
    void runExchange(const exchange_goods_res& answer) override { exchanged = answer; }

    card_goods_list goods{};
    exchange_goods_res exchanged{};
};

class GirlExchange : public test::ServerTest {
protected:
    GirlExchange() {
        enterNewRole();
        QXGame::UI().exchange = &told;
    }
    // The registered pointer leads into this fixture, so it is cleared before told is destroyed.
    ~GirlExchange() override { QXGame::UI().exchange = nullptr; }

    int exchange(uint32_t goodsId) { return ask(NetWorker::RequestExchangeGirlGoods({kGirlGoods, goodsId})); }
    void reenter() {
        restart();
        enter();
        // Registered again so that later answers reach told, also when a test had taken the screen
        // away.
        QXGame::UI().exchange = &told;
    }

    Answers told;
};

TEST_F(GirlExchange, AGirlIsPaidForWithPointsAndArrivesAsShown) {
    ASSERT_EQ(ask(NetWorker::RequestGirlGoodsList()), 0);
    ASSERT_EQ(valueOf(told.goods.kind), kGirlGoods);
    ASSERT_GE(told.goods.goods.size(), 1u);
    EXPECT_LE(told.goods.goods.size(), 6u);
    const one_prop_reward girl = told.goods.goods.at(0);
    EXPECT_EQ(valueOf(girl.template_id), kCheapest);

    // One point less than the price, so the refusal comes from the price alone.
    stage("girl-points 99");
    EXPECT_EQ(exchange(girl.card_id), ResultCode::NotEnoughExchangePoints);
    EXPECT_EQ(exchange(12345), ResultCode::NoSuchCard);
    // Two of her: each card is the one that the list showed, the same on the client as on the server.
    stage("girl-points 250");
    std::vector<std::pair<uint32_t, RepGlmInfo>> filed;
    for (int times = 0; times < 2; ++times) {
        ASSERT_EQ(exchange(girl.card_id), 0);
        const Equipment* card = role.inventory().getDCard(told.exchanged.card_id);
        ASSERT_TRUE(card);
        // The attributes are kept by value, because the card is looked up anew after the restart.
        filed.emplace_back(valueOf(told.exchanged.card_id), card->getRepGlm());
        EXPECT_EQ(valueOf(card->getRepGlm().a_max), valueOf(RepGlmInfo(girl.attributes).a_max));
    }
    // Two girls at 100 points take 250 down to 50.
    EXPECT_EQ(valueOf(told.exchanged.points), 250 - 2 * kCheapestPrice);

    reenter();
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::GirlPoints), 250 - 2 * kCheapestPrice);
    for (const auto& [cardId, attributes] : filed) {
        const Equipment* card = role.inventory().getDCard(cardId);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getTemplateId(), kCheapest);
        EXPECT_EQ(card->getRepGlm(), attributes) << cardId;
    }
}

/// The card is the role's once the answer is read, though the screen that asked was closed before it came.
TEST_F(GirlExchange, AGirlPaidForIsInTheClientsCardsWhenTheScreenIsGone) {
    const auto copies = [this] {
        // Counted by template, since without a screen the new card's id never reaches told.
        return std::ranges::count(role.inventory().getAllDCards(), kCheapest, &Equipment::getTemplateId);
    };
    ASSERT_EQ(ask(NetWorker::RequestGirlGoodsList()), 0);
    const one_prop_reward girl = told.goods.goods.at(0);
    const auto before = copies();
    stage("girl-points 250");
    // Cleared before the request, so there is no screen when the answer is read.
    QXGame::UI().exchange = nullptr;
    ASSERT_EQ(exchange(girl.card_id), 0);
    EXPECT_EQ(copies(), before + 1);
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::GirlPoints), 250 - kCheapestPrice);

    reenter();
    EXPECT_EQ(copies(), before + 1);
}

}  // namespace
