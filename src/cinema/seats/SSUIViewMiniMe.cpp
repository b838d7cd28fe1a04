/*
 * Puts a zoomable hall view into a scroll view and lays a small overview over its top right
 * corner, with a red frame marking the part in sight. Scrolling and zooming first move that frame
 * and are then passed on to a weakly held delegate. The thumbnail is a still picture, so taps and
 * long presses have it taken again. The overview fades out soon after it is built and comes back
 * for two seconds when showSmallMap() is called.
 */
#include "src/cinema/seats/SSUIViewMiniMe.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(SSUIViewMiniMe, TULO_PROPERTY(isMapShowing))

namespace {

constexpr double rowStripWidth = 25;
// Used both when the overview is built and when its fade-out ends, so that it reappears as it
// first looked.
constexpr double overviewAlpha = 0.8;

} // namespace

// Ignores the unnamed number and takes only the height from `frame`; this view's own frame is that
// of the zoomed view.
void SSUIViewMiniMe::initWithView(
    const Ref<UIView>& zoomed, int, const CGRect& frame, const WeakRef<SSUIViewMiniMeDelegate>& viewDelegate)
{
    UIView::initWithFrame(zoomed ? zoomed->frame() : CGRectZero);
    // Leaves the scroll view and overview null, which the other methods check for. A width of 0
    // must not get further, as the fit below divides by it.
    if (!zoomed || zoomed->frame().size.width <= 0)
        return;
    delegate = viewDelegate;
    zoomedView = zoomed;
    float width = static_cast<float>(zoomed->frame().size.width);
    float height = static_cast<float>(zoomed->frame().size.height);
    // One ratio for both axes keeps the hall's proportions while aiming at about 150 by 100
    // points. A hall of 600 by 500 gives (4 + 5) / 2 = 4.5, so the overview is about 133 by 111.
    ratio = (width / 150.0f + height / 100.0f) / 2.0f;
    if (ratio == 0)
        ratio = 1;
    setBackgroundColor(UIColor::clearColor());

    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(rowStripWidth, 0, screenWidth - rowStripWidth, frame.size.height));
    scrollView->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 0.3));
    scrollView->setContentSize(zoomed->bounds().size);
    scrollView->minimumZoomScale = 0.5;
    scrollView->maximumZoomScale = 1;
    scrollView->bounces = true;
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<SSUIViewMiniMe>()));
    scrollView->addSubview(zoomed);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<SSUIViewMiniMe>(), &SSUIViewMiniMe::tapAction);
    // Lets the touch still reach the hall under the recognizer; the same holds for the long press
    // below.
    tap->cancelsTouchesInView = false;
    scrollView->addGestureRecognizer(tap);
    auto hold = std::make_shared<UILongPressGestureRecognizer>();
    hold->initWithTarget(self<SSUIViewMiniMe>(), &SSUIViewMiniMe::holdAction);
    hold->cancelsTouchesInView = false;
    scrollView->addGestureRecognizer(hold);
    addSubview(scrollView);

    double boxWidth = width / ratio;
    double boxHeight = height / ratio / scrollView->zoomScale();
    miniMe = std::make_shared<UIView>();
    miniMe->initWithFrame(CGRectMake(screenWidth - boxWidth, 0, boxWidth, boxHeight));
    miniMe->setClipsToBounds(true);
    miniMe->setAlpha(overviewAlpha);
    // The overview lies over the hall itself: on a ground of its own its thumbnail does not mix with the seats under it.
    miniMe->setBackgroundColor(UIColor::whiteColor());
    miniMeImageView = std::make_shared<UIImageView>();
    miniMeImageView->initWithFrame(CGRectMake(0, 0, boxWidth, boxHeight));
    miniMeImageView->setBackgroundColor(UIColor::clearColor());
    miniMeImageView->setImage(captureScreen(*zoomed));
    miniMe->addSubview(miniMeImageView);
    miniMeIndicator = std::make_shared<UIView>();
    miniMeIndicator->initWithFrame(CGRectZero);
    miniMeIndicator->setBackgroundColor(UIColor::clearColor());
    miniMeIndicator->layer()->borderColor = UIColor::redColor();
    miniMeIndicator->layer()->borderWidth = 1;
    miniMe->addSubview(miniMeIndicator);
    // Can run only now that the indicator exists, since updateIndicator() uses it without a check.
    updateIndicator();
    // Added last, so it lies over the thumbnail and the indicator and receives the touches on the
    // overview.
    auto cover = UIButton::buttonWithType(UIButtonType::Custom);
    cover->setFrame(miniMe->bounds());
    cover->addTarget(self<SSUIViewMiniMe>(), &SSUIViewMiniMe::dragBegan, UIControlEvents::TouchDown);
    cover->addTarget(self<SSUIViewMiniMe>(), &SSUIViewMiniMe::dragBegan, UIControlEvents::TouchDragInside);
    miniMe->addSubview(cover);
    addSubview(miniMe);

    // Fit the hall's width; a hall narrower than the viewport stays at its natural size.
    double fit = (screenWidth - rowStripWidth) / zoomed->frame().size.width;
    // The scroll view keeps its zoom within the limits. With 350 points free, a hall 1000 wide
    // needs 0.35, so the minimum has to drop to let it fit; one 200 wide would ask for 1.75 and is
    // held at 1.
    if (fit < 0.5)
        scrollView->minimumZoomScale = fit;
    scrollView->setZoomScale(fit, true);

    WeakRef<SSUIViewMiniMe> weakSelf = self<SSUIViewMiniMe>();
    // Gives the user a second to see the overview before it fades. The block is weak so that a
    // pending timer doesn't keep the view alive.
    _hideTimer = NSTimer::scheduledTimerWithTimeInterval(1, false, [weakSelf](NSTimer& timer) {
        if (auto view = weakSelf.lock())
            view->hiddenSmallMap(timer);
    });
}

void SSUIViewMiniMe::updateIndicator()
{
    if (!scrollView || !miniMe)
        return;
    CGPoint offset = scrollView->contentOffset();
    double zoom = scrollView->zoomScale();
    CGSize content = scrollView->contentSize();
    CGSize port = scrollView->frame().size;
    CGSize box = miniMe->frame().size;
    // The frame takes the same share of the overview as the viewport has of the content: 350 of
    // 600 points in sight on a box 133 wide gives about 78. Empty content gives 0 instead of a
    // division by zero.
    double across = content.width > 0 ? box.width / (content.width / port.width) : 0;
    double down = content.height > 0 ? box.height / (content.height / port.height) : 0;
    // Dividing by the zoom brings the offset back to the hall's unscaled points, and the ratio
    // brings it to the overview's. With ratio 4.5, an offset of 90 at zoom 0.5 is 180 in the hall
    // and 40 in the overview.
    miniMeIndicator->setFrame(CGRectMake(offset.x / ratio / zoom, offset.y / ratio / zoom, across, down));
}

void SSUIViewMiniMe::showSmallMap()
{
    // A call while the overview is showing does nothing, so it neither extends the two seconds nor
    // queues another hide.
    if (isMapShowing || !miniMe)
        return;
    isMapShowing = true;
    miniMe->setHidden(false);
    WeakRef<SSUIViewMiniMe> weakSelf = self<SSUIViewMiniMe>();
    DispatchQueue::main()->after(2, [weakSelf] {
        if (auto view = weakSelf.lock())
            view->hiddenSmallMapView();
    });
}

void SSUIViewMiniMe::hiddenSmallMapView()
{
    // Without this reset, the next showSmallMap() would return early.
    isMapShowing = false;
    if (miniMe)
        miniMe->setHidden(true);
}

// Ends the first showing. It leaves isMapShowing alone, as that flag belongs to the showSmallMap()
// cycle.
void SSUIViewMiniMe::hiddenSmallMap(NSTimer&)
{
    if (_hideTimer) {
        _hideTimer->invalidate();
        _hideTimer = nullptr;
    }
    if (!miniMe)
        return;
    miniMe->setHidden(false);
    // Held strongly by both blocks, so the animation can finish even if this view is gone by then.
    Ref<UIView> box = miniMe;
    UIView::animateWithDuration(
        0.4, [box] { box->setAlpha(0); },
        [box](bool) {
            // Hidden first, then made opaque enough again: in the other order it could flash up,
            // and without the reset the next showSmallMap() would reveal a box with alpha 0.
            box->setHidden(true);
            box->setAlpha(overviewAlpha);
        });
}

void SSUIViewMiniMe::updateMiniMe()
{
    // Keeps the old picture when the zoomed view no longer exists.
    if (auto zoomed = zoomedView.lock(); zoomed && miniMeImageView)
        miniMeImageView->setImage(captureScreen(*zoomed));
}

// The hall as it stands, seats chosen included: the overview's thumbnail under its indicator, a picture of the view
// drawn when it is shown. The screen has no way to draw a record of its layers; recording them runs the hall's draw
// pass, as showing it would, and the seat canvas says then that it has loaded.
Ref<UIImage> SSUIViewMiniMe::captureScreen(const UIView& view)
{
    // This pass is run for its drawing alone: its bitmap is dropped and the returned picture comes
    // from the snapshot. Begin and end must stay paired, or the context would remain current for
    // later drawing.
    UIGraphicsBeginImageContextWithOptions(view.bounds().size, true, 0);
    view.layer()->renderInContext(UIGraphicsGetCurrentContext());
    UIGraphicsEndImageContext();
    return UIImage::snapshotOfView(view);
}

void SSUIViewMiniMe::tapAction(UITapGestureRecognizer&)
{
    WeakRef<SSUIViewMiniMe> weakSelf = self<SSUIViewMiniMe>();
    // The same tap also reaches the hall, so the short wait lets a change it makes there get into
    // the new picture.
    DispatchQueue::main()->after(0.1, [weakSelf] {
        if (auto view = weakSelf.lock())
            view->updateMiniMe();
    });
}

void SSUIViewMiniMe::holdAction(UILongPressGestureRecognizer& recognizer)
{
    // A long press reports several states; acting on the end alone takes one picture, after the
    // finger has lifted.
    if (recognizer.state() == UIGestureRecognizerState::Ended)
        updateMiniMe();
}

// Jumps to the hall's top left corner wherever the overview is touched. It runs again for each
// drag event inside, with the same result.
void SSUIViewMiniMe::dragBegan(UIControl&)
{
    if (scrollView)
        scrollView->setContentOffset(CGPointMake(0, 0), false);
}

void SSUIViewMiniMe::scrollViewDidScroll(UIScrollView& scroll)
{
    // Moved before the delegate is told, so a listener that looks at the overview finds it up to
    // date.
    updateIndicator();
    if (auto listener = delegate.lock())
        listener->enlargedViewDidScroll(*this, scroll);
}

void SSUIViewMiniMe::scrollViewDidZoom(UIScrollView& scroll)
{
    // Zooming changes both the offset's scale and the share in sight, so the frame has to be
    // worked out again.
    updateIndicator();
    if (auto listener = delegate.lock())
        listener->enlargedViewScrollViewDidZoom(*this, scroll);
}

// This and the remaining callbacks are only passed on: the frame follows from the offset and zoom,
// which have callbacks of their own. If the delegate is gone, the event is dropped.
void SSUIViewMiniMe::scrollViewWillBeginDragging(UIScrollView& scroll)
{
    if (auto listener = delegate.lock())
        listener->enlargedViewWillBeginDragging(*this, scroll);
}

void SSUIViewMiniMe::scrollViewDidEndDragging(UIScrollView& scroll, bool decelerate)
{
    if (auto listener = delegate.lock())
        listener->enlargedViewDidEndDragging(*this, scroll, decelerate);
}

void SSUIViewMiniMe::scrollViewWillBeginDecelerating(UIScrollView& scroll)
{
    if (auto listener = delegate.lock())
        listener->enlargedViewWillBeginDecelerating(*this, scroll);
}

void SSUIViewMiniMe::scrollViewDidEndDecelerating(UIScrollView& scroll)
{
    if (auto listener = delegate.lock())
        listener->enlargedViewDidEndDecelerating(*this, scroll);
}
