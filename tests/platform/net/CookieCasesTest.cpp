// The cookie rules of the web as one table, run in the jar and over the wire: a reply at /cookie-parser sets the
// cookies of a case and redirects to /cookie-parser-result, whose request must carry exactly the case's cookies.
#include "platform/net/NSHTTPCookie.h"

#include "platform/net/HTTPHeaders.h"
#include "platform/net/HTTPOperationManager.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NSURLConnection.h"
#include "platform/net/NSURLRequest.h"
#include "tests/platform/net/LoopbackTest.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// One row of the table. Cookies in "earlier" are in place before those of "setCookies", and the
// whole Cookie field is compared with "expected", so an empty text there means that no cookie may
// be sent. The defaulted members let most rows stop after three values.
struct CookieCase {
    const char* name;
    std::vector<std::string> setCookies; // Set by the redirect at /cookie-parser.
    std::string expected; // The "Cookie" field of the request to /cookie-parser-result.
    // Set by an earlier reply at /cookie-parser, before the case's request.
    std::vector<std::string> earlier {};
    // Where the redirect leads, when not to /cookie-parser-result on the same origin ("{port}" is the server's).
    std::string location {};
};

// Shared by the jar test and the client tests, so a new row is checked along every one of these
// paths.
const std::vector<CookieCase>& cookieCases()
{
    // Cookies are set at /cookie-parser, whose default path is "/", which is why a plain "a=1"
    // reaches /cookie-parser-result. An explicit Path=/cookie-parser does not: the longer path
    // begins with the same letters, but the next character is "-" and not "/", so it is no folder
    // below. The two-digit year 15 is read as 2015 and so lies in the past.
    static const std::vector<CookieCase> cases = {
        { "a redirect's cookie goes to the next hop", { "SCN=session" }, "SCN=session" },
        { "two cookies, in the order set", { "a=1", "b=2" }, "a=1; b=2" },
        { "a later namesake replaces the earlier", { "a=1", "a=2" }, "a=2" },
        { "white space around name and value", { "  a  =  1  " }, "a=1" },
        { "a quoted value stays quoted", { "a=\"1\"" }, "a=\"1\"" },
        { "a name with a space", { "foo bar=baz" }, "foo bar=baz" },
        { "a cookie of another path", { "a=1; Path=/cookie-parser" }, "" },
        { "a path of a folder below", { "a=1; Path=/cookie-parser-result/" }, "" },
        { "the path itself", { "a=1; Path=/cookie-parser-result" }, "a=1" },
        { "an emptied path is the default", { "a=1; Path=/elsewhere; Path=" }, "a=1" },
        { "a path without a slash is the default", { "a=1; Path=elsewhere" }, "a=1" },
        { "the last path counts", { "a=1; Path=/; Path=/elsewhere" }, "" },
        { "a domain of another host", { "a=1; Domain=elsewhere.test" }, "" },
        { "an address as its own domain", { "a=1; Domain=127.0.0.1" }, "a=1" },
        { "secure goes only over https", { "a=1; Secure" }, "" },
        { "max-age 0 deletes", { "a=1", "a=1; Max-Age=0" }, "" },
        { "max-age that is not a number is ignored", { "a=1; Max-Age=soon" }, "a=1" },
        { "an expiry in the past", { "a=1; Expires=Thu, 01 Jan 2015 00:00:00 GMT" }, "" },
        { "an expiry in the future", { "a=1; Expires=Fri, 01-Jan-2100 00:00:00 GMT" }, "a=1" },
        { "a date with a two-digit year", { "a=1; Expires=Thu, 01-Jan-15 00:00:00 GMT" }, "" },
        // A malformed date is ignored, leaving a session cookie: its first time, day or month decides, even out of
        // range, rather than a later piece that would make it a date in the past.
        { "a time out of range before a good one", { "a=1; Expires=Sat, 01 Jan 2000 25:00:00 00:00:00 GMT" }, "a=1" },
        { "a day out of range before a good one", { "a=1; Expires=00 Jan 1999 01 00:00:00 GMT" }, "a=1" },
        { "a day its month does not have", { "a=1; Expires=Wed, 30 Feb 2000 00:00:00 GMT" }, "a=1" },
        { "a year before 1601", { "a=1; Expires=Mon, 01 Jan 1600 00:00:00 GMT" }, "a=1" },
        { "no time at all", { "a=1; Expires=Sat, 01 Jan 2000" }, "a=1" },
        { "an earlier cookie of another path stays on it", { "b=2" }, "b=2", { "a=1; Path=/cookie-parser" } },
        { "an earlier cookie is deleted by the redirect", { "a=1; Max-Age=0" }, "", { "a=1" } },
        { "no cookie follows to another host", { "a=1" }, "", { "b=2" },
            "http://localhost:{port}/cookie-parser-result" },
    };
    return cases;
}

// Gives the jar's answer in the form of a Cookie field, so both kinds of test can use the same
// expected text.
std::string joined(const std::vector<Ref<NSHTTPCookie>>& cookies) { return NSHTTPCookie::cookieHeaderValue(cookies); }

// Each cookie gets a field of its own. Joining them with commas would be ambiguous, as an Expires
// date contains a comma itself.
HTTPHeaders setCookieFields(const std::vector<std::string>& lines)
{
    HTTPHeaders fields;
    for (const auto& line : lines)
        fields.add("Set-Cookie", line);
    return fields;
}

}

// Clients differ only in how their jar is seeded and how they send, so a test supplies these two
// steps and expectEveryCase does the rest.
class CookieCasesTest : public LoopbackTest {
protected:
    // A client path: seeds its jar with cookies a reply set at a URL, then sends a GET to the URL.
    struct Client {
        const char* name;
        // Also called with an empty list when a case has no earlier cookies, so a client that
        // keeps the list must overwrite what the previous case left there.
        std::function<void(const std::vector<Ref<NSHTTPCookie>>& earlier)> seed;
        // Must not return before the load has finished, because the server's record is read
        // straight afterwards.
        std::function<void(const std::string& URL)> send;
    };

    void SetUp() override
    {
        LoopbackTest::SetUp();
        // The target's reply is the same for all cases and is set once; the redirect leading to it
        // is routed anew for each case.
        backEnd.route("GET", "/cookie-parser-result", FakeReply { .body = "{}" });
    }

    // Runs every case through the client and answers what the last request carried, by case.
    void expectEveryCase(const Client& client)
    {
        SCOPED_TRACE(client.name);
        for (const auto& cookieCase : cookieCases()) {
            SCOPED_TRACE(cookieCase.name);
            // Cases must not see one another's cookies or requests, so the network state, the
            // server's record and the separate jar all start afresh.
            resetNetwork();
            backEnd.clearRequests();
            ownJar = std::make_shared<NSHTTPCookieStorage>();
            auto location = cookieCase.location.empty() ? std::string("/cookie-parser-result") : cookieCase.location;
            if (auto port = location.find("{port}"); port != std::string::npos)
                location.replace(port, 6, std::to_string(backEnd.port()));
            FakeReply redirect { .status = 302, .headers = { { "Location", location } } };
            redirect.setCookies = cookieCase.setCookies;
            backEnd.route("GET", "/cookie-parser", redirect);
            // Parsing against the URL of the earlier reply gives these cookies the host and
            // default path they would have had from it.
            client.seed(NSHTTPCookie::cookiesWithResponseHeaderFields(
                setCookieFields(cookieCase.earlier), url("/cookie-parser")));
            client.send(url("/cookie-parser"));
            auto received = backEnd.requests();
            // The redirect and the hop after it, no more and no fewer. A case that leads to
            // localhost reaches this same server, so its second request is recorded here too. The
            // check has to stop the run, since the second entry is read next.
            ASSERT_EQ(received.size(), 2u);
            EXPECT_EQ(received[1].path, "/cookie-parser-result");
            // A missing Cookie field and an empty one count as the same.
            EXPECT_EQ(received[1].header("Cookie").value_or(""), cookieCase.expected);
        }
    }

    // The jar a client with a cookie source of its own reads and fills.
    std::shared_ptr<NSHTTPCookieStorage> ownJar;
};

TEST_F(CookieCasesTest, TheJarKeepsAndSendsAsBrowsersDo)
{
    for (const auto& cookieCase : cookieCases()) {
        // The jar alone follows no redirect, so rows that lead to another host have no meaning
        // here.
        if (!cookieCase.location.empty())
            continue;
        SCOPED_TRACE(cookieCase.name);
        NSHTTPCookieStorage jar;
        auto setAt = url("/cookie-parser");
        // Two separate calls keep the order of two replies. The row that deletes an earlier cookie
        // depends on it: "a=1" has to be in the jar before "a=1; Max-Age=0" arrives.
        jar.setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(setCookieFields(cookieCase.earlier), setAt), setAt);
        jar.setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(setCookieFields(cookieCase.setCookies), setAt), setAt);
        EXPECT_EQ(joined(jar.cookiesForURL(url("/cookie-parser-result"))), cookieCase.expected);
    }
}

TEST_F(CookieCasesTest, EveryHopOfASynchronousLoadCarriesItsOwnCookies)
{
    expectEveryCase({ "NSURLConnection",
        [](const auto& earlier) {
            // No port is given because cookies belong to a host whatever its port, so these also
            // go to the test server on 127.0.0.1.
            NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(earlier, "http://127.0.0.1/");
        },
        [](const std::string& URL) {
            NSURLRequest request;
            request.URL = URL;
            EXPECT_TRUE(NSURLConnection::sendSynchronousRequest(request));
        } });
}

TEST_F(CookieCasesTest, EveryHopOfAQueuedRequestCarriesItsOwnCookies)
{
    auto sendAndWait = [](const Ref<HTTPRequest>& request) {
        request->startAsynchronous();
        // A failed ASSERT leaves only this lambda, not the test; the case then goes on to the
        // checks of the server's record.
        ASSERT_TRUE(TestSupport::runUntil([&] { return request->isFinished(); }));
        EXPECT_EQ(request->responseStatusCode(), 200);
    };
    expectEveryCase({ "HTTPRequest with the shared storage",
        [](const auto& earlier) {
            NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(earlier, "http://127.0.0.1/");
        },
        [&](const std::string& URL) { sendAndWait(HTTPRequest::requestWithURL(URL)); } });

    // The request's own cookies, the store's jar kept out of it: what the redirects set follows it all the same.
    std::vector<Ref<NSHTTPCookie>> own;
    // The seed step fills "own" and the send step reads it, which is why both capture it by
    // reference.
    expectEveryCase({ "HTTPRequest with cookies of its own", [&](const auto& earlier) { own = earlier; },
        [&](const std::string& URL) {
            auto request = HTTPRequest::requestWithURL(URL);
            // Keeps the shared storage out of the request, so a cookie on the second hop can only
            // come from the request's own list or from the redirect.
            request->useCookiePersistence = false;
            request->requestCookies = own;
            sendAndWait(request);
        } });
    // The last row's redirect sets "a=1", so a request that wrote to the shared storage would have
    // left it here.
    EXPECT_TRUE(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty());
}

TEST_F(CookieCasesTest, EveryHopOfAnOperationCarriesItsOwnCookies)
{
    auto sendAndWait = [](HTTPOperationManager& manager, const std::string& URL) {
        // Set on success and on failure alike, so that a failed load ends the wait at once with
        // its own message instead of running into the time limit.
        bool isDone = false;
        manager.GET(
            URL, Json::object(), [&](const auto&, const Json&) { isDone = true; },
            [&](const auto&, const Error& error) {
                ADD_FAILURE() << error.message;
                isDone = true;
            });
        ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }));
    };
    auto withStorage = HTTPOperationManager::manager();
    expectEveryCase({ "HTTPOperationManager with the shared storage",
        [](const auto& earlier) {
            NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(earlier, "http://127.0.0.1/");
        },
        [&](const std::string& URL) { sendAndWait(*withStorage, URL); } });

    // The caller's own jar, fed by the cookies handler and read for every hop.
    auto withOwnJar = HTTPOperationManager::manager();
    // Looks the jar up through the fixture at each call. Capturing the pointer itself would tie
    // the manager to the first case's jar, as expectEveryCase makes a new one for every case while
    // this manager is used for all of them.
    withOwnJar->requestCookiesSource = [this](const std::string& URL) { return ownJar->cookiesForURL(URL); };
    // Storing the redirect's cookies here is what lets the source above supply them for the next
    // hop.
    withOwnJar->responseCookiesHandler = [this](const std::vector<Ref<NSHTTPCookie>>& cookies, const std::string& URL) {
        ownJar->setCookies(cookies, URL);
    };
    expectEveryCase({ "HTTPOperationManager with a jar of its own",
        [this](const auto& earlier) { ownJar->setCookies(earlier, "http://127.0.0.1/"); },
        [&](const std::string& URL) { sendAndWait(*withOwnJar, URL); } });
}

TEST_F(CookieCasesTest, RedirectsChangeTheMethodAsBrowsersDo)
{
    struct Case {
        int status;
        const char* method;
        const char* expectedMethod;
        // Tells whether body and Content-Type arrive together at the target; neither may travel
        // without the other.
        bool keepsBody;
    };
    // A 301 or 302 turns POST into GET, and a 303 does the same to PUT but leaves HEAD as it is.
    // In these rows no body reaches the target. With 307 and 308 the request is repeated
    // unchanged, body included.
    const Case cases[] = {
        { 301, "POST", "GET", false },
        { 302, "POST", "GET", false },
        { 303, "PUT", "GET", false },
        { 303, "HEAD", "HEAD", false },
        { 307, "POST", "POST", true },
        { 308, "PUT", "PUT", true },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.status) + " " + row.method);
        backEnd.clearRequests();
        // The back end answers a HEAD from the GET route.
        auto routed = [](const char* method) { return std::string(method) == "HEAD" ? "GET" : method; };
        backEnd.route(
            routed(row.method), "/moved", FakeReply { .status = row.status, .headers = { { "Location", "/target" } } });
        backEnd.route(routed(row.expectedMethod), "/target", FakeReply { .body = "{}" });
        NSURLRequest request;
        request.URL = url("/moved");
        request.HTTPMethod = row.method;
        // A HEAD request carries no body, so its row starts without one and expects none at the
        // target.
        if (std::string(row.method) != "HEAD") {
            request.HTTPBody = "a=1";
            request.allHTTPHeaderFields.set("Content-Type", "application/x-www-form-urlencoded");
        }
        NSHTTPURLResponse response;
        // The response filled in is that of the last hop, so the status is 200 and not the
        // redirect's own.
        ASSERT_TRUE(NSURLConnection::sendSynchronousRequest(request, &response));
        EXPECT_EQ(response.statusCode, 200);
        auto received = backEnd.requests();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1].method, row.expectedMethod);
        EXPECT_EQ(received[1].body, row.keepsBody ? "a=1" : "");
        // Content-Type describes the body, so it has to disappear when the body is dropped.
        EXPECT_EQ(received[1].header("Content-Type").has_value(), row.keepsBody);
    }
}

TEST_F(CookieCasesTest, ARedirectKeepingTheBodyGoesToNoOtherOrigin)
{
    // localhost is another origin than 127.0.0.1 though it is the same server, so what it receives is what a
    // foreign host would.
    std::string away = "http://localhost:" + std::to_string(backEnd.port()) + "/away";
    struct Case {
        int status;
        bool reachesAway;
    };
    // Following a 307 or 308 would repeat the POST and hand "sn=secret" to the other origin, so
    // the load fails instead. A 302 or 303 becomes a GET without a body and may go there.
    const Case cases[] = { { 307, false }, { 308, false }, { 302, true }, { 303, true } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        backEnd.clearRequests();
        backEnd.route("POST", "/moved", FakeReply { .status = row.status, .headers = { { "Location", away } } });
        // Both methods are routed at the target, so when a row expects the load to fail, a missing
        // route cannot be the reason.
        backEnd.route("GET", "/away", FakeReply { .body = "{}" });
        backEnd.route("POST", "/away", FakeReply { .body = "{}" });
        NSURLRequest request;
        request.URL = url("/moved");
        request.HTTPMethod = "POST";
        request.HTTPBody = "sn=secret";
        auto result = NSURLConnection::sendSynchronousRequest(request);
        EXPECT_EQ(static_cast<bool>(result), row.reachesAway);
        auto received = backEnd.requests();
        // A count of one shows that the load ended before anything was sent to the other origin,
        // not after.
        ASSERT_EQ(received.size(), row.reachesAway ? 2u : 1u);
        if (row.reachesAway)
            EXPECT_EQ(received[1].body, "");
    }
}

TEST_F(CookieCasesTest, ALoopOfRedirectsEndsInAnError)
{
    // The reply points back at its own path, so only the client's limit on redirects can end the
    // load.
    backEnd.route("GET", "/loop", FakeReply { .status = 302, .headers = { { "Location", "/loop" } } });
    NSURLRequest request;
    request.URL = url("/loop");
    auto result = NSURLConnection::sendSynchronousRequest(request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ErrorKind::Transport);
    // The first request and the ten redirects that were followed; the next one is refused.
    EXPECT_EQ(backEnd.requestCount(), 11u);
}

TEST_F(CookieCasesTest, AGivenCookieFieldStaysWithItsOrigin)
{
    // The chain has two hops: /there is on the same origin, /away on localhost, which is another
    // host name for the same server and so another origin.
    backEnd.route("GET", "/here", FakeReply { .status = 302, .headers = { { "Location", "/there" } } });
    backEnd.route("GET", "/there",
        FakeReply { .status = 302,
            .headers = { { "Location", "http://localhost:" + std::to_string(backEnd.port()) + "/away" } } });
    backEnd.route("GET", "/away", FakeReply { .body = "{}" });
    NSURLRequest request;
    request.URL = url("/here");
    // Keeps the cookie storage out of it, so the Cookie field seen by the server can only be the
    // one given below.
    request.HTTPShouldHandleCookies = false;
    request.allHTTPHeaderFields.set("Cookie", "given=1");
    request.allHTTPHeaderFields.set("Authorization", "Bearer t");
    ASSERT_TRUE(NSURLConnection::sendSynchronousRequest(request));
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 3u);
    // The hop within the origin keeps both given fields. The next one, to localhost, must lose
    // both, as they were meant for the first host only.
    EXPECT_EQ(received[1].header("Cookie"), "given=1");
    EXPECT_EQ(received[1].header("Authorization"), "Bearer t");
    EXPECT_FALSE(received[2].header("Cookie"));
    EXPECT_FALSE(received[2].header("Authorization"));
}

TEST_F(CookieCasesTest, APlainHTTPReplyCannotPlantASecureCookiesNamesake)
{
    FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(secure.start());
    // The transfer engine needs this server's authority, or it could not verify the certificate
    // and the https loads would fail.
    HTTPTransferEngine::shared().setCertificateAuthorityFile(secure.certificateAuthorityFile());
    // The cookie to be protected. It is marked Secure and set over https for the whole host, so
    // the later request to /next should carry it.
    secure.route("GET", "/login", FakeReply { .setCookies = { "sess=GOOD; Path=/; Secure" }, .body = "{}" });
    secure.route("GET", "/next", FakeReply { .body = "{}" });
    // Loopback over plain http is no safer than any other host: both servers are 127.0.0.1 to the cookies.
    backEnd.route("GET", "/plant",
        FakeReply { .setCookies = { "sess=EVIL; Path=/", "sess=EVIL; Path=/next", "planted=1; Path=/; Secure" },
            .body = "{}" });
    // Deleting is a way of overwriting too: if this emptied namesake were accepted over plain
    // http, the secure cookie would be gone by the last request.
    backEnd.route("GET", "/drop", FakeReply { .setCookies = { "sess=; Path=/; Max-Age=0" }, .body = "{}" });

    // The queue style and the synchronous load both keep to the shared storage.
    auto queued = [](const std::string& URL) {
        auto request = HTTPRequest::requestWithURL(URL);
        request->startAsynchronous();
        ASSERT_TRUE(TestSupport::runUntil([&] { return request->isFinished(); }));
        EXPECT_EQ(request->responseStatusCode(), 200);
    };
    // The order matters. The secure cookie must be stored first, so that the plain replies have
    // something to replace or delete, and the request to /next must come last to show what
    // survived.
    queued(secure.baseURL() + "/login");
    queued(url("/plant"));
    NSURLRequest drop;
    drop.URL = url("/drop");
    EXPECT_TRUE(NSURLConnection::sendSynchronousRequest(drop));
    queued(secure.baseURL() + "/next");
    // Only /login and /next went to the https server; /plant and /drop were sent to the plain one.
    ASSERT_EQ(secure.requests().size(), 2u);
    // The exact match covers all the attempts at once: a replaced value, a second "sess" with the
    // narrower path, the "planted" cookie or a deletion would each change this field.
    EXPECT_EQ(secure.requests().at(1).header("Cookie"), "sess=GOOD");
}
