#include "src/hybrid/packages/TLFSinglePlugDownLoad.h"

#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/network/TLFFIleModel.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Sandbox.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

namespace {

class TLFSinglePlugDownLoadTest : public HybridTest {
protected:
    void SetUp() override
    {
        HybridTest::SetUp();
        createManager();
        backEnd.clearRequests();
        observer = std::make_shared<NSObject>();
        NSNotificationCenter::defaultCenter().addObserver(observer, "TLK_PlugHasDownLoadFinish", nullptr,
            [this](const NSNotification&) { log->add("notification"); });
    }
    void TearDown() override
    {
        isReleased = true;
        NSNotificationCenter::defaultCenter().removeObserver(observer.get());
        HybridTest::TearDown();
    }

    static std::string archivePath(const std::string& plugId, const std::string& version)
    {
        return "/h/3/" + plugId + "/" + version + "/" + plugId + "-" + version + ".zip";
    }
    // The download record of a listed full package, served at its archive path, with the digest the list gives for
    // the archive (the plain one of that version unless named).
    Ref<TLFFIleModel> file(const std::string& plugId, const std::string& version, bool isComponent = false,
        const std::optional<std::string>& archive = std::nullopt)
    {
        TLFHybridLocalMap record;
        record.setPd(plugId);
        record.pv = version;
        record.isComponent = isComponent;
        record.plugUrl = backEnd.baseURL() + archivePath(plugId, version);
        record.m = HybridFiles::md5Of(archive.value_or(fullArchive(version)));
        return TLFHybridTools::getFileModelByZuJianModel(record);
    }
    // Serves the archive only once released, so that transfers stay open as long as the test needs.
    void serveStalled(const std::string& path, const std::string& bytes)
    {
        backEnd.route("GET", path, [this, bytes](const RecordedRequest&) {
            for (int wait = 0; wait < 2000 && !isReleased; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return FakeReply { .contentType = "application/zip", .body = bytes };
        });
    }
    Ref<TLFSinglePlugDownLoad> downloader(const std::vector<Ref<TLFFIleModel>>& files)
    {
        auto download = TLFSinglePlugDownLoad::initWithPlugId("a", "1.0");
        download->pd = "a";
        download->setAllAddress(files);
        download->finishBlOutSide = [log = log](bool isFinish, bool isSuccess, const Ref<TLFFIleModel>& model,
                                        const Ref<TLFSinglePlugDownLoad>& download) {
            log->add(std::string("finish ") + (isFinish ? "Y" : "N") + (isSuccess ? "Y " : "N ")
                + (model ? model->fileName : "nil") + (download ? " download" : " nil"));
        };
        return download;
    }
    std::set<std::string> receivedPaths() const
    {
        std::set<std::string> paths;
        for (const auto& request : backEnd.requests())
            paths.insert(request.path);
        return paths;
    }

    std::shared_ptr<HybridLog> log = std::make_shared<HybridLog>();
    std::shared_ptr<NSObject> observer;
    std::atomic<bool> isReleased { false };
};

TEST_F(TLFSinglePlugDownLoadTest, AtMostThreeTransfersRunInListOrder)
{
    std::vector<Ref<TLFFIleModel>> files;
    for (const char* id : { "a", "c1", "c2", "c3" }) {
        serveStalled(archivePath(id, "1.0"), fullArchive("1.0"));
        files.push_back(file(id, "1.0", std::string(id) != "a"));
    }
    auto download = downloader(files);
    std::vector<double> progress;
    download->progressBlOutSide
        = [&progress](const Ref<TLFFIleModel>&, bool, bool, double percent) { progress.push_back(percent); };
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return backEnd.requestCount() >= 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(receivedPaths(),
        (std::set<std::string> { archivePath("a", "1.0"), archivePath("c1", "1.0"), archivePath("c2", "1.0") }))
        << "the fourth waits for a permit";

    isReleased = true;
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    EXPECT_EQ(backEnd.requestCount(), 4u);
    // The end names the file that finished last: the fourth usually, but the released three may still be finishing.
    auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "notification");
    EXPECT_TRUE(entries[1] == "finish YY c3 download" || entries[1] == "finish YY c2 download"
        || entries[1] == "finish YY c1 download" || entries[1] == "finish YY a download")
        << entries[1];
    EXPECT_EQ(download->downLoadState->enumTotallState, 1u);
    EXPECT_EQ(download->getAllAddress().size(), 0u);
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("c3", true));
    EXPECT_EQ(TLFHybridFileManager::defautHybridFileManager()->getHasDownLoadZuJianValueForKey("c1_1.0"), "Success");
    EXPECT_EQ(TLFHybridFileManager::defautHybridFileManager()->getHasDownLoadZuJianValueForKey("a_1.0"), std::nullopt)
        << "only components are registered";
}

// A patch fetched with no installed package to lie over is no use: the whole package is fetched in its place and
// installed, and the patch's files alone never become the package.
TEST_F(TLFSinglePlugDownLoadTest, APatchWithoutItsInstalledBaseFetchesTheWholePackage)
{
    auto patch = HybridFiles::archiveBytes({ { "config.json", HybridFiles::config("1.0", 2) }, { "src/n.js", "n" } });
    backEnd.route("GET", "/h/3/a/1.0/2/a-1.0.zip", FakeReply { .contentType = "application/zip", .body = patch });
    backEnd.route(
        "GET", archivePath("a", "1.0"), FakeReply { .contentType = "application/zip", .body = fullArchive("1.0") });
    TLFHybridLocalMap record;
    record.setPd("a");
    record.pv = "1.0";
    record.ppv = "2";
    record.downLoadType = 1;
    record.plugUrl = backEnd.baseURL() + archivePath("a", "1.0");
    record.patchUrl = backEnd.baseURL() + "/h/3/a/1.0/2/a-1.0.zip";
    record.m = HybridFiles::md5Of(fullArchive("1.0"));
    record.pm = HybridFiles::md5Of(patch);
    auto download = downloader({ TLFHybridTools::getFileModelByZuJianModel(record) });
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    EXPECT_EQ(log->entries().back(), "finish YY a download");
    EXPECT_EQ(receivedPaths(), (std::set<std::string> { "/h/3/a/1.0/2/a-1.0.zip", archivePath("a", "1.0") }));
    EXPECT_TRUE(TLFHybridTools::yanZhengSignIsTrue("a", false));
    auto installed = TLFGetwwwPath::getBoxChajianPathWithPlugId("a", false);
    EXPECT_EQ(FileIO::readFile(installed + "/src/index.html"), "page 1.0");
    EXPECT_FALSE(FileIO::readFile(installed + "/src/n.js"));
}

TEST_F(TLFSinglePlugDownLoadTest, OneFileKeyTwiceIsFetchedOnce)
{
    serveStalled(archivePath("core", "1.0"), fullArchive("1.0"));
    auto download = downloader({ file("core", "1.0", true), file("core", "1.0", true) });
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return download->downLoadState->intHasFinishNum == 1; }));
    isReleased = true;
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(log->entries().back(), "finish YY core download");
}

TEST_F(TLFSinglePlugDownLoadTest, RegisteredComponentVersionIsSkippedAndAnotherVersionFetched)
{
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    EXPECT_EQ(manager->getHasDownLoadZuJianValueForKey(std::nullopt), std::nullopt);
    EXPECT_EQ(manager->getHasDownLoadZuJianValueForKey("core_1.0"), std::nullopt);
    manager->setHasDownLoadZuJianValue("Success", "core_1.0");
    backEnd.route(
        "GET", archivePath("core", "2.0"), FakeReply { .contentType = "application/zip", .body = fullArchive("2.0") });
    auto download = downloader({ file("core", "1.0", true), file("core", "2.0", true) });
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    EXPECT_EQ(receivedPaths(), (std::set<std::string> { archivePath("core", "2.0") }));
    EXPECT_EQ(download->getAllAddress().size(), 0u);
    EXPECT_EQ(manager->getHasDownLoadZuJian().size(), 2u);
}

TEST_F(TLFSinglePlugDownLoadTest, FailuresStayOutstandingForTheNextBatch)
{
    std::vector<Ref<TLFFIleModel>> files;
    for (const char* id : { "c1", "c2", "c3" }) {
        backEnd.route(
            "GET", archivePath(id, "1.0"), FakeReply { .contentType = "application/zip", .body = fullArchive("1.0") });
        files.push_back(file(id, "1.0", true));
    }
    files.push_back(file("a", "1.0")); // Not served yet: 404.
    auto download = downloader(files);
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "notification");
    EXPECT_TRUE(entries[1].starts_with("finish YN ")) << entries[1] << ": the last file to end, whichever it was";
    EXPECT_EQ(download->downLoadState->enumTotallState, 2u);
    EXPECT_EQ(download->downLoadState->enumPlugState(), 2u);
    ASSERT_EQ(download->getAllAddress().size(), 1u);
    EXPECT_EQ(download->getAllAddress()[0]->fileName, "a");

    backEnd.route(
        "GET", archivePath("a", "1.0"), FakeReply { .contentType = "application/zip", .body = fullArchive("1.0") });
    backEnd.clearRequests();
    download->sendReq();
    EXPECT_EQ(download->downLoadState->intOrginNum, 1);
    ASSERT_TRUE(waitFor([&] { return log->size() >= 4; }));
    EXPECT_EQ(log->entries().back(), "finish YY a download");
    EXPECT_EQ(receivedPaths(), (std::set<std::string> { archivePath("a", "1.0") }));
    EXPECT_EQ(download->downLoadState->enumTotallState, 1u);
    EXPECT_EQ(download->downLoadState->enumPlugState(), 2u) << "a failure stays recorded";
}

TEST_F(TLFSinglePlugDownLoadTest, DroppedTransferResumesOrRestarts)
{
    const auto whole = fullArchive("1.0", { { "index.html", std::string(5000, 'x') } });
    const size_t kept = whole.size() / 3;
    for (bool serverResumes : { true, false }) {
        SCOPED_TRACE(serverResumes ? "206 from the kept bytes" : "200 from the start");
        TLFHybridTools::clearTargetWWWPath();
        auto log = std::make_shared<HybridLog>();
        this->log = log;
        backEnd.route("GET", archivePath("a", "1.0"),
            FakeReply { .contentType = "application/zip", .body = whole, .dropsConnection = true });
        auto model = file("a", "1.0", false, whole);
        auto download = downloader({ model });
        download->sendReq();
        ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
        EXPECT_EQ(log->entries().back(), "finish YN a download");

        // What an interrupted transfer leaves in the partial file.
        ASSERT_TRUE(FileIO::writeFileAtomically(model->tempPath, whole.substr(0, kept)));
        std::vector<std::string> ranges;
        backEnd.route("GET", archivePath("a", "1.0"), [&, serverResumes](const RecordedRequest& request) {
            auto range = request.header("Range").value_or("");
            if (!serverResumes || range != "bytes=" + std::to_string(kept) + "-")
                return FakeReply { .contentType = "application/zip", .body = whole };
            return FakeReply { .status = 206,
                .headers = { { "Content-Range",
                    "bytes " + std::to_string(kept) + "-" + std::to_string(whole.size() - 1) + "/"
                        + std::to_string(whole.size()) } },
                .contentType = "application/zip",
                .body = whole.substr(kept) };
        });
        download->sendReq();
        ASSERT_TRUE(waitFor([&] { return log->size() >= 4; }));
        EXPECT_EQ(log->entries().back(), "finish YY a download");
        EXPECT_EQ(FileIO::readFile(TLFGetwwwPath::getBoxChajianPath() + "/a/src/index.html"), std::string(5000, 'x'));
        EXPECT_EQ(backEnd.requests().back().header("Range"), "bytes=" + std::to_string(kept) + "-");
        backEnd.clearRequests();
    }
}

TEST_F(TLFSinglePlugDownLoadTest, RestoreSemEndsABatchSilentlyAndTheNextCountsFromZero)
{
    std::vector<Ref<TLFFIleModel>> files;
    for (const char* id : { "c1", "c2", "c3", "c4" }) {
        serveStalled(archivePath(id, "1.0"), fullArchive("1.0"));
        files.push_back(file(id, "1.0", true));
    }
    auto download = downloader(files);
    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return backEnd.requestCount() >= 3; }));
    download->restoreSem();
    EXPECT_EQ(download->downLoadState->intHasFinishNum, 0);
    isReleased = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(waitFor([&] { return log->size() > 0; }, 0.5)) << "the ended batch reports nothing";

    download->sendReq();
    ASSERT_TRUE(waitFor([&] { return log->size() >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The completion names the file that ended the batch: three transfers run at once and c4 starts when one of
    // them ends, so any of them may be the last to be installed.
    auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u) << "one notification and one completion for the new batch";
    EXPECT_EQ(entries[0], "notification");
    EXPECT_TRUE(entries[1].starts_with("finish YY c") && entries[1].ends_with(" download")) << entries[1];
    EXPECT_EQ(download->downLoadState->intOrginNum, 4);
}

TEST_F(TLFSinglePlugDownLoadTest, EmptyBatchCompletesAtOnceWithoutNotification)
{
    auto download = downloader({});
    std::vector<std::string> progress;
    download->progressBlOutSide
        = [&progress](const Ref<TLFFIleModel>& model, bool isFinish, bool isSuccess, double percent) {
              progress.push_back(std::string(model ? "model" : "nil") + (isFinish ? " Y" : " N")
                  + (isSuccess ? "Y " : "N ") + std::to_string(static_cast<int>(percent)));
          };
    download->sendReq();
    EXPECT_EQ(progress, (std::vector<std::string> { "nil YY 100" }));
    EXPECT_EQ(log->entries(), (std::vector<std::string> { "finish YY nil download" }));
    EXPECT_EQ(download->downLoadState->enumTotallState, 0u);
}

TEST_F(TLFSinglePlugDownLoadTest, ProgressOutsideABatchIsIgnored)
{
    auto model = file("a", "1.0");
    auto download = downloader({ model });
    download->restoreSem();
    std::vector<double> heard;
    download->progressBlOutSide
        = [&heard](const Ref<TLFFIleModel>&, bool, bool, double percent) { heard.push_back(percent); };
    // No batch has started this file: a late report of an earlier transfer must not divide by a stale count.
    auto empty = downloader({});
    empty->progressBlOutSide = download->progressBlOutSide;
    empty->progressBlock(50, model);
    download->progressBlock(50, model);
    EXPECT_TRUE(heard.empty());
}

TEST(TLFSinglePlugDownLoadSort, HandleNComesBeforeY)
{
    std::vector<Ref<TLFSinglePlugDownLoad>> downloads;
    for (const char* handle : { "Y", "n", "Y", "N" }) {
        downloads.push_back(
            TLFSinglePlugDownLoad::initWithPlugId(std::string("p") + std::to_string(downloads.size()), "1"));
        downloads.back()->strHandleDownLoad = handle;
    }
    std::vector<std::string> order;
    for (const auto& download : TLFSinglePlugDownLoad::sortByHandleDownLoad(downloads))
        order.push_back(download->strPlugId);
    EXPECT_EQ(order, (std::vector<std::string> { "p1", "p3", "p0", "p2" }));
}

}
