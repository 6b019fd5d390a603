// A prop card that a list can mark as chosen.
#pragma once

#include "Toolkit.h"

class QXPropCardUI;

class QXActivityUpStarCell : public QXTableCellView {
public:
    static engine::Ref<QXActivityUpStarCell> CreateCell(unsigned templateId);

    void SetSelected(bool selected) override;
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    QXPropCardUI* m_pPropCard = nullptr;
};
