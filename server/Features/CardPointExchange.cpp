// The card-point exchange: equipment cards, rolled ahead so that each shows what it will be, for the rebate coupons
// of the card buildings. The girls' goods of the same two commands are handed to the girl exchange (Exchanges.h).

#include "CardTables.h"
#include "ExchangeTables.h"
#include "Exchanges.h"
#include "Feature.h"
#include "ShopRecords.h"

namespace server {
namespace {

struct Goods {
    uint32_t goodsId = 0;
    uint32_t templateId = 0;
    uint32_t aMin = 0, aMax = 0, bMin = 0, bMax = 0;
};

// Kept per player, so that the attributes shown in the list are still there when the goods are
// taken. Ids are counted up before use, so the first is 1 and 0 is never given out.
struct CardExchange {
    static constexpr auto kName = "card exchange";
    std::vector<Goods> goods;
    uint32_t lastGoodsId = 0;
    WIRE_FIELDS(goods, lastGoodsId)
};

// Only the attribute ranges of this trial card are kept; it is not granted. The card that the
// player gets is rolled anew in exchange.
Goods rollGoods(Player& player, uint32_t templateId) {
    const one_prop_reward card = player.roll(templateId);
    return {.goodsId = ++player.state<CardExchange>().lastGoodsId,
            .templateId = templateId,
            .aMin = card.attributes.a_min,
            .aMax = card.attributes.a_max,
            .bMin = card.attributes.b_min,
            .bMax = card.attributes.b_max};
}

/// The equipment of the price table, one goods each, rolled once: every card taken from it is alike.
std::vector<Goods>& goodsOf(Player& player) {
    // The list is filled on demand, by listing or by exchanging, whichever comes first. A row
    // added to the price table later gets its goods at the next call, while those already rolled
    // keep their ids and attributes.
    CardExchange& exchange = player.state<CardExchange>();
    for (const ExchangePointRecord& row : QXExchangePointTable::getInstance()->rows()) {
        const CardRecord* card = QXCardTable::getInstance()->getData(row.id);
        // The price table also has rows that are not equipment cards; these are passed over here.
        if (!card || !QXCardType::isSlaveType(card->type)) continue;
        if (std::ranges::find(exchange.goods, row.id, &Goods::templateId) == exchange.goods.end())
            exchange.goods.push_back(rollGoods(player, row.id));
    }
    return exchange.goods;
}

// The values are matched by position, so their order must follow the fields of one_prop_reward and
// its attributes.
one_prop_reward wireOf(const Goods& goods) {
    return {goods.templateId, goods.goodsId, {goods.aMin, goods.aMax, goods.bMin, goods.bMax}};
}

card_goods_list listGoods(Player& player, uint8_t kind) {
    if (kind == kGirlGoods) return listGirlGoods(player);
    require(kind == kCardGoods, ResultCode::NoSuchExchange);
    card_goods_list list{.kind = kind, .goods = {}};
    for (const Goods& goods : goodsOf(player)) list.goods.push_back(wireOf(goods));
    return list;
}

uint32_t priceOf(uint32_t templateId) {
    const ExchangePointRecord* row = QXExchangePointTable::getInstance()->getData(templateId);
    return row ? row->points : 0;
}

exchange_goods_res exchange(Player& player, const exchange_goods_req& request) {
    if (request.kind == kGirlGoods) return exchangeGirl(player, request);
    require(request.kind == kCardGoods, ResultCode::NoSuchExchange);
    std::vector<Goods>& all = goodsOf(player);
    const auto goods = std::ranges::find(all, uint32_t{request.goods_id}, &Goods::goodsId);
    require(goods != all.end(), ResultCode::NoSuchExchange);
    // The price is read from the table at the time of the exchange, not stored with the goods, so
    // a changed price also holds for goods rolled earlier. This comes before the roll and the
    // grant, so that a refused request yields no card.
    require(player.role().checkExchangePoint(ExchangePointTypeEnum::CardPoints, priceOf(goods->templateId), true),
            ResultCode::NotEnoughExchangePoints);

    // The new roll supplies the rest of the card, but its attributes are overwritten with those
    // the list showed. The goods stay in the list and can be taken again.
    one_prop_reward card = player.roll(goods->templateId);
    card.attributes = wireOf(*goods).attributes;
    player.grantRolled(card);
    // The result is dropped, since this reply names the card by its id instead of listing rewards.
    player.takeRewards();
    return {.kind = kCardGoods,
            .goods_id = request.goods_id,
            .card_id = card.card_id,
            .points = player.role().getExchangePoint(ExchangePointTypeEnum::CardPoints)};
}

/// `coupons N` sets the rebate coupons.
void stageCoupons(Player& player, Words& words) {
    player.role().setExchangePoint(ExchangePointTypeEnum::CardPoints, words.number());
}

const Feature cardPointExchange([](Routes& routes) {
    routes.request(Cmd::ExchangeGoodsList, listGoods);
    routes.request(Cmd::ExchangeGoods, exchange);
    routes.word("coupons", "N", stageCoupons);
});

}  // namespace
}  // namespace server
