/*
 * Drives a picture cache installed as the shared NSURLCache, partly through real loads from a
 * local fake server and partly by calling its store and lookup methods directly. A stored picture
 * is a real file in a folder, so the tests also damage, age or delete files and then ask the cache
 * again. The fixture starts the server before the cache is shared, and teardown resets the shared
 * cache and the transfer engine before the server stops.
 */
#include "src/network/TLCURLCache.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSURLConnection.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/FileDamage.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

class TLCURLCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(backEnd.start());
        // NSURLConnection finds the cache only through this shared slot. The tests that call cache
        // directly would work without it; those that count server requests would not.
        NSURLCache::setSharedURLCache(cache);
    }
    void TearDown() override
    {
        NSURLCache::resetForTesting();
        HTTPTransferEngine::shared().resetForTesting();
        backEnd.stop();
    }

    static NSURLRequest request(const std::string& url, const std::string& method = "GET")
    {
        NSURLRequest request;
        request.URL = url;
        request.HTTPMethod = method;
        return request;
    }
    // A picture's bytes; each size gives other bytes.
    static std::string picture(double side)
    {
        // Real PNG data is needed because the cache refuses a 200 reply whose body is no picture.
        // The colour is fixed and the side varies, so comparing bytes tells which of several
        // stores a lookup returned.
        return UIImagePNGRepresentation(*UIImage::imageWithColor(UIColor::redColor(), CGSize { side, side }));
    }
    // Only the status and the body are filled in, without headers or a MIME type, so whether such
    // a reply is kept must follow from the status, the body and the request.
    static NSCachedURLResponse reply(int status, const std::string& data)
    {
        NSCachedURLResponse cached;
        cached.response.statusCode = status;
        cached.data = data;
        return cached;
    }
    std::string fileFor(const std::string& key) const
    {
        // Works out the path independently of getCachedFileName, as the MD5 of the key inside the
        // image folder, so a change to the naming rule shows up as a failed read.
        return cache->strWebImagePath() + "/" + TLBCommonCrypto::md5Encrypt(key).value_or("");
    }

    FakeBackEnd backEnd;
    Ref<TLCURLCache> cache = std::make_shared<TLCURLCache>();
};

}

TEST_F(TLCURLCacheTest, APictureFetchedOnceIsServedFromItsFile)
{
    backEnd.route("GET", "/img/a.PNG", FakeReply { .contentType = "image/png", .body = picture(2) });
    auto url = backEnd.baseURL() + "/img/a.PNG";

    auto first = NSURLConnection::sendSynchronousRequest(request(url));
    ASSERT_TRUE(first.ok());
    NSHTTPURLResponse response;
    auto second = NSURLConnection::sendSynchronousRequest(request(url), &response);
    ASSERT_TRUE(second.ok());

    EXPECT_EQ(*second, picture(2));
    // The server said "image/png", yet the hit reports "image/PNG": the type of a cached reply is
    // built from the URL's extension as it is written, not from the stored header.
    EXPECT_EQ(response.MIMEType, "image/PNG");
    // Two loads and one request show that the second load never reached the server; equal bytes
    // alone would not prove that.
    EXPECT_EQ(backEnd.requestCount(), 1u);
    EXPECT_EQ(cache->strWebImagePath(), TLBTool::getFilePathWithTuloCaches() + "/ImageCache");
    // The key is spelled out as scheme, host, port and path, so the file name must cover all four.
    // It is built at run time because the port comes from the running server.
    EXPECT_EQ(
        FileIO::readFile(fileFor("http://127.0.0.1:" + std::to_string(backEnd.port()) + "/img/a.PNG")), picture(2));
}

TEST_F(TLCURLCacheTest, OnlySuccessfulGetsOfPicturesAreKept)
{
    backEnd.route("GET", "/missing.png", FakeReply { .status = 404, .contentType = "image/png", .body = "gone" });
    backEnd.route("GET", "/a.png", FakeReply { .contentType = "image/png", .body = picture(1) });
    backEnd.route("GET", "/page.html", FakeReply { .contentType = "text/html", .body = "<p>" });
    // Each path is loaded twice in a row, so a kept reply would turn its second load into a hit
    // and bring the count below 6. "/a.png?v=2" returns a valid picture with status 200, which
    // leaves the query as the reason it is not kept. A 404 still counts as ok() here, since a
    // reply did arrive.
    for (const char* path : { "/missing.png", "/missing.png", "/a.png?v=2", "/a.png?v=2", "/page.html", "/page.html" })
        ASSERT_TRUE(NSURLConnection::sendSynchronousRequest(request(backEnd.baseURL() + path)).ok()) << path;
    // None was kept, so every load went to the network.
    EXPECT_EQ(backEnd.requestCount(), 6u);

    struct Case {
        const char* method;
        const char* url;
        int status;
        bool isKept;
    };
    // Every row stores the same valid picture, so only the status, the method or the URL's
    // extension can decide. The ".GIF" row holds PNG bytes and is kept: upper case is accepted,
    // and the extension need not match the picture's format.
    const Case cases[] = {
        { "GET", "http://img.tulo.example/p/1.jpg", 200, true },
        { "GET", "https://img.tulo.example/p/2.GIF", 203, true },
        { "GET", "http://img.tulo.example/p/3.png", 500, false },
        { "GET", "http://img.tulo.example/p/4.png", 304, false },
        { "POST", "http://img.tulo.example/p/5.png", 200, false },
        { "GET", "http://img.tulo.example/p/6.txt", 200, false },
        { "GET", "http://img.tulo.example/p/7", 200, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        cache->storeCachedResponse(reply(testCase.status, picture(1)), request(testCase.url, testCase.method));
        // The lookup is a GET even for the POST row, so it asks whether the store left anything
        // behind rather than whether a POST can be looked up. Each row has its own URL and cannot
        // hit another row's file.
        EXPECT_EQ(cache->cachedResponseForRequest(request(testCase.url)).has_value(), testCase.isKept);
    }
}

// A body that is no picture is never kept, and a kept file found damaged is a miss that goes, so the next load
// fetches the picture again instead of serving the damage until the caches are cleared.
TEST_F(TLCURLCacheTest, EmptyOrDamagedPicturesAreNeitherKeptNorServed)
{
    auto url = std::string("http://img.tulo.example/p/1.png");
    auto file = cache->strWebImagePath() + "/" + cache->getCachedFileName(request(url));
    for (const char* body : { "", "<html>busy</html>" }) {
        SCOPED_TRACE(body);
        cache->storeCachedResponse(reply(200, body), request(url));
        // Looks for the file itself, because a lookup that merely refuses to serve a bad body
        // would hide that it had been written.
        EXPECT_FALSE(NSFileManager::defaultManager()->attributesOfItemAtPath(file));
    }
    for (auto damage : FileDamages::all()) {
        SCOPED_TRACE(FileDamages::nameOf(damage));
        cache->storeCachedResponse(reply(200, picture(3)), request(url));
        ASSERT_TRUE(FileDamages::apply(file, damage));
        // This lookup has a side effect the next line depends on: on finding the damage it deletes
        // the file as well as reporting a miss.
        EXPECT_FALSE(cache->cachedResponseForRequest(request(url)));
        EXPECT_FALSE(NSFileManager::defaultManager()->attributesOfItemAtPath(file));
        // An existing file is never overwritten, so getting picture(4) back proves that the
        // damaged file had really gone and its name was free again.
        cache->storeCachedResponse(reply(200, picture(4)), request(url));
        auto cached = cache->cachedResponseForRequest(request(url));
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->data, picture(4));
        // Frees the name for the next kind of damage; otherwise the next round's picture(3) would
        // not be written over the picture(4) left here.
        ASSERT_TRUE(NSFileManager::defaultManager()->removeItemAtPath(file));
    }
}

TEST_F(TLCURLCacheTest, SamePathOnAnotherHostIsAnotherFile)
{
    cache->storeCachedResponse(reply(200, picture(1)), request("http://a.tulo.example/logo.png"));
    cache->storeCachedResponse(reply(200, picture(2)), request("http://b.tulo.example/logo.png"));
    cache->storeCachedResponse(reply(200, picture(3)), request("https://a.tulo.example/logo.png"));
    // The first store of a URL stays: a file is never overwritten.
    cache->storeCachedResponse(reply(200, picture(4)), request("http://a.tulo.example/logo.png"));

    // Turns a miss into the text "(none)", so a failed comparison prints what was found instead of
    // dereferencing an empty optional.
    auto lookup = [&](const std::string& url) {
        auto cached = cache->cachedResponseForRequest(request(url));
        return cached ? cached->data : std::string("(none)");
    };
    EXPECT_EQ(lookup("http://a.tulo.example/logo.png"), picture(1));
    EXPECT_EQ(lookup("http://b.tulo.example/logo.png"), picture(2));
    EXPECT_EQ(lookup("https://a.tulo.example/logo.png"), picture(3));
    EXPECT_EQ(lookup("http://a.tulo.example:8080/logo.png"), "(none)");
    // A URL with a fragment gets an empty file name, although the same URL without "#top" has a
    // stored file.
    EXPECT_EQ(cache->getCachedFileName(request("http://a.tulo.example/logo.png#top")), "");
}

TEST_F(TLCURLCacheTest, FilesOutliveRemoveAllAndTheFolderComesBack)
{
    auto url = "http://img.tulo.example/x.gif";
    cache->storeCachedResponse(reply(200, picture(1)), request(url));
    // This call leaves the files on disk; doRemoveAllCachedResponses, at the end of the test, is
    // the one that deletes the folder.
    cache->removeAllCachedResponses();
    EXPECT_TRUE(cache->cachedResponseForRequest(request(url)).has_value());

    ASSERT_TRUE(TLBTool::deleteTuloCachesManager());
    EXPECT_FALSE(cache->cachedResponseForRequest(request(url)).has_value());
    // The folder went with the caches above, so this store has to create it again before it can
    // write.
    cache->storeCachedResponse(reply(200, picture(2)), request(url));
    EXPECT_EQ(cache->cachedResponseForRequest(request(url))->data, picture(2));

    cache->doRemoveAllCachedResponses();
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(cache->strWebImagePath()));
}

TEST_F(TLCURLCacheTest, ClearingRemovesFilesAWeekOld)
{
    cache->storeCachedResponse(reply(200, picture(1)), request("http://img.tulo.example/old.png"));
    cache->storeCachedResponse(reply(200, picture(2)), request("http://img.tulo.example/new.png"));
    auto setAge = [&](const std::string& url, double seconds) {
        auto path = cache->strWebImagePath() + "/" + cache->getCachedFileName(request(url));
        // The file's time is set relative to the manual clock, which the cache reads as "now".
        double realNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // The shift is the wanted age seen from the manual clock, carried over to the file clock.
        // If the manual clock reads 1000, the real one 5000 and the age is 100, the shift is
        // -4100, and the file's time reads as 900 on the cache's scale.
        auto shift = std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
            std::chrono::duration<double>(Clock::now() - seconds - realNow));
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() + shift);
    };
    // A week is 604800 seconds: the old file is one second past it and the new one 800 seconds
    // short.
    setAge("http://img.tulo.example/old.png", 604801);
    setAge("http://img.tulo.example/new.png", 604000);

    cache->clearImageDiskCache();

    EXPECT_FALSE(cache->cachedResponseForRequest(request("http://img.tulo.example/old.png")).has_value());
    EXPECT_TRUE(cache->cachedResponseForRequest(request("http://img.tulo.example/new.png")).has_value());
}

TEST_F(TLCURLCacheTest, WritesStayInsideTheCachesFolder)
{
    // A refused write answers with an empty path. Both the folder name and the file name are
    // checked for climbing out, while an empty folder name is allowed and means the caches folder
    // itself.
    EXPECT_EQ(cache->writeFileToDirWithDirName("..", "x", "data"), "");
    EXPECT_EQ(cache->writeFileToDirWithDirName("ImageCache", "../../escape", "data"), "");
    EXPECT_EQ(cache->writeFileToDirWithDirName("", "note", "data"), TLBTool::getFilePathWithTuloCaches() + "/note");
}
