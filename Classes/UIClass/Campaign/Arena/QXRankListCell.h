// One row of a ranking board: medal or place, head, name, level and the board's value.
#pragma once

#include "RankingRow.h"
#include "SharedRecords.h"

class QXHeadIcon;
class QXLabelTTF;

class QXRankListCell : public RankingRow {
public:
    static engine::Ref<QXRankListCell> CreateCell(const opponent_brief_info* player);

    void SetInfo(const opponent_brief_info* player);

    void bind(engine::Binder& layout) override;

private:
    QXLabelTTF* m_pLevel = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
};
