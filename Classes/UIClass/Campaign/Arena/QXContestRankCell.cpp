#include "QXContestRankCell.h"

#include "ContestData.h"
#include "GameLogicInfo.h"
#include "QXLabelTTF.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestRankCell, "QXContestRankCell.ccbi");

engine::Ref<QXContestRankCell> QXContestRankCell::CreateCell(int place) {
    auto cell = LoadLayout<QXContestRankCell>();
    if (cell) cell->SetInfo(place);
    return cell;
}

void QXContestRankCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRankFlag", m_pRankFlag);
    layout.member("m_pRankNum", m_pRankNum);
    layout.member("m_pName", m_pName);
    layout.member("m_pAtrribute", m_pAtrribute);
}

void QXContestRankCell::SetInfo(int place) {
    const std::vector<opponent_brief_info>& ranking = QXGame::Logic().contest().ranking;
    const bool shown = place >= 1 && place <= static_cast<int>(ranking.size());
    setVisible(shown);
    if (!shown) return;
    ShowPlace(m_pRankFlag, m_pRankNum, place);
    const opponent_brief_info& entry = ranking[place - 1];
    m_pName->setString(entry.name.view());
    m_pAtrribute->setString(std::to_string(entry.shown_power));
}
