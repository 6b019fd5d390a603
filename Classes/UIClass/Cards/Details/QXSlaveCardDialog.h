// The details of an equipment card.
#pragma once

#include "CardDetailDialog.h"

// Shows the shared card details with one table that holds nothing but titles. Row count and pitch
// therefore ignore which table asks, and an index into the table is also an index into the titles.
class QXSlaveCardDialog : public CardDetailDialog {
public:
    static engine::Ref<QXSlaveCardDialog> CreateInstance();

    engine::Ref<QXTableCellView> getCellView(QXTableView* table, int index) override { return titleRow(*table, index); }
    int getContentLength(QXTableView*) override { return kTitlePitch; }
    int getCellCount(QXTableView*) override { return titleCount(); }

    void bind(engine::Binder& layout) override;

private:
    void showLists(const Equipment& card) override;

    QXLabelTTF* m_pAttributeName = nullptr;
    QXTableView* m_pTitleTable = nullptr;
};
