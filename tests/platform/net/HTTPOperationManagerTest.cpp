#include "platform/net/HTTPOperationManager.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPRequestSerializer.h"
#include "platform/net/JSONRequestSerializer.h"
#include "platform/net/JSONResponseSerializer.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSURLConnection.h"
#include "tests/platform/net/LoopbackTest.h"

#include <nlohmann/json.hpp>

#include <sstream>

class HTTPOperationManagerTest : public LoopbackTest {
protected:
    // One entry per callback: "success <compact JSON>" or "failure <kind> <code>".
    HTTPOperationManager::Success recordSuccess()
    {
        return [this](const Ref<HTTPRequestOperation>&, const Json& reply) {
            isAllOnMainThread = isAllOnMainThread && NSRunLoop::isMainThread();
            outcomes.push_back("success " + reply.dump());
        };
    }
    HTTPOperationManager::Failure recordFailure()
    {
        return [this](const Ref<HTTPRequestOperation>&, const Error& error) {
            isAllOnMainThread = isAllOnMainThread && NSRunLoop::isMainThread();
            outcomes.push_back("failure " + errorKindName(error.kind) + " " + std::to_string(error.code));
        };
    }
    bool waitForOutcomes(size_t count)
    {
        return TestSupport::runUntil([&] { return outcomes.size() >= count; });
    }

    Ref<HTTPOperationManager> manager = HTTPOperationManager::manager();
    std::vector<std::string> outcomes;
    bool isAllOnMainThread { true };
};

TEST_F(HTTPOperationManagerTest, SerializerIsChosenPerSend)
{
    backEnd.route("GET", "/list", FakeReply { .body = "[1]" });
    backEnd.route("POST", "/save", FakeReply { .body = R"({"isSuccess":"Y"})" });
    manager->requestSerializer->setValue("1767225600-1", "tsp");
    auto json = JSONRequestSerializer::serializer();
    for (const auto& [name, value] : manager->requestSerializer->HTTPRequestHeaders())
        json->setValue(value, name);
    json->setValue("application/json; charset=utf-8; xxoo", "Content-Type");

    Json parameters = { { "q", "a&b=c+d #e" }, { "n", 2 }, { "area", { { "city", "南京" } } } };
    manager->GET(url("/list?x=1"), parameters, recordSuccess(), recordFailure());
    manager->POST(url("/save"), parameters, recordSuccess(), recordFailure(), json);
    ASSERT_TRUE(backEnd.waitForRequests(2));
    manager->POST(url("/save"), parameters, recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(3));

    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 3u);
    const auto& get = received[0].method == "GET" ? received[0] : received[1];
    const auto& jsonPost = received[0].method == "GET" ? received[1] : received[0];
    const auto& formPost = received[2];
    EXPECT_EQ(get.queryFields,
        (RecordedRequest::Fields { { "x", "1" }, { "area[city]", "南京" }, { "n", "2" }, { "q", "a&b=c+d #e" } }));
    EXPECT_EQ(jsonPost.header("Content-Type"), "application/json; charset=utf-8; xxoo");
    EXPECT_EQ(Json::parse(jsonPost.body), parameters);
    EXPECT_EQ(jsonPost.header("tsp"), "1767225600-1");
    // The JSON send left the manager's form serializer as it was.
    EXPECT_EQ(formPost.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(formPost.formFields,
        (RecordedRequest::Fields { { "area[city]", "南京" }, { "n", "2" }, { "q", "a&b=c+d #e" } }));
    EXPECT_EQ(formPost.header("tsp"), "1767225600-1");
    EXPECT_TRUE(isAllOnMainThread);
    EXPECT_EQ(manager->operationCount(), 0u);
}

TEST_F(HTTPOperationManagerTest, RepliesOutsideTheRulesAreFailures)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* outcome;
    };
    const Case cases[] = {
        { "json object", FakeReply { .body = R"({"a":1})" }, R"(success {"a":1})" },
        { "json as text/plain", FakeReply { .contentType = "text/plain", .body = "[1,2]" }, "success [1,2]" },
        { "json as text/html", FakeReply { .contentType = "text/html; charset=UTF-8", .body = "[]" }, "success []" },
        { "empty 200", FakeReply { .body = "" }, "failure BadReply 200" },
        { "empty 204", FakeReply { .status = 204, .body = "" }, "failure BadReply 204" },
        { "not json", FakeReply { .body = "<html>" }, "failure BadReply 200" },
        { "bare number", FakeReply { .body = "5" }, "failure BadReply 200" },
        { "image", FakeReply { .contentType = "image/png", .body = "{}" }, "failure BadReply 200" },
        { "server error", FakeReply { .status = 500, .body = R"({"a":1})" }, "failure HttpStatus 500" },
        { "not found", FakeReply { .status = 404, .body = "" }, "failure HttpStatus 404" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        outcomes.clear();
        backEnd.route("POST", "/reply", testCase.reply);
        manager->POST(url("/reply"), Json(), recordSuccess(), recordFailure());
        ASSERT_TRUE(waitForOutcomes(1));
        EXPECT_EQ(outcomes, (std::vector<std::string> { testCase.outcome }));
    }
}

TEST_F(HTTPOperationManagerTest, FailedOperationKeepsTheStatusAndBytes)
{
    backEnd.route("GET", "/boom", FakeReply { .status = 503, .body = "busy" });
    Ref<HTTPRequestOperation> failed;
    manager->GET(url("/boom"), Json(), recordSuccess(),
        [&](const Ref<HTTPRequestOperation>& operation, const Error&) { failed = operation; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return failed != nullptr; }));
    ASSERT_TRUE(failed->response());
    EXPECT_EQ(failed->response()->statusCode, 503);
    EXPECT_EQ(failed->responseData(), "busy");
    EXPECT_TRUE(failed->responseObject().is_null());
    EXPECT_TRUE(failed->isFinished());
}

TEST_F(HTTPOperationManagerTest, MultipartPostAppendsEveryKindOfPart)
{
    backEnd.route("POST", "/upload", FakeReply { .body = "{}" });
    auto path = Sandbox::tmpPath() + "/a.jpg";
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(path, std::string("\xff\xd8jpeg", 6)));
    std::istringstream stream("streamed bytes and more");

    manager->POST(
        url("/upload?sn=abc"), Json { { "body", "{}" } },
        [&](MultipartFormData& formData) {
            formData.appendPartWithFileData("data", "uploadFile", "uploadFile", "application/octet-stream");
            EXPECT_TRUE(formData.appendPartWithFileURL("file://" + path, "photo", "a.jpg", "image/jpeg"));
            EXPECT_TRUE(formData.appendPartWithInputStream(stream, 14, "stream", "s.bin", "application/octet-stream"));
        },
        recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes.front(), "success {}");

    auto received = backEnd.requests().at(0);
    EXPECT_EQ(received.query, "sn=abc");
    EXPECT_EQ(received.formFields, (RecordedRequest::Fields { { "body", "{}" } }));
    ASSERT_EQ(received.files.size(), 3u);
    EXPECT_EQ(received.files[0].data, "data");
    EXPECT_EQ(received.files[1].fileName, "a.jpg");
    EXPECT_EQ(received.files[1].contentType, "image/jpeg");
    EXPECT_EQ(received.files[1].data, std::string("\xff\xd8jpeg", 6));
    EXPECT_EQ(received.files[2].data, "streamed bytes");
}

TEST_F(HTTPOperationManagerTest, UnreadablePartFailsTheSendWithoutSending)
{
    manager->POST(
        url("/upload"), Json(),
        [&](MultipartFormData& formData) {
            EXPECT_FALSE(
                formData.appendPartWithFileURL(Sandbox::tmpPath() + "/none.jpg", "photo", "none.jpg", "image/jpeg"));
        },
        recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure Io 0" }));
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(HTTPOperationManagerTest, CancelAllReportsEachOperationCancelledOnce)
{
    backEnd.route("GET", "/slow", FakeReply { .body = "{}", .delayMilliseconds = 50 });
    manager->GET(url("/slow"), Json(), recordSuccess(), recordFailure());
    manager->GET(url("/slow"), Json(), recordSuccess(), recordFailure());
    EXPECT_EQ(manager->operationCount(), 2u);
    ASSERT_TRUE(backEnd.waitForRequests(2));

    manager->cancelAllOperations();
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure Cancelled 0", "failure Cancelled 0" }));
    EXPECT_EQ(manager->operationCount(), 0u);

    // The cancelled replies are due before this later one; none of them is reported.
    backEnd.route("GET", "/later", FakeReply { .body = "[2]", .delayMilliseconds = 150 });
    manager->GET(url("/later"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(3));
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes.back(), "success [2]");
}

TEST_F(HTTPOperationManagerTest, TimeOutAndDroppedConnectionAreTypedFailures)
{
    backEnd.route("GET", "/slow", FakeReply { .body = "{}", .delayMilliseconds = 3000 });
    backEnd.route("GET", "/drop", FakeReply { .body = "{}", .dropsConnection = true });
    manager->requestSerializer->timeoutInterval = 15;
    manager->GET(url("/slow"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(backEnd.waitForRequests(1));
    Clock::advance(15.5);
    ASSERT_TRUE(waitForOutcomes(1));
    manager->GET(url("/drop"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(outcomes, (std::vector<std::string> { "failure TimedOut 28", "failure Transport 18" }));
}

TEST_F(HTTPOperationManagerTest, AReplyPastTheLimitFailsAsTransportAndOneAtItArrives)
{
    NSBundle::mainBundle()->setSettingForTesting("HTTPTransferEngine.maximumReplyBytes", 1000);
    // {"a":"xx…"}: 8 bytes around the text.
    backEnd.route("GET", "/fits", FakeReply { .body = R"({"a":")" + std::string(992, 'x') + R"("})" });
    backEnd.route("GET", "/large", FakeReply { .body = R"({"a":")" + std::string(993, 'x') + R"("})" });
    manager->GET(url("/fits"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(1));
    manager->GET(url("/large"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_TRUE(outcomes[0].starts_with("success {\"a\":\"xxx")) << outcomes[0].substr(0, 40);
    EXPECT_EQ(outcomes[1], "failure Transport 23");
}

TEST_F(HTTPOperationManagerTest, ReplyCookiesReachTheHandlerAndTheSharedStorage)
{
    backEnd.route("POST", "/login", FakeReply { .setCookies = { "SCN=s1; Path=/" }, .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/bad", FakeReply { .setCookies = { "SCN=s2; Path=/" }, .body = "" });
    std::vector<std::string> handed;
    manager->responseCookiesHandler = [&handed](const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string&) {
        for (const auto& cookie : cookies)
            handed.push_back(cookie->name() + "=" + cookie->value());
    };
    manager->POST(url("/login"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(1));
    // A reply that fails to read hands nothing over.
    manager->POST(url("/bad"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(handed, (std::vector<std::string> { "SCN=s1" }));

    manager->POST(url("/login"), Json(), recordSuccess(), recordFailure());
    ASSERT_TRUE(waitForOutcomes(3));
    EXPECT_EQ(backEnd.requests().at(2).cookie("SCN"), "s2");
}

TEST_F(HTTPOperationManagerTest, SynchronousConnectionAnswersBytesOrTheError)
{
    backEnd.route("POST", "/sync", FakeReply { .status = 500, .body = R"({"a":1})" });
    auto request = manager->requestSerializer->requestWithMethod("POST", url("/sync"), Json { { "body", "{}" } });
    ASSERT_TRUE(request);
    request->timeoutInterval = 15;
    NSHTTPURLResponse response;
    auto bytes = NSURLConnection::sendSynchronousRequest(*request, &response);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, R"({"a":1})");
    EXPECT_EQ(response.statusCode, 500);
    EXPECT_EQ(backEnd.requests().at(0).field("body"), "{}");

    backEnd.stop();
    auto refused = NSURLConnection::sendSynchronousRequest(*request);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, ErrorKind::Transport);
}

TEST_F(HTTPOperationManagerTest, AnOperationWhoseEndIsDroppedLeavesNoCycleWithItsOwner)
{
    // As a screen's request object owns its manager and the operation's callbacks hold that object.
    struct Owner {
        Ref<HTTPOperationManager> manager = HTTPOperationManager::manager();
    };
    auto owner = std::make_shared<Owner>();
    WeakRef<Owner> watchedOwner = owner;
    WeakRef<HTTPRequestOperation> watchedOperation = owner->manager->POST(
        url("/upload"), Json(),
        [&](MultipartFormData& formData) {
            formData.appendPartWithFileURL(Sandbox::tmpPath() + "/none.jpg", "photo", "none.jpg", "image/jpeg");
        },
        [owner](const Ref<HTTPRequestOperation>&, const Json&) {},
        [owner](const Ref<HTTPRequestOperation>&, const Error&) {});
    EXPECT_EQ(owner->manager->operationCount(), 1u);

    NSRunLoop::mainRunLoop().resetForTesting(); // the operation's end, waiting on the main queue, never runs
    owner.reset();
    EXPECT_TRUE(watchedOwner.expired());
    EXPECT_TRUE(watchedOperation.expired());
}
