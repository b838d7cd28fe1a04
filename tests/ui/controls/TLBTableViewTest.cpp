/*
 * Checks a table view with house styling, pull-to-refresh views and keyboard avoidance. A
 * recording screen plays delegate, data source and refresh delegate, and its log shows what
 * reached it. The keyboard tests show and hide a simulated keyboard and follow the content inset
 * through saving, enlarging and restoring. Scrolling and loading happen a little later, so those
 * tests advance the clock before they look. The table does not own its screen, so a test must hold
 * the screen for as long as it expects calls.
 */
#include "src/ui/controls/TLBTableView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

// A screen as the table sees it: delegate, data source and refresh-view delegate, with no rows.
class Screen : public UIResponder,
               public UITableViewDelegate,
               public UITableViewDataSource,
               public PullRefreshViewDelegate {
public:
    // With no rows there is no cell to ask for, which is why the cell method can return null.
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 0; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return nullptr; }
    // The pull type in the entry tells a header load from a footer load.
    void didBeginLoadData(PullRefreshView& view) override { log.push_back("load " + std::to_string(view.pullType())); }
    // Receives the touches that the table passes on to its keyboard delegate.
    void touchesEnded(const UITouchSet&, const UIEvent*) override { log.push_back("touches"); }
    std::vector<std::string> log;
};

// Differs from Screen only in answering for the header height, which is what decides whether a
// grouped table is shifted.
class HeaderSizingScreen : public Screen {
public:
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 10; }
};

// Counts the keyboard notifications the table handles.
class CountingTable : public TLBTableView {
public:
    int shows { 0 };
    // Counts first and then calls the base version, so avoidance still works as usual while being
    // counted.
    void keyboardWillShow(const NSNotification& notification) override
    {
        ++shows;
        TLBTableView::keyboardWillShow(notification);
    }
};

// Keeps the screen, table and field as members, since the table does not keep its screen alive.
class TLBTableViewTest : public ControlsTest {
protected:
    // A full-screen plain table with avoidance on and a field near its bottom, in the window.
    void makeFormTable(double fieldY)
    {
        screen = std::make_shared<Screen>();
        table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 568), screen, UITableViewStyle::Plain);
        table->setFuncIsKeyBoardResponse(true);
        // The field's y is in the table's content coordinates, so its bottom edge lies at fieldY +
        // 40 before any scrolling.
        field = TLBTextField::getWithFrame(CGRectMake(10, fieldY, 200, 40), {});
        table->addSubview(field);
        window()->addSubview(table);
    }

    Ref<Screen> screen;
    Ref<TLBTableView> table;
    Ref<TLBTextField> field;
};

}

TEST_F(TLBTableViewTest, TheHouseStyleAndTheGroupedShift)
{
    auto screen = std::make_shared<Screen>();
    auto grouped = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 400), screen);
    EXPECT_EQ(grouped->style(), UITableViewStyle::Grouped);
    // A grouped table is moved up by 15 points when its delegate gives no header height; the
    // sizing delegate and the plain style below both leave the inset at zero.
    EXPECT_EQ(grouped->contentInset(), UIEdgeInsetsMake(-15, 0, 0, 0));
    EXPECT_EQ(grouped->sectionHeaderHeight(), 20);
    EXPECT_EQ(grouped->sectionFooterHeight(), 0);
    EXPECT_EQ(grouped->separatorStyle, UITableViewCellSeparatorStyle::None);
    EXPECT_FALSE(grouped->showsVerticalScrollIndicator);
    EXPECT_TRUE(sameColor(grouped->backgroundColor(), UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1)));
    EXPECT_EQ(grouped->delegate(), screen);
    EXPECT_EQ(grouped->dataSource(), screen);

    auto sizing = std::make_shared<HeaderSizingScreen>();
    EXPECT_EQ(TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 400), sizing)->contentInset(), UIEdgeInsetsZero);
    EXPECT_EQ(TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 400), screen, UITableViewStyle::Plain)->contentInset(),
        UIEdgeInsetsZero);

    WeakRef<Screen> weakScreen = screen;
    // The table is still alive here, so a strong reference in it would keep the screen from
    // expiring.
    screen.reset();
    EXPECT_TRUE(weakScreen.expired()) << "the table does not keep its target";
}

TEST_F(TLBTableViewTest, RefreshViewsGetTheDelegateOfTheMomentTheyAreMade)
{
    auto screen = std::make_shared<Screen>();
    auto early = std::make_shared<TLBTableView>();
    early->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain);
    // The refresh views are made before the delegate is set. They take the delegate present at
    // that moment and are not updated by setDelegate afterwards.
    early->setFuncIsPullDownValid(true, true);
    early->setDelegate(screen);
    ASSERT_TRUE(early->pullDownView && early->pullUpView);
    EXPECT_TRUE(early->pullDownView->delegate.expired()) << "a pull reaches no screen";

    auto table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 400), screen, UITableViewStyle::Plain);
    table->setUploadNoMoreKeyWord("到底了");
    table->setFuncIsPullDownValid(false, true);
    EXPECT_EQ(table->pullDownView, nullptr);
    EXPECT_EQ(table->pullUpView->pullType(), PullRefreshView::pullUp);
    EXPECT_EQ(table->pullUpView->delegate.lock(), screen);

    // A second footer replaces the first, which leaves the table.
    auto first = table->pullUpView;
    // Asks for a header as well, and in doing so makes the footer anew.
    table->setFuncIsPullDownValid(true, true);
    EXPECT_NE(table->pullUpView, first);
    EXPECT_EQ(first->superview(), nullptr);
    // The old footer is still held by this test, so its delegate must be cleared for it to stop
    // reporting.
    EXPECT_TRUE(first->delegate.expired());
    // One header and one footer; a third would mean that the replaced footer was still in the
    // table.
    EXPECT_EQ(UIDriver::findAllByClass(table, "PullRefreshView").size(), 2u);
    EXPECT_EQ(table->pullDownView->delegate.lock(), screen);
}

TEST_F(TLBTableViewTest, APullDownReachesTheScreen)
{
    auto screen = std::make_shared<Screen>();
    auto table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 568), screen, UITableViewStyle::Plain);
    table->setFuncIsPullDownValid(true, false);
    window()->addSubview(table);
    ASSERT_TRUE(UIDriver::drag(table, { 0, 120 }).ok());
    // The load is reported only after the drag has had time to settle.
    Clock::advance(1);
    EXPECT_EQ(screen->log, std::vector<std::string> { "load 0" });
}

TEST_F(TLBTableViewTest, AFocusedFieldIsScrolledAboveTheKeyboardAndTheInsetComesBack)
{
    makeFormTable(500);
    // Uneven top and bottom values make it visible which side is changed and whether both come
    // back.
    table->setContentInset(UIEdgeInsetsMake(10, 0, 5, 0));
    // Extra clearance, added to the scroll distance but not to the inset.
    table->fltHeight = 44;
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    EXPECT_EQ(table->keyboardAvoidance().insetPrior(), UIEdgeInsetsMake(10, 0, 5, 0));
    // The keyboard covers 568 - 352 = 216 points. That value replaces the bottom inset of 5 and is
    // not added to it, while the top stays at 10.
    EXPECT_EQ(table->contentInset(), UIEdgeInsetsMake(10, 0, 216, 0)) << "the covered 216 points";
    EXPECT_EQ(table->scrollIndicatorInsets, table->contentInset());
    EXPECT_EQ(table->contentOffset().y, 0) << "the scroll comes a moment later";
    Clock::advance(0.01);
    // The field's bottom edge ends 50 + 44 points above the keyboard's top at 352.
    EXPECT_EQ(table->contentOffset().y, 500 + 40 - 352 + 50 + 44);

    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    EXPECT_EQ(table->contentInset(), UIEdgeInsetsMake(10, 0, 5, 0));
    // Dropping the saved inset lets the next keyboard save whatever inset the table has then.
    EXPECT_FALSE(table->keyboardAvoidance().isInsetPriorSaved());
}

TEST_F(TLBTableViewTest, AFieldHighEnoughKeepsTheOffsetAndANegativeOneBecomesZero)
{
    // The field ends at 140, and even with 50 points of clearance that is far above the keyboard's
    // top at 352.
    makeFormTable(100);
    // With no scroll needed the offset would stay where it is, but a table pulled below its top is
    // brought back to zero.
    table->setContentOffset({ 0, -30 });
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    Clock::advance(0.01);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(TLBTableViewTest, SwitchingFieldsKeepsTheFirstSavedInset)
{
    makeFormTable(500);
    table->setContentInset(UIEdgeInsetsMake(10, 0, 5, 0));
    auto other = TLBTextField::getWithFrame(CGRectMake(10, 450, 200, 40), {});
    table->addSubview(other);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    // The keyboard is already up, so the current bottom inset is 216. Saving again here would
    // record that value, and hiding the keyboard would then restore the wrong inset.
    ASSERT_TRUE(UIDriver::showKeyboard(other).ok());
    EXPECT_EQ(table->keyboardAvoidance().insetPrior(), UIEdgeInsetsMake(10, 0, 5, 0));
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    EXPECT_EQ(table->contentInset(), UIEdgeInsetsMake(10, 0, 5, 0));
}

TEST_F(TLBTableViewTest, AKeyboardForAFieldElsewhereLeavesTheInsetAlone)
{
    auto screen = std::make_shared<Screen>();
    auto table = TLBTableView::getWithFrame(CGRectMake(0, 0, 320, 300), screen);
    table->setFuncIsKeyBoardResponse(true);
    window()->addSubview(table);
    // The field is a sibling of the table in the window and not inside it.
    auto elsewhere = TLBTextField::getWithFrame(CGRectMake(10, 400, 200, 40), {});
    window()->addSubview(elsewhere);

    ASSERT_TRUE(UIDriver::showKeyboard(elsewhere).ok());
    // The table does hear about the keyboard; it merely leaves its inset alone because the focused
    // field is not its own.
    EXPECT_TRUE(table->keyboardAvoidance().isKeyboardVisible());
    EXPECT_EQ(table->contentInset(), UIEdgeInsetsMake(-15, 0, 0, 0));
    ASSERT_TRUE(UIDriver::hideKeyboard().ok());
    EXPECT_EQ(table->contentInset(), UIEdgeInsetsMake(-15, 0, 0, 0)) << "nothing was saved, so nothing is restored";
}

TEST_F(TLBTableViewTest, TheKeyboardIsObservedOnceHoweverOftenTheSwitchIsSet)
{
    // Built and initialised by hand, because getWithFrame would return the base class without the
    // counter.
    auto table = std::make_shared<CountingTable>();
    table->initWithFrame(CGRectMake(0, 0, 320, 568), UITableViewStyle::Plain);
    table->setFuncIsKeyBoardResponse(true);
    table->setFuncIsKeyBoardResponse(false);
    // The third argument sets the same switch by another way, after it was turned on and off
    // directly.
    table->setFuncIsPullDownValid(false, false, true);
    auto field = TLBTextField::getWithFrame(CGRectMake(10, 500, 200, 40), {});
    table->addSubview(field);
    window()->addSubview(table);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    // A second registration would deliver the same notification twice and give 2.
    EXPECT_EQ(table->shows, 1);
}

TEST_F(TLBTableViewTest, ATapOnTheTableEndsEditingAndGoesToTheKeyboardDelegate)
{
    makeFormTable(500);
    table->keyboardDelegate = screen;
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    // The point hits the table and misses the field.
    touchDownAndUp(*window(), { 160, 200 }, { 160, 200 });
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(Keyboard::shared().isVisible());
    EXPECT_EQ(screen->log, std::vector<std::string> { "touches" });

    // Turns avoidance off through the member, with the keyboard delegate still in place.
    table->isKeyBoardResponse = false;
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    touchDownAndUp(*window(), { 160, 200 }, { 160, 200 });
    EXPECT_TRUE(field->isFirstResponder()) << "with avoidance off the tap is only passed on";
    // One entry from each tap, so the delegate hears of touches whether avoidance is on or off.
    EXPECT_EQ(screen->log.size(), 2u);
}

TEST_F(TLBTableViewTest, ARecognizerTableLetsTouchesOnItsHeaderThrough)
{
    auto screen = std::make_shared<Screen>();
    auto table = std::make_shared<TLCRecognizerTableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 400), screen, UITableViewStyle::Plain);
    auto header = makeView<UIView>(CGRectMake(0, 0, 320, 100));
    table->setTableHeaderView(header);
    // The header must be laid out before points can be tested against it.
    table->layoutIfNeeded();
    // The header covers y from 0 to 100. A point at 50 is reported as outside the table, so the
    // touch can go to a view behind it, while 150 lies below the header and belongs to the table.
    EXPECT_FALSE(table->pointInside({ 100, 50 }, nullptr));
    EXPECT_TRUE(table->pointInside({ 100, 150 }, nullptr));
    auto other = std::make_shared<UIPanGestureRecognizer>();
    // The table's own pan may run together with another recognizer's, so neither has to fail for
    // the other to work.
    EXPECT_EQ(table->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
                  *table->panGestureRecognizer(), *other),
        true);
}
