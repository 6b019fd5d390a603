#include "QXSaleDialog.h"

#include <algorithm>
#include <limits>

#include "CardTables.h"
#include "NetShop.h"
#include "Role.h"
#include "ShopGoods.h"

REGISTER_CLASS(QXSaleDialog, "QXSaleDialog.ccbi");

namespace {

constexpr int kTextNetworkError = 43;
constexpr int kTextHowMany = 226;
constexpr int kTextLackCoins = 227, kTextLackEnergy = 228, kTextLackStrength = 229;
constexpr int kTextLimitReached = 230;
constexpr int kTextMoreCoins = 257, kTextMoreEnergy = 258, kTextMoreStrength = 259;

constexpr int kRechargeOfferTag = 623;
constexpr uint32_t kMostInOneRequest = std::numeric_limits<decltype(shop_buy_req::count)>::max();

int ShortageText(UseTypeEnum effect, bool lackTip) {
    switch (effect) {
        case UseTypeEnum::Coins: return lackTip ? kTextLackCoins : kTextMoreCoins;
        case UseTypeEnum::Energy: return lackTip ? kTextLackEnergy : kTextMoreEnergy;
        case UseTypeEnum::Strength: return lackTip ? kTextLackStrength : kTextMoreStrength;
        default: return kTextHowMany;
    }
}

uint32_t MostCount(const QXGame::SShopPropState& goods, uint32_t unitPrice) {
    const uint32_t affordable = unitPrice == 0 ? 0 : Role::getInstance()->getDiamond() / unitPrice;
    const uint32_t most = std::clamp(affordable, 1u, kMostInOneRequest);
    return goods.buyLimit == 0 ? most : std::min(most, goods.buyLimit - std::min(goods.buyCount, goods.buyLimit));
}

}  // namespace

void QXSaleDialog::ShowDialog(QXSaleDialogDelegate* delegate, uint32_t goodsId, QXShopUI* shop, bool lackTip) {
    const auto dialog = LoadLayout<QXSaleDialog>();
    if (!dialog) return;
    dialog->m_delegate = delegate;
    dialog->m_shop = shop;
    dialog->SetInfo(goodsId, shop != nullptr, lackTip);
    AddToScene(dialog, ZOrder::Confirm);
}

void QXSaleDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pBuyTip", m_pBuyTip);
    layout.member("m_pBuyCount", m_pBuyCount);
    layout.member("m_pBuyCost", m_pBuyCost);
    layout.handler("onAdd", &QXSaleDialog::onAdd);
    layout.handler("onSub", &QXSaleDialog::onSub);
    layout.handler("onBuy", &QXSaleDialog::onBuy);
    layout.handler("onCancel", &QXSaleDialog::onCancel);
}

void QXSaleDialog::onEnter() {
    ModalDialog::onEnter();
    // The server forgets the day's purchases at midnight, and the price falls back with them.
    m_dayTurn.Start(this, [this] {
        if (const auto goods = FindGoods(m_goodsId); goods && m_goodsId != 0) showPrice(*goods);
    });
}

void QXSaleDialog::SetInfo(uint32_t goodsId, bool fromShop, bool lackTip) {
    const auto goods = FindGoods(goodsId);
    if (!ENGINE_CHECK(goods.has_value())) return showCount(0);

    m_goodsId = goodsId;
    m_count = 1;
    showPrice(*goods);

    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(goods->propId);
    if (!prop) return;
    if (prop->useMode == UseMode::AtOnce) m_instantProp = prop;
    const int tip = m_instantProp && !fromShop ? ShortageText(prop->useType, lackTip) : kTextHowMany;
    m_pBuyTip->setText(Text2(tip, prop->name));
}

void QXSaleDialog::showPrice(const QXGame::SShopPropState& goods) {
    m_unitPrice = UnitPrice(goods);
    m_mostCount = MostCount(goods, m_unitPrice);
    showCount(std::clamp(m_count, 1u, std::max(m_mostCount, 1u)));
}

void QXSaleDialog::showCount(uint32_t count) {
    m_count = count;
    m_pBuyCount->setText(std::to_string(m_count));
    m_pBuyCost->setText(std::to_string(cost()));
}

bool QXSaleDialog::hasRoomForMore() const {
    if (!m_instantProp) return true;
    const Role& role = *Role::getInstance();
    const uint32_t gain = m_count * m_instantProp->value;
    switch (m_instantProp->useType) {
        case UseTypeEnum::Energy: return role.getEnergy() + gain < Role::kMaxEnergy;
        case UseTypeEnum::Strength: return role.getStrength() + gain < Role::kMaxStrength;
        default: return true;
    }
}

void QXSaleDialog::onAdd() {
    // Until the new day's purchases have come, the most that may be bought is yesterday's.
    if (m_goodsId == 0 || m_dayTurn.Due()) return;
    if (m_count < m_mostCount && hasRoomForMore()) return showCount(m_count + 1);
    QXErrorPopUI::showPop(Text2(kTextLimitReached), EPopMsgType::Success);
}

void QXSaleDialog::onSub() {
    if (m_count > 1) showCount(m_count - 1);
}

void QXSaleDialog::onBuy() {
    if (m_goodsId == 0 || m_dayTurn.Due()) return;
    if (Role::getInstance()->getDiamond() < cost()) return offerRecharge();

    const RequestResult request = NetShop::RequestShopBuy(m_goodsId, static_cast<uint8_t>(m_count));
    if (AwaitReply(request, this, [this](int result) { onBought(result); })) return;
    QXErrorPopUI::showErrorPop(Text2(kTextNetworkError));
    onCancel();
}

void QXSaleDialog::onBought(int result) {
    if (result != ResultCode::NotEnoughDiamonds) return end(result == ResultCode::Success ? kSaleDone : kSaleFailed);
    if (m_delegate) m_delegate->onSaleDailogEnd(kSaleFailed);
    offerRecharge();
}

void QXSaleDialog::offerRecharge() {
    QXYesNoDialog::ShowDialog(this, kRechargeOfferTag, Text2(kTextRechargeOffer));
}

void QXSaleDialog::onYesNoChoose(bool yes, int tag) {
    if (yes && tag == kRechargeOfferTag) {
        if (m_shop)
            m_shop->SetSelectedType(SalePropTypeEnum::Recharge);
        else
            QXShopUI::showShop(SalePropTypeEnum::Recharge);
    }
    onCancel();
}

void QXSaleDialog::end(ESaleResult result) {
    if (m_delegate) m_delegate->onSaleDailogEnd(result);
    removeFromParent();
}
