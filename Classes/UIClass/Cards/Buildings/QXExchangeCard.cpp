/*
 * Shows one goods of the exchange as a table row and handles its purchase. CreateCard loads the
 * layout, and then setData fills the bound widgets or hides the row. onExchange checks the
 * player's points, sends the request and waits; when the reply reports success, OnWaitingEnd shows
 * the card and tells the delegate. The template id serves for the tables and the reward dialog,
 * the card id for the request.
 */
#include "QXExchangeCard.h"

#include "CardLook.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "LabelHelpers.h"
#include "NetShop.h"
#include "OwnRole.h"
#include "QXDialogManager.h"
#include "QXStarBar.h"
#include "QXUIWrapper.h"
#include "ShopRecords.h"
#include "Toolkit.h"

REGISTER_CLASS(QXExchangeCard, "QXExchangeCard.ccbi");

namespace {

constexpr int kWaitExchange = 710;
constexpr const char* kFineFrame = "ConnectGirl.plist:cgLiangKaPai.png";
constexpr const char* kPlainFrame = "ConnectGirl.plist:cgZhengKaPai.png";

}  // namespace

engine::Ref<QXExchangeCard> QXExchangeCard::CreateCard(const one_prop_reward* goods, QXExchangeCardDelegate* delegate) {
    auto row = LoadLayout<QXExchangeCard>();
    if (row) row->setData(goods, delegate);
    return row;
}

void QXExchangeCard::bind(engine::Binder& layout) {
    layout.member("m_pBackImage", m_pBackImage);
    layout.member("m_pCardIcon", m_pCardIcon);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pCardStar", m_pCardStar);
    layout.member("m_pCostPoint", m_pCostPoint);
    layout.member("m_pChangeButton", m_pChangeButton);
    layout.handler("onExchange", &QXExchangeCard::onExchange);
    layout.handler("onInfoClick", &QXExchangeCard::onInfoClick);
}

void QXExchangeCard::setData(const one_prop_reward* goods, QXExchangeCardDelegate* delegate) {
    const CardRecord* record = goods ? QXCardTable::getInstance()->getData(goods->template_id) : nullptr;
    // A null goods leaves the record null too, so the test stops before goods is read. The click
    // handlers check this flag, since a row that turns invalid keeps its former goods in m_goods.
    m_valid = record && QXCardType::isSlaveType(record->type) && goods->template_id != 0 && goods->card_id != 0;
    setVisible(m_valid);
    m_pChangeButton->setEnabled(m_valid);
    if (!m_valid) return;

    m_delegate = delegate;
    // Copied, so that later clicks do not depend on the caller's list staying in place.
    m_goods = *goods;
    Utility::loadCardNameByQuality(m_pCardName, record->getQuality(), record->name);
    m_pCardStar->setStar(record->star);
    m_pCostPoint->setText(Utility::Format("%u", price()));
    const engine::Frame icon = Portrait(*record);
    m_pCardIcon->setVisible(static_cast<bool>(icon));
    if (icon) m_pCardIcon->setFrame(icon);
    const engine::Frame frame =
        engine::pictures().frame(record->getQuality() == kRareQuality ? kFineFrame : kPlainFrame);
    m_pBackImage->setStateFrame(engine::Button::State::Normal, frame);
    // The button is disabled below, so its Disabled state needs the same frame as Normal; a press
    // on the row shows as a tint from OnPressIn instead.
    m_pBackImage->setStateFrame(engine::Button::State::Disabled, frame);
    m_pBackImage->setStateFrame(engine::Button::State::Pressed, engine::pictures().frame("blackimage.png"));
    m_pBackImage->setEnabled(false);
}

uint32_t QXExchangeCard::price() const {
    // A goods that has no price row costs nothing.
    const ExchangePointRecord* row = QXExchangePointTable::getInstance()->getData(m_goods.template_id);
    return row ? row->points : 0;
}

void QXExchangeCard::OnPressIn() {
    if (m_valid) m_pBackImage->setColor(kPressedTint);
}

void QXExchangeCard::OnPressUp() {
    m_pBackImage->setColor(engine::kWhite);
}

void QXExchangeCard::onInfoClick() {
    if (!m_valid) return;
    const CardRecord* record = QXCardTable::getInstance()->getData(m_goods.template_id);
    if (!record) return;
    // Made from the table record alone, with zeros for the first two arguments, and gone when this
    // method returns.
    Equipment sample(0, 0, *record);
    QXDialogManager::GetSingletion().ShowCardDialog(&sample);
}

void QXExchangeCard::onExchange() {
    if (!m_valid) return;
    // Checked before anything is sent, so a player who is short of points gets the error without a
    // request.
    if (!Player().checkExchangePoint(ExchangePointTypeEnum::CardPoints, price(), false)) {
        QXGame::QXUIWrapper::ShowError(ResultCode::NotEnoughExchangePoints);
        return;
    }
    AwaitReply(NetShop::RequestExchangeGirlGoods({kCardGoods, m_goods.card_id}), this, kWaitExchange);
}

void QXExchangeCard::OnWaitingEnd(int waitId) {
    if (waitId != kWaitExchange || QXWaitingDialog::Result() != ResultCode::Success) return;
    QXDialogManager::GetSingletion().ShowCardReward(m_goods.template_id);
    if (m_delegate) m_delegate->onExchangeCardOver();
}
