#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

// The records the app keeps on the device in SQLite files: the keyword histories and the goods browsing
// history ("database.sqlite3" and "databaseHistory.sqlite3" in "DataBase" under the caches folder, so clearing
// the cache drops them) and the remembered login ("databaseLogin.sqlite3" in "DataBase" under the library
// folder). Every operation creates its table when missing, binds every value it is given and runs its writes
// in one transaction that is rolled back on failure. Each file keeps one connection open, opened afresh once
// the file was removed or replaced. A file found damaged, when it is opened or by any statement, is moved aside
// (beside it as NAME.damaged) with a warning and the store starts anew; an operation that met the damage fails.
// Booleans report success; queries answer nothing for no rows or a failure.
// Any thread: a call has the file's connection to itself, and SQLite's locks order it with other connections.
class TLSqlite : public NSObject {
    TULO_OBJECT(TLSqlite, NSObject)
public:
    // Folders and tables.

    // The "DataBase" folder under the caches or the library folder, created when missing.
    static std::string creatDatabaseFilePathCaches();
    static std::string creatDatabaseFilePathLibrary();
    static bool creatDatabase();
    static bool creatSearchTable();
    static bool creatGroupSearchTable();
    static bool creatBarCodeHistoryTable();
    static bool creatPhoneChargeHisoryTable();
    static bool creatHistoryTable();
    static bool creatUserLoginDatabase();
    static bool creatUserLoginTable();
    // The column definitions of the remembered-login table, for its create statement.
    static std::string getUserLoginCreateColumn();
    // The first `count` column names of the remembered-login table joined by ",".
    static std::string getUserLoginInsertColumn(size_t count);

    // Keyword histories: adding replaces an equal entry (case-sensitive) and makes it the newest; queries list
    // newest first.
    static bool addSearchInfo(const std::string& keyword);
    static std::optional<std::vector<std::string>> querySearchlInfo();
    static bool isKeywordInSearchHistory(const std::string& keyword);
    static bool deleteSearchHistory(const std::string& keyword);
    // Drops the whole table; the next operation creates it empty.
    static bool deleteSearchHistory();

    static bool addGroupSearchInfo(const std::string& keyword);
    static std::optional<std::vector<std::string>> queryGroupSearchlInfo();
    static bool isKeywordInGroupSearchHistory(const std::string& keyword);
    static bool deleteGroupSearchHistory(const std::string& keyword);
    static bool deleteGroupSearchHistory();

    static bool addPhoneChargeHisoryInfo(const std::string& entry);
    static std::optional<std::vector<std::string>> queryPhoneChargeHisorylInfo();
    static bool isKeywordInPhoneChargeHisoryHistory(const std::string& entry);
    static bool deletePhoneChargeHisory(const std::string& entry);
    static bool deletePhoneChargeHisory();

    // Scanned codes; dataDict is the reply's JSON text, or nothing (stored as NULL) for a code that had no reply.
    // Queries answer dictionaries with "barCode", "dataDict", "imagePath" and "time", newest first; a column
    // without value reads as the empty text.
    static bool addBarCodeSearchInfo(const std::string& barCode, const std::optional<std::string>& dataDict,
        const std::string& imagePath, const std::string& time);
    static std::optional<Json> queryBarCodeSearchlInfo();
    static bool isBarcodeInBarCodeHistory(const std::string& barCode);
    static bool deleteBarCodeHistory(const std::string& barCode);

    // Browsing history: at most 100 entries. Adding replaces the entry with the same goods number and SKU id,
    // drops the oldest beyond 99 and inserts the new one as the newest; when the insert fails (a SKU id already
    // stored under another goods number) nothing changes. Entries are dictionaries with "GOODSID",
    // "GOODSNAME", "GOODSIMGURL", "SALEPRICE", "GOODSSHAREURL" and "SKUID".
    static bool addGoodsIdToHistory(const std::string& goodsId, const std::string& goodsName,
        const std::string& imageURL, const std::string& salePrice, const std::string& goodsShareURL,
        const std::string& skuId);
    static bool isGoodsIdInHistory(const std::string& goodsId, const std::string& skuId);
    static bool deleteHistoryGoodsIdAt(const std::string& goodsId, const std::string& skuId);
    // Oldest first.
    static std::optional<Json> selectAllHistory();
    // Newest first: skips `from` entries and answers at most `count`.
    static std::optional<Json> selectHistoryDescLimitFromIndex(long long from, long long count);
    // Deletes the `count` oldest entries.
    static bool deleteHistoryFromTopToIndex(long long count);
    static bool deleteAllHistoryGoods();
    static bool deleteHistoryTable();
    // A column's text; nothing for a missing text.
    static std::optional<std::string> safeStringWithUTF8String(const char* text);

    // Remembered login: at most one row. The user name and a password marker (never the password) are stored
    // DES-encrypted under the login key.

    // Replaces the remembered login; thirdLogin is stored when not empty.
    static bool updateUserLoginData(
        const std::string& userName, const std::string& password, const std::string& thirdLogin);
    // False when no login is remembered.
    static bool updateUserPhotoData(
        const std::string& photoUrl, const std::string& levelName, const std::string& showName);
    // "username" and "userpwd" decrypted (the password marker, or ""), then "Levelname", "PhotoUrl" and
    // "ShowName" when all three are stored, and "ThirdLogin" when stored; nothing when no login is remembered.
    static std::optional<Json> queryUserLoginData();
    static bool deleteUserLoginTableEx();
    static bool deleteUserLoginTable();
    // Moves a remembered-login table of five columns or fewer to the full sixteen, keeping its rows; all or
    // nothing.
    static bool checkTableColum();
    // The older migration: a two-column table gains Levelname, PhotoUrl and ShowName.
    static bool searchColumn();
};
