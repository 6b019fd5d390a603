// The base of whatever can stand in a table. Cells take no touches themselves: the table tells them.
#pragma once

#include "engine/Node.h"

class QXTableView;

class QXTableCellDelegate {
public:
    virtual ~QXTableCellDelegate() = default;
    virtual void OnCellClicked(QXTableView* table, int index) = 0;
};

class QXTableCellView : public engine::Layer {
public:
    void SetCellDelegate(QXTableCellDelegate* delegate) { m_cellDelegate = delegate; }

    virtual void OnPressIn() {}
    virtual void OnPressUp() {}
    virtual void OnClick() {
        if (m_cellDelegate) m_cellDelegate->OnCellClicked(m_table, m_index);
    }
    virtual void SetSelected(bool) {}

private:
    friend class QXTableView;

    engine::Weak<QXTableCellDelegate> m_cellDelegate;
    // Null and -1 until a table has placed it.
    QXTableView* m_table = nullptr;
    int m_index = -1;
};
