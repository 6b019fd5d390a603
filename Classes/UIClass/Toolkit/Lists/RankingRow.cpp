/*
 * Binds the row's parts and fills them, leaving the choice of medal or number to the shared
 * ShowPlace. The layout must be bound before an entry is shown.
 */
#include "RankingRow.h"

#include "QXLabelTTF.h"
#include "engine/Layout.h"

void RankingRow::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRankFlag", m_pRankFlag);
    layout.member("m_pRankNum", m_pRankNum);
    layout.member("m_pName", m_pName);
    layout.member("m_pAtrribute", m_pAtrribute);
}

void RankingRow::ShowEntry(int place, std::string_view name, std::string_view value) {
    ShowPlace(m_pRankFlag, m_pRankNum, place);
    m_pName->setString(name);
    m_pAtrribute->setString(value);
}
