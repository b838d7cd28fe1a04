#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class UIColor;

// Small helpers the discovery screens share. Main thread.
namespace DiscoverySupport {

// The name shown for a user without one.
inline constexpr const char* anonymousName = "匿名用户";

// A decimal text's integer value, as the platform's integerValue reads it; 0 for none.
long long integerOf(const std::string& text);
// Whether someone is logged in, by the login flags.
bool isLoggedIn();
// Whether the device is a tablet.
bool isPad();
// The dark page of the trend-shop feed, (44, 50, 58).
Ref<UIColor> trendPageColour();

}
