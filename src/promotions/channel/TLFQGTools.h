#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

// The rush-buy channel's two files under the caches folder: the page cache of the time slots' goods pages
// ("QGSYCaches/QGSYDataListDataName", keyed by the page index as decimal text) and each user's start reminders
// ("QGSYCaches/<profile id>/QGSYNeedRemindDataList", keyed by the rush-buy item id). Both are property-list
// dictionaries rewritten whole on every change. Class operations; main thread, no locking.
class TLFQGTools final : public NSObject {
    TULO_OBJECT(TLFQGTools, NSObject)
public:
    static constexpr const char* cacheFolderName = "QGSYCaches";
    static constexpr const char* pageCacheFileName = "QGSYDataListDataName";
    static constexpr const char* remindFileName = "QGSYNeedRemindDataList";

    // Reminder store of the logged-in user; without a usable profile id nothing is stored or read.
    static void saveNeedRemindData(const Json& record, const std::string& key);
    static void removeNeedRemindDataForKey(const std::string& key);
    static std::optional<Json> getMyRemindCacheData();
    static bool hasAddRemind(const std::string& key);

    // Page cache. A reply continuing a cached page adds its goods to the last goods floor of the cached floors.
    static void saveQGSYListData(const Json& reply, long long curTagIndex);
    static std::optional<Json> getAllCacheData();
    static std::optional<Json> getCacheDataWithPageIndex(const std::string& pageIndex);
    static void removeCatheDataWithPageIndex(long long pageIndex);
    static void removeCatheData();
    // A non-empty dictionary with "templetCode" "productTemplet" and a "templetVerson" that reads as exactly 1.
    static bool isProductTempletWithtemplateDic(const Json& templet);
    // The goods of the list's last floor when it is a product floor with one goods a row.
    static std::optional<Json> getSingleGoodsListWithproductList(const Json& productList);

    // Folders, made on first use; nothing when they cannot be made. The user's folder also needs a profile id
    // that is one plain path component.
    static std::optional<std::string> getQGSYCacheFilePath();
    static std::optional<std::string> getQGSYMyRemindCacheFilePath();
    static bool createFilePath(const std::string& path);
    // Runs `clear`, which removes the caches folder, with every user's reminder folder kept out of its way: the
    // reminders are the person's own and their alarms stay scheduled, so they come back in place afterwards. The
    // page cache goes with the rest.
    static void clearCachesKeepingReminders(const std::function<void()>& clear);
};
