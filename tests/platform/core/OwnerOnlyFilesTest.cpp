/*
 * Creates files and folders through the platform's own calls and reads their permission bits back,
 * expecting 0600 for files and 0700 for folders. The tests that look at creation clear the umask
 * first, so that the mode comes from the code under test alone. Umask, sandbox root and the shared
 * user defaults belong to the whole process, so a test that changes one restores or resets it at
 * its end. The later tests start from what already exists: files that are too open get narrowed,
 * while an existing root keeps its mode.
 */
#include "platform/core/JsonFile.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/core/SQLiteLibrary.h"
#include "platform/core/Sandbox.h"
#include "platform/core/ZipArchive.h"
#include "tests/platform/core/TestZipWriter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace {

// Keeps only the permission bits, so a regular file's 0100600 gives 0600. A path that can't be
// read gives 0, which equals neither expected mode, so a missing file fails the check too.
unsigned modeOf(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Opens the database as the stores do, writes one row and answers the connection, still open.
sqlite3* openWithARow(const std::string& path, const char* journalMode)
{
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqliteOpenOwnerOnly(path, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    // The row makes SQLite really write, so that the journal files of WAL mode come into being. IF
    // NOT EXISTS lets the same database be opened this way twice, as a test below does.
    auto statements = std::string("PRAGMA journal_mode = ") + journalMode
        + "; CREATE TABLE IF NOT EXISTS t (v TEXT); INSERT INTO t VALUES ('x');";
    EXPECT_EQ(sqlite3_exec(handle, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    return handle;
}

}

// Whatever the umask lets through, every way the platform writes a file under the app's root leaves it to the owner.
TEST(OwnerOnlyFiles, EveryWriterOfThePlatformMakesItsFileForTheOwnerAlone)
{
    // A strict umask would hide a mistake: under 077, a file created with 0666 would come out as
    // 0600 and pass.
    auto previousMask = ::umask(0);
    auto folder = Sandbox::documentsPath();
    struct Writer {
        const char* what;
        std::string path;
        std::function<bool(const std::string&)> write;
    };
    // Each writer comes with the path to check afterwards. The settings writer ignores its
    // argument, as the user defaults choose their own file, so the path listed for it must be that
    // one.
    const std::vector<Writer> writers = {
        { "atomic write", folder + "/a.bin", [](auto& path) { return FileIO::writeFileAtomically(path, "x"); } },
        { "file manager", folder + "/b.bin",
            [](auto& path) { return NSFileManager::defaultManager()->createFileAtPath(path, "x"); } },
        { "property list", folder + "/c.plist",
            [](auto& path) {
                return PropertyList::writeFile(path, Json { { "k", "v" } });
            } },
        { "JSON cache", folder + "/d.json",
            [](auto& path) {
                return JsonFile::write(path, Json { { "k", "v" } });
            } },
        { "settings", Sandbox::preferencesPath() + "/com.tulo.app.json",
            [](auto&) {
                NSUserDefaults::standardUserDefaults()->setObject("秘密", "gesture");
                return NSUserDefaults::standardUserDefaults()->synchronize();
            } },
        { "download stream", folder + "/e.part",
            [](auto& path) {
                auto* file = FileIO::openOwnerOnlyForWriting(path, false);
                // Output is buffered, so a failed write may show only when the file is closed; the
                // close therefore counts towards success.
                return file && std::fputs("x", file) >= 0 && std::fclose(file) == 0;
            } },
        { "database", folder + "/f.sqlite3",
            [](auto& path) {
                // In DELETE mode the rollback journal is gone after the commit, which leaves one
                // file to check.
                auto* handle = openWithARow(path, "DELETE");
                return sqlite3_close_v2(handle) == SQLITE_OK;
            } },
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.what);
        ASSERT_TRUE(writer.write(writer.path));
        EXPECT_EQ(modeOf(writer.path), 0600u);
    }

    // The journals SQLite keeps beside an open database take the database's mode.
    auto* handle = openWithARow(folder + "/g.sqlite3", "WAL");
    // Checked while the connection is open, because closing the last one normally deletes the -wal
    // and -shm files.
    for (const char* file : { "/g.sqlite3", "/g.sqlite3-wal", "/g.sqlite3-shm" })
        EXPECT_EQ(modeOf(folder + file), 0600u) << file;
    sqlite3_close_v2(handle);
    ::umask(previousMask);
    NSUserDefaults::resetForTesting();
}

// The folders too: their names (a chat account's, a skin's, a plug-in's) tell of the user as the files do.
TEST(OwnerOnlyFiles, EveryFolderThePlatformMakesIsForTheOwnerAlone)
{
    auto previousMask = ::umask(0);
    auto before = Sandbox::root();
    // A root that doesn't exist yet, so every folder checked below was made during this test, with
    // the umask cleared.
    auto root = before + "/folders";
    Sandbox::setRoot(root);
    // These four are called for their side effect: asking for a path makes its folder.
    Sandbox::cachesPath();
    Sandbox::preferencesPath();
    Sandbox::tmpPath();
    Sandbox::documentsPath();
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(root + "/Documents/a/b/c"));
    // No parents are made here, so this needs the Documents folder that the call to documentsPath
    // left.
    ASSERT_TRUE(
        NSFileManager::defaultManager()->createDirectoryAtPath(root + "/Documents/d", IntermediateDirectories::Refuse));
    // One entry is a folder itself; the other is a file whose parent folders have no entries, so
    // unpacking must make "deep" and "deep/er" on its own.
    ASSERT_TRUE(TestZipWriter::write(
        root + "/tmp/folders.zip", { { .name = "empty/", .data = "" }, { .name = "deep/er/file.txt", .data = "x" } }));
    ASSERT_TRUE(ZipArchive::unzipFileAtPath(root + "/tmp/folders.zip", root + "/Documents/unpacked").ok());
    for (const char* folder : { "", "/Library", "/Library/Caches", "/Library/Preferences", "/tmp", "/Documents",
             "/Documents/a", "/Documents/a/b", "/Documents/a/b/c", "/Documents/d", "/Documents/unpacked",
             "/Documents/unpacked/empty", "/Documents/unpacked/deep", "/Documents/unpacked/deep/er" })
        EXPECT_EQ(modeOf(root + folder), 0700u) << folder;
    std::error_code error;
    // The archive is a regular file, so no folder can be made beneath it; the call must return
    // false and also set the error.
    EXPECT_FALSE(FileIO::createOwnerOnlyDirectories(root + "/tmp/folders.zip/inside", error));
    EXPECT_TRUE(error);
    Sandbox::setRoot(before);
    ::umask(previousMask);
}

TEST(OwnerOnlyFiles, FilesAnEarlierRunLeftReadableAreNarrowedWhenTheAppOpensThem)
{
    auto folder = Sandbox::documentsPath();
    auto settings = Sandbox::preferencesPath() + "/com.tulo.app.json";
    ASSERT_TRUE(FileIO::writeFileAtomically(settings, R"({"gesture":"秘密"})", FileAccess::Normal));
    auto database = folder + "/store.sqlite3";
    // Leaves a database in WAL mode. Closing it normally removes the two side files, so the loop
    // below writes whichever paths are absent before opening them all up to 0644.
    sqlite3_close_v2(openWithARow(database, "WAL"));
    for (const auto& path : { settings, database, database + "-wal", database + "-shm", folder + "/part" }) {
        if (!FileIO::fileStamp(path)) {
            ASSERT_TRUE(FileIO::writeFileAtomically(path, "x"));
        }
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }

    // After the reset, the next access has to read the settings file again, and that is when its
    // mode is narrowed.
    NSUserDefaults::resetForTesting();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey("gesture"), Json("秘密"));
    auto* handle = openWithARow(database, "WAL");
    // Nothing is written: opening the file must be enough to narrow it.
    auto* appended = FileIO::openOwnerOnlyForWriting(folder + "/part", true);
    ASSERT_TRUE(appended);
    std::fclose(appended);
    for (const auto& path : { settings, database, database + "-wal", database + "-shm", folder + "/part" })
        EXPECT_EQ(modeOf(path), 0600u) << path;
    sqlite3_close_v2(handle);
    NSUserDefaults::resetForTesting();
}

TEST(OwnerOnlyFiles, ANewRootIsMadeForTheOwnerAloneAndAGivenOneIsLeftAsItIs)
{
    auto before = Sandbox::root();
    // Neither "phones" nor "new" exists yet, so the root is made along with its parent.
    auto fresh = before + "/phones/new";
    Sandbox::setRoot(fresh);
    Sandbox::documentsPath();
    EXPECT_EQ(modeOf(fresh), 0700u);
    ASSERT_EQ(::chmod(fresh.c_str(), 0755), 0);
    // Makes another folder under the widened root, which must not set the root back to 0700.
    Sandbox::cachesPath();
    EXPECT_EQ(modeOf(fresh), 0755u) << "a root that exists is the person's choice";
    Sandbox::setRoot(before);
}
