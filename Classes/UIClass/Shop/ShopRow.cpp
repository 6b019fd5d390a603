/*
 * Draws one goods as a row and carries its purchase from the tap to the redraw. SetInfo looks the
 * goods up by id, lets the subclass draw its part, then adds the price and the button; onBuy looks
 * it up again and hands it to the subclass's buy. A successful reply to buyOne ends in onBought,
 * which redraws the row or, if the goods has gone off offer, has the shop's tab built anew.
 */
#include "ShopRow.h"

#include "DialogCover.h"
#include "NetShop.h"
#include "Role.h"

using QXGame::SShopPropState;

namespace {

constexpr int kTextLimitedPrice = 224;
constexpr int kTextPrice = 225;

}  // namespace

void ShopRow::bind(engine::Binder& layout) {
    layout.member("m_pMoneyIcon", m_pMoneyIcon);
    layout.member("m_pMoneyValue", m_pMoneyValue);
    layout.member("m_pButton", m_pButton);
    layout.handler("onBuy", &ShopRow::onBuy);
}

void ShopRow::SetInfo(uint32_t goodsId) {
    m_goodsId = goodsId;
    const auto goods = FindGoods(goodsId);
    // The chain stops at the first failure, so showGoods runs only for goods that exist and are
    // available.
    setVisible(ENGINE_CHECK(goods.has_value()) && goods->available && showGoods(*goods));
    if (isVisible()) showOffer(*goods);
}

void ShopRow::showOffer(const SShopPropState& goods) {
    m_pMoneyValue->setText(Text2(goods.buyLimit != 0 ? kTextLimitedPrice : kTextPrice, UnitPrice(goods)));
    m_pMoneyIcon->setPicture(TypeOf(goods) == SalePropTypeEnum::Recharge ? "Connection4.plist:conRenMingBi.png"
                                                                         : "mainUI.plist:mainZuanshi.png");
    if (TypeOf(goods) != SalePropTypeEnum::VipGoods) return;
    const Role& role = *Role::getInstance();
    // A package already bought loses its button; one above the player's VIP level keeps it, but
    // disabled.
    m_pButton->setVisible(!role.GetVIPBuyState(goods.level));
    m_pButton->setEnabled(role.getVipLevel() >= goods.level);
}

void ShopRow::onBuy() {
    // A row that was made after a reward view opened is asked about touches before that view.
    if (m_shop && (m_shop->IsCovered() || m_shop->DayTurnDue())) return;
    if (const auto goods = FindGoods(m_goodsId)) buy(*goods);
}

void ShopRow::buyOne(const SShopPropState& goods) {
    AwaitReply(NetShop::RequestShopBuy(goods.goodsId, 1), this, [this, goods](int result) {
        if (result != ResultCode::Success) return;
        // Must come before onBought, whose redraw reads this state to hide the button.
        if (TypeOf(goods) == SalePropTypeEnum::VipGoods) Role::getInstance()->SetVIPBuyState(goods.level, true);
        onBought();
    });
}

void ShopRow::onBought() {
    const auto goods = FindGoods(m_goodsId);
    if (!goods) return;
    if (goods->available) SetInfo(m_goodsId);
    if (!m_shop) return;
    m_shop->ShowValueChange();
    // The reward of the purchase may be in front: rows made under it would take its taps.
    if (!goods->available) WhenUncovered(*m_shop, "reset-goods", [shop = m_shop] { shop->ResetGoods(); });
}
