/*
 * Checks a paging banner that repeats its items over many sections of a collection view, so that
 * it can roll on past the last item. Setting several items starts a timer; an advance or a drag
 * first goes to the same item in section 15, the middle, and moves on from there. Tests move the
 * clock by hand and read the page on screen through shownCell, since the banner's indexes alone do
 * not tell what a cell displays. Taps on the banners collect in one list in the fixture.
 */
#include "src/ui/controls/TLCLoopPageScrollView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCSPageControl.h"

#include "platform/core/Clock.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class TLCLoopPageScrollViewTest : public ControlsTest {
protected:
    // Direction 0 lays the pages out sideways and 1 downwards, so offsets are multiples of the
    // 320-point width or the 150-point height.
    Ref<TLCLoopPageScrollView> makeBanner(long direction = 0)
    {
        auto banner = std::make_shared<TLCLoopPageScrollView>();
        banner->initWithFrame(CGRectMake(0, 64, 320, 150), direction);
        banner->viewClickBlock = [this](long item) { taps.push_back(item); };
        window()->addSubview(banner);
        return banner;
    }

    static std::vector<Value> names(std::initializer_list<const char*> items)
    {
        std::vector<Value> values;
        for (auto* item : items)
            values.emplace_back(item);
        return values;
    }

    // The one page on screen.
    static Ref<TLCLoopCollectionViewCell> shownCell(TLCLoopPageScrollView& banner)
    {
        banner.window()->layoutIfNeeded();
        for (auto& cell : banner.collectionView()->visibleCells()) {
            // Both rectangles are compared in window coordinates, and the cell must lie wholly
            // inside the banner. A strip caught between two pages therefore gives null.
            auto frame = cell->convertRectToView(cell->bounds(), nullptr);
            if (CGRectContainsRect(banner.convertRectToView(banner.bounds(), nullptr), frame))
                return dynamicCast<TLCLoopCollectionViewCell>(cell);
        }
        return nullptr;
    }

    std::vector<long> taps;
};

}

TEST_F(TLCLoopPageScrollViewTest, AdvancesEveryFiveSecondsAndWrapsForward)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    EXPECT_TRUE(banner->isTimerRunning());
    EXPECT_EQ(banner->currentItem(), 0);
    std::vector<long> items;
    std::vector<long> dots;
    for (int step = 0; step < 3; ++step) {
        Clock::advance(5);
        items.push_back(banner->currentItem());
        dots.push_back(banner->pageControl()->currentPage());
    }
    EXPECT_EQ(items, (std::vector<long> { 1, 2, 0 }));
    EXPECT_EQ(dots, (std::vector<long> { 1, 2, 0 }));
    // The three steps end on section 15 item 1, section 15 item 2 and section 16 item 0. Before
    // the third, item 2 is placed in section 15 again, which is the path kept here; the step then
    // runs forward over the section's end to page 16 * 3 = 48 instead of jumping back to item 0.
    EXPECT_EQ(banner->currentIndexPathRest, NSIndexPath::indexPathForItem(2, 15));
    EXPECT_EQ(banner->collectionView()->contentOffset().x, 16 * 3 * 320) << "item 0 of the section after the middle";

    for (int step = 0; step < 7; ++step)
        Clock::advance(5);
    // Ten steps have run and 10 mod 3 = 1, so the page shows x3 and the tap reports item 1, not
    // the page's position in the strip.
    auto cell = shownCell(*banner);
    ASSERT_TRUE(cell);
    EXPECT_EQ(imageName(cell->viewMainCell->image()), "x3");
    ASSERT_TRUE(UIDriver::tap(cell).ok());
    EXPECT_EQ(taps, std::vector<long> { 1 });
}

TEST_F(TLCLoopPageScrollViewTest, OneItemStandsStillAndNoItemsStopTheTimer)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1" }));
    // A single item has nowhere to go, so timer, dragging and dots are all off, yet a tap still
    // reports item 0.
    EXPECT_FALSE(banner->isTimerRunning());
    EXPECT_FALSE(banner->collectionView()->scrollEnabled);
    EXPECT_TRUE(banner->pageControl()->isHidden());
    auto cell = shownCell(*banner);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::tap(cell).ok());
    EXPECT_EQ(taps, std::vector<long> { 0 });

    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    EXPECT_TRUE(banner->isTimerRunning());
    EXPECT_FALSE(banner->pageControl()->isHidden());
    banner->setMaryData({});
    EXPECT_FALSE(banner->isTimerRunning());
    EXPECT_TRUE(shownCell(*banner)) << "the old pages stay until new items come";

    auto hidden = makeBanner();
    hidden->isShowPageControl = false;
    hidden->setMaryData(names({ "x1", "x3" }));
    EXPECT_TRUE(hidden->pageControl()->isHidden());
}

TEST_F(TLCLoopPageScrollViewTest, TheSameItemsAgainKeepTheirPagesAndStandOnTheFirst)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    auto first = shownCell(*banner);
    ASSERT_TRUE(first);
    Clock::advance(5);
    EXPECT_EQ(banner->currentItem(), 1);

    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    EXPECT_EQ(banner->collectionView()->contentOffset(), CGPointZero);
    EXPECT_EQ(banner->pageControl()->currentPage(), 0);
    // Compares the cell objects: equal items must not cause a reload. The position still returns
    // to the very start of the strip, not to its middle.
    EXPECT_EQ(shownCell(*banner), first) << "the page that stood is not rebuilt";
    EXPECT_EQ(imageName(first->viewMainCell->image()), "x1");

    struct Case {
        const char* name;
        std::vector<Value> items;
        Ref<UIColor> background;
        const char* shown;
    };
    auto red = UIColor::redColor();
    // The rows run in order on one banner, each against what the row before left. The last repeats
    // x3, so the colour alone has to make the page refresh.
    for (auto& change : std::vector<Case> { { "other items", names({ "x3", "x1" }), nullptr, "x3" },
             { "fewer items", names({ "x3" }), nullptr, "x3" },
             { "another background", names({ "x3" }), red, "x3" } }) {
        SCOPED_TRACE(change.name);
        if (change.background)
            banner->colorBackGround = change.background;
        banner->setMaryData(change.items);
        auto cell = shownCell(*banner);
        ASSERT_TRUE(cell);
        EXPECT_EQ(imageName(cell->viewMainCell->image()), change.shown);
        EXPECT_EQ(cell->backgroundColor(), banner->colorBackGround);
    }
}

TEST_F(TLCLoopPageScrollViewTest, ADragPausesTheAdvanceUntilItSettles)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    // Uses up two of the five seconds, so a timer that kept running through the drag would advance
    // too early.
    Clock::advance(2);
    ASSERT_TRUE(UIDriver::drag(banner->collectionView(), { -200, 0 }, { -600, 0 }).ok());
    EXPECT_FALSE(banner->isTimerRunning());
    // 200 of 320 points is 0.625 of a page, which rounds to item 1 while the strip is still
    // moving.
    EXPECT_EQ(banner->currentItem(), 1);
    EXPECT_EQ(banner->currentIndexPathRest.section(), 15) << "the strip went to its middle first";
    // The drag took 0.21 s and its deceleration ends 0.42 s after the release.
    Clock::advance(0.5);
    EXPECT_TRUE(banner->isTimerRunning());
    // This makes 5.2 s since the release, but the wait counts from the settling at 0.42 s, so only
    // 4.78 s have passed. The next 0.5 s crosses the due time, 5.42 s.
    Clock::advance(4.7);
    EXPECT_EQ(banner->currentItem(), 1) << "a full five seconds from the end of the drag";
    Clock::advance(0.5);
    EXPECT_EQ(banner->currentItem(), 2);
}

TEST_F(TLCLoopPageScrollViewTest, ADragReleasedAtRestOnAPageStillResumes)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1", "x3", "movie_guanbi" }));
    // Exactly one page with no speed leaves nothing to decelerate, so the end of the drag itself
    // has to restart the timer.
    ASSERT_TRUE(UIDriver::drag(banner->collectionView(), { -320, 0 }).ok());
    EXPECT_EQ(banner->currentItem(), 1);
    EXPECT_TRUE(banner->isTimerRunning());
    Clock::advance(5.1);
    EXPECT_EQ(banner->currentItem(), 2);
}

TEST_F(TLCLoopPageScrollViewTest, TheDotsFollowTheNearestPage)
{
    auto banner = makeBanner();
    banner->setMaryData(names({ "x1", "x3", "movie_guanbi", "switch_on" }));
    // 1.6 pages round to 2 and 1.4 to 1. Page 5 is past the four items and maps to 5 mod 4 = 1.
    banner->collectionView()->setContentOffset({ 1.6 * 320, 0 });
    EXPECT_EQ(banner->pageControl()->currentPage(), 2);
    banner->collectionView()->setContentOffset({ 1.4 * 320, 0 });
    EXPECT_EQ(banner->pageControl()->currentPage(), 1);
    banner->collectionView()->setContentOffset({ 5 * 320, 0 });
    EXPECT_EQ(banner->pageControl()->currentPage(), 1);
}

TEST_F(TLCLoopPageScrollViewTest, PagesShowBundlePicturesAddressesAndViews)
{
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    FakeReply picture;
    picture.contentType = "image/png";
    picture.body = pngOfSize(32, 16);
    backEnd.route("GET", "/ad/1.png", picture);

    auto banner = makeBanner();
    // Keeps the first page in place while the download is awaited.
    banner->isCanAutoScroll = false;
    banner->setMaryData({ Value(backEnd.baseURL() + "/ad/1.png"), Value("no-such-picture") });
    auto cell = shownCell(*banner);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        return WebImageDownloader::shared().runningLoadCount() == 0 && cell->viewMainCell->image()
            && cell->viewMainCell->image()->size() == CGSizeMake(32, 16);
    }));
    EXPECT_EQ(backEnd.requestCount(), 1u);

    // One cell takes different models in turn, as reuse does. Each must clear the last: an unknown
    // name removes the downloaded picture, a view becomes a subview, and a number removes that
    // view and leaves no image.
    cell->setModel(Value("no-such-picture"));
    EXPECT_EQ(cell->viewMainCell->image(), nullptr);
    auto card = makeView<UIView>(CGRectMake(0, 0, 10, 10));
    cell->setModel(Value(card));
    EXPECT_EQ(card->superview(), cell->viewMainCell);
    cell->setModel(Value(Json(12)));
    EXPECT_TRUE(cell->viewMainCell->subviews().empty());
    EXPECT_EQ(cell->viewMainCell->image(), nullptr);
}

TEST_F(TLCLoopPageScrollViewTest, AVerticalTickerRollsItsViews)
{
    auto banner = makeBanner(1);
    banner->isCanScroll = false;
    banner->isShowPageControl = false;
    std::vector<Value> views;
    for (int index = 0; index < 3; ++index) {
        auto view = makeView<UIView>(CGRectMake(0, 0, 320, 150));
        view->tag = index + 1;
        views.emplace_back(view);
    }
    banner->setMaryData(views);
    EXPECT_FALSE(banner->collectionView()->scrollEnabled);
    Clock::advance(5);
    EXPECT_EQ(banner->collectionView()->contentOffset().x, 0);
    // One step on from the middle section: page 46 at 150 points each, 6900. Turning off
    // isCanScroll stops dragging but not the timer.
    EXPECT_EQ(banner->collectionView()->contentOffset().y, (15 * 3 + 1) * 150);
    auto cell = shownCell(*banner);
    ASSERT_TRUE(cell);
    // The strip repeats each item in many sections, but a view can have only one superview, so the
    // cell on screen must be the one that holds it.
    ASSERT_EQ(cell->viewMainCell->subviews().size(), 1u);
    EXPECT_EQ(cell->viewMainCell->subviews().front()->tag, 2);
}

TEST_F(TLCLoopPageScrollViewTest, NoAdvanceReachesABannerThatHasGone)
{
    auto banner = makeBanner();
    long prepared = 0;
    banner->currentIndexBlock = [&](long) { ++prepared; };
    banner->setMaryData(names({ "x1", "x3" }));
    window()->layoutIfNeeded();
    // Shows that the counter works at all; without this, the zero at the end would prove nothing.
    EXPECT_GT(prepared, 0);
    WeakRef<TLCLoopPageScrollView> weak = banner;
    banner->removeFromSuperview();
    banner.reset();
    // The running timer must not keep the banner alive once the window and the local reference
    // have let go.
    EXPECT_TRUE(weak.expired());
    prepared = 0;
    Clock::advance(30);
    EXPECT_EQ(prepared, 0);
}
