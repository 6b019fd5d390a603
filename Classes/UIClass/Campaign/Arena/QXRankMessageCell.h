// One line of the arena's records.
#pragma once

#include "QXGroundCell.h"

class QXRichLabel;

class QXRankMessageCell : public QXGroundCell {
public:
    static engine::Ref<QXRankMessageCell> CreateCell(const std::string* text);

    void SetString(const std::string* text);

    void bind(engine::Binder& layout) override;

private:
    QXRichLabel* m_pRichLabel = nullptr;
};
