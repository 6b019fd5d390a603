// The shop's tabs, and what its screens work out about goods.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "QXShopData.h"

/// Numbers the tabs and the types of goods alike.
enum class SalePropTypeEnum : uint32_t { None = 0, ChildDraw, Props, Recharge, VipGoods, GoddessDraw };

/// The props' second sub-tag, whose cards are bought one at a time.
inline constexpr int kRareCardsSubTag = 2;

std::optional<QXGame::SShopPropState> FindGoods(uint32_t goodsId);

inline SalePropTypeEnum TypeOf(const QXGame::SShopPropState& goods) {
    return static_cast<SalePropTypeEnum>(goods.type);
}

bool IsOnHalfSaleList(const QXGame::SShopPropState& goods);
/// The price of the next piece, after any discount.
uint32_t UnitPrice(const QXGame::SShopPropState& goods);

/// The ids of the goods on a tab: discounted ones first, then limited ones. Uses up a tip's request to show one only.
std::vector<uint32_t> ListGoods(SalePropTypeEnum tab, int subTag);
