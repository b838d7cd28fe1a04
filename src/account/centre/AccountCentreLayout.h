#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>

// What the account tab's cells share: colours, fonts, labels and the reading of loose texts. Points; main thread.
namespace AccountCentreLayout {

double screenWidth();
Ref<UIColor> rgb(double red, double green, double blue);
// The dark text of the tab's entries (35, 35, 38).
Ref<UIColor> entryTextColor();
Ref<TLBLabel> label(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, const Ref<UIFont>& font,
    NSTextAlignment alignment = NSTextAlignment::Left);
// The platform's integerValue of a text: its leading whole number after leading whitespace, 0 when there is none,
// the nearest limit past the 64-bit range.
long long integerValue(std::string_view text);
// A bundle picture by its file name and type, as the cells load theirs.
Ref<UIImage> bundleImage(const std::string& name, const std::string& type = "png");

}
