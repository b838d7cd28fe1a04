#include "src/checkout/fillorder/FillOrderRowSupport.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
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

}
