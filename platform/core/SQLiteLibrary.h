#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

// Opens a database as sqlite3_open_v2 does, with its file readable and writable by the owner alone: a store holds the
// user's data. A missing file is made with mode 0600 before SQLite opens it (SQLite gives its journals the mode of the
// database), and a file or journal an earlier run left wider is narrowed. ":memory:", "" and "file:" names open as
// SQLite would.
int sqliteOpenOwnerOnly(const std::string& path, sqlite3** handle, int flags);

// Whether a status (primary or extended) says that the file is no database or a damaged one.
bool sqliteIsDamage(int status);

// Opens a store's database as sqliteOpenOwnerOnly does and makes sure it can be read: a file that SQLite takes for no
// database, or whose pages fail its quick check, is moved aside with its journals (FileIO::moveDamagedAside, warning
// that `store` starts empty) and a new database opened in its place, for the caller to give its tables. So is a path
// that holds no regular file (a folder, a link) and a file SQLite cannot open. An emptied file is an empty database to
// SQLite and opens as one, with a warning that the store lost what it held. Any other failure (a file busy) leaves the
// file as it is and answers SQLite's status; the handle, as sqlite3_open_v2 leaves it, is the caller's to close.
int sqliteOpenStore(const std::string& path, sqlite3** handle, int flags, std::string_view store);

// For a store whose statement failed as damaged while in use: closes the connection (the handle becomes null) and
// moves the file aside as sqliteOpenStore would, so that the next open starts a new database.
void sqliteSetDamagedStoreAside(sqlite3*& handle, const std::string& path, std::string_view store);
