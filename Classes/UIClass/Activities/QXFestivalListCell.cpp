/*
 * Fills one row of the festival's ranking from the ranking last received, turning the list's entry
 * into a rank: entry 0 becomes rank 1.
 */
#include "QXFestivalListCell.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"

REGISTER_CLASS(QXFestivalListCell, "QXFestivalListCell.ccbi");

engine::Ref<QXFestivalListCell> QXFestivalListCell::CreateCell(int entry) {
    const auto cell = LoadLayout<QXFestivalListCell>();
    if (cell) cell->SetInfo(entry);
    return cell;
}

void QXFestivalListCell::SetInfo(int entry) {
    const auto& ranking = QXGame::Logic().activity().festival.rank.ranking;
    // An entry outside the ranking hides the row before anything is read.
    if (entry < 0 || entry >= static_cast<int>(ranking.size())) return setVisible(false);
    ShowEntry(entry + 1, ranking[entry].name.str(), std::to_string(ranking[entry].props));
}
