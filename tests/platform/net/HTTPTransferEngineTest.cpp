#include "platform/net/HTTPTransferEngine.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Sandbox.h"
#include "tests/platform/core/CollectionToggles.h"
#include "tests/platform/net/LoopbackTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Runs one transfer to its end on the main queue.
HTTPTransferResult transferToEnd(HTTPTransfer transfer)
{
    std::optional<HTTPTransferResult> outcome;
    HTTPTransferHandlers handlers;
    handlers.didComplete = [&](HTTPTransferResult result) { outcome = std::move(result); };
    HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
    EXPECT_TRUE(TestSupport::runUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(HTTPTransferResult {});
}

HTTPTransfer get(const std::string& URL)
{
    HTTPTransfer transfer;
    transfer.URL = URL;
    return transfer;
}

// Answers in process, with the body "local" and one header field, every transfer whose URL holds `path`.
void answerLocally(std::string path, int statusCode, HTTPHeaders::Field field)
{
    HTTPTransferEngine::shared().setLocalResponder(
        [=](const HTTPTransfer& transfer) -> std::optional<HTTPTransferResult> {
            if (transfer.URL.find(path) == std::string::npos)
                return std::nullopt;
            HTTPTransferResult result;
            result.response.URL = transfer.URL;
            result.response.statusCode = statusCode;
            result.response.allHeaderFields.add(field.first, field.second);
            result.body = "local";
            result.bytesReceived = 5;
            return result;
        });
}

// Counts what the engine asks of it, and serves one canned body for a known URL.
class RecordingCache final : public NSURLCache {
public:
    std::optional<NSCachedURLResponse> cachedResponseForRequest(const NSURLRequest& request) override
    {
        std::lock_guard lock(mutex);
        lookups.push_back(request.URL);
        if (request.URL != cachedURL)
            return std::nullopt;
        NSCachedURLResponse cached;
        cached.response.MIMEType = "image/png";
        cached.data = "cached bytes";
        return cached;
    }
    void storeCachedResponse(const NSCachedURLResponse& cachedResponse, const NSURLRequest& request) override
    {
        std::lock_guard lock(mutex);
        stores.push_back(
            request.URL + " " + std::to_string(cachedResponse.response.statusCode) + " " + cachedResponse.data);
    }

    std::mutex mutex;
    std::string cachedURL;
    std::vector<std::string> lookups; // guarded by mutex
    std::vector<std::string> stores; // guarded by mutex
};

}

class HTTPTransferEngineTest : public LoopbackTest { };

TEST_F(HTTPTransferEngineTest, ItsThreadCollectsTheTurnsThatMoveATimedTransfer)
{
    backEnd.route("GET", "/a", FakeReply { .body = "{}" });
    transferToEnd(get(url("/a")));
    CollectionToggles toggles;
    auto mainThread = std::this_thread::get_id();
    EXPECT_TRUE(toggles.otherThreads(mainThread).empty());
    InstructionCollection::setTimedPart(true);
    EXPECT_EQ(transferToEnd(get(url("/a"))).response.statusCode, 200);
    InstructionCollection::setTimedPart(false);
    // The network thread followed the timed part (the back end's threads run no job of the app's, so never do).
    EXPECT_FALSE(toggles.otherThreads(mainThread).empty());
    // Its last turn ends soon after the completion was posted; idle, it collects no more.
    EXPECT_TRUE(TestSupport::runUntil([&] { return toggles.areAllOff(); }));
}

TEST_F(HTTPTransferEngineTest, TrustsOnlyTheAuthorityItWasGivenForTheRightHost)
{
    FakeBackEnd trusted({ .transport = FakeBackEnd::Transport::HTTPS });
    FakeBackEnd unknownAuthority({ .transport = FakeBackEnd::Transport::HTTPS });
    FakeBackEnd otherHost({ .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { "elsewhere.test" } });
    for (auto* server : { &trusted, &unknownAuthority, &otherHost }) {
        ASSERT_TRUE(server->start());
        server->route("GET", "/secure", FakeReply { .body = "{}" });
    }
    HTTPTransferEngine::shared().setCertificateAuthorityFile(trusted.certificateAuthorityFile());

    auto accepted = transferToEnd(get(trusted.baseURL() + "/secure"));
    EXPECT_FALSE(accepted.error);
    EXPECT_EQ(accepted.response.statusCode, 200);
    EXPECT_TRUE(trusted.requests().at(0).isTLS);

    // The other server's certificate is signed by an authority the client was not given.
    auto refused = transferToEnd(get(unknownAuthority.baseURL() + "/secure"));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->kind, ErrorKind::Transport);
    EXPECT_EQ(unknownAuthority.requestCount(), 0u);

    // A certificate from the trusted authority, but for another host.
    HTTPTransferEngine::shared().setCertificateAuthorityFile(otherHost.certificateAuthorityFile());
    auto wrongHost = transferToEnd(get(otherHost.baseURL() + "/secure"));
    ASSERT_TRUE(wrongHost.error);
    EXPECT_EQ(wrongHost.error->kind, ErrorKind::Transport);
    EXPECT_EQ(otherHost.requestCount(), 0u);
}

TEST_F(HTTPTransferEngineTest, TheResolveTableSendsANamedHostToLoopbackWithItsNameStillVerified)
{
    FakeBackEnd store({ .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { "shop.test" } });
    FakeBackEnd replaced({ .transport = FakeBackEnd::Transport::HTTPS });
    for (auto* server : { &store, &replaced }) {
        ASSERT_TRUE(server->start());
        server->route("GET", "/a", FakeReply { .body = "{}" });
    }
    backEnd.route("GET", "/a", FakeReply { .body = "{}" });
    auto& engine = HTTPTransferEngine::shared();
    engine.setResolveTable(
        { { "shop.test", 443, "127.0.0.1", store.port() }, { "shop.test", 80, "127.0.0.1", backEnd.port() } });

    // The store's authority is trusted besides the file that replaces the system's, not instead of it.
    engine.setCertificateAuthorityFile(replaced.certificateAuthorityFile());
    ASSERT_TRUE(engine.setExtraCertificateAuthorityFile(store.certificateAuthorityFile()));
    auto secure = transferToEnd(get("https://shop.test/a"));
    EXPECT_FALSE(secure.error);
    EXPECT_EQ(secure.response.statusCode, 200);
    EXPECT_EQ(store.requests().at(0).header("Host"), "shop.test");
    EXPECT_EQ(transferToEnd(get(replaced.baseURL() + "/a")).response.statusCode, 200);
    EXPECT_EQ(transferToEnd(get("http://shop.test/a")).response.statusCode, 200);
    EXPECT_EQ(backEnd.requestCount(), 1u);

    // With other extra authorities, or none, the same host is refused: no connection made under the old ones serves.
    for (const auto& extra : { replaced.certificateAuthorityFile(), std::string() }) {
        SCOPED_TRACE(extra);
        engine.setExtraCertificateAuthorityFile(extra);
        auto refused = transferToEnd(get("https://shop.test/a"));
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.error->kind, ErrorKind::Transport);
        EXPECT_EQ(store.requestCount(), 1u);
    }
    EXPECT_FALSE(engine.setExtraCertificateAuthorityFile("/nonexistent/authority.pem"));
}

TEST_F(HTTPTransferEngineTest, AKeptHandleCarriesNothingOfItsLastTransferIntoTheNext)
{
    backEnd.route("PUT", "/first", FakeReply { .body = "first" });
    backEnd.route("GET", "/first", FakeReply { .body = "first" });
    backEnd.route("GET", "/plain", FakeReply { .body = "plain" });
    auto download = std::filesystem::path(Sandbox::tmpPath()) / "download.bin";
    struct Case {
        const char* name;
        HTTPTransfer first;
    };
    Case cases[] = {
        { "a put with a body and a field", { .method = "PUT", .headers = {}, .body = "the body" } },
        { "a head", { .method = "HEAD" } },
        { "a download", { .downloadPath = download.string() } },
    };
    cases[0].first.headers.add("X-Once", "1");
    for (auto& [name, first] : cases) {
        SCOPED_TRACE(name);
        first.URL = backEnd.baseURL() + "/first";
        backEnd.clearRequests();
        ASSERT_FALSE(transferToEnd(first).error);
        auto plain = transferToEnd(get(backEnd.baseURL() + "/plain"));
        ASSERT_FALSE(plain.error);
        EXPECT_EQ(plain.body, "plain");
        auto sent = backEnd.requests().at(1);
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.body, "");
        EXPECT_FALSE(sent.header("X-Once"));
    }
    EXPECT_EQ(FileIO::readFile(download.string()).value_or(""), "first");

    // A method of its own without a body, on the handle a post with a body used: neither that method nor that body.
    backEnd.route("POST", "/first", FakeReply { .body = "first" });
    backEnd.route("DELETE", "/plain", FakeReply { .body = "gone" });
    backEnd.clearRequests();
    ASSERT_FALSE(transferToEnd({ .URL = backEnd.baseURL() + "/first", .method = "POST", .body = "the body" }).error);
    auto removed = transferToEnd({ .URL = backEnd.baseURL() + "/plain", .method = "DELETE" });
    ASSERT_FALSE(removed.error);
    EXPECT_EQ(removed.body, "gone");
    auto sent = backEnd.requests().at(1);
    EXPECT_EQ(sent.method, "DELETE");
    EXPECT_EQ(sent.body, "");
}

// A server closes a kept connection it has waited on long enough, and the client may pick it for its next request
// before it reads the close (over TLS the close's notice even reads as data). The request then goes out again on a
// new connection, whatever it carries and however often that happened before: none of it was served.
TEST_F(HTTPTransferEngineTest, ARequestOnAConnectionTheServerHasClosedGoesAgainOnANewOne)
{
    struct Case {
        const char* name;
        FakeBackEnd::Transport transport;
        size_t bodyBytes;
    };
    const Case cases[] = {
        { "http, a short body", FakeBackEnd::Transport::HTTP, 10 },
        { "http, a body of megabytes", FakeBackEnd::Transport::HTTP, 3 << 20 },
        { "https, a short body", FakeBackEnd::Transport::HTTPS, 10 },
        { "https, a body of megabytes", FakeBackEnd::Transport::HTTPS, 3 << 20 },
    };
    // More than the transfer library's own retries of a died connection, which a kept handle counts over its life.
    constexpr size_t rounds = 8;
    for (const auto& [name, transport, bodyBytes] : cases) {
        SCOPED_TRACE(name);
        FakeBackEnd closing({ .transport = transport, .keptConnectionSeconds = 0 });
        ASSERT_TRUE(closing.start());
        closing.route("POST", "/upload", FakeReply { .body = "{}" });
        HTTPTransferEngine::shared().setCertificateAuthorityFile(closing.certificateAuthorityFile());
        HTTPTransfer upload {
            .URL = closing.baseURL() + "/upload", .method = "POST", .body = std::string(bodyBytes, 'x')
        };
        for (size_t round = 1; round <= rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            auto sent = transferToEnd(upload);
            ASSERT_FALSE(sent.error) << sent.error->message;
            EXPECT_EQ(sent.response.statusCode, 200);
            ASSERT_EQ(closing.requestCount(), round);
            EXPECT_EQ(closing.requests().back().body.size(), bodyBytes);
            // Real time, for the server's own close of the connection it kept.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (closing.endedConnectionCount() < round && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_GE(closing.endedConnectionCount(), round);
        }
    }
}

TEST_F(HTTPTransferEngineTest, CancelledTransferCallsNoHandler)
{
    backEnd.route("GET", "/slow", FakeReply { .body = "{}", .delayMilliseconds = 50 });
    backEnd.route("GET", "/later", FakeReply { .body = "{}", .delayMilliseconds = 150 });
    int calls = 0;
    HTTPTransferHandlers handlers;
    handlers.didReceiveResponse = [&](const NSHTTPURLResponse&) { ++calls; };
    handlers.didReceiveBytes = [&](long long) { ++calls; };
    handlers.didComplete = [&](HTTPTransferResult) { ++calls; };
    auto id = HTTPTransferEngine::shared().start(get(url("/slow")), std::move(handlers));
    ASSERT_TRUE(backEnd.waitForRequests(1));
    HTTPTransferEngine::shared().cancel(id);
    EXPECT_EQ(HTTPTransferEngine::shared().activeTransferCount(), 0u);

    auto later = transferToEnd(get(url("/later")));
    EXPECT_EQ(later.response.statusCode, 200);
    EXPECT_EQ(calls, 0);
}

// A held reply waits for the test, not for a guess at the machine's speed.
TEST_F(HTTPTransferEngineTest, AHeldReplyGoesWhenTheTestReleasesIt)
{
    backEnd.route("GET", "/held", FakeReply { .body = "{}", .isHeld = true });
    std::optional<int> status;
    HTTPTransferHandlers handlers;
    handlers.didReceiveResponse = [&](const NSHTTPURLResponse& response) { status = response.statusCode; };
    HTTPTransferEngine::shared().start(get(url("/held")), std::move(handlers));
    ASSERT_TRUE(backEnd.waitForRequests(1));
    EXPECT_FALSE(TestSupport::runUntil([&] { return status.has_value(); }, 0.1)) << "held";
    backEnd.releaseHeldReplies();
    ASSERT_TRUE(TestSupport::runUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, 200);
}

// Paced, a transfer the back end keeps answering is given up on after the await limit, so that the app goes on, and the
// stall names it by its method and address without the query, which may carry a signature or a session.
TEST_F(HTTPTransferEngineTest, AStalledPacedTransferIsNamedWithoutItsQuery)
{
    backEnd.route("GET", "/held", FakeReply { .body = "{}", .isHeld = true });
    TestSupport::setUpClock();
    PacedWork::start(0.05);
    bool ended = false;
    HTTPTransferHandlers handlers;
    handlers.didComplete = [&](HTTPTransferResult) { ended = true; };
    HTTPTransferEngine::shared().start(get(url("/held?sign=0f3a&session=s1")), std::move(handlers));
    ASSERT_TRUE(backEnd.waitForRequests(1));
    Clock::advance(1);
    auto stalls = PacedWork::takeStalls();
    backEnd.releaseHeldReplies();
    PacedWork::stop();
    EXPECT_TRUE(TestSupport::runUntil([&] { return ended; }));
    TestSupport::tearDownClock();
    EXPECT_EQ(stalls, (std::vector<std::string> { "GET " + url("/held") + " was still running after 0 seconds" }));
}

// A server with a bounded pool serves that many requests at once; the next waits for a thread, then goes.
TEST_F(HTTPTransferEngineTest, AServerOfTwoThreadsServesTwoAtOnceAndTheThirdInTurn)
{
    FakeBackEnd bounded({ .maximumServerThreads = 2 });
    ASSERT_TRUE(bounded.start());
    bounded.route("GET", "/held", FakeReply { .body = "{}", .isHeld = true });
    int completed = 0;
    for (int index = 0; index < 3; ++index) {
        HTTPTransferHandlers handlers;
        handlers.didComplete = [&](HTTPTransferResult) { ++completed; };
        HTTPTransferEngine::shared().start(get(bounded.baseURL() + "/held"), std::move(handlers));
    }
    ASSERT_TRUE(bounded.waitForRequests(2));
    EXPECT_FALSE(bounded.waitForRequests(3, 0.2)) << "a third thread served";
    bounded.releaseHeldReplies();
    ASSERT_TRUE(bounded.waitForRequests(3));
    // Released again at every look: the third may take its hold after a single later release.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        bounded.releaseHeldReplies();
        return completed == 3;
    }));
    bounded.stop();
}

TEST_F(HTTPTransferEngineTest, HandlersRunInOrderOnTheNamedQueue)
{
    backEnd.route("GET", "/big", FakeReply { .contentType = "text/plain", .body = std::string(200000, 'x') });
    std::vector<std::string> order;
    long long bytes = 0;
    bool isOnMain = true;
    bool isDone = false;
    HTTPTransferHandlers handlers;
    handlers.didReceiveResponse = [&](const NSHTTPURLResponse& response) {
        order.push_back("response " + std::to_string(response.expectedContentLength) + " " + response.MIMEType);
        isOnMain = isOnMain && NSRunLoop::isMainThread();
    };
    handlers.didReceiveBytes = [&](long long count) {
        if (order.back() != "bytes")
            order.push_back("bytes");
        bytes += count;
    };
    handlers.didComplete = [&](HTTPTransferResult result) {
        order.push_back("complete " + std::to_string(result.body.size()));
        isOnMain = isOnMain && NSRunLoop::isMainThread();
        isDone = true;
    };
    HTTPTransferEngine::shared().start(get(url("/big")), std::move(handlers), DispatchQueue::main());
    ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    EXPECT_EQ(order, (std::vector<std::string> { "response 200000 text/plain", "bytes", "complete 200000" }));
    EXPECT_EQ(bytes, 200000);
    EXPECT_TRUE(isOnMain);
}

TEST_F(HTTPTransferEngineTest, AReplysHeadReachesItsHandlerAndItsResultAsSent)
{
    struct Row {
        const char* contentType;
        const char* MIMEType;
        const char* textEncodingName;
    };
    const Row rows[] = {
        { "text/plain; charset=UTF-8", "text/plain", "utf-8" },
        { "Application/JSON ;Charset=\"GBK\"", "application/json", "gbk" },
        { "text/html", "text/html", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.contentType);
        backEnd.route("GET", "/head",
            FakeReply { .headers = { { "X-Padded", "\t spaced  value \t" } }, .contentType = row.contentType,
                .body = "body" });
        std::optional<NSHTTPURLResponse> handed;
        std::optional<HTTPTransferResult> outcome;
        HTTPTransferHandlers handlers;
        handlers.didReceiveResponse = [&](const NSHTTPURLResponse& response) { handed = response; };
        handlers.didComplete = [&](HTTPTransferResult result) { outcome = std::move(result); };
        HTTPTransferEngine::shared().start(get(url("/head")), std::move(handlers), DispatchQueue::main());
        ASSERT_TRUE(TestSupport::runUntil([&] { return outcome.has_value(); }));
        ASSERT_TRUE(handed.has_value());
        for (const auto* response : { &*handed, &outcome->response }) {
            EXPECT_EQ(response->statusCode, 200);
            EXPECT_EQ(response->MIMEType, row.MIMEType);
            EXPECT_EQ(response->textEncodingName, row.textEncodingName);
            EXPECT_EQ(response->expectedContentLength, 4);
            EXPECT_EQ(response->allHeaderFields.value("Content-Type"), row.contentType);
            // Only the spaces and tabs around a value go; those inside stay.
            EXPECT_EQ(response->allHeaderFields.value("X-Padded"), "spaced  value");
        }
    }
}

// An end that reads only the status lets the head go to its handler uncopied; any other end gets the head too.
TEST_F(HTTPTransferEngineTest, TheEndSeesTheWholeHeadUnlessItReadsOnlyTheStatus)
{
    backEnd.route("GET", "/whole", FakeReply { .headers = { { "X-Kept", "a value longer than a short text" } } });
    answerLocally("/local", 200, { "X-Kept", "a value longer than a short text" });
    for (const char* path : { "/whole", "/local" }) {
        for (bool readsOnlyStatus : { false, true }) {
            SCOPED_TRACE(std::string(path) + (readsOnlyStatus ? " status only" : " whole head"));
            std::optional<NSHTTPURLResponse> handed;
            std::optional<HTTPTransferResult> outcome;
            HTTPTransferHandlers handlers;
            handlers.didReceiveResponse = [&](NSHTTPURLResponse&& response) { handed = std::move(response); };
            handlers.didComplete = [&](HTTPTransferResult result) { outcome = std::move(result); };
            handlers.completionReadsOnlyStatus = readsOnlyStatus;
            HTTPTransferEngine::shared().start(get(url(path)), std::move(handlers), DispatchQueue::main());
            ASSERT_TRUE(TestSupport::runUntil([&] { return outcome.has_value(); }));
            ASSERT_TRUE(handed.has_value());
            EXPECT_EQ(handed->allHeaderFields.value("X-Kept"), "a value longer than a short text");
            EXPECT_NE(handed->URL.find(path), std::string::npos);
            EXPECT_EQ(outcome->response.statusCode, 200);
            if (!readsOnlyStatus) {
                EXPECT_EQ(outcome->response.allHeaderFields.value("X-Kept"), "a value longer than a short text");
                EXPECT_EQ(outcome->response.URL, handed->URL);
            }
        }
    }
    // The transfers above stop counting as active just after their completions are queued (on the network thread).
    ASSERT_TRUE(TestSupport::runUntil([] { return HTTPTransferEngine::shared().activeTransferCount() == 0; }));
    // A short reply cancelled by its head's handler goes no further, though its bytes and end came with the head, and
    // stops counting as running: from the network as from the local responder.
    for (const char* path : { "/whole", "/local" }) {
        SCOPED_TRACE(path);
        std::vector<std::string> order;
        HTTPTransferEngine::TransferID id = 0;
        HTTPTransferHandlers handlers;
        handlers.didReceiveResponse = [&](NSHTTPURLResponse&&) {
            order.push_back("response");
            HTTPTransferEngine::shared().cancel(id);
        };
        handlers.didReceiveBytes = [&](long long) { order.push_back("bytes"); };
        handlers.didComplete = [&](HTTPTransferResult) { order.push_back("complete"); };
        id = HTTPTransferEngine::shared().start(get(url(path)), std::move(handlers), DispatchQueue::main());
        ASSERT_TRUE(TestSupport::runUntil([&] { return !order.empty(); }));
        NSRunLoop::mainRunLoop().runOnce();
        EXPECT_EQ(order, std::vector<std::string> { "response" });
        EXPECT_EQ(HTTPTransferEngine::shared().activeTransferCount(), 0u);
    }

    // Of several running, a cancel stops only the one it names, whether its completion is already on its queue or not.
    std::vector<int> ended;
    std::vector<HTTPTransferEngine::TransferID> ids;
    for (int index = 0; index < 4; ++index) {
        HTTPTransferHandlers counted;
        counted.didComplete = [&ended, index](HTTPTransferResult) { ended.push_back(index); };
        ids.push_back(HTTPTransferEngine::shared().start(get(url("/local")), std::move(counted), DispatchQueue::main()));
    }
    EXPECT_LE(HTTPTransferEngine::shared().activeTransferCount(), 4u);
    HTTPTransferEngine::shared().cancel(ids[2]);
    HTTPTransferEngine::shared().cancel(ids[2]);
    HTTPTransferEngine::shared().cancel(ids[0]);
    EXPECT_LE(HTTPTransferEngine::shared().activeTransferCount(), 2u);
    ASSERT_TRUE(TestSupport::runUntil([&] { return ended.size() == 2; }));
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(ended, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(HTTPTransferEngine::shared().activeTransferCount(), 0u);
    HTTPTransferEngine::shared().setLocalResponder({});
}

TEST_F(HTTPTransferEngineTest, AShortReplysHeadReachesItsHandlerWhileItsBodyIsLate)
{
    std::atomic<bool> isHeadHandled { false };
    std::atomic<bool> didBodyWaitForHead { false };
    // The body goes once the head has been handled, or after two seconds when it never is.
    auto waitForHead = [&] {
        for (int waited = 0; waited < 2000 && !isHeadHandled; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        didBodyWaitForHead = isHeadHandled.load();
    };
    backEnd.route("GET", "/late", FakeReply { .body = "late", .beforeBody = waitForHead });
    std::vector<std::string> order;
    HTTPTransferHandlers handlers;
    handlers.didReceiveResponse = [&](const NSHTTPURLResponse& response) {
        order.push_back("response " + std::to_string(response.expectedContentLength));
        isHeadHandled = true;
    };
    handlers.didReceiveBytes = [&](long long count) { order.push_back("bytes " + std::to_string(count)); };
    handlers.didComplete = [&](HTTPTransferResult result) { order.push_back("complete " + result.body); };
    HTTPTransferEngine::shared().start(get(url("/late")), std::move(handlers), DispatchQueue::main());
    ASSERT_TRUE(TestSupport::runUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string> { "response 4", "bytes 4", "complete late" }));
    EXPECT_TRUE(didBodyWaitForHead) << "the head waited for the body";
}

TEST_F(HTTPTransferEngineTest, ALocalResponderAnswersInPlaceOfTheNetwork)
{
    backEnd.route("GET", "/answered", FakeReply { .body = "from the network" });
    answerLocally("/answered", 201, { "Content-Type", "text/plain; charset=UTF-8" });
    std::vector<std::string> order;
    HTTPTransferHandlers handlers;
    handlers.didReceiveResponse = [&](const NSHTTPURLResponse& response) {
        order.push_back("response " + std::to_string(response.statusCode) + " " + response.MIMEType);
    };
    handlers.didReceiveBytes = [&](long long count) { order.push_back("bytes " + std::to_string(count)); };
    handlers.didComplete = [&](HTTPTransferResult result) { order.push_back("complete " + result.body); };
    HTTPTransferEngine::shared().start(get(url("/answered")), std::move(handlers), DispatchQueue::main());
    EXPECT_TRUE(order.empty()) << "the handlers run on their queue, not in start";
    ASSERT_TRUE(TestSupport::runUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string> { "response 201 text/plain", "bytes 5", "complete local" }));
    EXPECT_EQ(backEnd.requestCount(), 0u);

    // What the responder leaves goes to the network; a cancelled local answer calls nothing.
    backEnd.route("GET", "/other", FakeReply { .body = "{}" });
    EXPECT_EQ(transferToEnd(get(url("/other"))).response.statusCode, 200);
    int calls = 0;
    HTTPTransferHandlers cancelled;
    cancelled.didComplete = [&](HTTPTransferResult) { ++calls; };
    auto id = HTTPTransferEngine::shared().start(get(url("/answered")), std::move(cancelled), DispatchQueue::main());
    HTTPTransferEngine::shared().cancel(id);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(calls, 0);
    HTTPTransferEngine::shared().setLocalResponder({});
}

TEST_F(HTTPTransferEngineTest, BadInputNeverReachesTheWire)
{
    auto notHTTP = transferToEnd(get("file:///etc/passwd"));
    ASSERT_TRUE(notHTTP.error);
    EXPECT_EQ(notHTTP.error->kind, ErrorKind::InvalidInput);

    // A header value with a line break or a NUL could smuggle another header in; it is dropped, wherever the byte
    // stands in a long value.
    backEnd.route("GET", "/h", FakeReply { .body = "{}" });
    const std::string padding(70, 'a');
    const std::vector<std::string> badValues = { "1\r\nX-Injected: yes", padding + "\nX-Injected: yes",
        padding + "\r", std::string("1\0X-Injected: yes", 17), "\n" + padding };
    for (size_t index = 0; index < badValues.size(); ++index) {
        SCOPED_TRACE(index);
        auto transfer = get(url("/h"));
        transfer.headers.add("X-Good", padding);
        transfer.headers.add("X-Bad", badValues[index]);
        auto result = transferToEnd(transfer);
        EXPECT_FALSE(result.error);
        auto received = backEnd.requests().at(index);
        EXPECT_EQ(received.header("X-Good"), padding);
        EXPECT_EQ(received.header("X-Bad"), std::nullopt);
        EXPECT_EQ(received.header("X-Injected"), std::nullopt);
    }
}

// One after another on the kept handles: each transfer sends its own fields and no other, a dropped field between
// good ones breaks no line around it, and only a transfer without a content type has curl's own left out.
TEST_F(HTTPTransferEngineTest, EachTransferSendsItsOwnFieldsWholeAroundADroppedOne)
{
    backEnd.route("POST", "/f", FakeReply { .body = "{}" });
    const std::string longValue(300, 'v');
    struct Case {
        const char* name;
        std::vector<HTTPHeaders::Field> fields;
        std::vector<HTTPHeaders::Field> expected; // And every other name of any case's fields absent.
    };
    const std::vector<Case> cases = {
        { "several", { { "X-A", "1" }, { "X-Short", "s" }, { "X-Long", longValue } },
            { { "X-A", "1" }, { "X-Short", "s" }, { "X-Long", longValue } } },
        { "a bad one between", { { "X-B", "2" }, { "X-Bad", "a\r\nX-Injected: yes" }, { "X-C", "3" } },
            { { "X-B", "2" }, { "X-C", "3" } } },
        { "its own content type", { { "Content-Type", "text/plain" } }, { { "Content-Type", "text/plain" } } },
        { "none", {}, {} },
    };
    const char* names[]
        = { "X-A", "X-Short", "X-Long", "X-B", "X-Bad", "X-C", "X-Injected", "Expect", "Content-Type" };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [name, fields, expected] = cases[index];
        SCOPED_TRACE(name);
        HTTPTransfer transfer { .URL = url("/f"), .method = "POST", .body = "the body" };
        for (const auto& [field, value] : fields)
            transfer.headers.add(field, value);
        ASSERT_FALSE(transferToEnd(transfer).error);
        auto received = backEnd.requests().at(index);
        EXPECT_EQ(received.body, "the body");
        for (const char* other : names) {
            auto wanted = std::find_if(
                expected.begin(), expected.end(), [&](const auto& field) { return field.first == other; });
            EXPECT_EQ(received.header(other), wanted == expected.end() ? std::nullopt
                                                                      : std::optional<std::string>(wanted->second))
                << other;
        }
    }
}

TEST_F(HTTPTransferEngineTest, InstalledURLCacheServesAndStoresGets)
{
    backEnd.route("GET", "/img.png", FakeReply { .contentType = "image/png", .body = "fresh" });
    auto cache = std::make_shared<RecordingCache>();
    cache->cachedURL = url("/cached.png");
    NSURLCache::setSharedURLCache(cache);

    auto network = get(url("/img.png"));
    network.usesURLCache = true;
    EXPECT_EQ(transferToEnd(network).body, "fresh");

    auto cachedTransfer = get(url("/cached.png"));
    cachedTransfer.usesURLCache = true;
    auto served = transferToEnd(cachedTransfer);
    EXPECT_TRUE(served.isFromCache);
    EXPECT_EQ(served.response.statusCode, 200);
    EXPECT_EQ(served.body, "cached bytes");

    // A transfer that does not ask for the cache is not looked up.
    transferToEnd(get(url("/img.png")));
    std::lock_guard lock(cache->mutex);
    EXPECT_EQ(cache->lookups, (std::vector<std::string> { url("/img.png"), url("/cached.png") }));
    EXPECT_EQ(cache->stores, (std::vector<std::string> { url("/img.png") + " 200 fresh" }));
    EXPECT_EQ(backEnd.requestCount(), 2u);
}

// Paced, a reply is kept in the URL cache as it reaches the app on the clock, just before its completion: an app that
// looks for the kept picture finds it from that moment, never as soon as the bytes happened to come off the wire.
TEST_F(HTTPTransferEngineTest, APacedReplyIsKeptInTheURLCacheAsItReachesTheApp)
{
    backEnd.route("GET", "/img.png", FakeReply { .contentType = "image/png", .body = "fresh" });
    auto cache = std::make_shared<RecordingCache>();
    NSURLCache::setSharedURLCache(cache);
    TestSupport::setUpClock();
    PacedWork::start(5);
    std::optional<size_t> keptAtTheEnd;
    HTTPTransferHandlers handlers;
    handlers.didComplete = [&](HTTPTransferResult) {
        std::lock_guard lock(cache->mutex);
        keptAtTheEnd = cache->stores.size();
    };
    auto transfer = get(url("/img.png"));
    transfer.usesURLCache = true;
    HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
    // The reply is in: the transfer has nothing left to do but what waits for its moment on the clock.
    PacedWork::awaitDueBy(Clock::monotonicNow() + 1);
    size_t keptBefore = 0;
    {
        std::lock_guard lock(cache->mutex);
        keptBefore = cache->stores.size();
    }
    Clock::advance(1);
    EXPECT_TRUE(TestSupport::runUntil([&] { return keptAtTheEnd.has_value(); }));
    PacedWork::stop();
    TestSupport::tearDownClock();
    EXPECT_EQ(keptBefore, 0u);
    EXPECT_EQ(keptAtTheEnd, 1u);
}

TEST_F(HTTPTransferEngineTest, AReplyPastTheLimitFailsAsANetworkFailureWhileADownloadHasNone)
{
    constexpr long long limit = 40000;
    NSBundle::mainBundle()->setSettingForTesting("HTTPTransferEngine.maximumReplyBytes", limit);
    struct Case {
        const char* name;
        long long bytes;
        bool isChunked;
        bool isDownload;
        bool fails;
    };
    const Case cases[] = {
        { "announced, at the limit", limit, false, false, false },
        { "announced, one past", limit + 1, false, false, true },
        { "chunked, at the limit", limit, true, false, false },
        { "chunked, past it", 10 * limit, true, false, true },
        { "a download, past it", 10 * limit, false, true, false },
        { "a chunked download, past it", 10 * limit, true, true, false },
    };
    auto file = Sandbox::tmpPath() + "/large.bin";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string body(static_cast<size_t>(row.bytes), 'x');
        backEnd.route("GET", "/large", FakeReply { .body = body, .isChunked = row.isChunked });
        auto transfer = get(url("/large"));
        if (row.isDownload)
            transfer.downloadPath = file;
        auto result = transferToEnd(transfer);
        if (row.fails) {
            ASSERT_TRUE(result.error);
            EXPECT_EQ(errorKindName(result.error->kind), "Transport");
            EXPECT_TRUE(result.body.empty());
            // The transfer stopped at the limit rather than read the rest.
            EXPECT_LE(result.bytesReceived, limit);
            continue;
        }
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.bytesReceived, row.bytes);
        EXPECT_EQ(row.isDownload ? FileIO::readFile(file).value_or("") : result.body, body);
    }
}

TEST_F(HTTPTransferEngineTest, BaseCacheKeepsOnlySuccessfulGets)
{
    auto cachePointer = std::make_shared<NSURLCache>(10);
    auto& cache = *cachePointer;
    NSURLRequest request { .URL = "http://h/a" };
    NSCachedURLResponse ok { .response = { .statusCode = 200 }, .data = "12345" };
    NSCachedURLResponse failed { .response = { .statusCode = 500 }, .data = "x" };
    cache.storeCachedResponse(failed, request);
    EXPECT_FALSE(cache.cachedResponseForRequest(request));
    cache.storeCachedResponse(ok, request);
    EXPECT_EQ(cache.cachedResponseForRequest(request)->data, "12345");
    NSURLRequest post { .URL = "http://h/a", .HTTPMethod = "POST" };
    EXPECT_FALSE(cache.cachedResponseForRequest(post));
    // Over capacity, the oldest goes first.
    cache.storeCachedResponse(ok, NSURLRequest { .URL = "http://h/b" });
    cache.storeCachedResponse(ok, NSURLRequest { .URL = "http://h/c" });
    EXPECT_FALSE(cache.cachedResponseForRequest(request));
    EXPECT_EQ(cache.currentMemoryUsage(), 10u);
}

TEST_F(HTTPTransferEngineTest, AHopToAnotherOriginCarriesNoneOfTheCallersOwnFields)
{
    FakeBackEnd other;
    ASSERT_TRUE(other.start());
    other.route("GET", "/landed", FakeReply { .body = "{}" });
    backEnd.route("GET", "/here", FakeReply { .status = 302, .headers = { { "Location", "/there" } } });
    backEnd.route(
        "GET", "/there", FakeReply { .status = 302, .headers = { { "Location", other.baseURL() + "/landed" } } });
    auto transfer = get(url("/here"));
    const HTTPHeaders sent = { { "gparams", R"({"imei":"860000000000001","mac":"02:00:00:00:00:00"})" },
        { "tsp", "1700000000" }, { "sn", "SIGNED" }, { "Cookie", "SCN=session" }, { "Authorization", "Bearer t" },
        { "X-Device-Id", "UUID-1" }, { "User-Agent", "Iphone TuloShopApp 1.0;" }, { "Accept", "*/*" } };
    transfer.headers = sent;
    EXPECT_EQ(transferToEnd(std::move(transfer)).response.statusCode, 200);

    auto sameOrigin = backEnd.requests();
    ASSERT_EQ(sameOrigin.size(), 2u);
    for (const auto& [name, value] : sent)
        EXPECT_EQ(sameOrigin[1].header(name), value) << name << " stays on a hop within its origin";
    auto landed = other.requests();
    ASSERT_EQ(landed.size(), 1u);
    for (const auto& [name, value] : sent) {
        bool isGeneral = name == "User-Agent" || name == "Accept";
        EXPECT_EQ(landed[0].header(name), isGeneral ? std::optional(value) : std::nullopt) << name;
    }
}
