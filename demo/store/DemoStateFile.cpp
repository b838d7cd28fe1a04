#include "demo/store/DemoStateFile.h"

#include "demo/store/DemoSealedNumbers.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/SQLiteLibrary.h"
#include "platform/core/SQLiteStatement.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

// Another process holding the file (a second runner on the same root) is waited for this long.
constexpr int demoStateBusyMilliseconds = 2000;

bool demoStateExecute(sqlite3* database, const char* text)
{
    char* message = nullptr;
    if (sqlite3_exec(database, text, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    Log::warning(std::string("Demo store state file: ") + (message ? message : "failed"));
    sqlite3_free(message);
    return false;
}

}

struct DemoStateFile::Impl {
    sqlite3* database { nullptr };
    ~Impl() { sqlite3_close(database); }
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
    sqlite3_busy_timeout(impl->database, demoStateBusyMilliseconds);
    // What a save replaces (a password's earlier form among it) is overwritten in the file, not left in free pages.
    // Each call's transaction is still written whole or not at all when the process ends anywhere; only what the
    // machine losing its power would take is not waited for on the disk, as a demo store need not outlive that, and
    // waiting for the disk at every call was much of a call's time.
    if (!demoStateExecute(impl->database,
            "PRAGMA secure_delete = ON;"
            "PRAGMA synchronous = OFF;"
            "CREATE TABLE IF NOT EXISTS sections (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS session (id INTEGER PRIMARY KEY CHECK (id = 1), value TEXT NOT NULL, "
            "user TEXT NOT NULL);"))
        return nullptr;
    return std::unique_ptr<DemoStateFile>(new DemoStateFile(std::move(impl)));
}

std::map<std::string, Json> DemoStateFile::sections()
{
    std::map<std::string, Json> sections;
    SQLiteStatement query(_impl->database, "SELECT name, value FROM sections");
    while (query.step() == SQLITE_ROW) {
        auto name = query.text(0);
        auto value = Json::parse(query.text(1), nullptr, false);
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
    SQLiteStatement query(_impl->database, "SELECT value, user FROM session WHERE id = 1");
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return Session { query.text(0), query.text(1) };
}

int DemoStateFile::version()
{
    SQLiteStatement query(_impl->database, "PRAGMA user_version");
    if (query.step() != SQLITE_ROW)
        return 0;
    return static_cast<int>(query.integer(0));
}

bool DemoStateFile::save(const std::map<std::string, Json>& changedSections, const std::optional<Session>& session,
    std::optional<int> version)
{
    std::map<std::string, const Json*> sections;
    for (const auto& [name, value] : changedSections)
        sections.emplace(name, &value);
    return saveKept(sections, session, version);
}

bool DemoStateFile::saveKept(const std::map<std::string, const Json*>& changedSections,
    const std::optional<Session>& session, std::optional<int> version)
{
    auto* database = _impl->database;
    if (!demoStateExecute(database, "BEGIN IMMEDIATE"))
        return false;
    bool isWritten = true;
    for (const auto& [name, kept] : changedSections) {
        const auto& value = *kept;
        SQLiteStatement write(database,
            value.is_null() ? "DELETE FROM sections WHERE name = ?1"
                            : "INSERT INTO sections (name, value) VALUES (?1, ?2) "
                              "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
        isWritten = isWritten && write.bind(1, name)
            && (value.is_null() || write.bind(2, JsonDescription::jsonText(DemoSealedNumbers::sealed(value))))
            && write.step() == SQLITE_DONE;
    }
    if (session) {
        SQLiteStatement write(database,
            session->value.empty() ? "DELETE FROM session"
                                   : "INSERT INTO session (id, value, user) VALUES (1, ?1, ?2) "
                                     "ON CONFLICT (id) DO UPDATE SET value = excluded.value, user = excluded.user");
        isWritten = isWritten
            && (session->value.empty() || (write.bind(1, session->value) && write.bind(2, session->user)))
            && write.step() == SQLITE_DONE;
    }
    // The header's version is written with the transaction, so the records and the shape they are in stay one.
    if (version && isWritten)
        isWritten = demoStateExecute(database, ("PRAGMA user_version = " + std::to_string(*version)).c_str());
    if (!isWritten) {
        Log::warning(std::string("Demo store state file: a write failed: ") + sqlite3_errmsg(database));
        demoStateExecute(database, "ROLLBACK");
        return false;
    }
    return demoStateExecute(database, "COMMIT") || (demoStateExecute(database, "ROLLBACK"), false);
}
