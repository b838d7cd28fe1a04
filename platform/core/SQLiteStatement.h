#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of a connection, finalized when it goes. Values are bound by position from 1 and always
// copied, so a bound text may go before the statement runs. The connection outlives its statements.
class SQLiteStatement {
public:
    // A value bound in place of a `?`: a text, an integer or NULL.
    using Value = std::variant<std::string, long long, std::nullptr_t>;

    SQLiteStatement() = default;
    // Prepares the first statement of `sql`; on failure the statement is empty and status() says why.
    SQLiteStatement(sqlite3* database, std::string_view sql);
    ~SQLiteStatement();
    SQLiteStatement(SQLiteStatement&& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    explicit operator bool() const { return _statement != nullptr; }
    // The status of the preparing, then of the last bind or step: SQLITE_OK, SQLITE_ROW, SQLITE_DONE or the failure.
    int status() const { return _status; }

    // False (and status() set) when the statement is empty or SQLite refused the value.
    bool bind(int position, const Value& value);
    bool bindAll(const std::vector<Value>& values);

    // The next row: SQLITE_ROW while there is one, then SQLITE_DONE, or the failure.
    int step();
    // Steps past every row: SQLITE_DONE, or the failure.
    int run();
    // Ready to run again with new values: the last run's reading ends and every bound value goes.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    // The column's text ("" for NULL), bytes and all: a text may hold a NUL.
    std::string text(int column) const;
    // The column's text, or nothing for NULL.
    std::optional<std::string> optionalText(int column) const;
    long long integer(int column) const;

private:
    sqlite3_stmt* _statement { nullptr };
    int _status { 0 };
};
