// One day of the weekly sign-in: its package, and the button that signs it, or the mark of a signed day.
#pragma once

#include "ListRows.h"
#include "QXCardUIDelegate.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

/// Its card only shows the day's reward: a tap on it does nothing.
class QXActivitySignRewardCell : public ShadedRow, public QXCardUIDelegate {
public:
    static engine::Ref<QXActivitySignRewardCell> CreateCell(uint32_t day);

    void bind(engine::Binder& layout) override;
    void OnCardClicked(engine::Node*, ECardUIType) override {}

private:
    void SetInfo(uint32_t day);
    void onReward();

    engine::Node* m_pBody = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
    QXMicroCardUI* m_pRewardCard = nullptr;
    engine::Button* m_pButton = nullptr;
    QXLabelTTF* m_pRewardName = nullptr;
    engine::Sprite* m_pFinishFlag = nullptr;
    uint32_t m_day = 0;
};
