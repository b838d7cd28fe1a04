/*
 * Checks that small controls react to touches, and that user changes are reported while changes
 * made by program are not. The fixture puts a control into a visible window and counts its
 * ValueChanged events, so a test can compare the control's state with the number of reports.
 * Touches come from UIDriver, which is given a view or text, or from a helper that sends them to a
 * bare point. The activity indicator needs no window and is tested without the fixture.
 */
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UISegmentedControl.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A visible window holding one control; records the control's ValueChanged events.
class SmallControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The application object is shared, so it is reset here and again in TearDown, keeping one
        // test's windows and state from the next.
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    void install(const Ref<UIControl>& control)
    {
        window->addSubview(control);
        // The target is left empty because the closure does the counting. It captures the fixture,
        // which therefore has to outlive the control's events.
        control->addTarget(
            WeakRef<NSObject> {}, [this](UIControl&) { ++valueChanges; }, UIControlEvents::ValueChanged);
    }

    // A tap at a point of the window.
    void tapAt(CGPoint location)
    {
        // One touch object goes through both phases, so the window sees a single finger going down
        // and up at the same place.
        auto touch = std::make_shared<UITouch>();
        for (auto phase : { UITouchPhase::Began, UITouchPhase::Ended }) {
            touch->setPhase(phase);
            touch->setLocationInWindow(location);
            window->sendEvent(UIEvent { 0, { touch } });
        }
    }

    Ref<UIWindow> window;
    int valueChanges { 0 };
};

TEST_F(SmallControlsTest, SwitchFlipsOnTapButNotWhenSetByProgram)
{
    auto control = std::make_shared<UISwitch>();
    control->initWithFrame(CGRectMake(10, 10, 200, 200));
    install(control);
    // The 200 by 200 asked for is ignored: a switch takes only the origin and keeps its own size.
    EXPECT_EQ(control->frame(), CGRectMake(10, 10, UISwitch::width, UISwitch::height));

    control->setOn(true, true);
    EXPECT_EQ(valueChanges, 0);
    // The switch is already on without having reported it, so this tap turns it off and is the
    // first event counted.
    ASSERT_TRUE(UIDriver::tap(control));
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(valueChanges, 1);
}

TEST_F(SmallControlsTest, PageControlStepsByTheHalfThatIsTapped)
{
    auto control = std::make_shared<UIPageControl>();
    control->initWithFrame(CGRectMake(0, 100, 320, 36));
    control->setNumberOfPages(3);
    install(control);

    // 50 lies left of the middle at 160 and asks for the page before; on page 0 there is none, so
    // nothing changes and nothing is reported.
    tapAt({ 50, 110 });
    EXPECT_EQ(control->currentPage(), 0);
    EXPECT_EQ(valueChanges, 0);
    tapAt({ 250, 110 });
    tapAt({ 250, 110 });
    // The first two taps went from 0 to 1 and from 1 to 2. This one finds the last page and adds
    // no event, which leaves the count at 2.
    tapAt({ 250, 110 });
    EXPECT_EQ(control->currentPage(), 2);
    EXPECT_EQ(valueChanges, 2);

    control->setNumberOfPages(1);
    // Going from three pages to one pulls the current page back from 2 to 0, the last that still
    // exists.
    EXPECT_EQ(control->currentPage(), 0);
    EXPECT_TRUE(control->showsIndicators());
    control->hidesForSinglePage = true;
    EXPECT_FALSE(control->showsIndicators());
}

TEST_F(SmallControlsTest, SegmentedControlSelectsTheTappedSegment)
{
    auto control = std::make_shared<UISegmentedControl>();
    control->initWithItems({ "全部", "待付款", "待收货" });
    control->setFrame(CGRectMake(10, 100, 300, 30));
    install(control);
    EXPECT_EQ(control->selectedSegmentIndex(), UISegmentedControl::noSegment);

    ASSERT_TRUE(UIDriver::tapText(window, "待收货"));
    // Tapping the selected segment again keeps it selected and reports nothing, so the count stays
    // at 1.
    ASSERT_TRUE(UIDriver::tapText(window, "待收货"));
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(valueChanges, 1);

    control->insertSegmentWithTitle("退款", 0);
    // The selection stays with its segment, not its number: a new segment in front moves it from 2
    // to 3.
    EXPECT_EQ(control->selectedSegmentIndex(), 3);
    control->removeSegmentAtIndex(3);
    // Removing the selected segment clears the selection instead of passing it to a neighbour.
    EXPECT_EQ(control->selectedSegmentIndex(), UISegmentedControl::noSegment);
    EXPECT_EQ(UIDriver::visibleTexts(window), (std::vector<std::string> { "退款", "全部", "待付款" }));
}

TEST(UIActivityIndicatorView, HidesWhileStoppedUnlessToldOtherwise)
{
    auto indicator = std::make_shared<UIActivityIndicatorView>();
    indicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::WhiteLarge);
    EXPECT_EQ(indicator->frame().size, CGSizeMake(37, 37));
    // A new indicator is stopped, and so hidden before anything has been started.
    EXPECT_TRUE(indicator->isHidden());

    indicator->startAnimating();
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_FALSE(indicator->isHidden());
    indicator->stopAnimating();
    EXPECT_TRUE(indicator->isHidden());
    // The setting acts at once on an indicator that is already stopped: it appears without
    // starting to spin.
    indicator->setHidesWhenStopped(false);
    EXPECT_FALSE(indicator->isHidden());
    EXPECT_FALSE(indicator->isAnimating());
}

}
