/*
 * Fills a row of the contest's ranking from the list held in the contest data, and hides the row
 * for a place the list does not reach.
 */
#include "QXContestRankCell.h"

#include "ContestData.h"
#include "GameLogicInfo.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestRankCell, "QXContestRankCell.ccbi");

engine::Ref<QXContestRankCell> QXContestRankCell::CreateCell(int place) {
    auto cell = LoadLayout<QXContestRankCell>();
    if (cell) cell->SetInfo(place);
    return cell;
}

void QXContestRankCell::SetInfo(int place) {
    const std::vector<opponent_brief_info>& ranking = QXGame::Logic().contest().ranking;
    const bool shown = place >= 1 && place <= static_cast<int>(ranking.size());
    setVisible(shown);
    if (!shown) return;
    // Places count from 1 and the vector from 0, so place 3 reads index 2.
    const opponent_brief_info& entry = ranking[place - 1];
    ShowEntry(place, entry.name.view(), std::to_string(entry.shown_power));
}
