#include "platform/ui/ImageCropViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(ImageCropViewController)

namespace {

constexpr double cropBarHeight = 60; // Points.

}

void ImageCropViewController::initWithImage(const Ref<UIImage>& image)
{
    _originalImage = image;
    if (image)
        cropRect = CGRectMake(0, 0, image->size().width * image->scale(), image->size().height * image->scale());
}

void ImageCropViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    auto bounds = UIScreen::mainScreen()->bounds();
    view()->setBackgroundColor(UIColor::blackColor());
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

    auto makeButton = [&](const char* title, double x, void (ImageCropViewController::*action)(UIControl&)) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(CGRectMake(x, bounds.size.height - cropBarHeight, 80, cropBarHeight));
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        button->addTarget(self<ImageCropViewController>(), action, UIControlEvents::TouchUpInside);
        view()->addSubview(button);
    };
    makeButton("取消", 10, &ImageCropViewController::cancelTapped);
    makeButton("选取", bounds.size.width - 90, &ImageCropViewController::cropTapped);
}

void ImageCropViewController::crop()
{
    if (!_originalImage)
        return;
    auto cropped = ImagePixels::croppedImage(*_originalImage, cropRect);
    if (!cropped)
        return;
    auto protectedSelf = self<ImageCropViewController>();
    if (auto listener = delegate.lock())
        listener->imageCropViewControllerDidCropImage(*this, cropped, cropRect);
}

void ImageCropViewController::cancel()
{
    auto protectedSelf = self<ImageCropViewController>();
    if (auto listener = delegate.lock())
        listener->imageCropViewControllerDidCancelCrop(*this);
}
