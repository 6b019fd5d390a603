// One level in the list of VIP levels.
#pragma once

#include "QXTableCellView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXVIPListCell : public QXTableCellView {
public:
    static engine::Ref<QXVIPListCell> CreateCell(unsigned vipLevel);

    // The mark is a sprite of its own, so selecting a cell leaves the icon's press tint alone.
    void SetSelected(bool selected) override { m_pSelect->setVisible(selected); }
    void OnPressIn() override;
    // White is the neutral tint, so this undoes what OnPressIn did.
    void OnPressUp() override { m_pIcon->setColor(engine::kWhite); }
    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pSelect = nullptr;
    engine::Label* m_pVIPLevel = nullptr;
};
