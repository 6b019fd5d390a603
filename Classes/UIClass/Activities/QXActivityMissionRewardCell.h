// One tier of the day's activeness: the points that it needs, its two cards and the button that claims them.
#pragma once

#include "CardInfoOnTap.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXActivityMissionRewardCell : public ShadedRow, public CardInfoOnTap {
public:
    /// Tiers count from 1.
    static engine::Ref<QXActivityMissionRewardCell> CreateCell(int tier);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(int tier);
    void onGet();

    engine::Node* m_pBody = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXMicroCardUI* m_pReward1 = nullptr;
    QXMicroCardUI* m_pReward2 = nullptr;
    engine::Button* m_pButton = nullptr;
    int m_tier = 0;
};
