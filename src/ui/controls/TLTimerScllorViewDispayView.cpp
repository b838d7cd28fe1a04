/*
 * Shows a banner of pictures that pages by hand or by timer and wraps round at both ends. The
 * scroll view holds the pictures between two copies, so real pictures occupy pages 1 to _imageNum,
 * and dots count from 0. Timer ticks go through processScrollView, which slides or jumps, and the
 * end of a slide updates the dots. Drags end in dragDidSettle, which swaps a copy for its real
 * page; isDargging holds the timer's moves back until then. Taps go to the delegate, either as a
 * close or with the current dot's index.
 */
#include "src/ui/controls/TLTimerScllorViewDispayView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCarouselPageControl.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <cmath>

TULO_REGISTER_CLASS(TLTimerScllorViewDispayView)

namespace {

// Points from the right edge in which a tap closes the banner.
constexpr double closeAreaWidth = 50;

}

TLTimerScllorViewDispayView::~TLTimerScllorViewDispayView() { stopTimer(); }

Ref<TLTimerScllorViewDispayView> TLTimerScllorViewDispayView::initWithFrame(
    const CGRect& frame, const std::vector<std::string>& images)
{
    // Callers must be ready for null: no banner is made without a picture.
    if (images.empty())
        return nullptr;
    auto banner = std::make_shared<TLTimerScllorViewDispayView>();
    banner->build(frame, images);
    return banner;
}

double TLTimerScllorViewDispayView::pageWidth() const { return ControlStyle::screenWidth(); }

void TLTimerScllorViewDispayView::build(const CGRect& frame, const std::vector<std::string>& images)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::grayColor());
    _imageArray = images;
    _imageNum = static_cast<long>(images.size());
    double width = pageWidth();
    double height = frame.size.height;

    _sview = std::make_shared<UIScrollView>();
    _sview->initWithFrame(CGRectMake(0, 0, width, height));
    // Two more pages than pictures: three pictures on a screen 320 wide make five pages, 1600
    // points, in the order 3, 1, 2, 3, 1.
    _sview->setContentSize(CGSizeMake(width * (_imageNum + 2), height));
    _sview->bounces = false;
    _sview->pagingEnabled = true;
    _sview->showsHorizontalScrollIndicator = false;
    _sview->setDelegate(WeakRef<UIScrollViewDelegate>(self<TLTimerScllorViewDispayView>()));
    addSubview(_sview);
    buildPages();
    // Page 0 is a copy, so the strip opens one page in, on the first real picture.
    _sview->setContentOffset(CGPointMake(width, 0));

    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLTimerScllorViewDispayView>(), &TLTimerScllorViewDispayView::handleTap);
    // As the recogniser's delegate the banner can refuse touches that belong to the close button.
    tap->delegate = WeakRef<UIGestureRecognizerDelegate>(self<TLTimerScllorViewDispayView>());
    addGestureRecognizer(tap);

    auto close = UIButton::buttonWithType(UIButtonType::Custom);
    close->setFrame(CGRectMake(width - 35, (height - 20) / 2, 30, 20));
    close->tag = closeButtonTag;
    close->setImage(UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("movie_guanbi", "png")),
        UIControlState::Normal);
    close->addTarget(self<TLTimerScllorViewDispayView>(), &TLTimerScllorViewDispayView::colseBtnClicked,
        UIControlEvents::TouchUpInside);
    addSubview(close);
}

void TLTimerScllorViewDispayView::buildPages()
{
    double width = pageWidth();
    // Read from the content size, so that must be set before this is called. Pages are only
    // appended here; a caller replacing pictures has to clear the old ones first.
    double height = _sview->contentSize().height;
    // Page 0 copies the last picture and page n + 1 the first, so that the strip wraps without a jump.
    for (long index = -1; index <= _imageNum; ++index) {
        std::string address;
        if (index == -1)
            address = _imageArray.empty() ? std::string() : _imageArray.back();
        else if (index == _imageNum)
            address = _imageArray.empty() ? std::string() : _imageArray.front();
        else
            address = _imageArray[static_cast<size_t>(index)];
        // The index runs from -1, so adding 1 gives the page: picture 0 lies at x = width.
        auto page = TLBImageView::getWithFrame(CGRectMake((index + 1) * width, 0, width, height));
        page->setCommonContentMode(UIViewContentMode::ScaleToFill);
        page->setImageURL(address);
        _sview->addSubview(page);
        _pages.push_back(page);
    }
}

void TLTimerScllorViewDispayView::setPactl(const Ref<TLCarouselPageControl>& pageControl)
{
    if (_pactl) {
        _pactl = nullptr;
        return;
    }
    if (!pageControl)
        return;
    _pactl = pageControl;
    _pactl->numberOfPages = _imageNum;
    _pactl->setCurrentPage(0);
    addSubview(_pactl);
    // A single picture has nowhere to go, so it gets neither scrolling nor a timer.
    if (_imageNum <= 1)
        _sview->scrollEnabled = false;
    else
        startTimer();
}

void TLTimerScllorViewDispayView::resetImageArray(const std::vector<std::string>& images)
{
    // The views must leave the scroll view before the list is cleared, as the list is what finds
    // them.
    for (auto& page : _pages)
        page->removeFromSuperview();
    _pages.clear();
    _imageArray = images;
    _imageNum = static_cast<long>(images.size());
    double width = pageWidth();
    // Only the width depends on the number of pictures; the height is carried over for buildPages
    // to read.
    _sview->setContentSize(CGSizeMake(width * (_imageNum + 2), _sview->contentSize().height));
    buildPages();
    _sview->setContentOffset(CGPointMake(width, 0));
    if (_pactl) {
        _pactl->numberOfPages = _imageNum;
        _pactl->setCurrentPage(0);
    }
    if (_imageNum > 1)
        startTimer();
    else
        _sview->scrollEnabled = false;
}

void TLTimerScllorViewDispayView::stopTimer()
{
    // The run loop keeps a scheduled timer alive, so dropping the weak reference would not stop
    // it; invalidating does.
    if (auto timer = _timer.lock())
        timer->invalidate();
    _timer.reset();
}

void TLTimerScllorViewDispayView::startTimer()
{
    // Ending the former timer first means repeated calls never leave two advancing the same strip.
    stopTimer();
    WeakRef<TLTimerScllorViewDispayView> weakSelf = self<TLTimerScllorViewDispayView>();
    // The weak capture keeps the repeating timer from holding the banner alive. If the banner is
    // gone, the timer ends itself at its next tick.
    _timer = NSTimer::scheduledTimerWithTimeInterval(advanceInterval, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->processScrollView();
    });
}

bool TLTimerScllorViewDispayView::isTimerRunning() const
{
    auto timer = _timer.lock();
    return timer && timer->isValid();
}

void TLTimerScllorViewDispayView::hiddenCloseBtn()
{
    if (auto close = viewWithTag(closeButtonTag))
        close->setHidden(true);
}

void TLTimerScllorViewDispayView::showPage(long page)
{
    if (_pactl)
        _pactl->setCurrentPage(page);
}

void TLTimerScllorViewDispayView::processScrollView()
{
    double width = pageWidth();
    // The timer keeps ticking during a drag, but its ticks do nothing until the drag has settled.
    if (isDargging || width <= 0)
        return;
    // The page after the current one: at offset 640 with width 320, floor(2) + 1 = 3.
    auto target = static_cast<long>(std::floor(_sview->contentOffset().x / width)) + 1;
    // Standing on the final copy would lead past the strip, so it is handled like the start.
    if (target > _imageNum + 1)
        target = 1;
    if (target == 1) {
        // On the copy of the last picture: stand on the first page, then slide on from there.
        _sview->setContentOffset(CGPointMake(width, 0), false);
        // The offset is now one page in, so the second pass gets target 2 and the recursion ends
        // there.
        processScrollView();
        return;
    }
    if (target == _imageNum + 1) {
        // The copy of the first picture comes next: show the first picture itself at once.
        _sview->setContentOffset(CGPointMake(width, 0), false);
        reBegin = true;
        // A jump without animation does not report an end of scrolling, so the dots are set here.
        // With three pictures this happens at offset 960, where the target is 4.
        showPage(0);
        return;
    }
    // The dots wait for the slide to finish and are updated in scrollViewDidEndScrollingAnimation.
    _sview->setContentOffset(CGPointMake(target * width, 0), true);
}

void TLTimerScllorViewDispayView::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView)
{
    double width = pageWidth();
    if (width <= 0)
        return;
    // The dots follow where the slide ended: the wrap to the first picture was shown when it happened, and
    // the slide after it shows its own picture.
    reBegin = false;
    // The copies at either end map to the picture they show: page 0 to the last dot, page
    // _imageNum + 1 to the first. Between them the dot is one less than the page, so offset 640 at
    // width 320 gives dot 1.
    double offset = scrollView.contentOffset().x;
    if (offset <= 0)
        showPage(_imageNum - 1);
    else if (offset >= (_imageNum + 1) * width)
        showPage(0);
    else
        showPage(static_cast<long>(offset / width) - 1);
}

void TLTimerScllorViewDispayView::scrollViewWillBeginDragging(UIScrollView&) { isDargging = true; }

void TLTimerScllorViewDispayView::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // A drag released at rest on a page does not decelerate; it settles at once.
    if (!willDecelerate)
        dragDidSettle();
}

void TLTimerScllorViewDispayView::scrollViewDidEndDecelerating(UIScrollView&) { dragDidSettle(); }

void TLTimerScllorViewDispayView::dragDidSettle()
{
    double width = pageWidth();
    double offset = _sview->contentOffset().x;
    // With three pictures at width 320, anything past 960 goes to 320 and anything below 320 goes
    // to 960. Page and copy show the same picture, so the swap is not seen.
    if (offset > _imageNum * width)
        _sview->setContentOffset(CGPointMake(width, 0));
    else if (offset < width)
        _sview->setContentOffset(CGPointMake(_imageNum * width, 0));
    // Reads the offset again, because the swap above may have changed it.
    showPage(static_cast<long>(_sview->contentOffset().x / width) - 1);
    isDargging = false;
}

void TLTimerScllorViewDispayView::colseBtnClicked(UIControl&)
{
    // The listener may remove the banner while handling the close, so it is held until the call
    // returns.
    auto protectedSelf = self<TLTimerScllorViewDispayView>();
    if (auto listener = delegate.lock())
        listener->closeScllorView();
}

void TLTimerScllorViewDispayView::handleTap(UITapGestureRecognizer& tap)
{
    auto protectedSelf = self<TLTimerScllorViewDispayView>();
    auto listener = delegate.lock();
    if (!listener)
        return;
    // The close area works whether the button shows or not.
    if (tap.locationInView(protectedSelf).x > pageWidth() - closeAreaWidth) {
        listener->closeScllorView();
        return;
    }
    // Without a page control there is no record of the current picture, and 0 is reported.
    listener->AdImagesClick(static_cast<std::int32_t>(_pactl ? _pactl->currentPage() : 0));
}

std::optional<bool> TLTimerScllorViewDispayView::gestureRecognizerShouldReceiveTouch(
    UIGestureRecognizer&, UITouch& touch)
{
    // A touch on the close button is left to the button's own action; otherwise one tap could
    // report the close twice. A hidden button receives no touches, so taps there still reach
    // handleTap.
    auto view = touch.view();
    return !(view && view->isMemberOfClass("UIButton"));
}
