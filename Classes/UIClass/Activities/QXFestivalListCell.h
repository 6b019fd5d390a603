// One collector on the festival's ranking: a medal for the first three, else the rank.
#pragma once

#include "RankingRow.h"
#include "Toolkit.h"

class QXFestivalListCell : public RankingRow {
public:
    /// From the top, from 0.
    static engine::Ref<QXFestivalListCell> CreateCell(int entry);

private:
    void SetInfo(int entry);
};
