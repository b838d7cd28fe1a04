/*
 * Pages through a list of card views with four fixed slots instead of one long strip. setMaryViews
 * fills aryFourViews, and reloadData lays the cards around intCurrentPage and puts the strip at
 * its second slot. A swipe or a timer tick changes intCurrentPage and calls reloadData, so the
 * strip rests at the same offset while the cards change places. A page count of 1 in the page
 * control, or a single card, gives one fixed card. The strip belongs to the view hierarchy and is
 * held weakly here, so it is checked for null before use.
 */
#include "src/ui/controls/TLCLoopScrollViewExtended.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLCLoopScrollViewExtended)

namespace {

// A slot wider than this is cut to slotLimit points.
constexpr float slotWidthLimit = 351;
constexpr float slotLimit = 352;
constexpr double extendedPageControlHeight = 30;
constexpr long slotCount = 4;

}

TLCLoopScrollViewExtended::~TLCLoopScrollViewExtended() { shouldAutoShow(false); }

void TLCLoopScrollViewExtended::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // A frame 375 points wide gets slots of 352, while one of 351 keeps its width.
    fltViewWidth = static_cast<float>(frame.size.width);
    if (fltViewWidth > slotWidthLimit)
        fltViewWidth = slotLimit;
    fltViewHeight = static_cast<float>(frame.size.height);

    auto strip = std::make_shared<UIScrollView>();
    strip->initWithFrame(CGRectMake(0, 0, fltViewWidth, fltViewHeight));
    strip->setContentSize(CGSizeMake(fltViewWidth * slotCount, fltViewHeight));
    strip->pagingEnabled = true;
    strip->showsHorizontalScrollIndicator = false;
    // Without clipping, a card outside the strip's own bounds stays visible, which lets the next
    // one show beside the current one.
    strip->setClipsToBounds(false);
    strip->setDelegate(WeakRef<UIScrollViewDelegate>(self<TLCLoopScrollViewExtended>()));
    addSubview(strip);
    _scrvFourViews = strip;

    pageControl = std::make_shared<UIPageControl>();
    pageControl->initWithFrame(
        CGRectMake(0, frame.size.height - extendedPageControlHeight, ControlStyle::screenWidth(), extendedPageControlHeight));
    // The page control lies over the bottom of the strip; with interaction off, touches there
    // reach the cards.
    pageControl->userInteractionEnabled = false;
    pageControl->currentPageIndicatorTintColor = ControlStyle::rgbColor(239, 48, 48);
    pageControl->pageIndicatorTintColor = ControlStyle::rgbColor(242, 242, 242);
    addSubview(pageControl);

    tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCLoopScrollViewExtended>(), &TLCLoopScrollViewExtended::handleTap);
    tap->numberOfTapsRequired = 1;
    tap->numberOfTouchesRequired = 1;
    strip->addGestureRecognizer(tap);
}

Ref<UIView> TLCLoopScrollViewExtended::duplicate(const Ref<UIView>& view)
{
    if (!view)
        return nullptr;
    auto archive = NSKeyedArchiver::archivedRootObject(*view);
    return archive ? dynamicCast<UIView>(NSKeyedUnarchiver::unarchiveObject(*archive)) : nullptr;
}

void TLCLoopScrollViewExtended::setMaryViews(const std::vector<Ref<UIView>>& views)
{
    if (views.empty()) {
        aryFourViews.clear();
        reloadData();
        return;
    }
    aryFourViews = views;
    intCurrentPage = 0;
    // Four slots need four different views. Two cards A and B become A, B, A', B', so page 0 fills
    // the slots with B', A, B, A'. A card that can't be copied is left out of the second half.
    size_t distinct = views.size();
    if (distinct == 2 || distinct == 3) {
        for (size_t index = 0; index < distinct; ++index) {
            if (auto copy = duplicate(views[index]))
                aryFourViews.push_back(copy);
        }
        // The dots count the distinct cards, not the copies, and the wrapping after a swipe relies
        // on this number.
        pageControl->setNumberOfPages(static_cast<long>(distinct));
    }
    reloadData();
}

// Wraps in both directions: of 4 cards, index -1 gives card 3 and index 4 gives card 0. The list
// must not be empty, since the count is the divisor.
const Ref<UIView>& TLCLoopScrollViewExtended::cardAt(long index) const
{
    long count = cardCount();
    return aryFourViews[static_cast<size_t>(((index % count) + count) % count)];
}

void TLCLoopScrollViewExtended::removeSlotCards()
{
    for (auto* slot : { &viewZeroth, &viewFirst, &viewSecond, &viewThird }) {
        if (auto card = slot->lock())
            card->removeFromSuperview();
        slot->reset();
    }
}

void TLCLoopScrollViewExtended::reloadData()
{
    auto strip = scrollView();
    if (!strip)
        return;
    // Cards that are not among the next four would otherwise stay on the strip at their old
    // places.
    removeSlotCards();
    long count = cardCount();
    if (count == 0)
        return;
    // One card stands alone, whatever the dot count says.
    if (pageControl->numberOfPages() == 1 || count == 1) {
        auto& card = aryFourViews.back();
        card->setFrame(CGRectMake(0, 0, fltViewWidth, fltViewHeight));
        strip->addSubview(card);
        viewFirst = card;
        pageControl->setCurrentPage(intCurrentPage);
        strip->setContentOffset(CGPointZero);
        strip->scrollEnabled = false;
        pageControl->setHidden(true);
        return;
    }
    // intCurrentPage can be set from outside, so it is brought into range first: with 4 cards, 5
    // becomes 1 and -1 becomes 3.
    intCurrentPage = ((intCurrentPage % count) + count) % count;
    // The previous, current, next and following cards, wrapping at both ends.
    WeakRef<UIView>* slots[slotCount] = { &viewZeroth, &viewFirst, &viewSecond, &viewThird };
    for (long slot = 0; slot < slotCount; ++slot) {
        // Slot 0 takes the card before the current one: page 0 of five cards fills the slots with
        // cards 4, 0, 1 and 2.
        auto& card = cardAt(intCurrentPage - 1 + slot);
        card->setFrame(CGRectMake(fltViewWidth * slot, 0, fltViewWidth, fltViewHeight));
        strip->addSubview(card);
        *slots[slot] = card;
    }
    pageControl->setCurrentPage(intCurrentPage);
    strip->setContentOffset(CGPointMake(fltViewWidth, 0));
}

void TLCLoopScrollViewExtended::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    long count = cardCount();
    if (count == 0)
        return;
    long dots = pageControl->numberOfPages();
    // The strip rests one slot in, so with 352-point slots an offset of 0 means one card back and
    // 704 one card on. Anything between leaves the page as it was, and the reload puts the strip
    // back in place.
    double offset = scrollView.contentOffset().x;
    if (offset <= 0) {
        if (intCurrentPage > 0)
            --intCurrentPage;
        else
            intCurrentPage = dots == 2 ? 1 : dots == 3 ? 2 : count - 1;
    } else if (offset >= 2 * fltViewWidth) {
        // With a doubled list the page stays among the distinct cards, so it matches the dots: two
        // cards go 0, 1, 0 and three go 0, 1, 2, 0.
        if (dots == 2)
            intCurrentPage = intCurrentPage == 0 ? 1 : 0;
        else if (dots == 3)
            intCurrentPage = (intCurrentPage + 1) % 3;
        else
            intCurrentPage = intCurrentPage + 1 >= count ? 0 : intCurrentPage + 1;
    }
    reloadData();
}

void TLCLoopScrollViewExtended::handleTap(UITapGestureRecognizer& recognizer)
{
    auto protectedSelf = self<TLCLoopScrollViewExtended>();
    auto strip = scrollView();
    auto listener = delegate.lock();
    if (!strip || !listener || fltViewWidth <= 0)
        return;
    // The location is in content coordinates and includes the scroll offset; subtracting 1 makes
    // the current slot the range 0 to 1. With 352-point slots, x = 528 gives 0.5, the current
    // card, and x = 880 gives 1.5, the next one. A single card lies in the first slot, where b is
    // negative and the index stays 0.
    double b = recognizer.locationInView(strip).x / fltViewWidth - 1;
    long index = 0;
    if (b > 0 && b < 1) {
        index = intCurrentPage;
    } else if (b > 1) {
        // On page 1 of two doubled cards the next index is 2, which equals the page count and is
        // reported as 0, so the listener isn't given the index of a copy.
        index = intCurrentPage + 1;
        // Past the last card the next one is the first.
        if (index == pageControl->numberOfPages() || index >= cardCount())
            index = 0;
    }
    listener->didClickPage(*this, index);
}

void TLCLoopScrollViewExtended::shouldAutoShow(bool show)
{
    auto timer = _autoScrollTimer.lock();
    if (!show) {
        if (timer)
            timer->invalidate();
        _autoScrollTimer.reset();
        return;
    }
    // A running timer is left alone, so repeated calls don't put off the next advance.
    if (timer && timer->isValid())
        return;
    WeakRef<TLCLoopScrollViewExtended> weakSelf = self<TLCLoopScrollViewExtended>();
    _autoScrollTimer = NSTimer::scheduledTimerWithTimeInterval(autoShowInterval, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->autoShowNextImage();
    });
}

void TLCLoopScrollViewExtended::autoShowNextImage()
{
    long count = cardCount();
    if (count == 0)
        return;
    intCurrentPage = intCurrentPage + 1 >= count ? 0 : intCurrentPage + 1;
    reloadData();
}

Ref<UIView> TLCLoopScrollViewExtended::hitTest(CGPoint point, const UIEvent* event)
{
    // The base call returns this view only when the point lies inside it but no subview takes it;
    // other hits are passed on unchanged.
    auto hit = UIView::hitTest(point, event);
    if (hit.get() != this)
        return hit;
    // A point beside the strip (the peeking card) drags and taps the strip.
    auto strip = scrollView();
    return strip ? strip : hit;
}
