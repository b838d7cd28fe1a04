#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <utility>
#include <vector>

// A font: a name and a size in points. No font files exist headless: every name is accepted and measured by
// the deterministic metrics of TextMetrics, so a font's lines are the same on every machine:
// line height = round(1.2 × size), descender = −round(0.25 × size), ascender = line height + descender.
class UIFont final : public NSObject {
    TULO_OBJECT(UIFont, NSObject)
public:
    UIFont(std::string name, double pointSize);

    static Ref<UIFont> systemFontOfSize(double pointSize);
    static Ref<UIFont> boldSystemFontOfSize(double pointSize);
    static Ref<UIFont> italicSystemFontOfSize(double pointSize);
    // nullptr for an empty name, as the platform answers nil for a font it does not have.
    static Ref<UIFont> fontWithName(const std::string& name, double pointSize);
    Ref<UIFont> fontWithSize(double pointSize) const;

    // The installed font families, in the system's order, and the font names of one family ("" for an
    // unknown family gives none). Headless the list is a fixed set that tests may replace.
    using FontFamilies = std::vector<std::pair<std::string, std::vector<std::string>>>;
    static std::vector<std::string> familyNames();
    static std::vector<std::string> fontNamesForFamilyName(const std::string& familyName);
    static void setFontFamiliesForTesting(FontFamilies families);
    // Back to the fixed set.
    static void resetFontFamiliesForTesting();

    // ".System", ".System-Bold" and ".System-Italic" for the system fonts.
    const std::string& fontName() const { return _name; }
    double pointSize() const { return _pointSize; }
    // True for the bold system font and for names with "Bold", "Heavy", "Black" or "Semibold" in them.
    bool isBold() const;

    double lineHeight() const;
    double ascender() const;
    // Negative, as on the platform.
    double descender() const;

    bool isEqual(const UIFont& other) const;
    bool operator==(const UIFont& other) const { return isEqual(other); }
    std::string description() const override;

private:
    std::string _name;
    double _pointSize;
};

// Equality of two fonts that may be absent: both absent, or both present and equal.
bool sameFont(const Ref<UIFont>& a, const Ref<UIFont>& b);
