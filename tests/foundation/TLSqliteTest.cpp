/*
 * Runs TLSqlite's stores on real database files: keyword searches in one, the browsing history in
 * another and the remembered login in a third. The tests write through TLSqlite and also through
 * short-lived SQLite connections of their own, which plant old layouts, foreign rows and refusals
 * and count what is really stored. Each test expects to start without stored rows, and the steps
 * within a test build on each other, so their order matters. Failed operations are checked for
 * leaving the earlier rows in place.
 */
#include "src/foundation/TLSqlite.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/SQLiteStatement.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Keywords = std::optional<std::vector<std::string>>;

// Runs statements on a store's file behind the store's back, as an older app version or a damaged file would
// have left it.
void executeOn(const std::string& path, const std::string& sql)
{
    // SQLite creates the file if it is absent, which lets a test lay down an old table before the
    // store has made its own. A failed assertion here ends only this helper and not the calling
    // test.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    char* message = nullptr;
    int status = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied and the connection closed before the status is asserted, so a failing
    // statement leaves neither memory nor an open file behind.
    std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(database);
    ASSERT_EQ(status, SQLITE_OK) << error;
}

// The login file lies apart from the caches folder that holds the histories, and so it outlives a
// cleared cache.
std::string loginFile() { return TLSqlite::creatDatabaseFilePathLibrary() + "/databaseLogin.sqlite3"; }
std::string mainFile() { return TLSqlite::creatDatabaseFilePathCaches() + "/database.sqlite3"; }

// The number of rows the statement answers on the file, read by a connection of its own.
size_t rowCount(const std::string& path, const char* sql)
{
    // The inner scope destroys the statement before the close, because sqlite3_close refuses a
    // connection that still has unfinalized statements. A step that fails ends the loop like the
    // last row does, so an error shows up as a lower count.
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    size_t count = 0;
    {
        SQLiteStatement statement(database, sql);
        while (statement.step() == SQLITE_ROW)
            ++count;
    }
    sqlite3_close(database);
    return count;
}

size_t loginRowCount(const char* sql) { return rowCount(loginFile(), sql); }

size_t loginColumnCount() { return loginRowCount("PRAGMA table_info(UserLogin_cart)"); }

// The key must equal the one SetUp installs, or the store could not read back the rows that the
// tests plant.
std::string encrypted(const std::string& text) { return *TLBCommonCrypto::desEncrypt(text, "testkey1"); }

// The helpers derive all values of an entry from one number, so adding a number twice stores
// identical values, and a test can name its entries by "g" and the number.
class Stores : public testing::Test {
protected:
    // A test key: the remembered login is encrypted under it.
    void SetUp() override { NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfLogin", "testkey1"); }

    static void addGoods(int number, const std::string& sku = {})
    {
        // Number 7 gives g7, name7, img7, the price 7.00, share7 and the SKU id s7.
        auto id = std::to_string(number);
        ASSERT_TRUE(TLSqlite::addGoodsIdToHistory(
            "g" + id, "name" + id, "img" + id, id + ".00", "share" + id, sku.empty() ? "s" + id : sku));
    }

    // The goods numbers of the history, oldest first.
    static std::vector<std::string> historyGoods(const std::optional<Json>& entries)
    {
        std::vector<std::string> goods;
        // An empty history answers nullopt, which becomes an empty vector here. Calling front() or
        // back() on the result needs at least one entry.
        if (entries) {
            for (const auto& entry : *entries)
                goods.push_back(entry["GOODSID"].get<std::string>());
        }
        return goods;
    }
};

}

TEST_F(Stores, KeywordHistoriesListNewestFirstWithoutRepeats)
{
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt) << "an empty table answers nothing";
    // The second "phone" moves the keyword to the front and adds no row, so four adds leave three
    // entries. "Phone" stays separate because case counts, and the quotes must come back
    // unchanged.
    for (const char* keyword : { "phone", "it's \"quoted\"", "Phone", "phone" })
        EXPECT_TRUE(TLSqlite::addSearchInfo(keyword));
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "phone", "Phone", "it's \"quoted\"" } }));
    EXPECT_TRUE(TLSqlite::isKeywordInSearchHistory("it's \"quoted\""));
    EXPECT_FALSE(TLSqlite::isKeywordInSearchHistory("PHONE"));

    EXPECT_TRUE(TLSqlite::deleteSearchHistory("Phone"));
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "phone", "it's \"quoted\"" } }));
    EXPECT_EQ(TLSqlite::queryGroupSearchlInfo(), std::nullopt) << "each family keeps its own table";

    // Called without a keyword it drops the whole table, and the query and add that follow must
    // cope with that.
    EXPECT_TRUE(TLSqlite::deleteSearchHistory());
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt) << "a dropped table comes back empty";
    EXPECT_TRUE(TLSqlite::addSearchInfo("again"));
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "again" } }));

    EXPECT_TRUE(TLSqlite::addBarCodeSearchInfo("690123", R"({"name":"tea"})", "/img/1.png", "2015-01-01"));
    EXPECT_TRUE(TLSqlite::addBarCodeSearchInfo("http://m.x/product-1-2-3-4", std::nullopt, "", "2015-01-02"));
    // The later code comes first, and dataDict holds the reply as JSON text and not as a parsed
    // object.
    auto codes = TLSqlite::queryBarCodeSearchlInfo();
    ASSERT_TRUE(codes);
    EXPECT_EQ(*codes, Json::parse(R"([{"barCode":"http://m.x/product-1-2-3-4","dataDict":"","imagePath":"",
            "time":"2015-01-02"},
            {"barCode":"690123","dataDict":"{\"name\":\"tea\"}","imagePath":"/img/1.png","time":"2015-01-01"}])"))
        << "a code without a reply reads its data as the empty text, not as a null marker";
    EXPECT_TRUE(TLSqlite::isBarcodeInBarCodeHistory("690123"));
}

TEST_F(Stores, TheBrowsingHistoryKeepsTheHundredNewest)
{
    // The capacity is 100, so 120 adds push out g1 to g20 and leave g21 as the oldest.
    for (int number = 1; number <= 120; ++number)
        addGoods(number);
    auto all = historyGoods(TLSqlite::selectAllHistory());
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), "g21");
    EXPECT_EQ(all.back(), "g120");

    // g50 moves to the newest place. The count stays at 100, so nothing is trimmed and g21 is
    // still the oldest.
    addGoods(50);
    all = historyGoods(TLSqlite::selectAllHistory());
    EXPECT_EQ(all.size(), 100u) << "adding a stored goods again does not grow the history";
    EXPECT_EQ(all.front(), "g21");
    EXPECT_EQ(all.back(), "g50");

    // Counted from zero, g50 is at index 0 and g120 at index 1, so index 10 is g111.
    EXPECT_EQ(historyGoods(TLSqlite::selectHistoryDescLimitFromIndex(10, 3)),
        (std::vector<std::string> { "g111", "g110", "g109" }))
        << "entries 11 to 13 counted from the newest, g50";
    // The last of the 100 entries has index 99, so a start at 100 finds nothing.
    EXPECT_EQ(TLSqlite::selectHistoryDescLimitFromIndex(100, 10), std::nullopt) << "past the end";
    EXPECT_TRUE(TLSqlite::isGoodsIdInHistory("g50", "s50"));

    // The two oldest entries, g21 and g22, go, and g23 becomes the first.
    EXPECT_TRUE(TLSqlite::deleteHistoryFromTopToIndex(2));
    EXPECT_EQ(historyGoods(TLSqlite::selectAllHistory()).front(), "g23");
    EXPECT_TRUE(TLSqlite::deleteHistoryGoodsIdAt("g50", "s50"));
    EXPECT_FALSE(TLSqlite::isGoodsIdInHistory("g50", "s50"));
    EXPECT_TRUE(TLSqlite::deleteAllHistoryGoods());
    EXPECT_EQ(TLSqlite::selectAllHistory(), std::nullopt);
}

TEST_F(Stores, AddingTheNewestEntryAgainKeepsTheHistoryAsAReplacementWould)
{
    addGoods(1);
    addGoods(2);
    // g2 is already the newest and its values are the same, so neither the order nor the count may
    // change.
    addGoods(2);
    EXPECT_EQ(historyGoods(TLSqlite::selectAllHistory()), (std::vector<std::string> { "g1", "g2" }));
    // The same goods and SKU come with a new price. The entry must take 9.90 in place of 2.00 even
    // though its position doesn't change.
    ASSERT_TRUE(TLSqlite::addGoodsIdToHistory("g2", "name2", "img2", "9.90", "share2", "s2"));
    EXPECT_EQ((*TLSqlite::selectAllHistory())[1]["SALEPRICE"], "9.90") << "a changed value is stored";
    // g1 is the older of the two, so adding it again moves it behind g2.
    addGoods(1);
    EXPECT_EQ(historyGoods(TLSqlite::selectAllHistory()), (std::vector<std::string> { "g2", "g1" }));

    // A history grown past its capacity behind the store's back is trimmed by any add, the newest's too.
    auto historyFile = TLSqlite::creatDatabaseFilePathCaches() + "/databaseHistory.sqlite3";
    // The recursive query inserts 100 rows with the ids -1 to -100, which can't collide with the
    // ids of g2 and g1. The table then holds 102 rows.
    executeOn(historyFile,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) INSERT INTO history "
        "(id, goodsId, skuId) SELECT -i, 'old' || i, 'old' || i FROM n");
    // g1 is the newest entry with unchanged values, so there is nothing to reorder, but the add
    // must still cut 102 rows back to 100.
    addGoods(1);
    EXPECT_EQ(historyGoods(TLSqlite::selectAllHistory()).size(), 100u);
}

TEST_F(Stores, EachFileFollowsWritesFromElsewhereAndItsRemoval)
{
    ASSERT_TRUE(TLSqlite::addSearchInfo("a"));
    ASSERT_TRUE(TLSqlite::addSearchInfo("b"));
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "b", "a" } }));
    // The row comes from another connection, so a list remembered from the query above would miss
    // it.
    executeOn(mainFile(), "INSERT INTO search (searchTitle) VALUES ('elsewhere')");
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "elsewhere", "b", "a" } }));

    // On POSIX systems a removed file stays usable through a connection that has it open. The
    // store has to notice the removal, or its writes would go to a file that no path reaches.
    std::filesystem::remove(mainFile());
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt) << "a removed file is not read through an old connection";
    ASSERT_TRUE(TLSqlite::addSearchInfo("c"));
    // A separate connection opens the file by its path and must find exactly the one keyword "c".
    EXPECT_EQ(rowCount(mainFile(), "SELECT * FROM search"), 1u) << "the write went to the file at the path";

    // The new file is built next to the old one and renamed over it, so the path exists throughout
    // and only the file behind it changes.
    auto replacement = mainFile() + ".new";
    executeOn(replacement, "CREATE TABLE search (id integer primary key, searchTitle text unique); "
                           "INSERT INTO search (searchTitle) VALUES ('x'), ('y')");
    std::filesystem::rename(replacement, mainFile());
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (Keywords { { "y", "x" } })) << "a file replaced is read afresh";
}

// A connection keeps its statements from one operation to the next: each use binds its own values, holds no read
// that would keep another connection from writing, and follows a table dropped and made again behind its back.
TEST_F(Stores, KeptStatementsBindAnewAndHoldNothingBetweenOperations)
{
    std::string historyFile = TLSqlite::creatDatabaseFilePathCaches() + "/databaseHistory.sqlite3";
    addGoods(1);
    addGoods(2);
    // The lookups alternate between matching and mismatched pairs, so a value left bound from the
    // previous use would turn an answer around. The exclusive transaction would fail as busy if a
    // kept statement still held a read lock.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(TLSqlite::isGoodsIdInHistory("g1", "s1")) << round;
        EXPECT_FALSE(TLSqlite::isGoodsIdInHistory("g1", "s2")) << round;
        EXPECT_TRUE(TLSqlite::isGoodsIdInHistory("g2", "s2")) << round;
        // An exclusive write from elsewhere gets the file at once.
        executeOn(historyFile, "BEGIN EXCLUSIVE; INSERT INTO history (goodsId, skuId) VALUES ('x" + std::to_string(round)
                + "', 'sx" + std::to_string(round) + "'); COMMIT");
        EXPECT_TRUE(TLSqlite::isGoodsIdInHistory("x" + std::to_string(round), "sx" + std::to_string(round))) << round;
    }
    // With the table gone the lookup answers false, and the next add must work again. Only g3 is
    // then stored, since the drop took all the other rows.
    executeOn(historyFile, "DROP TABLE history");
    EXPECT_FALSE(TLSqlite::isGoodsIdInHistory("g1", "s1"));
    addGoods(3);
    EXPECT_EQ(historyGoods(TLSqlite::selectAllHistory()), std::vector<std::string> { "g3" });
}

TEST_F(Stores, AFailedHistoryInsertKeepsTheTrimmedEntries)
{
    // The history is filled exactly to its capacity, so one more entry has to trim g1 first.
    for (int number = 1; number <= 100; ++number)
        addGoods(number);
    // The SKU id is stored under another goods number: the insert fails after the oldest entry was trimmed.
    EXPECT_FALSE(TLSqlite::addGoodsIdToHistory("g999", "n", "i", "1", "s", "s7"));
    // g1 is still there, so the trimming was undone together with the failed insert.
    auto all = historyGoods(TLSqlite::selectAllHistory());
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), "g1");
    EXPECT_EQ(all.back(), "g100");
}

TEST_F(Stores, TheRememberedLoginHoldsOneUserAndNoPassword)
{
    EXPECT_EQ(TLSqlite::queryUserLoginData(), std::nullopt);
    // The photo data is written into an existing login and doesn't create one.
    EXPECT_FALSE(TLSqlite::updateUserPhotoData("p", "l", "s")) << "no login to decorate";

    // The second login replaces the first completely: neither its name nor its "alipay" is left.
    EXPECT_TRUE(TLSqlite::updateUserLoginData("first", "secret", "alipay"));
    EXPECT_TRUE(TLSqlite::updateUserLoginData("张三", "secret", ""));
    // The password field answers a text other than the "secret" that was passed in.
    EXPECT_EQ(TLSqlite::queryUserLoginData(),
        (Json { { "username", "张三" }, { "userpwd", "zk8801mvpa4469bx03hc71nd25fs90lj" } }));

    // The three values join the stored login, and the name and password field stay as they were.
    EXPECT_TRUE(TLSqlite::updateUserPhotoData("http://p/1.png", "金卡", "小张"));
    EXPECT_EQ(TLSqlite::queryUserLoginData(),
        (Json { { "username", "张三" }, { "userpwd", "zk8801mvpa4469bx03hc71nd25fs90lj" },
            { "PhotoUrl", "http://p/1.png" }, { "Levelname", "金卡" }, { "ShowName", "小张" } }));

    // A new user starts afresh, so the photo, level and shown name of the previous one are gone.
    EXPECT_TRUE(TLSqlite::updateUserLoginData("李四", "", "wechat"));
    EXPECT_EQ(TLSqlite::queryUserLoginData(),
        (Json { { "username", "李四" }, { "userpwd", "" }, { "ThirdLogin", "wechat" } }));

    // After this call no login is left, but there is still a table for the next call to drop.
    // Dropping it a second time then fails.
    EXPECT_TRUE(TLSqlite::deleteUserLoginTableEx());
    EXPECT_EQ(TLSqlite::queryUserLoginData(), std::nullopt);
    EXPECT_TRUE(TLSqlite::deleteUserLoginTable());
    EXPECT_FALSE(TLSqlite::deleteUserLoginTable()) << "no table left to drop";
}

TEST_F(Stores, ARememberedLoginThatCannotBeReplacedStaysAsItWas)
{
    ASSERT_TRUE(TLSqlite::updateUserLoginData("张三", "secret", ""));
    // ABORT undoes only the failing insert and leaves the surrounding transaction open with its
    // earlier changes. The old row therefore survives only if the store itself rolls back the
    // deletion.
    executeOn(
        loginFile(), "CREATE TRIGGER refuse BEFORE INSERT ON UserLogin_cart BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(TLSqlite::updateUserLoginData("李四", "secret", ""));
    auto login = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(login);
    EXPECT_EQ((*login)["username"], "张三") << "the deletion before the failed insert was rolled back";
}

TEST_F(Stores, AnOldLoginTableMovesToSixteenColumnsWithItsRow)
{
    // The table must be planted before the store makes its own, as CREATE TABLE fails if one
    // exists. Name and password are stored encrypted, the other three columns as plain text.
    executeOn(loginFile(),
        "CREATE TABLE UserLogin_cart (username text primary key, userpwd text, Levelname text, PhotoUrl text, "
        "ShowName text); INSERT INTO UserLogin_cart VALUES ('"
            + encrypted("老用户") + "', '" + encrypted("") + "', '银卡', 'http://p/2.png', '老张')");
    EXPECT_TRUE(TLSqlite::checkTableColum());
    EXPECT_EQ(loginColumnCount(), 16u);
    // The level comes before the photo in the old table, and each value must still arrive under
    // its own name after the move.
    EXPECT_EQ(TLSqlite::queryUserLoginData(),
        (Json { { "username", "老用户" }, { "userpwd", "" }, { "PhotoUrl", "http://p/2.png" }, { "Levelname", "银卡" },
            { "ShowName", "老张" } }));

    EXPECT_TRUE(TLSqlite::checkTableColum()) << "a full table is left as it is";
    EXPECT_EQ(loginColumnCount(), 16u);
}

TEST_F(Stores, AFailedMigrationLeavesTheOldTableAndItsRows)
{
    // The oldest layout had no key, so one name could be stored twice; the full layout refuses that.
    executeOn(loginFile(),
        "CREATE TABLE UserLogin_cart (username text, userpwd text); INSERT INTO UserLogin_cart VALUES ('"
            + encrypted("老用户") + "', '" + encrypted("") + "'); INSERT INTO UserLogin_cart VALUES ('"
            + encrypted("老用户") + "', '" + encrypted("x") + "')");
    EXPECT_FALSE(TLSqlite::checkTableColum());
    EXPECT_EQ(loginColumnCount(), 2u);
    EXPECT_EQ(loginRowCount("SELECT name FROM sqlite_master WHERE name = 'UserLogin_cart_BackUp'"), 0u)
        << "no half-done migration is left behind";
    // Both rows are still in the old two-column table, and the login can still be read from it.
    EXPECT_EQ(loginRowCount("SELECT * FROM UserLogin_cart"), 2u);
    auto login = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(login);
    EXPECT_EQ((*login)["username"], "老用户");

    // Removing the second row ends the collision, so the migration can now succeed.
    executeOn(loginFile(), "DELETE FROM UserLogin_cart WHERE rowid = 2");
    // This step widens the table from 2 to 5 columns, and checkTableColum then brings it to 16.
    // The name has to survive both.
    EXPECT_TRUE(TLSqlite::searchColumn());
    EXPECT_EQ(loginColumnCount(), 5u);
    EXPECT_TRUE(TLSqlite::checkTableColum());
    EXPECT_EQ(loginColumnCount(), 16u);
    EXPECT_EQ((*TLSqlite::queryUserLoginData())["username"], "老用户");
}

TEST_F(Stores, ClearingTheCacheDropsTheHistoriesButNotTheLogin)
{
    ASSERT_TRUE(TLSqlite::addSearchInfo("phone"));
    addGoods(1);
    ASSERT_TRUE(TLSqlite::updateUserLoginData("张三", "", ""));
    // The store has already used these files, so the queries after the deletion must not answer
    // from an old connection.
    ASSERT_TRUE(TLBTool::deleteTuloCachesManager());
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt);
    EXPECT_EQ(TLSqlite::selectAllHistory(), std::nullopt);
    EXPECT_TRUE(TLSqlite::queryUserLoginData());
}
