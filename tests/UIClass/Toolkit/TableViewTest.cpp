/*
 * Drives a table view with simulated touches and offsets on a test screen, then checks which cells
 * it asked for, where they stand and which clicks it reported. The fixture is both data delegate
 * and cell delegate: the table asks it for counts, pitch and cells, while it logs requested
 * entries in built and reported ones in clicked. A test changes those counts before ReloadData, so
 * that the load works from them. Other tests call Show, which takes callbacks in place of the
 * delegate.
 */
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

using engine::Point;
using engine::TouchPhase;
using Numbers = std::vector<int>;

struct Cell : QXTableCellView {
    void OnPressIn() override { ++presses; }
    void OnPressUp() override { ++releases; }

    int entry = 0;
    int presses = 0;
    int releases = 0;
};

/// The table is 200 x 250 and stands in the screen's corner, so its points are the screen's.
class TableView : public test::ScreenTest, public QXTableDataDelegate, public QXTableCellDelegate {
protected:
    TableView() { build(true); }

    // Takes the previous table out of the scene first, so that touches reach only the new one. The
    // delegate is set here, but a test must still call ReloadData or Show before there are cells
    // to touch.
    void build(bool vertical) {
        if (table) table->removeFromParent();
        table = engine::make<QXTableView>();
        const engine::Element element{"", {{"size", "200 250"}, {"bVertical", vertical ? "true" : "false"}}, {}};
        engine::Properties properties(element, "");
        table->configure(properties);
        table->onLoaded();
        table->SetDataDelegate(this);
        scene().add(table);
    }

    engine::Ref<Cell> makeCell(int entry) {
        built.push_back(entry);
        const auto cell = engine::make<Cell>();
        cell->setSize({100, 100});
        cell->entry = entry;
        return cell;
    }
    // The cell is made, and so logged in built, even when its index is withheld: a null answer
    // still shows that the table asked. The default of -1 matches no index.
    engine::Ref<QXTableCellView> getCellView(QXTableView*, int index) override {
        const auto cell = makeCell(index);
        cell->SetCellDelegate(this);
        return index == withheld ? nullptr : cell;
    }
    int getContentLength(QXTableView*) override { return pitch; }
    int getCellCount(QXTableView*) override { return count; }
    int getRowNum(QXTableView*) override { return perLine; }
    // Logs the click before running the hook, because the hook may reload, replace or release the
    // table.
    void OnCellClicked(QXTableView*, int index) override {
        clicked.push_back(index);
        if (onClick) onClick();
    }

    // Needs a cell that is already built. GetCellByIndex gives null for other indexes, and the
    // reference would then have nothing behind it.
    Cell& cell(int index) { return dynamic_cast<Cell&>(*table->GetCellByIndex(index)); }
    static void touch(TouchPhase phase, Point point) { engine::director().touch(phase, point); }

    engine::Ref<QXTableView> table;
    int count = 1000, perLine = 2, pitch = 100, withheld = -1;
    Numbers built, clicked;
    std::function<void()> onClick;
};

TEST_F(TableView, BuildsEachCellOnceAndOnlyWhenItsLineShows) {
    table->ReloadData();
    table->SetOffset({0, -75}, false);
    EXPECT_EQ(built, (Numbers{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(cell(3).boxInWorld(), (engine::Rect{100, 25, 100, 100}));

    table->ScrollTo(1, false);  // line 0 now just touches the edge
    EXPECT_FALSE(cell(0).isVisible());
    table->ScrollTo(0, false);
    EXPECT_EQ(table->GetOffset(), (Point{0, -100}));
    table->SetOffset({}, false);
    EXPECT_TRUE(cell(0).isVisible());
    EXPECT_EQ(built.size(), 8u);
    // Null answers a negative index, the index 8 that has not come into view yet, and 1000, one
    // past the last cell.
    for (const int index : {-1, 8, 1000}) EXPECT_FALSE(table->GetCellByIndex(index));

    table->ScrollTo(5, false);
    table->ReloadData();
    EXPECT_EQ(table->GetOffset(), Point{});
}

TEST_F(TableView, DragsCoastsAndClips) {
    table->ReloadData();
    drag({50, 200}, {50, 120});
    const float released = table->GetOffset().y;
    EXPECT_LE(released, -80);
    wait(3);
    EXPECT_LT(table->GetOffset().y, released - 50);
    EXPECT_EQ(clicked, Numbers{});

    table->SetOffset({}, false);
    // Cell 4 spans y 200 to 300 but the table ends at 250, so its upper half takes neither hit nor
    // click.
    EXPECT_TRUE(cell(4).isHit({50, 240}));
    EXPECT_FALSE(cell(4).isHit({50, 260}));
    tap({50, 260});
    EXPECT_EQ(clicked, Numbers{});
}

TEST_F(TableView, ClicksWhenTheFingerEndsWithinTenPoints) {
    table->ReloadData();
    // The finger strays 30 points in both rounds, yet only its end point decides: 9 points away
    // clicks, 11 does not. The cancelled touch gives no click either, but all three presses must
    // be paired with a release.
    for (const float distance : {9.f, 11.f}) {
        touch(TouchPhase::Began, {150, 150});
        touch(TouchPhase::Moved, {180, 150});
        touch(TouchPhase::Ended, {150 + distance, 150});
    }
    touch(TouchPhase::Began, {150, 150});
    touch(TouchPhase::Cancelled, {150, 150});
    EXPECT_EQ(clicked, Numbers{3});
    EXPECT_EQ(cell(3).presses, 3);
    EXPECT_EQ(cell(3).releases, 3);
}

TEST_F(TableView, RunsSidewaysFromTheLeft) {
    build(false);
    table->ReloadData();
    table->ScrollTo(3, false);
    tap({150, 200});
    EXPECT_EQ(clicked, Numbers{9});
}

TEST_F(TableView, StandsAShortListOnTheBottomEdgeUntilItIsScrolled) {
    count = 1;
    table->ReloadData();
    EXPECT_EQ(table->GetOffset(), Point{});
    tap({50, 200});
    tap({150, 50});
    EXPECT_EQ(clicked, Numbers{});
    tap({50, 50});
    EXPECT_EQ(clicked, Numbers{0});

    table->ScrollTo(1, false);  // within the limits a short list stands at the top
    // One line of 100 in a view of 250 rises by 250 - 100 = 150, so the cell now spans 150 to 250
    // and the tap at y 200 meets it.
    EXPECT_EQ(table->GetOffset(), (Point{0, 150}));
    tap({50, 200});
    EXPECT_EQ(clicked, (Numbers{0, 0}));

    table->Show(1, {.pitch = 100}, [this](int entry) { return makeCell(entry); });
    table->ScrollToEntry(0, false);
    EXPECT_EQ(table->GetOffset(), Point{}) << "left where the reload put it";
    table->Show(11, {.pitch = 100, .topDown = false}, [this](int entry) { return makeCell(entry); });
    table->ScrollToEntry(3, false);
    EXPECT_EQ(table->GetOffset(), (Point{0, -300}));
    table->ScrollToEntry(0, false);
    EXPECT_EQ(table->GetOffset(), Point{});
}

TEST_F(TableView, StaysAliveAfterADeclinedOrInterruptedPress) {
    tap({50, 50});  // nothing is loaded yet
    table->ReloadData();
    touch(TouchPhase::Began, {50, 50});
    // Another scene covers the table while the finger is still down, and that touch never gets its
    // end. The next tap must still count as one click.
    PushScene(engine::make<engine::Scene>());
    frame();
    engine::director().popScene();
    frame();
    tap({150, 50});
    EXPECT_EQ(clicked, Numbers{1});
}

TEST_F(TableView, MayBeReloadedOrRemovedByAClick) {
    table->ReloadData();
    onClick = [this] { table->ReloadData(); };
    tap({50, 50});
    // The fixture's reference is emptied first, while the returned one keeps the table alive until
    // removeFromParent is done. The last tap finds no table.
    onClick = [this] { std::exchange(table, nullptr)->removeFromParent(); };
    tap({150, 50});
    tap({50, 50});
    EXPECT_EQ(clicked, (Numbers{0, 1}));
}

TEST_F(TableView, SurvivesAFaultyDelegate) {
    for (int* measure : {&pitch, &perLine}) {
        const int sound = std::exchange(*measure, 0);
        table->ReloadData();
        tap({50, 50});
        EXPECT_EQ(built, Numbers{});
        *measure = sound;
    }
    withheld = 1;
    table->ReloadData();
    table->SetOffset({0, -10}, false);
    // Index 1 was answered with null and is still listed once: scrolling by 10 does not make the
    // table ask again.
    EXPECT_EQ(built, (Numbers{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(table->GetCellByIndex(1));
    EXPECT_NE(takeErrors(), "");
}

TEST_F(TableView, ShowsItemsInReadingOrderFromTheTop) {
    Numbers items(11);
    std::iota(items.begin(), items.end(), 100);
    table->Show(
        items, {.pitch = 100, .perLine = 2}, [this](int item) { return makeCell(item); },
        [this](int item) {
            clicked.push_back(item);
            if (onClick) onClick();
        });
    EXPECT_EQ(table->CellOfEntry<Cell>(3)->entry, 103);
    EXPECT_TRUE(table->CellOfEntry(0)->isVisible());
    EXPECT_FALSE(table->CellOfEntry(10)->isVisible()) << "made by the reload, and scrolled away";
    tap({150, 200});
    // Eleven items in pairs make six lines. Item 104 is in the third from the top, the fourth from
    // the bottom, so that line starts at 300 and the tap at y 50 meets it after the scroll.
    table->ScrollToEntry(4, false);  // its line to the bottom edge
    tap({50, 50});
    table->SetOffset({}, false);
    tap({150, 50});  // the gap in the last line
    // Replaces the list from inside its own click. With no entries there is no cell to make, so
    // the maker can be left empty.
    onClick = [this] { table->Show(0, {.pitch = 100}, {}); };
    tap({50, 50});
    EXPECT_EQ(clicked, (Numbers{101, 104, 110}));
    EXPECT_TRUE(findAll<Cell>().empty());

    // Left where a reload leaves it, a top-down list shows its last lines; bottom up, entries are the table's items.
    table->Show(items, {.pitch = 100, .opensAtTop = false}, [this](int item) { return makeCell(item); });
    EXPECT_EQ(table->GetOffset(), Point{});
    EXPECT_EQ(table->GetCellByIndex(0)->boxInWorld().y, 0);
    EXPECT_EQ(dynamic_cast<Cell&>(*table->GetCellByIndex(0)).entry, 110);
    table->Show(items, {.pitch = 100, .topDown = false}, [this](int item) { return makeCell(item); });
    EXPECT_EQ(dynamic_cast<Cell&>(*table->GetCellByIndex(0)).entry, 100);
}

TEST_F(TableView, ShowsASidewaysGridByColumnsEachFromTheTop) {
    build(false);
    table->Show(
        3, {.pitch = 100, .perLine = 2}, [this](int entry) { return makeCell(entry); },
        [this](int entry) { clicked.push_back(entry); });
    // Two places share the height of 250, 125 each, and a cell of 100 is centred with 12.5 to
    // spare. The upper one starts at 125 + 12.5 = 137.5, the lower at 12.5.
    EXPECT_EQ(table->CellOfEntry<Cell>(0)->boxInWorld(), (engine::Rect{0, 137.5f, 100, 100}));
    for (const Point point : {Point{50, 200}, Point{50, 60}, Point{150, 200}, Point{150, 60}}) tap(point);
    EXPECT_EQ(clicked, (Numbers{0, 1, 2}));

    table->Show(3, {.pitch = 100, .perLine = 2, .topDown = false}, [this](int entry) { return makeCell(entry); });
    EXPECT_EQ(table->CellOfEntry<Cell>(0)->boxInWorld(), (engine::Rect{0, 12.5f, 100, 100}));
}

}  // namespace
