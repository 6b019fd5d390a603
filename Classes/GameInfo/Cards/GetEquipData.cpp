/*
 * Keeps the tray of bought cards in line with the replies to buying, selling and picking up. A
 * sale goes by the selected tray positions, while an adoption goes by goods id. Neither clears the
 * selection, which is the screen's to set.
 */
#include "GetEquipData.h"

#include <algorithm>
#include <set>

#include "Role.h"
#include "engine/Log.h"

namespace QXGame {

void GetEquipData::InitData(const ge_card_list& list) {
    ENGINE_CHECK(list.building == building);
    building = list.building;
    openPrice = list.open_price;
    tray = list.cards;
}

void GetEquipData::AddCards(const buy_action_res& purchase) {
    openPrice = purchase.open_price;
    Role::getInstance()->setCoin(purchase.coins);
    tray.insert(tray.end(), purchase.cards.begin(), purchase.cards.end());
}

void GetEquipData::ProcessSale(const sale_action_res& sale) {
    // The new balance is taken before the selection is checked, so the coins follow the server
    // even when the selection cannot be used. The set below also drops repeats: a selection of 1,
    // 3, 1 removes position 3 and then 1.
    Role::getInstance()->setCoin(sale.coins);
    if (!ENGINE_CHECK(HasSelection())) return;

    // From the back, so that the positions still to come stay what they were.
    for (const int position : std::set<int, std::greater<>>(selection.begin(), selection.end()))
        if (ENGINE_CHECK(position >= 0 && position < std::ssize(tray))) tray.erase(tray.begin() + position);
}

void GetEquipData::ProcessAdopt(const adopt_action_res& adopted) {
    if (!ENGINE_CHECK(HasSelection())) return;

    for (const adopted_card_info& entry : adopted) {
        const auto card =
            std::ranges::find_if(tray, [&](const ge_card_info& offer) { return offer.goods_id == entry.goods_id; });
        if (!ENGINE_CHECK(card != tray.end())) continue;
        Role::getInstance()->addCard(card->template_id, entry.card_id, RepGlmInfo(card->attributes));
        // Comes last, since the erase ends the life of the offer that addCard was just given.
        tray.erase(card);
    }
}

void GetEquipData::InitExchangeGoods(std::span<const one_prop_reward> goods) {
    if (!goods.empty()) exchangeGoods.assign(goods.begin(), goods.end());
}

const one_prop_reward* GetEquipData::GetGoodsByID(uint32_t goodsId) const {
    const auto found =
        std::ranges::find_if(exchangeGoods, [&](const one_prop_reward& goods) { return goods.card_id == goodsId; });
    // The pointer holds only until exchangeGoods is next changed.
    return found != exchangeGoods.end() ? &*found : nullptr;
}

}  // namespace QXGame
