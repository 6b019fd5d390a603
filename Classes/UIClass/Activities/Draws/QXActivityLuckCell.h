// One line of the win broadcasts beside a draw: mark-up that the server wrote.
#pragma once

#include "Toolkit.h"

class QXRichLabel;

class QXActivityLuckCell : public QXTableCellView {
public:
    static engine::Ref<QXActivityLuckCell> CreateCell(const std::string& markup);

    void SetString(const std::string& markup);
    void OnPressIn() override;
    void OnPressUp() override;
    void bind(engine::Binder& layout) override;

private:
    engine::Node* m_pGround = nullptr;
    QXRichLabel* m_pRichLabel = nullptr;
};
