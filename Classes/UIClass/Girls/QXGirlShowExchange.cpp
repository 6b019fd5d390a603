/*
 * Fills a cell with one girl on offer and handles the tap on its button. The tap looks up the
 * price again and compares it with the player's girl points: with enough, the delegate is told
 * which cell was chosen and the exchange itself is left to it; with too few, a question offers the
 * way to the shop's draw.
 */
#include "QXGirlShowExchange.h"

#include "CardTables.h"
#include "ExchangeTables.h"
#include "LabelHelpers.h"
#include "OwnRole.h"
#include "QXShopUI.h"
#include "QXStarBar.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlShowExchange, "QXGirlShowExchange.ccbi");

namespace {

enum ChildTag { kTagFrame = 1, kTagName = 2, kTagBody = 3, kTagStars = 4, kTagPrice = 5, kTagButtonHolder = 6 };
constexpr int kTagButton = 1;
constexpr int kAskForDrawTag = 1014;
constexpr int kText2PointsShort = 497;
constexpr uint16_t kBrightQuality = 3;

uint32_t priceOf(uint32_t templateId) {
    const ExchangePointRecord* row = QXExchangePointTable::getInstance()->getData(templateId);
    // A template without a row in the table costs 0.
    return row ? row->points : 0;
}

}  // namespace

engine::Ref<QXGirlShowExchange> QXGirlShowExchange::CreateCell(const one_prop_reward& goods,
                                                               QXSelectDelegate* delegate) {
    const auto cell = LoadLayout<QXGirlShowExchange>();
    if (cell) cell->setData(goods, delegate);
    return cell;
}

void QXGirlShowExchange::onLoaded() {
    m_frame = childByTag<engine::Sprite>(kTagFrame);
    m_name = childByTag<engine::Label>(kTagName);
    m_body = childByTag<engine::Sprite>(kTagBody);
    m_star = childByTag<QXStarBar>(kTagStars);
    m_price = childByTag<engine::Label>(kTagPrice);
    if (engine::Node* holder = childByTag(kTagButtonHolder))
        m_exchange = holder->childByTag<engine::Button>(kTagButton);
    // A missing holder leaves the button null, so this one check covers it too. The handler is set
    // only when all the parts are there.
    if (!ENGINE_CHECK(m_frame && m_name && m_body && m_star && m_price && m_exchange)) return;
    m_exchange->setHandler([this](engine::Button*) { onGoToExchage(); });
}

void QXGirlShowExchange::setData(const one_prop_reward& goods, QXSelectDelegate* delegate) {
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(goods.template_id);
    const bool shown = girl != nullptr;
    // The frame is not in the list, so it stays as an empty card when the goods are no girl. The
    // casts give the elements one common type, which the braced list needs.
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_name), static_cast<engine::Node*>(m_body), static_cast<engine::Node*>(m_star),
          static_cast<engine::Node*>(m_price), static_cast<engine::Node*>(m_exchange)})
        part->setVisible(shown);
    // For goods that are no girl, the former goods and delegate stay stored, but the button that
    // would use them is hidden.
    if (!shown) return;
    m_delegate = delegate;
    m_goods = goods;
    Utility::loadCardNameByQuality(m_name, girl->quality, girl->name);
    m_star->setStar(girl->star);
    m_price->setText(Utility::Format("%u", priceOf(goods.template_id)));
    m_body->setFrame(Utility::CreateBodySpriteFrameFromId(girl->iconId));
    m_frame->setFrame(Utility::CreateSpriteFrameFromName(
        girl->quality == kBrightQuality ? "ConnectGirl.plist:cgLiangKaPai.png" : "ConnectGirl.plist:cgZhengKaPai.png"));
}

void QXGirlShowExchange::onGoToExchage() {
    // Looked up by template again, not read back from the label.
    const uint32_t price = priceOf(m_goods.template_id);
    if (!Player().checkExchangePoint(ExchangePointTypeEnum::GirlPoints, price, false)) {
        QXYesNoDialog::ShowDialog(this, kAskForDrawTag, Text2(kText2PointsShort));
        return;
    }
    // The delegate is held weakly and may be gone by the time of the tap.
    if (QXSelectDelegate* delegate = m_delegate.get()) delegate->OnSelectClicked(this);
}

void QXGirlShowExchange::onYesNoChoose(bool yes, int tag) {
    if (yes && tag == kAskForDrawTag) QXShopUI::showShop(SalePropTypeEnum::GoddessDraw);
}
