#include "platform/ui/UIFont.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

UIFont::UIFont(std::string name, double pointSize)
    : _name(std::move(name))
    , _pointSize(std::max(0.0, pointSize))
{
}

TULO_REGISTER_CLASS(UIFont)

namespace {

const UIFont::FontFamilies& defaultFontFamilies()
{
    static const UIFont::FontFamilies families {
        { "Helvetica", { "Helvetica", "Helvetica-Bold", "Helvetica-Oblique" } },
        { "PingFang SC", { "PingFangSC-Regular", "PingFangSC-Medium", "PingFangSC-Semibold" } },
        { "Courier", { "Courier", "Courier-Bold" } },
        { "Heiti SC", { "STHeitiSC-Light", "STHeitiSC-Medium" } },
    };
    return families;
}

UIFont::FontFamilies& installedFontFamilies()
{
    static UIFont::FontFamilies families = defaultFontFamilies();
    return families;
}

}

std::vector<std::string> UIFont::familyNames()
{
    std::vector<std::string> names;
    for (auto& family : installedFontFamilies())
        names.push_back(family.first);
    return names;
}

std::vector<std::string> UIFont::fontNamesForFamilyName(const std::string& familyName)
{
    for (auto& family : installedFontFamilies()) {
        if (family.first == familyName)
            return family.second;
    }
    return {};
}

void UIFont::setFontFamiliesForTesting(FontFamilies families) { installedFontFamilies() = std::move(families); }

void UIFont::resetFontFamiliesForTesting() { installedFontFamilies() = defaultFontFamilies(); }

Ref<UIFont> UIFont::systemFontOfSize(double pointSize) { return std::make_shared<UIFont>(".System", pointSize); }

Ref<UIFont> UIFont::boldSystemFontOfSize(double pointSize)
{
    return std::make_shared<UIFont>(".System-Bold", pointSize);
}

Ref<UIFont> UIFont::italicSystemFontOfSize(double pointSize)
{
    return std::make_shared<UIFont>(".System-Italic", pointSize);
}

Ref<UIFont> UIFont::fontWithName(const std::string& name, double pointSize)
{
    if (name.empty())
        return nullptr;
    return std::make_shared<UIFont>(name, pointSize);
}

Ref<UIFont> UIFont::fontWithSize(double pointSize) const { return std::make_shared<UIFont>(_name, pointSize); }

bool UIFont::isBold() const
{
    for (const char* word : { "Bold", "Heavy", "Black", "Semibold" }) {
        if (_name.find(word) != std::string::npos)
            return true;
    }
    return false;
}

double UIFont::lineHeight() const { return std::round(_pointSize * 1.2); }

double UIFont::ascender() const { return lineHeight() + descender(); }

double UIFont::descender() const { return -std::round(_pointSize * 0.25); }

bool UIFont::isEqual(const UIFont& other) const { return _name == other._name && _pointSize == other._pointSize; }

std::string UIFont::description() const
{
    char size[32];
    std::snprintf(size, sizeof size, "%gpt", _pointSize);
    return "<UIFont " + _name + " " + size + ">";
}

bool sameFont(const Ref<UIFont>& a, const Ref<UIFont>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->isEqual(*b);
}
