// One line of the arena's records.
#pragma once

#include "ListRows.h"

class QXRichLabel;

class QXRankMessageCell : public ShadedRow {
public:
    // A null text gives a cell with its label hidden; a layout that fails to load gives a null
    // cell.
    static engine::Ref<QXRankMessageCell> CreateCell(const std::string* text);

    void SetString(const std::string* text);

    void bind(engine::Binder& layout) override;

private:
    QXRichLabel* m_pRichLabel = nullptr;
};
