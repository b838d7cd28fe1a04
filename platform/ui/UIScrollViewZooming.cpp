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
    auto size = bounds().size;
    auto middle = CGPointMake(size.width / 2, size.height / 2);
    auto offset = contentOffset();
    auto contentPoint = CGPointMake((offset.x + middle.x) / _zoomScale, (offset.y + middle.y) / _zoomScale);
    auto protectedSelf = self<UIScrollView>();
    if (animated) {
        if (auto delegate = this->delegate())
            delegate->scrollViewWillBeginZooming(*this, view.get());
    }
    applyZoomScale(*view, clampedZoomScale(scale, minimumZoomScale, maximumZoomScale), contentPoint, middle);
    if (!animated)
        return;
    auto generation = ++_zoomGeneration;
    WeakRef<UIScrollView> weakSelf = protectedSelf;
    DispatchQueue::main()->after(zoomAnimationDuration, [weakSelf, generation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->zoomAnimationDidEnd(generation);
    });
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
    auto scale = clampedZoomScale(fit, minimumZoomScale, maximumZoomScale);
    auto protectedSelf = self<UIScrollView>();
    if (animated) {
        if (auto delegate = this->delegate())
            delegate->scrollViewWillBeginZooming(*this, view.get());
    }
    applyZoomScale(*view, scale, CGPointMake(CGRectGetMidX(rect), CGRectGetMidY(rect)),
        CGPointMake(size.width / 2, size.height / 2));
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
    auto offset = contentOffset();
    auto anchor = CGPointMake(centre.x - offset.x, centre.y - offset.y);
    auto contentPoint = CGPointMake(centre.x / _zoomScale, centre.y / _zoomScale);
    applyZoomScale(
        *view, clampedZoomScale(_zoomScale * factor, minimumZoomScale, maximumZoomScale), contentPoint, anchor);
    _isZooming = false;
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndZooming(*this, view.get(), _zoomScale);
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
