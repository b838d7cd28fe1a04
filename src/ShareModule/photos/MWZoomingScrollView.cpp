/*
 * Shows one photo fitted to its page, centres and zooms it, and reports the user's activity to a
 * weakly held host. initWithPhotoBrowser has to run first, as it makes the subviews the other
 * methods use without a null check. setPhoto leads to displayImage, which asks the host for the
 * image and either lays it out or runs the spinner until the host calls again. Taps on the photo
 * and on the view behind it end in the same two handlers, which start or cancel the host's delayed
 * actions.
 */
#include "src/ShareModule/photos/MWZoomingScrollView.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITouch.h"

#include <cmath>

TULO_REGISTER_CLASS(MWZoomingScrollView)
TULO_REGISTER_CLASS(MWZoomingScrollViewMovie)

namespace {

constexpr double maximumScale = 2;
constexpr double minimumScale = 1;

}

void MWZoomingScrollView::initWithPhotoBrowser(const WeakRef<MWZoomingPageHost>& browser)
{
    initWithFrame(CGRectZero);
    _photoBrowser = browser;
    auto me = self<MWZoomingScrollView>();

    // Added first, so it lies under the photo and catches the taps that land beside it.
    _tapView = std::make_shared<MWTapDetectingView>();
    _tapView->initWithFrame(bounds());
    _tapView->tapDelegate = std::static_pointer_cast<MWTapDetectingViewDelegate>(me);
    _tapView->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    _tapView->setBackgroundColor(UIColor::whiteColor());
    addSubview(_tapView);

    _photoImageView = std::make_shared<MWTapDetectingImageView>();
    _photoImageView->initWithFrame(CGRectZero);
    _photoImageView->tapDelegate = std::static_pointer_cast<MWTapDetectingImageViewDelegate>(me);
    _photoImageView->setBackgroundColor(UIColor::whiteColor());
    addSubview(_photoImageView);

    _spinner = std::make_shared<UIActivityIndicatorView>();
    _spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    _spinner->setHidesWhenStopped(true);
    _spinner->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin
            | UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleBottomMargin);
    addSubview(_spinner);

    setBackgroundColor(UIColor::whiteColor());
    setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(me));
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

    // The white set above is replaced only for black pages. The mode is read just this once:
    // setPhotoBrowser does not recolour the page.
    auto host = browser.lock();
    if (followsHostMode() && host && host->photoBrowserMode() == blackPagesMode) {
        setBackgroundColor(UIColor::blackColor());
        _photoImageView->setBackgroundColor(UIColor::blackColor());
        _tapView->setBackgroundColor(UIColor::blackColor());
    }
}

void MWZoomingScrollView::setPhoto(const Ref<MWPhoto>& photo)
{
    // The old image has to go first, because displayImage returns early while the image view still
    // holds one.
    _photoImageView->clearImage();
    _photo = photo;
    displayImage();
}

void MWZoomingScrollView::prepareForReuse()
{
    // This also stops the spinner. The zoom scale stays as it is until displayImage resets it for
    // the next photo.
    setPhoto(nullptr);
    if (_captionView)
        _captionView->removeFromSuperview();
    _captionView = nullptr;
}

Ref<UIImage> MWZoomingScrollView::imageToDisplay()
{
    auto host = _photoBrowser.lock();
    return host ? host->imageForPhoto(_photo) : nullptr;
}

Ref<UIImage> MWZoomingScrollViewMovie::imageToDisplay()
{
    // The host is asked first, since its call also starts the loading when it has no image yet.
    if (auto image = MWZoomingScrollView::imageToDisplay())
        return image;
    return photo() ? photo()->underlyingImage() : nullptr;
}

void MWZoomingScrollView::displayImage()
{
    // The host may call back into this page, or let go of it, during imageToDisplay.
    auto protectedSelf = self<MWZoomingScrollView>();
    if (!_photo || _photoImageView->image()) {
        _photoImageView->setHidden(false);
        _spinner->stopAnimating();
        return;
    }
    maximumZoomScale = maximumScale;
    minimumZoomScale = minimumScale;
    // The scale goes back to 1 before the photo is placed, since the sizes computed below are
    // unzoomed points.
    setZoomScale(minimumScale);
    setContentSize(CGSizeMake(0, 0));

    auto image = imageToDisplay();
    // A photo whose loading ends within the host's call has already been displayed through the host.
    if (_photoImageView->image())
        return;
    if (image) {
        _spinner->stopAnimating();
        _photoImageView->setImage(image);
        _photoImageView->setHidden(false);
        auto size = image->size();
        double screenWidth = ControlStyle::screenWidth();
        double width = 0;
        double height = 0;
        // A landscape or square photo fills the screen's width: 1000×500 on a 375-point screen
        // becomes 375×187.5. A portrait one fills the page's height unless that makes it too wide:
        // 600×900 on a 667-point page would be about 445 wide, so it becomes 375×562.5. An image
        // of no size takes the first branch, where the check on the width avoids dividing by zero.
        if (size.width >= size.height) {
            width = screenWidth;
            height = size.width > 0 ? width * size.height / size.width : 0;
        } else {
            height = frame().size.height;
            width = height * size.width / size.height;
            if (width > screenWidth) {
                width = screenWidth;
                height = width * size.height / size.width;
            }
        }
        _photoImageView->setFrame(CGRectMake(0, 0, width, height));
        setContentSize(CGSizeMake(width, height));
        setMaxMinZoomScalesForCurrentBounds();
    } else {
        _photoImageView->setHidden(true);
        _spinner->startAnimating();
    }
    setNeedsLayout();
}

void MWZoomingScrollView::displayImageFailure()
{
    // The image view still holds no image, so a later displayImage call asks the host again.
    _spinner->stopAnimating();
    _photoImageView->setHidden(false);
}

void MWZoomingScrollView::setMaxMinZoomScalesForCurrentBounds()
{
    maximumZoomScale = maximumScale;
    minimumZoomScale = minimumScale;
    setZoomScale(minimumScale);
    if (!_photoImageView->image())
        return;
    auto frame = _photoImageView->frame();
    frame.origin = CGPointMake(0, 0);
    // Only the size matters here; the layout requested below centres the photo again.
    _photoImageView->setFrame(frame);
    setNeedsLayout();
}

void MWZoomingScrollView::layoutSubviews()
{
    _tapView->setFrame(bounds());
    auto size = bounds().size;
    if (!_spinner->isHidden())
        _spinner->setCenter(CGPointMake(std::floor(size.width / 2), std::floor(size.height / 2)));
    UIScrollView::layoutSubviews();
    // The photo stays centred along each axis where it is smaller than the page.
    auto frame = _photoImageView->frame();
    auto centred = frame;
    // Rounded down to whole points: a 375×187.5 photo on a 375×667 page gets x 0 and y 239. A side
    // as large as the page or larger starts at 0, so that all of it can be scrolled to.
    centred.origin.x = frame.size.width < size.width ? std::floor((size.width - frame.size.width) / 2) : 0;
    centred.origin.y = frame.size.height < size.height ? std::floor((size.height - frame.size.height) / 2) : 0;
    // Writing the frame only when it moves keeps a layout pass that changes nothing from touching
    // the photo.
    if (!CGRectEqualToRect(centred, frame))
        _photoImageView->setFrame(centred);
}

Ref<UIView> MWZoomingScrollView::viewForZoomingInScrollView(UIScrollView&) { return _photoImageView; }

void MWZoomingScrollView::scrollViewWillBeginDragging(UIScrollView&)
{
    // The controls stay while the finger drags; scrollViewDidEndDragging starts the hiding delay
    // again.
    if (auto host = _photoBrowser.lock())
        host->cancelControlHiding();
}

void MWZoomingScrollView::scrollViewWillBeginZooming(UIScrollView&, UIView*)
{
    if (auto host = _photoBrowser.lock())
        host->cancelControlHiding();
}

void MWZoomingScrollView::scrollViewDidEndDragging(UIScrollView&, bool)
{
    if (auto host = _photoBrowser.lock())
        host->hideControlsAfterDelay();
}

void MWZoomingScrollView::viewSingleTapDetected(MWTapDetectingView& view, const UITouch& touch)
{
    handleSingleTap(touch.locationInView(view.self<UIView>()));
}

void MWZoomingScrollView::viewDoubleTapDetected(MWTapDetectingView& view, const UITouch& touch)
{
    handleDoubleTap(touch.locationInView(view.self<UIView>()));
}

void MWZoomingScrollView::imageViewSingleTapDetected(MWTapDetectingImageView& view, const UITouch& touch)
{
    handleSingleTap(touch.locationInView(view.self<UIView>()));
}

void MWZoomingScrollView::imageViewDoubleTapDetected(MWTapDetectingImageView& view, const UITouch& touch)
{
    handleDoubleTap(touch.locationInView(view.self<UIView>()));
}

void MWZoomingScrollView::handleSingleTap(CGPoint)
{
    // The delay gives a second tap time to cancel the toggle in handleDoubleTap.
    if (auto host = _photoBrowser.lock())
        host->performToggleControlsAfterDelay(singleTapDelay);
}

void MWZoomingScrollView::handleDoubleTap(CGPoint point)
{
    auto host = _photoBrowser.lock();
    // Drops the toggle queued by the first tap of this double tap. Every other delayed call of the
    // host goes with it, hence the new hideControlsAfterDelay at the end.
    if (host)
        host->cancelPreviousPerformRequests();
    // Repeated double taps go 1, 1.5, 2 and back to 1. The exact comparisons work because a double
    // holds these three values without rounding. A pinch that stopped elsewhere, say at 1.3, takes
    // the last branch, where the one-point rectangle asks for as much zoom as the limit allows
    // around the tapped point.
    double scale = zoomScale();
    if (scale == maximumZoomScale)
        setZoomScale(minimumZoomScale, true);
    else if (scale == minimumZoomScale)
        setZoomScale(minimumZoomScale + 0.5, true);
    else if (scale == minimumZoomScale + 0.5)
        setZoomScale(maximumZoomScale, true);
    else
        zoomToRect(CGRectMake(point.x, point.y, 1, 1), true);
    if (host)
        host->hideControlsAfterDelay();
}
