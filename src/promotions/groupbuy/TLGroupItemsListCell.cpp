/*
 * Builds the compact group-buy row and fills it from one JSON record. The views are created once
 * and kept as members, so a fill needs no tag lookups; after setDataDict a reused row must still
 * be given updateViews to show the new record. The name and price have fixed tops, and from the
 * price down each part is placed from the frame of an earlier one: price, badge, joined count,
 * shop mark. The order of the steps in the fill is therefore part of the layout.
 */
#include "src/promotions/groupbuy/TLGroupItemsListCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/GroupItemsCellSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLGroupItemsListCell)

namespace {

// The frame is left empty because most of these labels depend on the record's text; those with a
// known place get their frame in buildViews.
Ref<UILabel> listLabel(double fontSize, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}

// The record is stored before the fill reads it, and the views exist before the fill touches them;
// updateViews uses the members without null checks, so it must not run ahead of buildViews.
void TLGroupItemsListCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Json& record)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setDataDict(record);
    buildViews();
    updateViews();
}

void TLGroupItemsListCell::buildViews()
{
    double width = GroupBuySupport::screenWidth();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    thumbImageView = TLBImageView::getTypeI20WithFrame(CGRectMake(10, 12, 75, 75));
    thumbImageView->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    contentView()->addSubview(thumbImageView);
    // The overlay matches the 75-point picture and uses its coordinates, because updateViews
    // attaches it to the picture and not to the row. Until then only the member holds it.
    imagePlaceView = std::make_shared<UIView>();
    imagePlaceView->initWithFrame(CGRectMake(0, 0, 75, 75));
    imagePlaceView->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    stateLabel = listLabel(16, UIColor::whiteColor());
    stateLabel->setFrame(CGRectMake(0, 0, 75, 75));
    stateLabel->setTextAlignment(NSTextAlignment::Center);
    imagePlaceView->addSubview(stateLabel);
    // Also a child of the picture, attached only for marked goods. The negative origin lets the
    // ribbon stick out 3.5 points beyond the picture's top left corner.
    firstReleaseView = std::make_shared<UIImageView>();
    firstReleaseView->initWithFrame(CGRectMake(-3.5, -3.5, 40, 40));
    firstReleaseView->setImage(UIImage::imageNamed("tuan_shoufa"));

    skuNameLabel = listLabel(13, ControlStyle::rgbColor(51, 51, 51));
    skuNameLabel->numberOfLines = 2;
    skuNameLabel->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    skuNameLabel->setFrame(CGRectMake(100, 12, width - 110, 35));
    contentView()->addSubview(skuNameLabel);
    groupPriceLabel = listLabel(17, ControlStyle::rgbColor(239, 48, 48));
    contentView()->addSubview(groupPriceLabel);
    auto grey = GroupBuySupport::hexColor("c8c7cc");
    originPriceLabel = listLabel(11, grey);
    contentView()->addSubview(originPriceLabel);
    line = std::make_shared<UIView>();
    line->initWithFrame(CGRectZero);
    line->setBackgroundColor(grey);
    contentView()->addSubview(line);
    kuanShiLabel = listLabel(10, UIColor::whiteColor());
    kuanShiLabel->setTextAlignment(NSTextAlignment::Center);
    kuanShiLabel->layer()->cornerRadius = 2;
    kuanShiLabel->layer()->masksToBounds = true;
    contentView()->addSubview(kuanShiLabel);
    boughtNumLabel
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(11));
    contentView()->addSubview(boughtNumLabel);
    ziYinImageView = std::make_shared<UIImageView>();
    ziYinImageView->initWithFrame(CGRectZero);
    ziYinImageView->setImage(UIImage::imageNamed("icon_dianpu"));
    contentView()->addSubview(ziYinImageView);
    seperaterLineView = std::make_shared<UIImageView>();
    seperaterLineView->initWithFrame(CGRectMake(0, 99, width, 1));
    seperaterLineView->setImage(UIImage::imageNamed("line"));
    seperaterLineView->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    contentView()->addSubview(seperaterLineView);
}

void TLGroupItemsListCell::updateViews()
{
    double width = GroupBuySupport::screenWidth();
    const auto& record = dataDict;
    thumbImageView->setImageURL(JsonField::textOrNumber(record, "grouponGoodsImgUrl"));
    // The ribbon and the overlay are shown or taken away, never made again.
    if (JsonField::longLongValue(record, "grouponGoodsMark") == 1)
        thumbImageView->addSubview(firstReleaseView);
    else
        firstReleaseView->removeFromSuperview();
    long long saleState = JsonField::longLongValue(record, "saleState");
    auto state = GroupItemsCellSupport::stateText(saleState);
    if (state.empty()) {
        imagePlaceView->removeFromSuperview();
    } else {
        stateLabel->setText(state);
        // Attached after the ribbon, so the overlay lies on top of it. Adding a view that is
        // already a child moves it to the front, which keeps this order when a row is reused.
        thumbImageView->addSubview(imagePlaceView);
    }

    auto name = JsonField::textOrNumber(record, "skuName");
    skuNameLabel->setText(name);
    // Measured at 210 points, which equals width - 110 on a 320-point screen. A height of 16 is
    // used as it is, so a short name stays at the top; from 32 up the frame is 35 high, ending at
    // 47, just above the price at 50.
    double nameHeight = TLBUITools::getTextFrameWithText(
        name, UIFont::systemFontOfSize(13), CGSizeMake(210, 1000), NSLineBreakMode::ByWordWrapping)
                            .height;
    skuNameLabel->setFrame(CGRectMake(100, 12, width - 110, nameHeight < 32 ? nameHeight : 35));

    auto price = JsonField::textOrNumber(record, "skuGrouponBuyPriceDesc");
    // The measured width is needed twice: for the price's own frame and as the offset of the
    // original price beside it.
    double priceWidth = GroupItemsCellSupport::textWidth(price, 17, 170);
    groupPriceLabel->setText(price);
    groupPriceLabel->setFrame(CGRectMake(100, 50, priceWidth, 18));

    bool noOriginal = GroupItemsCellSupport::originalPriceMissing(record);
    originPriceLabel->setHidden(noOriginal);
    line->setHidden(noOriginal);
    if (!noOriginal) {
        auto original = JsonField::textOrNumber(record, "skuOriginalPriceDesc");
        double originalWidth = GroupItemsCellSupport::textWidth(original, 11, width);
        originPriceLabel->setText(original);
        // Starts 10 points after the price: a price 60 points wide gives x = 170. The label spans
        // 58 to 68 and so ends level with the price, and the line at 63 crosses its middle.
        originPriceLabel->setFrame(CGRectMake(100 + priceWidth + 10, 58, originalWidth, 10));
        line->setFrame(CGRectMake(100 + priceWidth + 10, 63, originalWidth, 1));
    }

    auto title = JsonField::textOrNumber(record, "grouponGoodsTitle");
    auto badgeImage = UIImage::imageNamed("mpt-icon");
    double badgeHeight = badgeImage ? badgeImage->size().height : 16;
    // The price ends at 50 + 18 = 68, so the badge starts at 73 whatever the name's height.
    double badgeY = CGRectGetMaxY(groupPriceLabel->frame()) + 5;
    kuanShiLabel->setHidden(title.empty());
    kuanShiLabel->setText(title);
    kuanShiLabel->setBackgroundColor(
        GroupItemsCellSupport::badgeColour(JsonField::textOrNumber(record, "grouponGoodsTitleColor")));
    kuanShiLabel->setFrame(CGRectMake(100, badgeY, GroupItemsCellSupport::badgeWidth(title), badgeHeight));

    boughtNumLabel->setAttributedText(GroupItemsCellSupport::boughtText(record, ControlStyle::rgbColor(102, 102, 102)));
    // With the badge hidden the count starts at 104; after a badge 40 points wide it starts at 140
    // + 7 = 147.
    double boughtX = title.empty() ? 100 + 4 : CGRectGetMaxX(kuanShiLabel->frame()) + 7;
    boughtNumLabel->setFrame(CGRectMake(boughtX, badgeY + 2, GroupItemsCellSupport::boughtWidth(record), 14));

    ziYinImageView->setHidden(JsonField::longLongValue(record, "isBbc") == 1);
    // The mark takes its image's own size, or none without an image. It ends 10 points from the
    // right edge and level with the count's bottom, 75 + 14 = 89, so the count must be placed
    // first. On a 320-point screen a 30 by 14 mark gets x = 280 and y = 75.
    auto mark = ziYinImageView->image();
    CGSize markSize = mark ? mark->size() : CGSizeMake(0, 0);
    ziYinImageView->setFrame(CGRectMake(width - 10 - markSize.width,
        CGRectGetMaxY(boughtNumLabel->frame()) - markSize.height, markSize.width, markSize.height));
}
