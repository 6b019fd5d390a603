// The one list and grid. Items stand in lines along the scroll axis, and line 0 is at the bottom, or the left.
// A cell is made when its line first comes into view, and is never used for another item.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "QXTableCellView.h"

namespace engine {
class ScrollView;
}

class QXTableDataDelegate {
public:
    virtual ~QXTableDataDelegate() = default;
    virtual engine::Ref<QXTableCellView> getCellView(QXTableView* table, int index) = 0;
    /// The pitch of the lines, in points.
    virtual int getContentLength(QXTableView* table) = 0;
    virtual int getCellCount(QXTableView* table) = 0;
    /// Cells in a line.
    virtual int getRowNum(QXTableView*) { return 1; }
};

/// How `QXTableView::Show` lays its entries out.
struct ListShape {
    int pitch = 0;
    int perLine = 1;
    /// Whether entries read from the top: in a vertical list by lines from the top, in a sideways grid each column from
    /// the top. If not, entry i is the table's own item i, and the first stands at the bottom.
    bool topDown = true;
    /// Whether a top-down list of more than one line opens scrolled to its top line. Otherwise a list stays where a
    /// reload leaves it, with its bottom line at the bottom edge, until its owner scrolls it.
    bool opensAtTop = true;
};

class QXTableView : public engine::Layer {
public:
    using MakeCell = std::function<engine::Ref<QXTableCellView>(int entry)>;
    using OnEntry = std::function<void(int entry)>;

    QXTableView();
    ~QXTableView() override;

    // The short way: the table feeds itself, and speaks of entries in the order that `ListShape` gives.

    /// With `onClick` the table is the cells' delegate.
    void Show(size_t count, ListShape shape, MakeCell makeCell, OnEntry onClick = {});
    /// Keeps a copy of the items, since their cells are made later. Both callbacks take an item.
    template <class Item, class Make>
    void Show(std::vector<Item> items, ListShape shape, Make makeCell,
              std::type_identity_t<std::function<void(const Item&)>> onClick = {}) {
        const auto kept = std::make_shared<const std::vector<Item>>(std::move(items));
        Show(
            kept->size(), shape, [=](int entry) { return makeCell((*kept)[entry]); },
            onClick ? OnEntry([=](int entry) { onClick((*kept)[entry]); }) : OnEntry());
    }
    /// Null until it has been made.
    template <class Cell = QXTableCellView>
    Cell* CellOfEntry(int entry) const {
        return dynamic_cast<Cell*>(GetCellByIndex(indexOfEntry(entry)));
    }
    /// Brings the entry's line to the bottom or left edge, as `ScrollTo` does; line 0 back to offset 0.
    void ScrollToEntry(int entry, bool animated);

    // The long way: a delegate feeds it.

    void SetDataDelegate(QXTableDataDelegate* delegate) { m_dataDelegate = delegate; }
    /// Drops all cells and starts again at offset 0, with line 0 at the bottom or left edge, however short the list.
    void ReloadData();
    /// Brings the line to the bottom or left edge, as far as the limits allow. Line 0 does nothing.
    void ScrollTo(int line, bool animated);
    /// Null until it has been made.
    QXTableCellView* GetCellByIndex(int index) const;

    engine::Point GetOffset() const;
    void SetOffset(engine::Point offset, bool animated);

    void setSize(engine::Size size) override;
    void configure(engine::Properties& properties) override;
    void onLoaded() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    class Feed;
    static constexpr int kNoIndex = -1;

    void onEnter() override;

    void _updateViews();
    bool _IsViewVisibleInIndex(int line) const;
    void makeCell(int index);
    int indexOfEntry(int entry) const;
    int indexAt(engine::Point world) const;
    /// Ends the press, and returns the cell that it was on.
    QXTableCellView* release();

    float along(engine::Point point) const { return m_vertical ? point.y : point.x; }
    float across(engine::Point point) const { return m_vertical ? point.x : point.y; }
    engine::Point pointAt(float alongAxis, float acrossAxis) const;
    float viewLength() const { return along(size().at({1, 1})); }
    float share() const { return across(size().at({1, 1})) / m_perLine; }

    engine::Weak<QXTableDataDelegate> m_dataDelegate;
    std::shared_ptr<Feed> m_feed;
    engine::ScrollView* m_scrollView = nullptr;
    /// One slot an item. The scroll view's container owns the cells.
    std::vector<engine::Weak<QXTableCellView>> m_cells;
    std::vector<bool> m_asked;
    int m_pitch = 0;
    int m_perLine = 1;

    engine::Point m_touchStart;
    int m_pressedIndex = kNoIndex;
    bool m_vertical = true;
    bool m_tracking = false;
    bool m_moved = false;
};
