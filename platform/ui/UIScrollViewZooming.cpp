// The zooming half of UIScrollView.
#include "platform/ui/UIScrollView.h"

#include "platform/core/DispatchQueue.h"

#include <algorithm>
#include <cmath>

namespace {

double clampedZoomScale(double scale, double minimum, double maximum)
{
    if (!std::isfinite(scale))
        return minimum;
    return std::clamp(scale, minimum, std::max(minimum, maximum));
}

bool zoomRectIsFinite(const CGRect& rect)
{
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width)
        && std::isfinite(rect.size.height);
}

}

Ref<UIView> UIScrollView::zoomingView()
{
    auto delegate = this->delegate();
    return delegate ? delegate->viewForZoomingInScrollView(*this) : nullptr;
}

void UIScrollView::setZoomScale(double scale) { setZoomScale(scale, false); }

void UIScrollView::setZoomScale(double scale, bool animated)
{
    auto view = zoomingView();
    if (!view)
        return;
    // What the person sees of the content stays in sight: the middle of the part of the view inside the bounds
    // goes to the middle of the bounds. The middle of the bounds alone lies off the content when the content is
    // smaller than the bounds, and zooming in about it would carry the content off to one side.
    auto visible = CGRectIntersection(bounds(), view->frame());
    auto kept = CGRectIsEmpty(visible) ? view->center() : CGPointMake(CGRectGetMidX(visible), CGRectGetMidY(visible));
    auto size = bounds().size;
    zoomAbout(*view, scale, pointOfZoomingView(*view, kept), CGPointMake(size.width / 2, size.height / 2), animated);
}

void UIScrollView::zoomToRect(const CGRect& rect, bool animated)
{
    auto view = zoomingView();
    if (!view || !zoomRectIsFinite(rect))
        return;
    auto size = bounds().size;
    auto fit = maximumZoomScale;
    if (rect.size.width > 0 && rect.size.height > 0)
        fit = std::min(size.width / rect.size.width, size.height / rect.size.height);
    // The rectangle's centre goes to the middle of the bounds, as far as the scrolling range allows.
    zoomAbout(*view, fit, CGPointMake(CGRectGetMidX(rect), CGRectGetMidY(rect)),
        CGPointMake(size.width / 2, size.height / 2), animated);
}

void UIScrollView::zoomAbout(UIView& view, double scale, CGPoint contentPoint, CGPoint anchor, bool animated)
{
    auto protectedSelf = self<UIScrollView>();
    if (animated) {
        if (auto delegate = this->delegate())
            delegate->scrollViewWillBeginZooming(*this, &view);
    }
    applyZoomScale(view, clampedZoomScale(scale, minimumZoomScale, maximumZoomScale), contentPoint, anchor);
    if (!animated)
        return;
    auto generation = ++_zoomGeneration;
    WeakRef<UIScrollView> weakSelf = protectedSelf;
    DispatchQueue::main()->after(zoomAnimationDuration, [weakSelf, generation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->zoomAnimationDidEnd(generation);
    });
}

void UIScrollView::pinch(double factor, CGPoint centre)
{
    auto view = zoomingView();
    if (!view || maximumZoomScale <= minimumZoomScale || !std::isfinite(factor) || factor <= 0)
        return;
    auto protectedSelf = self<UIScrollView>();
    ++_zoomGeneration;
    _isZooming = true;
    if (auto delegate = this->delegate())
        delegate->scrollViewWillBeginZooming(*this, view.get());
    // The point of the view under the fingers, wherever the view lies (a screen may centre a small picture), stays
    // under them as far as the scrolling range allows.
    auto offset = contentOffset();
    auto anchor = CGPointMake(centre.x - offset.x, centre.y - offset.y);
    applyZoomScale(*view, clampedZoomScale(_zoomScale * factor, minimumZoomScale, maximumZoomScale),
        pointOfZoomingView(*view, centre), anchor);
    _isZooming = false;
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndZooming(*this, view.get(), _zoomScale);
}

CGPoint UIScrollView::pointOfZoomingView(const UIView& view, CGPoint point) const
{
    // The view's transform is the zoom scale alone, so its frame's origin is where its own origin lies.
    auto origin = view.frame().origin;
    auto scale = _zoomScale > 0 ? _zoomScale : 1;
    auto own = view.bounds().origin;
    return CGPointMake((point.x - origin.x) / scale + own.x, (point.y - origin.y) / scale + own.y);
}

void UIScrollView::applyZoomScale(UIView& view, double scale, CGPoint contentPoint, CGPoint anchor)
{
    auto size = view.bounds().size;
    view.setTransform(CGAffineTransformMakeScale(scale, scale));
    view.setCenter(CGPointMake(size.width * scale / 2, size.height * scale / 2));
    _zoomScale = scale;
    setContentSize(CGSizeMake(size.width * scale, size.height * scale));
    setContentOffset(clampedOffset(CGPointMake(contentPoint.x * scale - anchor.x, contentPoint.y * scale - anchor.y)));
    if (auto delegate = this->delegate())
        delegate->scrollViewDidZoom(*this);
}

void UIScrollView::zoomAnimationDidEnd(unsigned long long generation)
{
    if (generation != _zoomGeneration)
        return;
    auto view = zoomingView();
    auto protectedSelf = self<UIScrollView>();
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndZooming(*this, view.get(), _zoomScale);
}
