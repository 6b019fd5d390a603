// What the shop's two kinds of row share: a price, a buy button, and what follows a purchase.
#pragma once

#include "QXShopUI.h"
#include "Toolkit.h"

class ShopRow : public QXTableCellView {
public:
    /// Hides the row if the goods is not on offer.
    void SetInfo(uint32_t goodsId);
    void bind(engine::Binder& layout) override;

protected:
    template <class Row>
    static engine::Ref<Row> Create(uint32_t goodsId, QXShopUI* shop) {
        const auto row = LoadLayout<Row>();
        if (!row) return nullptr;
        row->m_shop = shop;
        row->SetInfo(goodsId);
        return row;
    }

    /// Draws all but the price and the button; false if this kind of row cannot show the goods.
    virtual bool showGoods(const QXGame::SShopPropState& goods) = 0;
    virtual void buy(const QXGame::SShopPropState& goods) = 0;

    /// Leaves it to the server to find the diamonds short.
    void buyOne(const QXGame::SShopPropState& goods);
    void onBought();

    engine::Weak<QXShopUI> m_shop;

private:
    void showOffer(const QXGame::SShopPropState& goods);
    void onBuy();

    engine::Sprite* m_pMoneyIcon = nullptr;
    engine::Label* m_pMoneyValue = nullptr;
    engine::Button* m_pButton = nullptr;
    uint32_t m_goodsId = 0;
};
