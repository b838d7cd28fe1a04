/*
 * Lays out the goods title block from top to bottom: the name with a tag image over its leading
 * blanks, the slogan, then the prices, with the share button at the right. handleData and
 * cellHeightWithModel share one path: when the data differ from idModel, layoutName runs first,
 * then layoutSloganAndPrices, which starts at the name's bottom edge and ends by storing
 * fltCellHeight. The height is thus a result of real layout, and asking for it before showing the
 * same data does not do the work twice. Share taps leave through blockTapAction, slogan links
 * through the goods detail controller.
 */
#include "src/product/TLFPTGDGoodsInfoCell.h"

#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDInfoData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLPTGoodsDetailSloganTextView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLFPTGDGoodsInfoCell)

namespace {

constexpr double goodsNameTop = 12;
// Caps the measured name height, with the 4 points added for line spacing included.
constexpr double goodsNameMaximumHeight = 44;
constexpr double goodsPriceHeight = 45;
constexpr double goodsShareSize = 60;

CGSize goodsInfoMeasure(const std::string& text, const Ref<UIFont>& font, CGSize constraint)
{
    return TLBUITools::getTextFrameWithText(text, font, constraint, NSLineBreakMode::ByCharWrapping);
}

// Moves the view vertically only. Its height must be final before the call, since the top is
// derived from it: a height of 20 centred on 30 gives a top of 20.
void goodsInfoMoveCentreY(UIView& view, double centreY)
{
    auto frame = view.frame();
    frame.origin.y = centreY - frame.size.height / 2;
    view.setFrame(frame);
}

}

void TLFPTGDGoodsInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(true);
    double screenW = ControlStyle::screenWidth();
    // On a screen 375 wide this is 375 - 60 - 15 - 10 = 290. The name then ends at 300, the
    // divider stands at 314 and the share button starts at 315.
    double nameWidth = screenW - goodsShareSize - 15 - 10;

    labGoodsName_ = TLBLabel::getWithFrame(
        CGRectMake(10, goodsNameTop, nameWidth, 35), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(15));
    labGoodsName_->numberOfLines = 2;
    contentView()->addSubview(labGoodsName_);

    imgvType_ = std::make_shared<UIImageView>();
    imgvType_->initWithFrame(CGRectMake(10, 16, 0, 0));
    imgvType_->setHidden(true);
    contentView()->addSubview(imgvType_);

    textvAd_ = std::make_shared<TLPTGoodsDetailSloganTextView>();
    textvAd_->initWithFrame(CGRectMake(10, 0, nameWidth, 0), 1,
        [](const std::string& url) { TLFPTGoodsDetailController::adClickedJumpWithUrl(url); });
    contentView()->addSubview(textvAd_);

    viewLine_ = std::make_shared<UIView>();
    viewLine_->initWithFrame(CGRectMake(CGRectGetMaxX(labGoodsName_->frame()) + 14, goodsNameTop, 0.5, 28));
    viewLine_->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(viewLine_);

    labPrice_ = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 0, goodsPriceHeight), "", ControlStyle::red(), UIFont::systemFontOfSize(24));
    contentView()->addSubview(labPrice_);
    labPresellPrice_ = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 0, goodsPriceHeight), "", ControlStyle::red(), UIFont::systemFontOfSize(24));
    labPresellPrice_->adjustsFontSizeToFitWidth = true;
    contentView()->addSubview(labPresellPrice_);

    btnShare_ = TLBButton::getWithFrame(CGRectMake(screenW - goodsShareSize, 0, goodsShareSize, goodsShareSize),
        TLBControlAction { self<TLFPTGDGoodsInfoCell>(), &TLFPTGDGoodsInfoCell::btnShareClicked });
    btnShare_->setImage(UIImage::imageNamed("icon_fenxiang2"), UIControlState::Normal);
    btnShare_->setTitle("分享", UIControlState::Normal);
    btnShare_->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
    btnShare_->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    // Icon above, title below.
    btnShare_->setImageEdgeInsets(UIEdgeInsets { -10, 10, 10, -10 });
    // Opposite insets add up to zero, so nothing is resized: the icon moves 10 points up and
    // right, the title 10 points down and left.
    btnShare_->setTitleEdgeInsets(UIEdgeInsets { 10, -10, -10, 10 });
    contentView()->addSubview(btnShare_);
}

void TLFPTGDGoodsInfoCell::btnShareClicked(UIControl&)
{
    // The block is foreign code and may release this cell while it runs.
    auto protectedSelf = self<TLFPTGDGoodsInfoCell>();
    if (blockTapAction)
        blockTapAction(0);
}

// Null data, data of another type and the very first data count as changed. A missing shop
// compares like a shop with an empty id. A field that the layout newly depends on belongs in this
// comparison, or a change in it alone would not be shown.
bool TLFPTGDGoodsInfoCell::isUnchanged(const Ref<NSObject>& data) const
{
    auto next = std::dynamic_pointer_cast<TLMPTGDInfoData>(data);
    auto last = std::dynamic_pointer_cast<TLMPTGDInfoData>(idModel);
    if (!next || !last)
        return false;
    auto shopId = [](const TLMPTGDInfoData& info) { return info.bbcShopInfo ? info.bbcShopInfo->bbcShopId : ""; };
    return next->strGoodsName == last->strGoodsName && next->inventoryItemInfo == last->inventoryItemInfo
        && shopId(*next) == shopId(*last);
}

void TLFPTGDGoodsInfoCell::handleData(const Ref<NSObject>& data)
{
    auto info = std::dynamic_pointer_cast<TLMPTGDInfoData>(data);
    if (!info || isUnchanged(data))
        return;
    idModel = data;
    layoutName(*info);
    layoutSloganAndPrices(*info);
}

// The result is the height stored by the latest layout. Data that is not a TLMPTGDInfoData is
// ignored by handleData, so the earlier height is returned for it.
double TLFPTGDGoodsInfoCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    if (!isUnchanged(data))
        handleData(data);
    return fltCellHeight;
}

void TLFPTGDGoodsInfoCell::layoutName(const TLMPTGDInfoData& info)
{
    auto item = info.inventoryItemInfo;
    std::string tag;
    // The order decides: goods that meet the first test and also have goodsType 28 show the first
    // tag, since there is room for one image only.
    if (info.isBbc == "N" || (info.bbcShopInfo && info.bbcShopInfo->shopType == 1))
        tag = "common_tag_ziying";
    else if (item && item->goodsType == 28)
        tag = "detail_title_haiwai_tag";
    auto image = tag.empty() ? nullptr : UIImage::imageNamed(tag);
    imgvType_->setImage(image);
    imgvType_->setHidden(tag.empty());
    auto tagFrame = imgvType_->frame();
    tagFrame.size = image ? image->size() : CGSizeZero;
    imgvType_->setFrame(tagFrame);

    auto font = labGoodsName_->font();
    // The tag is a separate view lying over the label, so blanks in the name's own font keep room
    // for it at the start of the first line. They are part of the title and are therefore measured
    // with it.
    auto spaces = TLBUITools::spaceStringWithImage(tag.empty() ? nullptr : image, font);
    auto title = spaces + info.strGoodsName;
    auto paragraph = std::make_shared<NSMutableParagraphStyle>();
    paragraph->lineSpacing = 4;
    labGoodsName_->setAttributedText(NSAttributedString::create(title,
        { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(labGoodsName_->textColor()) },
            { NSParagraphStyleAttributeName, Value(paragraph) } }));

    auto nameFrame = labGoodsName_->frame();
    auto unbounded = CGSizeMake(nameFrame.size.width, std::numeric_limits<double>::max());
    // Measured without a height limit and then capped. If a line is 18 high, one line gives 18 + 4
    // = 22, two lines give 40, and three lines would give 58 but are cut to 44.
    double nameHeight = std::min(goodsInfoMeasure(title, font, unbounded).height + 4, goodsNameMaximumHeight);
    // One line of the name's font. Measured on the blanks before the name, or on one blank when there are none:
    // an empty text measures nothing, which would take every one-line name of an untagged goods for more.
    double lineHeight = goodsInfoMeasure(spaces.empty() ? std::string(" ") : spaces, font, unbounded).height;
    nameFrame.size.height = nameHeight;
    labGoodsName_->setFrame(nameFrame);
    double nameTop = nameFrame.origin.y;
    bool isOneLine = nameHeight == lineHeight + 4;

    // Both branches centre the tag on the first line of text. With a top of 12 and a line of 18,
    // one line gives 12 + 11 - 2 = 21 and two lines give 12 + 9 = 21.
    if (isOneLine)
        goodsInfoMoveCentreY(*imgvType_, nameTop + nameHeight / 2 - 2);
    else if (nameHeight == 2 * lineHeight + 4)
        goodsInfoMoveCentreY(*imgvType_, nameTop + lineHeight / 2);
    contentView()->bringSubviewToFront(imgvType_);

    goodsInfoMoveCentreY(*viewLine_, nameTop + nameHeight / 2);
    // Centring the 60-point button on a single line of 22 would put its top at 12 + 11 + 2 - 30 =
    // -5, above the row, so it is pinned to 0. With two lines of 40 in all the top is 12 + 20 + 2
    // - 30 = 4.
    if (isOneLine) {
        auto share = btnShare_->frame();
        share.origin.y = 0;
        btnShare_->setFrame(share);
    } else {
        goodsInfoMoveCentreY(*btnShare_, nameTop + nameHeight / 2 + 2);
    }
}

// Needs the name label's final frame, so it must run after layoutName.
void TLFPTGDGoodsInfoCell::layoutSloganAndPrices(const TLMPTGDInfoData& info)
{
    auto item = info.inventoryItemInfo;
    std::string slogan = item ? item->promDesc : "";
    auto sloganFrame = textvAd_->frame();
    sloganFrame.origin.y = CGRectGetMaxY(labGoodsName_->frame()) + 6;
    // A lone line break counts as no slogan; otherwise it would take up an empty strip between
    // name and price.
    if (!slogan.empty() && slogan != "\n") {
        textvAd_->setHidden(false);
        textvAd_->setHtmlStr(slogan);
        // The text view sizes itself when it takes the HTML, so the height is read back
        // afterwards; sloganFrame was copied before and still holds the old one.
        sloganFrame.size.height = textvAd_->frame().size.height;
    } else {
        textvAd_->setHidden(true);
        // Forget the last slogan: the same text coming back must be rendered and measured again.
        textvAd_->setHtmlStr("");
        sloganFrame.size.height = 0;
    }
    textvAd_->setFrame(sloganFrame);

    auto preSell = item ? item->preSellInfo : nullptr;
    // A presale price wins over the SKU's price text. The currency sign is added to the presale
    // price only; the SKU text is shown as it comes.
    std::string price
        = preSell && !preSell->prePrice.empty() ? "￥" + preSell->prePrice : (item ? item->skuPriceDesc : "");
    labPrice_->setText(price);
    auto priceFrame = labPrice_->frame();
    // The label is made just as wide as its text, because the deposit starts 16 points after its
    // right edge.
    priceFrame.size.width
        = goodsInfoMeasure(price, labPrice_->font(), CGSizeMake(ControlStyle::screenWidth() - 20, goodsPriceHeight))
              .width;
    // Without a slogan the height is 0 and the price moves up. A name ending at 34 puts the slogan
    // at 40, the price from 40 to 85, and the cell height becomes 85.
    priceFrame.origin.y = CGRectGetMaxY(sloganFrame);
    labPrice_->setFrame(priceFrame);

    // A SKU without a deposit must not show the deposit of the SKU before it.
    if (preSell && !preSell->deposit.empty()) {
        double x = CGRectGetMaxX(priceFrame) + 16;
        labPresellPrice_->setFrame(
            CGRectMake(x, priceFrame.origin.y, ControlStyle::screenWidth() - x - 10, goodsPriceHeight));
        auto text = NSMutableAttributedString::create("定金:￥" + preSell->deposit,
            { { NSFontAttributeName, Value(labPresellPrice_->font()) },
                { NSForegroundColorAttributeName, Value(labPresellPrice_->textColor()) } });
        // The first three characters are the caption with its colon; they turn smaller and grey,
        // while the amount keeps the label's own font and red.
        text->addAttributes({ { NSFontAttributeName, Value(UIFont::systemFontOfSize(17)) },
                                { NSForegroundColorAttributeName, Value(ControlStyle::darkGrey()) } },
            NSMakeRange(0, 3));
        labPresellPrice_->setAttributedText(text);
        labPresellPrice_->setHidden(false);
    } else {
        labPresellPrice_->setText("");
        labPresellPrice_->setHidden(true);
    }
    fltCellHeight = CGRectGetMaxY(priceFrame);
}
