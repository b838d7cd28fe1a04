#include "src/home/content/TLFShouYeConfig.h"

#include <nlohmann/json.hpp>

Json TLFShouYeConfig::SYTempletVersionControlInfo()
{
    Json table = Json::object();
    for (const char* code : { "focusPhotoListTemplet", "promoWordListTemplet", "rushBuyTemplet", "tagShortcutTemplet",
             "shopTemplet", "dynamicFloorTemplet", "bigSmallTemplet", "floorPhotoTemplet", "areaFloorPhotoTemplet",
             "dailyPhotosTemplet", "floorCarouselTemplet", "topColumnTemplet", "bottomColumnTemplet" })
        table[code] = "1";
    return table;
}
