#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>

// An immutable colour: red, green, blue and alpha from 0 to 1, or a pattern of an image. Colours travel as
// Ref<UIColor> (nullptr is "no colour"); two colours are equal when their components are.
class UIColor final : public NSObject {
    TULO_OBJECT(UIColor, NSObject)
public:
    // Components outside 0…1 are clamped.
    UIColor(double red, double green, double blue, double alpha);

    static Ref<UIColor> colorWithRed(double red, double green, double blue, double alpha);
    static Ref<UIColor> colorWithWhite(double white, double alpha);
    // A colour that draws the image repeated; its components read as clear.
    static Ref<UIColor> colorWithPatternImage(const Ref<UIImage>& image);

    static Ref<UIColor> clearColor();
    static Ref<UIColor> blackColor();
    static Ref<UIColor> whiteColor();
    static Ref<UIColor> darkGrayColor(); // White 1/3.
    static Ref<UIColor> grayColor(); // White 1/2.
    static Ref<UIColor> lightGrayColor(); // White 2/3.
    static Ref<UIColor> redColor();
    static Ref<UIColor> greenColor();
    static Ref<UIColor> blueColor();
    static Ref<UIColor> cyanColor();
    static Ref<UIColor> yellowColor();
    static Ref<UIColor> magentaColor();
    static Ref<UIColor> orangeColor();
    static Ref<UIColor> purpleColor();
    static Ref<UIColor> brownColor();

    Ref<UIColor> colorWithAlphaComponent(double alpha) const;
    // Make the colour the fill colour, the stroke colour or both of the current graphics context.
    void setFill() const;
    void setStroke() const;
    void set() const;
    // False (outputs untouched) for a pattern colour. Any output may be nullptr.
    bool getRed(double* red, double* green, double* blue, double* alpha) const;
    // The perceived white (the mean of red, green and blue); false for a pattern colour.
    bool getWhite(double* white, double* alpha) const;

    double red() const { return _red; }
    double green() const { return _green; }
    double blue() const { return _blue; }
    double alpha() const { return _alpha; }
    const Ref<UIImage>& patternImage() const { return _patternImage; }

    bool isEqual(const UIColor& other) const;
    bool operator==(const UIColor& other) const { return isEqual(other); }
    // "UIDeviceRGBColorSpace 1 0 0 1", as the platform describes a colour.
    std::string description() const override;

private:
    double _red;
    double _green;
    double _blue;
    double _alpha;
    Ref<UIImage> _patternImage;
};

// Equality of two colours that may be absent: both absent, or both present and equal.
bool sameColor(const Ref<UIColor>& a, const Ref<UIColor>& b);
