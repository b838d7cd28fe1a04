/*
 * Tests the download of the emoticon package from request to unpacked folder, against a local
 * server that can answer slowly or with the rest of a file. The test decides which bytes the
 * server hands out, and the model's two callbacks write their results into one list of outcomes. A
 * download counts as over when that list grows, so the tests compare its length and last entry.
 * Everything on disk lies under a folder named after the profile id, and changing that id switches
 * users in the middle of a test.
 */
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFViewModel.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"

#include "tests/platform/core/TestZipWriter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

constexpr const char* packagePath = "/zxkf/emoticon/tiger/360.zip";

// Builds a zip on disk and returns its bytes. The same temporary path is reused, so only the
// returned string lasts beyond the next call. An unreadable file gives an empty string.
std::string archive(const std::vector<TestZipEntry>& entries)
{
    auto path = TLBTool::getFilePathWithTuloTemps() + "/package.zip";
    EXPECT_TRUE(TestZipWriter::write(path, entries));
    return FileIO::readFile(path).value_or("");
}

// The icons in config.txt match the names of the GIF files, which makes the package complete.
std::string goodPackage()
{
    Json config = Json::array(
        { { { "name", "笑一个" }, { "icon", "tiger_1" } }, { { "name", "好开心" }, { "icon", "tiger_2" } } });
    return archive({ { "config.txt", config.dump() }, { "cover_g1.png", "png" }, { "cover_g2.png", "png" },
        { "tiger_1.gif", "GIF89a" }, { "tiger_2.gif", "GIF89a" } });
}

class EmoticonPackageTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        HTTPTransferEngine::shared().setResolveTable({ { "img.tulo.example", 80, "127.0.0.1", backEnd.port() } });
        backEnd.route("GET", packagePath, [this](const RecordedRequest& request) {
            // Read once per request so that the range, the total size and the body all describe
            // the same bytes.
            auto current = package.get();
            auto range = request.header("Range");
            // Answers a resumed download. For "bytes=40-" the number after the prefix is 40,
            // parsing stops at the dash, and the reply holds the bytes from 40 to the end. Only
            // complete replies are delayed.
            if (range && range->rfind("bytes=", 0) == 0) {
                auto from = std::stoull(range->substr(6));
                return FakeReply { .status = 206,
                    .headers = { { "Content-Range",
                        "bytes " + std::to_string(from) + "-" + std::to_string(current.size() - 1) + "/"
                            + std::to_string(current.size()) } },
                    .contentType = "application/zip",
                    .body = current.substr(from) };
            }
            return FakeReply { .contentType = "application/zip", .body = current, .delayMilliseconds = delay.load() };
        });
        TLFUserInfo::shared()->profileID = "U1";
        model = TLFZXKFViewModel::make();
        model->blockDownloadPackageFinished
            = [this](const std::string& folder) { outcomes.push_back("finished " + folder); };
        model->blockDownloadPackageFailed = [this] { outcomes.push_back("failed"); };
    }
    void TearDown() override
    {
        // The callbacks capture the fixture, so a running download is cancelled before anything
        // else is taken down.
        model->cancelDownload();
        TLFZXKFViewModel::resetForTesting();
        TLFUserInfo::shared()->profileID.clear();
        backEnd.stop();
    }

    // Starts a download and waits for one more outcome than before, whether finished or failed.
    // True means that an outcome came and the network settled, not that the package was good.
    bool download()
    {
        auto count = outcomes.size();
        model->sendReqDownload();
        return TestSupport::runUntil([&] { return outcomes.size() > count; }) && TestSupport::settleNetwork();
    }

    std::string caches() const { return TLBTool::getFilePathWithTuloCaches(); }

    FakeBackEnd backEnd;
    ServerShared<std::string> package { goodPackage() };
    // Atomic because the test changes it while the server's handler may be reading it.
    std::atomic<int> delay { 0 };
    Ref<TLFZXKFViewModel> model;
    std::vector<std::string> outcomes;
};

TEST_F(EmoticonPackageTest, PathsFollowTheHostAndTheUser)
{
    auto host = TLFZXKFDefaultUrl::getDefaultZXKFDownloadUrl();
    EXPECT_EQ(model->getDownloadPackageUrl(), host + packagePath);
    // Partial data and the finished zip live in separate trees, and the package is unpacked in the
    // folder that holds the zip.
    EXPECT_EQ(*model->getTempFloderPathWithFileName("emotionTiger_360", true),
        caches() + "/ZXKFTempDownload/U1/emotionTiger_360/emotionTiger_360.temp");
    EXPECT_EQ(*model->getDestinationPathWithFileName("emotionTiger_360", true),
        caches() + "/ZXKFDownload/U1/emotionTiger_360/emotionTiger_360.zip");
    EXPECT_EQ(*model->getEmotionFilePath(), caches() + "/ZXKFDownload/U1/emotionTiger_360");
    // A profile id that is not one folder name gives no folder at all.
    TLFUserInfo::shared()->profileID = "../U1";
    EXPECT_FALSE(model->getTargetFloderPath());
    EXPECT_FALSE(model->getEmotionFilePath());
}

TEST_F(EmoticonPackageTest, ADownloadIsUnpackedForItsUserAndLeavesNoZip)
{
    std::vector<double> progress;
    model->progressBlOutSide = [&](const Ref<TLFFIleModel>&, double percent) { progress.push_back(percent); };
    ASSERT_TRUE(download());
    auto folder = caches() + "/ZXKFDownload/U1/emotionTiger_360";
    EXPECT_EQ(outcomes, (std::vector<std::string> { "finished " + folder }));
    auto files
        = NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string>());
    // A directory listing has no promised order. The list also proves that the zip is gone after
    // unpacking.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
        (std::vector<std::string> { "config.txt", "cover_g1.png", "cover_g2.png", "tiger_1.gif", "tiger_2.gif" }));
    EXPECT_TRUE(model->hasDownloadFacialPackage());
    EXPECT_EQ(model->getBigEmotionArray().size(), 2u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);

    // The same model now looks in the folder of U2, where nothing has been unpacked.
    TLFUserInfo::shared()->profileID = "U2";
    EXPECT_FALSE(model->hasDownloadFacialPackage());
}

TEST_F(EmoticonPackageTest, ASecondDownloadCancelsTheFirstAndAResumeAsksForTheRest)
{
    // Holds back the first reply long enough for the second download to start while the first is
    // still running.
    delay = 300;
    model->sendReqDownload();
    // The first request must have reached the server, or there would be nothing under way to
    // cancel.
    ASSERT_TRUE(TestSupport::runUntil([this] { return backEnd.requestCount() == 1; }));
    delay = 0;
    ASSERT_TRUE(download());
    TestSupport::settleNetwork();
    // The cancelled download reports neither success nor failure, so the second one's outcome is
    // the only entry.
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.front().rfind("finished", 0), 0u);

    // A partial file from a cancelled download: the next one continues from it.
    TLFUserInfo::shared()->profileID = "U3";
    auto temp = *model->getTempFloderPathWithFileName("emotionTiger_360", true);
    // The first 40 bytes are already on disk, so the request must ask for "bytes=40-". The two
    // parts have to join into a valid zip for the package to be found afterwards.
    FileIO::writeFileAtomically(temp, package.get().substr(0, 40));
    backEnd.clearRequests();
    ASSERT_TRUE(download());
    EXPECT_EQ(backEnd.requests().back().header("Range").value_or(""), "bytes=40-");
    EXPECT_EQ(outcomes.back().rfind("finished", 0), 0u);
    EXPECT_TRUE(model->hasDownloadFacialPackage());
}

TEST_F(EmoticonPackageTest, BadPackagesFailAndLeaveNothingBehind)
{
    // isFailure tells which callback is expected. Packages whose zip unpacks but whose config.txt
    // is unusable end as finished, yet do not count as downloaded.
    struct Case {
        const char* label;
        std::string bytes;
        bool isFailure;
    };
    // A valid config, so that the rows using it fail because of their other entry.
    Json config = Json::array({ { { "name", "x" }, { "icon", "x" } } });
    const Case cases[] = {
        { "not a zip", "PK-not-really", true },
        { "an entry outside the folder", archive({ { "config.txt", config.dump() }, { "../../escaped.txt", "x" } }),
            true },
        { "config.txt a folder", archive({ { "config.txt/", "" }, { "x.png", "x" } }), true },
        { "a picture a folder", archive({ { "config.txt", config.dump() }, { "x.gif/", "" } }), true },
        { "config.txt not JSON", archive({ { "config.txt", "[oops" } }), false },
        { "config.txt empty list", archive({ { "config.txt", "[]" } }), false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        package = row.bytes;
        ASSERT_TRUE(download());
        EXPECT_EQ(outcomes.back() == "failed", row.isFailure);
        EXPECT_FALSE(model->hasDownloadFacialPackage());
        EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(
            caches() + "/ZXKFDownload/U1/emotionTiger_360/emotionTiger_360.zip"));
        // From U1/emotionTiger_360, the entry "../../escaped.txt" would land directly in
        // ZXKFDownload. The next check looks one folder higher still.
        EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(caches() + "/ZXKFDownload/escaped.txt"));
        EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(caches() + "/escaped.txt"));
    }
}

}
