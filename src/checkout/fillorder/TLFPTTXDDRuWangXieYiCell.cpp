/*
 * Builds a grey strip with a caption and, under it, a white band with the accept box and the
 * agreement link. Both buttons are kept as fields so that the screen can attach its actions
 * through the two add methods, which need initWithStyle to have run. The box starts selected and
 * nothing in this class flips it later, so the action given to addBtnTarget has to do that.
 */
#include "src/checkout/fillorder/TLFPTTXDDRuWangXieYiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPTTXDDRuWangXieYiCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFPTTXDDRuWangXieYiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    auto width = screenWidth();
    contentView()->setBackgroundColor(grey(242));
    labelIn(*contentView(), CGRectMake(10, 5, width - 10, 12), "入网协议", UIFont::systemFontOfSize(12), grey(51));
    auto band = panelIn(*contentView(), CGRectMake(0, 22, width, 45), UIColor::whiteColor());

    btnCheck = TLBButton::getWithFrame(CGRectMake(10, (45 - 16) / 2.0, 16, 16));
    btnCheck->setImage(UIImage::imageNamed("weixuanzhong"), UIControlState::Normal);
    btnCheck->setImage(UIImage::imageNamed("xuanzhong"), UIControlState::Selected);
    btnCheck->setSelected(true);
    band->addSubview(btnCheck);

    auto font = UIFont::systemFontOfSize(13);
    labelIn(*band, CGRectMake(28, (45 - 16) / 2.0, 91, 16), "我已阅读并同意", font, grey(153));

    const std::string title = "《中国电信入网协议》";
    auto blue = rgb(0, 114, 210);
    auto attributed = NSMutableAttributedString::create(
        title, { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(blue) } });
    auto length = Text::utf16Length(title);
    // The underline leaves out the title marks at both ends. NSRange counts UTF-16 units, not the
    // bytes of the std::string: the title has 10 units, so the range starts at 1 and covers 8.
    attributed->addAttribute(
        NSUnderlineStyleAttributeName, Value(static_cast<int>(NSUnderlineStyleSingle)), NSRange { 1, length - 2 });
    auto titleWidth = TextMetrics::widthOfText(title, *font);
    btnAgreement = TLBButton::getWithFrame(CGRectMake(28 + 91 + 5, (45 - 16) / 2.0, titleWidth, 16));
    btnAgreement->setAttributedTitle(attributed, UIControlState::Normal);
    band->addSubview(btnAgreement);
}

void TLFPTTXDDRuWangXieYiCell::addAgreementTarget(const WeakRef<NSObject>& target, UIControlAction action)
{
    btnAgreement->addTarget(target, std::move(action), UIControlEvents::TouchUpInside);
}

void TLFPTTXDDRuWangXieYiCell::addBtnTarget(const WeakRef<NSObject>& target, UIControlAction action)
{
    // A reused row still has the actions it was given earlier, so the caller must check for them
    // before adding more.
    btnCheck->addTarget(target, std::move(action), UIControlEvents::TouchUpInside);
}
