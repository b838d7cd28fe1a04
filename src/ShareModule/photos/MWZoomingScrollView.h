#pragma once

#include "src/ShareModule/photos/MWTapDetectingView.h"

#include "platform/ui/UIScrollView.h"

class MWCaptionView;
class MWPhoto;
class UIActivityIndicatorView;

// What a zooming page asks of the viewer that made it (the page does not own its host).
class MWZoomingPageHost {
public:
    virtual ~MWZoomingPageHost() = default;
    // The photo's image when it is loaded; otherwise starts its loading and answers nothing.
    virtual Ref<UIImage> imageForPhoto(const Ref<MWPhoto>& photo) = 0;
    virtual void cancelControlHiding() = 0;
    virtual void hideControlsAfterDelay() = 0;
    // Runs the host's single-tap action after the delay (seconds), unless cancelPreviousPerformRequests comes first.
    virtual void performToggleControlsAfterDelay(double seconds) = 0;
    // Drops every delayed call aimed at the host.
    virtual void cancelPreviousPerformRequests() = 0;
    // The host's look: 2 gives black pages.
    virtual long long photoBrowserMode() const = 0;
};

// One screen-wide page of the photo viewers: a scroll view that fits one photo to the screen, zooms it between 1×
// and 2×, cycles the zoom on double taps and hands single taps to its host 0.2 s later. A spinner runs while the
// photo loads. Main thread only.
class MWZoomingScrollView : public UIScrollView,
                            public UIScrollViewDelegate,
                            public MWTapDetectingViewDelegate,
                            public MWTapDetectingImageViewDelegate {
    TULO_OBJECT(MWZoomingScrollView, UIScrollView)
public:
    static constexpr double singleTapDelay = 0.2;
    static constexpr long long blackPagesMode = 2;

    virtual void initWithPhotoBrowser(const WeakRef<MWZoomingPageHost>& browser);

    const Ref<MWPhoto>& photo() const { return _photo; }
    // Clears the image shown and displays the photo (or nothing).
    void setPhoto(const Ref<MWPhoto>& photo);
    // Forgets the photo and takes the caption view away.
    void prepareForReuse();
    // The host calls these when the photo's loading has ended.
    void displayImage();
    void displayImageFailure();
    void setMaxMinZoomScalesForCurrentBounds();

    const Ref<MWCaptionView>& captionView() const { return _captionView; }
    void setCaptionView(const Ref<MWCaptionView>& captionView) { _captionView = captionView; }
    Ref<MWZoomingPageHost> photoBrowser() const { return _photoBrowser.lock(); }
    void setPhotoBrowser(const WeakRef<MWZoomingPageHost>& browser) { _photoBrowser = browser; }

    const Ref<MWTapDetectingImageView>& photoImageView() const { return _photoImageView; }
    const Ref<MWTapDetectingView>& tapView() const { return _tapView; }
    const Ref<UIActivityIndicatorView>& spinner() const { return _spinner; }

    void layoutSubviews() override;
    Ref<UIView> viewForZoomingInScrollView(UIScrollView&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewWillBeginZooming(UIScrollView&, UIView*) override;
    void scrollViewDidEndDragging(UIScrollView&, bool) override;
    void viewSingleTapDetected(MWTapDetectingView& view, const UITouch& touch) override;
    void viewDoubleTapDetected(MWTapDetectingView& view, const UITouch& touch) override;
    void imageViewSingleTapDetected(MWTapDetectingImageView& view, const UITouch& touch) override;
    void imageViewDoubleTapDetected(MWTapDetectingImageView& view, const UITouch& touch) override;

    // The page's tap actions, with the point in the tapped view's own coordinates.
    void handleSingleTap(CGPoint point);
    void handleDoubleTap(CGPoint point);

protected:
    // The image to show: the host's answer; the display screen's page falls back to the photo's own image.
    virtual Ref<UIImage> imageToDisplay();
    // Whether the page takes its colours from the host's mode; the display screen's page never asks.
    virtual bool followsHostMode() const { return true; }

private:
    WeakRef<MWZoomingPageHost> _photoBrowser;
    Ref<MWPhoto> _photo;
    Ref<MWCaptionView> _captionView;
    Ref<MWTapDetectingView> _tapView;
    Ref<MWTapDetectingImageView> _photoImageView;
    Ref<UIActivityIndicatorView> _spinner;
};

// The photo display screen's page: stays white, and shows the photo's own image when the host has none to give.
class MWZoomingScrollViewMovie : public MWZoomingScrollView {
    TULO_OBJECT(MWZoomingScrollViewMovie, MWZoomingScrollView)
protected:
    Ref<UIImage> imageToDisplay() override;
    bool followsHostMode() const override { return false; }
};
