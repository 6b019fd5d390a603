// One place band of the contest's rewards: its text and the first two gifts of its package.
#pragma once

#include "QXCardUIDelegate.h"
#include "QXTableCellView.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXContestRewardCell : public QXTableCellView, public QXCardUIDelegate {
public:
    static engine::Ref<QXContestRewardCell> CreateCell(uint8_t key);

    void SetInfo(uint8_t key);
    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::ColorLayer* m_pGround = nullptr;
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
};
