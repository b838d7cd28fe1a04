/*
 * Builds a goods card, fits it to the cell's real width, fills it from JSON and sends its link
 * after a confirmation. initWithStyle with a margin must run first, because the other methods use
 * the views it creates. Its frames come from the screen width and are provisional; layoutSubviews
 * works them out again from the cell's bounds. setContentModel stores the finished link in
 * strSendUrl, the button opens an alert with the cell as its delegate, and the confirming button
 * passes the stored link to the block.
 */
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

Ref<UIColor> rgb(int red, int green, int blue)
{
    // The divisor is a double because whole-number division would turn every channel below 255
    // into 0.
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

}

TULO_REGISTER_CLASS(TLFZXKFChatGoodDetailCell)

void TLFZXKFChatGoodDetailCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, double marge)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Kept because layoutSubviews needs the margin again.
    fltmarge = marge;
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = UIScreen::mainScreen()->bounds().size.width - marge;
    auto background = UIImage::imageNamed("bj_kuang");
    imgvBack = TLBImageView::getWithFrame(CGRectMake(marge, 20, width, cardHeight),
        background ? background->stretchableImageWithLeftCapWidth(20, 20) : nullptr);
    // Image views ignore touches by default, and the send button lies inside this one.
    imgvBack->userInteractionEnabled = true;
    contentView()->addSubview(imgvBack);
    // With a margin the cell is clear and the card's own frame picture shows. Without one that
    // picture is dropped and a divider starts at 71, the right edge of the goods picture (9 + 62).
    if (marge != 0) {
        setBackgroundColor(UIColor::clearColor());
    } else {
        imgvBack->clearImage();
        setIsDivider(true);
        isLastCellFltX0 = false;
        setFltCommonDividerX(71);
    }
    imgvGoods = TLBImageView::getWithFrame(CGRectMake(9, 8, 62, 62));
    imgvBack->addSubview(imgvGoods);
    double pictureRight = CGRectGetMaxX(imgvGoods->frame());
    labGoodsBrief = std::make_shared<UILabel>();
    labGoodsBrief->initWithFrame(CGRectMake(pictureRight + 9, 12, width - pictureRight - 18, 30));
    labGoodsBrief->setTextColor(rgb(51, 51, 51));
    labGoodsBrief->setFont(UIFont::systemFontOfSize(12));
    labGoodsBrief->numberOfLines = 2;
    imgvBack->addSubview(labGoodsBrief);
    labGoodsPrice = std::make_shared<UILabel>();
    labGoodsPrice->initWithFrame(
        CGRectMake(pictureRight + 9, cardHeight - 11 - 15, labGoodsBrief->frame().size.width - 82, 15));
    labGoodsPrice->setTextColor(rgb(102, 102, 102));
    labGoodsPrice->setFont(UIFont::systemFontOfSize(12));
    imgvBack->addSubview(labGoodsPrice);
    btnSendUrl = TLBButton::getTypeB20WithFrame(CGRectMake(width - 9 - 81, cardHeight - 5 - 28, 81, 28),
        TLBControlAction { self<TLFZXKFChatGoodDetailCell>(), &TLFZXKFChatGoodDetailCell::btnClickSendUrl },
        "发送链接");
    imgvBack->addSubview(btnSendUrl);
}

void TLFZXKFChatGoodDetailCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double cellWidth = bounds().size.width;
    // The margin is doubled above the card: with margin 10 the card starts at 20 and ends at 99,
    // which leaves 20 of the 119-point row below it.
    imgvBack->setFrame(CGRectMake(fltmarge, 2 * fltmarge, cellWidth - 2 * fltmarge, cardHeight));
    double cardWidth = imgvBack->frame().size.width;
    double pictureRight = CGRectGetMaxX(imgvGoods->frame());
    labGoodsBrief->setFrame(CGRectMake(pictureRight + 9, 12, cardWidth - pictureRight - 18, 30));
    // A quarter of the cell, rounded up to a whole point: a cell 375 wide gives 94. With margin 0
    // the button then starts at 375 - 9 - 94 = 272. The price starts at 80 and is 286 - 94 = 192
    // wide, so it ends exactly where the button begins.
    double buttonWidth = std::ceil(cellWidth / 4);
    auto button = btnSendUrl->frame();
    btnSendUrl->setFrame(CGRectMake(cardWidth - 9 - buttonWidth, button.origin.y, buttonWidth, button.size.height));
    labGoodsPrice->setFrame(
        CGRectMake(pictureRight + 9, cardHeight - 26, labGoodsBrief->frame().size.width - buttonWidth, 15));
}

void TLFZXKFChatGoodDetailCell::setContentModel(const Json& goods)
{
    imgvGoods->setImageURL(JsonField::textOrNumberAsJson(goods, "goodsImage"));
    labGoodsBrief->setText(JsonField::textOrNumberAsJson(goods, "goodsName"));
    // Prices are decimals: 0 or anything but a number has no price.
    auto price = JsonField::textOrNumberAsJson(goods, "goodsPrice");
    auto plainPrice = TLBMoneyCompute::isAboveZero(price) ? "¥ " + TLBMoneyCompute::twoPlaces(price) : "暂无价格";
    auto kind = JsonField::textOrNumberAsJson(goods, "TLE_GoodsDetailStyle");
    // Only the sign of "delayEndTime" counts here: anything not above zero means the offer has
    // ended and turns a group-buy or flash-sale price grey. A plain price stays red either way.
    bool isOver = !TLBMoneyCompute::isAboveZero(JsonField::textOrNumberAsJson(goods, "delayEndTime"));
    auto timedColour = isOver ? rgb(204, 204, 204) : rgb(239, 48, 48);
    std::string line;
    std::string highlighted;
    Ref<UIColor> colour;
    // A flash-sale price is shown as received, without "¥" or rounding: "12.5" reads "抢购价: 12.5".
    // Just an empty text becomes "暂无价格" here.
    if (kind == "2") {
        highlighted = price.empty() ? "暂无价格" : price;
        line = "抢购价: " + highlighted;
        colour = timedColour;
    } else if (kind == "1") {
        highlighted = plainPrice;
        line = "团购价: " + plainPrice;
        colour = timedColour;
    } else {
        highlighted = plainPrice;
        line = plainPrice;
        colour = rgb(239, 48, 48);
    }
    auto text = NSMutableAttributedString::create(line);
    // The price is looked up in the finished line because the label before it varies. Only this
    // part gets the larger font and the colour; a label such as "团购价: " keeps the small grey look.
    auto range = Text::rangeOfString(line, highlighted);
    if (range.location != NSNotFound && !highlighted.empty()) {
        text->addAttribute(
            NSFontAttributeName, Value(std::static_pointer_cast<NSObject>(UIFont::systemFontOfSize(16))), range);
        text->addAttribute(NSForegroundColorAttributeName, Value(std::static_pointer_cast<NSObject>(colour)), range);
    }
    labGoodsPrice->setAttributedText(text);
    auto link = JsonField::textOrNumberAsJson(goods, "goodsShareUrl");
    // A link with its own scheme stands; "http://" in front of "https://" would break it.
    strSendUrl = Text::hasPrefix(link, "http://") || Text::hasPrefix(link, "https://") ? link : "http://" + link;
}

// setContentModel does not touch this state, so a reused card keeps it until it is set again.
void TLFZXKFChatGoodDetailCell::setSendBtnState(bool isEnabled) { btnSendUrl->setEnabled(isEnabled); }

void TLFZXKFChatGoodDetailCell::btnClickSendUrl(UIControl&)
{
    auto screen = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this));
    // The alert is shown through SBViewController, so on any other kind of screen a tap does
    // nothing.
    if (!screen)
        return;
    screen->showAlertWithMessage("确定发送该商品信息到当前聊天?",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFZXKFChatGoodDetailCell>()), std::string("取消"),
        std::string("确定"));
}

void TLFZXKFChatGoodDetailCell::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Button 0 is "取消" and 1 is "确定", as passed to showAlertWithMessage. Without a block,
    // confirming has no effect.
    if (buttonIndex == 1 && blockSendGoodsUrl)
        blockSendGoodsUrl(strSendUrl);
}
