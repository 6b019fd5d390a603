// One line of the arena's records.
#pragma once

#include "QXTableCellView.h"

class QXRichLabel;

class QXRankMessageCell : public QXTableCellView {
public:
    static engine::Ref<QXRankMessageCell> CreateCell(const std::string* text);

    void SetString(const std::string* text);
    void OnPressIn() override;
    void OnPressUp() override;

    void bind(engine::Binder& layout) override;

private:
    engine::ColorLayer* m_pGround = nullptr;
    QXRichLabel* m_pRichLabel = nullptr;
};
