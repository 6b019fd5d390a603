// A reward of the festival's ranking, for a range of ranks.
#pragma once

#include "CardInfoOnTap.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXFestivalRewardCell : public ShadedRow, public CardInfoOnTap {
public:
    static engine::Ref<QXFestivalRewardCell> CreateCell(uint32_t key);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(uint32_t key);

    QXMicroCardUI* m_pRewardCard = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
};
