/*
 * Builds the table on first use and never frees it, so the shared reference stays valid until the
 * program ends.
 */
#include "src/home/content/TLFShouYeConfig.h"

#include <nlohmann/json.hpp>

Json TLFShouYeConfig::SYTempletVersionControlInfo() { return sharedTempletVersionControlInfo(); }

const Json& TLFShouYeConfig::sharedTempletVersionControlInfo()
{
    static const auto* table = new Json([] {
        Json codes = Json::object();
        // Each version is the text "1", not a number; a code left out here has no entry in the
        // table.
        for (const char* code : { "focusPhotoListTemplet", "promoWordListTemplet", "rushBuyTemplet",
                 "tagShortcutTemplet", "shopTemplet", "dynamicFloorTemplet", "bigSmallTemplet", "floorPhotoTemplet",
                 "areaFloorPhotoTemplet", "dailyPhotosTemplet", "floorCarouselTemplet", "topColumnTemplet",
                 "bottomColumnTemplet" })
            codes[code] = "1";
        return codes;
    }());
    return *table;
}
