/*
 * Checks three segment controls that differ in how a tap becomes a selection: the pill records and
 * reports repeated taps, the segment view asks its delegate first, and the strip reports a segment
 * only when it is newly selected. The listeners append the indexes they receive to vectors, so a
 * test can tell a missing call from a repeated one. Selections made from code are checked beside
 * the taps, as they follow other rules and may change only the look or only the stored index. The
 * strip draws its segments as table cells, so the window is laid out before its cells are read.
 */
#include "src/ui/controls/TLCSegmentedControl.h"
#include "src/ui/controls/TLFSegmentView.h"
#include "src/ui/controls/TLSegmentControlView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class SegmentControlsTest : public ControlsTest { };

struct PillListener : TLDSegmentedControl {
    std::vector<long> taps;
    void segmentedControlDidSelectBtnAtIndex(TLCSegmentedControl&, long index) override { taps.push_back(index); }
};

// Stands for a delegate with a say in the selection. The index is noted before the answer is
// given, so a refused tap is counted in asked as well.
struct SegmentJudge : TLDSegmentDeletate {
    bool answer { true };
    std::vector<long> asked;
    bool segementViewDidSelect(TLFSegmentView&, long index) override
    {
        asked.push_back(index);
        return answer;
    }
};

// The vector mixes two kinds of report: 0 and 1 are segments, while 2 comes from the arrow of the
// second segment.
struct StripListener : TLSegmentControlViewDelegate {
    std::vector<int> clicks;
    void btnClick(int index) override { clicks.push_back(index); }
};

// Gives one flag for each button in the given order. Comparing the whole vector also catches an
// old segment that stayed selected beside the new one.
std::vector<bool> selectedStates(const std::vector<Ref<UIButton>>& buttons)
{
    std::vector<bool> states;
    for (auto& button : buttons)
        states.push_back(button->isSelected());
    return states;
}

// Collects the buttons among the direct subviews in subview order and skips other views. The tests
// use a position in this result as the segment's index, which relies on the buttons having been
// added in title order.
std::vector<Ref<UIButton>> pillButtons(const Ref<UIView>& control)
{
    std::vector<Ref<UIButton>> buttons;
    for (auto& view : control->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view))
            buttons.push_back(button);
    }
    return buttons;
}

// The title label of the strip's segment.
Ref<UILabel> segmentLabel(TLSegmentControlView& strip, long row)
{
    // A table hands out a cell only for a row it is showing, so the window has to be laid out
    // first. Without a cell the result is null.
    auto cell = strip.tabView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0));
    return cell ? std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(TLSegmentControlView::titleLabelTag)) : nullptr;
}

}

TEST_F(SegmentControlsTest, ThePillShowsAtMostTwoSegmentsAndReportsEveryTap)
{
    auto pill = makeView<TLCSegmentedControl>(CGRectMake(95, 10, 130, 25));
    window()->addSubview(pill);
    // A lone title gets the left-hand image, as the first of two would.
    pill->setAryTitle({ "好店" });
    ASSERT_EQ(pillButtons(pill).size(), 1u);
    EXPECT_EQ(imageName(pillButtons(pill)[0]->backgroundImageForState(UIControlState::Selected)), "movie_LeftBtn1");

    auto listener = std::make_shared<PillListener>();
    pill->setDelegate(listener);
    // New titles replace the old button instead of adding to it, and the third title is dropped:
    // two buttons remain, each 130 / 2 = 65 wide.
    pill->setAryTitle({ "好店", "收藏", "附近" });
    auto buttons = pillButtons(pill);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->frame(), CGRectMake(65, 0, 65, 25));
    EXPECT_EQ(buttons[1]->tag, TLCSegmentedControl::segmentTagBase + 1);
    EXPECT_EQ(imageName(buttons[1]->backgroundImageForState(UIControlState::Normal)), "movie_RightBtn2");
    EXPECT_EQ(buttons[1]->backgroundImageForState(UIControlState::Normal)->leftCapWidth(), 6);

    // Selecting from code changes only which button looks selected. The stored index stays 0 until
    // a tap sets it.
    pill->selectBtnAtIndex(1);
    EXPECT_EQ(selectedStates(buttons), (std::vector<bool> { false, true }));
    EXPECT_EQ(pill->currentSelectIndex(), 0) << "selecting from code records nothing";
    ASSERT_TRUE(UIDriver::tap(buttons[1]));
    // The second tap hits the segment that is already selected and is still reported, hence { 1, 1
    // } below.
    ASSERT_TRUE(UIDriver::tap(buttons[1]));
    EXPECT_EQ(pill->currentSelectIndex(), 1);
    EXPECT_EQ(listener->taps, (std::vector<long> { 1, 1 }));
    // No button has index 4, so selecting it clears both buttons rather than leaving the second
    // one lit.
    pill->selectBtnAtIndex(4);
    EXPECT_EQ(selectedStates(buttons), (std::vector<bool> { false, false }));
}

TEST_F(SegmentControlsTest, TheSegmentViewMovesOnlyWhenTheDelegateAgrees)
{
    auto view = std::make_shared<TLFSegmentView>();
    view->initWithFrame(CGRectMake(60, 7, 200, 30), { "实物订单", "其他订单" });
    window()->addSubview(view);
    EXPECT_EQ(view->selectedIndex(), 0);
    // The index starts at 0 although no button is lit; the two agree only after
    // setSelectedIndex(0) below.
    EXPECT_EQ(selectedStates(view->maryButtons), (std::vector<bool> { false, false }));

    // Without a delegate no tap moves the selection.
    ASSERT_TRUE(UIDriver::tapText(view, "其他订单"));
    EXPECT_EQ(view->selectedIndex(), 0);

    auto judge = std::make_shared<SegmentJudge>();
    view->setDelegateSegement(judge);
    // Index 0 is already the selection: a tap on the first segment is ignored until it is shown.
    ASSERT_TRUE(UIDriver::tapText(view, "实物订单"));
    EXPECT_TRUE(judge->asked.empty());
    view->setSelectedIndex(0);
    EXPECT_EQ(selectedStates(view->maryButtons), (std::vector<bool> { true, false }));

    // With a refusal the delegate is asked, but neither the index nor the buttons may move.
    judge->answer = false;
    ASSERT_TRUE(UIDriver::tapText(view, "其他订单"));
    EXPECT_EQ(view->selectedIndex(), 0);
    judge->answer = true;
    ASSERT_TRUE(UIDriver::tapText(view, "其他订单"));
    EXPECT_EQ(view->selectedIndex(), 1);
    EXPECT_EQ(selectedStates(view->maryButtons), (std::vector<bool> { false, true }));
    // One entry for the refused tap and one for the accepted tap. The earlier taps, without a
    // delegate and on the current segment, asked nobody.
    EXPECT_EQ(judge->asked, (std::vector<long> { 1, 1 }));

    // An index without a button is stored as given, while the buttons keep their last state.
    view->setSelectedIndex(5);
    EXPECT_EQ(view->selectedIndex(), 5);
    EXPECT_EQ(selectedStates(view->maryButtons), (std::vector<bool> { false, true })) << "only recorded";
}

TEST_F(SegmentControlsTest, ASegmentAfterASkippedTitleCanBeSelected)
{
    auto view = std::make_shared<TLFSegmentView>();
    // The empty title makes no button but still takes up its place: 300 / 3 = 100 points for each
    // title puts "b" at x 200. Its position in maryButtons is 1 while its index is 2, so the tag,
    // not the position, tells which segment it is.
    view->initWithFrame(CGRectMake(0, 0, 300, 30), { "a", "", "b" });
    window()->addSubview(view);
    ASSERT_EQ(view->maryButtons.size(), 2u);
    EXPECT_EQ(view->maryButtons[1]->tag, TLFSegmentView::segmentTagBase + 2);
    EXPECT_EQ(view->maryButtons[1]->frame(), CGRectMake(200, 0, 100, 30));
    EXPECT_EQ(imageName(view->maryButtons[1]->backgroundImageForState(UIControlState::Normal)), "movie_RightBtn2");
    auto judge = std::make_shared<SegmentJudge>();
    view->setDelegateSegement(judge);
    ASSERT_TRUE(UIDriver::tapText(view, "b"));
    // The delegate hears the title's index, 2, and not the button's position, 1.
    EXPECT_EQ(judge->asked, std::vector<long> { 2 });
    EXPECT_EQ(view->selectedIndex(), 2);
    EXPECT_EQ(selectedStates(view->maryButtons), (std::vector<bool> { false, true }));
    // Index 1 belongs to the empty title, so the delegate is not asked again.
    view->selectAdIndex(1);
    EXPECT_EQ(judge->asked.size(), 1u) << "no segment stands for the skipped title";
}

TEST_F(SegmentControlsTest, TheStripReportsItsDefaultWhileBeingCreatedAndEachNewSelection)
{
    auto listener = std::make_shared<StripListener>();
    auto strip = std::make_shared<TLSegmentControlView>();
    strip->initWithFrame(CGRectMake(0, 64, 320, 40), 1, { "单程", "往返" }, listener, 1);
    window()->addSubview(strip);
    window()->layoutIfNeeded();
    // The default selection is reported once without a tap, so a listener has to be ready to be
    // called this early.
    EXPECT_EQ(listener->clicks, std::vector<int> { 1 });
    EXPECT_EQ(strip->selectIndex, 1);
    auto table = strip->tabView->frame();
    // The table is turned on its side, so its frame comes from a rotation and may carry tiny
    // rounding errors; an exact comparison could fail.
    EXPECT_NEAR(table.origin.x, 0, 1e-9);
    EXPECT_NEAR(table.origin.y, 0, 1e-9);
    EXPECT_NEAR(table.size.width, 320, 1e-9) << "the turned table covers the strip";
    EXPECT_NEAR(table.size.height, 40, 1e-9);
    // The segments are 160 wide and the indicator is centred under the first, 25 + 110 / 2 = 80,
    // although the second is selected. It touches the strip's bottom edge, 37 + 3 = 40.
    EXPECT_EQ(strip->lineImageView->frame(), CGRectMake(25, 37, 110, 3));
    EXPECT_TRUE(sameColor(segmentLabel(*strip, 1)->textColor(), ControlStyle::rgbColor(199, 0, 0)));
    EXPECT_TRUE(sameColor(segmentLabel(*strip, 0)->textColor(), ControlStyle::darkGrey()));
    EXPECT_EQ(UIDriver::visibleTexts(strip), (std::vector<std::string> { "单程", "往返" }));

    ASSERT_TRUE(UIDriver::selectRow(strip->tabView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(listener->clicks, std::vector<int> { 1 }) << "the selected segment again calls nothing";
    ASSERT_TRUE(UIDriver::selectRow(strip->tabView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(listener->clicks, (std::vector<int> { 1, 0 }));
    EXPECT_TRUE(sameColor(segmentLabel(*strip, 0)->textColor(), ControlStyle::rgbColor(199, 0, 0)));
    EXPECT_TRUE(sameColor(segmentLabel(*strip, 1)->textColor(), ControlStyle::darkGrey()));

    // The pager's second page puts the indicator under the second segment.
    strip->resetLine(320);
    // The indicator moves from 80 to 80 + 160 = 240, the centre of the second segment.
    EXPECT_EQ(strip->lineImageView->center().x, 320 * 0.75);
    // Selecting through resetSelectIndex() is silent: the listener still has its two entries at
    // the end. An index out of range, such as 6, is ignored and 1 stays, unlike in TLFSegmentView.
    strip->resetSelectIndex(1);
    EXPECT_EQ(strip->selectIndex, 1);
    strip->resetSelectIndex(6);
    EXPECT_EQ(strip->selectIndex, 1);
    EXPECT_EQ(listener->clicks.size(), 2u);
}

TEST_F(SegmentControlsTest, TheArrowReportsTwoOnlyWhileTheSecondSegmentIsSelected)
{
    auto listener = std::make_shared<StripListener>();
    auto strip = std::make_shared<TLSegmentControlView>();
    strip->initWithFrame(CGRectMake(0, 0, 320, 46), 0, { "全部", "明细" }, listener, 0);
    window()->addSubview(strip);
    window()->layoutIfNeeded();
    auto arrow = strip->viewWithTag(TLSegmentControlView::arrowButtonTag);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(UIDriver::isVisible(arrow));
    // The first segment is selected, so the tap adds nothing; the 0 in the log is the default
    // reported at creation.
    ASSERT_TRUE(UIDriver::tap(arrow));
    EXPECT_EQ(listener->clicks, std::vector<int> { 0 });

    ASSERT_TRUE(UIDriver::selectRow(strip->tabView, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(UIDriver::tap(arrow));
    // Selecting the second segment adds 1, and only then does the arrow's tap add 2.
    EXPECT_EQ(listener->clicks, (std::vector<int> { 0, 1, 2 }));

    // A reload keeps the arrow on the second segment.
    strip->resetTitle("收支明细", 1);
    window()->layoutIfNeeded();
    // A reload may put other cells in place, so the cell and its arrow are looked up again instead
    // of using the old reference.
    auto second = strip->tabView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(second);
    arrow = second->viewWithTag(TLSegmentControlView::arrowButtonTag);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(UIDriver::isVisible(arrow));
    EXPECT_TRUE(UIDriver::findByText(second, "收支明细"));
    auto first = strip->tabView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    auto firstArrow = first->viewWithTag(TLSegmentControlView::arrowButtonTag);
    // Cells may be reused, so the first one can contain an arrow; it only has to be hidden.
    EXPECT_TRUE(!firstArrow || firstArrow->isHidden()) << "the first segment shows no arrow";
}
