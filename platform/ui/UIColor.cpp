/*
 * Builds colours as shared objects with components fixed at construction, and reads, compares,
 * describes and applies them. A pattern colour is the same kind of object with an image attached,
 * and the image's presence is what switches getRed, getWhite and description to their pattern
 * behaviour. Factories that attach an image do so before returning the object, so holders of a Ref
 * never see it change.
 */
#include "platform/ui/UIColor.h"

#include "platform/core/Registration.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// A red of 1.2 is stored as 1 and an alpha of -0.5 as 0, so colours that differ only beyond the
// range compare equal.
UIColor::UIColor(double red, double green, double blue, double alpha)
    : _red(std::clamp(red, 0.0, 1.0))
    , _green(std::clamp(green, 0.0, 1.0))
    , _blue(std::clamp(blue, 0.0, 1.0))
    , _alpha(std::clamp(alpha, 0.0, 1.0))
{
}

TULO_REGISTER_CLASS(UIColor)

Ref<UIColor> UIColor::colorWithRed(double red, double green, double blue, double alpha)
{
    return std::make_shared<UIColor>(red, green, blue, alpha);
}

Ref<UIColor> UIColor::colorWithWhite(double white, double alpha)
{
    return std::make_shared<UIColor>(white, white, white, alpha);
}

Ref<UIColor> UIColor::colorWithPatternImage(const Ref<UIImage>& image)
{
    auto color = std::make_shared<UIColor>(0, 0, 0, 0);
    color->_patternImage = image;
    return color;
}

// The named colours are made once and shared, as the platform shares them: a colour cannot change, and views ask
// for them by the hundred (every label starts black on clear).
Ref<UIColor> UIColor::clearColor()
{
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together, and keeps its own reference, so the object outlives its callers'
    // references.
    static const Ref<UIColor> color = colorWithWhite(0, 0);
    return color;
}

Ref<UIColor> UIColor::blackColor()
{
    static const Ref<UIColor> color = colorWithWhite(0, 1);
    return color;
}

Ref<UIColor> UIColor::whiteColor()
{
    static const Ref<UIColor> color = colorWithWhite(1, 1);
    return color;
}

Ref<UIColor> UIColor::darkGrayColor()
{
    static const Ref<UIColor> color = colorWithWhite(1.0 / 3, 1);
    return color;
}

Ref<UIColor> UIColor::grayColor()
{
    static const Ref<UIColor> color = colorWithWhite(0.5, 1);
    return color;
}

Ref<UIColor> UIColor::lightGrayColor()
{
    static const Ref<UIColor> color = colorWithWhite(2.0 / 3, 1);
    return color;
}

Ref<UIColor> UIColor::redColor()
{
    static const Ref<UIColor> color = colorWithRed(1, 0, 0, 1);
    return color;
}

Ref<UIColor> UIColor::greenColor()
{
    static const Ref<UIColor> color = colorWithRed(0, 1, 0, 1);
    return color;
}

Ref<UIColor> UIColor::blueColor()
{
    static const Ref<UIColor> color = colorWithRed(0, 0, 1, 1);
    return color;
}

Ref<UIColor> UIColor::cyanColor()
{
    static const Ref<UIColor> color = colorWithRed(0, 1, 1, 1);
    return color;
}

Ref<UIColor> UIColor::yellowColor()
{
    static const Ref<UIColor> color = colorWithRed(1, 1, 0, 1);
    return color;
}

Ref<UIColor> UIColor::magentaColor()
{
    static const Ref<UIColor> color = colorWithRed(1, 0, 1, 1);
    return color;
}

Ref<UIColor> UIColor::orangeColor()
{
    static const Ref<UIColor> color = colorWithRed(1, 0.5, 0, 1);
    return color;
}

Ref<UIColor> UIColor::purpleColor()
{
    static const Ref<UIColor> color = colorWithRed(0.5, 0, 0.5, 1);
    return color;
}

Ref<UIColor> UIColor::brownColor()
{
    static const Ref<UIColor> color = colorWithRed(0.6, 0.4, 0.2, 1);
    return color;
}

Ref<UIColor> UIColor::colorWithAlphaComponent(double alpha) const
{
    auto color = std::make_shared<UIColor>(_red, _green, _blue, alpha);
    // A pattern colour stays a pattern: its image and zero components carry over and only the
    // alpha differs.
    color->_patternImage = _patternImage;
    return color;
}

bool UIColor::getRed(double* red, double* green, double* blue, double* alpha) const
{
    // Checked before any output is written, so callers must test the result before using their
    // variables.
    if (_patternImage)
        return false;
    if (red)
        *red = _red;
    if (green)
        *green = _green;
    if (blue)
        *blue = _blue;
    if (alpha)
        *alpha = _alpha;
    return true;
}

bool UIColor::getWhite(double* white, double* alpha) const
{
    if (_patternImage)
        return false;
    // An unweighted mean: brown (0.6, 0.4, 0.2) gives 0.4, and pure green gives 1/3.
    if (white)
        *white = (_red + _green + _blue) / 3;
    if (alpha)
        *alpha = _alpha;
    return true;
}

bool UIColor::isEqual(const UIColor& other) const
{
    // Components made from 8-bit values differ by at least 1/255, far above this tolerance, while one colour
    // made by two routes (white 0.5 and grey 0.5) compares equal.
    constexpr double tolerance = 1e-9;
    // Images are compared by pointer, so colours made from two separate image objects differ even
    // if the pictures match. The image test also keeps a pattern colour from equalling clearColor,
    // whose components are the same zeros.
    return std::abs(_red - other._red) < tolerance && std::abs(_green - other._green) < tolerance
        && std::abs(_blue - other._blue) < tolerance && std::abs(_alpha - other._alpha) < tolerance
        && _patternImage == other._patternImage;
}

std::string UIColor::description() const
{
    if (_patternImage)
        return "UIPatternColor " + _patternImage->description();
    char buffer[128];
    // %g keeps six significant digits and drops trailing zeros, so darkGrayColor reads
    // "UIDeviceRGBColorSpace 0.333333 0.333333 0.333333 1". Two unequal colours can therefore
    // share a description.
    std::snprintf(buffer, sizeof buffer, "UIDeviceRGBColorSpace %g %g %g %g", _red, _green, _blue, _alpha);
    return buffer;
}

bool sameColor(const Ref<UIColor>& a, const Ref<UIColor>& b)
{
    // Settles each case with a nullptr, so the dereference below has two objects. No colour and
    // clearColor count as different.
    if (!a || !b)
        return !a && !b;
    return a->isEqual(*b);
}

void UIColor::setFill() const
{
    CGContextSetFillColorWithColor(UIGraphicsGetCurrentContext(), std::const_pointer_cast<UIColor>(self<UIColor>()));
}

void UIColor::setStroke() const
{
    CGContextSetStrokeColorWithColor(UIGraphicsGetCurrentContext(), std::const_pointer_cast<UIColor>(self<UIColor>()));
}

void UIColor::set() const
{
    setFill();
    setStroke();
}
