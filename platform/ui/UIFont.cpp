#include "platform/ui/UIFont.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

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

// Text is measured on worker queues too (layouts built with a reply), so the shared tables are guarded.
std::mutex& fontTablesMutex()
{
    static std::mutex mutex;
    return mutex;
}

UIFont::FontFamilies& installedFontFamiliesLocked()
{
    static UIFont::FontFamilies families = defaultFontFamilies();
    return families;
}

// Every label a cell makes asks for its font by name and size: the key is found without copying the name.
struct FontKeyOrder {
    using is_transparent = void;
    template <class First, class Second> bool operator()(const First& first, const Second& second) const
    {
        if (first.second != second.second)
            return first.second < second.second;
        return std::string_view(first.first) < std::string_view(second.first);
    }
};

// Fonts never change once made, so one instance per name and size serves every thread.
Ref<UIFont> cachedFont(std::string_view name, double pointSize)
{
    // Guarded by fontTablesMutex().
    static std::map<std::pair<std::string, double>, Ref<UIFont>, FontKeyOrder> fonts;
    // The key is the size the font keeps: a map cannot order NaN.
    double size = std::isnan(pointSize) ? 0 : std::max(0.0, pointSize);
    std::lock_guard lock(fontTablesMutex());
    auto found = fonts.find(std::pair<std::string_view, double>(name, size));
    if (found == fonts.end())
        found = fonts.emplace(std::pair(std::string(name), size), std::make_shared<UIFont>(std::string(name), size))
                    .first;
    return found->second;
}
}

std::vector<std::string> UIFont::familyNames()
{
    std::lock_guard lock(fontTablesMutex());
    std::vector<std::string> names;
    for (auto& family : installedFontFamiliesLocked())
        names.push_back(family.first);
    return names;
}

std::vector<std::string> UIFont::fontNamesForFamilyName(const std::string& familyName)
{
    std::lock_guard lock(fontTablesMutex());
    for (auto& family : installedFontFamiliesLocked()) {
        if (family.first == familyName)
            return family.second;
    }
    return {};
}

void UIFont::setFontFamiliesForTesting(FontFamilies families)
{
    std::lock_guard lock(fontTablesMutex());
    installedFontFamiliesLocked() = std::move(families);
}

void UIFont::resetFontFamiliesForTesting()
{
    std::lock_guard lock(fontTablesMutex());
    installedFontFamiliesLocked() = defaultFontFamilies();
}

Ref<UIFont> UIFont::systemFontOfSize(double pointSize)
{
    // Nearly every label and cell asks for it: the sizes in whole and half points up to 48 are kept on each thread
    // in front of the shared table, which they would otherwise find under its lock. They are the table's own fonts.
    thread_local std::array<Ref<UIFont>, 97> kept;
    double halfPoints = pointSize * 2;
    if (!(halfPoints >= 0 && halfPoints < static_cast<double>(kept.size()) && halfPoints == std::floor(halfPoints)))
        return cachedFont(".System", pointSize);
    auto& font = kept[static_cast<std::size_t>(halfPoints)];
    if (!font)
        font = cachedFont(".System", pointSize);
    return font;
}

Ref<UIFont> UIFont::boldSystemFontOfSize(double pointSize) { return cachedFont(".System-Bold", pointSize); }

Ref<UIFont> UIFont::italicSystemFontOfSize(double pointSize) { return cachedFont(".System-Italic", pointSize); }

Ref<UIFont> UIFont::fontWithName(const std::string& name, double pointSize)
{
    if (name.empty())
        return nullptr;
    return cachedFont(name, pointSize);
}

Ref<UIFont> UIFont::fontWithSize(double pointSize) const { return cachedFont(_name, pointSize); }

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
