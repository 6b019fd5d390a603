// One place band of the rank rewards: its name and the first two gifts of its package on the chosen board.
#pragma once

#include "QXCardUIDelegate.h"
#include "QXTableCellView.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXRankRewardCell : public QXTableCellView, public QXCardUIDelegate {
public:
    static engine::Ref<QXRankRewardCell> CreateCell(uint8_t key);

    void SetInfo(uint8_t key);
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::ColorLayer* m_pGround = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXMicroCardUI* m_pReward1 = nullptr;
    QXMicroCardUI* m_pReward2 = nullptr;
    uint8_t m_key = 0;
};
