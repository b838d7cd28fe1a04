#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIViewController.h"

class ImageCropViewController;
class UIButton;
class UIImageView;

// What the crop view tells its delegate: the cropped picture with its rect (in the picture's pixels), or the
// user's cancel. The delegate takes the view away.
class ImageCropViewControllerDelegate {
public:
    virtual ~ImageCropViewControllerDelegate() = default;
    virtual void imageCropViewControllerDidCropImage(
        ImageCropViewController&, const Ref<UIImage>& croppedImage, const CGRect& cropRect)
    {
    }
    virtual void imageCropViewControllerDidCancelCrop(ImageCropViewController&) { }
};

// The image-crop view: the picture fitted on black (over a dimmed, blurred copy when asked) with the crop frame drawn
// over it, the picture outside it dimmed, and the buttons "取消" and "选取". The frame starts on the whole picture,
// or on its middle square for a square crop (an avatar); the person's moves and pinches set `cropRect` (the UI driver
// and the runner set it straight). Main thread.
class ImageCropViewController : public UIViewController {
    TULO_OBJECT(ImageCropViewController, UIViewController)
public:
    void initWithImage(const Ref<UIImage>& image);
    // Crops a square: the frame starts on the picture's middle square, the largest it holds.
    void initWithSquareOf(const Ref<UIImage>& image);

    const Ref<UIImage>& originalImage() const { return _originalImage; }
    // In the picture's pixels; cut to the picture when cropping.
    CGRect cropRect;
    bool blurredBackground { false };
    WeakRef<ImageCropViewControllerDelegate> delegate;

    // "选取": the part of the picture inside cropRect to the delegate; nothing when it holds no pixel.
    void crop();
    // "取消".
    void cancel();

    void viewDidLoad() override;

private:
    void cropTapped(UIControl&) { crop(); }
    void cancelTapped(UIControl&) { cancel(); }
    void addCropFrame();

    Ref<UIImage> _originalImage;
    Ref<UIImageView> _imageView;
    Ref<UIView> _frameView;
};
