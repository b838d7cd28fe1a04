#pragma once

#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIView.h"

class MWTapDetectingImageView;
class MWTapDetectingView;
class UITouch;

// Told of the taps that end on a tap-detecting view, with the touch that ended them. Every method is optional.
class MWTapDetectingViewDelegate {
public:
    virtual ~MWTapDetectingViewDelegate() = default;
    virtual void viewSingleTapDetected(MWTapDetectingView&, const UITouch&) { }
    virtual void viewDoubleTapDetected(MWTapDetectingView&, const UITouch&) { }
    virtual void viewTripleTapDetected(MWTapDetectingView&, const UITouch&) { }
};

class MWTapDetectingImageViewDelegate {
public:
    virtual ~MWTapDetectingImageViewDelegate() = default;
    virtual void imageViewSingleTapDetected(MWTapDetectingImageView&, const UITouch&) { }
    virtual void imageViewDoubleTapDetected(MWTapDetectingImageView&, const UITouch&) { }
    virtual void imageViewTripleTapDetected(MWTapDetectingImageView&, const UITouch&) { }
};

// A plain view that reports single, double and triple taps by the tap count of a touch that ends on it, then
// passes the touches on up the responder chain. It takes touches from creation.
class MWTapDetectingView : public UIView {
    TULO_OBJECT(MWTapDetectingView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    WeakRef<MWTapDetectingViewDelegate> tapDelegate;
};

// The image view of a zooming page, reporting taps as MWTapDetectingView does.
class MWTapDetectingImageView : public TLBImageView {
    TULO_OBJECT(MWTapDetectingImageView, TLBImageView)
public:
    using TLBImageView::initWithFrame;
    void initWithFrame(const CGRect& frame) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    WeakRef<MWTapDetectingImageViewDelegate> tapDelegate;
};
