/*
 * Lays out one group-buy goods tile and fills it from either of two goods types. Both types are
 * first reduced to the same TileFields, so the layout code does not depend on which one came in.
 * initWithFrame creates the views and must run before setModel, which sets texts and moves the
 * parts whose place depends on the content. The sale state then picks the overlay on the picture.
 * Countdown texts arrive separately through updateLableDate, which takes over the overlay and the
 * price colour, and setDateColor highlights the numbers in them.
 */
#include "src/promotions/groupbuy/TLFTGSYBaoKuanTuan.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFTGSYBaoKuanTuan)

namespace {

// What a tile reads of either kind of goods.
struct TileFields {
    std::string picture;
    std::string name;
    std::string price;
    std::string listPrice;
    // Starts as missing so that fields nobody filled in show no struck-out price.
    bool listPriceMissing { true };
    std::string buyers;
    bool selfRun { false };
    long long saleState { 0 };
};

bool decimalIsZero(const std::string& text)
{
    auto value = Decimal::fromString(text);
    // Text that is no number is not zero, so such a list price is still shown as it was sent.
    return value.isNaN() ? false : value.isZero();
}

TileFields fieldsOf(const TLMGoodsListItem& item)
{
    TileFields fields;
    auto bean = item.goodsBean;
    // Either bean may be absent. The texts then stay empty and the sale state is 0, which shows
    // the tile as not yet started.
    auto price = bean ? bean->priceBean : nullptr;
    fields.picture = bean ? bean->skuThumbImgUrl : "";
    fields.name = bean ? bean->skuName : "";
    std::string group = price ? price->skuGrouponBuyPrice : "";
    // The sign is added only to a real value, so a missing price leaves the label empty instead of
    // showing a lone "¥".
    fields.price = group.empty() ? "" : "¥ " + group;
    std::string list = price ? price->skuOriginalPrice : "";
    // Compared as a decimal, so "0", "0.0" and "0.00" all count as no list price.
    fields.listPriceMissing = list.empty() || decimalIsZero(list);
    fields.listPrice = list.empty() ? "" : "¥ " + list;
    fields.buyers = price ? price->boughtNum : "";
    fields.selfRun = item.isBBC == "N";
    fields.saleState = price ? price->saleState : 0;
    return fields;
}

TileFields fieldsOf(const TLMTGGoodsDetail& item)
{
    TileFields fields;
    fields.picture = item.grouponGoodsImgUrl;
    fields.name = item.skuName;
    // These price texts are used as they come, without adding a sign as the other overload does.
    fields.price = item.skuGrouponBuyPriceDesc;
    fields.listPrice = item.skuOriginalPriceDesc;
    std::string compact = item.skuOriginalPriceDesc;
    // Removing blanks makes "¥ 0" equal "¥0". It is done on a copy, so the displayed text keeps
    // its blanks. The bytes of a multi-byte UTF-8 character never equal a blank, so the sign
    // survives.
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    fields.listPriceMissing = compact.empty() || compact == "0" || compact == "¥0";
    fields.buyers = item.boughtNum;
    fields.selfRun = item.isBbc == 1;
    fields.saleState = item.saleState;
    return fields;
}

Ref<UIColor> priceRed() { return ControlStyle::rgbColor(239, 48, 48); }

}

double TLFTGSYBaoKuanTuan::columnWidth() const
{
    // A 320-point phone gives 160 points a tile, a 768-point tablet 256.
    return GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2);
}

void TLFTGSYBaoKuanTuan::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    double width = columnWidth();
    // Leaves 8 points at either side. The contents are sized from the column width but the borders
    // from the frame, so the caller should pass a frame as wide as columnWidth. With a column of
    // 160, inner is 144 and the square picture ends at 152.
    double inner = width - 16;
    setBackgroundColor(UIColor::whiteColor());
    layer()->masksToBounds = true;

    imageGoods = TLBImageView::getWithFrame(CGRectMake(8, 8, inner, inner));
    imageGoods->contentMode = UIViewContentMode::ScaleToFill;
    imageGoods->setBackgroundColor(UIColor::clearColor());
    imageGoods->userInteractionEnabled = false;
    addSubview(imageGoods);
    double pictureBottom = 8 + inner;

    // Centred on the picture: with inner at 144 it starts at 8 + 87 / 2 = 51.5 both ways. Half its
    // side as corner radius, together with the clipping, makes it a circle.
    lableStatus = TLBLabel::getWithFrame(CGRectMake(8 + (inner - 57) / 2, 8 + (inner - 57) / 2, 57, 57), "",
        UIColor::whiteColor(), GroupBuySupport::systemFont(12), NSTextAlignment::Center);
    lableStatus->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    lableStatus->layer()->cornerRadius = 57.0 / 2;
    lableStatus->layer()->masksToBounds = true;
    addSubview(lableStatus);

    // Covers the lowest 22 points of the picture, 130 to 152 in a 160-point column.
    lableDate = TLBLabel::getWithFrame(CGRectMake(8, pictureBottom - 22, inner, 22), "", UIColor::whiteColor(),
        GroupBuySupport::systemFont(12), NSTextAlignment::Left);
    lableDate->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    lableDate->setHidden(true);
    addSubview(lableDate);

    imaVziYing = TLBImageView::getWithFrame(CGRectMake(8, pictureBottom + 15, 32, 14));
    if (auto tag = UIImage::imageNamed("detail_title_ziying_tag"))
        imaVziYing->setImage(tag->stretchableImageWithLeftCapWidth(1, 1));
    imaVziYing->setHidden(true);
    addSubview(imaVziYing);

    lableText = TLBLabel::getWithFrame(CGRectMake(8, pictureBottom + 13, inner, 31), "",
        ControlStyle::rgbColor(102, 102, 102), GroupBuySupport::systemFont(12));
    lableText->numberOfLines = 2;
    addSubview(lableText);

    // The price is placed from the name's full two-line height, so a shorter name does not move
    // it. With the picture ending at 152, the name starts at 165, the price at 165 + 31 + 10 = 206
    // and the list price at 206 + 15 + 6 = 227.
    lablePrice = TLBLabel::getWithFrame(CGRectMake(8, lableText->frame().origin.y + 31 + 10, inner, 15), "", priceRed(),
        GroupBuySupport::systemFont(15));
    addSubview(lablePrice);

    auto listColour = GroupBuySupport::hexColor("cccccc");
    labOriginPrice = TLBLabel::getWithFrame(CGRectMake(8, CGRectGetMaxY(lablePrice->frame()) + 6, inner, 14), "",
        listColour, GroupBuySupport::systemFont(12), NSTextAlignment::Left);
    addSubview(labOriginPrice);
    // The two lines and the buyer count have no frame yet, because their places depend on the
    // width of the list price, which setModel measures.
    _line = std::make_shared<UIView>();
    _line->initWithFrame(CGRectZero);
    _line->setBackgroundColor(listColour);
    addSubview(_line);
    _shuLine = std::make_shared<UIView>();
    _shuLine->initWithFrame(CGRectZero);
    _shuLine->setBackgroundColor(listColour);
    addSubview(_shuLine);
    labBuyNum
        = TLBLabel::getWithFrame(CGRectZero, "", listColour, GroupBuySupport::systemFont(12), NSTextAlignment::Left);
    addSubview(labBuyNum);

    double hairline = TLBUITools::scaleAdaptWidth(1);
    auto rightBorder = std::make_shared<UIView>();
    rightBorder->initWithFrame(CGRectMake(frame.size.width - hairline, 0, hairline, frame.size.height));
    rightBorder->setBackgroundColor(ControlStyle::rgbColor(221, 221, 221));
    addSubview(rightBorder);
    auto bottomBorder = std::make_shared<UIView>();
    bottomBorder->initWithFrame(CGRectMake(0, frame.size.height - hairline, frame.size.width, hairline));
    bottomBorder->setBackgroundColor(ControlStyle::rgbColor(221, 221, 221));
    addSubview(bottomBorder);
    // Touches must pass through the contents to reach the control itself. The picture was switched
    // off above; a subview added later needs the same, or taps on it would not count as taps on
    // the tile.
    for (auto* view : std::initializer_list<UIView*> { lableStatus.get(), lableDate.get(), imaVziYing.get(),
             lableText.get(), lablePrice.get(), labOriginPrice.get(), _line.get(), _shuLine.get(), labBuyNum.get(),
             rightBorder.get(), bottomBorder.get() })
        view->userInteractionEnabled = false;
}

void TLFTGSYBaoKuanTuan::setModel(const Ref<NSObject>& model)
{
    TileFields fields;
    if (auto entry = std::dynamic_pointer_cast<TLMGoodsListItem>(model)) {
        cellType = 0;
        fields = fieldsOf(*entry);
    } else if (auto goods = std::dynamic_pointer_cast<TLMTGGoodsDetail>(model)) {
        cellType = 1;
        fields = fieldsOf(*goods);
    } else {
        // A null model or one of another type leaves the tile exactly as it was, including
        // cellType.
        return;
    }
    double inner = columnWidth() - 16;
    imageGoods->setImageURL(fields.picture);
    imaVziYing->setHidden(!fields.selfRun);
    // The name starts after the tag when the tag shows, a few points clear of it.
    lableText->setText(fields.selfRun ? "           " + fields.name : fields.name);
    applySaleState(fields.saleState);
    lablePrice->setText(fields.price);

    double priceBottom = CGRectGetMaxY(lablePrice->frame());
    // The list price, its strike line and the divider are shown or hidden together. Without them
    // the buyer count moves to the left edge and gets the whole inner width.
    if (fields.listPriceMissing) {
        labOriginPrice->setHidden(true);
        _line->setHidden(true);
        _shuLine->setHidden(true);
        labBuyNum->setFrame(CGRectMake(8, priceBottom + 6, inner, 13));
    } else {
        labOriginPrice->setHidden(false);
        _line->setHidden(false);
        _shuLine->setHidden(false);
        labOriginPrice->setText(fields.listPrice);
        auto size = TLBUITools::getTextFrameWithText(fields.listPrice, GroupBuySupport::systemFont(12),
            CGSizeMake(inner, 1000), NSLineBreakMode::ByWordWrapping);
        auto frame = labOriginPrice->frame();
        // The label shrinks to its text so that the parts to its right can follow it. With a
        // 40-point price it spans 8 to 48, the strike line runs from 7 to 49, the divider stands
        // at 54 and the buyer count starts at 61.
        labOriginPrice->setFrame(CGRectMake(8, priceBottom + 6, size.width, frame.size.height));
        frame = labOriginPrice->frame();
        _line->setFrame(CGRectMake(frame.origin.x - 1, CGRectGetMidY(frame), size.width + 2, 1));
        _shuLine->setFrame(CGRectMake(CGRectGetMaxX(frame) + 6, frame.origin.y + 2, 1, 9));
        labBuyNum->setFrame(
            CGRectMake(CGRectGetMaxX(_shuLine->frame()) + 6, frame.origin.y, inner - 12 - size.width, 13));
    }
    labBuyNum->setText(fields.buyers + "人参团");

    // Measures the text as set, so the leading blanks that make room for the tag count towards the
    // wrapping.
    auto nameSize = TLBUITools::getTextFrameWithText(
        lableText->text(), GroupBuySupport::systemFont(12), CGSizeMake(inner, 1000), NSLineBreakMode::ByWordWrapping);
    auto nameFrame = lableText->frame();
    // More than 29 points is taken as two lines or more and held at 31, the height reserved in
    // initWithFrame; a shorter name gets just the height it needs.
    nameFrame.size.height = nameSize.height > 29 ? 31 : nameSize.height;
    lableText->setFrame(nameFrame);
}

// Shows at most one of the two overlays: the date strip for 0, the round badge for 2 and 3, and
// neither for other states. For those, a countdown can bring the strip up later through
// updateLableDate.
void TLFTGSYBaoKuanTuan::applySaleState(long long saleState)
{
    switch (saleState) {
    case 0:
        lableStatus->setHidden(true);
        lableDate->setHidden(false);
        lableDate->setText(" 未开始");
        break;
    case 2:
    case 3:
        lableStatus->setHidden(false);
        lableStatus->setText(saleState == 2 ? "已抢光" : endedText);
        lableDate->setHidden(true);
        lablePrice->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        break;
    default:
        lableStatus->setHidden(true);
        lableDate->setHidden(true);
    }
}

void TLFTGSYBaoKuanTuan::updateLableDate(const std::string& text)
{
    // The end of a countdown arrives as a text and not as a sale state, so it is recognised by
    // comparing with endedText. The badge then replaces the strip, as for state 3.
    if (text == endedText) {
        lableDate->setHidden(true);
        lableStatus->setHidden(false);
        lableStatus->setText(endedText);
        lablePrice->setTextColor(GroupBuySupport::hexColor("c8c7cc"));
        return;
    }
    lableDate->setHidden(false);
    // The plain text is set first because setDateColor returns early for a text without the
    // prefix, which then stays in one colour.
    lableDate->setText(text);
    lablePrice->setTextColor(priceRed());
    setDateColor(text);
}

// Colours the numbers after the prefix, in UTF-16 units. If the prefix ends at 6 in "
// 剩余时间：05时09分30秒", the hours are units 6 and 7, the minutes 9 and 10, the seconds 12 and 13. For "
// 剩余时间：3天以上" it is unit 6 alone, from the prefix up to "天".
void TLFTGSYBaoKuanTuan::setDateColor(const std::string& text)
{
    auto prefix = Text::rangeOfString(text, remainingPrefix);
    if (prefix.location == NSNotFound)
        return;
    size_t length = Text::utf16Length(text);
    size_t start = NSMaxRange(prefix);
    auto orange = Value(ControlStyle::rgbColor(255, 128, 0));
    auto attributed = NSMutableAttributedString::create(text);
    // Ranges are kept inside the text, whatever its shape.
    auto colour = [&](size_t location, size_t count) {
        // These numbers are unsigned, so without this check length - location could wrap to a huge
        // count.
        if (location >= length || count == 0)
            return;
        attributed->addAttribute(
            NSForegroundColorAttributeName, orange, NSMakeRange(location, std::min(count, length - location)));
    };
    bool coloured = false;
    if (auto day = Text::rangeOfString(text, "天"); day.location != NSNotFound) {
        // A "天" at or before the prefix's end would make the unsigned difference zero or wrap, so
        // nothing is coloured then.
        if (day.location > start)
            colour(start, day.location - start);
        coloured = true;
    } else if (Text::rangeOfString(text, "时").location != NSNotFound) {
        // Takes two digits for each part, which matches TLCTGSYTimer::timeText: it pads with a
        // zero and switches to days from 86400 seconds, so hours stay below 24.
        colour(start, 2);
        for (const char* unit : { "分", "秒" })
            if (auto found = Text::rangeOfString(text, unit); found.location != NSNotFound && found.location >= 2)
                colour(found.location - 2, 2);
        coloured = true;
    }
    if (coloured)
        lableDate->setAttributedText(attributed);
    // The attributed string carries no font of its own, so the label's size is set again after it.
    lableDate->setFont(GroupBuySupport::systemFont(12));
}
