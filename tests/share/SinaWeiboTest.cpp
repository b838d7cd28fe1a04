/*
 * Runs the Sina Weibo client against a loopback back end and checks both what it sends and which
 * delegate calls follow. SetUp points the open API host at the back end and builds a client
 * without a token, so tests that need a valid one call signIn or go through the code exchange.
 * Network replies are awaited with TestSupport::runUntil. One Recorder serves as delegate of the
 * client and of its requests, which puts both kinds of callback into one ordered list.
 */
#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"

#include "platform/core/NSBundle.h"
#include "platform/net/NSURLRequest.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Records every callback of the client and of its requests.
struct Recorder final : SinaWeiboDelegate, SinaWeiboRequestDelegate {
    std::vector<std::string> events;
    // Grows only with the failing callbacks, so its indexes do not line up with those of events.
    std::vector<SinaWeiboError> errors;
    Json result;

    void sinaweiboDidLogIn(SinaWeibo*) override { events.push_back("login"); }
    void sinaweiboDidLogOut(SinaWeibo*) override { events.push_back("logout"); }
    void sinaweiboLogInDidCancel(SinaWeibo*) override { events.push_back("cancel"); }
    void sinaweiboLogInDidFailWithError(SinaWeibo*, const SinaWeiboError& error) override
    {
        events.push_back("loginFailed");
        errors.push_back(error);
    }
    void sinaweiboAccessTokenInvalidOrExpired(SinaWeibo*, const SinaWeiboError& error) override
    {
        events.push_back("expired");
        errors.push_back(error);
    }
    void requestDidFailWithError(SinaWeiboRequest*, const SinaWeiboError& error) override
    {
        events.push_back("failed");
        errors.push_back(error);
    }
    void requestDidFinishLoadingWithResult(SinaWeiboRequest*, const Json& value) override
    {
        events.push_back("result");
        result = value;
    }
};

class SinaWeiboTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // Set before the client is made, so that its requests and the authorize address lead to
        // the loopback server, not to the public host.
        NSBundle::mainBundle()->setSettingForTesting("SinaWeibo.host.openAPI", backEnd.baseURL());
        client = std::make_shared<SinaWeibo>();
        client->initWithAppKey("561930627", "the-secret", "https://m.tulo.test/", recorder);
    }

    // The space in the token shows the two encodings: tok%20en in a query, but unescaped in a
    // multipart body. The expiry lies an hour ahead, so requests are not refused as expired.
    void signIn()
    {
        client->accessToken = "tok en";
        client->userID = "42";
        client->expirationDate = NSDate::dateWithTimeIntervalSinceNow(3600);
    }

    FakeBackEnd backEnd;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Ref<SinaWeibo> client;
};

}

TEST_F(SinaWeiboTest, SerializesAndReadsAddressParameters)
{
    SinaWeiboParams params;
    params.set("status", "a b&c=d/é!*'();:@+$,?%#[]");
    params.set("n", "1");
    params.setPicture("pic", "PNG");
    // Reserved characters are percent-encoded byte by byte, so é becomes %C3%A9, and the picture
    // is left out of the address.
    EXPECT_EQ(SinaWeiboRequest::serializeURL("https://h/x", params, "GET"),
        "https://h/x?status=a%20b%26c%3Dd%2F%C3%A9%21%2A%27%28%29%3B%3A%40%2B%24%2C%3F%25%23%5B%5D&n=1");
    // The address already has a query, so the parameters go on with & instead of a second question
    // mark. The 18 characters compared end just after "&st".
    EXPECT_EQ(SinaWeiboRequest::serializeURL("https://h/x?a=1", params, "GET").substr(0, 18), "https://h/x?a=1&st");

    // The name may be given with or without its equals sign, and the parameter may follow ?, & or
    // # or stand at the very start. The value ends at the next & and is decoded: a%20b&y=2 gives
    // "a b".
    struct Row {
        const char* url;
        const char* name;
        std::optional<std::string> value;
    } rows[] = {
        { "https://r/?code=abc", "code", "abc" },
        { "https://r/?x=1&code=a%20b&y=2", "code=", "a b" },
        { "https://r/#code=f", "code", "f" },
        { "code=s", "code", "s" },
        // The first occurrence belongs to a longer name: later ones are not tried.
        { "https://r/?mycode=1&code=2", "code", std::nullopt },
        { "https://r/?other=1", "code", std::nullopt },
    };
    for (const auto& row : rows)
        EXPECT_EQ(SinaWeiboRequest::getParamValueFromUrl(row.url, row.name), row.value) << row.url;
}

TEST_F(SinaWeiboTest, GetSendsTheTokenAndTextParametersOnly)
{
    backEnd.route("GET", "/2/friendships/show.json", FakeReply { .body = R"({"ok":true})" });
    signIn();
    SinaWeiboParams none;
    ASSERT_TRUE(client->requestWithURL("friendships/show.json", none, "GET", recorder));
    EXPECT_EQ(none.find("access_token")->value, "tok en"); // The caller's parameters gain the token.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !recorder->events.empty(); }));
    EXPECT_EQ(recorder->result, (Json { { "ok", true } }));
    EXPECT_EQ(backEnd.requests().back().query, "access_token=tok%20en");
    EXPECT_TRUE(client->requests.empty());

    SinaWeiboParams withPicture;
    withPicture.set("uid", "7");
    withPicture.setPicture("pic", "PNGDATA");
    client->requestWithURL("friendships/show.json", withPicture, "GET", recorder);
    // events already holds the first result, so the test waits for the back end's second request
    // instead. The picture is dropped from the GET, and the token comes after the caller's uid.
    ASSERT_TRUE(backEnd.waitForRequests(2));
    EXPECT_EQ(backEnd.requests().back().query, "uid=7&access_token=tok%20en");
}

TEST_F(SinaWeiboTest, PostSendsAMultipartBodyAndNoAddressParameters)
{
    backEnd.route("POST", "/2/statuses/upload.json", FakeReply { .body = "{}" });
    backEnd.route("POST", "/2/statuses/update.json", FakeReply { .body = "{}" });
    signIn();
    SinaWeiboParams upload;
    upload.set("status", "你好");
    upload.setPicture("pic", "PNGDATA");
    client->requestWithURL("statuses/upload.json", upload, "POST", recorder);
    SinaWeiboParams update;
    update.set("status", "hi");
    client->requestWithURL("statuses/update.json", update, "POST", recorder);
    ASSERT_TRUE(backEnd.waitForRequests(2));
    ASSERT_TRUE(TestSupport::runUntil([&] { return recorder->events.size() == 2; }));

    const std::string boundary = SinaWeiboRequest::boundary;
    // The test does not rely on the order in which the two posts arrive; they are told apart by
    // path.
    for (const auto& sent : backEnd.requests()) {
        EXPECT_EQ(sent.query, "") << "nothing of a POST stands in its address";
        if (sent.path == "/2/statuses/upload.json") {
            EXPECT_EQ(sent.header("Content-Type"), "multipart/form-data; boundary=" + boundary);
            // Text parts come first and the file part last: pic was set before the token was
            // added, yet it follows access_token. Text is sent as it is, without percent-encoding.
            EXPECT_EQ(sent.body,
                "--" + boundary + "\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\n你好\r\n--" + boundary
                    + "\r\nContent-Disposition: form-data; name=\"access_token\"\r\n\r\ntok en\r\n--" + boundary
                    + "\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"file\"\r\nContent-Type: "
                      "image/png\r\nContent-Transfer-Encoding: binary\r\n\r\nPNGDATA\r\n--"
                    + boundary + "--\r\n");
        } else {
            // Without a file part too, the body says its type and ends with the closing boundary.
            EXPECT_EQ(sent.header("Content-Type"), "multipart/form-data; boundary=" + boundary);
            EXPECT_EQ(sent.body,
                "--" + boundary + "\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\nhi\r\n--" + boundary
                    + "\r\nContent-Disposition: form-data; name=\"access_token\"\r\n\r\ntok en\r\n--" + boundary
                    + "--\r\n");
        }
        // Read as a strict server reads the declared type.
        EXPECT_EQ(sent.field("access_token"), "tok en");
    }
}

TEST_F(SinaWeiboTest, ExpiredTokenIsRefusedLaterWithoutTraffic)
{
    client->accessToken = "t";
    client->userID = "1";
    // One second in the past is enough for a refusal. Null comes back at once, and two callbacks
    // follow later with the same error: first the client's "expired", then the request's "failed".
    client->expirationDate = NSDate::dateWithTimeIntervalSinceNow(-1);
    SinaWeiboParams params;
    EXPECT_EQ(client->requestWithURL("statuses/update.json", params, "POST", recorder), nullptr);
    EXPECT_TRUE(recorder->events.empty()) << "told only after the call has returned";
    ASSERT_TRUE(TestSupport::runUntil([&] { return recorder->events.size() == 2; }));
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "expired", "failed" }));
    for (const auto& error : recorder->errors) {
        EXPECT_EQ(error.code, 21315);
        EXPECT_EQ(error.localizedDescription, "Token expired");
        EXPECT_EQ(error.errorDomain, "SinaWeiboSDKErrorDomain");
    }
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(SinaWeiboTest, RepliesThatAreNotJsonFailAndErrorRepliesAreResults)
{
    // The HTML page cannot be parsed and ends in "failed". The JSON reply with status 400 still
    // counts as a result, so the caller has to look for its error field.
    backEnd.route("GET", "/2/a.json", FakeReply { .contentType = "text/html", .body = "<html>" });
    backEnd.route(
        "GET", "/2/b.json", FakeReply { .status = 400, .body = R"({"error_code":20019,"error":"repeat content!"})" });
    signIn();
    SinaWeiboParams params;
    client->requestWithURL("a.json", params, "GET", recorder);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !recorder->events.empty(); }));
    EXPECT_EQ(recorder->events.back(), "failed");
    EXPECT_EQ(recorder->errors.back().code, 200);
    EXPECT_EQ(recorder->errors.back().localizedDescription, "Data parse error");

    client->requestWithURL("b.json", params, "GET", recorder);
    ASSERT_TRUE(TestSupport::runUntil([&] { return recorder->events.size() == 2; }));
    EXPECT_EQ(recorder->events.back(), "result");
    EXPECT_EQ(recorder->result["error"], "repeat content!");
}

TEST_F(SinaWeiboTest, CodeIsExchangedOnceForATokenAndRefusalsAreTold)
{
    backEnd.route("POST", "/2/oauth2/access_token",
        FakeReply { .body = R"({"access_token":"abc","uid":"99","remind_in":"0","refresh_token":"r"})" });
    // Without a valid token logIn returns the parameters for the authorize page and reports no
    // login yet.
    const auto params = client->logIn();
    ASSERT_TRUE(params);
    EXPECT_EQ(SinaWeibo::authorizeURL(*params),
        backEnd.baseURL()
            + "/2/oauth2/authorize?client_id=561930627&response_type=code&redirect_uri=https%3A%2F%2Fm.tulo.test%2F"
              "&display=mobile");

    client->authorizeViewDidRecieveAuthorizationCode("first");
    // The second code supersedes the first, so just one login may be told. Settling the network
    // afterwards gives a late reply time to show itself before events is compared.
    client->authorizeViewDidRecieveAuthorizationCode("the code");
    ASSERT_TRUE(TestSupport::runUntil([&] { return !recorder->events.empty(); }));
    TestSupport::settleNetwork();
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "login" }));
    // The first exchange is called off as the second starts, but it may already be on its way, and the two travel on
    // connections of their own: the back end may hear them in either order.
    const auto requests = backEnd.requests();
    // The search runs backwards over one local copy of the requests, which also has to outlive
    // second and sent. The pattern covers a whole multipart value, so the request with "first"
    // does not match.
    const auto second = std::find_if(requests.rbegin(), requests.rend(),
        [](auto& request) { return request.body.find("\r\n\r\nthe code\r\n") != std::string::npos; });
    ASSERT_NE(second, requests.rend());
    const auto& sent = *second;
    EXPECT_EQ(sent.query, "");
    // The exchange is read from the form its declared type describes.
    EXPECT_EQ(sent.field("code"), "the code");
    EXPECT_EQ(sent.field("client_secret"), "the-secret");
    EXPECT_EQ(sent.field("grant_type"), "authorization_code");
    EXPECT_TRUE(client->isAuthValid());
    EXPECT_EQ(client->accessToken, "abc");
    EXPECT_GT(client->expirationDate->timeIntervalSinceNow(), 1e12) << "remind_in 0 never expires";
    // This time no parameters come back, and the login is reported before logIn returns, which is
    // why the count is checked without waiting.
    EXPECT_FALSE(client->logIn()) << "a valid token logs in at once";
    EXPECT_EQ(recorder->events.size(), 2u);

    recorder->events.clear();
    // 21330 is told as "cancel", without an error; 21327 is a failure, with error_description as
    // its text.
    client->authorizeViewDidFailWithErrorInfo({ { "error_code", "21330" } });
    client->authorizeViewDidFailWithErrorInfo({ { "error_code", "21327" }, { "error_description", "expired" } });
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "cancel", "loginFailed" }));
    EXPECT_EQ(recorder->errors.back().code, 21327);
    EXPECT_EQ(recorder->errors.back().localizedDescription, "expired");

    client->logOut();
    EXPECT_FALSE(client->isLoggedIn());
    EXPECT_EQ(recorder->events.back(), "logout");
}

TEST_F(SinaWeiboTest, TokenRepliesWithoutTokenOrExpiryDoNotSignIn)
{
    backEnd.route("POST", "/2/oauth2/access_token", FakeReply { .body = R"({"uid":"99"})" });
    client->authorizeViewDidRecieveAuthorizationCode("c");
    ASSERT_TRUE(backEnd.waitForRequests(1));
    // A reply without a token tells the delegate nothing, so the end of the exchange is seen by
    // the client's request becoming null.
    TestSupport::runUntil([&] { return client->request == nullptr; });
    EXPECT_TRUE(recorder->events.empty());

    // The numeric uid 1 is kept as the text "1". This reply has a token, so an event follows, but
    // without remind_in the client does not count as logged in.
    backEnd.route("POST", "/2/oauth2/access_token", FakeReply { .body = R"({"access_token":"a","uid":1})" });
    client->authorizeViewDidRecieveAuthorizationCode("c");
    ASSERT_TRUE(TestSupport::runUntil([&] { return !recorder->events.empty(); }));
    EXPECT_EQ(client->userID, "1");
    EXPECT_FALSE(client->isLoggedIn()) << "no expiry without remind_in";
}

TEST_F(SinaWeiboTest, TheAuthorisationPageKeepsRedirectsToItselfAndHandsOnTheirAnswer)
{
    const auto params = client->logIn();
    ASSERT_TRUE(params);
    auto page = std::make_shared<SinaWeiboAuthorizeView>();
    page->initWithAuthParams(*params, std::static_pointer_cast<SinaWeiboAuthorizeViewDelegate>(client));
    page->view();
    // Returns whether the page lets the address load; false means that it was kept back, as
    // happens with addresses at the redirect URI.
    auto load = [&](const std::string& address) {
        NSURLRequest request;
        request.URL = address;
        return page->webViewShouldStartLoadWithRequest(*page->webView, request, UIWebViewNavigationType::LinkClicked);
    };
    EXPECT_TRUE(load(backEnd.baseURL() + "/2/oauth2/authorize?client_id=561930627"));
    // The redirect's query is read as the answer: 21330 becomes "cancel", and 21327 becomes a
    // failure whose description is decoded from token%20expired.
    EXPECT_FALSE(load("https://m.tulo.test/?error_code=21330&error=access_denied"));
    EXPECT_FALSE(load("https://m.tulo.test/?error_code=21327&error_description=token%20expired"));
    EXPECT_FALSE(load("https://m.tulo.test/?state=1")) << "kept, though it answers nothing";
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "cancel", "loginFailed" }));
    EXPECT_EQ(recorder->errors.back().code, 21327);
    EXPECT_EQ(recorder->errors.back().localizedDescription, "token expired");
}
