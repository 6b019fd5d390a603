// One place of the contest's ranking: a medal or the place, the name and the points.
#pragma once

#include "ListRows.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXLabelTTF;

class QXContestRankCell : public ShadedRow {
public:
    /// The entry of the ranking at that place, from 1.
    static engine::Ref<QXContestRankCell> CreateCell(int place);

    void SetInfo(int place);

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
};
