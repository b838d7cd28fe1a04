/*
 * Drags, pages and animates a scroll view under a clock the tests move by hand, and checks where
 * the content rests and what is reported on the way. A recording delegate turns its callbacks into
 * lines of a log owned by the fixture, so that their order can be compared as a list. Touches move
 * the content at once, while coasting and animations end only when the clock is advanced far
 * enough. Other tests cover key value observers, a delegate that has been released and a button
 * under the finger.
 */
#include "platform/ui/UIScrollView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Offsets and velocities come from touch timestamps on the clock; whole points (tenths for velocities) are
// what the tests compare.
std::string rounded(CGPoint point, double unit = 1)
{
    // Rounds to the nearest multiple of the unit: 528.7 becomes 529 with a unit of 1, and 0.98
    // becomes 1 with 0.1.
    auto round = [unit](double value) {
        double result = std::round(value / unit) * unit;
        // A small negative value rounds to minus zero, which %g would print as "-0"; this makes it
        // plain zero.
        return result == 0 ? 0.0 : result;
    };
    char text[64];
    std::snprintf(text, sizeof text, "{%g, %g}", round(point.x), round(point.y));
    return text;
}

// Writes callbacks as text. The words "dragging" and "decelerating" are added from the view's
// state or the argument at the time of the call, so comparing the log also checks those flags.
class ScrollRecordingDelegate : public UIScrollViewDelegate {
public:
    explicit ScrollRecordingDelegate(std::vector<std::string>& log)
        : log(log)
    {
    }
    void scrollViewDidScroll(UIScrollView& view) override
    {
        log.push_back("didScroll " + rounded(view.contentOffset()));
    }
    void scrollViewWillBeginDragging(UIScrollView& view) override
    {
        log.push_back(std::string("willBeginDragging") + (view.isDragging() ? " dragging" : ""));
    }
    void scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint& target) override
    {
        // The velocity is in points per millisecond and follows the content, not the finger: a
        // finger going up at 1000 points per second gives {0, 1}.
        log.push_back("willEndDragging " + rounded(velocity, 0.1) + " to " + rounded(target));
    }
    void scrollViewDidEndDragging(UIScrollView& view, bool willDecelerate) override
    {
        log.push_back(std::string("didEndDragging") + (willDecelerate ? " decelerating" : "")
            + (view.isDragging() ? " dragging" : ""));
    }
    void scrollViewWillBeginDecelerating(UIScrollView&) override { log.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(UIScrollView& view) override
    {
        log.push_back(std::string("didEndDecelerating") + (view.isDecelerating() ? " decelerating" : ""));
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { log.push_back("didEndScrollingAnimation"); }

    // Only a reference, so the list must outlive the delegate; it also lets a second delegate
    // write to the same log.
    std::vector<std::string>& log;
};

class UIScrollViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The application object is shared between tests, so it is reset before and after each
        // one.
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        scrollView = std::make_shared<UIScrollView>();
        scrollView->initWithFrame(CGRectMake(0, 0, 320, 400));
        // In a view 400 points high this lets the offset run from 0 to 1600.
        scrollView->setContentSize(CGSizeMake(320, 2000));
        window->addSubview(scrollView);
        window->makeKeyAndVisible();
        delegate = std::make_shared<ScrollRecordingDelegate>(log);
        // Set last, so that building the view leaves nothing in the log.
        scrollView->setDelegate(delegate);
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    Ref<UIWindow> window;
    Ref<UIScrollView> scrollView;
    // Declared before the delegate, which refers to it, so that it is destroyed after it.
    std::vector<std::string> log;
    Ref<ScrollRecordingDelegate> delegate;
};

TEST_F(UIScrollViewTest, DragThatSettlesTellsTheDelegateInThePlatformsOrder)
{
    // A finger moving 30 points up, released at 1000 points per second: the content travels on 499 points.
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -30), CGPointMake(0, -1000)));
    EXPECT_TRUE(scrollView->isDecelerating());
    EXPECT_FALSE(scrollView->isDragging());
    // The coasting lasts about half a second: it still runs at 0.49 and is over at 0.51.
    Clock::advance(0.49);
    EXPECT_TRUE(scrollView->isDecelerating());
    Clock::advance(0.02);

    // The 30 points of the drag come in three steps of 10, and 30 + 499 gives the target of 529.
    // Coasting is reported as a single move to its end, not step by step, and both end callbacks
    // find their flag already cleared.
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "willBeginDragging dragging",
            "didScroll {0, 10}",
            "didScroll {0, 20}",
            "didScroll {0, 30}",
            "willEndDragging {0, 1} to {0, 529}",
            "didEndDragging decelerating",
            "willBeginDecelerating",
            "didScroll {0, 529}",
            "didEndDecelerating",
        }));
    EXPECT_FALSE(scrollView->isDecelerating());
}

TEST_F(UIScrollViewTest, ReleaseBeyondTheEdgeSpringsBackAndTheDelegateMayMoveTheTarget)
{
    class Retargeting : public ScrollRecordingDelegate {
    public:
        using ScrollRecordingDelegate::ScrollRecordingDelegate;
        void scrollViewWillEndDragging(UIScrollView& view, CGPoint velocity, CGPoint& target) override
        {
            // The base records the proposed target before it is changed below.
            ScrollRecordingDelegate::scrollViewWillEndDragging(view, velocity, target);
            // The target is passed by reference, so writing to it moves the place where the
            // content comes to rest.
            target.y = 44;
        }
    };
    // Pulled 60 points past the top: released, it comes back to the top edge.
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, 60), CGPointMake(0, 100)));
    Clock::advance(1);
    EXPECT_EQ(scrollView->contentOffset(), CGPointZero);

    auto retargeting = std::make_shared<Retargeting>(log);
    scrollView->setDelegate(retargeting);
    // The drag alone brings the content to 100 and the speed would carry it further, so resting at
    // 44 can only be the delegate's doing.
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -100), CGPointMake(0, -3000)));
    Clock::advance(2);
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(0, 44));
}

TEST_F(UIScrollViewTest, PagingSnapsToAPageAtMostOneAwayFromWhereTheDragBegan)
{
    // Five pages side by side, as high as the view, so only sideways drags can scroll.
    scrollView->setContentSize(CGSizeMake(320 * 5, 400));
    scrollView->pagingEnabled = true;
    // A finger going left, a negative translation, moves the content on. Half a page is 160
    // points: a slow release after 100 goes back to page 0, and one after 200 goes on to page 1.
    struct Case {
        double translation;
        double velocity; // Points per second of the finger.
        double page;
    } cases[] = {
        { -100, -500, 1 }, // A flick goes on to the next page.
        { -100, -50, 0 }, // A slow release short of half a page comes back.
        { -200, -50, 1 }, // A slow release past half a page goes on.
        { -700, -2000, 1 }, // However far and fast, one page at most.
        { 100, 500, 0 }, // Nothing before the first page.
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.translation);
        // Each case starts again from the first page, because the limit of one page counts from
        // where the drag began.
        scrollView->setContentOffset(CGPointZero);
        ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(row.translation, 0), CGPointMake(row.velocity, 0)));
        Clock::advance(2);
        EXPECT_EQ(scrollView->contentOffset(), CGPointMake(320 * row.page, 0));
    }
}

TEST_F(UIScrollViewTest, DragDoesNotMoveWhatCannotScroll)
{
    // Content no taller than the view: a vertical drag is left to whatever holds the view.
    scrollView->setContentSize(CGSizeMake(320, 400));
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -100), CGPointMake(0, -1000)));
    scrollView->setContentSize(CGSizeMake(320, 2000));
    // The content is tall enough again, so now only the switch holds it still.
    scrollView->scrollEnabled = false;
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -100), CGPointMake(0, -1000)));
    Clock::advance(2);
    EXPECT_EQ(scrollView->contentOffset(), CGPointZero);
    // Not even the start of a drag is reported in either case.
    EXPECT_TRUE(log.empty());
}

TEST_F(UIScrollViewTest, AnimatedOffsetEndsOnTheClockOnceForTheLatestMove)
{
    scrollView->setContentOffset(CGPointMake(0, 100), true);
    Clock::advance(0.2);
    scrollView->setContentOffset(CGPointMake(0, 200), true);
    Clock::advance(0.2);
    // By now 0.4 seconds have passed and the first animation would have ended, yet no end is
    // logged: the second move took its place.
    EXPECT_EQ(log, (std::vector<std::string> { "didScroll {0, 100}", "didScroll {0, 200}" }));
    // The second animation began at 0.2 seconds and ends between 0.4 and 0.5, which gives the one
    // end callback.
    Clock::advance(0.1);
    EXPECT_EQ(log.back(), "didEndScrollingAnimation");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(UIScrollViewTest, ReleasedDelegateIsNotCalled)
{
    // The view does not keep its delegate alive, so dropping the fixture's reference destroys it
    // and the view then reads null.
    delegate.reset();
    scrollView->setContentOffset(CGPointMake(0, 100), true);
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -50), CGPointMake(0, -1000)));
    Clock::advance(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scrollView->delegate(), nullptr);
}

TEST_F(UIScrollViewTest, ObserversHearOffsetAndSizeUntilEitherSideGoes)
{
    std::vector<std::string> changes;
    auto observer = std::make_shared<NSObject>();
    auto record = [&changes](const KeyValueChange& change) {
        // Both registrations share this closure; the key path decides whether the old and new
        // values are read as points or as sizes.
        if (change.keyPath == "contentOffset")
            changes.push_back("offset " + rounded(change.oldPoint()) + " -> " + rounded(change.newPoint()));
        else
            changes.push_back(
                "size " + NSStringFromCGSize(change.oldSize()) + " -> " + NSStringFromCGSize(change.newSize()));
    };
    scrollView->addObserver(observer, "contentOffset", record);
    scrollView->addObserver(observer, "contentSize", record);

    scrollView->setContentOffset(CGPointMake(0, 50));
    // At a height of 900 the offset may still reach 500, so 50 stays valid and no offset change
    // follows.
    scrollView->setContentSize(CGSizeMake(320, 900));
    // Setting the offset it already has is no change, so observers hear nothing.
    scrollView->setContentOffset(CGPointMake(0, 50));
    EXPECT_EQ(changes, (std::vector<std::string> { "offset {0, 0} -> {0, 50}", "size {320, 2000} -> {320, 900}" }));

    // The observer goes without being removed first, and its registrations go quiet with it.
    observer.reset();
    scrollView->setContentOffset(CGPointMake(0, 80));
    EXPECT_EQ(changes.size(), 2u);

    // An observed view that goes first leaves its observer nothing to remove.
    auto survivor = std::make_shared<NSObject>();
    scrollView->addObserver(survivor, "contentOffset", record);
    // The window holds the view as well, so it must let go before the reset below can destroy it,
    // with the survivor still registered.
    scrollView->removeFromSuperview();
    scrollView.reset();
    EXPECT_EQ(changes.size(), 2u);
}

}

namespace {

TEST_F(UIScrollViewTest, ADragStartingOnAButtonInsideScrollsAndTheButtonSendsNothing)
{
    auto button = std::make_shared<UIButton>();
    // The button covers the whole content, so the drag is bound to begin on it.
    button->initWithFrame(CGRectMake(0, 0, 320, 2000));
    int taps = 0;
    button->addTarget(
        WeakRef<NSObject>(), [&taps](UIControl&) { ++taps; }, UIControlEvents::TouchUpInside);
    scrollView->addSubview(button);
    ASSERT_TRUE(UIDriver::drag(scrollView, CGPointMake(0, -100)));
    EXPECT_EQ(scrollView->contentOffset().y, 100);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button->isHighlighted()) << "the touch went to the scroll view";
}

}
