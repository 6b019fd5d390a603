// One row of a ranking board: medal or place, head, name, level and the board's value.
#pragma once

#include "QXTableCellView.h"
#include "SharedRecords.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXHeadIcon;
class QXLabelTTF;

class QXRankListCell : public QXTableCellView {
public:
    static engine::Ref<QXRankListCell> CreateCell(const opponent_brief_info* player);

    void SetInfo(const opponent_brief_info* player);
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::ColorLayer* m_pGround = nullptr;
    engine::Sprite* m_pRankFlag = nullptr;
    engine::Label* m_pRankNum = nullptr;
    QXLabelTTF* m_pName = nullptr;
    QXLabelTTF* m_pLevel = nullptr;
    QXLabelTTF* m_pAtrribute = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
};
