// The platform's readers of files the app wrote, each over every way such a file is found damaged: nothing throws, and
// each answers what it answers for a missing file (its default), so the screen over it shows its own.

#include "platform/core/JsonFile.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/FileDamage.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct KeptFileReader {
    const char* name;
    std::function<std::string()> path;
    std::function<bool()> write; // Writes a sound file as the app would.
    std::function<bool()> readsSound; // Reads it back as written; false for the reader's default.
};

std::vector<KeptFileReader> keptFileReaders()
{
    auto documents = [] { return Sandbox::documentsPath(); };
    return {
        { "file", [=] { return documents() + "/file.bin"; },
            [=] { return FileIO::writeFileAtomically(documents() + "/file.bin", "bytes"); },
            [=] { return FileIO::readFile(documents() + "/file.bin") == "bytes"; } },
        { "property list", [=] { return documents() + "/list.plist"; },
            [=] {
                return PropertyList::writeFile(documents() + "/list.plist", Json { { "k", "v" } });
            },
            [=] {
                return PropertyList::readFile(documents() + "/list.plist") == Json { { "k", "v" } };
            } },
        { "JSON cache", [=] { return documents() + "/cache.json"; },
            [=] {
                return JsonFile::write(documents() + "/cache.json", Json { { "k", "v" } });
            },
            [=] {
                auto value = JsonFile::read(documents() + "/cache.json");
                return value && *value == Json { { "k", "v" } };
            } },
        { "archive", [=] { return documents() + "/archive"; },
            [=] {
                return NSKeyedArchiver::archiveRootObjectToFile(
                    Json { { "k", "v" } }, "root", documents() + "/archive");
            },
            [=] {
                return NSKeyedUnarchiver::unarchiveObjectWithFile(documents() + "/archive", "root")
                    == Json { { "k", "v" } };
            } },
        { "picture", [=] { return documents() + "/picture.png"; },
            [=] {
                return FileIO::writeFileAtomically(documents() + "/picture.png",
                    UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), CGSize { 4, 4 })));
            },
            [=] { return UIImage::imageWithContentsOfFile(documents() + "/picture.png") != nullptr; } },
        { "settings", [] { return Sandbox::preferencesPath() + "/com.tulo.app.json"; },
            [] {
                NSUserDefaults::standardUserDefaults()->setObject("v", "k");
                return NSUserDefaults::standardUserDefaults()->synchronize();
            },
            [] {
                NSUserDefaults::resetForTesting();
                return NSUserDefaults::standardUserDefaults()->objectForKey("k") == Json("v");
            } },
        { "keychain", [] { return Sandbox::root() + "/keychain"; },
            [] { return Keychain::shared().upsert({ .service = "s", .account = "a", .data = "d" }); },
            [] {
                Keychain::resetForTesting();
                auto item = Keychain::shared().item("s", "a");
                return item && item->data == "d";
            } },
    };
}

}

TEST(KeptFiles, EveryReaderFallsBackToItsDefaultOverADamagedFile)
{
    for (const auto& reader : keptFileReaders()) {
        for (auto damage : FileDamages::all()) {
            SCOPED_TRACE(std::string(reader.name) + ", " + FileDamages::nameOf(damage));
            ASSERT_TRUE(reader.write());
            ASSERT_TRUE(reader.readsSound());
            ASSERT_TRUE(FileDamages::apply(reader.path(), damage));
            bool readsSound = true;
            EXPECT_NO_THROW(readsSound = reader.readsSound());
            EXPECT_FALSE(readsSound);
            std::error_code error;
            std::filesystem::remove_all(reader.path(), error);
            std::filesystem::remove_all(reader.path() + ".damaged", error);
        }
    }
    NSUserDefaults::resetForTesting();
    Keychain::resetForTesting();
}

// A folder where a kept file belongs would refuse every later write, and the file would never be kept again: the
// first write puts it aside, says so without naming the machine's folders, and the file is kept from then on.
TEST(KeptFiles, EveryWriterPutsAFolderAtItsPathAsideAndKeepsItsFileAgain)
{
    for (const auto& reader : keptFileReaders()) {
        SCOPED_TRACE(reader.name);
        auto path = reader.path();
        ASSERT_TRUE(FileDamages::apply(path, FileDamage::Folder));
        testing::internal::CaptureStderr();
        bool isWritten = reader.write();
        auto log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(isWritten);
        EXPECT_TRUE(reader.readsSound());
        EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged"));
        auto shown = path.substr(Sandbox::root().size() + 1);
        EXPECT_NE(log.find(shown + " was "), std::string::npos) << log;
        EXPECT_NE(log.find("it is kept as " + shown + ".damaged"), std::string::npos) << log;
        EXPECT_EQ(log.find(Sandbox::root()), std::string::npos) << log;
        std::error_code error;
        std::filesystem::remove_all(path, error);
        std::filesystem::remove_all(path + ".damaged", error);
    }
    NSUserDefaults::resetForTesting();
    Keychain::resetForTesting();
}

// A JSON file's text followed by NUL bytes (blocks a crash left unwritten) is damage, not the value it starts with; a
// file grown past anything such a file holds (a gibibyte appended, held as a hole here) is not read at all. Either way
// the reader says so, naming the file, and gives its default.
TEST(KeptFiles, EveryJsonReaderRefusesNulBytesAfterItsTextAndAFileGrownPastItsBound)
{
    const std::set<std::string> jsonReaders { "JSON cache", "settings", "keychain" };
    for (const auto& reader : keptFileReaders()) {
        for (const char* damage : { "NUL bytes after the text", "a gibibyte appended" }) {
            bool isNul = std::string(damage).starts_with("NUL");
            if (isNul && !jsonReaders.contains(reader.name))
                continue;
            if (!isNul && std::string(reader.name) == "file")
                continue;
            SCOPED_TRACE(std::string(reader.name) + ", " + damage);
            ASSERT_TRUE(reader.write());
            auto path = reader.path();
            auto size = std::filesystem::file_size(path);
            if (isNul)
                std::ofstream(path, std::ios::binary | std::ios::app) << std::string(8, '\0');
            else
                std::filesystem::resize_file(path, size + (1ull << 30));
            testing::internal::CaptureStderr();
            bool readsSound = true;
            EXPECT_NO_THROW(readsSound = reader.readsSound());
            auto log = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(readsSound);
            EXPECT_NE(log.find(path.substr(Sandbox::root().size() + 1)), std::string::npos) << log;
            std::error_code error;
            std::filesystem::remove_all(path, error);
            std::filesystem::remove_all(path + ".damaged", error);
            NSUserDefaults::resetForTesting();
            Keychain::resetForTesting();
        }
    }
}

// A write killed between its temporary file and the rename leaves the temporary beside the file; the next start removes
// it (it may hold the keychain's items), and a later write, whatever its process id, is never stopped by one.
TEST(KeptFiles, TemporariesOfKilledWritesGoAtTheNextStartAndNeverStopAWrite)
{
    auto folder = Sandbox::documentsPath() + "/kept";
    std::filesystem::create_directories(folder + "/inner");
    auto target = folder + "/inner/keychain";
    // A process that has ended gives an id no process has now.
    pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    auto ownId = std::to_string(getpid());
    std::map<std::string, bool> leftovers {
        { target + ".tmp-" + std::to_string(ended) + "-4n2kq8z0aa", true }, // An ended process's.
        { target + ".tmp-" + std::to_string(ended) + "-3", true }, // An ended process's, named as writes once were.
        { target + ".tmp-" + ownId + "-0", true }, // An earlier run's under this very id.
        { target + ".tmp-1-abcdef", false }, // A living process's write in flight.
        { folder + "/notes.tmp-text", false }, // No temporary at all.
    };
    for (const auto& [path, goes] : leftovers)
        std::ofstream(path) << "secret";
    auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(target + ".tmp-" + ownId + "-0", earlier);

    // The same name as this process's first write would once have taken does not stop it.
    EXPECT_TRUE(FileIO::writeFileAtomically(target, "items"));
    EXPECT_EQ(FileIO::readFile(target), "items");

    EXPECT_EQ(FileIO::removeLeftoverTemporaries(Sandbox::root()), 3u);
    for (const auto& [path, goes] : leftovers)
        EXPECT_EQ(std::filesystem::exists(path), !goes) << path;
    EXPECT_TRUE(std::filesystem::exists(target));
    std::filesystem::remove_all(folder);
}
