/*
 * Fills one full-width image view from the first picture of a floor. The row size and the image
 * frame use the same 90 to 320 ratio, so a 320 wide screen gives a row 90 high.
 */
#include "src/promotions/channel/TLQGSYSingleImageCell.h"

#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGSYSingleImageCell, TULO_CLASS_METHOD("getSizeWithModel:", [](const Values&) -> Value {
    return TLFQGSYBaseCell::sizeValue(TLQGSYSingleImageCell::getSizeWithModel(nullptr));
}))

CGSize TLQGSYSingleImageCell::getSizeWithModel(const Ref<NSObject>&)
{
    return CGSizeMake(screenWidth(), screenWidth() * 90 / 320);
}

void TLQGSYSingleImageCell::initSubviews()
{
    imgView = TLBImageView::getWithFrame(CGRectMake(0, 0, screenWidth(), screenWidth() * 90 / 320));
    contentView()->addSubview(imgView);
}

void TLQGSYSingleImageCell::handleModel(const Ref<NSObject>& model)
{
    TLFQGSYBaseCell::handleModel(model);
    auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!floor || !floor->floorPhotoTemplet)
        return;
    auto& photos = *floor->floorPhotoTemplet;
    // Floors with another row count, no pictures or a null first picture leave the image view
    // untouched; further pictures in the list are not read.
    if (photos.imgRowNum != 1 || photos.imgList.empty() || !photos.imgList.front())
        return;
    imgView->setImageURL(photos.imgList.front()->imageUrl);
}
