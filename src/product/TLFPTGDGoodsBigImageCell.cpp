/*
 * Shows one picture inside a zooming scroll view and turns taps into zoom changes or a request to
 * close. initWithFrame builds the scroll view, the picture that it zooms and three tap recognizers
 * on that picture; setImageUrl then fills the page and can be called again when the page is
 * reused. The double and two-finger taps go through zoomRectForScale, which turns a scale and a
 * touch point into the rectangle to show. A single tap goes to the delegate, which is held weakly.
 */
#include "src/product/TLFPTGDGoodsBigImageCell.h"

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFPTGDGoodsBigImageCell)

namespace {

constexpr double bigImageMaximumZoom = 3;
// Nudged past the final scale and back when a zoom ends.
constexpr double bigImageRelayoutNudge = 0.01;

}

void TLFPTGDGoodsBigImageCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    auto me = self<TLFPTGDGoodsBigImageCell>();
    scrl_ = TLBScrollView::getWithFrame(bounds(), me);
    scrl_->setBackgroundColor(UIColor::clearColor());
    scrl_->minimumZoomScale = 1;
    scrl_->maximumZoomScale = bigImageMaximumZoom;
    scrl_->showsHorizontalScrollIndicator = false;
    scrl_->showsVerticalScrollIndicator = false;
    scrl_->setZoomScale(1);
    contentView()->addSubview(scrl_);

    imgvGoods_ = TLBImageView::getWithFrame(bounds());
    imgvGoods_->setIsShowLoading(true);
    imgvGoods_->setIsShowPlaceholderImg(false);
    imgvGoods_->setErrorImage(UIImage::imageNamed("common_logo_320_hui"));
    imgvGoods_->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgvGoods_->userInteractionEnabled = true;
    scrl_->addSubview(imgvGoods_);

    auto singleTap = std::make_shared<UITapGestureRecognizer>();
    singleTap->initWithTarget(me, &TLFPTGDGoodsBigImageCell::handleSingleTap);
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->initWithTarget(me, &TLFPTGDGoodsBigImageCell::handleDoubleTap);
    doubleTap->numberOfTapsRequired = 2;
    auto twoFingerTap = std::make_shared<UITapGestureRecognizer>();
    twoFingerTap->initWithTarget(me, &TLFPTGDGoodsBigImageCell::handleTwoFingerTap);
    twoFingerTap->numberOfTouchesRequired = 2;
    // Without this wait the first touch of a double tap would count as a single tap and close the
    // viewer. The price is a short delay before a real single tap is reported.
    singleTap->requireGestureRecognizerToFail(doubleTap);
    imgvGoods_->addGestureRecognizer(singleTap);
    imgvGoods_->addGestureRecognizer(doubleTap);
    imgvGoods_->addGestureRecognizer(twoFingerTap);
}

void TLFPTGDGoodsBigImageCell::setImageUrl(const std::string& url)
{
    imgvGoods_->setImageURL(url);
    if (scrl_->zoomScale() != 1)
        scrl_->setZoomScale(1, false);
}

Ref<UIView> TLFPTGDGoodsBigImageCell::viewForZoomingInScrollView(UIScrollView&) { return imgvGoods_; }

void TLFPTGDGoodsBigImageCell::scrollViewDidEndZooming(UIScrollView& scrollView, UIView*, double scale)
{
    scrollView.setZoomScale(scale + bigImageRelayoutNudge, false);
    scrollView.setZoomScale(scale, false);
}

void TLFPTGDGoodsBigImageCell::handleSingleTap(UITapGestureRecognizer&)
{
    // Keeps the page alive through the call, because closing the viewer can release its pages.
    auto protectedSelf = self<TLFPTGDGoodsBigImageCell>();
    if (auto delegate = bigImageCellDelegate.lock())
        delegate->tapHiddenPhotoView();
}

void TLFPTGDGoodsBigImageCell::handleDoubleTap(UITapGestureRecognizer& recognizer)
{
    double zoom = scrl_->zoomScale();
    // At rest 1 becomes 2. A page pinched to 3 goes to 1.5, and one at 1.5 asks for 0.75, which
    // lies under the minimum of 1 set in initWithFrame.
    double scale = zoom == 1 ? zoom * 2 : zoom / 2;
    scrl_->zoomToRect(zoomRectForScale(scale, recognizer.locationInView(imgvGoods_)), true);
}

void TLFPTGDGoodsBigImageCell::handleTwoFingerTap(UITapGestureRecognizer& recognizer)
{
    double scale = scrl_->zoomScale() / 2;
    scrl_->zoomToRect(zoomRectForScale(scale, recognizer.locationInView(imgvGoods_)), true);
}

CGRect TLFPTGDGoodsBigImageCell::zoomRectForScale(double scale, CGPoint center) const
{
    // With a frame of 400 by 800 and a scale of 2 the rectangle is 200 by 400; a touch at (150,
    // 300) puts its origin at (50, 100). The scale must not be zero.
    auto size = scrl_->frame().size;
    double width = size.width / scale;
    double height = size.height / scale;
    return CGRectMake(center.x - width / 2, center.y - height / 2, width, height);
}
