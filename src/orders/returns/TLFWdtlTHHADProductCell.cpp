/*
 * Lays out the item row and fills it from the product model. initWithStyle creates the four
 * controls at fixed places; setModelProduct then stores the model and calls updateViews, which
 * takes the base info of the first entry in returnItemList and writes it into them. The controls
 * have to exist by then, so a model may be set only after initWithStyle.
 */
#include "src/orders/returns/TLFWdtlTHHADProductCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFWdtlTHHADProductCell)

namespace {

}

void TLFWdtlTHHADProductCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 15, 60, 60));
    imgvProduct->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
    imgvProduct->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    contentView()->addSubview(imgvProduct);
    // The text column starts 9 points right of the picture, at 15 + 60 + 9 = 84; on a 375-point
    // screen the name is 375 - 84 - 15 = 276 wide.
    auto x = CGRectGetMaxX(imgvProduct->frame()) + 9;
    labProductName = TLBLabel::getWithFrame(
        CGRectMake(x, 15, width - x - 15, 2 * THHLineHeight(12)), "", dark, UIFont::systemFontOfSize(12));
    labProductName->numberOfLines = 2;
    contentView()->addSubview(labProductName);
    // Measured from the two-line frame of the name, so the price keeps its place when the name
    // fills one line.
    auto y = CGRectGetMaxY(labProductName->frame()) + 18;
    labProductPrice
        = TLBLabel::getWithFrame(CGRectMake(x, y, 114, THHLineHeight(13)), "", dark, UIFont::systemFontOfSize(13));
    contentView()->addSubview(labProductPrice);
    auto right = CGRectGetMaxX(labProductPrice->frame());
    labProductNum = TLBLabel::getWithFrame(
        CGRectMake(right, y, width - right - 15, THHLineHeight(13)), "", dark, UIFont::systemFontOfSize(13));
    contentView()->addSubview(labProductNum);
}

void TLFWdtlTHHADProductCell::setModelProduct(const Ref<TLMWdtlTHHApplyDetailProductOverall>& model)
{
    modelProduct = model;
    updateViews();
}

void TLFWdtlTHHADProductCell::updateViews()
{
    // An empty list or a null first entry is passed over before its base info is read.
    if (modelProduct && !modelProduct->returnItemList.empty() && modelProduct->returnItemList[0])
        modelProductUtil = modelProduct->returnItemList[0]->returnItemBaseInfo;
    auto unit = modelProductUtil;
    imgvProduct->setImageURL(unit ? unit->imageurl : std::string());
    labProductName->setText(unit ? unit->prodName : std::string());
    // An empty price or quantity blanks its label, so no bare currency sign or "x" is shown; a
    // quantity of "2" gives "x2".
    labProductPrice->setText(unit && !unit->salePrice.empty() ? "售价：￥" + unit->salePrice : std::string());
    labProductNum->setText(unit && !unit->quantity.empty() ? "x" + unit->quantity : std::string());
}
