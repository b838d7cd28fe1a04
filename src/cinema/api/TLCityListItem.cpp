/*
 * Makes region objects from a reply dictionary, from an id and a name, or as the built-in fallback
 * city. Fields that itemWith and beijing do not set keep their defaults, so their texts are "" and
 * not the " " that itemWithDictionary leaves for a missing value. sortby is the order
 * TLCityListModel uses inside its sections.
 */
#include "src/cinema/api/TLCityListItem.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCityListItem, TULO_PROPERTY(regionID), TULO_PROPERTY(regionName), TULO_PROPERTY(regionLetter),
    TULO_PROPERTY(regionLevel), TULO_PROPERTY(regionHot), TULO_PROPERTY(regionCode), TULO_PROPERTY(parentRegionCode),
    TULO_PROPERTY(parentRegionID))
TULO_REGISTER_CLASS(TLCityListParam, TULO_PROPERTY(regionLevel), TULO_PROPERTY(regionHot))

Ref<TLCityListItem> TLCityListItem::itemWithDictionary(const Json& dictionary, bool hotAsFlag)
{
    auto item = std::make_shared<TLCityListItem>();
    item->regionID = JSON::tlfunStringForKey(dictionary, "regionID");
    item->parentRegionCode = JSON::tlfunStringForKey(dictionary, "parentRegionCode");
    item->parentRegionID = JSON::tlfunStringForKey(dictionary, "parentRegionID");
    item->regionCode = JSON::tlfunStringForKey(dictionary, "regionCode");
    item->regionLetter = JSON::tlfunStringForKey(dictionary, "regionLetter");
    item->regionName = JSON::tlfunStringForKey(dictionary, "regionName");
    item->regionLevel = JsonField::intValue(dictionary, "regionLevel");
    // As a flag, "yes" gives 1 and "2" gives 0; as a number, 2 stays 2.
    item->regionHot = hotAsFlag ? (JSON::tlfunBoolForKey(dictionary, "regionHot") ? 1 : 0)
                                : JsonField::intValue(dictionary, "regionHot");
    return item;
}

Ref<TLCityListItem> TLCityListItem::itemWith(const std::string& regionID, const std::string& regionName)
{
    auto item = std::make_shared<TLCityListItem>();
    item->regionID = regionID;
    item->regionName = regionName;
    return item;
}

Ref<TLCityListItem> TLCityListItem::beijing()
{
    // regionLetter is left empty, so this city sorts before those that have a letter.
    auto item = itemWith("2", "北京市");
    item->regionCode = "110000";
    item->regionLevel = 2;
    return item;
}

bool TLCityListItem::sortby(const TLCityListItem& other) const
{
    // Strictly less, as the standard sorts require of a comparison: "b" and "B" are equal, and
    // neither comes before the other.
    return Text::caseInsensitiveCompare(regionLetter, other.regionLetter) < 0;
}
