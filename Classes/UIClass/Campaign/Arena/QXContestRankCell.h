// One place of the contest's ranking: a medal or the place, the name and the points.
#pragma once

#include "RankingRow.h"

class QXContestRankCell : public RankingRow {
public:
    /// The entry of the ranking at that place, from 1.
    static engine::Ref<QXContestRankCell> CreateCell(int place);

    void SetInfo(int place);
};
