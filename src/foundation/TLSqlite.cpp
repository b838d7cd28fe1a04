#include "src/foundation/TLSqlite.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/SQLiteLibrary.h"
#include "platform/core/SQLiteStatement.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <variant>

TULO_REGISTER_CLASS(TLSqlite)

namespace {

// Writers wait this long for another connection's lock before they give up.
constexpr int busyTimeoutMilliseconds = 2000;

// The history keeps at most this many entries.
constexpr long long historyCapacity = 100;

// Stored in place of a remembered password: a reader learns only that one was given.
constexpr std::string_view passwordMarker = "zk8801mvpa4469bx03hc71nd25fs90lj";

constexpr std::string_view userLoginColumns = "username,userpwd,Levelname,PhotoUrl,ShowName,ThirdLogin,Reserve1,"
                                              "Reserve2,Reserve3,Reserve4,Reserve5,Reserve6,Reserve7,Reserve8,"
                                              "Reserve9,Reserve10";

// The columns an old remembered-login table may have and still be migrated.
constexpr size_t lastOldLayoutColumnCount = 5;

using Binding = SQLiteStatement::Value;

struct Rows {
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<std::string>>> values; // Nothing for NULL.

    // The column's value in the row, or nothing for NULL or an unknown column.
    std::optional<std::string> value(size_t row, std::string_view column) const
    {
        auto found = std::find(columns.begin(), columns.end(), column);
        if (found == columns.end())
            return std::nullopt;
        return values[row][static_cast<size_t>(found - columns.begin())];
    }
};

// One connection, closed when it goes. SQLite's error texts are discarded: callers learn only that a step
// failed. A step that finds the file damaged marks the connection, which is then closed and its file set aside.
class Database {
public:
    static std::unique_ptr<Database> open(const std::string& path)
    {
        sqlite3* handle = nullptr;
        if (sqliteOpenStore(path, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, storeName(path)) != SQLITE_OK) {
            sqlite3_close_v2(handle);
            return nullptr;
        }
        sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
        return std::unique_ptr<Database>(new Database(handle, path));
    }

    // What the warnings call the file's store.
    static std::string_view storeName(const std::string& path)
    {
        if (path.ends_with("/databaseLogin.sqlite3"))
            return "remembered login";
        if (path.ends_with("/databaseHistory.sqlite3"))
            return "browsing history";
        return "search and scan history";
    }

    bool isDamaged() const { return _isDamaged; }

    // Closes the connection of a damaged file and moves the file aside, so that the next open starts a new one.
    void setAside()
    {
        finalizeKept();
        sqliteSetDamagedStoreAside(_handle, _path, storeName(_path));
    }

    // True while the path still names the file this connection opened: false once it was removed or replaced
    // (clearing the cache removes the whole folder), when writes through it would go to a file nobody reads.
    bool isStillAtItsPath()
    {
        int hasMoved = 0;
        return sqlite3_file_control(_handle, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK && !hasMoved;
    }

    // Ends a transaction a failed step left open; false when the connection cannot leave it.
    bool endOpenTransaction()
    {
        if (sqlite3_get_autocommit(_handle))
            return true;
        execute("ROLLBACK");
        return sqlite3_get_autocommit(_handle) != 0;
    }

    ~Database()
    {
        finalizeKept();
        if (_handle)
            sqlite3_close_v2(_handle);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool execute(const std::string& sql, const std::vector<Binding>& bindings = {})
    {
        auto statement = prepare(sql, bindings);
        if (!statement)
            return false;
        int status = statement->run();
        noteDamage(status);
        return status == SQLITE_DONE;
    }

    std::optional<Rows> query(const std::string& sql, const std::vector<Binding>& bindings = {})
    {
        auto statement = prepare(sql, bindings);
        if (!statement)
            return std::nullopt;
        Rows rows;
        int columnCount = statement->columnCount();
        for (int column = 0; column < columnCount; ++column)
            rows.columns.push_back(statement->columnName(column));
        int status;
        while ((status = statement->step()) == SQLITE_ROW) {
            auto& row = rows.values.emplace_back();
            for (int column = 0; column < columnCount; ++column)
                row.push_back(statement->optionalText(column));
        }
        noteDamage(status);
        if (status != SQLITE_DONE)
            return std::nullopt;
        return rows;
    }

    // Runs the body in one transaction: committed when it answers true, rolled back otherwise, so a failing
    // step leaves every row as it was.
    bool transaction(const std::function<bool()>& body)
    {
        if (!execute("BEGIN IMMEDIATE"))
            return false;
        if (body() && execute("COMMIT"))
            return true;
        execute("ROLLBACK");
        return false;
    }

private:
    Database(sqlite3* handle, std::string path)
        : _handle(handle)
        , _path(std::move(path))
    {
    }

    void noteDamage(int status)
    {
        if (sqliteIsDamage(status))
            _isDamaged = true;
    }

    // A statement kept by its text for the connection's life: preparing one (its schema read, its plan made)
    // costs several times what running one of the app's does, and the app runs the same few again and again.
    struct KeptStatement {
        SQLiteStatement statement;
        bool isInUse { false };
    };
    // The statements' texts are the code's own, so they are few; past this many a statement is made for its one use.
    static constexpr std::size_t mostKeptStatements = 64;

    // Ends the use of a kept statement: it is reset, its bindings cleared (no read stays open between operations, no
    // bound text is held), and it waits for its text again.
    struct KeptRelease {
        void operator()(KeptStatement* kept) const
        {
            kept->statement.reset();
            kept->isInUse = false;
        }
    };

    // A statement lent for one operation: a kept one goes back to its place, any other is finalized.
    class Statement {
    public:
        Statement() = default;
        explicit Statement(KeptStatement& kept)
            : _kept(&kept)
        {
            kept.isInUse = true;
        }
        explicit Statement(SQLiteStatement&& own)
            : _own(std::move(own))
        {
        }

        explicit operator bool() const { return _kept || _own; }
        SQLiteStatement* operator->() { return _kept ? &_kept->statement : &_own; }

    private:
        std::unique_ptr<KeptStatement, KeptRelease> _kept;
        SQLiteStatement _own;
    };

    void finalizeKept() { _kept.clear(); }

    Statement prepare(const std::string& sql, const std::vector<Binding>& bindings)
    {
        Statement statement;
        auto found = _kept.find(sql);
        if (found != _kept.end() && !found->second.isInUse) {
            statement = Statement(found->second);
        } else {
            SQLiteStatement prepared(_handle, sql);
            if (!prepared) {
                noteDamage(prepared.status());
                return {};
            }
            if (found == _kept.end() && _kept.size() < mostKeptStatements)
                statement = Statement(_kept.emplace(sql, KeptStatement { std::move(prepared) }).first->second);
            else
                statement = Statement(std::move(prepared));
        }
        if (!statement->bindAll(bindings))
            return {};
        return statement;
    }

    sqlite3* _handle;
    const std::string _path;
    bool _isDamaged { false };
    // Node-based: a kept statement's place holds while others are added.
    std::map<std::string, KeptStatement, std::less<>> _kept;
};

// A file's connection.
struct Kept {
    std::mutex mutex;
    std::unique_ptr<Database> database; // Guarded by mutex; nothing until opened or after a failed open.
};

// Connections kept open by file, as opening one and reading its schema cost more than the statements most
// operations run. A connection serves one operation at a time (a lease holds its lock), so any thread may call,
// and SQLite's file locks still order it with every other connection to the file.
class KeptConnections {
public:
    // The file's connection lent to the caller until the lease goes.
    class Lease {
    public:
        Lease() = default;
        Lease(std::shared_ptr<Kept> kept, std::unique_lock<std::mutex> lock);
        Lease(Lease&&) = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        explicit operator bool() const { return _kept != nullptr; }
        bool isOpen() const { return _kept != nullptr; }
        Database* operator->() const;
        Database& operator*() const { return *operator->(); }

    private:
        std::shared_ptr<Kept> _kept;
        std::unique_lock<std::mutex> _lock;
    };

    static KeptConnections& shared()
    {
        static auto* connections = new KeptConnections;
        return *connections;
    }

    // Nothing when the file cannot be opened.
    Lease lease(const std::string& path);

private:
    // Closes the connections of files that are gone, as no later call reaches them by their old path; one in use
    // is left to the next sweep. Expects _mutex held.
    void dropRemovedLocked(const std::string& except);

    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<Kept>, std::less<>> _byPath; // Guarded by _mutex.
};

KeptConnections::Lease::Lease(std::shared_ptr<Kept> kept, std::unique_lock<std::mutex> lock)
    : _kept(std::move(kept))
    , _lock(std::move(lock))
{
}

KeptConnections::Lease::~Lease()
{
    if (!_kept || !_kept->database)
        return;
    // The operation that met a damaged file has failed; the next one starts on a new file.
    if (_kept->database->isDamaged()) {
        _kept->database->setAside();
        _kept->database.reset();
        return;
    }
    // A connection stuck in a transaction would hold the file's lock for good: it is closed instead.
    if (!_kept->database->endOpenTransaction())
        _kept->database.reset();
}

Database* KeptConnections::Lease::operator->() const { return _kept->database.get(); }

KeptConnections::Lease KeptConnections::lease(const std::string& path)
{
    std::shared_ptr<Kept> kept;
    {
        std::lock_guard lock(_mutex);
        auto& slot = _byPath[path];
        if (!slot) {
            slot = std::make_shared<Kept>();
            dropRemovedLocked(path);
        }
        kept = _byPath[path];
    }
    std::unique_lock lock(kept->mutex);
    if (kept->database && !kept->database->isStillAtItsPath())
        kept->database.reset();
    if (!kept->database) {
        kept->database = Database::open(path);
        if (!kept->database)
            return {};
    }
    return Lease(std::move(kept), std::move(lock));
}

void KeptConnections::dropRemovedLocked(const std::string& except)
{
    for (auto entry = _byPath.begin(); entry != _byPath.end();) {
        std::unique_lock lock(entry->second->mutex, std::try_to_lock);
        bool isGone = entry->first != except && lock.owns_lock()
            && (!entry->second->database || !entry->second->database->isStillAtItsPath());
        if (lock.owns_lock())
            lock.unlock();
        entry = isGone ? _byPath.erase(entry) : std::next(entry);
    }
}

using DatabaseLease = KeptConnections::Lease;

std::string mainDatabasePath() { return TLSqlite::creatDatabaseFilePathCaches() + "/database.sqlite3"; }
std::string historyDatabasePath() { return TLSqlite::creatDatabaseFilePathCaches() + "/databaseHistory.sqlite3"; }
std::string loginDatabasePath() { return TLSqlite::creatDatabaseFilePathLibrary() + "/databaseLogin.sqlite3"; }

DatabaseLease openFile(const std::string& path) { return KeptConnections::shared().lease(path); }

// Opens the file and creates the table when missing (another connection may have dropped it); nothing when
// either fails.
DatabaseLease openWithTable(const std::string& path, const std::string& createStatement)
{
    auto database = openFile(path);
    if (!database || !database->execute(createStatement))
        return {};
    return database;
}

// A keyword history: one table of the main file with an id and one unique text column. Names are constants.
struct KeywordTable {
    const char* table;
    const char* column;

    std::string createStatement() const
    {
        return std::string("CREATE TABLE IF NOT EXISTS ") + table + " (id integer primary key, " + column
            + " text unique)";
    }
    DatabaseLease open() const { return openWithTable(mainDatabasePath(), createStatement()); }

    bool create() const { return open().isOpen(); }

    bool add(const std::string& keyword) const
    {
        auto database = open();
        if (!database)
            return false;
        return database->transaction([&] {
            return database->execute(std::string("DELETE FROM ") + table + " WHERE " + column + " = ?", { keyword })
                && database->execute(std::string("INSERT INTO ") + table + " (" + column + ") VALUES (?)", { keyword });
        });
    }

    std::optional<std::vector<std::string>> query() const
    {
        auto database = open();
        if (!database)
            return std::nullopt;
        auto rows = database->query(std::string("SELECT ") + column + " FROM " + table + " ORDER BY id");
        if (!rows || rows->values.empty())
            return std::nullopt;
        std::vector<std::string> keywords;
        for (auto row = rows->values.rbegin(); row != rows->values.rend(); ++row)
            keywords.push_back((*row)[0].value_or(std::string()));
        return keywords;
    }

    bool contains(const std::string& keyword) const
    {
        auto database = open();
        if (!database)
            return false;
        auto rows = database->query(std::string("SELECT 1 FROM ") + table + " WHERE " + column + " = ?", { keyword });
        return rows && !rows->values.empty();
    }

    bool remove(const std::string& keyword) const
    {
        auto database = open();
        return database
            && database->execute(std::string("DELETE FROM ") + table + " WHERE " + column + " = ?", { keyword });
    }

    bool drop() const
    {
        auto database = open();
        return database && database->execute(std::string("DROP TABLE ") + table);
    }
};

constexpr KeywordTable searchTable { "search", "searchTitle" };
constexpr KeywordTable groupSearchTable { "groupSearch", "searchTitle" };
constexpr KeywordTable phoneChargeTable { "phoneCharge", "phoneChargeTitle" };

constexpr const char* barCodeCreateStatement = "CREATE TABLE IF NOT EXISTS barCodeHistory (id integer primary key, "
                                               "barCode text unique, dataDict text, imagePath text, time text)";

DatabaseLease openBarCodeTable() { return openWithTable(mainDatabasePath(), barCodeCreateStatement); }

constexpr const char* historyCreateStatement
    = "CREATE TABLE IF NOT EXISTS history (id integer primary key, goodsId text, GOODSNAME text, imageURL text, "
      "salePriceis text, GOODSSHAREURL text, skuId text unique)";

DatabaseLease openHistoryTable() { return openWithTable(historyDatabasePath(), historyCreateStatement); }

constexpr const char* historySelectColumns = "SELECT goodsId, GOODSNAME, imageURL, salePriceis, GOODSSHAREURL, skuId "
                                             "FROM history";

// History rows as the dictionaries callers read; nothing for no rows.
std::optional<Json> historyEntries(const std::optional<Rows>& rows)
{
    if (!rows || rows->values.empty())
        return std::nullopt;
    static const char* keys[] = { "GOODSID", "GOODSNAME", "GOODSIMGURL", "SALEPRICE", "GOODSSHAREURL", "SKUID" };
    Json entries = Json::array();
    for (const auto& row : rows->values) {
        Json entry = Json::object();
        for (size_t column = 0; column < std::size(keys); ++column)
            entry[keys[column]] = row[column].value_or(std::string());
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string userLoginCreateStatement(const char* table)
{
    return std::string("CREATE TABLE IF NOT EXISTS ") + table + " (" + TLSqlite::getUserLoginCreateColumn() + ")";
}

DatabaseLease openUserLoginTable()
{
    return openWithTable(loginDatabasePath(), userLoginCreateStatement("UserLogin_cart"));
}

// The number of columns of the remembered-login table; nothing when it cannot be read.
std::optional<size_t> userLoginColumnCount(Database& database)
{
    auto rows = database.query("PRAGMA table_info(UserLogin_cart)");
    if (!rows)
        return std::nullopt;
    return rows->values.size();
}

std::optional<std::string> encryptForLogin(const std::string& text)
{
    return TLBCommonCrypto::desEncrypt(text, TLBCommonCrypto::keyOfLogin());
}

std::optional<std::string> decryptForLogin(const std::string& text)
{
    return TLBCommonCrypto::desDecrypt(text, TLBCommonCrypto::keyOfLogin());
}

}

// Folders and tables.

std::string TLSqlite::creatDatabaseFilePathCaches()
{
    auto path = TLBTool::getFilePathWithTuloCaches() + "/DataBase";
    NSFileManager::defaultManager()->createDirectoryAtPath(path);
    return path;
}

std::string TLSqlite::creatDatabaseFilePathLibrary()
{
    auto path = TLBTool::getFilePathWithTuloLibrarys() + "/DataBase";
    NSFileManager::defaultManager()->createDirectoryAtPath(path);
    return path;
}

bool TLSqlite::creatDatabase()
{
    return openWithTable(mainDatabasePath(),
               "CREATE TABLE IF NOT EXISTS shopping_cart (mainKey integer primary key, id integer unique, "
               "description text, promotion text, count integer, price double, goodsNo integer, loginPrice double)")
        .isOpen();
}

bool TLSqlite::creatSearchTable() { return searchTable.create(); }
bool TLSqlite::creatGroupSearchTable() { return groupSearchTable.create(); }
bool TLSqlite::creatBarCodeHistoryTable() { return openBarCodeTable().isOpen(); }
bool TLSqlite::creatPhoneChargeHisoryTable() { return phoneChargeTable.create(); }
bool TLSqlite::creatHistoryTable() { return openHistoryTable().isOpen(); }
bool TLSqlite::creatUserLoginDatabase() { return openFile(loginDatabasePath()).isOpen(); }
bool TLSqlite::creatUserLoginTable() { return openUserLoginTable().isOpen(); }

std::string TLSqlite::getUserLoginCreateColumn()
{
    std::string definitions;
    for (const auto& column : Text::componentsSeparatedByString(userLoginColumns, ",")) {
        if (!definitions.empty())
            definitions += ",";
        definitions += column + (column == "username" ? " text primary key" : " text");
    }
    return definitions;
}

std::string TLSqlite::getUserLoginInsertColumn(size_t count)
{
    auto columns = Text::componentsSeparatedByString(userLoginColumns, ",");
    std::string names;
    for (size_t index = 0; index < std::min(count, columns.size()); ++index) {
        if (index)
            names += ",";
        names += columns[index];
    }
    return names;
}

// Keyword histories.

bool TLSqlite::addSearchInfo(const std::string& keyword) { return searchTable.add(keyword); }
std::optional<std::vector<std::string>> TLSqlite::querySearchlInfo() { return searchTable.query(); }
bool TLSqlite::isKeywordInSearchHistory(const std::string& keyword) { return searchTable.contains(keyword); }
bool TLSqlite::deleteSearchHistory(const std::string& keyword) { return searchTable.remove(keyword); }
bool TLSqlite::deleteSearchHistory() { return searchTable.drop(); }

bool TLSqlite::addGroupSearchInfo(const std::string& keyword) { return groupSearchTable.add(keyword); }
std::optional<std::vector<std::string>> TLSqlite::queryGroupSearchlInfo() { return groupSearchTable.query(); }
bool TLSqlite::isKeywordInGroupSearchHistory(const std::string& keyword) { return groupSearchTable.contains(keyword); }
bool TLSqlite::deleteGroupSearchHistory(const std::string& keyword) { return groupSearchTable.remove(keyword); }
bool TLSqlite::deleteGroupSearchHistory() { return groupSearchTable.drop(); }

bool TLSqlite::addPhoneChargeHisoryInfo(const std::string& entry) { return phoneChargeTable.add(entry); }
std::optional<std::vector<std::string>> TLSqlite::queryPhoneChargeHisorylInfo() { return phoneChargeTable.query(); }
bool TLSqlite::isKeywordInPhoneChargeHisoryHistory(const std::string& entry)
{
    return phoneChargeTable.contains(entry);
}
bool TLSqlite::deletePhoneChargeHisory(const std::string& entry) { return phoneChargeTable.remove(entry); }
bool TLSqlite::deletePhoneChargeHisory() { return phoneChargeTable.drop(); }

bool TLSqlite::addBarCodeSearchInfo(const std::string& barCode, const std::optional<std::string>& dataDict,
    const std::string& imagePath, const std::string& time)
{
    auto database = openBarCodeTable();
    if (!database)
        return false;
    return database->transaction([&] {
        return database->execute("DELETE FROM barCodeHistory WHERE barCode = ?", { barCode })
            && database->execute("INSERT INTO barCodeHistory (barCode, dataDict, imagePath, time) VALUES (?, ?, ?, ?)",
                { barCode, dataDict ? Binding(*dataDict) : Binding(nullptr), imagePath, time });
    });
}

std::optional<Json> TLSqlite::queryBarCodeSearchlInfo()
{
    auto database = openBarCodeTable();
    if (!database)
        return std::nullopt;
    auto rows = database->query("SELECT barCode, dataDict, imagePath, time FROM barCodeHistory ORDER BY id");
    if (!rows || rows->values.empty())
        return std::nullopt;
    Json entries = Json::array();
    for (auto row = rows->values.rbegin(); row != rows->values.rend(); ++row) {
        Json entry = Json::object();
        for (size_t column = 0; column < rows->columns.size(); ++column)
            entry[rows->columns[column]] = (*row)[column].value_or(std::string());
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool TLSqlite::isBarcodeInBarCodeHistory(const std::string& barCode)
{
    auto database = openBarCodeTable();
    if (!database)
        return false;
    auto rows = database->query("SELECT 1 FROM barCodeHistory WHERE barCode = ?", { barCode });
    return rows && !rows->values.empty();
}

bool TLSqlite::deleteBarCodeHistory(const std::string& barCode)
{
    auto database = openBarCodeTable();
    return database && database->execute("DELETE FROM barCodeHistory WHERE barCode = ?", { barCode });
}

// Browsing history.

bool TLSqlite::addGoodsIdToHistory(const std::string& goodsId, const std::string& goodsName,
    const std::string& imageURL, const std::string& salePrice, const std::string& goodsShareURL,
    const std::string& skuId)
{
    auto database = openHistoryTable();
    if (!database)
        return false;
    // Opening the goods shown last adds it again: replacing the newest entry by its equal, in a history within its
    // capacity, leaves the same entries in the same order, so nothing is written and synced to disk.
    auto newest = database->query("SELECT goodsId, GOODSNAME, imageURL, salePriceis, GOODSSHAREURL, skuId, "
                                  "(SELECT count(*) FROM history) <= ? FROM history ORDER BY id DESC LIMIT 1",
        { historyCapacity });
    if (newest && newest->values.size() == 1
        && newest->values[0]
            == std::vector<std::optional<std::string>> {
                goodsId, goodsName, imageURL, salePrice, goodsShareURL, skuId, "1" })
        return true;
    return database->transaction([&] {
        if (!database->execute("DELETE FROM history WHERE goodsId = ? AND skuId = ?", { goodsId, skuId }))
            return false;
        auto count = database->query("SELECT count(*) FROM history");
        if (!count || count->values.empty())
            return false;
        auto stored = std::strtoll(count->values[0][0].value_or("0").c_str(), nullptr, 10);
        if (stored >= historyCapacity
            && !database->execute("DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id LIMIT ?)",
                { stored - (historyCapacity - 1) }))
            return false;
        return database->execute("INSERT INTO history (goodsId, GOODSNAME, imageURL, salePriceis, GOODSSHAREURL, "
                                 "skuId) VALUES (?, ?, ?, ?, ?, ?)",
            { goodsId, goodsName, imageURL, salePrice, goodsShareURL, skuId });
    });
}

bool TLSqlite::isGoodsIdInHistory(const std::string& goodsId, const std::string& skuId)
{
    auto database = openHistoryTable();
    if (!database)
        return false;
    auto rows = database->query("SELECT 1 FROM history WHERE goodsId = ? AND skuId = ?", { goodsId, skuId });
    return rows && !rows->values.empty();
}

bool TLSqlite::deleteHistoryGoodsIdAt(const std::string& goodsId, const std::string& skuId)
{
    auto database = openHistoryTable();
    return database && database->execute("DELETE FROM history WHERE goodsId = ? AND skuId = ?", { goodsId, skuId });
}

std::optional<Json> TLSqlite::selectAllHistory()
{
    auto database = openHistoryTable();
    if (!database)
        return std::nullopt;
    return historyEntries(database->query(std::string(historySelectColumns) + " ORDER BY id"));
}

std::optional<Json> TLSqlite::selectHistoryDescLimitFromIndex(long long from, long long count)
{
    if (from < 0 || count < 0)
        return std::nullopt;
    auto database = openHistoryTable();
    if (!database)
        return std::nullopt;
    return historyEntries(
        database->query(std::string(historySelectColumns) + " ORDER BY id DESC LIMIT ? OFFSET ?", { count, from }));
}

bool TLSqlite::deleteHistoryFromTopToIndex(long long count)
{
    if (count < 0)
        return false;
    auto database = openHistoryTable();
    return database
        && database->execute("DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id LIMIT ?)", { count });
}

bool TLSqlite::deleteAllHistoryGoods()
{
    auto database = openHistoryTable();
    return database && database->execute("DELETE FROM history");
}

bool TLSqlite::deleteHistoryTable()
{
    auto database = openHistoryTable();
    return database && database->execute("DROP TABLE history");
}

std::optional<std::string> TLSqlite::safeStringWithUTF8String(const char* text)
{
    if (!text)
        return std::nullopt;
    return std::string(text);
}

// Remembered login.

bool TLSqlite::updateUserLoginData(
    const std::string& userName, const std::string& password, const std::string& thirdLogin)
{
    auto database = openUserLoginTable();
    if (!database)
        return false;
    auto encryptedName = encryptForLogin(userName);
    auto encryptedPassword = encryptForLogin(password.empty() ? std::string() : std::string(passwordMarker));
    if (!encryptedName || !encryptedPassword)
        return false;
    return database->transaction([&] {
        if (!database->execute("DELETE FROM UserLogin_cart"))
            return false;
        if (thirdLogin.empty())
            return database->execute("INSERT OR REPLACE INTO UserLogin_cart (username, userpwd) VALUES (?, ?)",
                { *encryptedName, *encryptedPassword });
        return database->execute(
            "INSERT OR REPLACE INTO UserLogin_cart (username, userpwd, ThirdLogin) VALUES (?, ?, ?)",
            { *encryptedName, *encryptedPassword, thirdLogin });
    });
}

bool TLSqlite::updateUserPhotoData(
    const std::string& photoUrl, const std::string& levelName, const std::string& showName)
{
    auto database = openUserLoginTable();
    if (!database)
        return false;
    auto rows = database->query("SELECT username FROM UserLogin_cart ORDER BY rowid DESC LIMIT 1");
    if (!rows || rows->values.empty() || !rows->values[0][0])
        return false;
    return database->execute("UPDATE UserLogin_cart SET Levelname = ?, PhotoUrl = ?, ShowName = ? WHERE username = ?",
        { levelName, photoUrl, showName, *rows->values[0][0] });
}

std::optional<Json> TLSqlite::queryUserLoginData()
{
    auto database = openFile(loginDatabasePath());
    if (!database)
        return std::nullopt;
    auto rows = database->query("SELECT * FROM UserLogin_cart");
    if (!rows)
        return std::nullopt;
    Json login = Json::object();
    for (size_t row = 0; row < rows->values.size(); ++row) {
        auto userName = decryptForLogin(rows->value(row, "username").value_or(std::string()));
        auto password = decryptForLogin(rows->value(row, "userpwd").value_or(std::string()));
        if (!userName || !password)
            continue;
        login["username"] = *userName;
        login["userpwd"] = *password;
        auto photo = rows->value(row, "PhotoUrl");
        auto level = rows->value(row, "Levelname");
        auto showName = rows->value(row, "ShowName");
        if (photo && level && showName) {
            login["PhotoUrl"] = *photo;
            login["Levelname"] = *level;
            login["ShowName"] = *showName;
        }
        if (auto thirdLogin = rows->value(row, "ThirdLogin"))
            login["ThirdLogin"] = *thirdLogin;
    }
    if (login.empty())
        return std::nullopt;
    return login;
}

bool TLSqlite::deleteUserLoginTableEx()
{
    auto database = openFile(loginDatabasePath());
    return database && database->execute("DELETE FROM UserLogin_cart");
}

bool TLSqlite::deleteUserLoginTable()
{
    auto database = openFile(loginDatabasePath());
    return database && database->execute("DROP TABLE UserLogin_cart");
}

bool TLSqlite::checkTableColum()
{
    auto database = openUserLoginTable();
    if (!database)
        return false;
    auto columnCount = userLoginColumnCount(*database);
    if (!columnCount)
        return false;
    if (*columnCount > lastOldLayoutColumnCount)
        return true;
    auto oldColumns = getUserLoginInsertColumn(*columnCount);
    return database->transaction([&] {
        // A backup left by an interrupted older build holds nothing the table lacks.
        return database->execute("DROP TABLE IF EXISTS UserLogin_cart_BackUp")
            && database->execute(userLoginCreateStatement("UserLogin_cart_BackUp"))
            && database->execute(
                "INSERT INTO UserLogin_cart_BackUp (" + oldColumns + ") SELECT " + oldColumns + " FROM UserLogin_cart")
            && database->execute("DROP TABLE UserLogin_cart")
            && database->execute(userLoginCreateStatement("UserLogin_cart"))
            && database->execute("INSERT INTO UserLogin_cart SELECT * FROM UserLogin_cart_BackUp")
            && database->execute("DROP TABLE UserLogin_cart_BackUp");
    });
}

bool TLSqlite::searchColumn()
{
    auto database = openUserLoginTable();
    if (!database)
        return false;
    auto columnCount = userLoginColumnCount(*database);
    if (!columnCount)
        return false;
    if (*columnCount != 2)
        return true;
    return database->transaction([&] {
        return database->execute("ALTER TABLE UserLogin_cart ADD COLUMN Levelname text")
            && database->execute("ALTER TABLE UserLogin_cart ADD COLUMN PhotoUrl text")
            && database->execute("ALTER TABLE UserLogin_cart ADD COLUMN ShowName text");
    });
}
