// Girls for girl points: up to six are offered, each rolled once, so that every card handed over is the one shown.
// The card-point exchange serves the two commands and hands this kind over (Exchanges.h).

#include "CardTables.h"
#include "ExchangeTables.h"
#include "Exchanges.h"
#include "Feature.h"
#include "ShopRecords.h"

namespace server {
namespace {

constexpr size_t kMostGoods = 6;
constexpr auto kGirlPoints = ExchangePointTypeEnum::GirlPoints;

struct GirlGoods {
    static constexpr auto kName = "girlGoods";
    /// By goods id, which is the girl's template id; the card id is given when she is taken.
    std::vector<one_prop_reward> offer;
    WIRE_FIELDS(offer)
};

/// The first girls of the points table, each rolled once and kept on offer.
std::vector<one_prop_reward>& offerOf(Player& player) {
    auto& offer = player.state<GirlGoods>().offer;
    if (!offer.empty()) return offer;
    for (const ExchangePointRecord& row : QXExchangePointTable::getInstance()->rows()) {
        if (offer.size() >= kMostGoods) break;
        const CardRecord* card = QXCardTable::getInstance()->getData(row.id);
        if (!card || !QXCardType::isGirlType(card->type)) continue;
        one_prop_reward girl = player.roll(row.id);
        girl.card_id = 0;
        offer.push_back(girl);
    }
    return offer;
}

void stagePoints(Player& player, Words& words) {
    Role& role = player.role();
    role.setExchangePoint(kGirlPoints, static_cast<uint32_t>(words.newValue(role.getExchangePoint(kGirlPoints))));
}

const Feature girlExchange([](Routes& routes) { routes.word("girl-points", "N|+N|-N", stagePoints); });

}  // namespace

card_goods_list listGirlGoods(Player& player) {
    card_goods_list goods{.kind = kGirlGoods};
    for (const one_prop_reward& girl : offerOf(player))
        goods.goods.push_back(
            {.template_id = girl.template_id, .card_id = girl.template_id, .attributes = girl.attributes});
    return goods;
}

exchange_goods_res exchangeGirl(Player& player, const exchange_goods_req& request) {
    auto& offer = offerOf(player);
    const auto girl =
        std::ranges::find(offer, uint32_t{request.goods_id}, [](const one_prop_reward& g) { return +g.template_id; });
    require(girl != offer.end(), ResultCode::NoSuchCard);
    const ExchangePointRecord& row =
        found(QXExchangePointTable::getInstance()->getData(girl->template_id), ResultCode::NoSuchCard);

    Role& role = player.role();
    require(role.getExchangePoint(kGirlPoints) >= row.points, ResultCode::NotEnoughExchangePoints);
    role.setExchangePoint(kGirlPoints, role.getExchangePoint(kGirlPoints) - row.points);
    one_prop_reward card = player.roll(girl->template_id);
    card.attributes = girl->attributes;
    player.grantRolled(card);
    // She stays on offer as listed: the client files the next one with the attributes of the list it holds.
    return {kGirlGoods, request.goods_id, card.card_id, role.getExchangePoint(kGirlPoints)};
}

}  // namespace server
