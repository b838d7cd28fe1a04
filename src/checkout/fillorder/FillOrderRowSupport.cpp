#include "src/checkout/fillorder/FillOrderRowSupport.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

namespace FillOrderRowSupport {

double screenWidth() { return DeviceProfile::shared().screenWidth; }

Ref<UIView> panelIn(UIView& host, const CGRect& frame, const Ref<UIColor>& colour)
{
    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(frame);
    panel->setBackgroundColor(colour);
    host.addSubview(panel);
    return panel;
}

Ref<UIImageView> arrowIn(UIView& host, double centreY)
{
    return DeliveryRecords::imageIn(host, CGRectMake(screenWidth() - 24, centreY - 7, 9, 14), "Details_Btn_Right");
}

Ref<UIView> hairlineIn(UIView& host, double x, double y, double width)
{
    return panelIn(host, CGRectMake(x, y, width, TLBUITools::scaleAdaptWidth(1)), DeliveryRecords::grey(230));
}

CGSize textSize(const std::string& text, double fontSize, double width, NSLineBreakMode mode)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000), mode);
}

void clearContent(UITableViewCell& cell)
{
    auto subviews = cell.contentView()->subviews();
    for (auto& view : subviews)
        view->removeFromSuperview();
}

void prepareRow(UITableViewCell& cell)
{
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    cell.setBackgroundColor(UIColor::clearColor());
}

SubmitBar submitBarIn(UIView& host, const Decimal& payAmount, const TLBControlAction& action, double labelGap)
{
    constexpr double height = 46;
    auto width = screenWidth();
    SubmitBar made;
    made.bar = std::make_shared<UIImageView>();
    made.bar->initWithFrame(CGRectMake(0, DeviceProfile::shared().screenHeight - height, width, height));
    if (auto image = UIImage::imageNamed("bar_xia"))
        made.bar->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    made.bar->userInteractionEnabled = true;
    host.addSubview(made.bar);

    made.button = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, height), action);
    made.button->setTitle("提交订单", UIControlState::Normal);
    made.button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    UIEdgeInsets insets { 7, 7, 7, 7 };
    if (auto normal = UIImage::imageNamed("btn_SC_QuJieSuan_normal"))
        made.button->setBackgroundImage(normal->resizableImageWithCapInsets(insets), UIControlState::Normal);
    if (auto disabled = UIImage::imageNamed("btn_SC_QuJieSuan_disable"))
        made.button->setBackgroundImage(disabled->resizableImageWithCapInsets(insets), UIControlState::Disabled);
    made.bar->addSubview(made.button);

    // In decimal, so that an amount such as 0.125 is not shown by the nearest binary value.
    auto amountFont = UIFont::boldSystemFontOfSize(16);
    auto amount = "¥" + TLBMoneyCompute::twoPlaces(payAmount);
    auto amountWidth = std::ceil(TextMetrics::widthOfText(amount, *amountFont));
    auto amountX = width - 100 - 12 - amountWidth;
    made.amount = DeliveryRecords::labelIn(
        *made.bar, CGRectMake(amountX, 15, amountWidth, 16), amount, amountFont, DeliveryRecords::rgb(239, 48, 48));
    made.caption = DeliveryRecords::labelIn(*made.bar, CGRectMake(amountX - labelGap - 70, 15.5, 70, 15),
        "应付金额:", UIFont::systemFontOfSize(15), DeliveryRecords::grey(51));
    return made;
}

}
