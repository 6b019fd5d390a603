// One meal of the day, with the button that takes it while its hours last.
#pragma once

#include "CardInfoOnTap.h"
#include "ListRows.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXActivityDayRewardCell : public ShadedRow, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityDayRewardCell> CreateCell(uint32_t rewardId);
    /// The user flag that marks it as taken today; 0 for an id that the flag word has no bit for.
    static uint32_t TakenFlag(uint32_t rewardId);

    void bind(engine::Binder& layout) override;

private:
    void SetInfo(uint32_t rewardId);
    void onReward();
    void claim();
    void showButton();

    engine::Node* m_pBody = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
    QXMicroCardUI* m_pRewardCard = nullptr;
    engine::Button* m_pButton = nullptr;
    uint32_t m_rewardId = 0;
    bool m_open = false;
};
