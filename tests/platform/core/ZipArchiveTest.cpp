/*
 * Checks that unpacking is all or nothing: either the whole archive appears in a fresh folder or
 * no trace of it stays. Each test writes an archive, unpacks it and then compares everything left
 * in the work folder, which also catches temporary files. Bad archives come from the zip writer
 * when their entries are at fault, and from edited bytes when the file itself is damaged.
 */
#include "platform/core/ZipArchive.h"

#include "tests/platform/core/TestZipWriter.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ZipArchiveTest : public testing::Test {
protected:
    // Creates the work folder but not the destination, so tests that need an existing destination
    // make it themselves.
    void SetUp() override
    {
        work = Sandbox::tmpPath() + "/zip";
        ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(work));
        archive = work + "/a.zip";
        destination = work + "/out";
    }

    // Everything under the work folder except the archive itself, relative to it.
    std::vector<std::string> leftovers() const
    {
        // A folder that can't be listed counts as empty.
        auto all = NSFileManager::defaultManager()->subpathsAtPath(work).value_or(std::vector<std::string> {});
        std::erase(all, "a.zip");
        return all;
    }

    std::string work;
    std::string archive;
    std::string destination;
};

TEST_F(ZipArchiveTest, UnpacksFilesAndFoldersIntoAFreshFolder)
{
    // No entry names "src/js/" itself, so unpacking has to create that parent, and the leading
    // "./" must vanish from the path.
    ASSERT_TRUE(TestZipWriter::write(archive,
        { { "config.json", R"({"plugVersion":"1.0"})" }, { "src/" }, { "src/index.html", "<p>hi</p>" },
            { "./src/js/app.js", "run()" }, { "empty/" } }));
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(destination)) << "an empty folder is fresh";
    ASSERT_TRUE(ZipArchive::unzipFileAtPath(archive, destination));
    EXPECT_EQ(FileIO::readFile(destination + "/src/index.html"), "<p>hi</p>");
    EXPECT_EQ(FileIO::readFile(destination + "/src/js/app.js"), "run()");
    EXPECT_EQ(leftovers(),
        (std::vector<std::string> { "out", "out/config.json", "out/empty", "out/src", "out/src/index.html",
            "out/src/js", "out/src/js/app.js" }));
}

TEST_F(ZipArchiveTest, RefusedArchivesLeaveNothingBehind)
{
    struct Case {
        const char* what;
        std::vector<TestZipEntry> entries;
        UnzipLimits limits {};
    };
    // The first row puts a good file before the bad name, so a refusal must not leave "ok.txt"
    // behind. In the link row the second entry would land in /etc if the link were created and
    // followed. For the total, 8 + 8 = 16 bytes exceed the cap of 12.
    const std::vector<Case> cases = {
        { "parent segment", { { "ok.txt", "x" }, { "../x", "escape" } } },
        { "absolute name", { { "/abs", "escape" } } },
        { "parent segments inside", { { "src/../../x", "escape" } } },
        { "backslash", { { "..\\x", "escape" } } },
        { "drive letter", { { "C:/x", "escape" } } },
        { "symbolic link", { { "link", "/etc", true }, { "link/passwd", "escape" } } },
        { "same path twice", { { "a.txt", "1" }, { "a.txt", "2" } } },
        { "too many entries", { { "1", "a" }, { "2", "b" }, { "3", "c" } }, { .maxEntries = 2 } },
        { "entry over its cap", { { "big", std::string(100, 'z') } }, { .maxEntryBytes = 10 } },
        // Each entry fits; together they pass the total, which counts what is actually unpacked.
        { "total over its cap", { { "a", std::string(8, 'a') }, { "b", std::string(8, 'b') } },
            { .maxTotalBytes = 12 } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Clears the destination so that a failed row can't affect the next one.
        std::filesystem::remove_all(work + "/out");
        ASSERT_TRUE(TestZipWriter::write(archive, row.entries));
        auto status = ZipArchive::unzipFileAtPath(archive, destination, row.limits);
        EXPECT_FALSE(status);
        EXPECT_EQ(leftovers(), std::vector<std::string> {});
        // The listing covers only the work folder, so the folder above it is checked on its own.
        EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(Sandbox::tmpPath() + "/x"));
        std::filesystem::remove(archive);
    }
}

TEST_F(ZipArchiveTest, DamagedArchivesLeaveNothingBehind)
{
    ASSERT_TRUE(TestZipWriter::write(archive, { { "a.txt", std::string(4000, 'q') }, { "b.txt", "bee" } }));
    auto whole = FileIO::readFile(archive).value_or("");
    // Makes sure the archive was read and is long enough for the edit at byte 40.
    ASSERT_GT(whole.size(), 100u);
    // The local header takes 30 bytes and the name "a.txt" 5, so the compressed data starts at
    // byte 35.
    std::string flipped = whole;
    flipped[40] = static_cast<char>(flipped[40] ^ 0x5A); // Inside the first entry's compressed data.
    const std::vector<std::pair<const char*, std::string>> cases = {
        { "empty file", "" },
        { "truncated", whole.substr(0, whole.size() / 2) },
        { "not a zip", "plain text, not an archive" },
        { "damaged data", flipped },
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // The same archive path is rewritten each round, and the destination is still absent
        // because the round before had to fail without creating it.
        ASSERT_TRUE(FileIO::writeFileAtomically(archive, bytes));
        EXPECT_FALSE(ZipArchive::unzipFileAtPath(archive, destination));
        EXPECT_EQ(leftovers(), std::vector<std::string> {});
    }
    EXPECT_FALSE(ZipArchive::unzipFileAtPath(work + "/missing.zip", destination));
    EXPECT_EQ(leftovers(), std::vector<std::string> {});
}

TEST_F(ZipArchiveTest, NeverUnpacksOverExistingContent)
{
    ASSERT_TRUE(TestZipWriter::write(archive, { { "a.txt", "new" } }));
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(destination));
    ASSERT_TRUE(FileIO::writeFileAtomically(destination + "/a.txt", "old"));
    // An existing destination is accepted only while empty, as the first test shows; here one file
    // is enough to refuse, and it keeps its old text.
    EXPECT_FALSE(ZipArchive::unzipFileAtPath(archive, destination));
    EXPECT_EQ(FileIO::readFile(destination + "/a.txt"), "old");
    EXPECT_EQ(leftovers(), (std::vector<std::string> { "out", "out/a.txt" }));
}

}
