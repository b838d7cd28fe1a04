#include "src/hybrid/hotpatch/TLFHotPatchFileManager.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/hybrid/hotpatch/TLFHotPatchFileDownLoad.h"
#include "src/hybrid/hotpatch/TLFHotPatchFilePath.h"
#include "src/hybrid/hotpatch/TLFHotpatchTool.h"
#include "src/network/TLFFIleModel.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/web/ScriptPatchEngine.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Makes the folder's entries impossible to remove, or removable again: read-only for a user; for root, which
// ignores modes, the file system's immutable flag. False when this machine offers neither.
bool setUndeletable(const std::string& folder, bool isUndeletable)
{
    using std::filesystem::perms;
    if (::geteuid() != 0) {
        std::error_code error;
        std::filesystem::permissions(
            folder, isUndeletable ? perms::owner_read | perms::owner_exec : perms::owner_all, error);
        return !error;
    }
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool isDone = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone) {
        flags = isUndeletable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        isDone = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return isDone;
}

class TLFHotPatchFileManagerTest : public HybridTest {
protected:
    void SetUp() override
    {
        HybridTest::SetUp();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
        TLFHotPatchFileManager::resetForTesting();
        ScriptPatchEngine::resetForTesting();
    }
    void TearDown() override
    {
        TLFHotPatchFileManager::resetForTesting();
        ScriptPatchEngine::resetForTesting();
        HybridTest::TearDown();
    }

    static std::string digestOf(const std::string& script)
    {
        return Text::lowercase(TLBCommonCrypto::md5Encrypt(TLBCryptoInput::data(script)).value_or(""));
    }
    static std::string uzip() { return Sandbox::documentsPath() + "/hPUzip/Uzip"; }
    static void store(const std::string& folder, const std::string& script)
    {
        ASSERT_TRUE(TLFHotPatchFilePath::createFilePath(uzip() + "/" + folder));
        ASSERT_TRUE(FileIO::writeFileAtomically(uzip() + "/" + folder + "/hp.js", script));
    }
    static Names stored() { return TLFHotpatchTool::getFileListInPath(uzip()).value_or(Names {}); }
    Json entry(
        const std::string& id, const std::string& version, const std::string& digest, const std::string& url = "") const
    {
        return { { "a", "x" }, { "i", id }, { "v", version }, { "m", digest },
            { "u", url.empty() ? archiveURL(id, version) : url } };
    }
    std::string archiveURL(const std::string& id, const std::string& version) const
    {
        return backEnd.baseURL() + "/patch/" + id + "-" + version + ".zip";
    }
    void serveArchive(const std::string& id, const std::string& version, const std::string& script)
    {
        backEnd.route("GET", "/patch/" + id + "-" + version + ".zip",
            FakeReply { .contentType = "application/zip", .body = HybridFiles::archiveBytes({ { "hp.js", script } }) });
    }
    void serveList(const Json& reply)
    {
        backEnd.route("POST", "/mobile/app/plug/native_download.jsp", FakeReply { .body = reply.dump() });
    }
    // Creates the manager, waits for its check and for every transfer it started.
    Ref<TLFHotPatchFileManager> check()
    {
        auto manager = TLFHotPatchFileManager::defaultHotManager();
        EXPECT_TRUE(waitFor([&] { return manager->enumPlugListReqState != 1; }));
        if (manager->fileDownLoad) {
            EXPECT_TRUE(waitFor([&] { return manager->fileDownLoad->outstandingFiles().empty(); }));
        }
        return manager;
    }
    Names fetched() const
    {
        Names paths;
        for (const auto& request : backEnd.requests()) {
            if (request.method == "GET")
                paths.push_back(request.path);
        }
        return paths;
    }
    // Starts a new process: a fresh manager and an engine not yet started.
    void restart()
    {
        TLFHotPatchFileManager::resetForTesting();
        ScriptPatchEngine::resetForTesting();
        backEnd.clearRequests();
    }
};

TEST_F(TLFHotPatchFileManagerTest, TheListIsOneSignedHttpsPostPerProcessAndAFailureAllowsAnother)
{
    serveList(Json { { "isSuccess", "N" } });
    auto manager = check();
    EXPECT_EQ(manager->enumPlugListReqState, 0u);
    ASSERT_EQ(backEnd.requestCount(), 1u);
    auto sent = backEnd.requests()[0];
    EXPECT_TRUE(sent.isTLS);
    EXPECT_EQ(sent.path, "/mobile/app/plug/native_download.jsp");
    EXPECT_EQ(Json::parse(sent.field("body").value_or("{}")), (Json { { "v", "1" } }));
    EXPECT_TRUE(sent.field("sn"));

    serveList(Json { { "isSuccess", "Y" }, { "pl", Json::array() } });
    std::vector<bool> heard;
    manager->reqCheckNetConfig(Json(), nullptr, [&heard](bool isDone) { heard.push_back(isDone); });
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard, std::vector<bool> { true });
    EXPECT_EQ(manager->enumPlugListReqState, 2u);
    manager->reqCheckNetConfig(Json(), nullptr, [&heard](bool isDone) { heard.push_back(isDone); });
    EXPECT_EQ(heard, (std::vector<bool> { true, true })) << "answered at once";
    EXPECT_EQ(backEnd.requestCount(), 2u);
}

TEST_F(TLFHotPatchFileManagerTest, ReconciliationKeepsRunsFetchesOrRemoves)
{
    const std::string one = "var ran = 'p1';";
    const std::string two = "var ran = 'p2';";
    struct Row {
        const char* label;
        Names before;
        std::function<Json()> list;
        Names fetchedPaths;
        Names after;
        std::optional<std::string> ran; // The global the run left; nothing when no script ran.
        bool isUndeletable = false; // The stored folders cannot be removed.
    };
    const std::vector<Row> rows = {
        { "none stored: fetched, stored, not run", {}, [&] { return Json::array({ entry("p", "1", digestOf(one)) }); },
            { "/patch/p-1.zip" }, { "p*1" }, std::nullopt },
        { "same version and digest (upper case): run", { "p*1" },
            [&] { return Json::array({ entry("p", "1", Text::uppercase(digestOf(one))) }); }, {}, { "p*1" }, "p1" },
        { "newer listed: old removed, new fetched, nothing runs", { "p*1" },
            [&] { return Json::array({ entry("p", "2", digestOf(two)) }); }, { "/patch/p-2.zip" }, { "p*2" },
            std::nullopt },
        { "older listed: removed, nothing fetched", { "p*1" },
            [&] { return Json::array({ entry("p", "0.9", digestOf(one)) }); }, {}, {}, std::nullopt },
        { "1.10 is older than 1.9", { "p*1.9" }, [&] { return Json::array({ entry("p", "1.10", digestOf(one)) }); }, {},
            {}, std::nullopt },
        { "digest mismatch: removed, never run", { "p*1" },
            [&] { return Json::array({ entry("p", "1", digestOf("other")) }); }, {}, {}, std::nullopt },
        { "empty digest: removed, never run", { "p*1" }, [&] { return Json::array({ entry("p", "1", "") }); }, {}, {},
            std::nullopt },
        { "digest mismatch, folder cannot be removed: refused and not run", { "p*1" },
            [&] { return Json::array({ entry("p", "1", digestOf("other")) }); }, {}, { "p*1" }, std::nullopt, true },
        { "empty list removes all", { "p*1", "q*1" }, [] { return Json::array(); }, {}, {}, std::nullopt },
        { "missing list removes all", { "p*1" }, [] { return Json(); }, {}, {}, std::nullopt },
        { "one current, one new: the current waits", { "p*1" },
            [&] {
                return Json::array({ entry("p", "1", digestOf(one)), entry("q", "1", digestOf(two)) });
            },
            { "/patch/q-1.zip" }, { "p*1", "q*1" }, std::nullopt },
        { "a folder without '*' is neither indexed nor read", { "p*1", "plain" },
            [&] { return Json::array({ entry("p", "1", digestOf(one)) }); }, {}, { "p*1", "plain" }, "p1" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        restart();
        std::filesystem::remove_all(Sandbox::documentsPath());
        for (const auto& folder : row.before)
            store(folder, folder == "plain" ? "var ran = 'plain';" : one);
        if (row.isUndeletable && !setUndeletable(uzip() + "/" + row.before.front(), true)) {
            std::cout << "skipped: this machine cannot make a folder undeletable\n";
            continue;
        }
        serveArchive("p", "1", one);
        serveArchive("p", "2", two);
        serveArchive("q", "1", two);
        Json reply { { "isSuccess", "Y" } };
        if (auto list = row.list(); !list.is_null())
            reply["pl"] = list;
        serveList(reply);
        auto manager = check();
        EXPECT_EQ(manager->enumPlugListReqState, 2u);
        EXPECT_EQ(fetched(), row.fetchedPaths);
        EXPECT_EQ(stored(), row.after);
        EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("ran"), row.ran);
        EXPECT_EQ(ScriptPatchEngine::evaluationCountForTesting(), row.ran ? 1 : 0);
        if (row.isUndeletable)
            setUndeletable(uzip() + "/" + row.before.front(), false);
    }
}

TEST_F(TLFHotPatchFileManagerTest, TheLoaderRefusesAKeptScriptThatNoLongerMatchesItsDigest)
{
    const std::string listed = "var ran = 'listed';";
    store("p*1", "var ran = 'changed';");
    store("q*1", "var other = 'q';");
    TLFHotpatchTool::runHotPatchWithKeepList({ "p*1", "q*1" }, { { "p*1", digestOf(listed) } });
    EXPECT_EQ(ScriptPatchEngine::evaluationCountForTesting(), 0) << "a changed script and one without a digest";
    store("p*1", listed);
    TLFHotpatchTool::runHotPatchWithKeepList({ "p*1" }, { { "p*1", Text::uppercase(digestOf(listed)) } });
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("ran"), "listed");
}

TEST_F(TLFHotPatchFileManagerTest, AFetchedPatchRunsInTheNextProcessOnlyWhenItsDigestMatches)
{
    const std::string script = "var fetched = 'yes';";
    serveArchive("good", "1", script);
    serveArchive("bad", "1", "var fetched = 'tampered';");
    serveList(Json { { "isSuccess", "Y" },
        { "pl", Json::array({ entry("good", "1", digestOf(script)), entry("bad", "1", digestOf(script)) }) } });
    check();
    EXPECT_EQ(stored(), Names { "good*1" });
    EXPECT_EQ(ScriptPatchEngine::startCountForTesting(), 0) << "nothing runs in the fetching process";
    auto documents = Sandbox::documentsPath();
    EXPECT_EQ(HybridFiles::listing(documents + "/hPDownload"), Names {}) << "archives removed";
    EXPECT_EQ(HybridFiles::listing(documents + "/TempHPDownload"), Names {});
    EXPECT_EQ(HybridFiles::listing(documents + "/hPUzip/Staging"), Names {});

    restart();
    serveList(Json { { "isSuccess", "Y" }, { "pl", Json::array({ entry("good", "1", digestOf(script)) }) } });
    check();
    EXPECT_EQ(fetched(), Names {});
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("fetched"), "yes");
}

TEST_F(TLFHotPatchFileManagerTest, EachKeptScriptRunsOnItsOwnInFolderOrder)
{
    // Joined, "f()" and "(...)" would call f's result, and the syntax error would stop everything.
    const std::string first = "var calls = 0; function f() { calls++; return 0 }\nf()";
    const std::string second = "(function () { this.second = 'ran' })()";
    const std::string broken = "this is not a script";
    const std::string last = "var last = 'ran'";
    store("a*1", first);
    store("b*1", second);
    store("c*1", broken);
    store("d*1", "");
    store("e*1", last);
    serveList(Json { { "isSuccess", "Y" },
        { "pl",
            Json::array(
                { entry("e", "1", digestOf(last)), entry("a", "1", digestOf(first)), entry("b", "1", digestOf(second)),
                    entry("c", "1", digestOf(broken)), entry("d", "1", digestOf("")) }) } });
    check();
    EXPECT_EQ(ScriptPatchEngine::startCountForTesting(), 1);
    EXPECT_EQ(ScriptPatchEngine::evaluationCountForTesting(), 4) << "the empty script adds nothing";
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("calls"), "1");
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("second"), "ran");
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("last"), "ran");
}

TEST_F(TLFHotPatchFileManagerTest, UnsafeEntriesAreRefusedBeforeAnyPath)
{
    ASSERT_TRUE(FileIO::writeFileAtomically(Sandbox::documentsPath() + "/keep.txt", "keep"));
    serveArchive("ok", "1", "var x = 1");
    serveList(Json { { "isSuccess", "Y" },
        { "pl",
            Json::array({ entry("..", "1", digestOf("x")), entry("../..", "1", digestOf("x")),
                entry("a/b", "1", digestOf("x")), entry("v", "../1", digestOf("x")), entry("w", "1.x", digestOf("x")),
                entry("ftp", "1", digestOf("var x = 1"), "ftp://127.0.0.1/ok-1.zip"),
                entry("plain", "1", digestOf("var x = 1"), "http://127.0.0.1:1/ok-1.zip") }) } });
    auto manager = check();
    EXPECT_EQ(manager->listedPatches.size(), 2u) << "only the two usable entries are listed";
    EXPECT_EQ(fetched(), Names {}) << "only https archives are fetched";
    EXPECT_EQ(stored(), Names {});
    EXPECT_EQ(FileIO::readFile(Sandbox::documentsPath() + "/keep.txt"), "keep");
}

TEST_F(TLFHotPatchFileManagerTest, BelowSystemSevenNothingHappens)
{
    DeviceProfile::shared().systemVersion = "6.1";
    store("p*1", "var ran = 1");
    auto manager = TLFHotPatchFileManager::defaultHotManager();
    EXPECT_EQ(manager->enumPlugListReqState, 0u);
    EXPECT_EQ(manager->reqCheckHotPatchInfo, nullptr);
    EXPECT_EQ(backEnd.requestCount(), 0u);
    EXPECT_EQ(stored(), Names { "p*1" });
    DeviceProfile::resetForTesting();
}

}
