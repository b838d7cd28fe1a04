#include "demo/store/DemoStateFile.h"

#include "demo/store/DemoSealedNumbers.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/SQLiteLibrary.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

// Another process holding the file (a second runner on the same root) is waited for this long.
constexpr int demoStateBusyMilliseconds = 2000;

struct Statement {
    sqlite3_stmt* statement { nullptr };
    Statement(sqlite3* database, const char* text)
    {
        if (sqlite().prepareV2(database, text, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    ~Statement() { sqlite().finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool bind(int index, const std::string& text)
    {
        return statement
            && sqlite().bindText(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    std::string column(int index)
    {
        auto* text = reinterpret_cast<const char*>(sqlite().columnText(statement, index));
        return text ? std::string(text, static_cast<size_t>(sqlite().columnBytes(statement, index))) : std::string();
    }
};

bool demoStateExecute(sqlite3* database, const char* text)
{
    char* message = nullptr;
    if (sqlite().exec(database, text, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    Log::warning(std::string("Demo store state file: ") + (message ? message : "failed"));
    sqlite().free(message);
    return false;
}

}

struct DemoStateFile::Impl {
    sqlite3* database { nullptr };
    ~Impl() { sqlite().close(database); }
};

DemoStateFile::DemoStateFile(std::unique_ptr<Impl> impl)
    : _impl(std::move(impl))
{
}

DemoStateFile::~DemoStateFile() = default;

std::unique_ptr<DemoStateFile> DemoStateFile::open(const std::string& path)
{
    auto impl = std::make_unique<Impl>();
    // A first run opens the file before the app has made its home folder.
    std::error_code ignored;
    FileIO::createOwnerOnlyDirectories(std::filesystem::path(path).parent_path().string(), ignored);
    if (sqliteOpenOwnerOnly(path, &impl->database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
        Log::warning("Demo store state file: cannot open " + path);
        return nullptr;
    }
    sqlite().busyTimeout(impl->database, demoStateBusyMilliseconds);
    // What a save replaces (a password's earlier form among it) is overwritten in the file, not left in free pages.
    if (!demoStateExecute(impl->database,
            "PRAGMA secure_delete = ON;"
            "CREATE TABLE IF NOT EXISTS sections (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS session (id INTEGER PRIMARY KEY CHECK (id = 1), value TEXT NOT NULL, "
            "user TEXT NOT NULL);"))
        return nullptr;
    return std::unique_ptr<DemoStateFile>(new DemoStateFile(std::move(impl)));
}

std::map<std::string, Json> DemoStateFile::sections()
{
    std::map<std::string, Json> sections;
    Statement query(_impl->database, "SELECT name, value FROM sections");
    while (query.statement && sqlite().step(query.statement) == SQLITE_ROW) {
        auto name = query.column(0);
        auto value = Json::parse(query.column(1), nullptr, false);
        if (value.is_discarded()) {
            Log::warning("Demo store state file: the part \"" + name + "\" does not parse and starts again");
            continue;
        }
        sections[name] = DemoSealedNumbers::opened(value);
    }
    return sections;
}

std::optional<DemoStateFile::Session> DemoStateFile::session()
{
    Statement query(_impl->database, "SELECT value, user FROM session WHERE id = 1");
    if (!query.statement || sqlite().step(query.statement) != SQLITE_ROW)
        return std::nullopt;
    return Session { query.column(0), query.column(1) };
}

int DemoStateFile::version()
{
    Statement query(_impl->database, "PRAGMA user_version");
    if (!query.statement || sqlite().step(query.statement) != SQLITE_ROW)
        return 0;
    return static_cast<int>(sqlite().columnInt64(query.statement, 0));
}

bool DemoStateFile::save(const std::map<std::string, Json>& changedSections, const std::optional<Session>& session,
    std::optional<int> version)
{
    auto* database = _impl->database;
    if (!demoStateExecute(database, "BEGIN IMMEDIATE"))
        return false;
    bool isWritten = true;
    for (const auto& [name, value] : changedSections) {
        Statement write(database,
            value.is_null() ? "DELETE FROM sections WHERE name = ?1"
                            : "INSERT INTO sections (name, value) VALUES (?1, ?2) "
                              "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
        isWritten = isWritten && write.bind(1, name)
            && (value.is_null() || write.bind(2, DemoSealedNumbers::sealed(value).dump()))
            && sqlite().step(write.statement) == SQLITE_DONE;
    }
    if (session) {
        Statement write(database,
            session->value.empty() ? "DELETE FROM session"
                                   : "INSERT INTO session (id, value, user) VALUES (1, ?1, ?2) "
                                     "ON CONFLICT (id) DO UPDATE SET value = excluded.value, user = excluded.user");
        isWritten = isWritten
            && (session->value.empty() || (write.bind(1, session->value) && write.bind(2, session->user)))
            && sqlite().step(write.statement) == SQLITE_DONE;
    }
    // The header's version is written with the transaction, so the records and the shape they are in stay one.
    if (version && isWritten)
        isWritten = demoStateExecute(database, ("PRAGMA user_version = " + std::to_string(*version)).c_str());
    if (!isWritten) {
        Log::warning(std::string("Demo store state file: a write failed: ") + sqlite().errmsg(database));
        demoStateExecute(database, "ROLLBACK");
        return false;
    }
    return demoStateExecute(database, "COMMIT") || (demoStateExecute(database, "ROLLBACK"), false);
}
