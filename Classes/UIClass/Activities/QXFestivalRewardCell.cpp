/*
 * Builds one row of the rank rewards from its table id, with the reward's card and name, and takes
 * the card's taps as its delegate.
 */
#include "QXFestivalRewardCell.h"

#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"

REGISTER_CLASS(QXFestivalRewardCell, "QXFestivalRewardCell.ccbi");

engine::Ref<QXFestivalRewardCell> QXFestivalRewardCell::CreateCell(uint32_t key) {
    const auto cell = LoadLayout<QXFestivalRewardCell>();
    if (cell) cell->SetInfo(key);
    return cell;
}

void QXFestivalRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRewardCard", m_pRewardCard);
    layout.member("m_pDesc", m_pDesc);
}

void QXFestivalRewardCell::SetInfo(uint32_t key) {
    // The table is asked with one byte, so the ids must not exceed 255.
    const FestivalRankRewardRecord* row = QXFestivalRankRewardTable::getInstance()->getData(static_cast<uint8_t>(key));
    // Without a record the whole row is hidden.
    setVisible(row != nullptr);
    if (!row) return;
    m_pRewardCard->SetCard(row->reward);
    m_pRewardCard->SetDelegate(this);
    m_pDesc->setString(row->name);
}
