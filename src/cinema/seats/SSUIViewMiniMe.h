#pragma once

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

class NSTimer;
class UIControl;
class UIImage;
class UIImageView;
class UILongPressGestureRecognizer;
class UITapGestureRecognizer;
class SSUIViewMiniMe;

// What the seat map hears of its viewport; every call is optional.
class SSUIViewMiniMeDelegate {
public:
    virtual ~SSUIViewMiniMeDelegate() = default;
    virtual void enlargedViewWillBeginDragging(SSUIViewMiniMe&, UIScrollView&) { }
    virtual void enlargedViewDidScroll(SSUIViewMiniMe&, UIScrollView&) { }
    virtual void enlargedViewDidEndDragging(SSUIViewMiniMe&, UIScrollView&, bool decelerate) { }
    virtual void enlargedViewWillBeginDecelerating(SSUIViewMiniMe&, UIScrollView&) { }
    virtual void enlargedViewDidEndDecelerating(SSUIViewMiniMe&, UIScrollView&) { }
    virtual void enlargedViewScrollViewDidZoom(SSUIViewMiniMe&, UIScrollView&) { }
};

// The seat map's zoomable viewport, with a small picture of the whole hall in the top right corner whose red frame
// marks what the viewport shows. The picture is rendered again only after taps, never while scrolling. Main thread.
class SSUIViewMiniMe : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(SSUIViewMiniMe, UIView)
public:
    // Only the frame's height is used (the viewport's height); the ratio argument is not used: the view fits its
    // own. A canvas of no width gives a bare view.
    void initWithView(const Ref<UIView>& zoomed, int unusedRatio, const CGRect& frame,
        const WeakRef<SSUIViewMiniMeDelegate>& delegate);
    using UIView::initWithFrame;

    // Shows the overview for two seconds unless a timed showing runs.
    void showSmallMap();
    void hiddenSmallMapView();
    // Fades the overview out.
    void hiddenSmallMap(NSTimer& timer);
    void updateMiniMe();
    static Ref<UIImage> captureScreen(const UIView& view);

    void tapAction(UITapGestureRecognizer& recognizer);
    void holdAction(UILongPressGestureRecognizer& recognizer);
    // Touching the overview jumps back to the hall's top left corner.
    void dragBegan(UIControl& sender);

    Ref<UIView> viewForZoomingInScrollView(UIScrollView&) override { return zoomedView.lock(); }
    void scrollViewDidScroll(UIScrollView& scroll) override;
    void scrollViewDidZoom(UIScrollView& scroll) override;
    void scrollViewWillBeginDragging(UIScrollView& scroll) override;
    void scrollViewDidEndDragging(UIScrollView& scroll, bool decelerate) override;
    void scrollViewWillBeginDecelerating(UIScrollView& scroll) override;
    void scrollViewDidEndDecelerating(UIScrollView& scroll) override;

    WeakRef<SSUIViewMiniMeDelegate> delegate;
    WeakRef<UIView> zoomedView;
    Ref<UIScrollView> scrollView;
    float ratio { 1 };
    Ref<UIView> miniMe;
    Ref<UIImageView> miniMeImageView;
    Ref<UIView> miniMeIndicator;
    bool isMapShowing { false };

private:
    void updateIndicator();

    Ref<NSTimer> _hideTimer;
};
