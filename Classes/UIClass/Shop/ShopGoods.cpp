/*
 * Decides which goods a tab lists, in what order and at what price, from the shop data, the sale
 * table and the player's VIP level. ListGoods filters with IsListed and sorts by SortKey.
 * FindGoods hands out a copy, so what a caller holds does not follow later changes in the shop
 * data.
 */
#include "ShopGoods.h"

#include <algorithm>
#include <utility>

#include "GameLogicInfo.h"
#include "Role.h"
#include "ShopTables.h"

using QXGame::Logic;
using QXGame::QXShopData;
using QXGame::SShopPropState;

namespace {

bool IsListed(const SShopPropState& goods, SalePropTypeEnum tab, int subTag) {
    constexpr uint32_t kVipLevelsAlwaysListed = 7;
    if (!goods.available || TypeOf(goods) != tab) return false;
    if (tab == SalePropTypeEnum::Props) return std::cmp_equal(goods.level, subTag);
    // VIP packages are listed up to level 7 or one above the player's own, whichever is higher: a
    // player at 3 sees up to 7, one at 9 up to 10.
    return tab != SalePropTypeEnum::VipGoods ||
           goods.level <= std::max(kVipLevelsAlwaysListed, Role::getInstance()->getVipLevel() + 1u);
}

int64_t SortKey(uint32_t goodsId) {
    constexpr int64_t kLimitedLead = 1000, kDiscountLead = 2000;
    const SShopPropState& goods = Logic().shop().goods.at(goodsId);
    // Lower keys come first: goods 1500 sorts at 500 if limited, at -500 if discounted and at
    // -1500 if both.
    return goodsId - (goods.label == SalePropRecord::kLimitedLabel ? kLimitedLead : 0) -
           (IsOnHalfSaleList(goods) ? kDiscountLead : 0);
}

}  // namespace

std::optional<SShopPropState> FindGoods(uint32_t goodsId) {
    SShopPropState goods;
    return Logic().shop().GetGoodsByID(goodsId, goods) ? std::optional(goods) : std::nullopt;
}

bool IsOnHalfSaleList(const SShopPropState& goods) {
    return TypeOf(goods) == SalePropTypeEnum::Props && QXShopData::IsOnHalfSale() &&
           Logic().shop().GetSaleHalfRate(goods.goodsId) < QXShopData::kFullPrice;
}

uint32_t UnitPrice(const SShopPropState& goods) {
    const SaleRecord* row = QXShopTable::getInstance()->getData(goods.goodsId);
    return row && IsOnHalfSaleList(goods) ? row->discounted(Logic().shop().GetSaleHalfRate(goods.goodsId))
                                          : goods.price;
}

std::vector<uint32_t> ListGoods(SalePropTypeEnum tab, int subTag) {
    std::vector<uint32_t> ids;
    for (const auto& [id, goods] : Logic().shop().goods)
        if (IsListed(goods, tab, subTag)) ids.push_back(id);

    if (tab == SalePropTypeEnum::Props && subTag == kRareCardsSubTag) {
        // Reading the position sets it back to 0, so the next call lists the whole sub-tag again.
        // It counts from 1 in the order before sorting; 0 or a position past the end falls through
        // to the full list.
        const uint32_t position = std::exchange(Logic().shop().cardToFind, 0);
        if (position != 0 && position <= ids.size()) return {ids[position - 1]};
    }
    std::ranges::sort(ids, {}, SortKey);
    return ids;
}
