// A reward of the festival's ranking, for a range of ranks.
#pragma once

#include "CardInfoOnTap.h"
#include "Toolkit.h"

class QXLabelTTF;
class QXMicroCardUI;

class QXFestivalRewardCell : public QXTableCellView, public CardInfoOnTap {
public:
    static engine::Ref<QXFestivalRewardCell> CreateCell(uint32_t key);

    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    void SetInfo(uint32_t key);

    engine::Node* m_pGround = nullptr;
    QXMicroCardUI* m_pRewardCard = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
};
