/*
 * Small stateless helpers for the account tab's cells: colours and labels come from the UI
 * classes, while countOf and bundleImage each try one reading and then fall back to another.
 */
#include "src/account/centre/AccountCentreLayout.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace AccountCentreLayout {

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> rgb(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

Ref<UIColor> entryTextColor() { return rgb(35, 35, 38); }

Ref<TLBLabel> label(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, const Ref<UIFont>& font,
    NSTextAlignment alignment)
{
    return TLBLabel::getWithFrame(frame, text, color, font, alignment);
}

long long countOf(std::string_view text)
{
    Json value(std::string { text });
    // NaN marks a text that is no number as a whole. Its leading integer is then clamped, so "-3件"
    // yields 0.
    if (!JsonNumber::amount(value).isNaN())
        return JsonNumber::count(value);
    return std::clamp(JsonDescription::longLongValue(value), 0LL, JsonNumber::maximumCount);
}

Ref<UIImage> bundleImage(const std::string& name, const std::string& type)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, type);
    // The lookup by name covers a missing path as well as a file that gives no picture.
    auto image = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
    return image ? image : UIImage::imageNamed(name);
}

}
