#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"

#include <string>

// What the coupon screens share: reading reply values as their text forms, colours on the 0 to 255 scale and
// plain labels.
namespace CouponSupport {

// The integer value of a text (leading spaces and a sign, then the leading digits; 0 when there are none).
long long integerValue(const std::string& text);
// True when the value is a non-empty string.
bool isNonEmptyString(const Json& dictionary, const char* key);

Ref<UIColor> rgb(double red, double green, double blue, double alpha = 1);
Ref<UIColor> grey(double level);
// A one-line label with a clear background.
Ref<UILabel> label(const CGRect& frame, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& colour,
    NSTextAlignment alignment);

// A toast on the app's key window for the seconds given.
void windowToast(const std::string& text, float seconds);

// The mobile API host followed by "/mobile" and the path.
std::string mobileURL(const char* path);

}
