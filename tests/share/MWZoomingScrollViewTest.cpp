#include "src/ShareModule/photos/MWZoomingScrollView.h"
#include "src/ShareModule/MWPhoto.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A host that hands out images it holds and records what the page asked of it.
class PageHost final : public NSObject, public MWZoomingPageHost {
    TULO_OBJECT(PageHost, NSObject)
public:
    Ref<UIImage> imageForPhoto(const Ref<MWPhoto>& photo) override
    {
        calls.push_back("image");
        return photo && givesImages ? photo->underlyingImage() : nullptr;
    }
    void cancelControlHiding() override { calls.push_back("cancelHiding"); }
    void hideControlsAfterDelay() override { calls.push_back("hideLater"); }
    // Keeps the due moment rather than the delay, so advancing the clock is enough to make the
    // action ripe. There is one slot: a new request replaces the previous one.
    void performToggleControlsAfterDelay(double seconds) override { pending = Clock::now() + seconds; }
    void cancelPreviousPerformRequests() override { pending.reset(); }
    long long photoBrowserMode() const override { return mode; }

    // Runs the single-tap action once the clock has reached it.
    void runDue()
    {
        if (pending && Clock::now() >= *pending) {
            // Cleared before counting, so a second runDue without a new tap adds nothing.
            pending.reset();
            ++toggles;
        }
    }

    long long mode { 0 };
    bool givesImages { true };
    std::optional<double> pending;
    int toggles { 0 };
    std::vector<std::string> calls;
};

class MWZoomingScrollViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        host = std::make_shared<PageHost>();
    }
    void TearDown() override { window->setHidden(true); }

    // The page holds the host weakly, so the fixture's own reference has to keep it alive. The
    // host is attached before the photo is set, because the image comes through it, and the page
    // joins the window before layoutIfNeeded, which lays out the window's subtree.
    template <class Page = MWZoomingScrollView> Ref<Page> page(CGSize imageSize)
    {
        auto page = std::make_shared<Page>();
        page->initWithPhotoBrowser(WeakRef<MWZoomingPageHost>(host));
        page->setFrame(CGRectMake(0, 0, 320, 480));
        window->addSubview(page);
        page->setPhoto(MWPhoto::photoWithImage(UIImage::imageWithColor(UIColor::redColor(), imageSize)));
        window->layoutIfNeeded();
        return page;
    }

    Ref<UIWindow> window;
    Ref<PageHost> host;
};

}

TEST_F(MWZoomingScrollViewTest, PhotosFitTheScreenAndStayCentred)
{
    struct Case {
        CGSize image;
        CGRect shown;
    };
    // The smaller of the two ratios decides the scale. For 1000 x 500 it is min(0.32, 0.96),
    // giving 320 x 160 at y (480 - 160) / 2 = 160. For 300 x 400 the image is enlarged to 320 x
    // 426.67, and the offset 26.67 is rounded down to 26.
    for (auto row : { Case { CGSizeMake(1000, 500), CGRectMake(0, 160, 320, 160) },
             Case { CGSizeMake(500, 1000), CGRectMake(40, 0, 240, 480) },
             Case { CGSizeMake(300, 400), CGRectMake(0, 26, 320, 426.66666666666669) } }) {
        SCOPED_TRACE(std::to_string(row.image.width) + " x " + std::to_string(row.image.height));
        auto shown = page(row.image);
        auto frame = shown->photoImageView()->frame();
        EXPECT_DOUBLE_EQ(frame.origin.x, row.shown.origin.x);
        EXPECT_DOUBLE_EQ(frame.origin.y, row.shown.origin.y);
        EXPECT_DOUBLE_EQ(frame.size.width, row.shown.size.width);
        EXPECT_NEAR(frame.size.height, row.shown.size.height, 1e-9);
        EXPECT_FALSE(shown->spinner()->isAnimating());
        shown->removeFromSuperview();
    }
}

TEST_F(MWZoomingScrollViewTest, DoubleTapsCycleTheZoomAndAPinchZoomsIntoThePoint)
{
    auto shown = page(CGSizeMake(1000, 500));
    std::vector<double> scales;
    for (int tap = 0; tap < 3; ++tap) {
        auto status = UIDriver::doubleTap(shown);
        ASSERT_TRUE(status.ok()) << status.error().message;
        Clock::advance(1);
        scales.push_back(shown->zoomScale());
    }
    // Two steps in and one back to the fitted size: the third double tap starts from 2 and returns
    // to 1.
    EXPECT_EQ(scales, (std::vector<double> { 1.5, 2, 1 }));
    EXPECT_EQ(host->toggles, 0);

    // A scale between the double-tap steps: from 1.3 the next double tap goes straight to 2, not
    // to 1.5.
    ASSERT_TRUE(UIDriver::zoom(shown, 1.3).ok());
    EXPECT_DOUBLE_EQ(shown->zoomScale(), 1.3);
    shown->handleDoubleTap(CGPointMake(100, 50));
    EXPECT_DOUBLE_EQ(shown->zoomScale(), 2) << "a 1 × 1 rectangle zooms as far as the page allows";
}

TEST_F(MWZoomingScrollViewTest, ASingleTapReachesTheHostAfterAFifthOfASecondUnlessASecondTapFollows)
{
    auto shown = page(CGSizeMake(1000, 500));
    ASSERT_TRUE(UIDriver::tapAt(shown->tapView(), CGPointMake(160, 40)).ok());
    // 0.19 s is just short of the 0.2 s delay; the further 0.02 s makes 0.21 s and passes it.
    Clock::advance(0.19);
    host->runDue();
    EXPECT_EQ(host->toggles, 0);
    Clock::advance(0.02);
    host->runDue();
    EXPECT_EQ(host->toggles, 1);

    ASSERT_TRUE(UIDriver::tapAt(shown->tapView(), CGPointMake(160, 40)).ok());
    Clock::advance(0.1);
    ASSERT_TRUE(UIDriver::tapAt(shown->tapView(), CGPointMake(160, 40)).ok());
    // Well past the first tap's due time, so the count stays at 1 only if the second tap withdrew
    // the pending action.
    Clock::advance(1);
    host->runDue();
    EXPECT_EQ(host->toggles, 1) << "the second tap zooms instead";
    EXPECT_DOUBLE_EQ(shown->zoomScale(), 1.5);
}

TEST_F(MWZoomingScrollViewTest, PagesAreBlackOnlyInTheDeleteModeOfTheBrowser)
{
    struct Case {
        long long mode;
        bool displayScreen;
        bool black;
    };
    // The last row repeats mode 2 with the movie page, which stays white where the plain page
    // turns black.
    for (auto row :
        { Case { 2, false, true }, Case { 0, false, false }, Case { 3, false, false }, Case { 2, true, false } }) {
        SCOPED_TRACE(std::to_string(row.mode) + (row.displayScreen ? " display screen" : " browser"));
        host->mode = row.mode;
        auto shown = row.displayScreen ? Ref<MWZoomingScrollView>(page<MWZoomingScrollViewMovie>(CGSizeMake(10, 10)))
                                       : page(CGSizeMake(10, 10));
        auto colour = row.black ? UIColor::blackColor() : UIColor::whiteColor();
        EXPECT_EQ(*shown->backgroundColor(), *colour);
        EXPECT_EQ(*shown->photoImageView()->backgroundColor(), *colour);
        EXPECT_EQ(*shown->tapView()->backgroundColor(), *colour);
        shown->removeFromSuperview();
    }
}

TEST_F(MWZoomingScrollViewTest, APhotoStillLoadingSpinsUntilTheHostReportsTheEnd)
{
    // Must precede page(), which sets the photo and lays it out at once.
    host->givesImages = false;
    auto shown = page(CGSizeMake(100, 100));
    EXPECT_TRUE(shown->spinner()->isAnimating());
    EXPECT_TRUE(shown->photoImageView()->isHidden());
    shown->displayImageFailure();
    // Failure ends the loading state without an image: the spinner stops and the image view is
    // shown empty.
    EXPECT_FALSE(shown->spinner()->isAnimating());
    EXPECT_FALSE(shown->photoImageView()->isHidden());
    EXPECT_FALSE(shown->photoImageView()->image());

    // The host still refuses images here, so this one cannot have come through imageForPhoto.
    auto movie = page<MWZoomingScrollViewMovie>(CGSizeMake(100, 100));
    EXPECT_TRUE(movie->photoImageView()->image()) << "the display screen's page takes the photo's own image";
}
