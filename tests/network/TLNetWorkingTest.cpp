/*
 * Sends requests through TLNetWorking to a local back end and checks both ends of the exchange:
 * what arrived on the wire, and which callbacks, indicators and toasts followed. The fixture's log
 * is the shared state; it records indicator, callback and toast in the order they happen, and
 * waitForEntry runs until an entry with the given word is there. A test that sends twice therefore
 * clears the log or waits for a word not logged before. The cookie jar and the app information are
 * shared by all request objects, while flags, hooks and the kept reply belong to one object.
 */
#include "src/network/TLNetWorking.h"

#include "tests/network/BlockStackFixture.h"

#include "platform/core/Clock.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/net/NSHTTPCookie.h"

#include <optional>

namespace {

using TLNetWorkingTest = BlockStackTest;

// The first value holds the delimiters of forms and queries, so a missing escape changes the
// decoded fields. The count is the text "2" because decoded fields are texts and would not equal
// the number 2.
const Json goodsParameters = { { "goodsNo", "A&B=1 +#" }, { "n", "2" } };

// Where a send put its parameters.
enum class Carrier { Form, Query, JSONBody };

}

TEST_F(TLNetWorkingTest, EachMethodAndModeGoesOnTheWireAsItShould)
{
    backEnd.route("POST", "/mobile/goods/info.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("GET", "/mobile/goods/info.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // One stamp serves all eight cases, so the expected signatures hold only while Clock::now()
    // stays within the same whole second. The stamp is the time cut to whole seconds followed by
    // "-1".
    const std::string tsp = std::to_string(static_cast<long long>(Clock::now())) + "-1";
    const std::string body = pretty(goodsParameters);
    Json withSN = goodsParameters;
    // A plain GET signs the last part of the path, "info.jsp", in place of a body. The second
    // argument is the session cookie, empty here because this test puts none in the jar.
    withSN["sn"] = expectedSN("info.jsp", "", tsp, "info.jsp");

    struct Case {
        TLNetMethod method;
        TLNetMode mode;
        std::string httpMethod;
        Carrier carrier;
        Json fields;
    };
    // Four methods by two modes. Three sends are signed, all in Form mode: PostWithBody signs the
    // body text, while Get and GetWithBody sign "info.jsp", the latter even though it does send a
    // body field. JSON mode sends the bare parameters without a signature, as a JSON document for
    // the two POST methods and as a query for the two GET methods, where GetWithBody then behaves
    // like Get.
    const Case cases[] = {
        { TLNetMethod::PostWithBody, TLNetMode::Form, "POST", Carrier::Form,
            { { "body", body }, { "sn", expectedSN(body, "", tsp, "info.jsp") } } },
        { TLNetMethod::PostWithBody, TLNetMode::JSON, "POST", Carrier::JSONBody, goodsParameters },
        { TLNetMethod::Get, TLNetMode::Form, "GET", Carrier::Query, withSN },
        { TLNetMethod::Get, TLNetMode::JSON, "GET", Carrier::Query, goodsParameters },
        { TLNetMethod::PostWithoutBody, TLNetMode::Form, "POST", Carrier::Form, goodsParameters },
        { TLNetMethod::PostWithoutBody, TLNetMode::JSON, "POST", Carrier::JSONBody, goodsParameters },
        { TLNetMethod::GetWithBody, TLNetMode::Form, "GET", Carrier::Query,
            { { "body", body }, { "sn", expectedSN("info.jsp", "", tsp, "info.jsp") } } },
        { TLNetMethod::GetWithBody, TLNetMode::JSON, "GET", Carrier::Query, goodsParameters },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(
            std::to_string(static_cast<int>(testCase.method)) + "/" + std::to_string(static_cast<int>(testCase.mode)));
        log.clear();
        // Emptied for each case, since the check below wants exactly one request and reads the
        // first.
        backEnd.clearRequests();
        // The caller keeps no reference: the operation keeps the request object until it completes.
        std::make_shared<TLNetWorking>()->netWorkWithMode(testCase.mode, testCase.method, nullptr,
            url("/mobile/goods/info.jsp"), goodsParameters, note("success"), note("failure"));
        ASSERT_TRUE(waitForEntry("success"));
        ASSERT_EQ(backEnd.requestCount(), 1u);

        auto received = backEnd.requests().front();
        EXPECT_EQ(received.method, testCase.httpMethod);
        switch (testCase.carrier) {
        case Carrier::Form:
            EXPECT_EQ(fieldsObject(received.formFields), testCase.fields);
            EXPECT_EQ(received.header("Content-Type"), "application/x-www-form-urlencoded");
            break;
        case Carrier::Query:
            EXPECT_EQ(fieldsObject(received.queryFields), testCase.fields);
            break;
        case Carrier::JSONBody:
            EXPECT_EQ(TuloJSON::JSONValue(received.body), testCase.fields);
            // The header is compared whole, so the ending after the charset is part of what a JSON
            // send must carry.
            EXPECT_EQ(received.header("Content-Type"), "application/json; charset=utf-8; xxoo");
            break;
        }
    }
}

TEST_F(TLNetWorkingTest, AJSONSendLeavesLaterFormSendsAsForms)
{
    backEnd.route("POST", "/mobile/cart/add.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto request = std::make_shared<TLNetWorking>();
    // The mode is set on the object as well as passed to the send, so the later Form send has to
    // override both traces of JSON on the same object.
    request->setEnumNetMode(TLNetMode::JSON);
    request->netWorkWithMode(TLNetMode::JSON, TLNetMethod::PostWithoutBody, nullptr, url("/mobile/cart/add.jsp"),
        goodsParameters, note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    // Without this the next wait would be met at once by the first send's entry, before the second
    // had a reply.
    log.clear();
    request->netWorkWithMode(TLNetMode::Form, TLNetMethod::PostWithBody, nullptr, url("/mobile/cart/add.jsp"),
        goodsParameters, note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));

    auto second = backEnd.requests().back();
    EXPECT_EQ(second.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(second.field("body"), pretty(goodsParameters));
    EXPECT_TRUE(second.field("sn").has_value());
}

TEST_F(TLNetWorkingTest, HeadersCarryTheEnvelopeAndOnlyTheCookiesOfTheHost)
{
    backEnd.route("POST", "/mobile/a.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // Forty characters, longer than the 32 that enter the signature, so that the cut shows: the
    // Cookie header must carry all 40 while sn is computed from the first 32.
    const std::string scn(40, 's');
    auto cookie = [](const std::string& name, const std::string& value, const std::string& domain) {
        return NSHTTPCookie::cookieWithProperties(
            { { "Name", name }, { "Value", value }, { "Domain", domain }, { "Path", "/" } });
    };
    // Fills the jar that later sends read. The third cookie belongs to another domain and must
    // stay out of a request to 127.0.0.1.
    TLFNetCookie::getReqCookDic(
        { cookie("SCN", scn, "127.0.0.1"), cookie("B", "2", "127.0.0.1"), cookie("X", "3", ".other.example") });

    auto request = std::make_shared<TLNetWorking>();
    request->netWorkWithURL(url("/mobile/a.jsp"), Json::object(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    auto first = backEnd.requests().back();
    EXPECT_EQ(first.cookie("SCN"), scn);
    EXPECT_EQ(first.cookie("B"), "2");
    EXPECT_FALSE(first.cookie("X").has_value());
    // The stamp is read back from the header because the signature must be computed from the very
    // stamp that was sent.
    auto tsp = first.header("tsp").value_or("");
    EXPECT_EQ(tsp, std::to_string(static_cast<long long>(Clock::now())) + "-1");
    // The pretty text of an empty dictionary is too short to be signed; the session cookie is cut to 32.
    EXPECT_EQ(first.field("sn"), expectedSN("", scn.substr(0, 32), tsp, "a.jsp"));
    EXPECT_EQ(first.header("User-Agent"), TLBAppInfo::shared()->strUserAgent);
    auto gparams = TuloJSON::JSONValue(first.header("gparams").value_or(""));
    ASSERT_TRUE(gparams.has_value());
    EXPECT_EQ(gparams->size(), 9u);
    EXPECT_FALSE(gparams->contains("isProvincialFlow"));
    // A header value cannot hold a line break, so this dictionary has to be written compactly,
    // unlike the pretty text of the body field.
    EXPECT_EQ(first.header("gparams")->find('\n'), std::string::npos);

    // An emptied jar sends no cookie: the earlier header is not carried over.
    TLFNetCookie::cleanCookie();
    log.clear();
    request->netWorkWithURL(url("/mobile/a.jsp"), Json::object(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    EXPECT_FALSE(backEnd.requests().back().header("Cookie").has_value());
}

TEST_F(TLNetWorkingTest, EveryHopOfARedirectCarriesTheJarsCookiesForItsOwnURL)
{
    auto cookie = [](const std::string& name, const std::string& path) {
        return NSHTTPCookie::cookieWithProperties(
            { { "Name", name }, { "Value", "1" }, { "Domain", "127.0.0.1" }, { "Path", path } });
    };
    // Both cookies match the first URL, but LOGIN is bound to the path of the login page, so it
    // tells a header rebuilt for each hop from one copied along.
    TLFNetCookie::getReqCookDic({ cookie("LOGIN", "/mobile/login.jsp"), cookie("ALL", "/") });
    backEnd.route("POST", "/mobile/login.jsp",
        FakeReply { .status = 302,
            .headers = { { "Location", "/mobile/welcome.jsp" } },
            .setCookies = { "SCN=from-the-hop; Path=/" } });
    // A client follows a 302 answer to a POST with a GET, hence the different method for the
    // second page.
    backEnd.route("GET", "/mobile/welcome.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });

    auto request = std::make_shared<TLNetWorking>();
    request->netWorkWithURL(url("/mobile/login.jsp"), Json::object(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    auto received = backEnd.requests();
    ASSERT_EQ(received.size(), 2u);
    // The header is compared as text, so the order counts too: ALL comes before LOGIN although
    // LOGIN was stored first.
    EXPECT_EQ(received[0].header("Cookie"), "ALL=1; LOGIN=1");
    // The session the redirect set goes with the next hop, and the first URL's own cookie stays on its path.
    EXPECT_EQ(received[1].header("Cookie"), "ALL=1; SCN=from-the-hop");
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), "from-the-hop");
}

TEST_F(TLNetWorkingTest, ReplyCheckDecidesTheCallbackAndTheToast)
{
    // Only a send that got no success status failed on the network; a reply that came without words could not be read.
    const std::string network = "toast 1 网络请求失败,请检查你的网络 1.5";
    const std::string unreadable = "toast 1 服务器开小差儿了，请稍后再试 1.5";
    struct Case {
        std::string name;
        FakeReply reply;
        // The complete log in order: indicator shown, indicator hidden, callback with the dumped
        // reply, then the toast if there is one. Dumping sorts the keys, so failReason stands
        // before isSuccess whatever order the server used.
        std::vector<std::string> expected;
    };
    // With status 200, isSuccess "N" alone still calls success; a failReason or failCode beside it
    // turns the reply into a failure. A failReason that is a text becomes the toast, the number 5
    // gives a failure with no toast, and a failCode alone gives the general text. An expired
    // session wins over isSuccess "Y" and calls neither callback. With an error status the
    // callback gets null even if the body could be parsed, yet a failReason in that body is still
    // the toast.
    const std::vector<Case> cases = {
        { "accepted", { .body = R"({"isSuccess":"Y","n":1})" },
            { "show 1", "hide 1", R"(success {"isSuccess":"Y","n":1})" } },
        { "no verdict, status 200", { .body = R"({"isSuccess":"N"})" },
            { "show 1", "hide 1", R"(success {"isSuccess":"N"})" } },
        { "refused with reason", { .body = R"({"isSuccess":"N","failReason":"库存不足"})" },
            { "show 1", "hide 1", R"(failure {"failReason":"库存不足","isSuccess":"N"})", "toast 1 库存不足 1.5" } },
        { "reason not a text", { .body = R"({"isSuccess":"N","failReason":5})" },
            { "show 1", "hide 1", R"(failure {"failReason":5,"isSuccess":"N"})" } },
        { "fail code", { .body = R"({"isSuccess":"N","failCode":"E001"})" },
            { "show 1", "hide 1", R"(failure {"failCode":"E001","isSuccess":"N"})", unreadable } },
        { "session expired", { .body = R"({"isSessionExpired":"Y","isSuccess":"Y"})" },
            { "show 1", "hide 1", "session expired" } },
        { "array", { .body = "[1]" }, { "show 1", "hide 1", "success [1]" } },
        { "empty array", { .body = "[]" }, { "show 1", "hide 1", "failure []", unreadable } },
        { "empty dictionary", { .body = "{}" }, { "show 1", "hide 1", "failure {}", unreadable } },
        { "not JSON", { .contentType = "text/html", .body = "<html>" },
            { "show 1", "hide 1", "failure null", unreadable } },
        { "empty 200", { .body = "" }, { "show 1", "hide 1", "failure null", unreadable } },
        // A server that answered with an error is the store's failure, never the person's network.
        { "server error", { .status = 500, .body = R"({"isSuccess":"Y"})" },
            { "show 1", "hide 1", "failure null", unreadable } },
        { "server error with words", { .status = 500, .body = R"({"isSuccess":"N","failReason":"服务繁忙"})" },
            { "show 1", "hide 1", "failure null", "toast 1 服务繁忙 1.5" } },
        { "server error page", { .status = 502, .contentType = "text/html", .body = "<html>502</html>" },
            { "show 1", "hide 1", "failure null", unreadable } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        log.clear();
        backEnd.route("POST", "/mobile/check.jsp", testCase.reply);
        auto request = std::make_shared<TLNetWorking>();
        request->sessionTimeoutBlock = [this] { log.push_back("session expired"); };
        request->netWorkWithView(view, url("/mobile/check.jsp"), Json::object(), note("success"), note("failure"));
        // Waits for the indicator because it is the one entry common to all cases; an expired
        // session logs neither success nor failure.
        ASSERT_TRUE(waitForEntry("hide"));
        // One more turn of the main run loop lets entries that follow the indicator, such as the
        // toast, reach the log.
        NSRunLoop::mainRunLoop().runOnce();
        EXPECT_EQ(log, testCase.expected);
    }
}

TEST_F(TLNetWorkingTest, TheKeptReplyIsTheOperationsOwnUntilTheNextSendEnds)
{
    backEnd.route("POST", "/mobile/kept.jsp", FakeReply { .body = R"({"isSuccess":"Y","n":1})" });
    backEnd.route("POST", "/mobile/refused.jsp", FakeReply { .body = R"({"isSuccess":"N","failCode":"E1"})" });
    backEnd.route("POST", "/mobile/broken.jsp", FakeReply { .status = 500 });
    auto request = std::make_shared<TLNetWorking>();
    // Toasts would add entries of their own, and the loop below takes one new entry as the end of
    // one send.
    request->isShowToastView4NetWorkState = false;
    // What each callback saw: the kept reply, and whether it is the operation's reply itself rather than a copy.
    auto seen = [this](const std::string& name) {
        return [this, name](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>& operation) {
            const auto& kept = sent->responseObject();
            // Addresses are compared, not contents, since an equal copy would pass a comparison by
            // value. Both getters must return references for this to mean anything.
            bool isShared = &kept == &operation->responseObject();
            log.push_back(name + " " + kept.dump() + (kept.is_null() ? "" : isShared ? " shared" : " copied"));
        };
    };
    for (auto* path : { "/mobile/kept.jsp", "/mobile/refused.jsp", "/mobile/broken.jsp" }) {
        // The last two sends both log "failure", so waiting for that word would be met by the
        // older entry; growth of the log marks the new one.
        auto before = log.size();
        request->netWorkWithURL(url(path), Json::object(), seen("success"), seen("failure"));
        ASSERT_TRUE(TestSupport::runUntil([&] { return log.size() > before; }, 5));
    }
    // A failure without a reply leaves nothing of the reply before it.
    EXPECT_EQ(log,
        (std::vector<std::string> { R"(success {"isSuccess":"Y","n":1} shared)",
            R"(failure {"failCode":"E1","isSuccess":"N"} shared)", "failure null" }));
}

TEST_F(TLNetWorkingTest, FlagsSilenceToastsAndAcceptEveryReply)
{
    backEnd.route("POST", "/mobile/down.jsp", FakeReply { .status = 503 });
    backEnd.route("POST", "/mobile/expired.jsp", FakeReply { .body = R"({"isSessionExpired":"Y"})" });

    auto quiet = std::make_shared<TLNetWorking>();
    // A 503 answer without words normally ends in a toast, so the flag alone accounts for the
    // shorter log. The indicator and the failure callback are not affected by it.
    quiet->isShowToastView4NetWorkState = false;
    quiet->netWorkWithView(view, url("/mobile/down.jsp"), Json::object(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("failure"));
    EXPECT_EQ(log, (std::vector<std::string> { "show 1", "hide 1", "failure null" }));

    log.clear();
    auto accepting = std::make_shared<TLNetWorking>();
    // The flag passes by the reply check entirely: even an expired session, which otherwise calls
    // neither callback, arrives as a success.
    accepting->isIgnore4Success = true;
    accepting->netWorkWithView(view, url("/mobile/expired.jsp"), Json::object(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    EXPECT_EQ(log, (std::vector<std::string> { "show 1", "hide 1", R"(success {"isSessionExpired":"Y"})" }));
}

TEST_F(TLNetWorkingTest, ClassLevelSendsCheckTheReplyAlone)
{
    backEnd.route("POST", "/mobile/plain.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    backEnd.route("GET", "/mobile/list/goods.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // Class-level callbacks get the operation and the reply itself, as there is no request object
    // from which a kept reply could be read.
    auto record = [this](const std::string& name) {
        return [this, name](
                   const Ref<HTTPRequestOperation>&, const Json& reply) { log.push_back(name + " " + reply.dump()); };
    };

    // The verdict differs from that of an object's send: isSuccess "N" without a reason or code is
    // a success there at status 200, but a failure with the general toast here.
    TLNetWorking::classNetWorkWithView(
        view, url("/mobile/plain.jsp"), Json::object(), record("success"), record("failure"));
    ASSERT_TRUE(waitForEntry("failure"));
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "show 1", "hide 1", R"(failure {"isSuccess":"N"})", "toast 1 服务器开小差儿了，请稍后再试 1.5" }));

    TLNetWorking::classNetWorkWithMethod(
        TLNetMethod::GetWithBody, url("/mobile/list/goods.jsp"), goodsParameters, record("success"), record("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    auto received = backEnd.requests().back();
    auto tsp = received.header("tsp").value_or("");
    // The signature of a GET covers only the part after the last slash, "goods.jsp", so the folder
    // "list" does not enter it, nor does the body field sent beside it.
    EXPECT_EQ(fieldsObject(received.queryFields),
        (Json { { "body", pretty(goodsParameters) }, { "sn", expectedSN("goods.jsp", "", tsp, "goods.jsp") } }));
}

TEST_F(TLNetWorkingTest, HooksOfASubclassSupplyURLAndParameters)
{
    class Favourites : public TLNetWorking {
    public:
        // Can be unset, hold a JSON null or hold a text. The test uses the last two: a text is the
        // address to send to, and null is a hook that answers without giving one.
        std::optional<Json> URL;
        std::optional<Json> netWorkURL() override { return URL; }
        std::optional<Json> netWorkParameters() override { return Json { { "page", "1" } }; }
        // Reading the reply here proves that it is already stored on the object when the hook
        // runs.
        void netWorkSuccessPreHandle() override { preHandles.push_back("success " + responseObject().dump()); }
        void netWorkFailedPreHandle() override { preHandles.push_back("failure"); }
        std::vector<std::string> preHandles;
    };
    backEnd.route("POST", "/mobile/favorite/list.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });

    auto favourites = std::make_shared<Favourites>();
    favourites->URL = Json(url("/mobile/favorite/list.jsp"));
    // Neither a URL nor parameters are passed, which is what makes the send ask the two hooks.
    favourites->netWorkWithURL(std::nullopt, Json(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));
    EXPECT_EQ(backEnd.requests().back().field("body"), pretty(Json { { "page", "1" } }));

    // A URL hook answering nothing sends to the empty URL, which fails.
    favourites->URL = Json();
    favourites->netWorkWithURL(std::nullopt, Json(), note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("failure"));
    EXPECT_EQ(favourites->preHandles, (std::vector<std::string> { R"(success {"isSuccess":"Y"})", "failure" }));
    // Still the one request of the first send: the failed one never reached the back end.
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(TLNetWorkingTest, UploadsSendTheFileTheBodyAndTheSignatureInTheQuery)
{
    backEnd.route("POST", "/mobile/upload/photo.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto request = std::make_shared<TLNetWorking>();
    request->netWorkUploadFileDestUrlFileNameParameters(TLNetWorkingUploadFile::data("JPEG-BYTES"),
        url("/mobile/upload/photo.jsp?x=1"), "photo.jpg", goodsParameters, note("success"), note("failure"));
    ASSERT_TRUE(waitForEntry("success"));

    auto received = backEnd.requests().back();
    // The upload's stamp also travels in a header, and the expected signature is built from it.
    auto tsp = received.header("tsp").value_or("");
    // The signature joins the query the URL already has rather than hiding inside its last value.
    EXPECT_EQ(received.query, "x=1&sn=" + expectedSN(pretty(goodsParameters), "", tsp, "photo.jsp?x=1"));
    EXPECT_EQ(received.field("body"), pretty(goodsParameters));
    ASSERT_EQ(received.files.size(), 1u);
    // The given name serves both as the name of the part and as its file name. The type stays the
    // general binary one and is not derived from ".jpg".
    EXPECT_EQ(received.files[0].name, "photo.jpg");
    EXPECT_EQ(received.files[0].fileName, "photo.jpg");
    EXPECT_EQ(received.files[0].contentType, "application/octet-stream");
    EXPECT_EQ(received.files[0].data, "JPEG-BYTES");
}

TEST_F(TLNetWorkingTest, AnUploadWhoseOwnerHasGoneCallsNothing)
{
    backEnd.route("POST", "/mobile/upload/a.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // The temporary request object is released when this statement ends. Unlike the plain sends,
    // an upload does not keep it alive, so neither callback runs when the reply comes, yet the
    // indicator must still be hidden.
    std::make_shared<TLNetWorking>()->netWorkUploadFileTo(
        url("/mobile/upload/a.jsp"), view, Json::object(), nullptr, note("success"), note("failure"));
    // No callback will come, so the hidden indicator is the only sign that the upload has ended.
    ASSERT_TRUE(waitForEntry("hide"));
    EXPECT_EQ(log, (std::vector<std::string> { "show 1", "hide 1" }));
}

TEST_F(TLNetWorkingTest, SynchronousSendsAnswerInPlace)
{
    backEnd.route("POST", "/mobile/sync.jsp", FakeReply { .body = R"({"isSuccess":"Y","v":2})" });
    backEnd.route("POST", "/mobile/empty.jsp", FakeReply { .body = "" });
    auto syncNote = [this](const std::string& name) {
        return [this, name](const Ref<TLNetWorking>&, const Json& reply) { log.push_back(name + " " + reply.dump()); };
    };

    auto request = std::make_shared<TLNetWorking>();
    // The reply comes back twice, as the return value and through the callback, and both are
    // checked.
    auto reply = request->netWorkSyncWithView(
        view, url("/mobile/sync.jsp"), goodsParameters, syncNote("success"), syncNote("failure"));
    EXPECT_EQ(reply, (Json { { "isSuccess", "Y" }, { "v", 2 } }));
    EXPECT_EQ(backEnd.requests().back().field("body"), pretty(goodsParameters));

    // An empty reply is a failure, not a reply that vanishes.
    auto empty = request->netWorkSyncWithView(
        view, url("/mobile/empty.jsp"), Json::object(), syncNote("success"), syncNote("failure"));
    // The callback has already run in place, but the toast needs a turn of the main run loop.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(empty.is_null());
    // The log is not cleared between the two sends, so it holds both. An empty reply brings the
    // network text here, whereas an asynchronous send that gets an empty 200 shows the text for an
    // unreadable reply.
    EXPECT_EQ(log,
        (std::vector<std::string> { "show 1", "hide 1", R"(success {"isSuccess":"Y","v":2})", "show 1", "hide 1",
            "failure null", "toast 1 网络请求失败,请检查你的网络 1.5" }));
}
