#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The goods marked as favourite on this device, as (SKU id, goods number) pairs, so that goods lists can show a
// favourite at once without asking the server. Kept in "GoodsFavorites100.dat" of the Documents folder, an XML
// property list whose root is an array of {"skuID", "goodsNo"} dictionaries, oldest first; the file exists only
// while the list is not empty. There is no shared instance: each user makes one, calls readFile, and every change
// is written at once, so of two objects alive together the later writer wins. Main thread.
class TLFavoritesListModel : public NSObject {
    TULO_OBJECT(TLFavoritesListModel, NSObject)
public:
    static constexpr const char* fileName = "GoodsFavorites100.dat";
    // The most entries a list built here holds: adding to a full list drops the oldest first.
    static constexpr size_t maximumCount = 100;

    // The file's full path.
    static std::string filePath();

    // Loads the list; a missing file, or one that is no array, gives an empty list. Elements that are not
    // dictionaries are left out.
    void readFile();
    // Writes the whole list atomically; an empty list removes the file instead. Write failures are not reported.
    void saveFile();
    // Ignored unless both are non-empty. A pair added twice is stored twice.
    void addFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo);
    // Removes every entry equal to the pair and saves; without a match nothing changes and nothing is written.
    void delFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo);
    bool isFavoriteWithSkuID(const std::string& skuID, const std::string& goodsNo) const;
    // Removes the file; the list in memory stays as it is.
    void deleteAllFavorite();

    // The entries, an array of {"skuID", "goodsNo"} dictionaries, oldest first.
    Json favoritesList = Json::array();
};
