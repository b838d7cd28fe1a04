/*
 * Holds an ordered JSON array of goods pairs in memory and mirrors it to a property list after
 * each addition or matching removal. readFile replaces the array, so it has to run before the
 * first change; otherwise the save would overwrite the stored list with just the new entries. Both
 * kinds of change end in saveFile, and removal and lookup share one matching helper.
 */
#include "src/account/favourites/TLFavoritesListModel.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFavoritesListModel)

namespace {

// An entry lacking either key, or holding something other than text there, never matches; the type
// checks come first because get_ref throws on a wrong type.
bool favouriteEntryMatches(const Json& entry, const std::string& skuID, const std::string& goodsNo)
{
    auto sku = entry.find("skuID");
    auto goods = entry.find("goodsNo");
    return sku != entry.end() && goods != entry.end() && sku->is_string() && goods->is_string()
        && sku->get_ref<const std::string&>() == skuID && goods->get_ref<const std::string&>() == goodsNo;
}

}

std::string TLFavoritesListModel::filePath() { return Sandbox::documentsPath() + "/" + fileName; }

void TLFavoritesListModel::readFile()
{
    favoritesList = Json::array();
    auto stored = PropertyList::readFile(filePath());
    if (!stored || !stored->is_array())
        return;
    for (auto& entry : *stored) {
        if (entry.is_object())
            favoritesList.push_back(std::move(entry));
    }
}

void TLFavoritesListModel::saveFile()
{
    if (favoritesList.empty()) {
        deleteAllFavorite();
        return;
    }
    // FIXME: a failed write is not reported; the list in memory stays right and the next change writes again.
    PropertyList::writeFile(filePath(), favoritesList);
}

void TLFavoritesListModel::addFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo)
{
    if (skuID.empty() || goodsNo.empty())
        return;
    // Drops one entry per addition: 100 becomes 99, then 100 again. A longer list read from the
    // file does not shrink; 130 stays 130.
    if (favoritesList.size() >= maximumCount)
        favoritesList.erase(favoritesList.begin());
    favoritesList.push_back({ { "skuID", skuID }, { "goodsNo", goodsNo } });
    saveFile();
}

void TLFavoritesListModel::delFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo)
{
    auto& entries = favoritesList;
    auto kept = std::remove_if(entries.begin(), entries.end(),
        [&](const Json& entry) { return favouriteEntryMatches(entry, skuID, goodsNo); });
    if (kept == entries.end())
        return;
    entries.erase(kept, entries.end());
    saveFile();
}

bool TLFavoritesListModel::isFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo) const
{
    return std::any_of(favoritesList.begin(), favoritesList.end(),
        [&](const Json& entry) { return favouriteEntryMatches(entry, skuID, goodsNo); });
}

void TLFavoritesListModel::deleteAllFavorite()
{
    auto path = filePath();
    auto files = NSFileManager::defaultManager();
    if (files->fileExistsAtPath(path))
        files->removeItemAtPath(path);
}
