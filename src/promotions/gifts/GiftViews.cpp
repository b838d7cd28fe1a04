/*
 * Small drawing helpers for the gift screens, which put the gift defaults on top of the order
 * detail's label and text measuring. They hold no state, so a row can measure its text with one
 * call and draw it with another.
 */
#include "src/promotions/gifts/GiftViews.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace GiftViews {

Ref<TLBLabel> label(
    const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize, bool isBold)
{
    auto made = OrderDetailLayout::label(frame, text, color, fontSize);
    // The underlying label is made without a weight, so bold replaces its font at the same size.
    if (isBold)
        made->setFont(UIFont::boldSystemFontOfSize(fontSize));
    made->setBackgroundColor(UIColor::clearColor());
    return made;
}

Ref<UIImage> bundlePNG(const std::string& name)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, "png");
    return path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
}

TrunkText trunk(const std::string& text, const std::string& suffix, double width, double fontSize, long maxRows)
{
    auto result = TLBUITools::getTrunkStringForMore(text, suffix, width, fontSize, maxRows);
    TrunkText trunk;
    // The measure answers in JSON; the height may be text or a number, hence the detour through
    // text to a double.
    trunk.text = JsonField::textOrNumber(result, "str");
    trunk.height = OrderDetailLayout::doubleValue(JsonField::textOrNumber(result, "height"));
    return trunk;
}

CGSize oneLine(const std::string& text, const Ref<UIFont>& font)
{
    return OrderDetailLayout::measureCeil(text, font, OrderDetailLayout::unlimited, OrderDetailLayout::unlimited);
}

}
