/*
 * Checks the app's private folder tree, the whole-file reads and writes on top of it, and the file
 * manager that lists, copies, moves and removes. Asking for the documents, caches or temporary
 * path also makes that folder, and the tests lean on this, because writeFileAtomically does not
 * make missing parents. Failures come back as false or an empty optional, and some are also
 * reported on stderr, which the tests capture.
 */
#include "platform/core/Sandbox.h"
#include "platform/core/NSFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(Sandbox, FoldersAreMadeUnderTheRootWhenAsked)
{
    auto root = Sandbox::root();
    // Checked before the documents path is asked for, since asking makes the folder.
    EXPECT_FALSE(fs::exists(root + "/Documents"));

    EXPECT_EQ(Sandbox::documentsPath(), root + "/Documents");
    EXPECT_EQ(Sandbox::cachesPath(), root + "/Library/Caches");
    EXPECT_EQ(NSTemporaryDirectory(), root + "/tmp");
    EXPECT_EQ(NSHomeDirectory(), root);
    EXPECT_EQ(NSSearchPathForDirectoriesInDomains(NSLibraryDirectory), std::vector<std::string> { root + "/Library" });
    for (const char* folder : { "/Documents", "/Library/Caches", "/tmp" })
        EXPECT_TRUE(fs::is_directory(root + folder)) << folder;
}

TEST(Sandbox, RemovingTheAppFoldersKeepsWhatLiesBesideThem)
{
    auto root = Sandbox::root();
    ASSERT_TRUE(FileIO::writeFileAtomically(Sandbox::documentsPath() + "/GoodsFavorites100.dat", "[]"));
    ASSERT_TRUE(FileIO::writeFileAtomically(Sandbox::cachesPath() + "/file", "x"));
    ASSERT_TRUE(FileIO::writeFileAtomically(root + "/keychain", "{}"));

    // Documents and Library go, while the file directly under the root stays, so what is kept
    // there outlives the clearing.
    EXPECT_TRUE(Sandbox::removeAppFolders());
    EXPECT_EQ(
        NSFileManager::defaultManager()->contentsOfDirectoryAtPath(root), std::vector<std::string> { "keychain" });
}

TEST(FileIO, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile)
{
    auto folder = Sandbox::documentsPath();
    auto path = folder + "/state.json";
    ASSERT_TRUE(FileIO::writeFileAtomically(path, "old content that is longer"));
    // The new content has 9 bytes, with a NUL as the fourth, and is shorter than the old, so a cut
    // at the NUL or a leftover tail would show.
    ASSERT_TRUE(FileIO::writeFileAtomically(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(FileIO::readFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(FileIO::fileSize(path), 9u);
    EXPECT_EQ(
        NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder), std::vector<std::string> { "state.json" });

    EXPECT_FALSE(FileIO::writeFileAtomically(folder + "/missing/state.json", "x"));
    EXPECT_FALSE(FileIO::readFile(folder + "/missing/state.json"));
    EXPECT_FALSE(FileIO::readFile(folder));

    ASSERT_TRUE(FileIO::writeFileAtomically(folder + "/secret", "x", FileAccess::OwnerOnly));
    struct stat status;
    ASSERT_EQ(::stat((folder + "/secret").c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// What every reader of the app's files goes through: a path that holds no readable file answers nothing, says so
// unless nothing is there, and never throws (a stream's buffer throws on a folder's read error).
TEST(FileIO, ReadingWhatIsNoReadableFileAnswersNothingAndSaysSo)
{
    auto folder = Sandbox::documentsPath();
    ASSERT_TRUE(FileIO::writeFileAtomically(folder + "/file", "bytes"));
    ASSERT_TRUE(FileIO::writeFileAtomically(folder + "/empty", ""));
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(folder + "/picture.png"));
    // A link that names itself cannot be resolved and is reported. The dangling one below ends at
    // a name that does not exist and counts as missing, so it stays quiet.
    fs::create_symlink("loop", folder + "/loop");
    fs::create_symlink("nowhere", folder + "/dangling");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so the
    // reader has to turn it away without waiting.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::optional<std::string> read;
        bool isLogged;
    };
    const Case cases[] = {
        { "file", "bytes", false },
        { "empty", "", false },
        { "missing", std::nullopt, false },
        { "picture.png", std::nullopt, true },
        { "loop", std::nullopt, true },
        { "dangling", std::nullopt, false },
        { "pipe", std::nullopt, true },
        { "file/inside", std::nullopt, true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Captured around the one read, so that lines from the set-up or from another row do not
        // count.
        testing::internal::CaptureStderr();
        auto read = FileIO::readFile(folder + "/" + row.name);
        auto log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, row.read);
        // Named by its place under the app's root: no log carries the machine's folders.
        EXPECT_EQ(log.find(std::string(" Documents/") + row.name) != std::string::npos, row.isLogged) << log;
        EXPECT_EQ(log.find(Sandbox::root()), std::string::npos) << log;
    }
}

TEST(NSFileManager, ManagesFilesAndFolders)
{
    auto manager = NSFileManager::defaultManager();
    auto caches = Sandbox::cachesPath() + "/TuloCaches";
    ASSERT_TRUE(manager->createDirectoryAtPath(caches + "/ImageCache/a"));
    // The parent folder x does not exist, and with Refuse it is not made on the way, so the call
    // fails.
    EXPECT_FALSE(manager->createDirectoryAtPath(caches + "/x/y", IntermediateDirectories::Refuse));
    ASSERT_TRUE(manager->createFileAtPath(caches + "/ImageCache/a/pic", "12345"));
    ASSERT_TRUE(manager->createFileAtPath(caches + "/top", ""));

    bool isDirectory = false;
    EXPECT_TRUE(manager->fileExistsAtPath(caches + "/ImageCache", &isDirectory));
    EXPECT_TRUE(isDirectory);
    // The flag is still true from the call above, so this also shows that it gets written for a
    // plain file.
    EXPECT_TRUE(manager->fileExistsAtPath(caches + "/top", &isDirectory));
    EXPECT_FALSE(isDirectory);
    EXPECT_FALSE(manager->fileExistsAtPath(caches + "/none"));

    // Paths are relative to the folder asked about, reach down through its subfolders and come in
    // sorted order, a folder before what it holds.
    EXPECT_EQ(manager->subpathsAtPath(caches),
        (std::vector<std::string> { "ImageCache", "ImageCache/a", "ImageCache/a/pic", "top" }));
    auto attributes = manager->attributesOfItemAtPath(caches + "/ImageCache/a/pic");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->size, 5u);
    EXPECT_FALSE(attributes->isDirectory);
    EXPECT_GT(attributes->modificationDate, 1.0e9);
    EXPECT_EQ(manager->contentsAtPath(caches + "/ImageCache/a/pic"), "12345");

    // Copy and move never replace what is there.
    EXPECT_TRUE(manager->copyItemAtPath(caches + "/ImageCache", caches + "/Copy"));
    EXPECT_EQ(manager->contentsAtPath(caches + "/Copy/a/pic"), "12345");
    EXPECT_FALSE(manager->copyItemAtPath(caches + "/top", caches + "/Copy"));
    // The target is an existing folder. The file is not moved into it and stays where it was,
    // ready for the next move.
    EXPECT_FALSE(manager->moveItemAtPath(caches + "/top", caches + "/ImageCache"));
    EXPECT_TRUE(manager->moveItemAtPath(caches + "/top", caches + "/moved"));
    EXPECT_FALSE(manager->fileExistsAtPath(caches + "/top"));

    EXPECT_TRUE(manager->removeItemAtPath(caches));
    EXPECT_FALSE(manager->removeItemAtPath(caches));
    EXPECT_FALSE(manager->contentsOfDirectoryAtPath(caches));
    EXPECT_FALSE(manager->attributesOfItemAtPath(caches));
}

// Removing what is not there fails, as the platform's removal does, but is no fault to report: a cache cleared twice
// has nothing left to clear.
TEST(NSFileManager, RemovingWhatIsNotThereSaysNothing)
{
    auto manager = NSFileManager::defaultManager();
    auto path = Sandbox::cachesPath() + "/TuloCaches";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager->removeItemAtPath(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(manager->createDirectoryAtPath(path + "/ImageCache"));
    EXPECT_TRUE(manager->removeItemAtPath(path));
    EXPECT_FALSE(fs::exists(path));
}
