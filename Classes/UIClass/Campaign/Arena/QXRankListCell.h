// One row of a ranking board: medal or place, head, name, level and the board's value.
#pragma once

#include "ListRows.h"
#include "SharedRecords.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXHeadIcon;
class QXLabelTTF;

class QXRankListCell : public ShadedRow {
public:
    static engine::Ref<QXRankListCell> CreateCell(const opponent_brief_info* player);

    void SetInfo(const opponent_brief_info* player);

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pLevel = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
};
