#pragma once

#include "platform/ui/KeyValueObservers.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIView.h"

#include <string>
#include <string_view>

// What a scroll view tells its delegate. Every method is optional: the defaults do nothing, as the platform
// does for a delegate that lacks one.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;

    // After every change of the content offset, by program or by a drag.
    virtual void scrollViewDidScroll(UIScrollView&) { }
    virtual void scrollViewWillBeginDragging(UIScrollView&) { }
    // `velocity` in points per millisecond, positive where the offset grows (the content moves left or up).
    // The delegate may move the offset the content comes to rest at.
    virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint& targetContentOffset) { }
    virtual void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) { }
    virtual void scrollViewWillBeginDecelerating(UIScrollView&) { }
    virtual void scrollViewDidEndDecelerating(UIScrollView&) { }
    // After an animated setContentOffset (or an animated scroll to a row or item) has reached its end.
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView&) { }

    // Zooming. The view that zooms: nullptr (the default) keeps the scroll view from zooming.
    virtual Ref<UIView> viewForZoomingInScrollView(UIScrollView&) { return nullptr; }
    // Before a pinch or an animated zoom by program changes the scale.
    virtual void scrollViewWillBeginZooming(UIScrollView&, UIView* view) { }
    // After every change of the zoom scale.
    virtual void scrollViewDidZoom(UIScrollView&) { }
    // When a pinch lifts, or an animated zoom by program reaches its end, with the scale it rests at.
    virtual void scrollViewDidEndZooming(UIScrollView&, UIView* view, double scale) { }
};

// A view whose bounds origin (the content offset) moves over a larger content.
//
// Drags: the scroll view's pan recognizer moves the offset with the finger, one point per point (the pan's
// translation in the scroll view), also past the edges while `bounces` (without it the offset stays within
// them). The pan begins only while scrolling is enabled and the content can move along the drag's main axis
// (so a sideways strip inside a list leaves vertical drags to the list). When it begins the delegate hears
// willBeginDragging, then didScroll for each move. On release (with the pan's velocity) the
// delegate hears, in order: willEndDragging (with a writable target), didEndDragging (willDecelerate when the
// content still has to move), and when it does willBeginDecelerating, a didScroll as the content reaches the
// target at once, and didEndDecelerating when the platform clock reaches the end of the deceleration.
//
// Deceleration is deterministic. The free target lies velocity × 0.998 / (1 − 0.998) points (the platform's
// normal deceleration rate per millisecond) beyond the release offset, within the scrolling range; with
// paging it is the page the release heads for, at most one page from the page the drag began on. A
// deceleration lasts 0.3 s plus 0.2 s per point per millisecond of release speed (the faster axis), at most
// 2 s. Animated offsets reach their end at once too, and report didEndScrollingAnimation after
// scrollAnimationDuration. A new drag or an animated scroll ends a deceleration or animation in progress
// without its end call.
//
// Observers of "contentOffset" and "contentSize" hear every change with the old and new value, after the
// delegate's didScroll.
class UIScrollView : public UIView, public UIGestureRecognizerDelegate {
    TULO_OBJECT(UIScrollView, UIView)
public:
    // Seconds an animated change of the content offset takes.
    static constexpr double scrollAnimationDuration = 0.3;

    UIScrollView();
    ~UIScrollView() override;

    // Also attaches the scroll view's pan recognizer.
    void initWithFrame(const CGRect& frame) override;
    // The content size, inset, offset and scrolling flags; the pan recognizer is made anew.
    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;

    // Held weakly.
    Ref<UIScrollViewDelegate> delegate() const { return _delegate.lock(); }
    virtual void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate);

    // The bounds' origin. Not limited to the scrolling range when set by program, as on the platform.
    CGPoint contentOffset() const;
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    CGSize contentSize() const { return _contentSize; }
    virtual void setContentSize(CGSize size);
    // Extra scrolling room around the content; setting it leaves the offset where it is.
    UIEdgeInsets contentInset() const { return _contentInset; }
    virtual void setContentInset(const UIEdgeInsets& inset);

    // Stored only: nothing is drawn.
    UIEdgeInsets scrollIndicatorInsets;
    bool showsHorizontalScrollIndicator { true };
    bool showsVerticalScrollIndicator { true };
    bool scrollsToTop { true };

    // Read when a drag begins or ends: while false the pan does not begin.
    bool scrollEnabled { true };
    bool pagingEnabled { false };
    bool bounces { true };
    // An axis whose content fits still follows a drag when its flag is set (while `bounces`).
    bool alwaysBounceVertical { false };
    bool alwaysBounceHorizontal { false };
    // A drag that could move both ways moves only along the axis of its first movement.
    bool directionalLockEnabled { false };

    // A finger drags the content (from the pan's begin to its end).
    bool isTracking() const { return _isTracking; }
    bool isDragging() const { return _isDragging; }
    bool isDecelerating() const { return _isDecelerating; }

    // Zooming: the delegate's view for zooming takes a scale transform, lies with its scaled frame at the
    // content's origin, and gives the content its size. The scale stays within the range (nothing zooms while
    // the range is empty or the delegate names no view). Setting the scale keeps the middle of what shows of the
    // view at the middle of the bounds, within the scrolling range, so content smaller than the bounds zooms about
    // its own visible middle and stays in sight. Animated changes apply at once; the delegate hears
    // willBeginZooming at once and didEndZooming after zoomAnimationDuration on the platform clock.
    static constexpr double zoomAnimationDuration = 0.3;
    double minimumZoomScale { 1 };
    double maximumZoomScale { 1 };
    // Stored only: a pinch stops at the range's edges.
    bool bouncesZoom { true };
    double zoomScale() const { return _zoomScale; }
    void setZoomScale(double scale);
    void setZoomScale(double scale, bool animated);
    // Zooms so that the rectangle (in the zooming view's own coordinates) fills the bounds as far as the scale
    // range allows, and centres it.
    void zoomToRect(const CGRect& rect, bool animated);
    bool isZooming() const { return _isZooming; }
    bool isZoomBouncing() const { return false; }
    // What a two-finger pinch does: willBeginZooming, the scale times `factor` (clamped) about `centre` (the
    // bounds' coordinates), didZoom, didEndZooming. Nothing when the scroll view cannot zoom.
    void pinch(double factor, CGPoint centre);

    // The recognizer that drags the content; the scroll view owns it as one of its gesture recognizers and is
    // its delegate.
    Ref<UIPanGestureRecognizer> panGestureRecognizer();

    // Observes "contentOffset" or "contentSize". The observer is held weakly and its callback is dropped once
    // it has gone; the callback must not hold the observer strongly.
    void addObserver(const Ref<NSObject>& observer, std::string keyPath, KeyValueObservers::Callback callback);
    // An empty key path removes every observation of the observer.
    void removeObserver(const NSObject* observer, std::string_view keyPath = {});

    // Reports offset changes made through the bounds.
    void setBounds(const CGRect& bounds) override;

    // As the pan's delegate: the pan begins only while scrolling is enabled and the content can move along
    // the drag's main axis. Subclasses that override it call this for the scroll view's own pan.
    std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

protected:
    // The scrolling range: the smallest and largest offsets the content rests at.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    CGPoint clampedOffset(CGPoint offset) const;
    // Whether a drag moves the content along the axis.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;

private:
    enum class DragAxis { Both, Horizontal, Vertical };

    // The pan's action. `translation` is the finger's movement since it came down and `velocity` its speed
    // at release, in points and points per second of the scroll view (a finger moving up has a negative y
    // and scrolls the content down).
    void handlePan(UIPanGestureRecognizer& pan);
    void panDidBegin();
    void panDidChange(CGPoint translation);
    void panDidEnd(CGPoint velocity);

    void notifyOffsetChange(CGPoint oldOffset, CGPoint newOffset);
    // Ends a deceleration or scrolling animation in progress without its end call.
    void stopScrolling();
    CGPoint targetOffsetForRelease(CGPoint velocity) const;
    double pagedOffset(double offset, double start, double velocity, double page, double minimum, double maximum) const;
    void decelerationDidEnd(unsigned long long generation);
    void scrollAnimationDidEnd(unsigned long long generation);

    WeakRef<UIScrollViewDelegate> _delegate;
    KeyValueObservers _observers;
    Ref<UIPanGestureRecognizer> _panGestureRecognizer;
    CGSize _contentSize;
    UIEdgeInsets _contentInset;
    bool _isTracking { false };
    bool _isDragging { false };
    bool _isDecelerating { false };
    bool _isAnimatingScroll { false };
    bool _isPanActive { false };
    DragAxis _dragAxis { DragAxis::Both };
    bool _isAxisLocked { false };
    CGPoint _dragStartOffset;
    Ref<UIView> zoomingView();
    // Applies the scale to the view and puts the point of its own coordinates `contentPoint` at `anchor` (points
    // from the top left of the visible area), within the scrolling range.
    void applyZoomScale(UIView& view, double scale, CGPoint contentPoint, CGPoint anchor);
    // applyZoomScale with the delegate's willBeginZooming and, on the clock, didEndZooming when animated.
    void zoomAbout(UIView& view, double scale, CGPoint contentPoint, CGPoint anchor, bool animated);
    // A point of the content (the bounds' coordinates) in the zooming view's own coordinates.
    CGPoint pointOfZoomingView(const UIView& view, CGPoint point) const;
    void zoomAnimationDidEnd(unsigned long long generation);

    double _zoomScale { 1 };
    bool _isZooming { false };
    unsigned long long _zoomGeneration { 0 };
    // Counts started decelerations and animations, so that only the latest one's end is reported.
    unsigned long long _scrollGeneration { 0 };
};
