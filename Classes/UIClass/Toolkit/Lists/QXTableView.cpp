/*
 * Lays cells out in lines inside a scroll view and makes them as they come into view. A reload
 * asks the data delegate for the count and shape, builds a new container and updates the views;
 * later scrolling runs that same update, which creates missing cells and hides those outside. Show
 * puts an inner feed in the delegate's place, which translates between the caller's entries and
 * the table's indexes. Touches go to the scroll view and also track one pressed cell, which is
 * clicked if the finger ends near its start.
 */
#include "QXTableView.h"

#include <utility>

#include "QXNodeLoaderLibrary.h"
#include "engine/ScrollView.h"

REGISTER_CLASS(QXTableView);

namespace {

/// A finger that ends nearer than this to where it began has clicked.
constexpr float kClickRadius = 10;

}  // namespace

/// Both delegates of a table that feeds itself. Top down, the lines are reversed, or sideways the places within a line
/// are, so that each column reads from the top; either way the last line is padded. Otherwise entries are indexes.
class QXTableView::Feed : public QXTableDataDelegate,
                          public QXTableCellDelegate,
                          public engine::Mortal,
                          public std::enable_shared_from_this<Feed> {
public:
    Feed(int count, ListShape shape, bool sideways, MakeCell makeCell, OnEntry onClick)
        : m_count(count),
          m_shape(shape),
          m_sideways(sideways),
          m_makeCell(std::move(makeCell)),
          m_onClick(std::move(onClick)) {}

    bool isTopDown() const { return m_shape.topDown && !m_sideways; }
    // Rounds up: 7 entries at 3 a line need (7 + 2) / 3 = 3 lines.
    int lines() const { return (m_count + m_shape.perLine - 1) / m_shape.perLine; }

    /// From an entry to its index, and back.
    int mirror(int index) const {
        // A negative index passes through unchanged, so "no cell" stays "no cell". The mapping is
        // its own inverse, which lets one method serve both ways. With 7 entries at 3 a line,
        // entry 0 becomes (3 - 1 - 0) * 3 + 0 = 6 in a vertical list, and index 6 becomes entry 0.
        // Sideways, entry 0 becomes index 2, the top place of the first column.
        if (index < 0 || !m_shape.topDown) return index;
        const int line = index / m_shape.perLine, place = index % m_shape.perLine;
        if (m_sideways) return line * m_shape.perLine + m_shape.perLine - 1 - place;
        return (lines() - 1 - line) * m_shape.perLine + place;
    }

    engine::Ref<QXTableCellView> getCellView(QXTableView*, int index) override {
        // The count is padded to full lines, so 7 entries at 3 a line give 9 indexes. Two of them
        // map to 7 and 8, past the entries, and get blank cells with no click delegate.
        if (mirror(index) >= m_count) return engine::make<QXTableCellView>();
        const auto cell = m_makeCell(mirror(index));
        // Without a callback no delegate is set, so a click never reaches an empty m_onClick.
        if (cell && m_onClick) cell->SetCellDelegate(this);
        return cell;
    }
    int getContentLength(QXTableView*) override { return m_shape.pitch; }
    int getCellCount(QXTableView*) override { return m_shape.topDown ? lines() * m_shape.perLine : m_count; }
    int getRowNum(QXTableView*) override { return m_shape.perLine; }

    void OnCellClicked(QXTableView*, int index) override {
        const auto keepAlive = shared_from_this();  // the click may show another list
        m_onClick(mirror(index));
    }

private:
    int m_count;
    ListShape m_shape;
    bool m_sideways;
    MakeCell m_makeCell;
    OnEntry m_onClick;
};

QXTableView::QXTableView() {
    enableTouch(engine::kControlPriority);
}

QXTableView::~QXTableView() = default;

void QXTableView::configure(engine::Properties& properties) {
    Layer::configure(properties);
    properties.read("bVertical", m_vertical);
}

void QXTableView::onLoaded() {
    // The scroll direction is handed over here, so the properties must have been read by now.
    // Until this has run, Show and ReloadData do nothing.
    m_scrollView = add(engine::make<engine::ScrollView>(size(), m_vertical));
    m_scrollView->onScroll = [this] { _updateViews(); };
}

void QXTableView::setSize(engine::Size size) {
    Layer::setSize(size);
    if (m_scrollView) m_scrollView->setSize(size);
}

void QXTableView::onEnter() {
    release();  // a change of scene may have cut a press short
}

engine::Point QXTableView::pointAt(float alongAxis, float acrossAxis) const {
    return m_vertical ? engine::Point{acrossAxis, alongAxis} : engine::Point{alongAxis, acrossAxis};
}

// Filling

void QXTableView::Show(size_t count, ListShape shape, MakeCell makeCell, OnEntry onClick) {
    // The feed divides by perLine, so zero must be refused before it is built.
    if (!m_scrollView || !ENGINE_CHECK(shape.perLine > 0)) return;
    m_feed =
        std::make_shared<Feed>(static_cast<int>(count), shape, !m_vertical, std::move(makeCell), std::move(onClick));
    SetDataDelegate(m_feed.get());
    ReloadData();
    if (m_feed->isTopDown() && shape.opensAtTop) ScrollTo(m_feed->lines() - 1, false);
}

void QXTableView::ReloadData() {
    if (!m_dataDelegate || !m_scrollView) return;
    m_cells.clear();
    // A press from before the reload must not click whatever cell now has its index.
    m_pressedIndex = kNoIndex;
    const int count = std::max(m_dataDelegate->getCellCount(this), 0);
    m_perLine = m_dataDelegate->getRowNum(this);
    m_pitch = m_dataDelegate->getContentLength(this);
    const bool hasShape = m_perLine > 0 && m_pitch > 0;
    // For 7 cells at 3 a line this is 6 / 3 + 1 = 3. A shape without a positive pitch and line
    // length gives no lines, which also avoids dividing by zero.
    const int lines = hasShape ? (count - 1) / m_perLine + 1 : 0;

    const auto container = engine::make<engine::Node>();
    const engine::Point extent = pointAt(m_pitch * lines, across(size().at({1, 1})));
    container->setSize({extent.x, extent.y});
    m_scrollView->setContainer(container);

    // With no valid shape there are no slots, and the code that divides by m_perLine relies on
    // that. The new container must be in place before the update below adds cells to it.
    m_cells.resize(hasShape ? count : 0);
    m_asked.assign(m_cells.size(), false);
    _updateViews();
}

bool QXTableView::_IsViewVisibleInIndex(int line) const {
    const int low = line * m_pitch + static_cast<int>(along(GetOffset()));
    return low + m_pitch > 0 && low < static_cast<int>(viewLength());
}

void QXTableView::_updateViews() {
    if (!m_dataDelegate) return;
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        const bool visible = _IsViewVisibleInIndex(index / m_perLine);
        // Tests m_asked and not the cell, so a delegate that returned null is not asked again at
        // each scroll.
        if (visible && !m_asked[index]) makeCell(index);
        if (QXTableCellView* cell = GetCellByIndex(index)) cell->setVisible(visible);
    }
}

void QXTableView::makeCell(int index) {
    // Marked before the delegate runs, so an update started from within that call does not ask for
    // the same cell twice.
    m_asked[index] = true;
    const engine::Ref<QXTableCellView> cell = m_dataDelegate->getCellView(this, index);
    // The size is checked after the call, since the delegate may have reloaded the table with
    // fewer items.
    if (!ENGINE_CHECK(cell && index < std::ssize(m_cells))) return;
    cell->setPlacedByCorner(false);
    // Anchored at the line's low edge and the middle of its share across. In a table 300 wide with
    // 3 a line, index 4 stands one pitch up and (1 + 0.5) * 100 = 150 across.
    cell->setAnchor(pointAt(0, 0.5f));
    const int line = index / m_perLine;
    cell->setPosition(pointAt(m_pitch * line, (index % m_perLine + 0.5f) * share()));
    cell->m_table = this;
    cell->m_index = index;
    m_cells[index] = cell.get();
    m_scrollView->container()->add(cell);
}

QXTableCellView* QXTableView::GetCellByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_cells) ? m_cells[index].get() : nullptr;
}

int QXTableView::indexOfEntry(int entry) const {
    // Once another delegate has been set, the feed's order no longer applies and entries are plain
    // indexes.
    return m_feed && m_dataDelegate == m_feed.get() ? m_feed->mirror(entry) : entry;
}

// Scrolling

engine::Point QXTableView::GetOffset() const {
    return m_scrollView ? m_scrollView->offset() : engine::Point{};
}

void QXTableView::SetOffset(engine::Point offset, bool animated) {
    if (m_scrollView) m_scrollView->scrollTo(offset, animated);
}

void QXTableView::ScrollTo(int line, bool animated) {
    if (m_dataDelegate && line > 0) SetOffset(pointAt(-line * m_pitch, 0), animated);
}

void QXTableView::ScrollToEntry(int entry, bool animated) {
    // Slots exist only with a positive m_perLine, so this test also guards the division below.
    if (entry < 0 || entry >= std::ssize(m_cells)) return;
    const int line = indexOfEntry(entry) / m_perLine;
    if (line > 0) return ScrollTo(line, animated);
    // Line 0 goes back to where a reload leaves it, and a list that is there stays, however short.
    if (GetOffset() != engine::Point{}) SetOffset({}, animated);
}

// Touch

int QXTableView::indexAt(engine::Point world) const {
    // Without cells there may be no container yet, and m_perLine may be 0.
    if (m_cells.empty()) return kNoIndex;
    const engine::Point point = m_scrollView->container()->toLocal(world);
    const int column = static_cast<int>(across(point) / share());
    if (along(point) < 0 || column < 0 || column >= m_perLine) return kNoIndex;
    // The index may lie past the last cell; GetCellByIndex answers null for it.
    return static_cast<int>(along(point) / m_pitch) * m_perLine + column;
}

bool QXTableView::onTouchBegan(const engine::Touch& touch) {
    // A second finger is refused before the scroll view hears of it.
    if (!m_scrollView || m_tracking || !m_scrollView->onTouchBegan(touch)) return false;
    m_tracking = true;
    m_moved = false;
    m_touchStart = toLocal(touch.location);
    m_pressedIndex = indexAt(touch.location);
    if (QXTableCellView* cell = GetCellByIndex(m_pressedIndex)) cell->OnPressIn();
    return true;
}

void QXTableView::onTouchMoved(const engine::Touch& touch) {
    m_moved = true;
    m_scrollView->onTouchMoved(touch);
}

void QXTableView::onTouchEnded(const engine::Touch& touch) {
    // Only the distance between start and end counts, so a finger that wandered off and came back
    // still clicks.
    const bool clicked = !m_moved || (toLocal(touch.location) - m_touchStart).length() < kClickRadius;
    m_scrollView->onTouchEnded(touch);
    QXTableCellView* cell = release();
    if (cell && clicked) cell->OnClick();  // last, since it may reload or remove the table
}

void QXTableView::onTouchCancelled(const engine::Touch& touch) {
    m_scrollView->onTouchCancelled(touch);
    release();
}

QXTableCellView* QXTableView::release() {
    m_tracking = false;
    // The index is cleared before the cell is told. With no press under way the lookup gives null,
    // so an extra call does no harm.
    QXTableCellView* cell = GetCellByIndex(std::exchange(m_pressedIndex, kNoIndex));
    if (cell) cell->OnPressUp();
    return cell;
}
