/*
 * Implements the coupon screens' stateless helpers: lenient reading of reply values, and short
 * ways to make colours, labels, toasts and API addresses.
 */
#include "src/account/coupons/CouponSupport.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Json.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace CouponSupport {

// Never fails: " -12abc" gives -12, and "abc" or an empty text gives 0.
long long integerValue(const std::string& text)
{
    // As the platform's integerValue: optional spaces and sign, then the leading digits.
    size_t index = 0;
    while (index < text.size() && (text[index] == ' ' || text[index] == '\t'))
        ++index;
    bool isNegative = false;
    if (index < text.size() && (text[index] == '-' || text[index] == '+'))
        isNegative = text[index++] == '-';
    long long value = 0;
    for (; index < text.size() && text[index] >= '0' && text[index] <= '9'; ++index) {
        // Stops before the multiplication could overflow: at most 18 digits are taken, and further
        // ones are ignored rather than rejected.
        if (value > 99999999999999999LL)
            break;
        value = value * 10 + (text[index] - '0');
    }
    return isNegative ? -value : value;
}

bool isNonEmptyString(const Json& dictionary, const char* key)
{
    // find is only meaningful on an object, and get<std::string> throws on another type, so both
    // checks come before the read.
    if (!dictionary.is_object())
        return false;
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() && !found->get<std::string>().empty();
}

Ref<UIColor> rgb(double red, double green, double blue, double alpha)
{
    // The platform takes components from 0 to 1: a level of 102 becomes 0.4. Alpha is already on
    // that scale and is passed on as it is.
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

Ref<UIColor> grey(double level) { return rgb(level, level, level); }

Ref<UILabel> label(const CGRect& frame, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& colour,
    NSTextAlignment alignment)
{
    auto made = std::make_shared<UILabel>();
    made->initWithFrame(frame);
    made->setBackgroundColor(UIColor::clearColor());
    made->setText(text);
    made->setFont(font);
    made->setTextColor(colour);
    made->setTextAlignment(alignment);
    return made;
}

void windowToast(const std::string& text, float seconds)
{
    TLBUITools::showToastWithView(UIApplication::sharedApplication()->keyWindow(), text, seconds);
}

std::string mobileURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

}
