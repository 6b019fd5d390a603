/*
 * Turns the key of a place band into a row: the key finds the band, the band's reward number finds
 * the gift package, and a break anywhere in that chain hides the row.
 */
#include "QXContestRewardCell.h"

#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestRewardCell, "QXContestRewardCell.ccbi");

engine::Ref<QXContestRewardCell> QXContestRewardCell::CreateCell(uint8_t key) {
    auto cell = LoadLayout<QXContestRewardCell>();
    if (cell) cell->SetInfo(key);
    return cell;
}

void QXContestRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pDesc", m_pDesc);
}

void QXContestRewardCell::SetInfo(uint8_t key) {
    const ContestRankRewardRecord* band = QXContestRankRewardTable::getInstance()->getData(key);
    const GiftPackageRecord* package =
        band ? QXGiftPackageTable::getInstance()->getData(static_cast<uint16_t>(band->reward)) : nullptr;
    // Visibility is set on both paths, so a cell filled again with a good key after a bad one
    // shows itself.
    setVisible(package != nullptr);
    if (!package) return;
    ShowGifts(std::array{m_pRewardCard1, m_pRewardCard2}, package->contents);
    m_pDesc->setString(band->name);
}
