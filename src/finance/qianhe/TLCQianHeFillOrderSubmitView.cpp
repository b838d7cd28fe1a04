#include "src/finance/qianhe/TLCQianHeFillOrderSubmitView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCQianHeFillOrderSubmitView)

void TLCQianHeFillOrderSubmitView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = ControlStyle::screenWidth();
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 0, 0, width, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(153, 153, 153));
    addSubview(line);
    addSubview(TLBLabel::getWithFrame(CGRect { 15, 17, 65, 15 }, "应付金额：", ControlStyle::rgbColor(51, 51, 51),
        UIFont::fontWithName("Arial", 13)));
    labPayMoneyRight = TLBLabel::getWithFrame(
        CGRect { 80, 17, 140, 15 }, "", ControlStyle::rgbColor(239, 48, 48), UIFont::fontWithName("Arial", 13));
    addSubview(labPayMoneyRight);
    btnSubmit = TLBButton::getTypeB20WithFrame(CGRect { width - 100, 0.5, 100, 48.5 }, TLBControlAction(), "提交订单");
    addSubview(btnSubmit);
}
