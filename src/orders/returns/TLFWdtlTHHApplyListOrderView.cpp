/*
 * Builds the header's fixed layout once in initWithFrame, after which setModelOrder changes only
 * the two label texts. The labels are created in initWithFrame, so it must run before a model is
 * set.
 */
#include "src/orders/returns/TLFWdtlTHHApplyListOrderView.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHApplyOrder.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHApplyListOrderView)

void TLFWdtlTHHApplyListOrderView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto width = ControlStyle::screenWidth();
    auto line = THHLineHeight(12);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    // Both lines and the 6-point gap are centred as one block: if a line measures 15, the block is
    // 36 high, starts at 11 and ends at 47 of 58.
    labOrderID = TLBLabel::getWithFrame(CGRectMake(15, (height - 2 * line - 6) / 2, width - 30, line), "订单编号：",
        dark, UIFont::systemFontOfSize(12));
    addSubview(labOrderID);
    labOrderTime = TLBLabel::getWithFrame(CGRectMake(15, CGRectGetMaxY(labOrderID->frame()) + 6, width - 30, line),
        "下单时间：", dark, UIFont::systemFontOfSize(12));
    addSubview(labOrderTime);
    auto hairline = TLBTool::scaleAdaptWidth(1);
    // Rounding down keeps the rule on a whole point and inside the view: a hairline of 0.5 gives
    // 57.5, drawn at 57.
    auto separator = TLBView::getWithFrame(CGRectMake(0, std::floor(height - hairline), width, hairline));
    separator->setBackgroundColor(ControlStyle::rgbColor(229, 229, 229));
    addSubview(separator);
}

void TLFWdtlTHHApplyListOrderView::setModelOrder(const Ref<TLMWdtlTHHApplyOrder>& model)
{
    modelOrder = model;
    // A null model leaves the captions standing alone.
    labOrderID->setText("订单编号：" + (model ? model->returnOrderId : std::string()));
    labOrderTime->setText("下单时间：" + (model ? model->submitDateTime : std::string()));
}
