/*
 * Scrolls by moving the origin of the view's bounds, which is the content offset. Each offset
 * change passes through setBounds, which tells the delegate and then the observers. The pan
 * recogniser drives handlePan, which starts, moves and ends a drag. Animated moves and
 * decelerations put the offset at its final value at once, and a timer on the main queue reports
 * their end later. A generation number, raised whenever a move starts or is stopped, tells a late
 * timer that its move is no longer the current one.
 */
#include "platform/ui/UIScrollView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIPanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {

// The platform's normal deceleration: the speed keeps this fraction of itself every millisecond, so a release
// at v points per millisecond travels v × rate / (1 − rate) points.
constexpr double decelerationRate = 0.998;
// This comes to about 499, so a release at 1 point per millisecond travels about 499 points.
constexpr double decelerationTravelPerSpeed = decelerationRate / (1 - decelerationRate);
// Seconds a deceleration lasts: a base, a share per point per millisecond of release speed, a ceiling.
constexpr double decelerationBaseSeconds = 0.3;
constexpr double decelerationSecondsPerSpeed = 0.2;
constexpr double decelerationMaximumSeconds = 2.0;
// A paging release faster than this (points per millisecond) heads for the next page in its direction.
constexpr double pagingFlickSpeed = 0.1;

bool isFinite(CGPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}

TULO_REGISTER_CLASS(UIScrollView)

UIScrollView::UIScrollView() { setClipsToBounds(true); }

UIScrollView::~UIScrollView() = default;

void UIScrollView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // The recogniser is made on first request, so this call, like the one in initWithCoder,
    // attaches it before the first touch.
    panGestureRecognizer();
}

void UIScrollView::setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) { _delegate = delegate; }

CGPoint UIScrollView::contentOffset() const { return bounds().origin; }

void UIScrollView::setContentOffset(CGPoint offset) { setContentOffset(offset, false); }

void UIScrollView::setContentOffset(CGPoint offset, bool animated)
{
    if (!isFinite(offset))
        return;
    auto protectedSelf = self<UIScrollView>();
    // An animated move to the present offset takes this path too, so it starts no timer and
    // reports no end of animation.
    if (!animated || offset == contentOffset()) {
        // A move by program lets a deceleration run on, as on the platform, but replaces an animated move.
        if (_isAnimatingScroll) {
            _isAnimatingScroll = false;
            ++_scrollGeneration;
        }
        auto rect = bounds();
        rect.origin = offset;
        setBounds(rect);
        return;
    }
    stopScrolling();
    _isAnimatingScroll = true;
    // Flag and generation are set before the bounds, because setBounds calls the delegate. If the
    // delegate starts another animated move there, the generation moves on and this move's timer
    // does nothing.
    auto generation = ++_scrollGeneration;
    auto rect = bounds();
    rect.origin = offset;
    setBounds(rect);
    // Held weakly, so that a pending timer does not keep the view alive.
    WeakRef<UIScrollView> weakSelf = protectedSelf;
    DispatchQueue::main()->after(scrollAnimationDuration, [weakSelf, generation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollAnimationDidEnd(generation);
    });
}

void UIScrollView::setContentSize(CGSize size)
{
    if (!std::isfinite(size.width) || !std::isfinite(size.height))
        return;
    auto oldSize = _contentSize;
    _contentSize = size;
    if (oldSize == size)
        return;
    auto protectedSelf = self<UIScrollView>();
    setNeedsLayout();
    _observers.notify(*this, "contentSize", oldSize, size);
}

void UIScrollView::setContentInset(const UIEdgeInsets& inset)
{
    _contentInset = inset;
    setNeedsLayout();
}

Ref<UIPanGestureRecognizer> UIScrollView::panGestureRecognizer()
{
    if (!_panGestureRecognizer) {
        auto protectedSelf = self<UIScrollView>();
        _panGestureRecognizer = std::make_shared<UIPanGestureRecognizer>();
        _panGestureRecognizer->addTarget(protectedSelf, &UIScrollView::handlePan);
        _panGestureRecognizer->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(protectedSelf);
        addGestureRecognizer(_panGestureRecognizer);
    }
    return _panGestureRecognizer;
}

std::optional<bool> UIScrollView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer)
{
    // Other recognisers get no answer from here, which leaves the decision to their default.
    if (&recognizer != _panGestureRecognizer.get())
        return std::nullopt;
    if (!scrollEnabled)
        return false;
    // The longer direction decides, and a tie counts as vertical. A translation of (12, 5) begins
    // only if the content can move sideways, so a purely vertical list leaves such a drag to
    // others.
    auto translation = _panGestureRecognizer->translationInView(self<UIView>());
    return std::abs(translation.x) > std::abs(translation.y) ? canScrollHorizontally() : canScrollVertically();
}

void UIScrollView::handlePan(UIPanGestureRecognizer& pan)
{
    auto protectedSelf = self<UIScrollView>();
    switch (pan.state()) {
    case UIGestureRecognizerState::Began:
        panDidBegin();
        // The pan begins after the fingers have already moved some way; applying the translation
        // here keeps those points.
        panDidChange(pan.translationInView(protectedSelf));
        break;
    case UIGestureRecognizerState::Changed:
        panDidChange(pan.translationInView(protectedSelf));
        break;
    case UIGestureRecognizerState::Ended:
        // The last movement is applied first, because the release target is reckoned from the
        // offset the content has then.
        panDidChange(pan.translationInView(protectedSelf));
        panDidEnd(pan.velocityInView(protectedSelf));
        break;
    case UIGestureRecognizerState::Cancelled:
        // A cancelled drag ends without speed, but content pulled past an edge still goes back
        // within its range.
        panDidEnd(CGPointZero);
        break;
    default:
        break;
    }
}

void UIScrollView::addObserver(const Ref<NSObject>& observer, std::string keyPath, KeyValueObservers::Callback callback)
{
    _observers.add(observer, std::move(keyPath), std::move(callback));
}

void UIScrollView::removeObserver(const NSObject* observer, std::string_view keyPath)
{
    _observers.remove(observer, keyPath);
}

void UIScrollView::setBounds(const CGRect& bounds)
{
    auto oldOffset = contentOffset();
    UIView::setBounds(bounds);
    auto newOffset = contentOffset();
    // A change of size alone is not reported as scrolling.
    if (newOffset != oldOffset)
        notifyOffsetChange(oldOffset, newOffset);
}

void UIScrollView::notifyOffsetChange(CGPoint oldOffset, CGPoint newOffset)
{
    // The delegate may let go of the view. It may also scroll again from its callback; that inner
    // change then reaches the observers before this one, so newOffset need not be the current
    // offset when they hear of it.
    auto protectedSelf = self<UIScrollView>();
    // Rows and items follow the offset at the next layout pass.
    setNeedsLayout();
    if (auto delegate = this->delegate())
        delegate->scrollViewDidScroll(*this);
    _observers.notify(*this, "contentOffset", oldOffset, newOffset);
}

CGPoint UIScrollView::minimumContentOffset() const { return { -_contentInset.left, -_contentInset.top }; }

CGPoint UIScrollView::maximumContentOffset() const
{
    auto size = bounds().size;
    auto minimum = minimumContentOffset();
    // The maximum is held at or above the minimum, as std::clamp requires. Content 300 high in a
    // view of 480 with a top inset of 64 gives -180, raised to -64, so short content rests at the
    // top.
    return { std::max(minimum.x, _contentSize.width + _contentInset.right - size.width),
        std::max(minimum.y, _contentSize.height + _contentInset.bottom - size.height) };
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const
{
    auto minimum = minimumContentOffset();
    auto maximum = maximumContentOffset();
    return { std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y) };
}

bool UIScrollView::canScrollHorizontally() const
{
    return maximumContentOffset().x > minimumContentOffset().x || (bounces && alwaysBounceHorizontal);
}

bool UIScrollView::canScrollVertically() const
{
    return maximumContentOffset().y > minimumContentOffset().y || (bounces && alwaysBounceVertical);
}

void UIScrollView::stopScrolling()
{
    // Raising the generation disarms the pending timer, so the delegate hears no end for a move
    // that was cut short.
    if (_isDecelerating || _isAnimatingScroll)
        ++_scrollGeneration;
    _isDecelerating = false;
    _isAnimatingScroll = false;
}

void UIScrollView::panDidBegin()
{
    // Cleared first: if scrolling is disabled, the later changes and the end of this pan are then
    // ignored as well.
    _isPanActive = false;
    if (!scrollEnabled)
        return;
    auto protectedSelf = self<UIScrollView>();
    // A drag that catches a deceleration starts from its target, since the release already put the
    // offset there.
    stopScrolling();
    _isPanActive = true;
    _isTracking = true;
    _isDragging = true;
    _isAxisLocked = false;
    _dragAxis = DragAxis::Both;
    _dragStartOffset = contentOffset();
    if (auto delegate = this->delegate())
        delegate->scrollViewWillBeginDragging(*this);
    // The finger moves the content from where it stands once the delegate has heard of the drag: a delegate
    // may move it first (an endless strip re-centres itself).
    _dragStartOffset = contentOffset();
}

void UIScrollView::panDidChange(CGPoint translation)
{
    if (!_isPanActive || !isFinite(translation))
        return;
    bool horizontal = canScrollHorizontally();
    bool vertical = canScrollVertically();
    // The first translation other than zero picks the axis, which then holds until the next drag
    // begins. Content that moves in one direction needs no lock.
    if (directionalLockEnabled && horizontal && vertical && !_isAxisLocked && translation != CGPointZero) {
        _isAxisLocked = true;
        _dragAxis = std::abs(translation.x) > std::abs(translation.y) ? DragAxis::Horizontal : DragAxis::Vertical;
    }
    if (_dragAxis == DragAxis::Horizontal)
        vertical = false;
    if (_dragAxis == DragAxis::Vertical)
        horizontal = false;
    // The offset is worked out from the drag's start, not added up step by step: from 100, a
    // finger 30 points up (translation -30) gives 130. An axis that may not move keeps its present
    // value.
    auto offset = contentOffset();
    if (horizontal)
        offset.x = _dragStartOffset.x - translation.x;
    if (vertical)
        offset.y = _dragStartOffset.y - translation.y;
    if (!bounces)
        offset = clampedOffset(offset);
    setContentOffset(offset);
}

void UIScrollView::panDidEnd(CGPoint velocity)
{
    if (!_isPanActive)
        return;
    _isPanActive = false;
    auto protectedSelf = self<UIScrollView>();
    if (!isFinite(velocity))
        velocity = CGPointZero;
    // The platform reports the content's velocity in points per millisecond: the opposite of the finger's.
    CGPoint contentVelocity { canScrollHorizontally() && _dragAxis != DragAxis::Vertical ? -velocity.x / 1000 : 0,
        canScrollVertically() && _dragAxis != DragAxis::Horizontal ? -velocity.y / 1000 : 0 };
    auto target = targetOffsetForRelease(contentVelocity);
    if (auto delegate = this->delegate())
        delegate->scrollViewWillEndDragging(*this, contentVelocity, target);
    // The delegate may have changed the target. A value that is not finite falls back to the
    // current offset, and clamping brings either one within the content's range.
    target = isFinite(target) ? clampedOffset(target) : clampedOffset(contentOffset());

    _isTracking = false;
    _isDragging = false;
    // Also true for a release at rest when the content lies past an edge or between two pages. The
    // drag flags are already down here, so the delegate sees the drag as over.
    bool willDecelerate = target != contentOffset();
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndDragging(*this, willDecelerate);
    if (!willDecelerate)
        return;

    _isDecelerating = true;
    auto generation = ++_scrollGeneration;
    if (auto delegate = this->delegate())
        delegate->scrollViewWillBeginDecelerating(*this);
    // The delegate may have started or stopped a move in the callback above; that move then wins
    // and this release is given up.
    if (generation != _scrollGeneration)
        return;
    setContentOffset(target);
    // The faster axis sets the duration: 1 point per millisecond gives 0.3 + 0.2 = 0.5 seconds,
    // while 10 would give 2.3 and is held to 2.
    double speed = std::max(std::abs(contentVelocity.x), std::abs(contentVelocity.y));
    double seconds
        = std::min(decelerationMaximumSeconds, decelerationBaseSeconds + decelerationSecondsPerSpeed * speed);
    WeakRef<UIScrollView> weakSelf = protectedSelf;
    DispatchQueue::main()->after(seconds, [weakSelf, generation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->decelerationDidEnd(generation);
    });
}

CGPoint UIScrollView::targetOffsetForRelease(CGPoint velocity) const
{
    auto offset = contentOffset();
    auto minimum = minimumContentOffset();
    auto maximum = maximumContentOffset();
    if (pagingEnabled) {
        auto size = bounds().size;
        return { pagedOffset(offset.x, _dragStartOffset.x, velocity.x, size.width, minimum.x, maximum.x),
            pagedOffset(offset.y, _dragStartOffset.y, velocity.y, size.height, minimum.y, maximum.y) };
    }
    return clampedOffset(
        { offset.x + velocity.x * decelerationTravelPerSpeed, offset.y + velocity.y * decelerationTravelPerSpeed });
}

double UIScrollView::pagedOffset(
    double offset, double start, double velocity, double page, double minimum, double maximum) const
{
    // A view without size has no pages, and dividing by it would fail.
    if (page <= 0)
        return std::clamp(offset, minimum, maximum);
    // With pages of 320 and a drag from 0 to 100, the position is 0.31: a flick forward at 0.5
    // heads for page 1, a slow release rounds back to page 0.
    double position = offset / page;
    double target;
    if (velocity > pagingFlickSpeed)
        target = std::floor(position) + 1;
    else if (velocity < -pagingFlickSpeed)
        target = std::ceil(position) - 1;
    else
        target = std::round(position);
    // One drag turns at most one page: released slowly at 1000 after starting at 0, position 3.1
    // is held to page 1. The last clamp may stop short of a full page, as when the maximum is 480
    // and page 2 would lie at 640.
    double startPage = std::round(start / page);
    target = std::clamp(target, startPage - 1, startPage + 1);
    return std::clamp(target * page, minimum, maximum);
}

void UIScrollView::decelerationDidEnd(unsigned long long generation)
{
    if (generation != _scrollGeneration || !_isDecelerating)
        return;
    auto protectedSelf = self<UIScrollView>();
    // Cleared before the delegate is told, so that a new scroll started from the callback is not
    // undone afterwards.
    _isDecelerating = false;
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndDecelerating(*this);
}

void UIScrollView::scrollAnimationDidEnd(unsigned long long generation)
{
    if (generation != _scrollGeneration || !_isAnimatingScroll)
        return;
    auto protectedSelf = self<UIScrollView>();
    _isAnimatingScroll = false;
    if (auto delegate = this->delegate())
        delegate->scrollViewDidEndScrollingAnimation(*this);
}

void UIScrollView::encodeWithCoder(NSCoder& coder) const
{
    UIView::encodeWithCoder(coder);
    // The keys must match those that initWithCoder reads.
    coder.encodeSize(_contentSize, "contentSize");
    coder.encodeInsets(_contentInset, "contentInset");
    coder.encodeBool(showsHorizontalScrollIndicator, "showsHorizontalScrollIndicator");
    coder.encodeBool(showsVerticalScrollIndicator, "showsVerticalScrollIndicator");
    coder.encodeBool(scrollEnabled, "scrollEnabled");
    coder.encodeBool(pagingEnabled, "pagingEnabled");
    coder.encodeBool(bounces, "bounces");
}

void UIScrollView::initWithCoder(const NSCoder& coder)
{
    UIView::initWithCoder(coder);
    panGestureRecognizer();
    // Size and insets are written straight to the fields, so decoding does not notify observers as
    // setContentSize would.
    _contentSize = coder.decodeSize("contentSize");
    _contentInset = coder.decodeInsets("contentInset");
    showsHorizontalScrollIndicator = coder.decodeBool("showsHorizontalScrollIndicator", true);
    showsVerticalScrollIndicator = coder.decodeBool("showsVerticalScrollIndicator", true);
    scrollEnabled = coder.decodeBool("scrollEnabled", true);
    pagingEnabled = coder.decodeBool("pagingEnabled");
    bounces = coder.decodeBool("bounces", true);
}
