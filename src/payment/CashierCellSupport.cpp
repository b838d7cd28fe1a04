/*
 * Builds small pieces of the cashier's screens, measures their text and starts the jumps away from
 * them. The functions keep no state of their own; screen sizes are asked of DeviceProfile at each
 * call. Spaced text is measured and shown through one builder, so a computed height fits a label
 * only while both use the same font size and line spacing. The jumps find their targets by class
 * or selector name at run time, and end quietly when the parameter class or the delegate's method
 * is not there.
 */
#include "src/payment/CashierCellSupport.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>
#include <limits>

namespace CashierCellSupport {

double screenWidth() { return DeviceProfile::shared().screenWidth; }

double screenHeight() { return DeviceProfile::shared().screenHeight; }

// The colour factory takes fractions, so each channel is divided by 255: rgb(51, 51, 51) passes
// 0.2 three times. The parameters are doubles, which keeps the fraction; values outside the range
// are passed on unclamped.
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
    // A clear background lets the host's own colour show behind the text.
    label->setBackgroundColor(UIColor::clearColor());
    host.addSubview(label);
    return label;
}

// Only the width limits the text: the height offered is the largest double, so no line is cut off.
// The result is not rounded here, unlike that of the overload with line spacing.
double textHeight(const std::string& text, double fontSize, double width)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize),
        CGSizeMake(width, std::numeric_limits<double>::max()), NSLineBreakMode::ByCharWrapping)
        .height;
}

namespace {

    // The one place that turns font size and line spacing into attributes. The default paragraph
    // style is shared, so the spacing is set on a mutable copy.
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
    // Without the line fragment option the text would be measured as a single line, and the width
    // would not wrap it.
    auto bounds = cashierSpacedText(text, fontSize, lineSpacing)
                      ->boundingRectWithSize(CGSizeMake(width, std::numeric_limits<double>::max()),
                          NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading);
    // A fractional height is rounded up, 33.2 to 34 for example, so that a frame made from it does
    // not clip the last line.
    return std::ceil(bounds.size.height);
}

// Attributed text carries its own font and colour, so the label's are read here and must be set
// before this call. Of the font only the point size is taken, 12 when the label has none; the text
// itself is drawn in the regular system font.
void setSpacedText(UILabel& label, const std::string& text, double lineSpacing)
{
    auto spaced = cashierSpacedText(text, label.font() ? label.font()->pointSize() : 12, lineSpacing)->mutableCopy();
    // The range covers the whole text. Its length is asked of the attributed string, because the
    // size of a std::string counts UTF-8 bytes and would be too large for Chinese text.
    if (auto color = label.textColor())
        spaced->addAttribute(NSForegroundColorAttributeName, Value(color), { 0, spaced->length() });
    label.setAttributedText(spaced);
}

// The parameter object is created and filled by name, so a class or key renamed on the other side
// still compiles here and shows only at run time. Without the parameter class nothing is opened.
void pushToMyTulo(long long code, const std::string& prop27, const std::string& fromType)
{
    auto& registry = ClassRegistry::shared();
    auto parameter = registry.create("TLMJumpToMyTuloParam");
    if (!parameter)
        return;
    NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(code));
    NamedSetters::setKey(*parameter, "strProp27", Value(prop27));
    // An empty origin is not written, which leaves the parameter object's own initial value in
    // place.
    if (!fromType.empty())
        NamedSetters::setKey(*parameter, "strFormVCType", Value(fromType));
    registry.perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
}

void toHomeTab()
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The selector takes three arguments, so three values go with it: type 0 and two empty ones.
    // Asking respondsToSelector first keeps a delegate without the method from being called.
    if (delegate && delegate->respondsToSelector("toHomeVCWithType:data:tempData:"))
        delegate->performSelector("toHomeVCWithType:data:tempData:", { Value(0), Value(), Value() });
}

// True means that the alert is up and the person has not answered yet: the caller must stay and
// leave only when the delegate hears the choice.
bool askBeforeLeaving(
    const std::string& payType, const std::string& warning, const Ref<TLCusomAlertViewDelegate>& delegate)
{
    if (warning.empty())
        return false;
    // The pay type is compared as text: "4" gives "继续查看", while "1" or an empty type gives "继续支付".
    auto stay = payType == "3" || payType == "4" || payType == "5" ? "继续查看" : "继续支付";
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(
        nullptr, std::string("确认要离开收银台？"), warning, false, delegate, std::string(stay), { "确认离开" });
    alert->show();
    return true;
}

Ref<UIView> checkAndBrowseFooter(
    const TLBControlAction& checkAction, const TLBControlAction& browseAction, const std::string& checkTitle)
{
    // The 62 points are two side margins of 21 and a gap of 20. On a screen 375 wide each button
    // gets 156.5; the second starts at 197.5 and ends at 354, which leaves 21 on the right. A
    // change to one of these numbers must be carried into the x positions below.
    auto width = (screenWidth() - 62) / 2;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, screenWidth(), 70));
    auto check = TLBButton::getWithFrame(CGRectMake(21, 30, width, 40), checkAction);
    check->setTitle(checkTitle, UIControlState::Normal);
    check->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    check->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    check->setBackgroundColor(hex("#EF3030"));
    check->layer()->cornerRadius = 5;
    footer->addSubview(check);
    auto browse = TLBButton::getWithFrame(CGRectMake(width + 41, 30, width, 40), browseAction);
    browse->setTitle("再逛逛", UIControlState::Normal);
    browse->setTitleColor(hex("#333333"), UIControlState::Normal);
    browse->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    browse->setBackgroundColor(UIColor::whiteColor());
    browse->layer()->borderWidth = 0.5;
    browse->layer()->borderColor = hex("#D2D2D2");
    browse->layer()->cornerRadius = 5;
    footer->addSubview(browse);
    return footer;
}

}
