// One place band of the rank rewards: its name and the first two gifts of its package on the chosen board.
#pragma once

#include "ListRows.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXRankRewardCell : public GiftRow {
public:
    static engine::Ref<QXRankRewardCell> CreateCell(uint8_t key);

    void SetInfo(uint8_t key);

    void bind(engine::Binder& layout) override;

private:
    QXLabelTTF* m_pName = nullptr;
    QXMicroCardUI* m_pReward1 = nullptr;
    QXMicroCardUI* m_pReward2 = nullptr;
};
