#include "QXFestivalListCell.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXLabelTTF.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXFestivalListCell, "QXFestivalListCell.ccbi");

namespace {

constexpr uint8_t kPressedGround = 128;
// The first frame's name is as the sheet has it.
constexpr const char* kMedals[] = {"Rank.plist:ra1.png", "Rank.plist:rank2.png", "Rank.plist:rank3.png"};

}  // namespace

engine::Ref<QXFestivalListCell> QXFestivalListCell::CreateCell(int entry) {
    const auto cell = LoadLayout<QXFestivalListCell>();
    if (cell) cell->SetInfo(entry);
    return cell;
}

void QXFestivalListCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRankFlag", m_pRankFlag);
    layout.member("m_pRankNum", m_pRankNum);
    layout.member("m_pName", m_pName);
    layout.member("m_pAtrribute", m_pAtrribute);
}

void QXFestivalListCell::SetInfo(int entry) {
    const auto& ranking = QXGame::Logic().activity().festival.rank.ranking;
    if (entry < 0 || entry >= static_cast<int>(ranking.size())) return setVisible(false);
    const int rank = entry + 1;
    const bool medal = rank <= static_cast<int>(std::size(kMedals));
    m_pRankFlag->setVisible(medal);
    m_pRankNum->setVisible(!medal);
    if (medal)
        m_pRankFlag->setFrame(Utility::CreateSpriteFrameFromName(kMedals[rank - 1]));
    else
        m_pRankNum->setText(std::to_string(rank));
    m_pName->setString(ranking[entry].name.str());
    m_pAtrribute->setString(std::to_string(ranking[entry].props));
}

void QXFestivalListCell::OnPressIn() {
    m_pGround->setOpacity(kPressedGround);
}

void QXFestivalListCell::OnPressUp() {
    m_pGround->setOpacity(0);
}
