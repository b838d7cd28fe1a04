/*
 * Lays out a bar with two text lines on the left and a pay button on the right, then changes it
 * through four setters. The layout type decides how an amount is written, so the type has to be
 * set before the amount. Setting a type moves and hides labels but leaves the amount text as it
 * is. The pay button follows its own flag and does not look at the amount.
 */
#include "src/topup/phone/TLCMobileBottomView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCMobileBottomView, TULO_PROPERTY(strJE), TULO_PROPERTY(strYYS), TULO_PROPERTY(isAllowPay),
    TULO_PROPERTY(enumBVType))

namespace {

// A JSON number counts as no text: "50" gives "50", while 50 or null gives an empty string.
std::string nonEmptyText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

Ref<UIImage> barImage(const char* name)
{
    // The cap of 7 keeps the image's edges unscaled when it is stretched to the button; a missing
    // image gives null.
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(7, 7) : nullptr;
}

}

void TLCMobileBottomView::initWithFrame(const CGRect& frame, const TLBControlAction& payAction)
{
    UIView::initWithFrame(frame);
    double width = frame.size.width;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, width, frame.size.height));
    background->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(background);
    labYF = TLBLabel::getWithFrame(
        CGRectMake(10, 10, 30, 15), "应付", UIColor::colorWithWhite(0.2, 1), UIFont::systemFontOfSize(14));
    labYF->setHidden(true);
    addSubview(labYF);
    labPrice = TLBLabel::getWithFrame(CGRectMake(40, 10, width - 110 - 40, 15), "", ControlStyle::rgbColor(239, 48, 48),
        UIFont::systemFontOfSize(14));
    addSubview(labPrice);
    labYYS = TLBLabel::getWithFrame(
        CGRectMake(10, 28, width - 110, 13), "", UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(12));
    addSubview(labYYS);
    btnPay = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, frame.size.height), payAction);
    btnPay->setTitle("去支付", UIControlState::Normal);
    btnPay->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnPay->setBackgroundImage(barImage("btn_SC_QuJieSuan_normal"), UIControlState::Normal);
    btnPay->setBackgroundImage(barImage("btn_SC_QuJieSuan_disable"), UIControlState::Disabled);
    // Payment starts locked, matching isAllowPay's initial false, until setIsAllowPay(true).
    btnPay->setEnabled(false);
    addSubview(btnPay);
}

void TLCMobileBottomView::setStrJE(const Json& amount)
{
    strJE = nonEmptyText(amount);
    if (strJE.empty()) {
        labYF->setHidden(true);
        labPrice->setText("");
        return;
    }
    // With type 3 the text stands alone, as it may be a message and not a sum; with type 1 or 2,
    // "49.80" becomes "￥49.80" behind "应付".
    if (enumBVType == 3) {
        labYF->setHidden(true);
        labPrice->setText(strJE);
        return;
    }
    labYF->setHidden(false);
    labPrice->setText("￥" + strJE);
}

void TLCMobileBottomView::setStrYYS(const Json& operatorText)
{
    strYYS = nonEmptyText(operatorText);
    labYYS->setText(strYYS.empty() ? std::string() : "(" + strYYS + ")");
}

void TLCMobileBottomView::setIsAllowPay(bool allow)
{
    isAllowPay = allow;
    btnPay->setEnabled(allow);
}

// Call setStrJE after a change from 3 to 1 or 2: labYF stays hidden here until an amount is set
// again.
void TLCMobileBottomView::setEnumBVType(unsigned long long type)
{
    enumBVType = type;
    double width = frame().size.width;
    switch (type) {
    case 1:
    case 2:
        labPrice->setFrame(CGRectMake(40, 10, width - 110 - 40, 15));
        labYYS->setHidden(type == 2);
        break;
    case 3:
        // Without "应付" the text starts at 10 instead of 40. On a 320-point bar it is 200 wide
        // instead of 170, and both end at 210, 10 points before the button.
        labPrice->setFrame(CGRectMake(10, 10, width - 120, 15));
        labYF->setHidden(true);
        labYYS->setHidden(true);
        break;
    default:
        break;
    }
}
