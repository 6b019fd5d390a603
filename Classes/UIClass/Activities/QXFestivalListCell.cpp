#include "QXFestivalListCell.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXLabelTTF.h"

REGISTER_CLASS(QXFestivalListCell, "QXFestivalListCell.ccbi");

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
    ShowPlace(m_pRankFlag, m_pRankNum, entry + 1);
    m_pName->setString(ranking[entry].name.str());
    m_pAtrribute->setString(std::to_string(ranking[entry].props));
}
