/*
 * Draws one row of the shop's goods and sends a purchase the right way. ShopRow supplies the
 * goods' state: showGoods puts it on the card, flag and labels, and buy chooses between recharge,
 * sale dialog and direct purchase. The dialog answers through onSaleDailogEnd.
 */
#include "QXShopGoodsCell.h"

#include "GameLogicInfo.h"
#include "QXDialogManager.h"
#include "QXPropCardUI.h"
#include "QXSaleDialog.h"
#include "ShopTables.h"

REGISTER_CLASS(QXShopGoodsCell, "QXShopGoodsCell.ccbi");

using QXGame::SShopPropState;

namespace {

constexpr int kTextLeftToBuy = 223;
constexpr int kTextDiscount = 437;
constexpr int kTextPriceRise = 444;

/// Why the price is not the usual one; empty if there is nothing to say.
std::string PriceNote(const SShopPropState& goods) {
    constexpr double kTenthsPerPercent = 0.1;
    // A sale hides the note on a risen price. A rate of 80 is shown as 8, in tenths.
    if (IsOnHalfSaleList(goods))
        return Text2(kTextDiscount, QXGame::Logic().shop().GetSaleHalfRate(goods.goodsId) * kTenthsPerPercent);

    const SaleRecord* row = QXShopTable::getInstance()->getData(goods.goodsId);
    // Also keeps a step of 0 out of the division below.
    if (goods.buyCount == 0 || !row || row->step == 0 || !row->isDeltaPrice()) return {};
    // With 6 bought, a step of 2 and a delta of 10 the rise shown is 30.
    return Text2(kTextPriceRise, goods.buyCount, goods.buyCount / row->step * row->delta);
}

}  // namespace

engine::Ref<QXShopGoodsCell> QXShopGoodsCell::CreateCell(uint32_t goodsId, QXShopUI* shop) {
    return Create<QXShopGoodsCell>(goodsId, shop);
}

void QXShopGoodsCell::bind(engine::Binder& layout) {
    ShopRow::bind(layout);
    layout.member("m_pPropCard", m_pPropCard);
    layout.member("m_pFlag", m_pFlag);
    layout.member("m_pLeftCount", m_pLeftCount);
    layout.member("m_pAvtivityTip", m_pAvtivityTip);
}

void QXShopGoodsCell::onLoaded() {
    m_pPropCard->SetClickable(false);
}

bool QXShopGoodsCell::showGoods(const SShopPropState& goods) {
    // Refused before any part of the row is touched.
    if (TypeOf(goods) <= SalePropTypeEnum::ChildDraw) return false;
    m_propId = goods.propId;
    m_pPropCard->SetCard(m_propId);

    const bool limited = goods.buyLimit != 0;
    // One flag serves both marks, and the limit wins over the hot label.
    m_pFlag->setVisible(limited || goods.label == SalePropRecord::kHotLabel);
    m_pFlag->setPicture(limited ? "Connection3.plist:conXianLiang.png" : "Connection3.plist:conReMai.png");
    m_pLeftCount->setVisible(limited);
    // A limit of 5 with 2 bought leaves 3. Without a limit the difference would mean nothing.
    if (limited) m_pLeftCount->setText(Text2(kTextLeftToBuy, goods.buyLimit - goods.buyCount));

    m_pAvtivityTip->setText(PriceNote(goods));
    m_pAvtivityTip->setVisible(!m_pAvtivityTip->text().empty());
    return true;
}

void QXShopGoodsCell::buy(const SShopPropState& goods) {
    if (TypeOf(goods) == SalePropTypeEnum::Recharge) {
        // A recharge is known by its propId, not its goodsId, and needs the shop: a row made
        // without one does nothing here.
        if (m_shop) m_shop->OnRechargeClicked(nullptr, goods.propId);
    } else if (TypeOf(goods) == SalePropTypeEnum::Props && goods.level != kRareCardsSubTag) {
        QXSaleDialog::ShowDialog(this, goods.goodsId, m_shop, true);
    } else {
        buyOne(goods);
    }
}

void QXShopGoodsCell::onSaleDailogEnd(int result) {
    // Any other result leaves the row as it is.
    if (result == kSaleDone) onBought();
}

void QXShopGoodsCell::SetSelected(bool selected) {
    if (selected && m_propId != 0) QXDialogManager::GetSingletion().ShowCardDialog(m_propId);
}

void QXShopGoodsCell::OnPressIn() {
    m_pPropCard->OnPressIn();
}

void QXShopGoodsCell::OnPressUp() {
    m_pPropCard->OnPressUp();
}
