#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UIScrollView.h"

class UITapGestureRecognizer;

// What the picture viewer hears from one of its pages.
class TLDPTGDGoodsBigImageCellDelegate {
public:
    virtual ~TLDPTGDGoodsBigImageCellDelegate() = default;
    // A single one-finger tap: close the viewer.
    virtual void tapHiddenPhotoView() = 0;
};

// One page of the full-screen picture viewer: a picture zoomable from 1 to 3. A double tap zooms to twice (or
// back to half) around the tap, a two-finger tap zooms to half, a single tap that is no double tap closes the
// viewer.
class TLFPTGDGoodsBigImageCell : public UICollectionViewCell, public UIScrollViewDelegate {
    TULO_OBJECT(TLFPTGDGoodsBigImageCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    // Loads the picture; a zoomed page (a reused cell) returns to 1 at once.
    void setImageUrl(const std::string& url);

    Ref<UIView> viewForZoomingInScrollView(UIScrollView&) override;
    // Sets the scale again, a hundredth off and back, so the picture is laid out at its final scale.
    void scrollViewDidEndZooming(UIScrollView&, UIView* view, double scale) override;

    void handleSingleTap(UITapGestureRecognizer& recognizer);
    void handleDoubleTap(UITapGestureRecognizer& recognizer);
    void handleTwoFingerTap(UITapGestureRecognizer& recognizer);
    // The scroll view's size divided by the scale, centred on the point (the picture's coordinates).
    CGRect zoomRectForScale(double scale, CGPoint center) const;

    Ref<TLBScrollView> scrl_;
    Ref<TLBImageView> imgvGoods_;
    WeakRef<TLDPTGDGoodsBigImageCellDelegate> bigImageCellDelegate;
};
