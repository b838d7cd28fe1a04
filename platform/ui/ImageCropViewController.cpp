/*
 * Shows a picture with a crop frame and reports the chosen part, or a cancel, to a delegate. An
 * init method stores the picture and sets cropRect in its pixels; viewDidLoad then builds the
 * views from back to front, and addCropFrame maps cropRect from pixels to points on the fitted
 * picture. The two buttons lead to crop and cancel, which tell the delegate and leave the view
 * itself in place. The picture must be set before the view loads, since the views are built from
 * it there.
 */
#include "platform/ui/ImageCropViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(ImageCropViewController)

namespace {

// The strip at the bottom kept for the buttons; the picture view is shortened by the same amount,
// so the two never overlap.
constexpr double cropBarHeight = 60; // Points.

}

void ImageCropViewController::initWithImage(const Ref<UIImage>& image)
{
    _originalImage = image;
    // Size is in points, so the scale turns it into pixels: 100 by 50 points at scale 2 gives a
    // rect of 200 by 100. Without an image cropRect keeps its value.
    if (image)
        cropRect = CGRectMake(0, 0, image->size().width * image->scale(), image->size().height * image->scale());
}

void ImageCropViewController::initWithSquareOf(const Ref<UIImage>& image)
{
    initWithImage(image);
    // A picture of 400 by 300 pixels gives a side of 300 and a rect at x 50, y 0.
    double side = std::min(cropRect.size.width, cropRect.size.height);
    cropRect = CGRectMake((cropRect.size.width - side) / 2, (cropRect.size.height - side) / 2, side, side);
}

void ImageCropViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    auto bounds = UIScreen::mainScreen()->bounds();
    view()->setBackgroundColor(UIColor::blackColor());
    // Added first so that it lies under the picture and the frame.
    if (blurredBackground && _originalImage) {
        auto backdrop = std::make_shared<UIImageView>();
        backdrop->initWithFrame(bounds);
        backdrop->contentMode = UIViewContentMode::ScaleAspectFill;
        backdrop->setImage(_originalImage);
        backdrop->setAlpha(0.3);
        view()->addSubview(backdrop);
    }
    _imageView = std::make_shared<UIImageView>();
    _imageView->initWithFrame(CGRectMake(0, 0, bounds.size.width, bounds.size.height - cropBarHeight));
    _imageView->contentMode = UIViewContentMode::ScaleAspectFit;
    _imageView->setImage(_originalImage);
    view()->addSubview(_imageView);
    // Needs _imageView with its frame set, and must follow its addSubview so that the shades and
    // the line lie on top of the picture.
    addCropFrame();

    auto makeButton = [&](const char* title, double x, void (ImageCropViewController::*action)(UIControl&)) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(CGRectMake(x, bounds.size.height - cropBarHeight, 80, cropBarHeight));
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        button->addTarget(self<ImageCropViewController>(), action, UIControlEvents::TouchUpInside);
        view()->addSubview(button);
    };
    makeButton("取消", 10, &ImageCropViewController::cancelTapped);
    // The button is 80 wide, so starting 90 from the right edge leaves the same margin of 10 as on
    // the left.
    makeButton("选取", bounds.size.width - 90, &ImageCropViewController::cropTapped);
}

// The frame where cropRect lies on the fitted picture, a white line round it and the picture outside it dimmed, so a
// person sees what "选取" keeps.
void ImageCropViewController::addCropFrame()
{
    if (!_originalImage || !_imageView)
        return;
    auto area = _imageView->frame();
    double pixelsAcross = _originalImage->size().width * _originalImage->scale();
    double pixelsDown = _originalImage->size().height * _originalImage->scale();
    // Guards the divisions below against an empty picture.
    if (pixelsAcross <= 0 || pixelsDown <= 0)
        return;
    // The smaller ratio is the one aspect fit uses. A picture of 640 by 480 in an area of 320 by
    // 420 gets 0.5, so it shows as 320 by 240, starting 90 below the top of the area.
    double scale = std::min(area.size.width / pixelsAcross, area.size.height / pixelsDown);
    CGRect picture = CGRectMake(area.origin.x + (area.size.width - pixelsAcross * scale) / 2,
        area.origin.y + (area.size.height - pixelsDown * scale) / 2, pixelsAcross * scale, pixelsDown * scale);
    // A cropRect reaching past the picture is cut to it, so no shade below gets a negative size
    // from an overhang.
    auto kept = CGRectIntersection(CGRectMake(picture.origin.x + cropRect.origin.x * scale,
                                       picture.origin.y + cropRect.origin.y * scale, cropRect.size.width * scale,
                                       cropRect.size.height * scale),
        picture);
    if (CGRectIsNull(kept) || CGRectIsEmpty(kept))
        return;
    auto dim = [&](const CGRect& rect) {
        if (rect.size.width <= 0 || rect.size.height <= 0)
            return;
        auto shade = std::make_shared<UIView>();
        shade->initWithFrame(rect);
        shade->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
        shade->userInteractionEnabled = false;
        view()->addSubview(shade);
    };
    // Strips above and below take the full width, those at the sides only the height of the kept
    // part. They do not overlap, which would darken the corners twice.
    dim(CGRectMake(picture.origin.x, picture.origin.y, picture.size.width, kept.origin.y - picture.origin.y));
    dim(CGRectMake(picture.origin.x, CGRectGetMaxY(kept), picture.size.width, CGRectGetMaxY(picture) - CGRectGetMaxY(kept)));
    dim(CGRectMake(picture.origin.x, kept.origin.y, kept.origin.x - picture.origin.x, kept.size.height));
    dim(CGRectMake(CGRectGetMaxX(kept), kept.origin.y, CGRectGetMaxX(picture) - CGRectGetMaxX(kept), kept.size.height));
    _frameView = std::make_shared<UIView>();
    _frameView->initWithFrame(kept);
    _frameView->userInteractionEnabled = false;
    _frameView->layer()->borderColor = UIColor::whiteColor();
    _frameView->layer()->borderWidth = 1;
    view()->addSubview(_frameView);
}

void ImageCropViewController::crop()
{
    if (!_originalImage)
        return;
    auto cropped = ImagePixels::croppedImage(*_originalImage, cropRect);
    if (!cropped)
        return;
    // The delegate may drop the last other reference to this controller during the call; this one
    // keeps it alive until the method returns.
    auto protectedSelf = self<ImageCropViewController>();
    if (auto listener = delegate.lock())
        listener->imageCropViewControllerDidCropImage(*this, cropped, cropRect);
}

void ImageCropViewController::cancel()
{
    // Held for the same reason as in crop: the listener is handed *this and may release its owner.
    auto protectedSelf = self<ImageCropViewController>();
    if (auto listener = delegate.lock())
        listener->imageCropViewControllerDidCancelCrop(*this);
}
