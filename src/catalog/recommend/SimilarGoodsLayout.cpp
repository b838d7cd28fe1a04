/*
 * Builds the views and texts that similar-goods rows and their section have in common. It keeps no
 * state: buildRow adds the views to a cell and returns references to them, so the caller can fill
 * in the real name, price and picture later. Prices go through priceText, which settles the
 * wording for goods without a usable price.
 */
#include "src/catalog/recommend/SimilarGoodsLayout.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace SimilarGoodsLayout {

RowViews buildRow(SBTableViewCell& cell)
{
    double width = ControlStyle::screenWidth();
    RowViews views;
    views.imageView = TLBImageView::getWithFrame(CGRectMake(15, 15, 60, 60));
    // The text starts at 90 and leaves 15 points free on the right, hence the width less 105: 215
    // points on a screen 320 wide.
    views.nameLabel = TLBLabel::getWithFrame(
        CGRectMake(90, 15, width - 105, 30), "商品名称", ControlStyle::darkGrey(), UIFont::fontWithName("Arial", 13));
    // Zero lifts the limit on lines, so a long name wraps within the label's height.
    views.nameLabel->numberOfLines = 0;
    views.priceLabel = TLBLabel::getWithFrame(
        CGRectMake(90, 58, width - 105, 20), "商品价格", ControlStyle::red(), UIFont::boldSystemFontOfSize(15));
    cell.contentView()->addSubview(views.imageView);
    cell.contentView()->addSubview(views.nameLabel);
    cell.contentView()->addSubview(views.priceLabel);
    return views;
}

std::string priceText(const Json& price)
{
    auto value = TLBMoneyCompute::amountOf(price);
    // For example, 12.5 becomes "¥ 12.50", while 0, -3 and "abc" give "暂无价格".
    if (value.isNaN() || !(value > Decimal::zero()))
        return "暂无价格";
    return "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(value);
}

Ref<UIView> sectionHeader()
{
    double width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 30));
    header->setBackgroundColor(UIColor::whiteColor());
    header->addSubview(TLBLabel::getWithFrame(
        CGRectMake(15, 0, 200, 30), "相似商品", ControlStyle::darkGrey(), UIFont::fontWithName("Arial", 13)));
    auto marker = std::make_shared<UIView>();
    marker->initWithFrame(CGRectMake(0, 7.5, 2, 15));
    marker->setBackgroundColor(ControlStyle::red());
    header->addSubview(marker);
    auto divider = std::make_shared<UIImageView>();
    // Half a point high from 29.5, so it ends exactly at the header's lower edge of 30.
    divider->initWithFrame(CGRectMake(0, 29.5, width, 0.5));
    // Without the picture the divider stays empty. The insets keep the top point and two points at
    // each side unstretched.
    if (auto image = UIImage::imageNamed("divider"))
        divider->setImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)));
    header->addSubview(divider);
    return header;
}

// For example, "A", "7" and 3 give "A-7-0_3".
std::string recommendPosition(const std::string& boxid, const std::string& groupID, long position)
{
    return boxid + "-" + groupID + "-0_" + std::to_string(position);
}

void styleDivider(SBTableViewCell& cell, const NSIndexPath& indexPath)
{
    cell.setFltCommonDividerX(0.5);
    cell.setIndexPath(indexPath);
}

}
