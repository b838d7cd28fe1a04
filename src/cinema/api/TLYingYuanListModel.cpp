/*
 * Turns a cinema list reply into item objects and gathers them into region groups. parse() drops
 * the earlier result, builds an item from each JSON object in "list" and hands over to pauxu(),
 * which fills KeyArray and itemDic from itemArray. getRegionID() and getRegionIDByRegionJiBie()
 * are tied through regionJiBie: the first picks a cinema's level and stores it, the second reads
 * other cinemas' ids at the stored level, so their order matters.
 */
#include "src/cinema/api/TLYingYuanListModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLYingYuanListItem, TULO_PROPERTY(cinemaID), TULO_PROPERTY(cinemaName), TULO_PROPERTY(cinemaType),
    TULO_PROPERTY(provinceRegionID), TULO_PROPERTY(provinceRegionName), TULO_PROPERTY(cityRegionID),
    TULO_PROPERTY(cityRegionName), TULO_PROPERTY(districtRegionName), TULO_PROPERTY(districtRegionID),
    TULO_PROPERTY(cinemaAddress), TULO_PROPERTY(cinemaLogoUrl), TULO_PROPERTY(cinemaGrade),
    TULO_PROPERTY(cinemaCoordDistance), TULO_PROPERTY(cinemaDimensional))
TULO_REGISTER_CLASS(TLYingYuanListModel)

CLLocationCoordinate2D TLYingYuanListItem::coordinateOfText(const std::string& text)
{
    CLLocationCoordinate2D point;
    auto comma = text.find(',');
    point.latitude = std::strtod(text.substr(0, comma).c_str(), nullptr);
    // Without a comma the second read must be skipped: npos + 1 wraps to 0, and the latitude would
    // be read again as the longitude.
    if (comma != std::string::npos)
        point.longitude = std::strtod(text.substr(comma + 1).c_str(), nullptr);
    return point;
}

Ref<TLYingYuanListItem> TLYingYuanListItem::itemWithDictionary(const Json& dictionary)
{
    auto item = std::make_shared<TLYingYuanListItem>();
    item->cinemaAddress = JSON::tlfunStringForKey(dictionary, "cinemaAddress");
    item->cinemaCoord = coordinateOfText(JSON::tlfunStringForKey(dictionary, "cinemaCoord"));
    item->cinemaCoordDistance = JSON::tlfunStringForKey(dictionary, "cinemaCoordDistance");
    item->cinemaGrade = static_cast<float>(JSON::tlfunDoubleForKey(dictionary, "cinemaGrade"));
    item->cinemaDimensional = JSON::tlfunArrayForKey(dictionary, "cinemaDimensional");
    item->cinemaID = JSON::tlfunStringForKey(dictionary, "cinemaID");
    item->cinemaLogoUrl = JSON::tlfunStringForKey(dictionary, "cinemaLogoUrl");
    item->cinemaName = JSON::tlfunStringForKey(dictionary, "cinemaName");
    item->cinemaType = JSON::tlfunArrayForKey(dictionary, "cinemaType");
    item->cityRegionID = JSON::tlfunStringForKey(dictionary, "cityRegionID");
    item->cityRegionName = JSON::tlfunStringForKey(dictionary, "cityRegionName");
    item->districtRegionID = JSON::tlfunStringForKey(dictionary, "districtRegionID");
    item->districtRegionName = JSON::tlfunStringForKey(dictionary, "districtRegionName");
    item->provinceRegionID = JSON::tlfunStringForKey(dictionary, "provinceRegionID");
    item->provinceRegionName = JSON::tlfunStringForKey(dictionary, "provinceRegionName");
    return item;
}

void TLYingYuanListModel::parse()
{
    itemArray.clear();
    KeyArray.clear();
    // Stays unset when the body is no object, while an object without cinemas ends with an empty
    // map from pauxu().
    itemDic.reset();
    if (!body.is_object())
        return;
    auto list = JSON::tlfunArrayForKey(body, "list");
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_object())
                itemArray.push_back(TLYingYuanListItem::itemWithDictionary(entry));
    pauxu();
}

std::string TLYingYuanListModel::getName(const TLYingYuanListItem& item) const
{
    if (!isempty(item.districtRegionName))
        return item.districtRegionName;
    if (!isempty(item.cityRegionName))
        return item.cityRegionName;
    return item.provinceRegionName;
}

// Not a plain getter: it also sets regionJiBie, which decides the id that
// getRegionIDByRegionJiBie() compares until the next call.
std::string TLYingYuanListModel::getRegionID(const TLYingYuanListItem& item)
{
    if (!isempty(item.districtRegionID)) {
        regionJiBie = 3;
        return item.districtRegionID;
    }
    if (!isempty(item.cityRegionID)) {
        regionJiBie = 2;
        return item.cityRegionID;
    }
    regionJiBie = 1;
    return item.provinceRegionID;
}

std::string TLYingYuanListModel::getRegionIDByRegionJiBie(const TLYingYuanListItem& item) const
{
    if (regionJiBie == 1)
        return item.provinceRegionID;
    if (regionJiBie == 2)
        return item.cityRegionID;
    return item.districtRegionID;
}

// Appends to KeyArray without clearing it, so it counts on parse() having emptied it first.
void TLYingYuanListModel::pauxu()
{
    regionJiBie = 1;
    // Grouping removes cinemas from this copy; itemArray keeps them all in reply order.
    auto work = itemArray;
    std::map<std::string, std::vector<Ref<TLYingYuanListItem>>> groups;
    for (size_t position = 0; position < work.size(); ++position) {
        const auto& first = work[position];
        auto name = getName(*first);
        // Fixes the level for the inner loop. If this cinema has no district but city id "2", the
        // level is 2, and later cinemas with city id "2" join even when they have a district of
        // their own.
        auto id = getRegionID(*first);
        std::vector<Ref<TLYingYuanListItem>> group { first };
        for (size_t next = position + 1; next < work.size();) {
            if (getRegionIDByRegionJiBie(*work[next]) == id) {
                group.push_back(work[next]);
                // The erase moves the following cinema into this index, so next stays put.
                // Elements before it do not move, which keeps the reference first valid.
                work.erase(work.begin() + static_cast<long>(next));
            } else {
                ++next;
            }
        }
        groups[name] = std::move(group);
        KeyArray.push_back(name);
    }
    itemDic = std::move(groups);
}
