/*
 * Runs one prepared SQLite statement from SQL text to column values, keeping the handle and the
 * latest result code together. The usual path is to construct, bind, step, read columns after each
 * SQLITE_ROW, then reset before binding again. An object without a statement reports SQLITE_MISUSE
 * from bind and step and gives empty, null or zero column values, so SQLite's own calls for these
 * are not reached with a null handle.
 */
#include "platform/core/SQLiteStatement.h"

#include <sqlite3.h>

#include <utility>

SQLiteStatement::SQLiteStatement(sqlite3* database, std::string_view sql)
{
    // The length is passed because a string_view need not end in a NUL. The null tail pointer
    // means that text after the first statement is dropped.
    _status = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr);
    if (_status != SQLITE_OK) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
    } else if (!_statement) {
        // A text of only spaces or comments prepares to nothing: there is no statement to run.
        _status = SQLITE_MISUSE;
    }
}

SQLiteStatement::~SQLiteStatement() { sqlite3_finalize(_statement); }

// Emptying the other object leaves one owner of the handle; its destructor then finalizes null,
// which SQLite ignores.
SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr))
    , _status(other._status)
{
}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept
{
    // Without this test a self-move would finalize the statement and then keep the dead handle.
    if (this != &other) {
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
        _status = other._status;
    }
    return *this;
}

bool SQLiteStatement::bind(int position, const Value& value)
{
    if (!_statement) {
        _status = SQLITE_MISUSE;
        return false;
    }
    if (const auto* text = std::get_if<std::string>(&value))
        _status
            = sqlite3_bind_text(_statement, position, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else if (const auto* number = std::get_if<long long>(&value))
        _status = sqlite3_bind_int64(_statement, position, *number);
    else
        _status = sqlite3_bind_null(_statement, position);
    return _status == SQLITE_OK;
}

bool SQLiteStatement::bindAll(const std::vector<Value>& values)
{
    if (!_statement) {
        _status = SQLITE_MISUSE;
        return false;
    }
    // SQLite counts parameters from 1, so values[0] goes to position 1. A refused value ends the
    // loop with the earlier ones still bound.
    for (size_t index = 0; index < values.size(); ++index) {
        if (!bind(static_cast<int>(index + 1), values[index]))
            return false;
    }
    return true;
}

int SQLiteStatement::step()
{
    _status = _statement ? sqlite3_step(_statement) : SQLITE_MISUSE;
    return _status;
}

int SQLiteStatement::run()
{
    while (step() == SQLITE_ROW) { }
    return _status;
}

void SQLiteStatement::reset()
{
    if (!_statement)
        return;
    // A reset alone keeps the old bindings. Its result is ignored because it repeats the failure
    // of the last step.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    _status = SQLITE_OK;
}

int SQLiteStatement::columnCount() const { return _statement ? sqlite3_column_count(_statement) : 0; }

std::string SQLiteStatement::columnName(int column) const
{
    const char* name = _statement ? sqlite3_column_name(_statement, column) : nullptr;
    return name ? name : "";
}

bool SQLiteStatement::isNull(int column) const
{
    return !_statement || sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

std::string SQLiteStatement::text(int column) const { return optionalText(column).value_or(std::string()); }

std::optional<std::string> SQLiteStatement::optionalText(int column) const
{
    if (!_statement)
        return std::nullopt;
    // The text first, then its length: the length read first would be of the value before its conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (!text)
        return std::nullopt;
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)));
}

// NULL reads as 0, just like a stored 0; isNull tells them apart.
long long SQLiteStatement::integer(int column) const
{
    return _statement ? sqlite3_column_int64(_statement, column) : 0;
}
