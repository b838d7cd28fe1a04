/*
 * Draws one goods row by building its views once and then placing them by hand whenever goodsCell
 * is called with new data. The layout runs from top to bottom: the measured height of the name
 * sets the line of count and price, which in turn sets the top of the attribute text. The caller
 * supplies the row height and the expanded state, and both are kept for placing the arrow. A tap
 * on the arrow flips the state and reports it through blockShowProm; the new text height appears
 * only when the owner calls goodsCell again.
 */
#include "src/checkout/single/TLFTQGoodsCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLFTQGoodsCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// The label starts with an empty frame and stays invisible until goodsCell gives it a place.
Ref<TLBLabel> goodsCellLabel(UIView& host, const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(font);
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    host.addSubview(label);
    return label;
}

}

void TLFTQGoodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    viewGBg_ = panelIn(*contentView(), CGRectZero, grey(242));
    // Added to viewGBg_ before the picture and the labels, so that it lies behind them; added
    // later, it would cover them.
    viewWBg_ = panelIn(*viewGBg_, CGRectZero, UIColor::whiteColor());
    viewWBg_->setClipsToBounds(true);
    goodsImageView_ = TLBImageView::getWithFrame(CGRectMake(10, 15, 50, 50));
    goodsImageView_->setIsShowPlaceholderImg(false);
    goodsImageView_->setBackgroundColor(TLBExtension::tlColorWithHexString("f4f4f4"));
    viewGBg_->addSubview(goodsImageView_);
    labName_ = goodsCellLabel(*viewGBg_, UIFont::systemFontOfSize(13), grey(51));
    // Zero means no limit on lines. The character wrapping matches the mode used to measure the
    // attribute text, so drawn and measured lines agree.
    labName_->numberOfLines = 0;
    labName_->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    labCount_ = goodsCellLabel(*viewGBg_, UIFont::systemFontOfSize(13), grey(51));
    labPrice_ = goodsCellLabel(*viewGBg_, UIFont::systemFontOfSize(13), rgb(239, 48, 48));
    labSku_ = goodsCellLabel(*viewGBg_, UIFont::systemFontOfSize(11), grey(153));
    labSku_->numberOfLines = 0;
    labSku_->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    // The label always receives the whole text, even when collapsed; clipping keeps the drawing
    // inside the shorter frame.
    labSku_->setClipsToBounds(true);
    btnShowProm_ = TLBButton::getWithFrame(CGRectZero, { self<TLFTQGoodsCell>(), &TLFTQGoodsCell::btnClickShow });
    auto arrow = UIImage::imageNamed("goodsDetail_jiantou_xia");
    btnShowProm_->setImage(arrow, UIControlState::Normal);
    btnShowProm_->setImage(arrow, UIControlState::Highlighted);
    // The insets push the arrow towards the lower right of its 50 by 50 button, leaving a touch
    // area larger than the picture.
    btnShowProm_->setImageEdgeInsets(UIEdgeInsets { 30, 0, 0, -30 });
    viewGBg_->addSubview(btnShowProm_);
}

void TLFTQGoodsCell::goodsCell(double height, const Json& shopGoodsList, const Json& goodsInfo, bool showAll)
{
    _height = height;
    isShowAll = showAll;
    auto width = screenWidth();
    // 70 points on the left for the picture and 34 on the right: a 375-point screen leaves 271 for
    // text.
    auto textWidth = width - 104;
    viewGBg_->setFrame(CGRectMake(0, 0, width, height));
    // The white panel leaves 10 points of grey above and below: a height of 100 gives 80. The
    // lower bound keeps a height under 20 from turning negative.
    viewWBg_->setFrame(CGRectMake(0, 10, width, std::max(height - 20, 0.0)));
    // Only the first goods is drawn. With no list an empty object stands in, so the reads below
    // find no fields instead of indexing an empty array.
    const Json& goods = shopGoodsList.is_array() && !shopGoodsList.empty() ? shopGoodsList[0] : Json::object();

    if (auto url = JsonField::plainDescription(goods, "skuThumbImgUrl"); !url.empty())
        goodsImageView_->setImageURL(url);
    // Cuts the name to two lines at size 13 and returns both the text and its height, on which
    // everything below depends.
    auto cut = TLBUITools::getTrunkStringForMore(JsonField::plainDescription(goods, "skuName"), "", textWidth, 13, 2);
    auto nameHeight = JsonDescription::floatValue(cut.value("height", Json()));
    labName_->setFrame(CGRectMake(70, 12, textWidth, nameHeight));
    labName_->setText(JsonField::plainDescription(cut, "str"));

    // With a name 32 points high, count and price start at 54 and the attribute text at 54 + 13 +
    // 5 = 72.
    auto countTop = 12 + nameHeight + 10;
    labCount_->setFrame(CGRectMake(70, countTop, 70, 13));
    labCount_->setText("X" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(goods, "goodsCount")));
    auto price = "¥" + TLBMoneyCompute::readableAmount(goods, "originalPrice");
    // Rounded up, because a frame narrower than the measured text by a fraction could cut the
    // price off.
    auto priceWidth = std::ceil(TextMetrics::widthOfText(price, *UIFont::systemFontOfSize(13)));
    labPrice_->setFrame(CGRectMake(70 + 70, countTop, priceWidth, 13));
    labPrice_->setText(price);

    auto skuText = JsonField::plainDescription(goodsInfo, "skuValue");
    auto font = UIFont::systemFontOfSize(11);
    auto rows = TLBUITools::getTextAllRowWithText(
        skuText, font, CGSizeMake(textWidth, 100000), NSLineBreakMode::ByCharWrapping);
    auto whole = TLBUITools::getTextFrameWithText(
        skuText, font, CGSizeMake(textWidth, 100000), NSLineBreakMode::ByCharWrapping)
                     .height;
    double shown = whole;
    btnShowProm_->setHidden(rows < 4);
    // Two line breaks measure as three lines, which is the collapsed height. Three rows are thus
    // shown whole without an arrow, and four rows are the first to collapse.
    if (rows >= 4 && !isShowAll)
        shown = TLBUITools::getTextFrameWithText(
            "\n\n", font, CGSizeMake(textWidth, 100000), NSLineBreakMode::ByCharWrapping)
                    .height;
    labSku_->setFrame(CGRectMake(70, countTop + 13 + 5, textWidth, shown));
    labSku_->setText(skuText);
    // Comes after _height and isShowAll have been stored, as the arrow's position and direction
    // are read from them.
    setRightBtnStatus();
}

void TLFTQGoodsCell::setRightBtnStatus()
{
    auto width = screenWidth();
    // Measured from the bottom of the row: at a height of 200 the button's top is 125 when
    // expanded and 120 when collapsed. The half turn below flips the arrow.
    btnShowProm_->setFrame(CGRectMake(width - 65, _height - (isShowAll ? 75 : 80), 50, 50));
    btnShowProm_->imageView()->setTransform(
        isShowAll ? CGAffineTransformMakeRotation(std::numbers::pi) : CGAffineTransformIdentity);
}

void TLFTQGoodsCell::btnClickShow(UIControl&)
{
    isShowAll = !isShowAll;
    // Keeps the cell alive through the callback, which may reload the table and let go of the
    // cell.
    auto protectedSelf = self<TLFTQGoodsCell>();
    if (blockShowProm)
        blockShowProm(isShowAll);
}
