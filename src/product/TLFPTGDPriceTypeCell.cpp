/*
 * Shows the badge and short text of an inventory item's price type in a row 20 high. The icon and
 * label are created once, then handleData fills them and moves the label to follow the badge's
 * width. The height does not depend on the data.
 */
#include "src/product/TLFPTGDPriceTypeCell.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDPriceTypeCell)

namespace {

constexpr double priceTypeRowHeight = 20;

}

void TLFPTGDPriceTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    imgvIcon_ = std::make_shared<UIImageView>();
    imgvIcon_->initWithFrame(CGRectMake(10, 0, 57, 14));
    contentView()->addSubview(imgvIcon_);
    double x = CGRectGetMaxX(imgvIcon_->frame()) + 5;
    labPriceTypeDesc_ = TLBLabel::getWithFrame(CGRectMake(x, 0, ControlStyle::screenWidth() - x - 10, 14), "",
        ControlStyle::red(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labPriceTypeDesc_);
}

void TLFPTGDPriceTypeCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto item = std::dynamic_pointer_cast<TLMPTGDInventoryItemInfo>(data);
    // A null item, another model class or another price type matches neither branch, so the
    // earlier badge and text stay.
    if (item && item->skuPriceType == 1) {
        imgvIcon_->setImage(UIImage::imageNamed("goodListPromoType_2"));
        labPriceTypeDesc_->setText(item->mobilePriceRatio);
    } else if (item && item->skuPriceType == 6) {
        imgvIcon_->setImage(UIImage::imageNamed("common_tag_huiyuanjia"));
        // Clears a ratio that a reused cell may still show.
        labPriceTypeDesc_->setText("");
    }
    auto icon = imgvIcon_->frame();
    // Without an image the icon keeps its width. A 57 wide badge puts the text at 10 + 57 + 5 =
    // 72.
    if (auto image = imgvIcon_->image())
        icon.size.width = image->size().width;
    imgvIcon_->setFrame(icon);
    auto text = labPriceTypeDesc_->frame();
    text.origin.x = CGRectGetMaxX(icon) + 5;
    labPriceTypeDesc_->setFrame(text);
}

double TLFPTGDPriceTypeCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = priceTypeRowHeight;
    return fltCellHeight;
}
