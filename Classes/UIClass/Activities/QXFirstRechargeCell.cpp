/*
 * Shows one recharge product and passes its purchase on. The product's id opens two tables: the
 * recharge table gives the price and the gift package, the card table the text for the diamonds.
 * Pressing the buy button reports the id to the delegate, while selecting the row opens the
 * product's card.
 */
#include "QXFirstRechargeCell.h"

#include "CardTables.h"
#include "QXDialogManager.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardCards.h"
#include "RewardTables.h"
#include "ShopTables.h"

REGISTER_CLASS(QXFirstRechargeCell, "QXFirstRechargeCell.ccbi");

engine::Ref<QXFirstRechargeCell> QXFirstRechargeCell::CreateCell(uint32_t productId, QXRechargeCellDelegate* delegate) {
    const auto cell = LoadLayout<QXFirstRechargeCell>();
    if (cell) cell->SetInfo(productId, delegate);
    return cell;
}

void QXFirstRechargeCell::bind(engine::Binder& layout) {
    layout.member("m_pLabelPrice", m_pLabelPrice);
    layout.member("m_pLabelDiamond", m_pLabelDiamond);
    layout.member("m_pRMBFlag", m_pRMBFlag);
    layout.members("m_pQXMicroCard", m_pQXMicroCards);
    layout.handler("onBuyClick", &QXFirstRechargeCell::onBuyClick);
}

void QXFirstRechargeCell::SetInfo(uint32_t productId, QXRechargeCellDelegate* delegate) {
    m_delegate = delegate;
    m_productId = productId;
    // The gift cards take no clicks of their own here; it is the row's selection that opens a
    // card.
    for (QXMicroCardUI* card : m_pQXMicroCards) card->SetClickable(false);

    const ExchangeRecord* product = QXRechargeTable::getInstance()->getData(productId);
    if (!product) return ShowError(ResultCode::NoTradeRecord);
    const CardRecord* card = QXCardTable::getInstance()->getData(productId);
    // The id must also belong to a recharge prop among the cards, or the labels and gifts are left
    // unfilled.
    if (!card || !QXCardType::isRechargeProp(card->type)) return ShowError(ResultCode::NotVipProp);

    m_pLabelPrice->setString(std::to_string(product->price));
    m_pLabelDiamond->setString(card->description);
    ShowRewards(m_pQXMicroCards, QXGiftPackageTable::getInstance()->getData(product->giftPackageId));
}

// The flag is not looked at, so each call opens the card. Id 0 means that SetInfo has not yet
// given the cell a product.
void QXFirstRechargeCell::SetSelected(bool) {
    if (m_productId != 0) QXDialogManager::GetSingletion().ShowCardDialog(m_productId);
}

void QXFirstRechargeCell::onBuyClick() {
    if (m_delegate) m_delegate->OnBuyClicked(this, m_productId);
}
