/*
 * Finds the colour and font a label shows at one character, so that tests can check texts styled
 * in parts, and compares a colour with red, green and blue given as 0 to 255.
 */
#pragma once

#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <string>

// What a label draws at a character (UTF-16 index): its styled text's colour and font there, else its own.
inline Ref<UIColor> colourAt(const TLBLabel& label, size_t at)
{
    auto text = label.attributedText();
    auto colour = text ? text->attributeAtIndex(NSForegroundColorAttributeName, at).objectAs<UIColor>() : nullptr;
    return colour ? colour : label.textColor();
}

inline std::string fontAt(const TLBLabel& label, size_t at)
{
    auto text = label.attributedText();
    auto font = text ? text->attributeAtIndex(NSFontAttributeName, at).objectAs<UIFont>() : nullptr;
    if (!font)
        font = label.font();
    // The point size is cut to a whole number, so 12.5 points also read as 12.
    return font ? font->fontName() + " " + std::to_string(static_cast<int>(font->pointSize())) : std::string("?");
}

inline bool sameRGB(const Ref<UIColor>& colour, int red, int green, int blue)
{
    return sameColor(colour, UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1));
}
