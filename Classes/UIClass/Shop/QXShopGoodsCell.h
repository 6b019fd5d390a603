// A prop, a card or a recharge on the shop's shelf.
#pragma once

#include "QXSaleDialogDelegate.h"
#include "ShopRow.h"

class QXPropCardUI;

class QXShopGoodsCell : public ShopRow, public QXSaleDialogDelegate {
public:
    // Without a shop the row still draws itself, but a recharge cannot be started from it.
    static engine::Ref<QXShopGoodsCell> CreateCell(uint32_t goodsId, QXShopUI* shop = nullptr);

    /// Opens the card's details.
    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    // The answer of the sale dialog that buy opens for props.
    void onSaleDailogEnd(int result) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    // Returns false for the draw types, which have no goods row.
    bool showGoods(const QXGame::SShopPropState& goods) override;
    void buy(const QXGame::SShopPropState& goods) override;

    QXPropCardUI* m_pPropCard = nullptr;
    engine::Sprite* m_pFlag = nullptr;
    engine::Label* m_pLeftCount = nullptr;
    engine::Label* m_pAvtivityTip = nullptr;
    // Set by showGoods. While it is 0, SetSelected opens nothing.
    uint32_t m_propId = 0;
};
