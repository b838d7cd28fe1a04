/*
 * Lays out two views of an attached picture, a small framed thumbnail and a larger preview with a
 * delete button, and passes their taps on. Each builds its subviews in initWithFrame, which must
 * run before an image is set, because the setters use those subviews directly. Taps go from the
 * button through a weakly held view to a weakly held delegate, and are dropped when either is
 * gone.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/AttachedPictureView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(AttachedPictureView)
TULO_REGISTER_CLASS(AttachedPictureCtrlView)

void AttachedPictureView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    thumbnail = std::make_shared<UIImageView>();
    // A 24-point picture inset by 3 on each side fills the middle of the 30-point button.
    thumbnail->initWithFrame(CGRect { { 3, 3 }, { 24, 24 } });
    addSubview(thumbnail);
    frameButton = UIButton::buttonWithType(UIButtonType::Custom);
    frameButton->setFrame(CGRect { { 0, 0 }, { 30, 30 } });
    frameButton->setImage(UIImage::imageNamed("composeImageFrame.png"), UIControlState::Normal);
    // The view owns the button, so a strong capture of the view here would keep both alive
    // forever.
    frameButton->addTarget(self(),
        [weakSelf = weakSelf<AttachedPictureView>()](UIControl& sender) {
            if (const auto self = weakSelf.lock())
                self->clicked(sender);
        },
        UIControlEvents::TouchUpInside);
    // Added after the thumbnail, so it lies on top and takes the taps meant for the picture as
    // well.
    addSubview(frameButton);
}

void AttachedPictureView::setAttachedImage(const Ref<UIImage>& image) { thumbnail->setImage(image); }

void AttachedPictureView::clicked(UIControl&)
{
    if (const auto target = delegate.lock())
        target->AttachedPictureViewClicked();
}

void AttachedPictureCtrlView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRect { { 3, 3 }, { side - 6, side - 6 } });
    picture->layer()->cornerRadius = 3;
    picture->setClipsToBounds(true);
    addSubview(picture);
    deleteButton = UIButton::buttonWithType(UIButtonType::Custom);
    // Centred on the view's top-left corner: 20 points wide from -10 puts half of it outside on
    // each axis.
    deleteButton->setFrame(CGRect { { -10, -10 }, { 20, 20 } });
    deleteButton->setImage(UIImage::imageNamed("composeImageDel.png"), UIControlState::Normal);
    deleteButton->accessibilityLabel = "composeImageDel";
    deleteButton->addTarget(self(),
        [weakSelf = weakSelf<AttachedPictureCtrlView>()](UIControl& sender) {
            if (const auto self = weakSelf.lock())
                self->deleteClicked(sender);
        },
        UIControlEvents::TouchUpInside);
    addSubview(deleteButton);
}

void AttachedPictureCtrlView::attachImage(const Ref<UIImage>& image)
{
    picture->setImage(image);
    // A null image clears the picture but leaves the frame from the last one.
    if (!image)
        return;
    auto size = image->size();
    if (size.width > side || size.height > side) {
        // The smaller ratio makes both sides fit. A 360 × 720 image gives min(0.5, 0.25) = 0.25
        // and becomes 90 × 180.
        const double scale = std::min(side / size.width, side / size.height);
        size = CGSize { size.width * scale, size.height * scale };
    }
    // Centres the result: 90 × 180 lands at (45, 0), and an unscaled 100 × 60 at (40, 60).
    picture->setFrame(CGRect { { (side - size.width) / 2, (side - size.height) / 2 }, size });
}

void AttachedPictureCtrlView::deleteClicked(UIControl&)
{
    if (const auto target = delegate.lock())
        target->picCtrlViewDelBtnClicked();
}
