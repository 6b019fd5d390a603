/*
 * Fills a shop row from a VIP package through a chain of lookups: the goods names a prop card, the
 * prop's value names a gift package, and the package's rewards go into the slots. A lookup that
 * fails returns false before anything is drawn, and ShopRow then hides the row.
 */
#include "QXShopVIPGoodsCell.h"

#include "CardTables.h"
#include "QXCardType.h"
#include "QXMicroCardUI.h"
#include "RewardCards.h"
#include "RewardTables.h"

REGISTER_CLASS(QXShopVIPGoodsCell, "QXShopVIPGoodsCell.ccbi");

engine::Ref<QXShopVIPGoodsCell> QXShopVIPGoodsCell::CreateCell(uint32_t goodsId, QXShopUI* shop) {
    return Create<QXShopVIPGoodsCell>(goodsId, shop);
}

void QXShopVIPGoodsCell::bind(engine::Binder& layout) {
    // The base binds the price and the button, which showOffer uses without a null check.
    ShopRow::bind(layout);
    layout.member("m_pName", m_pName);
    layout.members("m_pQXMicroCard", m_pQXMicroCards);
}

bool QXShopVIPGoodsCell::showGoods(const QXGame::SShopPropState& goods) {
    if (TypeOf(goods) != SalePropTypeEnum::VipGoods) return false;
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(goods.propId);
    if (!ENGINE_CHECK(prop && prop->type == kCardGiftPackageProp)) return false;
    const GiftPackageRecord* package = QXGiftPackageTable::getInstance()->getData(prop->value);
    if (!ENGINE_CHECK(package)) return false;

    m_pName->setText(prop->name);
    ShowRewards(m_pQXMicroCards, package, this);
    for (QXMicroCardUI* slot : m_pQXMicroCards) slot->SetClickable(false);
    return true;
}
