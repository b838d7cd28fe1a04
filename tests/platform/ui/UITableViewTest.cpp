/*
 * Drives a table view through its data source, its delegate and simulated touches, and checks
 * which cells, heights and selections result. The model is a list of text lists that the tests
 * edit directly, after which they tell the table what changed; a change that does not add up makes
 * the table read everything again. The sources log or count the questions they are asked, so the
 * tests can check how little the table asks as well as what it shows. Most geometry rests on a
 * table 440 points high with rows of 44, which shows exactly ten rows.
 */
#include "platform/ui/UITableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CountingCell : public UITableViewCell {
public:
    // Static because the cells are made inside the data source, out of a test's reach. The counts
    // last for the whole process, so SetUp has to zero them.
    static inline int made = 0;
    static inline int reused = 0;

    CountingCell() { ++made; }
    void prepareForReuse() override
    {
        UITableViewCell::prepareForReuse();
        ++reused;
        // What the row showed before must not leak into the next one.
        textLabel()->setText({});
    }
};

// Rows whose texts are the model; each request of a cell is logged as "cell <text>".
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // Outer index is the section, inner index the row. Editing this does not inform the table: a
    // test must follow with a matching insert, delete or reload call.
    std::vector<std::vector<std::string>> sections;
    std::vector<std::string> log;
    // Per-row heights; empty for the table's rowHeight.
    std::optional<CGFloat> rowHeight;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override
    {
        // There is no range check here or in the cell request, so both rely on the table asking
        // only for sections and rows it was told of.
        return static_cast<long>(sections[static_cast<size_t>(section)].size());
    }
    std::optional<long> numberOfSectionsInTableView(UITableView&) override
    {
        return static_cast<long>(sections.size());
    }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override
    {
        auto& text = sections[static_cast<size_t>(path.section())][static_cast<size_t>(path.row())];
        log.push_back("cell " + text);
        // Null means that no cell is free for reuse. A new cell must then be given the same
        // identifier, or a later dequeue would not find it.
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = std::make_shared<CountingCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "row");
        }
        // Set for new and reused cells alike, since prepareForReuse has blanked the text of a
        // reused one.
        cell->textLabel()->setText(text);
        return cell;
    }
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        // With no value the table falls back to its own row height, so 100 rows measure 100 * 44 =
        // 4400.
        return rowHeight;
    }
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        // Logs the row that was touched, not the one that gets selected. A touch on {0, 3} logs
        // "willSelect {0, 3}" and then "didSelect {0, 4}"; a touch on row 6 logs only the first
        // part, because the empty answer refuses the selection.
        log.push_back("willSelect " + path.description());
        if (path.row() == 3)
            return NSIndexPath(path.section(), 4);
        if (path.row() == 6)
            return std::nullopt;
        return path;
    }
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        // A refusal here comes before willSelect, so a touch on row 7 leaves nothing in the log.
        return path.row() != 7;
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        log.push_back("didSelect " + path.description());
    }
    void tableViewDidDeselectRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        log.push_back("didDeselect " + path.description());
    }
    // Unanswered: the rows take no part in editing.
    std::optional<bool> isEditable;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        // Three answers are possible: none while isEditable is unset, no for row 5 even when
        // editing is on, and otherwise the value of isEditable.
        return isEditable.has_value() ? std::optional<bool>(*isEditable && path.row() != 5) : std::nullopt;
    }
    void tableViewCommitEditingStyle(UITableView& table, UITableViewCellEditingStyle, const NSIndexPath& path) override
    {
        auto& rows = sections[static_cast<size_t>(path.section())];
        // Has to read the text before the erase, after which the same index holds the next row.
        log.push_back("delete " + rows[static_cast<size_t>(path.row())]);
        rows.erase(rows.begin() + path.row());
        // The model must already have lost the row. The table compares its old count less the
        // deleted rows with what the data source now says, and a mismatch would turn the delete
        // into a full reload.
        table.deleteRowsAtIndexPaths({ path }, UITableViewRowAnimation::Automatic);
    }
};

// The prefix tells sections apart in the expectations: numberedRows(2, "1-") gives "1-0" and
// "1-1".
std::vector<std::string> numberedRows(int count, const std::string& prefix = "0-")
{
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(prefix + std::to_string(row));
    return rows;
}

// Keeps the order in which the table reports its visible cells; the expectations rely on that
// running from top to bottom.
std::vector<std::string> cellTexts(UITableView& table)
{
    std::vector<std::string> texts;
    for (auto& cell : table.visibleCells())
        texts.push_back(cell->textLabel()->text());
    return texts;
}

class UITableViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        CountingCell::made = 0;
        CountingCell::reused = 0;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        rows = std::make_shared<Rows>();
        // Much taller than the table, so there is room to scroll. Tests that need another shape
        // replace this before they call makeTable.
        rows->sections = { numberedRows(100) };
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    Ref<UITableView> makeTable(UITableViewStyle style = UITableViewStyle::Plain)
    {
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 440), style);
        // Takes the source that rows holds at this moment. A test with its own source must assign
        // it to rows first, as a later assignment would not reach the table.
        table->setDataSource(rows);
        table->setDelegate(rows);
        window->addSubview(table);
        return table;
    }

    Ref<UIWindow> window;
    // The owning reference to the data source and delegate: the table does not keep them alive, so
    // dropping this one ends them.
    Ref<Rows> rows;
};

TEST_F(UITableViewTest, OnlyVisibleRowsAreBuiltAndScrolledOutCellsAreReused)
{
    auto table = makeTable();
    // Row 10 would start at 10 * 44 = 440, just on the bottom edge, so it is not built.
    EXPECT_EQ(UIDriver::visibleTexts(table), numberedRows(10));
    EXPECT_EQ(rows->log,
        (std::vector<std::string> { "cell 0-0", "cell 0-1", "cell 0-2", "cell 0-3", "cell 0-4", "cell 0-5", "cell 0-6",
            "cell 0-7", "cell 0-8", "cell 0-9" }));
    EXPECT_EQ(table->contentSize(), CGSizeMake(320, 4400));

    // Five rows further on: the cells of rows 0 to 4 come back, prepared, for rows 10 to 14.
    auto firstCell = table->cellForRowAtIndexPath({ 0, 0 });
    // An offset of 220 is five rows, so rows 5 to 14 fill the table exactly.
    ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, 220)));
    auto expected = numberedRows(15);
    expected.erase(expected.begin(), expected.begin() + 5);
    EXPECT_EQ(UIDriver::visibleTexts(table), expected);
    // Still ten: the five new rows were served by the five cells that left the top.
    EXPECT_EQ(CountingCell::made, 10);
    EXPECT_EQ(CountingCell::reused, 5);
    EXPECT_EQ(table->cellForRowAtIndexPath({ 0, 0 }), nullptr);
    auto reusedAt = table->indexPathForCell(*firstCell);
    ASSERT_TRUE(reusedAt);
    // Only the range is checked, so the test does not depend on the order in which free cells are
    // handed out.
    EXPECT_GE(reusedAt->row(), 10);
    EXPECT_EQ(firstCell->superview(), table);

    // A row cut by the bottom edge counts as visible; a row that only touches it does not.
    ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, 230)));
    auto paths = table->indexPathsForVisibleRows();
    // The table now shows 230 to 670. Row 5 covers 220 to 264 and row 15 covers 660 to 704, so
    // both are cut and both count.
    EXPECT_EQ(paths.front(), NSIndexPath(0, 5));
    EXPECT_EQ(paths.back(), NSIndexPath(0, 15));
}

TEST_F(UITableViewTest, TheBackgroundViewLiesBehindTheRowsAndStaysWhileTheyScroll)
{
    auto table = makeTable();
    auto backdrop = std::make_shared<UIView>();
    // Starts with no size, so the frame checked below can only come from the table's layout.
    backdrop->initWithFrame(CGRectZero);
    table->backgroundView = backdrop;
    table->layoutIfNeeded();
    ASSERT_EQ(backdrop->superview(), table);
    EXPECT_EQ(table->subviews().front(), backdrop);
    // Measured in window coordinates. The same rectangle is expected after scrolling, which means
    // the view has to move inside the table by as much as the content offset changes.
    EXPECT_EQ(backdrop->convertRectToView(backdrop->bounds(), nullptr), CGRectMake(0, 0, 320, 440));

    ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, 300)));
    table->layoutIfNeeded();
    EXPECT_EQ(table->subviews().front(), backdrop);
    EXPECT_EQ(backdrop->convertRectToView(backdrop->bounds(), nullptr), CGRectMake(0, 0, 320, 440));

    // Another one takes its place; none leaves the rows alone.
    auto other = std::make_shared<UIView>();
    other->initWithFrame(CGRectZero);
    table->backgroundView = other;
    // The table has been laid out already, so a new pass is requested; layoutIfNeeded alone might
    // find nothing to do.
    table->setNeedsLayout();
    table->layoutIfNeeded();
    EXPECT_EQ(backdrop->superview(), nullptr);
    EXPECT_EQ(table->subviews().front(), other);
    table->backgroundView = nullptr;
    table->setNeedsLayout();
    table->layoutIfNeeded();
    EXPECT_EQ(other->superview(), nullptr);
}

TEST_F(UITableViewTest, HeightsDriveContentSizeAndRowRects)
{
    class TitledRows : public Rows {
    public:
        std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override
        {
            // Only section 0 has a title. In the plain style the missing title of section 1 adds
            // no height, which the expected totals show.
            return section == 0 ? std::optional<std::string>("头") : std::nullopt;
        }
    };
    class SizedRows : public Rows {
    public:
        std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 30; }
        std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 5; }
    };
    // Each case has sections of 3 and 2 rows. Plain gives 5 * 44 = 220, with section 1 at 3 * 44 =
    // 132. A titled plain header adds 22. Grouped adds 10 above and 10 below each section: 220 +
    // 40 = 260, with section 1 at 10 + 132 + 10 + 10 = 162. A grouped title makes its header 38,
    // which is 28 more. The last case is 100 + (30 + 150 + 5) + (30 + 100 + 5) = 420, with section
    // 1 at 100 + 185 + 30 = 315.
    struct Case {
        const char* name;
        Ref<Rows> source;
        UITableViewStyle style;
        std::optional<CGFloat> rowHeight;
        CGFloat tableHeaderHeight;
        CGFloat contentHeight;
        CGFloat secondSectionTop; // The first row of section 1.
    } cases[] = {
        { "plain, defaults", std::make_shared<Rows>(), UITableViewStyle::Plain, std::nullopt, 0, 220, 132 },
        { "plain, one titled header", std::make_shared<TitledRows>(), UITableViewStyle::Plain, std::nullopt, 0, 242,
            154 },
        { "grouped, defaults", std::make_shared<Rows>(), UITableViewStyle::Grouped, std::nullopt, 0, 260, 162 },
        // The grouped style's 10 points would leave its title under the rows.
        { "grouped, one titled header", std::make_shared<TitledRows>(), UITableViewStyle::Grouped, std::nullopt, 0, 288,
            162 + 28 },
        { "delegate heights and a table header", std::make_shared<SizedRows>(), UITableViewStyle::Plain, 50, 100, 420,
            315 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Must come before makeTable, which connects whatever rows holds.
        rows = row.source;
        rows->sections = { numberedRows(3), numberedRows(2, "1-") };
        rows->rowHeight = row.rowHeight;
        auto table = makeTable(row.style);
        if (row.tableHeaderHeight > 0) {
            auto header = std::make_shared<UIView>();
            // The width of 10 is not the table's, yet the content is still expected to be 320
            // wide: only the header's height counts.
            header->initWithFrame(CGRectMake(0, 0, 10, row.tableHeaderHeight));
            table->setTableHeaderView(header);
        }
        table->layoutIfNeeded();
        EXPECT_EQ(table->contentSize(), CGSizeMake(320, row.contentHeight));
        EXPECT_EQ(CGRectGetMinY(table->rectForRowAtIndexPath({ 1, 0 })), row.secondSectionTop);
        // One point below the top edge, so the point lies inside the row and not on the border
        // with what is above it.
        EXPECT_EQ(table->indexPathForRowAtPoint(CGPointMake(10, row.secondSectionTop + 1)), NSIndexPath(1, 0));
        // Keeps the tables of earlier cases from piling up in the shared window.
        table->removeFromSuperview();
    }
}

TEST_F(UITableViewTest, AReloadMeasuresEverySectionAnew)
{
    // Each reload keeps the sections' storage: what it measured before must not show through.
    class TitledRows : public Rows {
    public:
        std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override
        {
            return isTitled && section == 0 ? std::optional<std::string>("头") : std::nullopt;
        }
        bool isTitled { true };
    };
    auto titled = std::make_shared<TitledRows>();
    rows = titled;
    rows->sections = { numberedRows(3), numberedRows(2, "1-") };
    auto table = makeTable(UITableViewStyle::Plain);
    table->layoutIfNeeded();
    // One titled header of 22 and five rows: 22 + 220 = 242.
    ASSERT_EQ(table->contentSize().height, 22 + 5 * 44);

    titled->isTitled = false;
    // Five rows in all as before, but split 1 and 4 in place of 3 and 2. The total thus differs
    // only by the header, while the row positions show whether the old counts were dropped.
    rows->sections = { numberedRows(1), numberedRows(4, "1-") };
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->contentSize().height, 5 * 44);
    EXPECT_EQ(table->rectForRowAtIndexPath({ 1, 3 }), CGRectMake(0, 4 * 44, 320, 44));
    // Row 0 of section 0 now ends at 44, so 45 is in section 1. Had the old header of 22 stayed,
    // that row would cover 22 to 66 and be found here by mistake.
    EXPECT_EQ(table->indexPathForRowAtPoint(CGPointMake(10, 45)), NSIndexPath(1, 0));

    rows->sections = { numberedRows(2) };
    table->reloadData();
    // Read without a layout pass: the new size has to be available as soon as reloadData returns.
    EXPECT_EQ(table->contentSize().height, 2 * 44);
    EXPECT_EQ(table->numberOfSections(), 1);
}

TEST_F(UITableViewTest, RowsInARectAreTheRowsItMeets)
{
    rows->sections = { numberedRows(3), numberedRows(2, "1-") };
    auto table = makeTable(UITableViewStyle::Plain);
    table->layoutIfNeeded();
    // The rectangle covers 40 to 140. It takes the last 4 points of row 0, all of rows 1 and 2,
    // and the first 8 points of section 1, which starts at 132.
    EXPECT_EQ(table->indexPathsForRowsInRect(CGRectMake(0, 40, 320, 100)),
        (std::vector<NSIndexPath> { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 } }));
    EXPECT_EQ(table->indexPathsForRowsInRect(CGRectMake(0, 44, 320, 44)), (std::vector<NSIndexPath> { { 0, 1 } }))
        << "rows that only touch its edges do not count";
    // The five rows end at 220, well above this rectangle.
    EXPECT_TRUE(table->indexPathsForRowsInRect(CGRectMake(0, 500, 320, 40)).empty());
    // A rectangle without width meets nothing, although its height crosses rows 0 and 1.
    EXPECT_TRUE(table->indexPathsForRowsInRect(CGRectMake(0, 40, 0, 40)).empty());
}

TEST_F(UITableViewTest, BatchChangesMoveSelectionAndKeepVisibleCells)
{
    rows->sections = { numberedRows(8) };
    auto table = makeTable();
    table->selectRowAtIndexPath(NSIndexPath(0, 5), false, UITableViewScrollPosition::None);
    auto selectedCell = table->cellForRowAtIndexPath({ 0, 5 });
    ASSERT_TRUE(selectedCell && selectedCell->isSelected());
    // Drops the requests of the first layout, so the log shows only what the batch asks for.
    rows->log.clear();

    // Two rows out above the selection, one in at the top: the selection and its cell move up one row.
    auto& model = rows->sections[0];
    // Takes out "0-1" and "0-2". The model has to be in its final state before endUpdates, when
    // the table checks it against the batch: 8 - 2 + 1 = 7 rows.
    model.erase(model.begin() + 1, model.begin() + 3);
    model.insert(model.begin(), "new");
    table->beginUpdates();
    // Deleted rows are named by their index before the batch, inserted rows by their index after
    // it. That is why 1 and 2 are right here although "new" already sits at 0 in the model.
    table->deleteRowsAtIndexPaths({ { 0, 1 }, { 0, 2 } }, UITableViewRowAnimation::Fade);
    table->insertRowsAtIndexPaths({ { 0, 0 } }, UITableViewRowAnimation::Top);
    table->endUpdates();
    // Row 5 loses the two rows above it and gains one: 5 - 2 + 1 = 4.
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath(0, 4));
    // Compares the cell object itself, not just its text: a kept row must keep its cell.
    EXPECT_EQ(table->cellForRowAtIndexPath({ 0, 4 }), selectedCell);
    EXPECT_EQ(cellTexts(*table), (std::vector<std::string> { "new", "0-0", "0-3", "0-4", "0-5", "0-6", "0-7" }));
    // The rows that only moved are not asked for again.
    EXPECT_EQ(rows->log, (std::vector<std::string> { "cell new" }));

    // A new section in front moves the selection to section 1.
    rows->sections.insert(rows->sections.begin(), { "top" });
    table->insertSections({ 0 }, UITableViewRowAnimation::Automatic);
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath(1, 4));
    EXPECT_TRUE(table->cellForRowAtIndexPath({ 1, 4 })->isSelected());

    // Reloading the selected row asks for its cell again and drops the selection.
    rows->sections[1][4] = "0-5 again";
    rows->log.clear();
    // The row keeps its place, but a reload counts as a new row for the selection, unlike the
    // moves above.
    table->reloadRowsAtIndexPaths({ { 1, 4 } }, UITableViewRowAnimation::None);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_FALSE(table->cellForRowAtIndexPath({ 1, 4 })->isSelected());
    EXPECT_EQ(rows->log, (std::vector<std::string> { "cell 0-5 again" }));

    // A swipe-to-delete reaches the data source, which deletes the row from the table.
    table->selectRowAtIndexPath(NSIndexPath(1, 6), false, UITableViewScrollPosition::None);
    // Row 6 of section 1 is "0-7". The delete runs through tableViewCommitEditingStyle, which
    // edits the model and calls back into the table.
    ASSERT_TRUE(UIDriver::deleteRow(table, { 1, 6 }));
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_EQ(cellTexts(*table), (std::vector<std::string> { "top", "new", "0-0", "0-3", "0-4", "0-5 again", "0-6" }));
    // One row in section 0 and six in section 1; plain sections without titles add no height.
    EXPECT_EQ(table->contentSize().height, 7 * 44);
}

TEST_F(UITableViewTest, BatchThatDoesNotMatchTheDataSourceReloadsEverything)
{
    rows->sections = { numberedRows(5) };
    auto table = makeTable();
    table->selectRowAtIndexPath(NSIndexPath(0, 2), false, UITableViewScrollPosition::None);
    // The model lost two rows, the batch names one.
    rows->sections[0].resize(3);
    // After this delete the table would expect 5 - 1 = 4 rows, but the data source reports 3. It
    // cannot tell which other row went, so it reads everything again.
    table->deleteRowsAtIndexPaths({ { 0, 4 } }, UITableViewRowAnimation::Fade);
    EXPECT_EQ(cellTexts(*table), numberedRows(3));
    EXPECT_EQ(table->contentSize().height, 3 * 44);
    // Row 2 still exists, but a full reload does not carry the selection over.
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(UITableViewTest, AppendedSectionsAskOnlyTheirOwnHeights)
{
    // Heights of 0, 30 and 50 by row, each asked height counted.
    class CountedHeights : public Rows {
    public:
        int asked = 0;
        std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path) override
        {
            ++asked;
            // The height depends on the section as well as the row. Section 0 gives 0, 30, 50, 0;
            // section 1 gives 20, 50, 10, 20; section 2 gives 40, 10, 30, 40; then the pattern
            // repeats. Uneven heights and empty rows expose a wrong offset that equal rows would
            // hide.
            return static_cast<CGFloat>((path.row() + path.section()) % 3 * 20 + (path.row() % 3 ? 10 : 0));
        }
    };
    auto counted = std::make_shared<CountedHeights>();
    rows = counted;
    for (int section = 0; section < 20; ++section)
        rows->sections.push_back(numberedRows(4, std::to_string(section) + "-"));
    auto table = makeTable();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, 320, 40));
    table->setTableHeaderView(header);
    table->layoutIfNeeded();
    // Three sections add up to 80 + 100 + 120 = 300, so twenty sections under the header of 40
    // come to 40 + 6 * 300 + 180 = 2020.
    auto heightOfTwenty = table->contentSize().height;

    // A page of ten sections under the others: only its 40 rows are asked, and the rows sit as a full reading
    // places them.
    counted->asked = 0;
    std::vector<long> added;
    for (int section = 20; section < 30; ++section) {
        rows->sections.push_back(numberedRows(4, std::to_string(section) + "-"));
        added.push_back(section);
    }
    // The new sections are all at the end and match what the model gained, which lets the table
    // keep its earlier measurements.
    table->insertSections(added, UITableViewRowAnimation::None);
    table->layoutIfNeeded();
    EXPECT_EQ(counted->asked, 40);
    // Records where the append put all 120 rows, to compare with the places a full reload gives
    // them.
    std::vector<CGRect> placed;
    for (long section = 0; section < 30; ++section)
        for (long row = 0; row < 4; ++row)
            placed.push_back(table->rectForRowAtIndexPath({ section, row }));
    EXPECT_GT(table->contentSize().height, heightOfTwenty);
    auto appendedHeight = table->contentSize().height;
    table->reloadData();
    // The counter was not cleared since the append, so this also shows that reading the rects and
    // content size asked for no heights: 40 from the append and 30 * 4 from the reload.
    EXPECT_EQ(counted->asked, 40 + 120);
    EXPECT_EQ(table->contentSize().height, appendedHeight);
    for (long section = 0, index = 0; section < 30; ++section)
        for (long row = 0; row < 4; ++row, ++index)
            EXPECT_EQ(table->rectForRowAtIndexPath({ section, row }), placed[static_cast<size_t>(index)]);

    // Every other change asks every height again: an empty batch (the way to let rows take new heights), a section
    // put in front, the table header at a new height. The same header again asks none.
    struct Case {
        const char* name;
        // The cases run in order on one table and each leaves its change in place. The two rows
        // put in front are why later full readings ask 122 heights and not 120.
        std::function<void()> change;
        int asked;
    } cases[] = {
        { "an empty batch",
            [&] {
                table->beginUpdates();
                table->endUpdates();
            },
            120 },
        { "a section in front",
            [&] {
                rows->sections.insert(rows->sections.begin(), numberedRows(2, "front-"));
                table->insertSections({ 0 }, UITableViewRowAnimation::None);
            },
            122 },
        { "the same header", [&] { table->setTableHeaderView(header); }, 0 },
        { "a taller header",
            [&] {
                // The same view object as before, so the table has to notice the new height and
                // not just a different pointer.
                header->setFrame(CGRectMake(0, 0, 320, 80));
                table->setTableHeaderView(header);
            },
            122 },
    };
    for (auto& change : cases) {
        SCOPED_TRACE(change.name);
        // Finishes any pending work before the counter is cleared, so none of it is charged to
        // this case.
        table->layoutIfNeeded();
        counted->asked = 0;
        change.change();
        table->layoutIfNeeded();
        EXPECT_EQ(counted->asked, change.asked);
    }

    // Deep in the list the visible rows are those whose rects meet the bounds, zero-height rows never.
    for (CGFloat top : { 0.0, 333.0, 1500.0, table->contentSize().height - 440 }) {
        SCOPED_TRACE(top);
        ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, top)));
        // The expected rows are found by testing every row, apart from whatever search the table
        // uses itself.
        std::vector<NSIndexPath> meeting;
        for (long section = 0; section < table->numberOfSections(); ++section) {
            for (long row = 0; row < table->numberOfRowsInSection(section); ++row) {
                auto rect = table->rectForRowAtIndexPath({ section, row });
                // Strict comparisons leave out rows that only touch an edge. The height needs its
                // own test: an empty row at 340 with top at 333 would pass both edge comparisons.
                if (rect.size.height > 0 && CGRectGetMinY(rect) < top + 440 && CGRectGetMaxY(rect) > top)
                    meeting.emplace_back(section, row);
            }
        }
        EXPECT_EQ(table->indexPathsForVisibleRows(), meeting);
    }
}

TEST_F(UITableViewTest, AppendedSectionsAskOnlyTheirOwnCountsAndKeepCellsAndSelection)
{
    class CountedRows : public Rows {
    public:
        std::vector<long> asked;
        long tableViewNumberOfRowsInSection(UITableView& table, long section) override
        {
            // Keeps the section numbers and not just a count, so the check can tell which sections
            // were asked and in what order.
            asked.push_back(section);
            return Rows::tableViewNumberOfRowsInSection(table, section);
        }
    };
    auto counted = std::make_shared<CountedRows>();
    rows = counted;
    rows->sections.clear();
    for (int section = 0; section < 20; ++section)
        rows->sections.push_back(numberedRows(4, std::to_string(section) + "-"));
    auto table = makeTable();
    table->selectRowAtIndexPath(NSIndexPath(1, 2), false, UITableViewScrollPosition::None);
    table->layoutIfNeeded();
    auto shownTexts = cellTexts(*table);
    auto selectedCell = table->cellForRowAtIndexPath({ 1, 2 });
    ASSERT_TRUE(selectedCell && selectedCell->isSelected());

    counted->asked.clear();
    rows->log.clear();
    std::vector<long> added;
    for (int section = 20; section < 30; ++section) {
        // Sections of 3, 1 and 2 rows in turn, so a count taken from the wrong section would show.
        rows->sections.push_back(numberedRows(section % 3 + 1, std::to_string(section) + "-"));
        added.push_back(section);
    }
    table->insertSections(added, UITableViewRowAnimation::None);
    table->layoutIfNeeded();
    // Each new section is asked once, in order, and none of the first twenty is asked again.
    EXPECT_EQ(counted->asked, added);
    // The first twenty sections are 80 rows, or 3520 points, so the new ones lie far below the 440
    // points on show and need no cells.
    EXPECT_TRUE(rows->log.empty());
    EXPECT_EQ(cellTexts(*table), shownTexts);
    EXPECT_EQ(table->cellForRowAtIndexPath({ 1, 2 }), selectedCell);
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath(1, 2));

    // The counts and rects are those a full reading gives.
    auto readTable = [&] {
        // Collects row counts, row rects and the content height into one value, so the appended
        // and the reloaded state can be compared with a single equality.
        std::vector<std::pair<long, std::vector<CGRect>>> read;
        for (long section = 0; section < table->numberOfSections(); ++section) {
            std::vector<CGRect> rects;
            for (long row = 0; row < table->numberOfRowsInSection(section); ++row)
                rects.push_back(table->rectForRowAtIndexPath({ section, row }));
            read.emplace_back(table->numberOfRowsInSection(section), rects);
        }
        return std::pair(read, table->contentSize().height);
    };
    auto appended = readTable();
    ASSERT_EQ(appended.first.size(), 30u);
    table->reloadData();
    EXPECT_EQ(readTable(), appended);

    // An append that does not match the data source reads everything again.
    struct Case {
        // With 30 sections at the start, the first case expects 32 but finds 31, and the second
        // expects 31 but finds 32. In the third the count of 31 fits, but the named index 31 lies
        // past the last section, which is 30.
        const char* name;
        int gained;
        std::vector<long> named;
    } mismatches[] = {
        { "more sections named than gained", 1, { 30, 31 } },
        { "fewer sections named than gained", 2, { 30 } },
        { "a section past the new last", 1, { 31 } },
    };
    for (auto& mismatch : mismatches) {
        SCOPED_TRACE(mismatch.name);
        table->selectRowAtIndexPath(NSIndexPath(1, 2), false, UITableViewScrollPosition::None);
        // Removes the sections that the case before added, and the reload below brings the table
        // back in step with the model.
        rows->sections.resize(30);
        table->reloadData();
        // Selected after the reload, so the missing selection checked at the end is the work of
        // the insert and not of that reload.
        table->selectRowAtIndexPath(NSIndexPath(1, 2), false, UITableViewScrollPosition::None);
        for (int gained = 0; gained < mismatch.gained; ++gained)
            rows->sections.push_back(numberedRows(2, "more-"));
        table->insertSections(mismatch.named, UITableViewRowAnimation::None);
        table->layoutIfNeeded();
        EXPECT_EQ(table->numberOfSections(), static_cast<long>(rows->sections.size()));
        // Section 30 is the first one gained in each case, so its two rows prove that the table
        // read it.
        EXPECT_EQ(table->numberOfRowsInSection(30), 2);
        EXPECT_FALSE(table->indexPathForSelectedRow());
    }
}

TEST_F(UITableViewTest, TapsSelectThroughTheDelegatesDecisions)
{
    auto table = makeTable();
    // A tap through the window on row 3, which the delegate turns into row 4.
    ASSERT_TRUE(UIDriver::tap(table->cellForRowAtIndexPath({ 0, 3 })));
    // Refused by willSelect, then by shouldHighlight.
    ASSERT_TRUE(UIDriver::selectRow(table, { 0, 6 }));
    // The driver reports success for a refused row too: it only says the touch was made. The log
    // below shows the outcome.
    ASSERT_TRUE(UIDriver::selectRow(table, { 0, 7 }));
    // A drag across row 5 selects nothing; the content comes to rest at 45.
    ASSERT_TRUE(UIDriver::drag(table, CGPointMake(0, -40), CGPointMake(0, -10)));
    // Gives the released scroll time to come to rest. At 45 the table shows 45 to 485, which
    // brings in rows 10 and 11 and leaves row 1 visible.
    Clock::advance(2);
    // Row 1 takes the selection from row 4.
    ASSERT_TRUE(UIDriver::selectRow(table, { 0, 1 }));
    // A row below the visible ones is scrolled into view first.
    ASSERT_TRUE(UIDriver::selectRow(table, { 0, 30 }));

    // After the first ten rows' cells.
    ASSERT_GE(rows->log.size(), 10u);
    // The first ten entries are the cells of the first layout; the check above keeps begin() + 10
    // inside the log. Row 30 ends at 31 * 44 = 1364, so showing it at the bottom needs an offset
    // of 924, which is row 21. The cells asked for are therefore 21 to 30, with none for the rows
    // passed over.
    EXPECT_EQ(std::vector<std::string>(rows->log.begin() + 10, rows->log.end()),
        (std::vector<std::string> {
            "willSelect {0, 3}",
            "didSelect {0, 4}",
            "willSelect {0, 6}",
            "cell 0-10",
            "cell 0-11",
            "willSelect {0, 1}",
            "didDeselect {0, 4}",
            "didSelect {0, 1}",
            "cell 0-21",
            "cell 0-22",
            "cell 0-23",
            "cell 0-24",
            "cell 0-25",
            "cell 0-26",
            "cell 0-27",
            "cell 0-28",
            "cell 0-29",
            "cell 0-30",
            "willSelect {0, 30}",
            "didDeselect {0, 1}",
            "didSelect {0, 30}",
        }));
    EXPECT_TRUE(table->cellForRowAtIndexPath({ 0, 30 })->isSelected());
    EXPECT_EQ(CGRectGetMaxY(table->rectForRowAtIndexPath({ 0, 30 })), CGRectGetMaxY(table->bounds()));
}

TEST_F(UITableViewTest, ReleasedDataSourceAndDelegateAreNotCalled)
{
    auto table = makeTable();
    table->layoutIfNeeded();
    rows->log.clear();
    // A weak reference, so that holding it does not itself keep the source alive.
    auto weakRows = WeakRef<Rows>(rows);
    rows.reset();
    // Proves that the table held no owning reference, either as data source or as delegate.
    EXPECT_TRUE(weakRows.expired());
    table->reloadData();
    ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, 100)));
    // A table whose source is gone counts as empty after a reload, and scrolling it must still
    // work.
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
    EXPECT_TRUE(UIDriver::visibleTexts(table).empty());
}

}

namespace {

// Sections under the index "A", "B", "C" and "#", the last naming the first section.
class IndexedRows : public Rows {
public:
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override
    {
        return std::vector<std::string> { "A", "B", "C", "#" };
    }
    std::optional<long> tableViewSectionForSectionIndexTitle(
        UITableView&, const std::string& title, long index) override
    {
        log.push_back("index " + title + " " + std::to_string(index));
        // There are four titles for three sections, so the index of "#" is not a section number
        // and is sent to section 0.
        return title == "#" ? 0 : index;
    }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 20; }
};

}

TEST_F(UITableViewTest, AnIndexTitleScrollsItsSectionToTheTop)
{
    auto indexed = std::make_shared<IndexedRows>();
    // In all 3 * 20 + 63 * 44 = 2832 points, so the offset can go no further than 2832 - 440 =
    // 2392.
    indexed->sections = { numberedRows(30, "a"), numberedRows(30, "b"), numberedRows(3, "c") };
    rows = indexed;
    auto table = makeTable();
    table->layoutIfNeeded();
    indexed->log.clear();

    // Section B starts below A's header and 30 rows of 44 points.
    EXPECT_EQ(table->touchSectionIndexTitle(1), 1);
    EXPECT_EQ(table->contentOffset().y, 20 + 30 * 44);
    // The last section cannot rise above the end of the content.
    EXPECT_EQ(table->touchSectionIndexTitle(2), 2);
    // Section C starts at 2 * (20 + 1320) = 2680, beyond the largest offset of 2392, so the table
    // stops there.
    EXPECT_EQ(table->contentOffset().y, table->contentSize().height - 440);
    EXPECT_EQ(table->touchSectionIndexTitle(3), 0);
    EXPECT_EQ(table->contentOffset().y, 0);
    // Past the last title the table answers without asking the delegate, which is why the log
    // holds three entries.
    EXPECT_EQ(table->touchSectionIndexTitle(4), std::nullopt);
    EXPECT_EQ(indexed->log, (std::vector<std::string> { "index B 1", "index C 2", "index # 3" }));
}

namespace {

// A finger swiping a row to the left shows its delete button where the data source edits the row; another touch takes
// the button away without selecting, and the button's tap hands the delete to the data source.
TEST_F(UITableViewTest, ASwipeToTheLeftShowsTheRowsDeleteButton)
{
    auto table = makeTable();
    table->layoutIfNeeded();
    auto swipe = [&](long row) {
        auto cell = table->cellForRowAtIndexPath(NSIndexPath(0, row));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // has to return one. The points are in the row's own coordinates, so the same path serves
        // any row; its slight drop of 2 points must not turn the swipe into a scroll.
        EXPECT_TRUE(UIDriver::pan(
            cell, { CGPointMake(260, 22), CGPointMake(200, 22), CGPointMake(120, 24), CGPointMake(60, 24) }));
        return table->indexPathForDeleteConfirmation();
    };
    // isEditable is still unset, so the data source gives no answer and the swipe shows no button.
    EXPECT_EQ(swipe(2), std::nullopt);
    rows->isEditable = true;
    // Editing is on now, but the data source says no for row 5.
    EXPECT_EQ(swipe(5), std::nullopt);
    EXPECT_EQ(swipe(2), NSIndexPath(0, 2));
    EXPECT_EQ(UIDriver::visibleTexts(table->cellForRowAtIndexPath(NSIndexPath(0, 2))),
        (std::vector<std::string> { "0-2", "删除" }));
    rows->log.clear();
    // A control of another row takes no tap either: the touch only takes the button away.
    auto control = UIButton::buttonWithType(UIButtonType::Custom);
    bool isPressed = false;
    // Wide enough to lie under the tap at x = 100, so an unpressed control means that the touch
    // was withheld from it.
    control->setFrame(CGRectMake(0, 0, 200, 44));
    control->addTarget(
        WeakRef<NSObject> {}, [&isPressed](UIControl&) { isPressed = true; }, UIControlEvents::TouchUpInside);
    table->cellForRowAtIndexPath(NSIndexPath(0, 4))->contentView()->addSubview(control);
    // 4 * 44 + 22 = 198 is the middle of row 4, away from the row that shows the button.
    ASSERT_TRUE(UIDriver::tapAt(table, CGPointMake(100, 4 * 44 + 22)));
    EXPECT_FALSE(isPressed);
    EXPECT_EQ(table->indexPathForDeleteConfirmation(), std::nullopt);
    // An empty log means that not even willSelect was asked.
    EXPECT_TRUE(rows->log.empty());

    swipe(2);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findAllByText(table, "删除").front()));
    // The log was last cleared before the first tap, so the delete is the first entry only if
    // nothing else was reported in between.
    EXPECT_EQ(rows->log.front(), "delete 0-2");
    EXPECT_EQ(table->indexPathForDeleteConfirmation(), std::nullopt);
    // The rows below have moved up, so index 2 now holds the old row 3.
    EXPECT_EQ(cellTexts(*table)[2], "0-3");
}

// The row's content slides left by the delete button's width while the button shows, so that the button covers none of
// the row's words, and comes back once the button has gone.
TEST_F(UITableViewTest, TheDeleteButtonPushesTheRowsContentAside)
{
    rows->isEditable = true;
    auto table = makeTable();
    table->layoutIfNeeded();
    auto cell = table->cellForRowAtIndexPath(NSIndexPath(0, 2));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::pan(
        cell, { CGPointMake(260, 22), CGPointMake(200, 22), CGPointMake(120, 24), CGPointMake(60, 24) }));
    ASSERT_EQ(table->indexPathForDeleteConfirmation(), NSIndexPath(0, 2));
    auto button = UIDriver::findAllByText(table, "删除").front();
    // The content ends where the button begins, so the two meet without overlapping.
    EXPECT_EQ(CGRectGetMaxX(cell->contentView()->frame()), button->frame().origin.x);
    // A cell's layout places its content view, so it could undo the shift if it did not take the
    // shown button into account.
    cell->layoutIfNeeded();
    EXPECT_EQ(CGRectGetMaxX(cell->contentView()->frame()), button->frame().origin.x) << "a layout keeps it aside";
    ASSERT_TRUE(UIDriver::tapAt(table, CGPointMake(100, 4 * 44 + 22)));
    EXPECT_EQ(table->indexPathForDeleteConfirmation(), std::nullopt);
    EXPECT_EQ(cell->contentView()->frame().origin.x, 0);
}

}

namespace {

// A form of one field a row, whose texts are the model: a field that ends editing writes its row's text and reloads
// the whole table, as a screen whose rows show what was typed does.
class FieldRows : public UITableViewDataSource, public UITextFieldDelegate {
public:
    std::vector<std::string> texts;
    WeakRef<UITableView> table;
    // The test sets this to the form itself. An owning reference would form a cycle and the form
    // would never be freed.
    WeakRef<UITextFieldDelegate> delegate;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(texts.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& path) override
    {
        auto cell = tableView.dequeueReusableCellWithIdentifier("field");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "field");
            auto field = std::make_shared<UITextField>();
            field->initWithFrame(CGRectMake(10, 5, 300, 34));
            // Added only when the cell is made, so a reused cell keeps its one field and does not
            // collect more.
            cell->contentView()->addSubview(field);
        }
        // Relies on the field being the last subview of the content view. The cast is not checked,
        // so a view added after it would be taken for a field.
        auto field = std::static_pointer_cast<UITextField>(cell->contentView()->subviews().back());
        // Links the field to its row of the model. It must be set each time the cell is served, or
        // a field reused for another row would write its text to the old one.
        field->tag = path.row();
        field->setPlaceholder("row " + std::to_string(path.row()));
        field->setText(texts[static_cast<size_t>(path.row())]);
        field->delegate = delegate;
        return cell;
    }
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override
    {
        // Stored before the reload, which fills the fields from texts and would otherwise bring
        // back the old text.
        texts[static_cast<size_t>(field.tag)] = field.text();
        if (auto shown = table.lock())
            shown->reloadData();
        return true;
    }
};

}

TEST_F(UITableViewTest, AReloadGivesAFieldsRowItsOwnCellSoTheTappedFieldTakesTheKeysOfItsRow)
{
    auto form = std::make_shared<FieldRows>();
    form->delegate = form;
    form->texts = { "", "", "", "" };
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 440), UITableViewStyle::Plain);
    // The table is built by hand, as makeTable would connect the Rows source.
    table->setDataSource(form);
    form->table = table;
    window->addSubview(table);
    table->layoutIfNeeded();
    // Looks the field up anew on each call, because a reload may have given the row another cell.
    auto fieldOf = [&](long row) {
        auto cell = table->cellForRowAtIndexPath({ 0, row });
        return cell ? std::static_pointer_cast<UITextField>(cell->contentView()->subviews().back()) : nullptr;
    };

    // Row by row, each field tapped while the one before still edits: that one's end of editing reloads the table
    // under the finger, and the keys go to the row tapped.
    for (long row = 0; row < 4; ++row) {
        auto field = fieldOf(row);
        ASSERT_TRUE(field);
        // Tapping makes the field before give up the keys. Its delegate call reloads the table in
        // the middle of that change, while the new field is about to take over.
        ASSERT_TRUE(UIDriver::tap(field));
        table->layoutIfNeeded();
        // Asks the same field object that was tapped before the reload: it has to survive the
        // reload and hold the keys.
        ASSERT_TRUE(field->isFirstResponder());
        // The field's parent is the content view and that view's parent is the cell. The cell must
        // still stand for the tapped row, or the text would go to another one.
        EXPECT_EQ(table->indexPathForCell(*std::static_pointer_cast<UITableViewCell>(field->superview()->superview())),
            NSIndexPath(0, row));
        field->insertText("text " + std::to_string(row));
    }
    // No later tap ends the editing of row 3, so this is what writes "text 3" to the model.
    window->endEditing(true);
    table->layoutIfNeeded();
    EXPECT_EQ(form->texts, (std::vector<std::string> { "text 0", "text 1", "text 2", "text 3" }));
    for (long row = 0; row < 4; ++row)
        EXPECT_EQ(fieldOf(row)->text(), "text " + std::to_string(row));
}
