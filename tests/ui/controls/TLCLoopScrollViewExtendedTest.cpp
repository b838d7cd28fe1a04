/*
 * Checks a carousel that fills four slots with the card before the current one, the current one
 * and the two after it, wrapping at the ends. A swipe changes the current page and the slots are
 * filled again around it; tests that set intCurrentPage themselves call reloadData for the same
 * effect. Taps come back through the listener as card indexes, and the clock is moved by hand to
 * let swipes settle and the automatic advance run.
 */
#include "src/ui/controls/TLCLoopScrollViewExtended.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

struct TapListener : TLCLoopScrollViewExtendedDelegate {
    std::vector<long> indexes;
    void didClickPage(TLCLoopScrollViewExtended&, long index) override { indexes.push_back(index); }
};

class TLCLoopScrollViewExtendedTest : public ControlsTest {
protected:
    Ref<TLCLoopScrollViewExtended> makeCarousel(const CGRect& frame, long cards, long dots)
    {
        auto carousel = makeView<TLCLoopScrollViewExtended>(frame);
        carousel->delegate = listener;
        window()->addSubview(carousel);
        // Set before the cards, so a test can ask for a dot count that disagrees with them: two
        // cards with 0 dots end up with 2.
        carousel->pageControl->setNumberOfPages(dots);
        std::vector<Ref<UIView>> views;
        for (long index = 0; index < cards; ++index)
            views.push_back(card(index));
        carousel->setMaryViews(views);
        return carousel;
    }

    // A card that tells itself apart by its tag and its label.
    static Ref<UIView> card(long index)
    {
        auto view = makeView<UIView>(CGRectMake(0, 0, 100, 100));
        view->tag = 100 + index;
        auto label = makeView<UILabel>(CGRectMake(5, 5, 80, 20));
        label->setText("card " + std::to_string(index));
        view->addSubview(label);
        return view;
    }

    // The cards in the four slots, by index (the tag less 100).
    static std::vector<long> slots(const TLCLoopScrollViewExtended& carousel)
    {
        std::vector<long> indexes;
        for (auto* slot : { &carousel.viewZeroth, &carousel.viewFirst, &carousel.viewSecond, &carousel.viewThird }) {
            // The slots hold weak references; one without a card locks to null and is listed as
            // -1.
            auto view = slot->lock();
            indexes.push_back(view ? view->tag - 100 : -1);
        }
        return indexes;
    }

    static void swipe(TLCLoopScrollViewExtended& carousel, double dx)
    {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(UIDriver::drag(carousel.scrollView(), { dx, 0 }, { dx * 3, 0 }).ok());
        Clock::advance(1);
    }

    Ref<TapListener> listener = std::make_shared<TapListener>();
};

}

TEST_F(TLCLoopScrollViewExtendedTest, FourSlotsWrapAroundTheCurrentCard)
{
    auto four = makeCarousel(CGRectMake(24, 100, 272, 150), 4, 4);
    four->intCurrentPage = 3;
    four->reloadData();
    // Card 3 is the last of four, so the two after it wrap to 0 and 1. An offset of one slot
    // width, 272, puts the second slot, the current card, on screen.
    EXPECT_EQ(slots(*four), (std::vector<long> { 2, 3, 0, 1 }));
    EXPECT_EQ(four->scrollView()->contentOffset().x, 272);
    swipe(*four, -150);
    EXPECT_EQ(four->intCurrentPage, 0);
    EXPECT_EQ(slots(*four), (std::vector<long> { 3, 0, 1, 2 }));
    EXPECT_EQ(four->pageControl->currentPage(), 0);
    swipe(*four, 150);
    EXPECT_EQ(four->intCurrentPage, 3);
    four->removeFromSuperview();

    auto five = makeCarousel(CGRectMake(24, 100, 272, 150), 5, 5);
    five->intCurrentPage = 3;
    five->reloadData();
    EXPECT_EQ(slots(*five), (std::vector<long> { 2, 3, 4, 0 }));
}

TEST_F(TLCLoopScrollViewExtendedTest, TwoGoodsAreDoubledWithCopies)
{
    auto carousel = makeCarousel(CGRectMake(24, 100, 272, 150), 2, 0);
    // A view can have only one superview, so two cards cannot fill four slots by themselves. The
    // copy at position 2 stands for card 0 and keeps its tag and label.
    ASSERT_EQ(carousel->aryFourViews.size(), 4u);
    EXPECT_EQ(carousel->pageControl->numberOfPages(), 2);
    auto& copy = carousel->aryFourViews[2];
    EXPECT_NE(copy, carousel->aryFourViews[0]);
    EXPECT_EQ(copy->tag, 100);
    // The copy waits beside the strip, off the screen, until a swipe brings it: it holds the first goods' card.
    EXPECT_EQ(UIDriver::findAllByText(copy, "card 0").size(), 1u);
    EXPECT_TRUE(UIDriver::visibleTexts(copy).empty());

    std::vector<long> pages;
    for (int step = 0; step < 3; ++step) {
        swipe(*carousel, -150);
        pages.push_back(carousel->intCurrentPage);
        EXPECT_EQ(carousel->pageControl->currentPage(), carousel->intCurrentPage);
    }
    // Pages count the two goods, not the four views, so page 1 is followed by 0 and the dots stay
    // in range.
    EXPECT_EQ(pages, (std::vector<long> { 1, 0, 1 }));
}

TEST_F(TLCLoopScrollViewExtendedTest, OneCardStandsAloneAndEmptyShowsNothing)
{
    // The number of cards decides, not the number of dots: even with 3 dots asked for, one card
    // gets no scrolling and no page control.
    for (long dots : { 1, 3 }) {
        SCOPED_TRACE(dots);
        auto carousel = makeCarousel(CGRectMake(24, 100, 272, 150), 1, dots);
        auto strip = carousel->scrollView();
        EXPECT_FALSE(strip->scrollEnabled);
        EXPECT_TRUE(carousel->pageControl->isHidden());
        EXPECT_EQ(strip->subviews().size(), 1u);
        ASSERT_TRUE(UIDriver::tap(carousel->viewFirst.lock()).ok());
        EXPECT_EQ(listener->indexes, std::vector<long> { 0 });
        listener->indexes.clear();
        carousel->removeFromSuperview();
    }
    auto empty = makeCarousel(CGRectMake(24, 100, 272, 150), 0, 4);
    EXPECT_TRUE(empty->scrollView()->subviews().empty());
}

TEST_F(TLCLoopScrollViewExtendedTest, ATapOnThePeekingCardReportsTheNext)
{
    // 400 points wide: 352-point slots, the next card peeking in the 48 points beside the strip.
    auto carousel = makeCarousel(CGRectMake(-50, 100, 400, 150), 5, 5);
    EXPECT_EQ(carousel->fltViewWidth, 352);
    carousel->intCurrentPage = 4;
    carousel->reloadData();
    // The strip spans -50 to 302 in the window, so x = 310 hits the card beside it and x = 100 the
    // current one. After card 4 the next wraps to 0.
    touchDownAndUp(*window(), { 310, 150 }, { 310, 150 });
    touchDownAndUp(*window(), { 100, 150 }, { 100, 150 });
    EXPECT_EQ(listener->indexes, (std::vector<long> { 0, 4 }));
    carousel->intCurrentPage = 1;
    carousel->reloadData();
    touchDownAndUp(*window(), { 310, 150 }, { 310, 150 });
    EXPECT_EQ(listener->indexes.back(), 2);

    // Widths of 400 and 414 both give 352, while 318 is kept whole, so the slot is not a fixed
    // share of the frame.
    EXPECT_EQ(makeView<TLCLoopScrollViewExtended>(CGRectMake(0, 0, 414, 100))->fltViewWidth, 352);
    EXPECT_EQ(makeView<TLCLoopScrollViewExtended>(CGRectMake(0, 0, 318, 100))->fltViewWidth, 318);
}

TEST_F(TLCLoopScrollViewExtendedTest, TheAutomaticAdvanceHoldsTheCarouselWeakly)
{
    auto carousel = makeCarousel(CGRectMake(24, 100, 272, 150), 4, 4);
    carousel->shouldAutoShow(true);
    // Starting twice in a row is allowed; four seconds later the carousel stands on page 2.
    carousel->shouldAutoShow(true);
    Clock::advance(4);
    EXPECT_EQ(carousel->intCurrentPage, 2);
    carousel->shouldAutoShow(false);
    Clock::advance(4);
    EXPECT_EQ(carousel->intCurrentPage, 2);
    carousel->shouldAutoShow(true);
    // The advance is running when the carousel goes, and the weak reference must expire all the
    // same. The last four seconds let a leftover tick come due with no carousel to act on.
    WeakRef<TLCLoopScrollViewExtended> weak = carousel;
    carousel->removeFromSuperview();
    carousel.reset();
    EXPECT_TRUE(weak.expired());
    Clock::advance(4);
}
