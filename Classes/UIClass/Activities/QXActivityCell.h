// One tab of the activity centre.
#pragma once

#include "Toolkit.h"

class QXActivityCell : public QXTableCellView {
public:
    static engine::Ref<QXActivityCell> CreateCell(uint32_t activityId);

    // Touches the mark directly, so it may be called only once the layout is loaded and m_pSelect
    // is bound.
    void SetSelected(bool selected) override { m_pSelect->setVisible(selected); }
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pSelect = nullptr;
};
