/*
 * Builds the row's labels, strike line and arrow once and later restacks them for each goods
 * dictionary. initWithStyle gives the views provisional frames. setGoodsInfoDict then fills in the
 * texts and works downwards from the measured name, so each vertical position depends on the one
 * set before it. isRegularPriceAbsent decides whether the regular price, its caption and the line
 * through it are shown, and so where the arrow ends up.
 */
#include "src/promotions/groupbuy/TLGroupGoodsDetailCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLGroupGoodsDetailCell)

namespace {

// A tag of 0 means none was asked for, and the label's own tag is left alone.
Ref<TLBLabel> goodsRowLabel(const CGRect& frame, double size, const char* colour, long long tag = 0)
{
    auto label = TLBLabel::getWithFrame(
        frame, "", GroupBuySupport::hexColor(colour), GroupBuySupport::systemFont(size), NSTextAlignment::Left);
    label->setBackgroundColor(UIColor::clearColor());
    if (tag)
        label->tag = tag;
    return label;
}

// Changes only the vertical position; x, width and height stay as initWithStyle set them.
void moveTo(UIView& view, double y)
{
    auto frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

}

void TLGroupGoodsDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    goodsName = goodsRowLabel(CGRectMake(20, 12, width - 40, 36), 14, "333333");
    goodsName->numberOfLines = 2;
    contentView()->addSubview(goodsName);
    goodsAd = goodsRowLabel(CGRectMake(20, 50, width - 40, 18), 14, "EF3030");
    goodsAd->numberOfLines = 1;
    contentView()->addSubview(goodsAd);
    groupPriceCaption = goodsRowLabel(CGRectMake(20, 90, 60, 18), 14, "999999", groupPriceCaptionTag);
    groupPriceCaption->setText("团购价：");
    contentView()->addSubview(groupPriceCaption);
    regularPriceCaption = goodsRowLabel(CGRectMake(20, 115, 60, 18), 14, "999999", regularPriceCaptionTag);
    regularPriceCaption->setText("原   价：");
    contentView()->addSubview(regularPriceCaption);
    goodsNewPrice = goodsRowLabel(CGRectMake(80, 87, width, 25), 21, "EF3030", 12);
    contentView()->addSubview(goodsNewPrice);
    goodsOldPrice = goodsRowLabel(CGRectMake(82, 112, width, 25), 14, "999999", 13);
    contentView()->addSubview(goodsOldPrice);
    line = std::make_shared<UIView>();
    line->initWithFrame(CGRectZero);
    line->setBackgroundColor(GroupBuySupport::hexColor("999999"));
    line->tag = 14;
    contentView()->addSubview(line);
    arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    arrow->setFrame(CGRectMake(width - 30, 105, 9, 19));
    arrow->tag = 15;
    contentView()->addSubview(arrow);
}

bool TLGroupGoodsDetailCell::isRegularPriceAbsent(const std::string& price)
{
    if (price.empty())
        return true;
    // Blanks go first, so " ¥ 0 " is compared as "¥0", and a text of blanks only ends up empty.
    auto bare = Text::replaceOccurrences(price, " ", "");
    return bare.empty() || bare == "0" || bare == "\u00a50";
}

void TLGroupGoodsDetailCell::setGoodsInfoDict(const Json& dictionary)
{
    // Anything but an object becomes an empty one, so the lookups below have an object to read.
    goodsInfoDict = dictionary.is_object() ? dictionary : Json::object();
    auto name = JsonField::textOrNumber(goodsInfoDict, "skuName");
    goodsName->setText(name);
    double nameHeight = GroupBuySupport::textHeight(name, 14, contentView()->frame().size.width - 40);
    auto nameFrame = goodsName->frame();
    // A measured height up to 33 is used as it is; a taller name gets 36, the room kept for its
    // two lines.
    nameFrame.size.height = nameHeight <= 33 ? nameHeight : 36;
    goodsName->setFrame(nameFrame);

    auto ad = JsonField::textOrNumber(goodsInfoDict, "ad");
    goodsAd->setHidden(ad.empty());
    // The prices hang from the lowest text above them: the slogan if there is one, otherwise the
    // name.
    UIView* anchor = goodsName.get();
    if (!ad.empty()) {
        goodsAd->setText(TLBExtension::tlTransHTMLString(ad));
        moveTo(*goodsAd, CGRectGetMaxY(goodsName->frame()) + 5);
        anchor = goodsAd.get();
    }
    goodsNewPrice->setText(JsonField::textOrNumber(goodsInfoDict, "skuGrouponPriceDesc"));
    auto regular = JsonField::textOrNumber(goodsInfoDict, "skuOriginalPriceDesc");
    goodsOldPrice->setText(regular);

    // With a name 36 high and a slogan, the name ends at 48 and the slogan runs from 53 to 71. The
    // captions then start at 85 and 111, the prices at 82 and 109. Prices start slightly higher
    // because their boxes are 25 high against the captions' 18.
    double anchorBottom = CGRectGetMaxY(anchor->frame());
    moveTo(*groupPriceCaption, anchorBottom + 14);
    moveTo(*regularPriceCaption, CGRectGetMaxY(groupPriceCaption->frame()) + 8);
    moveTo(*goodsNewPrice, anchorBottom + 11);
    moveTo(*goodsOldPrice, CGRectGetMaxY(groupPriceCaption->frame()) + 6);

    auto oldFrame = goodsOldPrice->frame();
    // The label is as wide as the screen, so the line takes the width of the text itself, measured
    // in the label's font size.
    line->setFrame(CGRectMake(oldFrame.origin.x, CGRectGetMidY(oldFrame),
        TextMetrics::widthOfText(regular, *GroupBuySupport::systemFont(14)), 1));

    bool isAbsent = isRegularPriceAbsent(regular);
    regularPriceCaption->setHidden(isAbsent);
    line->setHidden(isAbsent);
    goodsOldPrice->setHidden(isAbsent);
    auto arrowFrame = arrow->frame();
    // The arrow ends 10 above the bottom of the lowest price still shown: a regular price ending
    // at 134 puts the arrow, 19 high, at 105.
    double bottom = CGRectGetMaxY(isAbsent ? goodsNewPrice->frame() : goodsOldPrice->frame()) - 10;
    arrowFrame.origin.y = bottom - arrowFrame.size.height;
    arrow->setFrame(arrowFrame);
}
