// One collector on the festival's ranking: a medal for the first three, else the rank.
#pragma once

#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXFestivalListCell : public ShadedRow {
public:
    /// From the top, from 0.
    static engine::Ref<QXFestivalListCell> CreateCell(int entry);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(int entry);

    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
};
