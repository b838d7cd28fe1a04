#include "platform/ui/UIScrollView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ZoomRecordingDelegate : public NSObject, public UIScrollViewDelegate {
public:
    Ref<UIView> zoomView;
    std::vector<std::string> log;
    Ref<UIView> viewForZoomingInScrollView(UIScrollView&) override { return zoomView; }
    void scrollViewWillBeginZooming(UIScrollView&, UIView* view) override
    {
        log.push_back(std::string("will begin") + (view == zoomView.get() ? "" : " (other view)"));
    }
    void scrollViewDidZoom(UIScrollView& scrollView) override
    {
        log.push_back("zoom " + std::to_string(scrollView.zoomScale()).substr(0, 4));
    }
    void scrollViewDidEndZooming(UIScrollView&, UIView*, double scale) override
    {
        log.push_back("end " + std::to_string(scale).substr(0, 4));
    }
};

class UIScrollViewZoomTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        scrollView = std::make_shared<UIScrollView>();
        scrollView->initWithFrame(CGRectMake(0, 0, 320, 480));
        window->addSubview(scrollView);
        image = std::make_shared<UIView>();
        image->initWithFrame(CGRectMake(0, 0, 320, 480));
        scrollView->addSubview(image);
        scrollView->setContentSize(CGSizeMake(320, 480));
        scrollView->minimumZoomScale = 1;
        scrollView->maximumZoomScale = 3;
        delegate = std::make_shared<ZoomRecordingDelegate>();
        delegate->zoomView = image;
        scrollView->setDelegate(delegate);
    }

    Ref<UIWindow> window;
    Ref<UIScrollView> scrollView;
    Ref<UIView> image;
    Ref<ZoomRecordingDelegate> delegate;
};

}

TEST_F(UIScrollViewZoomTest, SettingTheScaleClampsItAndScalesTheViewAndContent)
{
    scrollView->setZoomScale(2);
    EXPECT_EQ(scrollView->zoomScale(), 2);
    EXPECT_EQ(image->frame(), CGRectMake(0, 0, 640, 960));
    EXPECT_EQ(image->bounds().size, CGSizeMake(320, 480));
    EXPECT_EQ(scrollView->contentSize(), CGSizeMake(640, 960));
    // The middle of the content stays in the middle.
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(160, 240));

    scrollView->setZoomScale(10);
    EXPECT_EQ(scrollView->zoomScale(), 3);
    scrollView->setZoomScale(0.2);
    EXPECT_EQ(scrollView->zoomScale(), 1);
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(0, 0));
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "zoom 2.00", "zoom 3.00", "zoom 1.00" }));
}

TEST_F(UIScrollViewZoomTest, ZoomToRectFillsTheBoundsAndReportsTheEndOnTheClock)
{
    scrollView->zoomToRect(CGRectMake(0, 0, 160, 240), true);
    EXPECT_EQ(scrollView->zoomScale(), 2);
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(0, 0));
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "will begin", "zoom 2.00" }));
    Clock::advance(UIScrollView::zoomAnimationDuration);
    EXPECT_EQ(delegate->log.back(), "end 2.00");

    // A rectangle near the far corner is centred as far as the scrolling range allows.
    delegate->log.clear();
    scrollView->zoomToRect(CGRectMake(300, 460, 10, 10), false);
    EXPECT_EQ(scrollView->zoomScale(), 3);
    EXPECT_EQ(scrollView->contentOffset(), CGPointMake(640, 960));
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "zoom 3.00" }));
}

TEST_F(UIScrollViewZoomTest, NothingZoomsWithoutAViewOrARange)
{
    delegate->zoomView = nullptr;
    scrollView->setZoomScale(2);
    scrollView->zoomToRect(CGRectMake(0, 0, 10, 10), true);
    ASSERT_TRUE(UIDriver::zoom(scrollView, 2));
    EXPECT_EQ(scrollView->zoomScale(), 1);

    delegate->zoomView = image;
    scrollView->maximumZoomScale = 1;
    ASSERT_TRUE(UIDriver::zoom(scrollView, 2));
    EXPECT_EQ(scrollView->zoomScale(), 1);
    EXPECT_TRUE(delegate->log.empty());
}

TEST_F(UIScrollViewZoomTest, APinchReportsBeginZoomAndEndAndStopsAtTheRange)
{
    ASSERT_TRUE(UIDriver::zoom(scrollView, 2));
    ASSERT_TRUE(UIDriver::zoom(scrollView, 5));
    EXPECT_EQ(scrollView->zoomScale(), 3);
    EXPECT_EQ(delegate->log,
        (std::vector<std::string> { "will begin", "zoom 2.00", "end 2.00", "will begin", "zoom 3.00", "end 3.00" }));
}

TEST_F(UIScrollViewZoomTest, DriversTapTwiceOrWithTwoFingers)
{
    std::vector<std::string> taps;
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    doubleTap->addTarget(WeakRef<NSObject>(), [&](UIGestureRecognizer&) { taps.push_back("double"); });
    auto twoFingers = std::make_shared<UITapGestureRecognizer>();
    twoFingers->numberOfTouchesRequired = 2;
    twoFingers->addTarget(WeakRef<NSObject>(), [&](UIGestureRecognizer&) { taps.push_back("two fingers"); });
    auto single = std::make_shared<UITapGestureRecognizer>();
    single->requireGestureRecognizerToFail(doubleTap);
    single->addTarget(WeakRef<NSObject>(), [&](UIGestureRecognizer&) { taps.push_back("single"); });
    for (auto& recognizer : { doubleTap, twoFingers, single })
        image->addGestureRecognizer(recognizer);

    ASSERT_TRUE(UIDriver::doubleTap(image));
    ASSERT_TRUE(UIDriver::twoFingerTap(image));
    ASSERT_TRUE(UIDriver::tap(image));
    Clock::advance(UITapGestureRecognizer::maximumTapInterval);
    EXPECT_EQ(taps, (std::vector<std::string> { "double", "two fingers", "single" }));
}

// Where the content lies after a zoom: the part a person was looking at (or the point under the fingers) stays in
// sight, and content smaller than the bounds rests at the origin unless the screen moves it.
TEST_F(UIScrollViewZoomTest, AZoomKeepsInSightWhatThePersonWasLookingAt)
{
    enum class Zoom { Set, Pinch };
    struct Case {
        const char* name;
        CGRect viewFrame; // At scale 1.
        double startScale;
        CGPoint startOffset;
        CGPoint viewOrigin; // Where the screen has placed the zooming view before the zoom.
        Zoom zoom;
        double scale; // The new scale, or the pinch's factor.
        CGPoint centre; // The pinch's centre, in the bounds' coordinates.
        CGPoint offset;
        CGPoint pointSeen; // A point of the view's own coordinates ...
        CGPoint seenAt; // ... and where it lies in the visible area after the zoom.
    };
    const Case cases[] = {
        // A hall shown whole, smaller than the viewport, zoomed to its natural size: its middle comes to the
        // middle of the viewport, not its far corner.
        { "small content zoomed in", CGRectMake(0, 0, 1280, 1920), 0.125, CGPointZero, CGPointZero, Zoom::Set, 1, {},
            CGPointMake(480, 720), CGPointMake(640, 960), CGPointMake(160, 240) },
        // Content larger than the bounds keeps the middle of the bounds.
        { "large content zoomed in", CGRectMake(0, 0, 320, 480), 1, CGPointZero, CGPointZero, Zoom::Set, 2, {},
            CGPointMake(160, 240), CGPointMake(160, 240), CGPointMake(160, 240) },
        // Zoomed out below the bounds, the content rests at the origin.
        { "zoomed out below the bounds", CGRectMake(0, 0, 640, 960), 1, CGPointMake(320, 480), CGPointZero, Zoom::Set,
            0.25, {}, CGPointZero, CGPointMake(640, 960), CGPointMake(160, 240) },
        // A pinch keeps the point under the fingers there.
        { "pinch on large content", CGRectMake(0, 0, 640, 960), 1, CGPointMake(100, 100), CGPointZero, Zoom::Pinch, 2,
            CGPointMake(250, 300), CGPointMake(350, 400), CGPointMake(250, 300), CGPointMake(150, 200) },
        // A picture the screen centres in the bounds: the point under the fingers is the picture's own, wherever
        // it lies; across the picture stays under the fingers, down it rests at the origin.
        { "pinch on a centred picture", CGRectMake(0, 0, 200, 100), 1, CGPointZero, CGPointMake(60, 190), Zoom::Pinch,
            2, CGPointMake(150, 220), CGPointMake(30, 0), CGPointMake(90, 30), CGPointMake(150, 60) },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        scrollView->minimumZoomScale = 0.1;
        scrollView->maximumZoomScale = 3;
        image->setTransform(CGAffineTransformIdentity);
        image->setFrame(row.viewFrame);
        scrollView->setZoomScale(1);
        scrollView->setZoomScale(row.startScale);
        auto size = image->frame().size;
        image->setCenter(CGPointMake(row.viewOrigin.x + size.width / 2, row.viewOrigin.y + size.height / 2));
        scrollView->setContentOffset(row.startOffset);
        if (row.zoom == Zoom::Set)
            scrollView->setZoomScale(row.scale);
        else
            scrollView->pinch(row.scale, row.centre);
        EXPECT_EQ(scrollView->contentOffset(), row.offset);
        auto seen = image->convertPointToView(row.pointSeen, scrollView);
        EXPECT_EQ(
            CGPointMake(seen.x - scrollView->contentOffset().x, seen.y - scrollView->contentOffset().y), row.seenAt);
    }
}
