#include "QXShopVIPGoodsCell.h"

#include "CardTables.h"
#include "QXCardType.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"

REGISTER_CLASS(QXShopVIPGoodsCell, "QXShopVIPGoodsCell.ccbi");

engine::Ref<QXShopVIPGoodsCell> QXShopVIPGoodsCell::CreateCell(uint32_t goodsId, QXShopUI* shop) {
    return Create<QXShopVIPGoodsCell>(goodsId, shop);
}

void QXShopVIPGoodsCell::bind(engine::Binder& layout) {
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
    for (size_t i = 0; i < m_pQXMicroCards.size(); ++i) {
        QXMicroCardUI& slot = *m_pQXMicroCards[i];
        const card_num_info entry = i < package->contents.size() ? package->contents[i] : card_num_info{};
        slot.setVisible(entry.template_id != 0);
        if (entry.template_id == 0) continue;
        slot.SetCard(entry.template_id);
        slot.SetShowCountCorner(true, static_cast<int>(entry.count));
        slot.SetDelegate(this);
        slot.SetClickable(false);
    }
    return true;
}

void QXShopVIPGoodsCell::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    if (kind == ECardUIType::Micro) static_cast<QXMicroCardUI*>(widget)->ShowInfoDialog();
}
