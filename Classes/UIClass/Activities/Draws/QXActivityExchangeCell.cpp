/*
 * Shows two offers side by side and passes a tap on either button, as that offer's exchange id, to
 * whoever has set onExchange. SetInfo looks both ids up and fills the line only if both rows
 * exist.
 */
#include "QXActivityExchangeCell.h"

#include "CardTables.h"
#include "ExchangeTables.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "engine/Log.h"

REGISTER_CLASS(QXActivityExchangeCell, "QXActivityExchangeCell.ccbi");

namespace {

/// One offer in four is marked with the yellow line.
constexpr uint32_t kMarkedEvery = 4;

// Shows the first need only, as the count followed directly by the card's name. The label is
// hidden if the row needs nothing or the card is unknown.
void ShowCost(QXLabelTTF* label, const ExchangeGiftRecord& row) {
    const CardRecord* card =
        row.needs.empty() ? nullptr : QXCardTable::getInstance()->getData(row.needs[0].template_id);
    label->setVisible(card != nullptr);
    if (card) label->setString(std::to_string(row.needs[0].count) + card->name);
}

}  // namespace

engine::Ref<QXActivityExchangeCell> QXActivityExchangeCell::CreateCell(uint32_t first, uint32_t second) {
    const auto cell = LoadLayout<QXActivityExchangeCell>();
    if (cell) cell->SetInfo(first, second);
    return cell;
}

void QXActivityExchangeCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pHuangXian", m_pHuangXian);
    layout.member("m_pReward1", m_pReward1);
    layout.member("m_pCost1", m_pCost1);
    layout.member("m_pReward2", m_pReward2);
    layout.member("m_pCost2", m_pCost2);
    layout.handler("onReward1", &QXActivityExchangeCell::onReward1);
    layout.handler("onReward2", &QXActivityExchangeCell::onReward2);
}

void QXActivityExchangeCell::onLoaded() {
    m_pReward1->SetDelegate(this);
    m_pReward2->SetDelegate(this);
}

void QXActivityExchangeCell::SetInfo(uint32_t first, uint32_t second) {
    // Stored for the button handlers, which know only which side was tapped.
    m_first = first;
    m_second = second;
    const ExchangeGiftRecord* one = QXExchangeGiftTable::getInstance()->getData(first);
    const ExchangeGiftRecord* two = QXExchangeGiftTable::getInstance()->getData(second);
    // The table shows any cell that is in view, so it is the body that hides.
    if (!ENGINE_CHECK(one && two)) return m_pBody->setVisible(false);

    // The ids 1, 5, 9 and so on are marked, and one of them is enough for the line: 5 and 6 show
    // it, 7 and 8 do not.
    m_pHuangXian->setVisible(first % kMarkedEvery == 1 || second % kMarkedEvery == 1);
    m_pReward1->SetCard(one->rewardCardId);
    m_pReward2->SetCard(two->rewardCardId);
    ShowCost(m_pCost1, *one);
    ShowCost(m_pCost2, *two);
}

void QXActivityExchangeCell::onReward1() {
    // Calling an empty std::function throws, so a cell without a listener ignores the tap.
    if (onExchange) onExchange(m_first);
}

void QXActivityExchangeCell::onReward2() {
    if (onExchange) onExchange(m_second);
}
