// One place band of the contest's rewards: its text and the first two gifts of its package.
#pragma once

#include "ListRows.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXContestRewardCell : public GiftRow {
public:
    static engine::Ref<QXContestRewardCell> CreateCell(uint8_t key);

    void SetInfo(uint8_t key);

    void bind(engine::Binder& layout) override;

private:
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
};
