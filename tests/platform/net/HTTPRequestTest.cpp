#include "platform/net/HTTPRequest.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Sandbox.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/ParsedURL.h"
#include "tests/platform/net/LoopbackTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace {

// Collects what a request tells its delegates, in order, noting whether each call came on the main thread.
class RecordingDelegate final : public HTTPRequestDelegate {
public:
    void request(HTTPRequest&, const HTTPHeaders& headers) override
    {
        note("head " + headers.value("Content-Length").value_or("-"));
    }
    void request(HTTPRequest&, long long bytes) override
    {
        progressBytes += bytes;
        isAllOnMainThread = isAllOnMainThread && NSRunLoop::isMainThread();
        if (onProgress)
            onProgress();
    }
    void request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies) override
    {
        std::string names;
        for (const auto& cookie : cookies)
            names += " " + cookie->name() + "=" + cookie->value();
        note("cookies" + names);
    }
    void requestFinished(HTTPRequest& request) override
    {
        note("finished " + std::to_string(request.responseStatusCode()));
        ++endings;
    }
    void requestFailed(HTTPRequest& request) override
    {
        note("failed " + (request.error() ? errorKindName(request.error()->kind) : std::string("?")));
        ++endings;
    }

    std::vector<std::string> log;
    long long progressBytes { 0 };
    std::function<void()> onProgress;
    int endings { 0 };
    bool isAllOnMainThread { true };

private:
    void note(std::string entry)
    {
        isAllOnMainThread = isAllOnMainThread && NSRunLoop::isMainThread();
        log.push_back(std::move(entry));
    }
};

Ref<NSHTTPCookie> makeCookie(
    const std::string& name, const std::string& value, const std::string& domain, bool isSecure = false)
{
    Json properties = { { "Name", name }, { "Value", value }, { "Domain", domain }, { "Path", "/" } };
    if (isSecure)
        properties["Secure"] = "TRUE";
    return NSHTTPCookie::cookieWithProperties(properties);
}

}

class HTTPRequestTest : public LoopbackTest {
protected:
    Ref<HTTPRequest> makeRequest(const std::string& path)
    {
        auto request = HTTPRequest::requestWithURL(url(path));
        request->delegate = delegate;
        request->downloadProgressDelegate = delegate;
        return request;
    }
    bool waitForEnd(int endings = 1)
    {
        return TestSupport::runUntil([&] { return delegate->endings >= endings; });
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(HTTPRequestTest, FormPostSendsWhatItReadsBackBeforeTheStart)
{
    backEnd.route("POST", "/mobile/a.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto request = makeRequest("/mobile/a.jsp");
    request->requestMethod = "POST";
    request->userAgentString = "TuloTest/1.0";
    request->addRequestHeader("gparams", R"({"network":"WIFI"})");
    request->addRequestHeader("tsp", "1767225600-1");
    request->addPostValue("sn", "0123abcd");
    request->addPostValue("body", "{\n  \"q\" : \"a&b=c+d #e 手机\"\n}");
    request->buildRequestHeaders();
    auto builtBody = request->postBody();
    auto builtHeaders = request->requestHeaders();

    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());

    ASSERT_EQ(backEnd.requestCount(), 1u);
    auto received = backEnd.requests().front();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/mobile/a.jsp");
    EXPECT_EQ(received.body, builtBody);
    EXPECT_EQ(received.formFields,
        (RecordedRequest::Fields { { "sn", "0123abcd" }, { "body", "{\n  \"q\" : \"a&b=c+d #e 手机\"\n}" } }));
    for (const auto& [name, value] : builtHeaders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(received.header(name), value);
    }
    EXPECT_EQ(received.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(received.header("User-Agent"), "TuloTest/1.0");
    EXPECT_EQ(received.header("gparams"), R"({"network":"WIFI"})");
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "cookies", "head 17", "finished 200" }));
    EXPECT_EQ(request->responseData(), R"({"isSuccess":"Y"})");
    EXPECT_EQ(request->responseHeaders().value("Content-Type"), "application/json");
    EXPECT_TRUE(delegate->isAllOnMainThread);
}

TEST_F(HTTPRequestTest, MultipartUploadCarriesFilesAndFields)
{
    backEnd.route("POST", "/upload.jsp", FakeReply { .body = "{}" });
    auto path = Sandbox::tmpPath() + "/photo.png";
    std::string png("\x89PNG\r\n\x1a\n\0\1", 10);
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(path, png));

    auto request = makeRequest("/upload.jsp");
    request->addPostValue("type", "png");
    request->addFile(path, "file");
    request->addData("abc", "note.txt", "", "extra");
    request->addRequestHeader("Content-Type", "application/json; charset=utf-8");
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());

    auto received = backEnd.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(
        received.header("Content-Type").value_or("").rfind("multipart/form-data; charset=utf-8; boundary=", 0), 0u);
    EXPECT_EQ(received.formFields, (RecordedRequest::Fields { { "type", "png" } }));
    ASSERT_EQ(received.files.size(), 2u);
    EXPECT_EQ(received.files[0].name, "file");
    EXPECT_EQ(received.files[0].fileName, "photo.png");
    EXPECT_EQ(received.files[0].contentType, "image/png");
    EXPECT_EQ(received.files[0].data, png);
    EXPECT_EQ(received.files[1].fileName, "note.txt");
    EXPECT_EQ(received.files[1].contentType, "text/plain");
    EXPECT_EQ(received.files[1].data, "abc");
}

TEST_F(HTTPRequestTest, UnreadableUploadFileFailsWithoutSending)
{
    auto request = makeRequest("/upload.jsp");
    request->addFile(Sandbox::tmpPath() + "/missing.png", "file");
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "failed Io" }));
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(HTTPRequestTest, RawBodyGoesAsItIs)
{
    backEnd.route("POST", "/virtual", FakeReply { .status = 500, .body = "oops" });
    auto request = makeRequest("/virtual");
    request->requestMethod = "POST";
    request->addRequestHeader("Content-Type", "application/json; charset=utf-8");
    request->appendPostData(R"({"a":1})");
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());

    auto received = backEnd.requests().at(0);
    EXPECT_EQ(received.body, R"({"a":1})");
    EXPECT_EQ(received.header("Content-Type"), "application/json; charset=utf-8");
    // Any reply is a finished request; the status tells the rest.
    EXPECT_EQ(delegate->log.back(), "finished 500");
    EXPECT_EQ(request->responseData(), "oops");
}

TEST_F(HTTPRequestTest, RequestCookiesGoOnlyWhereTheyBelong)
{
    backEnd.route("GET", "/a", FakeReply {});
    auto request = makeRequest("/a");
    request->useCookiePersistence = false;
    request->requestCookies = {
        makeCookie("SCN", "session", "127.0.0.1"),
        makeCookie("OTHER", "x", ".elsewhere.test"),
        makeCookie("SECURE", "y", "127.0.0.1", true),
        makeCookie("DYN_USER_CONFIRM", "z", "127.0.0.1"),
    };
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(makeCookie("STORED", "s", "127.0.0.1"));
    request->buildRequestHeaders();
    EXPECT_EQ(request->requestHeaders().value("Cookie"), "SCN=session; DYN_USER_CONFIRM=z");
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(backEnd.requests().at(0).cookies,
        (RecordedRequest::Fields { { "SCN", "session" }, { "DYN_USER_CONFIRM", "z" } }));
}

TEST_F(HTTPRequestTest, ACookieIsCheckedAgainstTheURLTheRequestHasWhenItsHeadIsBuilt)
{
    auto request = makeRequest("/a");
    request->useCookiePersistence = false;
    request->requestCookies = { makeCookie("SCN", "session", "127.0.0.1") };
    ASSERT_NE(request->parsedURL(), nullptr);
    EXPECT_EQ(request->parsedURL()->host, "127.0.0.1");
    request->url = "http://elsewhere.test/a";
    request->buildRequestHeaders();
    EXPECT_FALSE(request->requestHeaders().contains("Cookie"));
    request->url = "not a URL";
    EXPECT_EQ(request->parsedURL(), nullptr);
}

// The transfer reads the URL's scheme and host from the request's own parse: a parse of an earlier URL must never
// stand for the one that goes out.
TEST_F(HTTPRequestTest, ATransferGoesWhereTheURLSaysWhenItStartsNotWhereItsLastParseSaid)
{
    backEnd.route("GET", "/a", FakeReply { .body = "reached" });
    auto reached = makeRequest("/a");
    reached->url = "ftp://127.0.0.1/a";
    ASSERT_NE(reached->parsedURL(), nullptr);
    reached->url = url("/a");
    reached->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(reached->responseData(), "reached");

    auto refused = makeRequest("/a");
    ASSERT_NE(refused->parsedURL(), nullptr);
    refused->url = "file:///etc/passwd";
    refused->startAsynchronous();
    ASSERT_TRUE(waitForEnd(2));
    ASSERT_TRUE(refused->error());
    EXPECT_EQ(refused->error()->kind, ErrorKind::InvalidInput);
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(HTTPRequestTest, SecureCookiesTravelOnlyOverHTTPS)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    for (auto* server : { &secure, &backEnd })
        server->route("GET", "/a", FakeReply {});
    for (const auto& base : { secure.baseURL(), backEnd.baseURL() }) {
        auto request = HTTPRequest::requestWithURL(base + "/a");
        request->delegate = delegate;
        request->requestCookies = { makeCookie("SCN", "s", "127.0.0.1", true), makeCookie("PLAIN", "p", "127.0.0.1") };
        request->startAsynchronous();
    }
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(secure.requests().at(0).cookies, (RecordedRequest::Fields { { "SCN", "s" }, { "PLAIN", "p" } }));
    EXPECT_EQ(backEnd.requests().at(0).cookies, (RecordedRequest::Fields { { "PLAIN", "p" } }));
}

TEST_F(HTTPRequestTest, SharedStorageFollowsRepliesOnlyWhenPersistenceIsOn)
{
    backEnd.route("GET", "/login",
        FakeReply { .setCookies = { "SCN=abc123; Path=/", "DYN_USER_ID=42; Path=/; HttpOnly" }, .body = "{}" });
    backEnd.route("GET", "/next", FakeReply { .body = "{}" });

    auto login = makeRequest("/login");
    login->startAsynchronous();
    ASSERT_TRUE(waitForEnd(1));
    EXPECT_EQ(delegate->log.front(), "cookies SCN=abc123 DYN_USER_ID=42");
    EXPECT_EQ(login->responseCookies().size(), 2u);

    auto next = makeRequest("/next");
    next->startAsynchronous();
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(
        backEnd.requests().at(1).cookies, (RecordedRequest::Fields { { "SCN", "abc123" }, { "DYN_USER_ID", "42" } }));

    // With persistence off the storage is neither read nor fed; the delegate still hears of the cookies.
    NSHTTPCookieStorage::resetForTesting();
    auto isolated = makeRequest("/login");
    isolated->useCookiePersistence = false;
    isolated->startAsynchronous();
    ASSERT_TRUE(waitForEnd(3));
    EXPECT_TRUE(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty());
    EXPECT_EQ(delegate->log[delegate->log.size() - 3], "cookies SCN=abc123 DYN_USER_ID=42");
}

TEST_F(HTTPRequestTest, RedirectHopsKeepTheCookiesTheySet)
{
    backEnd.route("POST", "/account/login",
        FakeReply { .status = 302,
            .headers = { { "Location", "/account/home" } },
            .setCookies = { "SCN=session-from-the-hop; Path=/account" },
            .body = "" });
    backEnd.route("GET", "/account/home", FakeReply { .setCookies = { "seen=1" }, .body = "{}" });
    auto login = makeRequest("/account/login");
    login->requestMethod = "POST";
    login->addPostValue("user", "a");
    login->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log,
        (std::vector<std::string> { "cookies SCN=session-from-the-hop", "cookies seen=1", "head 2", "finished 200" }));
    auto stored = NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(url("/account/orders"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->name(), "SCN");
    EXPECT_EQ(stored[0]->path(), "/account");

    // The same through a synchronous start.
    delegate->log.clear();
    NSHTTPCookieStorage::resetForTesting();
    auto again = makeRequest("/account/login");
    again->requestMethod = "POST";
    again->startSynchronous();
    EXPECT_EQ(delegate->log.front(), "cookies SCN=session-from-the-hop");
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(url("/account/x")).size(), 2u);
}

TEST_F(HTTPRequestTest, HTTPSIsNeverFollowedToHTTP)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    backEnd.route("GET", "/plain", FakeReply { .body = "{}" });
    secure.route("GET", "/to-plain", FakeReply { .status = 302, .headers = { { "Location", url("/plain") } } });
    secure.route("GET", "/to-secure", FakeReply { .status = 301, .headers = { { "Location", "/done" } } });
    secure.route("GET", "/done", FakeReply { .body = "{}" });

    auto request = HTTPRequest::requestWithURL(secure.baseURL() + "/to-plain");
    request->delegate = delegate;
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(delegate->log.back().starts_with("failed ")) << delegate->log.back();
    EXPECT_EQ(backEnd.requestCount(), 0u);

    auto staying = HTTPRequest::requestWithURL(secure.baseURL() + "/to-secure");
    staying->delegate = delegate;
    staying->startAsynchronous();
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(delegate->log.back(), "finished 200");
}

TEST_F(HTTPRequestTest, TimeOutFollowsThePlatformClock)
{
    backEnd.route("GET", "/slow", FakeReply { .body = "{}", .delayMilliseconds = 3000 });
    auto request = makeRequest("/slow");
    request->timeOutSeconds = 10;
    request->startAsynchronous();
    ASSERT_TRUE(backEnd.waitForRequests(1));

    Clock::advance(9.5);
    EXPECT_FALSE(TestSupport::runUntil([&] { return delegate->endings > 0; }, 0.1));
    Clock::advance(1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "failed TimedOut" }));
}

TEST_F(HTTPRequestTest, DroppedConnectionFailsAsTransport)
{
    backEnd.route("GET", "/drop", FakeReply { .body = "never sent", .dropsConnection = true });
    auto request = makeRequest("/drop");
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log.back(), "failed Transport");
}

TEST_F(HTTPRequestTest, AReplyPastTheLimitFailsAsTransportAndOneAtItArrives)
{
    NSBundle::mainBundle()->setSettingForTesting("HTTPTransferEngine.maximumReplyBytes", 1000);
    backEnd.route("GET", "/fits", FakeReply { .body = std::string(1000, 'x') });
    backEnd.route("GET", "/large", FakeReply { .body = std::string(1001, 'x') });
    auto fits = makeRequest("/fits");
    fits->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(fits->responseData().size(), 1000u);
    auto large = makeRequest("/large");
    large->startAsynchronous();
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(delegate->log.back(), "failed Transport");
    EXPECT_TRUE(large->responseData().empty());
    // Waited for in place, the same.
    auto waited = HTTPRequest::requestWithURL(url("/large"));
    waited->startSynchronous();
    ASSERT_TRUE(waited->error());
    EXPECT_EQ(errorKindName(waited->error()->kind), "Transport");
}

TEST_F(HTTPRequestTest, ARequestLeftAloneLivesToItsEndAndNoLonger)
{
    backEnd.route("GET", "/alone", FakeReply { .body = "{}", .delayMilliseconds = 50 });
    auto request = makeRequest("/alone");
    WeakRef<HTTPRequest> weakRequest = request;
    request->startAsynchronous();
    request = nullptr;
    EXPECT_FALSE(weakRequest.expired());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "cookies", "head 2", "finished 200" }));
    EXPECT_TRUE(weakRequest.expired());
}

TEST_F(HTTPRequestTest, AHeaderMadeForTheRequestReplacesEveryFieldOfItsNameAtTheFirstsPlace)
{
    auto request = makeRequest("/fields");
    request->addRequestHeader("X-First", "one");
    request->addRequestHeader("X-Made", std::string("a value made for this field alone"));
    request->addRequestHeader("X-Last", "two");
    request->addRequestHeader("x-made", std::string("its replacement, made for it too"));
    EXPECT_EQ(request->requestHeaders().fields(),
        (std::vector<HTTPHeaders::Field> {
            { "X-First", "one" }, { "X-Made", "its replacement, made for it too" }, { "X-Last", "two" } }));
}

TEST_F(HTTPRequestTest, CancelledRequestCallsNothingAndIsReleased)
{
    std::promise<void> release;
    auto released = release.get_future().share();
    backEnd.route("GET", "/held", [released](const RecordedRequest&) {
        released.wait_for(std::chrono::seconds(5));
        return FakeReply { .body = "{}" };
    });
    backEnd.route("GET", "/quick", FakeReply { .body = "{}", .delayMilliseconds = 100 });

    auto request = makeRequest("/held");
    WeakRef<HTTPRequest> weakRequest = request;
    request->startAsynchronous();
    ASSERT_TRUE(backEnd.waitForRequests(1));
    request->clearDelegatesAndCancel();
    EXPECT_TRUE(request->isCancelled());
    request = nullptr;
    EXPECT_TRUE(weakRequest.expired());
    release.set_value();

    // The held reply goes out before this later one; the cancelled request still says nothing.
    auto quick = makeRequest("/quick");
    quick->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "cookies", "head 2", "finished 200" }));
    // On a busy machine the server may send the held reply after the quick one; the cancelled transfer is let go
    // once its reply has ended, without a word to anyone.
    EXPECT_TRUE(TestSupport::runUntil([] { return HTTPTransferEngine::shared().activeTransferCount() == 0; }));
    EXPECT_EQ(delegate->log.size(), 3u);
}

TEST_F(HTTPRequestTest, SynchronousStartKeepsTheMainLoopTurningAndWorksOffMain)
{
    backEnd.route("POST", "/sync", FakeReply { .body = R"({"ok":1})", .delayMilliseconds = 50 });
    bool didMainBlockRun = false;
    DispatchQueue::main()->async([&] { didMainBlockRun = true; });
    auto request = makeRequest("/sync");
    request->addPostValue("body", "{}");
    request->startSynchronous();
    EXPECT_TRUE(didMainBlockRun);
    EXPECT_EQ(delegate->log.back(), "finished 200");
    EXPECT_EQ(request->responseData(), R"({"ok":1})");

    auto background = std::make_shared<RecordingDelegate>();
    auto offMain = HTTPRequest::requestWithURL(url("/sync"));
    offMain->delegate = background;
    offMain->addPostValue("body", "{}");
    std::thread([offMain] { offMain->startSynchronous(); }).join();
    EXPECT_EQ(background->log.back(), "finished 200");
    EXPECT_FALSE(background->isAllOnMainThread);
}

TEST_F(HTTPRequestTest, DownloadResumesFromTheBytesAlreadyThere)
{
    const std::string whole = "HELLO WORLD";
    backEnd.route("GET", "/file.zip", [whole](const RecordedRequest& request) {
        auto range = request.header("Range");
        if (range != "bytes=6-")
            return FakeReply { .contentType = "application/zip", .body = whole };
        return FakeReply { .status = 206,
            .headers = { { "Content-Range", "bytes 6-10/11" } },
            .contentType = "application/zip",
            .body = whole.substr(6) };
    });
    auto destination = Sandbox::documentsPath() + "/file.zip";
    auto temporary = Sandbox::tmpPath() + "/file.zip.part";
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(temporary, "HELLO "));

    auto request = makeRequest("/file.zip");
    request->downloadDestinationPath = destination;
    request->temporaryFileDownloadPath = temporary;
    request->allowResumeForFileDownloads = true;
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(backEnd.requests().at(0).header("Range"), "bytes=6-");
    EXPECT_EQ(request->partialDownloadSize(), 6);
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "cookies", "head 5", "finished 206" }));
    EXPECT_EQ(delegate->progressBytes, 5);
    EXPECT_EQ(FileIO::readFile(destination), whole);
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(temporary));
    EXPECT_TRUE(request->responseData().empty());

    // Without resume the partial file is ignored and the whole file comes again.
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(temporary, "HELLO "));
    auto fresh = makeRequest("/file.zip");
    fresh->downloadDestinationPath = destination;
    fresh->temporaryFileDownloadPath = temporary;
    fresh->startAsynchronous();
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(backEnd.requests().at(1).header("Range"), std::nullopt);
    EXPECT_EQ(FileIO::readFile(destination), whole);
}

TEST_F(HTTPRequestTest, DownloadThatCannotBeMovedIntoPlaceKeepsTheFileItWouldReplace)
{
    backEnd.route("GET", "/kept.zip", FakeReply { .contentType = "application/zip", .body = "NEW" });
    auto destination = Sandbox::documentsPath() + "/kept.zip";
    auto temporary = Sandbox::tmpPath() + "/kept.zip.part";
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(destination, "OLD"));
    // The downloaded bytes go missing before they can be moved over the kept file (a cleaner, a full disk).
    delegate->onProgress = [temporary] { std::filesystem::remove(temporary); };
    auto request = makeRequest("/kept.zip");
    request->downloadDestinationPath = destination;
    request->temporaryFileDownloadPath = temporary;
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log.back(), "failed Io");
    EXPECT_EQ(FileIO::readFile(destination), "OLD");
}

TEST_F(HTTPRequestTest, FailedDownloadKeepsThePartialFileForLater)
{
    backEnd.route("GET", "/missing.zip", FakeReply { .status = 404, .body = "no" });
    auto destination = Sandbox::documentsPath() + "/missing.zip";
    auto temporary = Sandbox::tmpPath() + "/missing.zip.part";
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(temporary, "PART"));
    auto request = makeRequest("/missing.zip");
    request->downloadDestinationPath = destination;
    request->temporaryFileDownloadPath = temporary;
    request->allowResumeForFileDownloads = true;
    request->startAsynchronous();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->log.back(), "finished 404");
    EXPECT_EQ(request->responseData(), "no");
    EXPECT_EQ(FileIO::readFile(temporary), "PART");
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(destination));
}

// A URL read a moment before is answered from what was read, on any thread: never another URL's reading, never a
// reading for text that is no URL, and the same reading again for the same text.
TEST(ParsedURL, ReadingsKeptForAgainAreEachTheirOwnURLs)
{
    auto readAll = [](int thread) {
        for (int round = 0; round < 3; ++round) {
            for (int index = 0; index < 50; ++index) {
                auto text = "https://h" + std::to_string(index % 7) + ".example/p/" + std::to_string(index) + "?t="
                    + std::to_string(thread);
                auto url = ParsedURL::shared(text);
                ASSERT_TRUE(url) << text;
                EXPECT_EQ(url->host, "h" + std::to_string(index % 7) + ".example");
                EXPECT_EQ(url->path, "/p/" + std::to_string(index));
                EXPECT_EQ(url->query, "t=" + std::to_string(thread));
                EXPECT_EQ(ParsedURL::shared("h.example/p/" + std::to_string(index)), nullptr);
            }
        }
    };
    std::thread other(readAll, 1);
    readAll(2);
    other.join();
    auto first = ParsedURL::shared("https://again.example/a");
    EXPECT_EQ(ParsedURL::shared("https://again.example/a"), first);
    EXPECT_EQ(ParsedURL::parse("https://again.example/a")->path, "/a");
}
