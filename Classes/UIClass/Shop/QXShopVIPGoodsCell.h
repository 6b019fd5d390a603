// A VIP package on the shop's shelf, with what it holds.
#pragma once

#include <array>

#include "CardInfoOnTap.h"
#include "ShopRow.h"

class QXMicroCardUI;

class QXShopVIPGoodsCell : public ShopRow, public CardInfoOnTap {
public:
    // The shop may be null: the row then skips the cover check, and no list is rebuilt after a
    // purchase.
    static engine::Ref<QXShopVIPGoodsCell> CreateCell(uint32_t goodsId, QXShopUI* shop = nullptr);

    void bind(engine::Binder& layout) override;

private:
    bool showGoods(const QXGame::SShopPropState& goods) override;
    // One package per tap; a successful reply marks its VIP level as bought.
    void buy(const QXGame::SShopPropState& goods) override { buyOne(goods); }

    engine::Label* m_pName = nullptr;
    std::array<QXMicroCardUI*, 4> m_pQXMicroCards{};
};
