#include "QXContestRewardCell.h"

#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "RewardTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestRewardCell, "QXContestRewardCell.ccbi");

namespace {

constexpr uint8_t kPressedShade = 128;

}  // namespace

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
    setVisible(package != nullptr);
    if (!package) return;
    const std::array<QXMicroCardUI*, 2> cards{m_pRewardCard1, m_pRewardCard2};
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool has = i < package->contents.size();
        cards[i]->setVisible(has);
        if (!has) continue;
        cards[i]->SetDelegate(this);
        cards[i]->SetCard(package->contents[i].template_id);
        cards[i]->SetShowCountCorner(true, static_cast<int>(package->contents[i].count));
    }
    m_pDesc->setString(band->name);
}

void QXContestRewardCell::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    if (kind == ECardUIType::Micro) static_cast<QXMicroCardUI*>(widget)->ShowInfoDialog();
}

void QXContestRewardCell::OnPressIn() {
    m_pGround->setOpacity(kPressedShade);
}

void QXContestRewardCell::OnPressUp() {
    m_pGround->setOpacity(0);
}
