#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <string>

// A region as the cinema module's city. Texts read from a reply are " " where the reply has nothing.
class TLCityListItem : public NSObject {
    TULO_OBJECT(TLCityListItem, NSObject)
public:
    // The region of a reply dictionary; `hotAsFlag` reads "regionHot" as a yes-or-no text ("1", "true", "yes" in any
    // case give 1), otherwise as a number.
    static Ref<TLCityListItem> itemWithDictionary(const Json& dictionary, bool hotAsFlag);
    static Ref<TLCityListItem> itemWith(const std::string& regionID, const std::string& regionName);
    // The module's city when nothing else is known.
    static Ref<TLCityListItem> beijing();

    // The cities' order: by regionLetter, without regard to case.
    bool sortby(const TLCityListItem& other) const;

    std::string regionID;
    std::string regionName;
    std::string regionLetter;
    std::int32_t regionLevel { 0 };
    std::int32_t regionHot { 0 };
    std::string regionCode;
    std::string parentRegionCode;
    std::string parentRegionID;
};

// What the city list asks for; only the level is sent.
class TLCityListParam : public NSObject {
    TULO_OBJECT(TLCityListParam, NSObject)
public:
    std::int32_t regionLevel { 0 };
    std::int32_t regionHot { 0 };
};
