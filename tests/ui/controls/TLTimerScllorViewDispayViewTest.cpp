/*
 * Runs an advertising banner that pages through pictures by timer, by finger and by tap. The
 * scroll view holds one page more at each end than there are pictures: page 0 copies the last
 * picture and the page after the last copies the first. Landing on a copy makes the banner jump to
 * the real page, which gives an endless loop. Pages are therefore counted from 1 in the scroll
 * view and from 0 in the page control and in the delegate's calls. Pictures come from a fake back
 * end, while the sliding follows the test clock.
 */
#include "src/ui/controls/TLTimerScllorViewDispayView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/Clock.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <set>
#include <string>
#include <vector>

namespace {

struct BannerListener : TLTimerScllorViewDispayViewDelegate {
    // One log for both callbacks, so the tests can check the order and that nothing extra was
    // reported.
    std::vector<std::string> log;
    void AdImagesClick(std::int32_t page) override { log.push_back("picture " + std::to_string(page)); }
    void closeScllorView() override { log.push_back("close"); }
};

class TLTimerScllorViewDispayViewTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        ASSERT_TRUE(backEnd.start());
        FakeReply picture;
        picture.contentType = "image/png";
        picture.body = pngOfSize(64, 10);
        for (int index = 0; index < 3; ++index)
            backEnd.route("GET", "/ad/" + std::to_string(index) + ".png", picture);
    }

    std::vector<std::string> addresses(int count) const
    {
        std::vector<std::string> urls;
        for (int index = 0; index < count; ++index)
            urls.push_back(backEnd.baseURL() + "/ad/" + std::to_string(index) + ".png");
        return urls;
    }

    // The cinema home's set-up.
    Ref<TLTimerScllorViewDispayView> makeBanner(int pictures)
    {
        auto banner = TLTimerScllorViewDispayView::initWithFrame(CGRectMake(0, 64, 320, 50), addresses(pictures));
        // An empty list of addresses gives no banner.
        if (!banner)
            return nullptr;
        auto dots = makeView<TLCarouselPageControl>(CGRectMake(0, 40, 320, 10));
        dots->numberOfPages = pictures;
        dots->setCurrentPage(0);
        banner->setPactl(dots);
        // The listener is a member of the fixture and so outlives the banner of a test.
        banner->delegate = listener;
        window()->addSubview(banner);
        return banner;
    }

    static long page(const TLTimerScllorViewDispayView& banner)
    {
        // Valid for pages 320 points wide. The division is cut off, so halfway through a slide
        // from page 1 to 2 it still says 1; tests let the slide finish before they ask.
        return static_cast<long>(banner.sview()->contentOffset().x / 320);
    }

    FakeBackEnd backEnd;
    Ref<BannerListener> listener = std::make_shared<BannerListener>();
};

}

TEST_F(TLTimerScllorViewDispayViewTest, SlidesEveryFourSecondsAndJumpsBackToTheFirst)
{
    auto banner = makeBanner(3);
    ASSERT_TRUE(banner);
    // The pages load their pictures; the first and the last twice, for the copies at the ends.
    // The loads arrive in any order, and a copy's load may come before the middle page's.
    std::set<std::string> paths;
    // The set is rebuilt on every poll and merges the double requests for the copies. The outcome
    // of the wait is not checked here; on a timeout the comparison below fails and shows which
    // paths arrived.
    TestSupport::runUntil([&] {
        paths.clear();
        for (auto& request : backEnd.requests())
            paths.insert(request.path);
        return paths.size() >= 3;
    });
    EXPECT_EQ(paths, (std::set<std::string> { "/ad/0.png", "/ad/1.png", "/ad/2.png" }));
    EXPECT_EQ(page(*banner), 1);
    EXPECT_TRUE(banner->isTimerRunning());
    struct Step {
        double seconds;
        long page;
        long dot;
    };
    // The first step takes 4.5 seconds so that every check falls half a second after a tick, at
    // 4.5, 8.5, 12.5 and so on, when the slide is over. In the third step page 3 slides on to the
    // copy at page 4 and jumps to 1. The dot is the page less one.
    const Step steps[] = { { 4.5, 2, 1 }, { 4, 3, 2 }, { 4, 1, 0 }, { 4, 2, 1 }, { 4, 3, 2 } };
    for (auto& step : steps) {
        SCOPED_TRACE(step.page);
        Clock::advance(step.seconds);
        EXPECT_EQ(page(*banner), step.page);
        EXPECT_EQ(banner->pactl()->currentPage(), step.dot);
    }
}

TEST_F(TLTimerScllorViewDispayViewTest, OnePictureStandsStill)
{
    auto banner = makeBanner(1);
    EXPECT_FALSE(banner->isTimerRunning());
    EXPECT_FALSE(banner->sview()->scrollEnabled);
    // The banner covers y from 64 to 114 in the window, so the tap is inside it.
    touchDownAndUp(*window(), { 100, 90 }, { 100, 90 });
    EXPECT_EQ(listener->log, std::vector<std::string> { "picture 0" });
    EXPECT_EQ(TLTimerScllorViewDispayView::initWithFrame(CGRectMake(0, 0, 320, 50), {}), nullptr);
}

TEST_F(TLTimerScllorViewDispayViewTest, DraggingBackFromTheFirstLandsOnTheLast)
{
    auto banner = makeBanner(3);
    ASSERT_TRUE(UIDriver::drag(banner->sview(), { 150, 0 }, { 600, 0 }).ok());
    Clock::advance(1);
    // The drag to the right goes from page 1 to page 0, the copy of the last picture, and the jump
    // then lands on page 3.
    EXPECT_EQ(page(*banner), 3);
    EXPECT_EQ(banner->pactl()->currentPage(), 2);
    // The advance goes on from there, to the first picture.
    Clock::advance(3.5);
    // In all 4.5 seconds have passed since the drag, enough for one tick: page 3 slides to the
    // copy at page 4 and jumps to 1.
    EXPECT_EQ(page(*banner), 1);
    EXPECT_EQ(banner->pactl()->currentPage(), 0);
}

TEST_F(TLTimerScllorViewDispayViewTest, TheRightEndClosesAndTheButtonIsNoPictureTap)
{
    auto banner = makeBanner(3);
    auto close = banner->viewWithTag(TLTimerScllorViewDispayView::closeButtonTag);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->frame(), CGRectMake(285, 15, 30, 20));
    ASSERT_TRUE(UIDriver::tap(close).ok());
    EXPECT_EQ(listener->log, std::vector<std::string> { "close" });

    banner->hiddenCloseBtn();
    EXPECT_TRUE(close->isHidden());
    // In the banner this is (280, 11), left of and above the button's frame, and it still closes.
    // The right end reacts by itself, even with the button hidden, while x = 200 counts as a
    // picture tap.
    touchDownAndUp(*window(), { 280, 75 }, { 280, 75 });
    touchDownAndUp(*window(), { 200, 75 }, { 200, 75 });
    EXPECT_EQ(listener->log, (std::vector<std::string> { "close", "close", "picture 0" }));
}

TEST_F(TLTimerScllorViewDispayViewTest, NewPicturesStartOverAndTheBannerIsNotKeptAlive)
{
    auto banner = makeBanner(3);
    // Moves on to page 2 first, so that the return to page 1 after the reset can be seen.
    Clock::advance(4.5);
    // Stopped on purpose: resetImageArray must start the timer again by itself.
    banner->stopTimer();
    banner->resetImageArray(addresses(2));
    EXPECT_EQ(banner->imageNum(), 2);
    EXPECT_EQ(page(*banner), 1);
    // Two pictures and two copies make four pages.
    EXPECT_EQ(banner->sview()->contentSize().width, 4 * 320);
    EXPECT_EQ(banner->pactl()->numberOfPages, 2);
    EXPECT_TRUE(banner->isTimerRunning());

    banner->setPactl(nullptr);
    EXPECT_EQ(banner->pactl(), nullptr);
    // After the removal and the reset no strong reference of the test or the superview is left.
    // Expiry then shows that the running timer does not own the banner.
    WeakRef<TLTimerScllorViewDispayView> weak = banner;
    banner->removeFromSuperview();
    banner.reset();
    EXPECT_TRUE(weak.expired());
    // Long enough for two ticks of four seconds, which must not touch the destroyed banner.
    Clock::advance(10);
}
