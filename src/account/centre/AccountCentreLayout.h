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
// A count the tab keeps as text (orders, coupons, pages): a number text as JsonNumber::count reads it ("1e3" as 1000,
// a number the user record wrote in an exponent form as that number, never its first digit), any other text by its
// leading whole number (" 7件" as 7, 0 when there is none); from 0 to JsonNumber::maximumCount, never below zero.
long long countOf(std::string_view text);
// A bundle picture by its file name and type, as the cells load theirs.
Ref<UIImage> bundleImage(const std::string& name, const std::string& type = "png");

}
