#pragma once

#include "src/checkout/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// The four-level region value passed between pickers, editors and product pages: province, city, district and
// town, each as division code and name (levels 1 to 4), with the consignee address it came from, if any. A
// level counts as chosen when both its code and name are non-empty; an absent field reads like an empty one.
class TLAddressModel final : public NSObject {
    TULO_OBJECT(TLAddressModel, NSObject)
public:
    // Levels carried; 1 in a fresh value. Carried and copied, nothing depends on it.
    long long currentLevel { 1 };
    std::optional<std::string> addressLevelCode1 { "" };
    std::optional<std::string> addressLevelName1 { "" };
    std::optional<std::string> addressLevelCode2 { "" };
    std::optional<std::string> addressLevelName2 { "" };
    std::optional<std::string> addressLevelCode3 { "" };
    std::optional<std::string> addressLevelName3 { "" };
    std::optional<std::string> addressLevelCode4 { "" };
    std::optional<std::string> addressLevelName4 { "" };
    std::optional<std::string> strAddressId;
    std::optional<std::string> strAddress;

    // Ignores its argument: the same fresh value as a plain one.
    static Ref<TLAddressModel> initWithDictionary(const Json& dictionary);
    // Levels and currentLevel; never the consignee address id or text.
    Ref<TLAddressModel> copy() const;

    // Level 1 to 4 as text, "" when absent (or for any other level).
    std::string levelCode(int level) const;
    std::string levelName(int level) const;
    void setLevel(int level, const std::string& code, const std::string& name);
    // The chosen levels' names joined, as the region reads: a level the store codes with a leading "#" is its
    // "暂不选择", a choice to name no place there, and is left out.
    std::string regionText() const;
    // A town code of that choice.
    static bool namesNoPlace(const std::string& code) { return code.starts_with('#'); }
    // A town's name as a region reads it: nothing for that choice.
    static std::string shownTownName(const std::string& code, const std::string& name)
    {
        return namesNoPlace(code) ? std::string() : name;
    }
    // Makes every code and name absent, as a lookup without a reply leaves them.
    void clearLevels();
};

// One entry of a cascade level list.
class TL4AddressModel final : public NSObject {
    TULO_OBJECT(TL4AddressModel, NSObject)
public:
    std::string code;
    std::string name;
    bool current { false };
};
