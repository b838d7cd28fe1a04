#include "platform/ui/WebImageDownloader.h"

#include "platform/core/Encoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Report {
    Ref<UIImage> image;
    std::optional<Error> error;
    ImageCacheType cacheType { ImageCacheType::None };
    bool finished { false };
};

class WebImageDownloaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        WebImageDownloader::shared().resetForTesting();
        ASSERT_TRUE(backEnd.start());
        png = *Encoding::base64Decode(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
        backEnd.route("GET", "/dot.png", FakeReply { .contentType = "image/png", .body = png });
    }
    void TearDown() override
    {
        WebImageDownloader::shared().resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        backEnd.stop();
    }

    Ref<ImageLoadOperation> load(const std::string& URL, std::vector<Report>& reports)
    {
        return WebImageDownloader::shared().downloadImageWithURL(URL, ImageLoadOptionNone,
            [&reports](const Ref<UIImage>& image, const std::optional<Error>& error, ImageCacheType cacheType,
                bool finished, const std::string&) {
                reports.push_back({ image, error, cacheType, finished });
            });
    }

    FakeBackEnd backEnd;
    std::string png;
};

TEST_F(WebImageDownloaderTest, LoadsAnImageAndServesItAgainFromMemory)
{
    std::vector<Report> reports;
    load(backEnd.baseURL() + "/dot.png", reports);
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(TestSupport::runUntil([&] { return !reports.empty(); }));
    ASSERT_TRUE(reports[0].image);
    EXPECT_EQ(reports[0].image->size(), CGSizeMake(1, 1));
    EXPECT_FALSE(reports[0].error);
    EXPECT_EQ(reports[0].cacheType, ImageCacheType::None);
    EXPECT_TRUE(reports[0].finished);
    EXPECT_EQ(backEnd.requests().at(0).header("Accept"), "image/*");

    // The second load reports within the call, without a request.
    load(backEnd.baseURL() + "/dot.png", reports);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].image, reports[0].image);
    EXPECT_EQ(reports[1].cacheType, ImageCacheType::Memory);
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(WebImageDownloaderTest, CancelledLoadNeverReports)
{
    backEnd.route("GET", "/slow.png", FakeReply { .contentType = "image/png", .body = png, .delayMilliseconds = 100 });
    std::vector<Report> cancelled;
    auto operation = load(backEnd.baseURL() + "/slow.png", cancelled);
    ASSERT_TRUE(backEnd.waitForRequests(1));
    operation->cancel();
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);

    // A later load ends after the cancelled reply would have arrived.
    backEnd.route("GET", "/after.png", FakeReply { .contentType = "image/png", .body = png, .delayMilliseconds = 200 });
    std::vector<Report> later;
    load(backEnd.baseURL() + "/after.png", later);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !later.empty(); }));
    EXPECT_TRUE(cancelled.empty());
    EXPECT_FALSE(WebImageDownloader::shared().cachedImageForURL(backEnd.baseURL() + "/slow.png"));
}

TEST_F(WebImageDownloaderTest, FailuresKeepTheirKind)
{
    backEnd.route("GET", "/page.html", FakeReply { .contentType = "text/html", .body = "<html></html>" });
    struct Case {
        std::string URL;
        ErrorKind kind;
        int code;
    } cases[] = {
        { backEnd.baseURL() + "/missing.png", ErrorKind::HttpStatus, 404 },
        { backEnd.baseURL() + "/page.html", ErrorKind::BadReply, 0 },
        { "ftp://127.0.0.1/dot.png", ErrorKind::InvalidInput, 0 },
        { "", ErrorKind::InvalidInput, 0 },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.URL);
        std::vector<Report> reports;
        load(each.URL, reports);
        ASSERT_TRUE(TestSupport::runUntil([&] { return !reports.empty(); }));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].image);
        ASSERT_TRUE(reports[0].error);
        EXPECT_EQ(reports[0].error->kind, each.kind);
        EXPECT_EQ(reports[0].error->code, each.code);
        EXPECT_FALSE(WebImageDownloader::shared().cachedImageForURL(each.URL));
    }
}

}
