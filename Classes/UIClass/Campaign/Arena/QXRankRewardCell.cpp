/*
 * Builds one row of the reward list: the key picks the place band, and the band's package id for
 * the chosen board picks the gifts. A key without a band leaves the row hidden.
 */
#include "QXRankRewardCell.h"

#include "GameLogicInfo.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXRankData.h"
#include "RewardTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankRewardCell, "QXRankRewardCell.ccbi");

engine::Ref<QXRankRewardCell> QXRankRewardCell::CreateCell(uint8_t key) {
    auto cell = LoadLayout<QXRankRewardCell>();
    if (cell) cell->SetInfo(key);
    return cell;
}

void QXRankRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pName", m_pName);
    layout.member("m_pReward1", m_pReward1);
    layout.member("m_pReward2", m_pReward2);
}

void QXRankRewardCell::SetInfo(uint8_t key) {
    const RankRewardRecord* band = QXRankRewardTable::getInstance()->getData(key);
    setVisible(band != nullptr);
    if (!band) return;
    m_pName->setString(band->name);
    const GiftPackageRecord* package = QXGiftPackageTable::getInstance()->getData(
        static_cast<uint16_t>(band->packageIds[QXGame::Logic().rank().board]));
    // A package that is not in the table gives an empty list of gifts, while the band's name still
    // shows.
    ShowGifts(std::array{m_pReward1, m_pReward2}, package ? package->contents : std::vector<card_num_info>{});
}
