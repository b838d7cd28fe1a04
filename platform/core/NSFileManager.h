#pragma once

#include "platform/core/NSObject.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What attributesOfItemAtPath answers: the item itself, symbolic links not followed.
struct FileAttributes {
    std::uint64_t size { 0 }; // Bytes, as the file system reports them (folders included).
    double modificationDate { 0 }; // Seconds since 1970.
    bool isDirectory { false };
};

enum class IntermediateDirectories { Create, Refuse };

// The platform's file manager. Failures answer false or nothing and are logged with the path only. Safe to
// call from any thread.
class NSFileManager final : public NSObject {
    TULO_OBJECT(NSFileManager, NSObject)
public:
    static Ref<NSFileManager> defaultManager();

    bool fileExistsAtPath(const std::string& path, bool* isDirectory = nullptr) const;
    // Answers true when the folder exists afterwards (also when it existed before).
    // A folder made here is the owner's alone (mode 0700), as every folder under the app's root is.
    bool createDirectoryAtPath(
        const std::string& path, IntermediateDirectories = IntermediateDirectories::Create) const;
    // Writes the file atomically, replacing any file there; the parent folder must exist.
    bool createFileAtPath(const std::string& path, std::string_view contents) const;
    // Removes a file, or a folder with everything in it; false when nothing is there.
    bool removeItemAtPath(const std::string& path) const;
    // Both refuse to replace an existing destination, as the platform does.
    bool moveItemAtPath(const std::string& source, const std::string& destination) const;
    bool copyItemAtPath(const std::string& source, const std::string& destination) const;
    // Names of the folder's entries, sorted; nothing when the path is not a readable folder.
    std::optional<std::vector<std::string>> contentsOfDirectoryAtPath(const std::string& path) const;
    // Every item below the folder at any depth, as paths relative to it, sorted.
    std::optional<std::vector<std::string>> subpathsAtPath(const std::string& path) const;
    std::optional<FileAttributes> attributesOfItemAtPath(const std::string& path) const;
    std::optional<std::string> contentsAtPath(const std::string& path) const;
};

// Who may read a file the app writes. Everything under the app's root holds the user's data (settings, stores, caches
// of replies, photos), which no other user of the machine may read, as no other app may read an app's sandbox.
enum class FileAccess {
    OwnerOnly, // Mode 0600 from the moment the file exists.
    Normal, // Read and write for the owner, read for others, narrowed by the process's umask: files for the person.
};

namespace FileIO {

// No file the app reads whole is larger; one that is was damaged (appended to), and reading it would cost its size in
// memory at every read.
inline constexpr std::uint64_t largestFileRead = 256ull * 1024 * 1024;
// The whole file as bytes; nothing when it is missing, is no regular file (a folder, a link to nowhere, a pipe),
// holds more than `largestFileRead` bytes or cannot be read, which is logged with the path (a missing file is not). Never throws: every reader of the app's own
// files reads through it, so a damaged file makes its reader fall back to its default.
std::optional<std::string> readFile(const std::string& path);
// The same for a kept file of the app's own: refused, with a warning naming the file and its size, when it holds more
// than `limit` bytes, a bound fitting what it keeps, so that a file grown by damage costs nothing at each start.
std::optional<std::string> readFile(const std::string& path, std::uint64_t limit);
// Makes the folder and its missing parents, each new one for the owner alone (mode 0700), as the files under the app's
// root are; folders that exist stay as they are. False, with the reason in `error`, when no folder is there afterwards.
bool createOwnerOnlyDirectories(const std::string& path, std::error_code& error);
// How far a write goes before it counts as done.
enum class FileDurability {
    Flushed, // On the disk: a crash right after keeps the new content.
    // Left to the system to write out: for caches, which a crash may leave empty or old (a reader that cannot
    // parse one fetches again), and which are rewritten whenever a reply changes.
    Cache,
};
// Writes to a new temporary file beside the target, flushes it to disk (unless a cache) and renames it over the
// target, so readers see the old or the new content, never a part. A folder at the target moves aside to
// PATH.damaged, with a warning, and the file is written in its place.
// The temporary file is "PATH.tmp-PID-" and random letters, made anew (O_EXCL), so no other write, of this run or of a
// later one given the same process id, can meet it.
bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess = FileAccess::OwnerOnly,
    FileDurability = FileDurability::Flushed);
// Removes, below the folder, the temporary files of writes killed between their write and their rename (they may hold
// what the keychain holds): those whose writing process is gone, or was an earlier run under this process's id. Run
// at each start; answers how many went, which a warning says.
size_t removeLeftoverTemporaries(const std::string& folder);
// Opens a file for writing as a stream (truncated, or appended to), mode 0600 whether new or kept from an earlier run;
// nothing when it cannot be opened. The caller closes it.
std::FILE* openOwnerOnlyForWriting(const std::string& path, bool appends);
// Takes the group's and others' rights from a file an earlier run wrote wider; false when it is missing or stays wide.
bool restrictToOwner(const std::string& path);
std::optional<std::uint64_t> fileSize(const std::string& path);
// Whether a folder (not a link to one) is at the path: where a file belongs, a store moves it aside.
bool isFolder(const std::string& path);
// What a store does with a file it cannot read: the file moves out of the way to PATH.damaged (replacing what an
// earlier damage left there), so that the store starts anew while the damaged bytes stay for a look, and a warning
// says that `store` starts empty. The files that belong with it (a database's journals, named by their suffixes) move
// beside it as PATH.damaged plus the suffix. False, after a warning, when the file could not be moved.
bool moveDamagedAside(
    const std::string& path, std::string_view store, std::initializer_list<std::string_view> companionSuffixes = {});
// The one warning of a store that lost what it held: "`store`: PATH `what` and the `store` starts empty".
void warnStoreStartsEmpty(std::string_view store, const std::string& path, std::string_view what);
// How warnings name a file: by its place under the app's root ("Library/Preferences/x.json"), else by its name, so
// that no log carries the machine's folders.
std::string shownPath(const std::string& path);

// What tells one state of a file (or folder) from another without reading it: caches keep it with what they made
// from the file and use that only while the stamp is unchanged.
struct FileStamp {
    std::uint64_t inode { 0 };
    std::int64_t size { 0 };
    std::int64_t modifiedSeconds { 0 };
    std::int64_t modifiedNanoseconds { 0 };
    bool operator==(const FileStamp&) const = default;
};
// One stat call, with no path object; nothing when the file does not exist.
std::optional<FileStamp> fileStamp(const std::string& path);

}
