#include "src/hybrid/packages/TLFHybridFileManager.h"

#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFCheckNewConfigReq.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridServerPlugModel.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"
#include "src/network/TLFFIleModel.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

class TLFHybridFileManagerTest : public HybridTest {
protected:
    void TearDown() override
    {
        isReleased = true;
        HybridTest::TearDown();
    }

    static Ref<TLFHybridFileManager> manager() { return TLFHybridFileManager::defautHybridFileManager(); }
    // Each queued download as "<plug-in> <hd>: <file> <version> <full|patch> ...", in queue order.
    static Lines queue()
    {
        Lines lines;
        for (const auto& download : manager()->allDownLoadingPlugs()) {
            std::string line = download->strPlugId + " " + download->strHandleDownLoad + ":";
            for (const auto& file : download->getAllAddress())
                line += " " + file->fileName + " " + file->fileVersion + (file->downLoadType == 0 ? " full" : " patch");
            lines.push_back(line);
        }
        return lines;
    }
    static bool isInstalled(const std::string& plugId, bool isComponent = false)
    {
        return NSFileManager::defaultManager()->fileExistsAtPath(
            TLFGetwwwPath::getBoxChajianPathWithPlugId(plugId, isComponent));
    }
    // Runs a check for the plug-in and answers what its block heard.
    std::optional<bool> check(const std::string& plugId)
    {
        std::optional<bool> heard;
        manager()->reqCheckNetConfig(Json::object(), plugId, nullptr, [&heard](bool canGoOn) { heard = canGoOn; });
        EXPECT_TRUE(waitFor([&] { return heard.has_value(); }));
        return heard;
    }
    void serveReply(const std::string& body)
    {
        backEnd.route("POST", "/mobile/app/plug/new_download.jsp", FakeReply { .body = body });
    }

    std::atomic<bool> isReleased { false };
};

TEST_F(TLFHybridFileManagerTest, ListRequestIsSignedFormPostOverHttps)
{
    TLBaseAppInfo::shared()->strUDID = "device-1";
    createManager();
    auto sent = backEnd.requests().at(0);
    EXPECT_TRUE(sent.isTLS);
    EXPECT_EQ(sent.path, "/mobile/app/plug/new_download.jsp");
    EXPECT_EQ(Json::parse(sent.field("body").value_or("{}")),
        (Json { { "f", "iphone" }, { "v", "3" }, { "ud", "device-1" }, { "cd", "AppStore" }, { "sv", "69.0.1" } }));
    EXPECT_EQ(manager()->enumPlugListReqState, 2u);
}

TEST_F(TLFHybridFileManagerTest, ReconciliationQueuesAndRemovesByVersionAndPatchLevel)
{
    ASSERT_TRUE(HybridFiles::installPackage("patched", false, "2", {}, 1));
    ASSERT_TRUE(HybridFiles::installPackage("upgraded", false, "2", {}));
    ASSERT_TRUE(HybridFiles::installPackage("downgraded", false, "2", {}));
    ASSERT_TRUE(HybridFiles::installPackage("lower", false, "1", {}, "1.9"));
    ASSERT_TRUE(HybridFiles::installPackage("tampered", false, "1", {}));
    ASSERT_TRUE(FileIO::writeFileAtomically(TLFGetwwwPath::getBoxChajianPath() + "/tampered/src/index.html", "evil"));
    ASSERT_TRUE(HybridFiles::installPackage("kept", false, "1", {}));
    ASSERT_TRUE(HybridFiles::installPackage("unlisted", false, "1", {}));
    ASSERT_TRUE(HybridFiles::installPackage("plugin_core", true, "1.0", {}));
    ASSERT_TRUE(HybridFiles::installPackage("orphan", true, "1", {}));
    serve(Json::array({ entry("patched", "2", "3"), entry("upgraded", "3"), entry("downgraded", "1"),
        entry("lower", "1", "1.10"), entry("tampered", "1"),
        entry("kept", "1", "0", "N", { { "plugin_core_ios", "1.0" }, { "shared", "1" }, { "shared", "2" } }),
        entry("other", "1", "0", "N", { { "shared", "1" } }) }));
    createManager();

    EXPECT_EQ(queue(),
        (Lines { "kept N: shared 1 full", "other N: other 1 full shared 1 full", "patched Y: patched 2 patch",
            "upgraded Y: upgraded 3 full", "downgraded Y: downgraded 1 full", "tampered Y: tampered 1 full" }));
    EXPECT_TRUE(isInstalled("patched")) << "a patch keeps the installed package";
    EXPECT_TRUE(isInstalled("kept"));
    EXPECT_TRUE(isInstalled("lower")) << "1.10 is lower than 1.9";
    EXPECT_TRUE(isInstalled("plugin_core", true)) << "listed as plugin_core_ios";
    for (const char* removed : { "upgraded", "downgraded", "tampered", "unlisted" }) {
        SCOPED_TRACE(removed);
        EXPECT_FALSE(isInstalled(removed));
    }
    EXPECT_FALSE(isInstalled("orphan", true));
    auto shared = manager()->allDownLoadingPlugs().at(0)->getAllAddress().at(0);
    EXPECT_EQ(shared->fileURL, archiveBase() + "3/shared/1/shared-1.zip");
    EXPECT_TRUE(shared->isComponent);
    auto patched = manager()->allDownLoadingPlugs().at(2)->getAllAddress().at(0);
    EXPECT_EQ(patched->fileURL, archiveBase() + "3/patched/2/3/patched-2.zip");

    EXPECT_TRUE(manager()->getPlugIsLocalExist("kept"));
    EXPECT_TRUE(manager()->getPlugIsLocalExist("upgraded"));
    EXPECT_FALSE(manager()->getPlugIsLocalExist("unlisted"));
    EXPECT_FALSE(manager()->getPlugisNumal("unlisted"));
    EXPECT_FALSE(manager()->getPlugisLocal("kept")) << "its component is still queued";
    EXPECT_TRUE(manager()->getPlugisLocal("lower"));
    EXPECT_TRUE(manager()->judgeIsHandleDownLoadWithPluginId("kept"));
    EXPECT_TRUE(manager()->judgeIsHandleDownLoadWithPluginId("not-listed"));
}

TEST_F(TLFHybridFileManagerTest, UnsafeIdsInTheListAreSkippedBeforeAnyPath)
{
    ASSERT_TRUE(HybridFiles::installPackage("good", false, "1", {}));
    ASSERT_TRUE(FileIO::writeFileAtomically(Sandbox::documentsPath() + "/www/keep.txt", "keep"));
    serve(Json::array({ entry("..", "1"), entry("good", "1", "0", "Y", { { "..", "1" }, { "core", "../1" } }),
        entry("x", "../../1"), entry("y", "1", "../2") }));
    createManager();
    EXPECT_EQ(queue(), Lines {});
    EXPECT_TRUE(isInstalled("good"));
    EXPECT_EQ(FileIO::readFile(Sandbox::documentsPath() + "/www/keep.txt"), "keep");
}

TEST_F(TLFHybridFileManagerTest, OnlyAnAuthenticListIsReconciled)
{
    struct Case {
        const char* what;
        std::string reply;
        bool answer;
        unsigned long long state;
    };
    const std::string list = Json::array({ entry("a", "1") }).dump();
    const std::vector<Case> cases = {
        { "signature that does not match",
            Json { { "isSuccess", "Y" }, { "pl", list }, { "s", std::string(40, '0') } }.dump(), false, 0 },
        { "upper-case signature",
            Json { { "isSuccess", "Y" }, { "pl", list }, { "s", "X" + signatureOf(list) } }.dump(), false, 0 },
        { "list without signature", Json { { "isSuccess", "Y" }, { "pl", list } }.dump(), false, 0 },
        { "neither list nor signature", R"({"isSuccess":"Y"})", true, 2 },
        { "list that is not an array", Json { { "isSuccess", "Y" }, { "pl", "{}" }, { "s", signatureOf("{}") } }.dump(),
            true, 2 },
        { "failed reply", R"({"isSuccess":"N"})", false, 0 },
        // The archive host is not signed: one outside the store's hosts refuses the list.
        { "archive host elsewhere", listReply(Json::array({ entry("a", "1") }), "https://elsewhere.example/h/"), false,
            0 },
        { "archive host that looks like the store's",
            listReply(Json::array({ entry("a", "1") }), "https://tulo.example.elsewhere.example/h/"), false, 0 },
        { "archive base that is no web address", listReply(Json::array({ entry("a", "1") }), "file:///h/"), false, 0 },
    };
    ASSERT_TRUE(HybridFiles::installPackage("installed", false, "1", {}));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TLFHybridFileManager::resetForTesting();
        serveReply(row.reply);
        createManager();
        EXPECT_EQ(manager()->enumPlugListReqState, row.state);
        EXPECT_EQ(check("a"), row.answer);
        EXPECT_EQ(queue(), Lines {});
        EXPECT_TRUE(isInstalled("installed")) << "nothing is removed";
    }
}

TEST_F(TLFHybridFileManagerTest, UntrustedCertificateFailsTheCheck)
{
    HTTPTransferEngine::shared().setCertificateAuthorityFile("");
    serve(Json::array({ entry("a", "1") }));
    // The handshake fails, so the back end records nothing: wait for the launch check to end by itself.
    ASSERT_TRUE(waitFor([&] { return manager()->reqPluginList && manager()->enumPlugListReqState == 0; }));
    EXPECT_EQ(check("a"), false);
    EXPECT_EQ(manager()->enumPlugListReqState, 0u);
    EXPECT_EQ(queue(), Lines {});
}

TEST_F(TLFHybridFileManagerTest, ACheckAskedDuringAnotherHearsItsOutcome)
{
    createManager();
    const auto list = Json::array({ entry("a", "1") }).dump();
    backEnd.route("POST", "/mobile/app/plug/new_download.jsp", [&](const RecordedRequest&) {
        for (int wait = 0; wait < 2000 && !isReleased; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "pl", list }, { "s", "bad" } }.dump() };
    });
    std::vector<std::string> heard;
    manager()->reqCheckNetConfig(
        Json::object(), "a", nullptr, [&heard](bool yes) { heard.push_back(yes ? "first yes" : "first no"); });
    ASSERT_TRUE(waitFor([&] { return backEnd.requestCount() >= 2; }));
    std::vector<std::string> progress;
    manager()->downloadPlugWith(
        "a", nullptr,
        [&progress](const Ref<TLFFIleModel>& model, bool isFinish, bool isSuccess, double percent) {
            progress.push_back(std::string(model ? "model" : "nil") + (isFinish ? " Y" : " N")
                + (isSuccess ? "Y " : "N ") + std::to_string(static_cast<int>(percent)));
        },
        [&heard](
            bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model, const Ref<TLFSinglePlugDownLoad>& download) {
            heard.push_back(std::string("download ") + (isFinish ? "Y" : "N") + (isSuccess ? "Y" : "N")
                + (model || download ? " something" : " nil"));
        });
    Clock::advance(3.5);
    EXPECT_FALSE(waitFor([&] { return !heard.empty(); }, 0.3)) << "no answer before the running check ends";
    isReleased = true;
    ASSERT_TRUE(waitFor([&] { return heard.size() >= 2; }));
    EXPECT_EQ(heard, (std::vector<std::string> { "first no", "download YN nil" }));
    EXPECT_EQ(progress, (std::vector<std::string> { "nil YN 0" }));
    EXPECT_EQ(backEnd.requestCount(), 2u) << "the second asker did not start another check";
}

TEST_F(TLFHybridFileManagerTest, OpeningAPlugInRunsItFirstAndBackgroundFollowsOnWiFi)
{
    serve(Json::array({ entry("b", "1", "0", "Y"), entry("c", "1", "0", "N"), entry("d", "1", "0", "N") }),
        { { "/h/3/b/1/b-1.zip", fullArchive("1") }, { "/h/3/c/1/c-1.zip", fullArchive("1") },
            { "/h/3/d/1/d-1.zip", fullArchive("1") } });
    createManager();
    EXPECT_EQ(queue(), (Lines { "c N: c 1 full", "d N: d 1 full", "b Y: b 1 full" }));
    backEnd.clearRequests();

    // Not on Wi-Fi: opening b fetches b only.
    std::vector<std::string> finished;
    auto noteFinish
        = [&finished](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>& download) {
              finished.push_back((download ? download->strPlugId : std::string("nil")) + (isSuccess ? " Y" : " N"));
          };
    manager()->sendSinglePlugDownLoad("b", nullptr, nullptr, noteFinish);
    ASSERT_TRUE(waitFor([&] { return finished.size() >= 1 && queue().size() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(finished, (std::vector<std::string> { "b Y" }));
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_TRUE(manager()->getPlugisLocal("b"));

    // Opening an installed plug-in on Wi-Fi reports at once and starts the background chain: c, then d.
    TLBaseAppInfo::shared()->setStrNetType("WIFI");
    std::vector<std::string> progress;
    manager()->sendSinglePlugDownLoad(
        "b", nullptr,
        [&progress](const Ref<TLFFIleModel>& model, bool isFinish, bool isSuccess, double percent) {
            progress.push_back(std::string(model ? "model" : "nil") + (isFinish ? " Y" : " N")
                + (isSuccess ? "Y " : "N ") + std::to_string(static_cast<int>(percent)));
        },
        noteFinish);
    EXPECT_EQ(progress, (std::vector<std::string> { "nil YY 100" }));
    EXPECT_EQ(finished.back(), "nil Y");
    ASSERT_TRUE(waitFor([&] { return queue().empty(); }));
    EXPECT_TRUE(isInstalled("c"));
    EXPECT_TRUE(isInstalled("d"));
}

TEST_F(TLFHybridFileManagerTest, OpeningAnotherPlugInInterruptsTheRunningOne)
{
    backEnd.route("GET", "/h/3/c/1/c-1.zip", [&](const RecordedRequest&) {
        for (int wait = 0; wait < 2000 && !isReleased; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FakeReply { .contentType = "application/zip", .body = fullArchive("1") };
    });
    serve(Json::array({ entry("b", "1", "0", "Y"), entry("c", "1", "0", "N") }),
        { { "/h/3/b/1/b-1.zip", fullArchive("1") } });
    createManager();
    backEnd.clearRequests();
    manager()->sendSinglePlugDownLoad("c", nullptr, nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return backEnd.requestCount() >= 1; }));
    bool isBDone = false;
    manager()->sendSinglePlugDownLoad("b", nullptr, nullptr,
        [&isBDone](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            isBDone = isSuccess;
        });
    EXPECT_EQ(queue(), (Lines { "b Y: b 1 full", "c N: c 1 full" })) << "c waits behind b";
    ASSERT_TRUE(waitFor([&] { return isBDone; }));
    EXPECT_EQ(queue(), (Lines { "c N: c 1 full" }));
}

}
