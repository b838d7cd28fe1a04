/*
 * Drives the shared image downloader against a local fake server and checks what its callback
 * reports: picture, error, cache source and completion. Each load appends to a vector owned by the
 * test, which then runs the loop until a report arrives. Downloader and transfer engine are shared
 * by the whole program, so the fixture resets them around each test; otherwise a picture cached by
 * one test could answer a load in the next.
 */
#include "platform/ui/WebImageDownloader.h"

#include "platform/core/Encoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The defaults describe a report that came from no cache and is not final, so a test may fill in
// just the first fields.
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
    // The shared clients are cleared before the server stops, so that no load is still under way
    // when its server goes.
    void TearDown() override
    {
        WebImageDownloader::shared().resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        backEnd.stop();
    }

    // The callback keeps a reference to the vector, so the vector has to live until the load has
    // reported or been cancelled. The returned operation is needed only for cancelling; dropping
    // it does not stop the load.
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
    // A load from the network never reports inside the call itself, so the caller can finish its
    // own setup first.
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
    // The request must have reached the server before the cancel, or the test would cover only a
    // load that never started.
    ASSERT_TRUE(backEnd.waitForRequests(1));
    operation->cancel();
    EXPECT_EQ(WebImageDownloader::shared().runningLoadCount(), 0u);

    // A later load ends after the cancelled reply would have arrived.
    backEnd.route("GET", "/after.png", FakeReply { .contentType = "image/png", .body = png, .delayMilliseconds = 200 });
    std::vector<Report> later;
    load(backEnd.baseURL() + "/after.png", later);
    // This reply takes 200 ms and was asked for after the slow one of 100 ms, so once it is in, a
    // stray report would have had its chance to show.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !later.empty(); }));
    EXPECT_TRUE(cancelled.empty());
    EXPECT_FALSE(WebImageDownloader::shared().cachedImageForURL(backEnd.baseURL() + "/slow.png"));
}

TEST_F(WebImageDownloaderTest, FailuresKeepTheirKind)
{
    backEnd.route("GET", "/page.html", FakeReply { .contentType = "text/html", .body = "<html></html>" });
    // Only a status error carries a code, here the 404 for a path with no route. The other kinds
    // leave it at 0.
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
        // A failure is reported exactly once and, as checked below, leaves nothing in the cache
        // that a later load could take for a picture.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].image);
        ASSERT_TRUE(reports[0].error);
        EXPECT_EQ(reports[0].error->kind, each.kind);
        EXPECT_EQ(reports[0].error->code, each.code);
        EXPECT_FALSE(WebImageDownloader::shared().cachedImageForURL(each.URL));
    }
}

}

TEST_F(WebImageDownloaderTest, TheMemoryCacheKeepsItsPicturesWithinItsBytes)
{
    // Noise, so that the PNG stays about as large as its pixels: some 1.9 MB a picture, a few of which pass the bytes
    // the cache keeps long before its count.
    Bitmap pixels(700, 700);
    // A fixed seed gives the same noise, and so the same PNG size, on every run. The unsigned
    // product may overflow; it wraps round by definition.
    unsigned seed = 7;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            pixels.setPixel(x, y, RGBA { uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24), 255 });
        }
    }
    auto big = pixels.pngData();
    ASSERT_GT(big.size(), 1u << 20);
    // Two more than fit, so exactly the first two have to go. If 5 fitted, 7 would be loaded, 0
    // and 1 dropped and 2 to 6 kept.
    size_t count = WebImageDownloader::memoryCacheByteLimit / big.size() + 2;
    // The count has to stay below the cache's limit on the number of pictures, or that limit could
    // do the dropping and the byte limit would go untested.
    ASSERT_LT(count, WebImageDownloader::memoryCacheLimit);
    for (size_t index = 0; index < count; ++index)
        backEnd.route(
            "GET", "/big" + std::to_string(index) + ".png", FakeReply { .contentType = "image/png", .body = big });
    auto URL = [&](size_t index) { return backEnd.baseURL() + "/big" + std::to_string(index) + ".png"; };
    for (size_t index = 0; index < count; ++index) {
        std::vector<Report> reports;
        load(URL(index), reports);
        // Waiting for each picture before asking for the next makes the order in the cache the
        // order of the index.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !reports.empty(); }));
        ASSERT_TRUE(reports[0].image) << index;
    }
    auto& downloader = WebImageDownloader::shared();
    size_t kept = 0;
    for (size_t index = 0; index < count; ++index)
        kept += downloader.cachedImageForURL(URL(index)) ? 1 : 0;
    EXPECT_EQ(kept, WebImageDownloader::memoryCacheByteLimit / big.size());
    // The oldest went first; the newest stay.
    EXPECT_FALSE(downloader.cachedImageForURL(URL(0)));
    EXPECT_FALSE(downloader.cachedImageForURL(URL(1)));
    EXPECT_TRUE(downloader.cachedImageForURL(URL(count - 1)));
    EXPECT_TRUE(downloader.cachedImageForURL(URL(2)));

    // A picture loaded again counts as the newest: the next one to go is the one after it.
    std::vector<Report> again;
    // Picture 2 is the oldest one left at this point. The refresh option fetches it anew although
    // it is cached, which moves it to the newest place.
    WebImageDownloader::shared().downloadImageWithURL(URL(2), ImageLoadOptionRefreshCached,
        [&](const Ref<UIImage>& image, const std::optional<Error>&, ImageCacheType, bool, const std::string&) {
            again.push_back({ image, std::nullopt });
        });
    ASSERT_TRUE(TestSupport::runUntil([&] { return !again.empty(); }));
    backEnd.route("GET", "/last.png", FakeReply { .contentType = "image/png", .body = big });
    std::vector<Report> last;
    // The cache is full, so this picture pushes one out. Without the refresh that would be picture
    // 2; now it is picture 3.
    load(backEnd.baseURL() + "/last.png", last);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !last.empty(); }));
    EXPECT_TRUE(downloader.cachedImageForURL(URL(2)));
    EXPECT_FALSE(downloader.cachedImageForURL(URL(3)));
    EXPECT_TRUE(downloader.cachedImageForURL(backEnd.baseURL() + "/last.png"));
}
