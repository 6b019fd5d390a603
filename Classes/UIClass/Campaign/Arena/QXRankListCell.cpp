/*
 * Builds a row of a ranking board from one player's record: CreateCell fills the texts through
 * SetInfo and then the head, and a null player gives a hidden row with an empty record for its
 * head.
 */
#include "QXRankListCell.h"

#include "QXHeadIcon.h"
#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankListCell, "QXRankListCell.ccbi");

engine::Ref<QXRankListCell> QXRankListCell::CreateCell(const opponent_brief_info* player) {
    auto cell = LoadLayout<QXRankListCell>();
    if (!cell) return cell;
    cell->SetInfo(player);
    cell->m_pHeadIcon->SetIcon(player ? *player : opponent_brief_info{});
    // The sprite is asked for after SetIcon, and may be null, in which case no colour is set.
    if (engine::Sprite* icon = cell->m_pHeadIcon->getShowingIcon())
        Utility::setColorByGlam(icon, player ? player->glamour : 0);
    return cell;
}

void QXRankListCell::bind(engine::Binder& layout) {
    RankingRow::bind(layout);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pHeadIcon", m_pHeadIcon);
}

void QXRankListCell::SetInfo(const opponent_brief_info* player) {
    setVisible(player != nullptr);
    if (!player) return;
    ShowEntry(player->rank, player->name.view(), std::to_string(player->shown_power));
    if (player->rank == 0) engine::logError("QXRankListCell: %s has no place", player->name.str().c_str());
    m_pLevel->setString(std::to_string(player->level));
}
