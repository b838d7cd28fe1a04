/*
 * Shows one picture of the form with a caption and an arrow. Each uploadCell call resets the
 * picture to the stock image, starts loading the new address and lets the load's outcome replace
 * it later.
 */
#include "src/checkout/subsidy/TLCJNZiGeRenZhengUploadCell.h"

#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCJNZiGeRenZhengUploadCell)

Ref<TLCJNZiGeRenZhengUploadCell> TLCJNZiGeRenZhengUploadCell::zgrzUploadCell(UITableView& tableView)
{
    auto cell = reusableCell<TLCJNZiGeRenZhengUploadCell>(tableView, "TLCJNZiGeRenZhengUploadCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

// The controls share the centre line at 46 points: the picture spans 15 to 77, the caption 39 to
// 53 and the arrow 41.5 to 50.5. Moving one means moving the others.
void TLCJNZiGeRenZhengUploadCell::makeSubviews()
{
    if (imgvFile)
        return;
    auto width = DeviceProfile::shared().screenWidth;
    imgvFile = TLBImageView::getWithFrame(CGRectMake(15, 15, 100, 62), UIImage::imageNamed("pic"));
    imgvFile->setPlaceholderImage(UIImage::imageNamed("pic"));
    labUploadDesc = TLBLabel::getWithFrame(CGRectMake(125, 39, width - 147, 14));
    labUploadDesc->setFont(UIFont::systemFontOfSize(14));
    labUploadDesc->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    labUploadDesc->setTextAlignment(NSTextAlignment::Right);
    imgvArrow
        = TLBImageView::getWithFrame(CGRectMake(width - 15, 41.5, 5, 9), UIImage::imageNamed("icon_jiantou_xiao"));
    contentView()->addSubview(imgvFile);
    contentView()->addSubview(labUploadDesc);
    contentView()->addSubview(imgvArrow);
}

void TLCJNZiGeRenZhengUploadCell::uploadCell(
    const std::string& base, const std::string& path, const std::string& caption)
{
    makeSubviews();
    // The parts are joined as they stand, so any slash between them must already be in one of
    // them.
    _pictureURL = base + path;
    // The load may finish after the cell is gone. A weak reference lets the callbacks do nothing
    // then, and keeps the image view from owning itself through them.
    auto weakFile = WeakRef<TLBImageView>(imgvFile);
    // A reused cell still holds its former picture, which would otherwise stay visible during the
    // load.
    imgvFile->setImage(UIImage::imageNamed("pic"));
    imgvFile->setImageURL(
        _pictureURL,
        [weakFile](const Ref<UIImage>& image) {
            if (auto file = weakFile.lock()) {
                file->setImage(image);
                // Fits the whole picture into 100 by 62 without cropping: one of 400 by 300 is
                // drawn at about 83 by 62.
                file->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
            }
        },
        [weakFile](const Error&) {
            if (auto file = weakFile.lock()) {
                file->setImage(UIImage::imageNamed("pic"));
                file->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
            }
        });
    labUploadDesc->setText(caption);
    imgvArrow->setHidden(false);
}
