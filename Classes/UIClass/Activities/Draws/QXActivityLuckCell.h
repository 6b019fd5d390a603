// One line of the win broadcasts beside a draw: mark-up that the server wrote.
#pragma once

#include "ListRows.h"
#include "Toolkit.h"

class QXRichLabel;

class QXActivityLuckCell : public ShadedRow {
public:
    static engine::Ref<QXActivityLuckCell> CreateCell(const std::string& markup);

    void SetString(const std::string& markup);
    void bind(engine::Binder& layout) override;

private:
    QXRichLabel* m_pRichLabel = nullptr;
};
