/*
 * Runs SQLite statements through an owning wrapper against in-memory databases, from binding and
 * stepping to reading columns back. The order is bind, run, reset, bind again, and columns are
 * read after a step that answered SQLITE_ROW. A wrapper that holds no statement tests as false and
 * answers with defaults or error codes.
 */
#include "platform/core/SQLiteStatement.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CloseDatabase {
    // sqlite3_close_v2 puts off the closing while statements are still open, so the handle may be
    // released before them.
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};

// Uses EXPECT rather than ASSERT because the fatal form needs a function that returns void.
std::unique_ptr<sqlite3, CloseDatabase> openInMemory()
{
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database, "CREATE TABLE t (name TEXT, count INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    return std::unique_ptr<sqlite3, CloseDatabase>(database);
}

}

TEST(SQLiteStatement, BoundValuesReadBackWholeAndTheStatementRunsAgainAfterAReset)
{
    auto database = openInMemory();
    SQLiteStatement insert(database.get(), "INSERT INTO t (name, count) VALUES (?, ?)");
    ASSERT_TRUE(insert);
    // A text with a NUL inside and one with Chinese keep every byte.
    std::string withNul("a\0b", 3);
    ASSERT_TRUE(insert.bindAll({ withNul, 7LL }));
    EXPECT_EQ(insert.run(), SQLITE_DONE);
    insert.reset();
    ASSERT_TRUE(insert.bindAll({ std::string("订单"), nullptr }));
    EXPECT_EQ(insert.run(), SQLITE_DONE);
    // SQLite's own reset keeps the bound values, so clearing them is the wrapper's part; otherwise
    // the next row would repeat the name from the last one.
    insert.reset();
    // Nothing bound after a reset: both columns are NULL.
    EXPECT_EQ(insert.run(), SQLITE_DONE);

    SQLiteStatement query(database.get(), "SELECT name, count FROM t ORDER BY rowid");
    ASSERT_EQ(query.columnCount(), 2);
    EXPECT_EQ(query.columnName(1), "count");
    ASSERT_EQ(query.step(), SQLITE_ROW);
    EXPECT_EQ(query.text(0), withNul);
    EXPECT_EQ(query.integer(1), 7);
    ASSERT_EQ(query.step(), SQLITE_ROW);
    EXPECT_EQ(query.text(0), "订单");
    EXPECT_TRUE(query.isNull(1));
    ASSERT_EQ(query.step(), SQLITE_ROW);
    EXPECT_EQ(query.optionalText(0), std::nullopt);
    EXPECT_EQ(query.text(0), "");
    EXPECT_EQ(query.step(), SQLITE_DONE);
}

TEST(SQLiteStatement, AStatementThatDoesNotPrepareRefusesEverythingAndSaysWhy)
{
    auto database = openInMemory();
    struct Case {
        const char* sql;
        int status;
    };
    // SQLite accepts a text holding just a comment but makes no statement from it, so
    // SQLITE_MISUSE there is the wrapper's own answer.
    for (auto [sql, status] :
        { Case { "SELECT nothing FROM nowhere", SQLITE_ERROR }, Case { "  -- only a comment", SQLITE_MISUSE } }) {
        SCOPED_TRACE(sql);
        SQLiteStatement statement(database.get(), sql);
        EXPECT_FALSE(statement);
        EXPECT_EQ(statement.status(), status);
        EXPECT_FALSE(statement.bindAll({}));
        EXPECT_EQ(statement.step(), SQLITE_MISUSE);
        EXPECT_TRUE(statement.isNull(0));
        EXPECT_EQ(statement.text(0), "");
    }
    // A value beyond the statement's places is refused, and the refusal is the status.
    SQLiteStatement one(database.get(), "SELECT ?");
    EXPECT_FALSE(one.bindAll({ 1LL, 2LL }));
    EXPECT_EQ(one.status(), SQLITE_RANGE);
}

TEST(SQLiteStatement, AMovedStatementIsOwnedOnce)
{
    auto database = openInMemory();
    SQLiteStatement first(database.get(), "SELECT 5");
    SQLiteStatement second = std::move(first);
    EXPECT_FALSE(first);
    ASSERT_EQ(second.step(), SQLITE_ROW);
    EXPECT_EQ(second.integer(0), 5);
    first = std::move(second);
    EXPECT_FALSE(second);
    // The position moves with the statement: its one row was read through second, so the next step
    // reaches the end and does not give 5 again.
    EXPECT_EQ(first.step(), SQLITE_DONE);
}
