#include "src/payment/CashierCellSupport.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>
#include <limits>

namespace CashierCellSupport {

double screenWidth() { return DeviceProfile::shared().screenWidth; }

double screenHeight() { return DeviceProfile::shared().screenHeight; }

Ref<UIColor> rgb(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

Ref<UIColor> hex(const std::string& text) { return TLBExtension::tlColorWithHexString(text); }

Ref<TLBLabel> labelIn(UIView& host, const CGRect& frame, const std::string& text, double fontSize,
    const Ref<UIColor>& color, long numberOfLines)
{
    auto label = TLBLabel::getWithFrame(frame, text, color, UIFont::systemFontOfSize(fontSize));
    label->numberOfLines = numberOfLines;
    label->setBackgroundColor(UIColor::clearColor());
    host.addSubview(label);
    return label;
}

double textHeight(const std::string& text, double fontSize, double width)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize),
        CGSizeMake(width, std::numeric_limits<double>::max()), NSLineBreakMode::ByCharWrapping)
        .height;
}

namespace {

    Ref<NSAttributedString> cashierSpacedText(const std::string& text, double fontSize, double lineSpacing)
    {
        auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
        style->lineSpacing = lineSpacing;
        return NSAttributedString::create(text,
            { { NSFontAttributeName, Value(UIFont::systemFontOfSize(fontSize)) },
                { NSParagraphStyleAttributeName, Value(style) } });
    }

}

double textHeight(const std::string& text, double fontSize, double width, double lineSpacing)
{
    auto bounds = cashierSpacedText(text, fontSize, lineSpacing)
                      ->boundingRectWithSize(CGSizeMake(width, std::numeric_limits<double>::max()),
                          NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading);
    return std::ceil(bounds.size.height);
}

void setSpacedText(UILabel& label, const std::string& text, double lineSpacing)
{
    auto spaced = cashierSpacedText(text, label.font() ? label.font()->pointSize() : 12, lineSpacing)->mutableCopy();
    if (auto color = label.textColor())
        spaced->addAttribute(NSForegroundColorAttributeName, Value(color), { 0, spaced->length() });
    label.setAttributedText(spaced);
}

void pushToMyTulo(long long code, const std::string& prop27, const std::string& fromType)
{
    auto& registry = ClassRegistry::shared();
    auto parameter = registry.create("TLMJumpToMyTuloParam");
    if (!parameter)
        return;
    parameter->setValueForKey("jumpToMyTuloVCType", Value(code));
    parameter->setValueForKey("strProp27", Value(prop27));
    if (!fromType.empty())
        parameter->setValueForKey("strFormVCType", Value(fromType));
    registry.perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
}

}
