#include "platform/core/SQLiteLibrary.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/SQLiteStatement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool namesAFile(const std::string& path) { return !path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0; }

// The journals go with the file: one left beside a new database would be played back into it.
void moveStoreAside(const std::string& path, std::string_view store)
{
    FileIO::moveDamagedAside(path, store, { "-journal", "-wal", "-shm" });
}

// Writers of another connection hold the file this long at most before the check gives up and leaves it be.
constexpr int checkBusyTimeoutMilliseconds = 2000;

// Damaged when SQLite cannot read the file as a database or its quick check finds a fault; any other failure (the
// file busy, say) tells nothing about it.
bool isDamaged(sqlite3* handle)
{
    sqlite3_busy_timeout(handle, checkBusyTimeoutMilliseconds);
    SQLiteStatement check(handle, "PRAGMA quick_check");
    if (!check)
        return sqliteIsDamage(check.status());
    int status = check.step();
    if (status != SQLITE_ROW)
        return sqliteIsDamage(status);
    return check.optionalText(0) != "ok";
}

}

int sqliteOpenOwnerOnly(const std::string& path, sqlite3** handle, int flags)
{
    if (namesAFile(path)) {
        if (flags & SQLITE_OPEN_CREATE) {
            int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (descriptor >= 0)
                ::close(descriptor);
        }
        for (const char* suffix : { "", "-journal", "-wal", "-shm" }) {
            auto file = path + suffix;
            if (FileIO::fileStamp(file))
                FileIO::restrictToOwner(file);
        }
    }
    return sqlite3_open_v2(path.c_str(), handle, flags, nullptr);
}

bool sqliteIsDamage(int status)
{
    int primary = status & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int sqliteOpenStore(const std::string& path, sqlite3** handle, int flags, std::string_view store)
{
    struct stat found { };
    bool isThere = namesAFile(path) && ::lstat(path.c_str(), &found) == 0;
    // A folder, a link or anything else that is no file cannot hold the store: it goes aside like a damaged file.
    if (isThere && !S_ISREG(found.st_mode)) {
        moveStoreAside(path, store);
        isThere = false;
    }
    // A store's file opened here never stays at no bytes (below): an empty one lost what it held.
    if (isThere && found.st_size == 0)
        FileIO::warnStoreStartsEmpty(store, path, "was found empty");
    bool isNew = !isThere || found.st_size == 0;
    int status = sqliteOpenOwnerOnly(path, handle, flags);
    bool cannotOpen = (status & 0xff) == SQLITE_CANTOPEN && isThere;
    if (sqliteIsDamage(status) || cannotOpen || (status == SQLITE_OK && namesAFile(path) && isDamaged(*handle))) {
        sqlite3_close_v2(*handle);
        *handle = nullptr;
        moveStoreAside(path, store);
        status = sqliteOpenOwnerOnly(path, handle, flags);
        isNew = true;
    }
    // SQLite leaves a new database at no bytes until its first table, which a store may never make (a guest's
    // remembered login): its header is written now, so that a file found empty later is one that lost what it held.
    if (status == SQLITE_OK && isNew && namesAFile(path) && (flags & SQLITE_OPEN_READWRITE))
        sqlite3_exec(*handle, "PRAGMA application_id = 1414288460", nullptr, nullptr, nullptr);
    return status;
}

void sqliteSetDamagedStoreAside(sqlite3*& handle, const std::string& path, std::string_view store)
{
    sqlite3_close_v2(handle);
    handle = nullptr;
    if (namesAFile(path))
        moveStoreAside(path, store);
}
