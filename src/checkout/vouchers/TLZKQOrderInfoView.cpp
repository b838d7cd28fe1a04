#include "src/checkout/vouchers/TLZKQOrderInfoView.h"

#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZKQOrderInfoView)

namespace {

constexpr double traceTextWidth = 250; // Points.
constexpr double traceLineHeight = 20; // Points.

}

long TLZKQOrderInfoView::lineCount(const std::string& dealValue)
{
    return TLBUITools::getTextAllRowWithText(
        dealValue, UIFont::systemFontOfSize(13), CGSizeMake(traceTextWidth, 1000), NSLineBreakMode::ByCharWrapping);
}

double TLZKQOrderInfoView::getOrderHeight(const std::string& dealValue)
{
    return static_cast<double>(lineCount(dealValue)) * traceLineHeight + 30;
}

void TLZKQOrderInfoView::initWithFrame(const CGRect& frame, const Json& data)
{
    UIView::initWithFrame(frame);
    auto tick = std::make_shared<UIImageView>();
    tick->initWithFrame(CGRectMake(14, 3, 15, 15));
    tick->setImage(UIImage::imageNamed("iphone_right_green.png"));
    addSubview(tick);
    auto font = UIFont::systemFontOfSize(13);
    addSubview(TLBLabel::getWithFrame(CGRectMake(37, 0, traceTextWidth, traceLineHeight),
        JsonField::textOrNumber(data, "dealTime"), ControlStyle::rgbColor(51, 51, 51), font));
    auto value = JsonField::textOrNumber(data, "dealValue");
    auto text = TLBLabel::getWithFrame(
        CGRectMake(37, 20, traceTextWidth, traceLineHeight * static_cast<double>(lineCount(value))), value,
        ControlStyle::rgbColor(153, 153, 153), font);
    text->numberOfLines = 0;
    text->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    addSubview(text);
}
