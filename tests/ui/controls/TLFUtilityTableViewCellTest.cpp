/*
 * Drives swipeable table cells with synthetic touches on a 320 by 568 table of ten rows, each 100
 * points high. The tests read the result from the centre of a row's content: x = 160 is closed and
 * x = 0 is open, with the content shifted left by the width of two 80-point buttons. Touches are
 * given in window coordinates, so the row they hit depends on the table's scroll offset. The cell
 * under test also follows the pan of its table, which is why some tests scroll one row to see what
 * happens to another.
 */
#include "src/ui/controls/TLFUtilityTableViewCell.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class CartScreen : public NSObject, public UITableViewDelegate, public UITableViewDataSource {
public:
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 10; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override
    {
        // The identifier must match the one registered in SetUp, and the table must be registered
        // before its first layout asks for cells.
        return table.dequeueReusableCellWithIdentifier("goods", indexPath);
    }
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 100; }
};

class TLFUtilityTableViewCellTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        screen = std::make_shared<CartScreen>();
        table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 568), screen, UITableViewStyle::Plain);
        table->registerClass<TLFUtilityTableViewCell>("goods");
        window()->addSubview(table);
        // The layout pass makes the table build its visible rows, so that cellAt has cells to find
        // as soon as a test starts.
        window()->layoutIfNeeded();
    }

    Ref<TLFUtilityTableViewCell> cellAt(long row)
    {
        // The cast gives null when the table returns no cell for the row or one of another class.
        return std::dynamic_pointer_cast<TLFUtilityTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath(0, row)));
    }
    // Dereferences the cell unchecked, so the row must have a cell on screen. Unscrolled, rows 0
    // to 5 at least partly fit into 568 points.
    double contentCentreOf(long row) { return cellAt(row)->viewForContent()->center().x; }
    // A drag on the row's content, from 60 points in from its right end.
    void swipeRow(long row, CGPoint translation, CGPoint velocity = {})
    {
        // The y is the middle of the row only while the table is unscrolled: row 3 gives 100 * 3 +
        // 50 = 350.
        dragFrom(*window(), { 260, 100.0 * static_cast<double>(row) + 50 }, translation, velocity);
    }

    Ref<CartScreen> screen;
    Ref<TLBTableView> table;
};

}

TEST_F(TLFUtilityTableViewCellTest, TheCellIsBuiltWithItsButtonsUnderTheContent)
{
    auto cell = cellAt(0);
    ASSERT_TRUE(cell);
    auto& parts = cell->contentView()->subviews();
    // The content view may hold other subviews first, so only the last four are compared. Their
    // order matters because later subviews lie on top: the content covers both buttons.
    ASSERT_GE(parts.size(), 4u);
    std::vector<Ref<UIView>> last(parts.end() - 4, parts.end());
    EXPECT_EQ(last,
        (std::vector<Ref<UIView>> {
            cell->btnLeft(), cell->btnRight(), cell->viewForContent(), cell->viewForAccessory() }));
    EXPECT_EQ(cell->btnLeft()->frame(), CGRectMake(160, 0, 80, 100));
    EXPECT_EQ(cell->btnRight()->frame(), CGRectMake(240, 0, 80, 100));
    EXPECT_EQ(cell->viewForContent()->frame(), CGRectMake(0, 0, 320, 100));
    EXPECT_EQ(cell->tableViewContaining(), table);
    EXPECT_TRUE(table->directionalLockEnabled);

    // The accessory view hangs below the 100-point row, from y = 100, and its height alone
    // switches it between shown and hidden.
    cell->setFltHeightOfViewForAccessory(30);
    EXPECT_FALSE(cell->viewForAccessory()->isHidden());
    EXPECT_EQ(cell->viewForAccessory()->frame(), CGRectMake(0, 100, 320, 30));
    cell->setFltHeightOfViewForAccessory(0);
    EXPECT_TRUE(cell->viewForAccessory()->isHidden());
}

TEST_F(TLFUtilityTableViewCellTest, TheReleaseDecidesByPositionAndAFifthOfTheVelocity)
{
    struct Case {
        const char* name;
        CGPoint translation;
        CGPoint velocity;
        double centre;
    };
    // The deciding distance is the translation plus a fifth of the velocity, against 100 points to
    // the left. The fling gives -30 - 1000 / 5 = -230 and opens, while -90 with no velocity falls
    // short.
    const Case cases[] = {
        { "slow, past 100 points", { -110, 0 }, {}, 0 },
        { "slow, short of 100 points", { -90, 0 }, {}, 160 },
        { "a quick fling after a short drag", { -30, 0 }, { -1000, 0 }, 0 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Closes the row without animation so that each case starts from 160, whatever the one
        // before left. The last case leaves the row open, which the closing fling after the loop
        // relies on.
        cellAt(1)->backk2NormalStateWithAnimate(false);
        swipeRow(1, test.translation, test.velocity);
        EXPECT_EQ(contentCentreOf(1), test.centre);
    }
    // A quick fling to the right closes an open cell (dragged on its content, left of the uncovered buttons).
    dragFrom(*window(), { 100, 150 }, { 30, 0 }, { 1000, 0 });
    // By the same sum 30 + 1000 / 5 = 230 to the right. The open content covers x from -160 to
    // 160, so the drag has to start at 100; the usual 260 would land on a button.
    EXPECT_EQ(contentCentreOf(1), 160);
}

TEST_F(TLFUtilityTableViewCellTest, TheContentStaysWithinItsLimitsWhileDragged)
{
    double during = 0;
    // The callback samples the centre while the finger is still down. A pull of 300 is held at
    // 180, which is 20 points beyond the open position, and the release then settles at 0.
    dragFrom(*window(), { 260, 150 }, { -300, 0 }, {}, [&] { during = contentCentreOf(1); });
    EXPECT_EQ(during, 160 - 180);
    EXPECT_EQ(contentCentreOf(1), 0);

    cellAt(2)->backk2NormalStateWithAnimate(false);
    dragFrom(*window(), { 100, 250 }, { 80, 0 }, {}, [&] { during = contentCentreOf(2); });
    EXPECT_EQ(during, 160) << "never right of rest";
}

TEST_F(TLFUtilityTableViewCellTest, ButtonsInTheContentAndVerticalDragsLeaveItWhereItIs)
{
    auto cell = cellAt(1);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // The button covers x 230 to 290 and y 20 to 80 of the row, so it lies under the swipe's
    // starting point at (260, 50) in the row. Without it, a drag of -150 would be long enough to
    // open the cell.
    button->setFrame(CGRectMake(230, 20, 60, 60));
    cell->viewForContent()->addSubview(button);
    swipeRow(1, { -150, 0 });
    EXPECT_EQ(contentCentreOf(1), 160) << "a drag that starts on a control";

    // Mostly vertical: 120 points up against 20 to the left, starting in row 2.
    dragFrom(*window(), { 100, 250 }, { -20, -120 });
    EXPECT_EQ(contentCentreOf(2), 160);
    EXPECT_GT(table->contentOffset().y, 0) << "the table scrolled instead";
}

TEST_F(TLFUtilityTableViewCellTest, OneOpenCellPerTable)
{
    swipeRow(1, { -120, 0 });
    ASSERT_EQ(contentCentreOf(1), 0);
    swipeRow(3, { -120, 0 });
    EXPECT_EQ(contentCentreOf(3), 0);
    EXPECT_EQ(contentCentreOf(1), 160);
}

TEST_F(TLFUtilityTableViewCellTest, ATableScrollFromAnotherRowClosesTheOpenCell)
{
    swipeRow(1, { -120, 0 });
    ASSERT_EQ(contentCentreOf(1), 0);
    // Starts at y = 150, inside row 1 itself, on the part of its content that is still visible
    // when open.
    dragFrom(*window(), { 100, 150 }, { 0, -60 });
    EXPECT_EQ(contentCentreOf(1), 0) << "a scroll that starts on the open cell keeps it open";

    // Undoes the scroll so that row edges are back at multiples of 100 and y = 450 falls in row 4,
    // away from the open cell.
    table->setContentOffset({ 0, 0 });
    dragFrom(*window(), { 100, 450 }, { 0, -60 });
    EXPECT_EQ(contentCentreOf(1), 160);
}

TEST_F(TLFUtilityTableViewCellTest, ATapLeavesAnOpenCellOpenAndADetachedPanSwipesNothing)
{
    swipeRow(1, { -120, 0 });
    // x = 40 is on the shifted content, not on the uncovered buttons, which begin at 160.
    touchDownAndUp(*window(), { 40, 150 }, { 40, 150 });
    EXPECT_EQ(contentCentreOf(1), 0);

    // The distance of -120 opens a row in the other tests, so the unchanged centre comes from the
    // disabled pan.
    cellAt(2)->enablePanGesture(false);
    swipeRow(2, { -120, 0 });
    EXPECT_EQ(contentCentreOf(2), 160);
}

TEST_F(TLFUtilityTableViewCellTest, ACellMovedToAnotherTableWatchesOnlyThatOne)
{
    // Halves the first table to make room for a second below it: 284 + 284 = 568.
    table->setFrame(CGRectMake(0, 0, 320, 284));
    auto other = TLBTableView::getWithFrame(CGRectMake(0, 284, 320, 284), screen, UITableViewStyle::Plain);
    other->registerClass<TLFUtilityTableViewCell>("goods");
    window()->addSubview(other);
    window()->layoutIfNeeded();

    auto cell = cellAt(0);
    swipeRow(0, { -120, 0 });
    ASSERT_EQ(contentCentreOf(0), 0);
    // The cell stays a subview of the first table; only the table it listens to changes. Hence the
    // checks below go through the kept cell pointer and not through a row lookup.
    cell->setTableViewContaining(other);
    EXPECT_EQ(cell->panGestureRecognizerOfTableView(), other->panGestureRecognizer());
    dragFrom(*window(), { 100, 250 }, { 0, -60 });
    EXPECT_EQ(cell->viewForContent()->center().x, 0) << "the first table's scroll no longer reaches it";
    // y = 500 lies in the second table, which starts at 284.
    dragFrom(*window(), { 100, 500 }, { 0, -60 });
    EXPECT_EQ(cell->viewForContent()->center().x, 160);
}
