/*
 * Lays out the page shown after payment: a success head, centred lines of title and value, and a
 * foot with two buttons. The info row gets its text and frame only in setContentCell, while the
 * head is complete once initialised. The foot reads its own width, so it needs its frame before
 * initFooterView.
 */
#include "src/topup/common/TLCMCPaySuccessCells.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLCMCPaySuccessCell)
TULO_REGISTER_CLASS(TLCMCPaySuccessInfoCell, TULO_PROPERTY(fltMaxWith))
TULO_REGISTER_CLASS(TLCMCPaySuccessFootView)

void TLCMCPaySuccessCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    imgvSucess = std::make_shared<UIImageView>();
    // Centred by its width of 45: on a screen 320 wide it starts at 137.5.
    imgvSucess->initWithFrame(CGRectMake((width - 45) / 2, 30, 45, 45));
    imgvSucess->setImage(UIImage::imageNamed("mobile_Ordersuccess"));
    contentView()->addSubview(imgvSucess);
    labSucess = TLBLabel::getWithFrame(CGRectMake(0, 90, width, 24), "订单支付成功", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    contentView()->addSubview(labSucess);
    labLine = std::make_shared<UIView>();
    // Half a point high, so the line ends exactly at 140.
    labLine->initWithFrame(CGRectMake((width - 200) / 2, 139.5, 200, 0.5));
    labLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(labLine);
}

void TLCMCPaySuccessInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // The frame stays empty until setContentCell works out the width.
    labValue = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    contentView()->addSubview(labValue);
}

void TLCMCPaySuccessInfoCell::setContentCell(
    const std::string& title, const std::string& value, bool red, double maxWith)
{
    auto text = title + " " + value;
    auto font = UIFont::systemFontOfSize(14);
    double width = maxWith;
    // Zero or less means measure this text and keep the width in fltMaxWith. A caller can pass
    // that width to other rows, which then share one left edge: 200 on a 320 screen starts each at
    // 60.
    if (width <= 0) {
        width = TextMetrics::sizeWithFont(text, font).width;
        fltMaxWith = width;
    }
    labValue->setFrame(CGRectMake((ControlStyle::screenWidth() - width) / 2, 0, width, 24));
    labValue->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    labValue->setText(text);
    if (red) {
        // Ranges count UTF-16 units, not the string's bytes. The title 支付金额 has 4 units and the
        // value ￥5.00 has 5, so with the space between them the red range starts at 4 and is 6
        // long.
        auto start = Text::utf16Length(title);
        labValue->setTextColor(
            ControlStyle::rgbColor(239, 48, 48), font, NSMakeRange(start, Text::utf16Length(text) - start));
    }
}

void TLCMCPaySuccessFootView::initFooterView(const TLBControlAction& backHome, const TLBControlAction& lookOrder)
{
    // Two buttons of 100 with a gap of 20 make 220: in a frame 320 wide they start at 50 and 170.
    double left = (frame().size.width - 220) / 2;
    btnBack = TLBButton::getTypeB30WithFrame(CGRectMake(left, 27.5, 100, 35), backHome, "充值首页");
    btnOrder = TLBButton::getTypeB30WithFrame(CGRectMake(left + 120, 27.5, 100, 35), lookOrder, "查看订单");
    addSubview(btnBack);
    addSubview(btnOrder);
}
