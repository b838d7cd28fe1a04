/*
 * Drives a table of swipeable cells with simulated drags and checks when a cell's right-hand
 * buttons open, close and report taps. ListScreen serves as the table's data source and delegate
 * and as each cell's swipe delegate, and its fields choose what a test gets. Tests set those
 * fields first, then call makeTable, then swipe rows and read the content offset: 0 is closed, and
 * the width of the buttons is open. The clock is moved by hand after each drag so that animations
 * end before the offset is read.
 */
#include "src/ui/controls/TLBUtilityTableViewCell.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/SWUtilityButtons.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUtilityButtonView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

Ref<UIButton> utilityButton(const std::string& title, const Ref<UIColor>& color)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setTitle(title, UIControlState::Normal);
    button->setBackgroundColor(color);
    return button;
}

// One object plays all the roles, so a test can change the table's content and the swipe
// permission, and read the reported taps, in one place.
class ListScreen : public NSObject,
                   public UITableViewDelegate,
                   public UITableViewDataSource,
                   public TLKUtilityTableViewCellDelegate {
public:
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 10; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override
    {
        // The dequeue relies on makeTable having registered the cell class under the same "row"
        // identifier; the cell is used below without a null check.
        auto cell = std::dynamic_pointer_cast<TLBUtilityTableViewCell>(
            table.dequeueReusableCellWithIdentifier("row", indexPath));
        cell->delegate = std::static_pointer_cast<TLKUtilityTableViewCellDelegate>(self<ListScreen>());
        if (withButtons)
            cell->setAryRightUtilityButtons(
                { utilityButton("删除", UIColor::redColor()), utilityButton("更多", UIColor::grayColor()) });
        return cell;
    }
    // swipeRow and the fixed touch points in the tests count on rows 80 points high.
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 80; }
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override
    {
        return indexTitles;
    }
    void swipeableTableViewCellDidTriggerRightUtilityButtonWithIndex(TLBUtilityTableViewCell&, long index) override
    {
        log.push_back("button " + std::to_string(index));
    }
    std::optional<bool> swipeableTableViewCellCanSwipeToState(TLBUtilityTableViewCell&, long) override
    {
        return canSwipe;
    }

    // The buttons are given to a cell when the table asks for it, so withButtons must be set
    // before makeTable to reach the first cells.
    bool withButtons { true };
    bool canSwipe { true };
    std::vector<std::string> indexTitles;
    std::vector<std::string> log;
};

class TLBUtilityTableViewCellTest : public ControlsTest {
protected:
    // The layout at the end makes the table load its visible rows, so cellAt can find them
    // straight after this call.
    void makeTable()
    {
        table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 568), screen, UITableViewStyle::Plain);
        table->registerClass<TLBUtilityTableViewCell>("row");
        window()->addSubview(table);
        window()->layoutIfNeeded();
    }
    // The row must be on screen, since a table returns no cell for others. At rest, 568 points
    // show rows 0 to 7 at 80 points each.
    Ref<TLBUtilityTableViewCell> cellAt(long row)
    {
        return std::dynamic_pointer_cast<TLBUtilityTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath(0, row)));
    }
    double offsetOf(long row) { return cellAt(row)->scrollViewOfCell->contentOffset().x; }
    // The finger goes down at the middle of the row, for row 1 at y = 80 + 40 = 120. This holds
    // only while the table is not scrolled. The three seconds let the release animation finish.
    void swipeRow(long row, double dx, double velocityX = 0)
    {
        dragFrom(*window(), { 200, 80.0 * static_cast<double>(row) + 40 }, { dx, 0 }, { velocityX, 0 });
        Clock::advance(3);
    }

    Ref<ListScreen> screen { std::make_shared<ListScreen>() };
    Ref<TLBTableView> table;
};

}

TEST_F(TLBUtilityTableViewCellTest, TheReleaseOpensByFlingOrByHalfTheButtons)
{
    makeTable();
    EXPECT_EQ(cellAt(1)->rightUtilityButtonsWidth(), 160);
    struct Case {
        const char* name;
        double dx;
        double velocity;
        double offset;
    };
    // Two buttons of 80 points make 160, so half is 80: a slow drag of 90 opens and one of 70
    // springs back. With a fast release 30 points are enough, because the speed then decides.
    const Case cases[] = {
        { "a fling to the left after a short drag", -30, -1000, 160 },
        { "slow, past half of the buttons", -90, 0, 160 },
        { "slow, short of half", -70, 0, 0 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row starts from a closed cell, or the open state left by the row before would add
        // to the drag.
        cellAt(1)->hideUtilityButtonsAnimated(false);
        swipeRow(1, test.dx, test.velocity);
        EXPECT_EQ(offsetOf(1), test.offset);
        EXPECT_EQ(cellAt(1)->isUtilityButtonsHidden(), test.offset == 0);
    }
    // A fling to the right closes it.
    cellAt(1)->showRightUtilityButtonsAnimated(false);
    // Only 30 of the 160 points are dragged back, so distance alone would leave the cell open; the
    // speed to the right closes it.
    swipeRow(1, 30, 1000);
    EXPECT_EQ(offsetOf(1), 0);
}

TEST_F(TLBUtilityTableViewCellTest, OneOpenCellPerTableAndATapOnAButtonReportsItsIndex)
{
    makeTable();
    swipeRow(1, -120);
    ASSERT_EQ(offsetOf(1), 160);
    swipeRow(3, -120);
    EXPECT_EQ(offsetOf(3), 160);
    EXPECT_EQ(offsetOf(1), 0);

    // The uncovered strip's second button sits at the right edge.
    touchDownAndUp(*window(), { 300, 3 * 80 + 40 }, { 300, 3 * 80 + 40 });
    EXPECT_EQ(screen->log, std::vector<std::string> { "button 1" });
}

TEST_F(TLBUtilityTableViewCellTest, ATableScrollFromAnotherRowClosesTheOpenCell)
{
    makeTable();
    swipeRow(1, -120);
    ASSERT_EQ(offsetOf(1), 160);
    dragFrom(*window(), { 100, 120 }, { 0, -40 });
    Clock::advance(3);
    EXPECT_EQ(offsetOf(1), 160) << "the scroll started on the open cell";
    // The first drag moved the table, so it goes back to the top to make y = 440 fall in row 5,
    // well away from the open row 1.
    table->setContentOffset({ 0, 0 });
    dragFrom(*window(), { 100, 440 }, { 0, -40 });
    Clock::advance(3);
    EXPECT_EQ(offsetOf(1), 0);
}

TEST_F(TLBUtilityTableViewCellTest, WithoutButtonsOrPermissionTheContentStaysInTheCentre)
{
    screen->withButtons = false;
    makeTable();
    swipeRow(2, -120);
    EXPECT_EQ(offsetOf(2), 0);

    // A new table is needed because the cells of the first one were made without buttons. This
    // time the buttons are there and the delegate's refusal alone holds the content in place.
    table.reset();
    screen->withButtons = true;
    screen->canSwipe = false;
    makeTable();
    swipeRow(2, -120);
    EXPECT_EQ(offsetOf(2), 0);
}

TEST_F(TLBUtilityTableViewCellTest, ASectionIndexOpensFifteenPointsFurther)
{
    screen->indexTitles = { "A", "B" };
    makeTable();
    EXPECT_EQ(cellAt(0)->fltAdditionalRightPadding, 15);
    cellAt(0)->showRightUtilityButtonsAnimated(false);
    // The 160 points of the two buttons plus the extra padding of 15 give 175.
    EXPECT_EQ(offsetOf(0), 175);
}

TEST_F(TLBUtilityTableViewCellTest, TheStaticAreaAndTheButtonArrays)
{
    makeTable();
    auto cell = cellAt(0);
    cell->setFltHeightOfViewForAccessory(20);
    // Frames are worked out at layout, so without this call the new height would not show in them.
    // The scroll view gets 80 - 20 - 1 = 59 points and the static area starts right below it.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->scrollViewOfCell->frame(), CGRectMake(0, 0, 320, 59));
    EXPECT_EQ(cell->viewForStatic->frame(), CGRectMake(0, 59, 320, 20));

    auto before = cell->viewOfRightUtilityButtons->utilityButtons();
    // These are new button objects with the same titles and colours. The lists compare by object,
    // so finding the earlier buttons still in place shows that the new ones were compared by
    // content and dropped.
    cell->setAryRightUtilityButtons(
        { utilityButton("删除", UIColor::redColor()), utilityButton("更多", UIColor::grayColor()) });
    EXPECT_EQ(cell->viewOfRightUtilityButtons->utilityButtons(), before) << "an equal array rebuilds nothing";
    cell->setAryRightUtilityButtons({ utilityButton("删除", UIColor::redColor()) });
    EXPECT_EQ(cell->viewOfRightUtilityButtons->utilityButtons().size(), 1u);
    EXPECT_EQ(cell->rightUtilityButtonsWidth(), 80);

    // A missing list is not the same as an empty one: two empty lists are equal, an empty and a
    // missing one are not.
    EXPECT_FALSE(SWUtilityButtons::sw_isEqualToButtons({}, std::nullopt));
    EXPECT_TRUE(SWUtilityButtons::sw_isEqualToButtons({}, std::vector<Ref<UIButton>> {}));
    EXPECT_FALSE(SWUtilityButtons::sw_button(utilityButton("a", nullptr), nullptr));

    // Selecting a UITableViewCell normally clears the background colours of the views inside it,
    // which would leave the buttons without colour. The red must survive that.
    cell->setSelected(true, false);
    EXPECT_TRUE(
        sameColor(cell->viewOfRightUtilityButtons->utilityButtons()[0]->backgroundColor(), UIColor::redColor()));
}
