// One member of a camp's damage ranking: the name and the share of the tyrant's life.
#pragma once

#include "QXTableCellView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXBeatRichCell : public QXTableCellView {
public:
    static engine::Ref<QXBeatRichCell> CreateCell(std::string_view name, float share);

    void SetInfo(std::string_view name, float share);
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::Sprite* m_pGround = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pValue = nullptr;
};
