// The card buildings and the rebate exchange, as the server books them.
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "NetCardShop.h"
#include "NetShop.h"
#include "ServerTest.h"
#include "ShopRecords.h"
#include "ValueOf.h"

using namespace test;

namespace {

// The building types that the tests use; the first sells its cards in pairs.
enum Type : uint8_t { kHouseInvest = 1, kEducation = 4 };
constexpr uint32_t kLevelOnePrice = 300, kDegree = 120101;

// A tray holds bought cards until they are picked up or sold. The tests enter a building, buy into
// its tray and then empty it, reading the client's view through shop() and checking coins and
// cards after a restart where something must last.
class CardBuildings : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        stage("coins 10000");
    }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    QXGame::GetEquipData& shop() { return QXGame::Logic().cardShop(); }
    int enterBuilding(uint8_t type) {
        // The client's data has to name the building as well, as the request alone does not set it
        // here.
        shop().building = type;
        return ask(NetCardShop::RequestEnterBuyEquip(type));
    }
    int buy(uint8_t button = 1) { return ask(NetCardShop::RequestBuyCard(button)); }
    std::vector<uint32_t> goodsIds() {
        std::vector<uint32_t> ids;
        // The requests name cards by goods id, which belongs to the tray's entry, and not by the
        // template id that owned() counts.
        for (const ge_card_info& card : shop().tray) ids.push_back(uint32_t{card.goods_id});
        return ids;
    }
    void selectAll() {
        // The selection holds places in the tray, while the request carries goods ids. Both have
        // to cover the same cards, so selectAll() goes with goodsIds().
        shop().selection.clear();
        for (int i = 0; i < std::ssize(shop().tray); ++i) shop().selection.push_back(i);
    }
};

TEST_F(CardBuildings, RefusalsSpendNothing) {
    // Nothing can be bought before a building has been entered.
    EXPECT_EQ(buy(), ResultCode::CardShopNotLoaded);
    EXPECT_EQ(enterBuilding(9), ResultCode::CardShopTypeMismatch);
    ASSERT_EQ(enterBuilding(kEducation), 0);
    EXPECT_EQ(shop().openPrice, 1);
    EXPECT_EQ(buy(6), ResultCode::WrongCardShopIndex);
    // Picks a button that does not belong to the price on offer: with openPrice 1 it is button 2,
    // and with openPrice 2 button 3.
    EXPECT_EQ(buy(shop().openPrice == 2 ? 3 : 2), ResultCode::WrongCardShopIndex);
    // One coin below the price of 300.
    stage("coins 299");
    EXPECT_EQ(buy(), ResultCode::NotEnoughCoins);
    EXPECT_EQ(ask(NetCardShop::RequestSaleCards({12345})), ResultCode::NoSuchCardShopCard);
    EXPECT_EQ(ask(NetCardShop::RequestEquipCMDHouseUpLevel(kHouseInvest)), ResultCode::RoleLevelTooLow);
    EXPECT_TRUE(shop().tray.empty());
    EXPECT_EQ(role.getCoin(), 299u);
}

TEST_F(CardBuildings, ATrayIsKeptAndNeverPassesFourteen) {
    ASSERT_EQ(enterBuilding(kEducation), 0);
    ASSERT_EQ(buy(), 0);
    EXPECT_EQ(role.getCoin(), 10000 - kLevelOnePrice);
    // One point for each 100 coins spent, so 3 here.
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::CardPoints), kLevelOnePrice / 100);
    ASSERT_EQ(shop().tray.size(), 1u);
    // Copied, because the tray is loaded anew after the restart.
    const ge_card_info bought = shop().tray[0];

    restart();
    enter();
    ASSERT_EQ(enterBuilding(kEducation), 0);
    ASSERT_EQ(shop().tray.size(), 1u);
    // The goods id must last too, since a pick-up or a sale names the card by it.
    EXPECT_EQ(valueOf(shop().tray[0].goods_id), valueOf(bought.goods_id));
    EXPECT_EQ(valueOf(shop().tray[0].template_id), valueOf(bought.template_id));

    // A pair building with room for one brings one, and a full tray buys nothing.
    stage("buildings tray 1 13 140101");
    ASSERT_EQ(enterBuilding(kHouseInvest), 0);
    const uint32_t coins = role.getCoin();
    ASSERT_EQ(buy(), 0);
    EXPECT_EQ(shop().tray.size(), 14u);
    EXPECT_EQ(buy(), ResultCode::TooManyCardsBought);
    // The purchase cut down to one card still cost the full 300, and the refused one cost nothing.
    EXPECT_EQ(role.getCoin(), coins - kLevelOnePrice);
}

TEST_F(CardBuildings, APickUpTakesEveryListedCardAndASaleRefundsHalf) {
    // The staged tray is longer than the fourteen that buying stops at, which shows that a pick-up
    // takes a list of any such length whole.
    stage("buildings tray 4 20 120101");
    ASSERT_EQ(enterBuilding(kEducation), 0);
    ASSERT_EQ(shop().tray.size(), 20u);
    const uint32_t before = owned(kDegree);
    selectAll();
    ASSERT_EQ(ask(NetCardShop::RequestAdoptCards(goodsIds())), 0);
    EXPECT_TRUE(shop().tray.empty());
    restart();
    enter();
    EXPECT_EQ(owned(kDegree), before + 20);

    ASSERT_EQ(enterBuilding(kEducation), 0);
    // The pick-up emptied the tray, so the sale below is of this one card and refunds 150 of its
    // 300 coins.
    ASSERT_EQ(buy(), 0);
    const uint32_t coins = role.getCoin();
    selectAll();
    ASSERT_EQ(ask(NetCardShop::RequestSaleCards(goodsIds())), 0);
    EXPECT_EQ(role.getCoin(), coins + kLevelOnePrice / 2);
    EXPECT_TRUE(shop().tray.empty());
}

TEST_F(CardBuildings, ALevelNeedsTheRoleLevelAndItsCoins) {
    // The role level is met first, so that only the coins can be the cause of the refusal. At
    // 99999 one is missing, and at 100000 all are spent.
    stage("level 50");
    stage("coins 99999");
    EXPECT_EQ(ask(NetCardShop::RequestEquipCMDHouseUpLevel(kHouseInvest)), ResultCode::NotEnoughCoins);
    stage("coins 100000");
    ASSERT_EQ(ask(NetCardShop::RequestEquipCMDHouseUpLevel(kHouseInvest)), 0);
    restart();
    enter();
    EXPECT_EQ(int{role.getGetEquipLevel(kHouseInvest)}, 2);
    EXPECT_EQ(role.getCoin(), 0u);
}

TEST_F(CardBuildings, TheExchangeDebitsItsPriceAndKeepsTheRolledAttributes) {
    ASSERT_EQ(ask(NetShop::RequestCardGoodsList()), 0);
    const auto& goods = shop().exchangeGoods;
    ASSERT_FALSE(goods.empty());
    // Copied, because goods refers to the client's live list, which later replies may change.
    const one_prop_reward offered = goods[0];
    const uint32_t price = QXExchangePointTable::getInstance()->getData(offered.template_id)->points;
    // One point short of the price.
    stage("coupons " + std::to_string(price - 1));
    EXPECT_EQ(ask(NetShop::RequestExchangeGirlGoods({kCardGoods, offered.card_id})),
              ResultCode::NotEnoughExchangePoints);
    EXPECT_EQ(ask(NetShop::RequestExchangeGirlGoods({kGirlGoods, offered.card_id})), ResultCode::NoSuchCard)
        << "the goods of one exchange are unknown to the other";

    stage("coupons " + std::to_string(price + 5));
    const uint32_t before = owned(offered.template_id);
    ASSERT_EQ(ask(NetShop::RequestExchangeGirlGoods({kCardGoods, offered.card_id})), 0);
    // The price is taken from price + 5, which leaves 5, and the same 5 must be found after the
    // restart.
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::CardPoints), 5u);
    restart();
    enter();
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum::CardPoints), 5u);
    EXPECT_EQ(owned(offered.template_id), before + 1);
    // The role may own several cards of this template, so it is enough that one of them has the
    // attributes that were on offer. Cards with other attributes do not fail the test.
    bool kept = false;
    for (const Card* card : role.inventory().getCardsByTemplateId(offered.template_id))
        kept = kept || RepGlmInfo(card->asEquipment()->getRepGlm()) == RepGlmInfo(offered.attributes);
    EXPECT_TRUE(kept);
}

}  // namespace
