#include "src/account/centre/AccountCentreLayout.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Json.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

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

long long integerValue(std::string_view text)
{
    // A count past the 64-bit range reads as the range's end, never as its first digits.
    return JsonDescription::longLongValue(Json(std::string(text)));
}

Ref<UIImage> bundleImage(const std::string& name, const std::string& type)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, type);
    auto image = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
    return image ? image : UIImage::imageNamed(name);
}

}
