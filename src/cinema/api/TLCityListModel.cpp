/*
 * Groups the cities of a reply into sections, or picks one city out of a region list. The sections
 * share the item objects of itemArray through Ref, so a city can stand in several of them and a
 * change to it shows in each. keysArray carries the display order, because cityDic is a std::map
 * and orders its keys by their bytes.
 */
#include "src/cinema/api/TLCityListModel.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLCityListItem.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLCityListModel)
TULO_REGISTER_CLASS(TLCItyDetailModel)

namespace {

void sortCities(std::vector<Ref<TLCityListItem>>& cities)
{
    // A stable sort keeps cities with equal letters in reply order.
    std::stable_sort(cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a->sortby(*b); });
}

}

void TLCityListModel::parse()
{
    itemArray.clear();
    cityDic.clear();
    keysArray.clear();
    if (!body.is_object())
        return;
    auto list = JSON::tlfunArrayForKey(body, "list");
    if (list.is_array()) {
        for (const auto& entry : list) {
            // A list entry that is no dictionary names no region.
            if (entry.is_object())
                itemArray.push_back(TLCityListItem::itemWithDictionary(entry, true));
        }
    }
    std::vector<Ref<TLCityListItem>> hot;
    Ref<TLCityListItem> current;
    for (const auto& item : itemArray) {
        if (item->regionHot == 1)
            hot.push_back(item);
        if (!current && item->regionName.find("北京") != std::string::npos)
            current = item;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::vector<Ref<TLCityListItem>> bucket;
        // Only the first byte counts, and only in upper case: "BJ" goes under "B", while "bj" or
        // the " " of a missing letter gets no letter section and stays in itemArray.
        for (const auto& item : itemArray) {
            if (!item->regionLetter.empty() && item->regionLetter.front() == letter)
                bucket.push_back(item);
        }
        // Letters without cities get no key, so every key in keysArray has at least one city in
        // cityDic.
        if (bucket.empty())
            continue;
        sortCities(bucket);
        std::string key(1, letter);
        cityDic[key] = std::move(bucket);
        keysArray.push_back(key);
    }
    if (!hot.empty()) {
        sortCities(hot);
        cityDic["热"] = std::move(hot);
        keysArray.insert(keysArray.begin(), "热");
    }
    // Inserted at the front after "热", so the order is "当", "热", then the letters.
    if (current) {
        cityDic["当"] = { current };
        keysArray.insert(keysArray.begin(), "当");
    }
}

void TLCItyDetailModel::parse()
{
    cityDetail = nullptr;
    if (!body.is_array())
        return;
    for (const auto& entry : body) {
        // With levels 1, 2, 3 in the list, the second entry becomes the city and the search ends
        // there.
        if (entry.is_object() && JsonField::intValue(entry, "regionLevel") == 2) {
            cityDetail = TLCityListItem::itemWithDictionary(entry, false);
            return;
        }
    }
}
