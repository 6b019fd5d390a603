#include "QXRankRewardCell.h"

#include "GameLogicInfo.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXRankData.h"
#include "RewardTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankRewardCell, "QXRankRewardCell.ccbi");

namespace {

constexpr uint8_t kPressedShade = 128;

}  // namespace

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
    m_key = key;
    const RankRewardRecord* band = QXRankRewardTable::getInstance()->getData(key);
    setVisible(band != nullptr);
    if (!band) return;
    m_pName->setString(band->name);
    SetVisible({m_pReward1, m_pReward2}, false);
    const GiftPackageRecord* package = QXGiftPackageTable::getInstance()->getData(
        static_cast<uint16_t>(band->packageIds[QXGame::Logic().rank().board]));
    const std::array<QXMicroCardUI*, 2> cards{m_pReward1, m_pReward2};
    for (size_t i = 0; package && i < cards.size() && i < package->contents.size(); ++i) {
        const card_num_info& gift = package->contents[i];
        if (gift.template_id == 0) continue;
        cards[i]->setVisible(true);
        cards[i]->SetCard(gift.template_id);
        cards[i]->SetShowCountCorner(true, static_cast<int>(gift.count));
    }
    for (QXMicroCardUI* card : cards) card->SetDelegate(this);
}

void QXRankRewardCell::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    if (kind == ECardUIType::Micro) static_cast<QXMicroCardUI*>(widget)->ShowInfoDialog();
}

void QXRankRewardCell::OnPressIn() {
    m_pGround->setOpacity(kPressedShade);
}

void QXRankRewardCell::OnPressUp() {
    m_pGround->setOpacity(0);
}
