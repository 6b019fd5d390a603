/*
 * Shows one of two views of the first recharge, chosen on entering by the role's record: the
 * products on offer, or the gift of the product already bought. A purchase starts in a cell and
 * comes through OnBuyClicked to the owner, which handles it. A claim is sent from here, and its
 * reply tells the owner and takes the panel away.
 */
#include "QXFirstRechargeLayer.h"

#include "NetWorker.h"
#include "QXMicroCardUI.h"
#include "QXShopData.h"
#include "RewardCards.h"
#include "RewardTables.h"
#include "Role.h"
#include "ShopTables.h"

REGISTER_CLASS(QXFirstRechargeLayer, "QXFirstRechargeLayer.ccbi");

namespace {

constexpr int kProductPitch = 130;

// The half-price state is read on each call, so the list fits the offer at the time the view is
// built.
std::vector<PropRewardPair> loadGiftList() {
    std::vector<PropRewardPair> products;
    QXRechargeTable::getInstance()->getAllRewardList(products, QXGame::QXShopData::IsOnHalfRecharge());
    return products;
}

}  // namespace

engine::Ref<QXFirstRechargeLayer> QXFirstRechargeLayer::CreateInstance(QXFirstRechargeDelegate* owner) {
    const auto panel = LoadLayout<QXFirstRechargeLayer>();
    if (panel) panel->setDelegate(owner);
    return panel;
}

void QXFirstRechargeLayer::bind(engine::Binder& layout) {
    layout.member("m_pGiftTable", m_pGiftTable);
    layout.member("m_pRechargeLayer", m_pRechargeLayer);
    layout.member("m_pAdoptLayer", m_pAdoptLayer);
    layout.members("m_pQXMicroCard", m_pQXMicroCards);
    layout.member("m_girlPic", m_girlPic);
    layout.handler("onAdoptClick", &QXFirstRechargeLayer::onAdoptClick);
}

void QXFirstRechargeLayer::showUI() {
    const bool earned = Role::getInstance()->IsFirstRechargeOK();
    m_pAdoptLayer->setVisible(earned);
    m_pRechargeLayer->setVisible(!earned);
    earned ? showAdoptRewardUI() : showRechargeUI();
}

void QXFirstRechargeLayer::showRechargeUI() {
    const std::vector<PropRewardPair> products = loadGiftList();
    // The cell builder keeps its own copy of the products, since the list may call it after this
    // method has returned. A tap on a row is handed to the cell, which opens the product's card.
    m_pGiftTable->Show(
        products.size(), {.pitch = kProductPitch},
        [this, products](int entry) { return QXFirstRechargeCell::CreateCell(products[entry].id, this); },
        [this](int entry) { m_pGiftTable->CellOfEntry(entry)->SetSelected(true); });
}

void QXFirstRechargeLayer::showAdoptRewardUI() {
    // The record holds the id of the product bought, and that product's row leads to the gift
    // package.
    const uint32_t bought = Role::getInstance()->record().first_recharge;
    const ExchangeRecord* product = QXRechargeTable::getInstance()->getData(bought);
    if (!product) return ShowError(ResultCode::NoTradeRecord);
    ShowRewards(m_pQXMicroCards, QXGiftPackageTable::getInstance()->getData(product->giftPackageId), this);
}

void QXFirstRechargeLayer::OnBuyClicked(engine::Node* cell, uint32_t productId) {
    if (cell && productId != 0 && m_owner) m_owner->OnRechargeClicked(cell, productId);
}

void QXFirstRechargeLayer::onAdoptClick() {
    // The view is not proof enough: the role's state is asked once more before a claim goes out.
    if (!Role::getInstance()->IsFirstRechargeOK()) return;
    // A refusal closes the panel too. The gift is still owed then, so the shop brings the panel back.
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::FirstRecharge), this, [this](int) {
        // The owner is told first, because removing the panel may release it; nothing of the panel
        // may be used after that.
        if (m_owner) m_owner->OnRechargeRewardAdopted();
        removeFromParent();
    });
}
