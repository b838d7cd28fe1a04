#include "src/hybrid/packages/TLFHybridTools.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/network/TLFFIleModel.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/testing/FileDamage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <tuple>

namespace {

using Listing = std::vector<std::string>;

class TLFHybridToolsTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        TLBAppInfo::resetForTesting();
        documents = Sandbox::documentsPath();
    }
    void TearDown() override { NSBundle::resetForTesting(); }

    std::string plugins() const { return documents + "/www/p"; }
    // Everything under Documents except the installed packages: what an install may leave behind.
    Listing outside() const
    {
        Listing result;
        for (const auto& path : HybridFiles::listing(documents)) {
            if (!path.starts_with("www/p") && !path.starts_with("www/b"))
                result.push_back(path);
        }
        return result;
    }

    std::string documents;
};

const Listing installedA1
    = { "a", "a/config.json", "a/packageRecord.json", "a/src", "a/src/index.html", "a/src/old.js" };

TEST_F(TLFHybridToolsTest, FullInstallReplacesThePackageWithSrcAndConfigOnly)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    EXPECT_EQ(HybridFiles::listing(plugins()), installedA1);
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));

    HybridFiles::writeDownloadedArchive(
        "a", { { "config.json", HybridFiles::config("2.0") }, { "src/index.html", "two" }, { "README", "extra" } });
    ASSERT_TRUE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel("a", "2.0", 0), "3"));
    EXPECT_EQ(HybridFiles::listing(plugins()),
        (Listing { "a", "a/config.json", "a/packageRecord.json", "a/src", "a/src/index.html" }));
    EXPECT_EQ(FileIO::readFile(plugins() + "/a/src/index.html"), "two");
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));
    EXPECT_EQ(outside(), (Listing { "HybirdDownload", "www", "www/unzipTemp" }))
        << "the archive and the unpack folder are gone";
}

TEST_F(TLFHybridToolsTest, PatchAddsFilesAndFoldersAndKeepsTheRest)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    HybridFiles::writeDownloadedArchive("a",
        { { "config.json", HybridFiles::config("1.0", 2) }, { "src/js/new.js", "new" }, { "src/index.html", "1b" } });
    ASSERT_TRUE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel("a", "1.0", 1, "2"), "3"));
    EXPECT_EQ(HybridFiles::listing(plugins()),
        (Listing { "a", "a/config.json", "a/packageRecord.json", "a/src", "a/src/index.html", "a/src/js",
            "a/src/js/new.js", "a/src/old.js" }));
    EXPECT_EQ(FileIO::readFile(plugins() + "/a/src/index.html"), "1b");
    EXPECT_EQ(TLFHybridTools::getLocalFileDictroyMap("3").at("a_1.0")->ppv, "2");
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));
}

TEST_F(TLFHybridToolsTest, FailedInstallsKeepTheOldPackageAndLeaveNothingOutside)
{
    struct Case {
        const char* what;
        std::vector<TestZipEntry> entries;
        unsigned long long downLoadType { 0 };
        const char* version { "2.0" };
        const char* patchLevel { "" };
    };
    const std::string config2 = HybridFiles::config("2.0");
    const std::vector<Case> cases = {
        { "archive without src", { { "config.json", config2 }, { "index.html", "x" } } },
        { "another version than listed", { { "config.json", HybridFiles::config("9.9") }, { "src/index.html", "x" } } },
        { "built for another SDK", { { "config.json", HybridFiles::config("2.0", "0", "2") }, { "src/a", "x" } } },
        { "parent segment", { { "config.json", config2 }, { "src/index.html", "x" }, { "../x", "escape" } } },
        { "absolute name", { { "config.json", config2 }, { "/abs", "escape" } } },
        { "symbolic link", { { "config.json", config2 }, { "src", "/etc", true } } },
        { "escape inside src", { { "config.json", config2 }, { "src/../../x", "escape" } } },
        { "oversize entry", { { "config.json", config2 }, { "src/big", std::string(65 * 1024 * 1024, '\0') } } },
        { "patch of another level", { { "config.json", HybridFiles::config("1.0", 5) }, { "src/n.js", "n" } }, 1, "1.0",
            "2" },
        // Laid over the installed 1.0, it would leave a mix of the two recorded as 2.0.
        { "patch of another version than installed",
            { { "config.json", HybridFiles::config("2.0", 2) }, { "src/n.js", "n" } }, 1, "2.0", "2" },
        // index.html is a file, so nothing can be placed below it.
        { "patch file that cannot be placed",
            { { "config.json", HybridFiles::config("1.0", 2) }, { "src/ok.js", "ok" }, { "src/index.html/x.js", "x" } },
            1, "1.0", "2" },
    };
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        HybridFiles::writeDownloadedArchive("a", row.entries);
        auto model = HybridFiles::fileModel("a", row.version, row.downLoadType, row.patchLevel);
        EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*model, "3"));
        EXPECT_EQ(HybridFiles::listing(plugins()), installedA1);
        EXPECT_EQ(FileIO::readFile(plugins() + "/a/src/index.html"), "one");
        EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));
        EXPECT_EQ(outside(), (Listing { "HybirdDownload", "www", "www/unzipTemp" }));
    }

    const std::vector<std::pair<const char*, std::string>> damaged = { { "empty archive", "" },
        { "truncated archive",
            HybridFiles::archiveBytes({ { "config.json", HybridFiles::config("2.0") }, { "src/index.html", "x" } })
                .substr(0, 60) } };
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(FileIO::writeFileAtomically(*TLFGetwwwPath::getTargetFloderPathWithFileName("a", true), bytes));
        EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel("a", "2.0", 0), "3"));
        EXPECT_EQ(HybridFiles::listing(plugins()), installedA1);
        EXPECT_EQ(outside(), (Listing { "HybirdDownload", "www", "www/unzipTemp" }));
    }
}

// A patch holds only what changed: over no package it would become one of its own files alone, and over a package
// changed since its install a mix, either recorded as sound. Both are refused and nothing is installed.
TEST_F(TLFHybridToolsTest, APatchIsLaidOnlyOverTheSoundInstalledBaseItIsMadeFor)
{
    const std::vector<TestZipEntry> patch = { { "config.json", HybridFiles::config("1.0", 2) }, { "src/n.js", "n" } };
    HybridFiles::writeDownloadedArchive("a", patch);
    EXPECT_FALSE(TLFHybridTools::patchFitsInstalledPackage(*HybridFiles::fileModel("a", "1.0", 1, "2")));
    EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel("a", "1.0", 1, "2"), "3"));
    EXPECT_EQ(HybridFiles::listing(plugins()), Listing {});
    EXPECT_FALSE(TLFHybridTools::yanZhengSignIsTrue("a", false));

    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    EXPECT_TRUE(TLFHybridTools::patchFitsInstalledPackage(*HybridFiles::fileModel("a", "1.0", 1, "2")));
    ASSERT_TRUE(FileIO::writeFileAtomically(plugins() + "/a/src/old.js", "changed"));
    HybridFiles::writeDownloadedArchive("a", patch);
    EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel("a", "1.0", 1, "2"), "3"));
    EXPECT_FALSE(FileIO::readFile(plugins() + "/a/src/n.js"));
}

TEST_F(TLFHybridToolsTest, AListedDigestIsCheckedBeforeTheArchiveIsUnpacked)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    const std::vector<TestZipEntry> entries
        = { { "config.json", HybridFiles::config("2.0") }, { "src/index.html", "two" } };
    auto archive = *TLFGetwwwPath::getTargetFloderPathWithFileName("a", true);

    HybridFiles::writeDownloadedArchive("a", entries);
    auto model = HybridFiles::fileModel("a", "2.0", 0);
    model->fileMD5 = std::string(32, '0');
    EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*model, "3"));
    EXPECT_EQ(HybridFiles::listing(plugins()), installedA1);
    EXPECT_EQ(outside(), (Listing { "HybirdDownload", "www", "www/unzipTemp" }))
        << "the archive that does not match is gone";

    HybridFiles::writeDownloadedArchive("a", entries);
    auto bytes = FileIO::readFile(archive);
    ASSERT_TRUE(bytes);
    model->fileMD5 = Text::uppercase(TLBCommonCrypto::md5Encrypt(TLBCryptoInput::data(*bytes)).value_or(""));
    ASSERT_TRUE(TLFHybridTools::installDownLoadFileModel(*model, "3"));
    EXPECT_EQ(FileIO::readFile(plugins() + "/a/src/index.html"), "two");
}

TEST_F(TLFHybridToolsTest, AnArchiveTheListGivesNoDigestForIsRefused)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" }, { "old.js", "old" } }));
    struct Case {
        const char* what;
        std::vector<TestZipEntry> entries;
        unsigned long long downLoadType;
        const char* version;
        const char* patchLevel;
    };
    const std::vector<Case> cases = {
        { "whole package", { { "config.json", HybridFiles::config("2.0") }, { "src/index.html", "two" } }, 0, "2.0",
            "" },
        { "patch", { { "config.json", HybridFiles::config("1.0", 2) }, { "src/index.html", "1b" } }, 1, "1.0", "2" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        HybridFiles::writeDownloadedArchive("a", row.entries);
        auto model = HybridFiles::fileModel("a", row.version, row.downLoadType, row.patchLevel);
        model->fileMD5.clear();
        EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*model, "3"));
        EXPECT_EQ(HybridFiles::listing(plugins()), installedA1);
        EXPECT_EQ(FileIO::readFile(plugins() + "/a/src/index.html"), "one");
        EXPECT_EQ(outside(), (Listing { "HybirdDownload", "www", "www/unzipTemp" }));
    }
}

TEST_F(TLFHybridToolsTest, TheDownloadRecordCarriesTheListedDigestOfTheArchiveItFetches)
{
    auto record = std::make_shared<TLFHybridLocalMap>();
    record->toSelf({ { "i", "a" }, { "v", "1.0" }, { "pv", "2" }, { "m", "whole" }, { "pm", "patch" } });
    record->plugUrl = "https://plug.tulo.example/a-1.0.zip";
    record->patchUrl = "https://plug.tulo.example/2/a-1.0.zip";
    for (auto [downLoadType, url, digest] :
        { std::tuple { 0ull, record->plugUrl, "whole" }, std::tuple { 1ull, record->patchUrl, "patch" } }) {
        record->downLoadType = downLoadType;
        auto model = TLFHybridTools::getFileModelByZuJianModel(*record);
        EXPECT_EQ(model->fileURL, url);
        EXPECT_EQ(model->fileMD5, digest);
    }
}

TEST_F(TLFHybridToolsTest, UnsafeIdsAreRefusedBeforeAnyPath)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", {}));
    ASSERT_TRUE(FileIO::writeFileAtomically(documents + "/keep.txt", "keep"));
    for (const std::string id : { "..", ".", "../..", "a/../..", "", "/abs", "a b" }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(TLFHybridTools::deleteFileByPlugId(id, false));
        EXPECT_FALSE(TLFHybridTools::unzipFilePathWithPlugId(id));
        EXPECT_FALSE(TLFHybridTools::copyUnZipPlugToTagretPathWithPlugId(id, false, documents + "/www/p/a"));
        EXPECT_FALSE(TLFHybridTools::installDownLoadFileModel(*HybridFiles::fileModel(id, "1.0", 0), "3"));
        TLFHybridTools::delegateTargetFloderPathWithPlugId(id);
        TLFHybridTools::delegateTempFloderPathWithPlugId(id);
    }
    EXPECT_EQ(FileIO::readFile(documents + "/keep.txt"), "keep");
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));
}

TEST_F(TLFHybridToolsTest, VerificationFailsOnceAnInstalledFileChanges)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", { { "index.html", "one" } }));
    ASSERT_TRUE(HybridFiles::installPackage("b", true, "1.0", { { "index.html", "one" } }));
    ASSERT_TRUE(FileIO::writeFileAtomically(plugins() + "/a/src/index.html", "changed"));
    ASSERT_TRUE(FileIO::writeFileAtomically(documents + "/www/b/b/src/added.js", "added"));
    EXPECT_FALSE(TLFHybridTools::yanZhengSignIsTrue("a", false));
    EXPECT_FALSE(TLFHybridTools::yanZhengSignIsTrue("b", true));
    EXPECT_FALSE(TLFHybridTools::yanZhengSignIsTrue("missing", false)) << "no proof, no trust";
}

TEST_F(TLFHybridToolsTest, ScanListsUsablePackagesAndRemovesOtherSdks)
{
    auto place = [&](const std::string& folder, const std::optional<std::string>& config) {
        ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(documents + "/www/" + folder + "/src"));
        if (config) {
            ASSERT_TRUE(FileIO::writeFileAtomically(documents + "/www/" + folder + "/config.json", *config));
        }
    };
    place("p/a", HybridFiles::config("1.0", 2));
    place("p/old", HybridFiles::config("1.0", "0", 2));
    place("b/nosdk", HybridFiles::config("1.0", "0", nullptr));
    place("p/noconfig", std::nullopt);
    place("p/broken", std::string("{not json"));
    place("b/shared", HybridFiles::config("1.0"));
    place("p/shared", HybridFiles::config("1.0"));
    place("b/plugin_core", HybridFiles::config("1.0"));

    auto installed = TLFHybridTools::getLocalFileDictroyMap("3");
    std::vector<std::string> described;
    for (const auto& [key, record] : installed)
        described.push_back(key + (record->isComponent ? " b " : " p ") + record->pd + " " + record->ppv);
    EXPECT_EQ(described,
        (std::vector<std::string> { "a_1.0 p a 2", "plugin_core_1.0 b plugin_core 0", "shared_1.0 p shared 0" }));
    EXPECT_EQ(HybridFiles::listing(documents + "/www/p"),
        (Listing { "a", "a/config.json", "a/src", "broken", "broken/config.json", "broken/src", "noconfig",
            "noconfig/src", "shared", "shared/config.json", "shared/src" }));
    EXPECT_EQ(HybridFiles::listing(documents + "/www/b"),
        (Listing { "plugin_core", "plugin_core/config.json", "plugin_core/src", "shared", "shared/config.json",
            "shared/src" }));
}

// A bundle folder holding the manifest and the archives of the built-in packages.
class TLFHybridToolsBuiltInTest : public TLFHybridToolsTest {
protected:
    void SetUp() override
    {
        TLFHybridToolsTest::SetUp();
        auto bundle = Sandbox::tmpPath() + "/bundle";
        ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(bundle));
        ASSERT_TRUE(FileIO::writeFileAtomically(bundle + "/configBundle.json",
            R"([{"plugId":"demo","plugVersion":"1.0","isComponent":false},
                {"plugId":"missing","plugVersion":"1.0","isComponent":false},
                {"plugId":"plugin_core","plugVersion":"1.0","isComponent":true}])"));
        ASSERT_TRUE(TestZipWriter::write(bundle + "/demo-1.0.zip",
            { { "config.json", HybridFiles::config("1.0") }, { "src/index.html", "built-in demo" } }));
        ASSERT_TRUE(TestZipWriter::write(bundle + "/plugin_core-1.0.zip",
            { { "config.json", HybridFiles::config("1.0") }, { "src/core.js", "core" } }));
        NSBundle::mainBundle()->setResourcePathForTesting(bundle);
    }
};

TEST_F(TLFHybridToolsBuiltInTest, BuiltInPackagesInstallWhenDue)
{
    struct Case {
        const char* what;
        bool isFirstInstallOrUpdate;
        std::optional<bool> flagBefore; // Nothing: no flag file.
        bool unpacks;
    };
    const Case cases[] = {
        { "first start after an update", true, true, true },
        { "an ordinary start after a completed unpack", false, true, false },
        { "an ordinary start without the flag", false, std::nullopt, true },
        { "an ordinary start after a failed unpack", false, false, true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TLFHybridTools::clearTargetWWWPath();
        // A newer downloaded version is installed; the built-in unpack puts the built-in one back.
        ASSERT_TRUE(HybridFiles::installPackage("demo", false, "2.0", { { "index.html", "downloaded" } }));
        if (row.flagBefore)
            TLFHybridTools::saveLocalJieYaBiaoshi(*row.flagBefore);
        TLBAppInfo::shared()->isFirstInstallOrUpdate = row.isFirstInstallOrUpdate;
        TLFHybridTools::unzipFilePathFromBoudleToSedBox();
        EXPECT_TRUE(TLFHybridTools::getLocalJieYaBiaoshi());
        EXPECT_EQ(FileIO::readFile(plugins() + "/demo/src/index.html"), row.unpacks ? "built-in demo" : "downloaded");
        EXPECT_EQ(NSFileManager::defaultManager()->fileExistsAtPath(documents + "/www/b/plugin_core/src/core.js"),
            row.unpacks);
        if (row.unpacks) {
            EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("demo", false));
            EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("plugin_core", true));
            EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(plugins() + "/missing"));
            EXPECT_EQ(HybridFiles::listing(documents + "/www/unzipTemp"), Listing {});
        }
    }
}

// The mark says the built-in packages were unpacked once; a start finds one damaged all the same (a file of it a folder
// or unreadable, its config no longer its config) and unpacks the app's own copy again, saying so. Damage only its
// digests tell is left to the signed list's check, which removes the package and puts the app's copy back.
TEST_F(TLFHybridToolsBuiltInTest, ADamagedBuiltInPackageIsUnpackedAgainAtTheNextStart)
{
    struct Case {
        const char* file;
        FileDamage damage;
        bool isRestoredAtStart;
    };
    std::vector<Case> cases;
    for (auto damage : FileDamages::all()) {
        cases.push_back({ "config.json", damage, true });
        cases.push_back({ "src/index.html", damage, damage == FileDamage::Folder || damage == FileDamage::Unreadable });
    }
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.file) + ", " + FileDamages::nameOf(row.damage));
        TLFHybridTools::clearTargetWWWPath();
        TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
        TLFHybridTools::unzipFilePathFromBoudleToSedBox();
        TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
        ASSERT_TRUE(FileDamages::apply(plugins() + "/demo/" + row.file, row.damage));

        testing::internal::CaptureStderr();
        TLFHybridTools::unzipFilePathFromBoudleToSedBox();
        auto log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(FileIO::readFile(plugins() + "/demo/src/index.html") == "built-in demo", row.isRestoredAtStart);
        EXPECT_EQ(log.find("the package demo was damaged") != std::string::npos, row.isRestoredAtStart) << log;
        if (row.isRestoredAtStart) {
            EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("demo", false));
            continue;
        }
        EXPECT_FALSE(TLFHybridTools::yanZhengSignIsTrue("demo", false));
        ASSERT_TRUE(TLFHybridTools::deleteFileByPlugId("demo", false));
        EXPECT_TRUE(TLFHybridTools::restoreBuiltInPackage("demo", false));
        EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("demo", false));
        EXPECT_FALSE(TLFHybridTools::restoreBuiltInPackage("missing", false)) << "its archive is not in the app";
    }
    // A whole package of another version (downloaded since) is the list's to replace, not the start's.
    ASSERT_TRUE(HybridFiles::installPackage("demo", false, "2.0", { { "index.html", "downloaded" } }));
    TLFHybridTools::unzipFilePathFromBoudleToSedBox();
    EXPECT_EQ(FileIO::readFile(plugins() + "/demo/src/index.html"), "downloaded");
}

TEST_F(TLFHybridToolsTest, PatchVersionRecordAndDownloadRecords)
{
    ASSERT_TRUE(HybridFiles::installPackage("a", false, "1.0", {}));
    EXPECT_TRUE(TLFHybridTools::judgeisCanUpdateSingleFileByPlugId("a", false, "2"));
    TLFHybridTools::saveDBpatchVersionByplugId("a", "3", false);
    EXPECT_EQ(TLFHybridTools::getDBpatchVersionByplugId("a", false), "3");
    EXPECT_FALSE(TLFHybridTools::judgeisCanUpdateSingleFileByPlugId("a", false, "3"));
    EXPECT_TRUE(TLFHybridTools::deltePath(documents + "/nothing-here"));

    TLFHybridLocalMap record;
    record.setPd("plugin_core_ios");
    record.pv = "1.0";
    record.ppv = "2";
    record.isComponent = true;
    record.plugUrl = "https://x/full.zip";
    record.downLoadType = 1;
    auto model = TLFHybridTools::getFileModelByZuJianModel(record);
    EXPECT_EQ(record.strAppendId(), "plugin_core_ios");
    EXPECT_EQ(model->fileName, "plugin_core");
    EXPECT_EQ(model->fileURL, "") << "a patch record without a patch URL has no address";
    EXPECT_EQ(model->destinationPath, documents + "/HybirdDownload/plugin_core/plugin_core.zip");
    EXPECT_EQ(model->tempPath, documents + "/TempDownload/plugin_core/plugin_core.temp");
}

}
