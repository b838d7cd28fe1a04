/*
 * Shows an album thumbnail and sorts each tap into one of two actions. initWithFrame builds the
 * unticked mark and the tap recogniser, and tapped then either toggles the selection through
 * setIsSelect or asks the weakly held delegate for a preview. setIsSelect keeps the flag, the
 * picture and the label in step.
 */
#include "src/chat/core/TLFXiangCeImageView.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFXiangCeImageView)

void TLFXiangCeImageView::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    userInteractionEnabled = true;
    contentMode = UIViewContentMode::ScaleAspectFill;
    imgvMark = std::make_shared<UIImageView>();
    imgvMark->initWithFrame(CGRectMake(0, 0, 21, 20));
    // For a frame 100 wide the mark is centred at (87, 13), inside the 35-point corner that tapped
    // tests.
    imgvMark->setCenter(CGPointMake(frame.size.width - 13, 13));
    imgvMark->setImage(UIImage::imageNamed("ZXKF_weixuanzhong"));
    // The mark's picture name says whether the thumbnail is ticked.
    imgvMark->accessibilityLabel = "ZXKF_weixuanzhong";
    addSubview(imgvMark);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFXiangCeImageView>(), &TLFXiangCeImageView::tapped);
    addGestureRecognizer(tap);
}

void TLFXiangCeImageView::setIsSelect(bool isSelect)
{
    _isSelect = isSelect;
    if (isSelect)
        TLFZXKFEMRegistUtil::aninamtionShrink(imgvMark);
    std::string mark = isSelect ? "ZXKF_tupian_xuanzhong" : "ZXKF_weixuanzhong";
    imgvMark->setImage(UIImage::imageNamed(mark));
    imgvMark->accessibilityLabel = mark;
}

void TLFXiangCeImageView::tapped(UIGestureRecognizer& recognizer)
{
    auto protectedSelf = self<TLFXiangCeImageView>();
    auto point = recognizer.locationInView(self<UIView>());
    double width = bounds().size.width;
    // With a width of 100, a tap at (70, 10) is in the corner and one at (60, 10) asks for the
    // preview.
    bool isCorner = point.x >= width - cornerSize && point.x <= width && point.y >= 0 && point.y <= cornerSize;
    auto target = delegate.lock();
    if (isCorner) {
        // Flipped before the delegate is told, so isSelect() already gives the new value there.
        setIsSelect(!_isSelect);
        if (target)
            target->selectImageView(*this);
    } else if (target) {
        target->broseImageView(*this);
    }
}
