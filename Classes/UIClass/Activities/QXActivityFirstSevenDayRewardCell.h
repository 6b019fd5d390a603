// One of the first week's six gift days.
#pragma once

#include "CardInfoOnTap.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXActivityFirstSevenDayRewardCell : public ShadedRow, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityFirstSevenDayRewardCell> CreateCell(uint32_t day);

    // Shows that day's gift and state, or hides the cell if the day has no package.
    void SetInfo(uint32_t day);
    void bind(engine::Binder& layout) override;

private:
    void onReward();

    QXLabelTTF* m_pDesc = nullptr;
    QXMicroCardUI* m_pRewardCard = nullptr;
    engine::Button* m_pButton = nullptr;
    engine::Sprite* m_pFinishFlag = nullptr;
    // The day last given to SetInfo; onReward passes it back to refresh the cell.
    uint32_t m_day = 0;
};
