// The page-request plug-in against a loopback store host: what each kind of request sends, how replies and
// failures are answered, and that nothing leaves for other hosts or after the page has closed.

#include "src/hybrid/container/TLFRequestNative.h"

#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "tests/hybrid/HybridPageStandIns.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebCommandDelegate.h"
#include "platform/web/WebViewEngine.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* requestStoreHost = "sale.tulo.example";

class PageRequestTest : public HybridScreenTest {
protected:
    void SetUp() override
    {
        HybridScreenTest::SetUp();
        installTestPackage();
        page = openInstalledPage("K");
        // From here on the page's requests go to the store host, served on the loopback.
        ASSERT_TRUE(store.start());
        auto& engine = HTTPTransferEngine::shared();
        engine.setCertificateAuthorityFile(store.certificateAuthorityFile());
        engine.setResolveTable({ { requestStoreHost, 443, "127.0.0.1", store.port() } });
        delegate = page->commandDelegate;
    }
    void TearDown() override
    {
        page = nullptr;
        HybridScreenTest::TearDown();
    }

    void send(const std::string& action, const Json& request, const std::string& callbackId = "cb")
    {
        page->webViewEngine->receivePageCall("RequestNative", action, Json::array({ request }), callbackId);
    }
    testing::AssertionResult waitForAnswers(size_t count)
    {
        return waitFor([&] { return delegate->pageCallbacks().size() >= count; });
    }
    static std::string storeURL(const std::string& path) { return std::string("https://") + requestStoreHost + path; }

    FakeBackEnd store { FakeBackEnd::Options {
        .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { requestStoreHost } } };
    Ref<TLFBybirdMainVC> page;
    Ref<WebCommandDelegate> delegate;
};

TEST_F(PageRequestTest, EachKindSendsWhatItSaysAndTheReplyComesBackUnchanged)
{
    store.route("POST", "/api/list.jsp", FakeReply { .body = R"({"isSuccess":"N","failReason":"库存不足"})" });
    store.route("GET", "/api/get.jsp", FakeReply { .body = R"({"isSuccess":"Y","n":1})" });
    store.route("POST", "/api/raw.jsp", FakeReply { .body = R"({"ok":true})" });
    store.route("GET", "/page/frag.html", FakeReply { .contentType = "text/html", .body = "<p>片段</p>" });

    send("sendNativeRequest", { { "url", storeURL("/api/list.jsp") }, { "type", "POST" }, { "param", { { "a", 1 } } } },
        "post");
    ASSERT_TRUE(waitForAnswers(1));
    send("sendNativeRequest",
        { { "url", storeURL("/api/get.jsp") }, { "type", "GET" }, { "isPostBody", "N" },
            { "param", { { "b", "2" } } } },
        "get");
    ASSERT_TRUE(waitForAnswers(2));
    send("sendNativeRequest",
        { { "url", storeURL("/api/raw.jsp") }, { "isPostBody", "Y" }, { "param", { { "c", 3 } } } }, "raw");
    ASSERT_TRUE(waitForAnswers(3));
    send("sendNativeRequest", { { "url", storeURL("/page/frag.html") }, { "type", "GET" } }, "html");
    ASSERT_TRUE(waitForAnswers(4));

    auto callbacks = delegate->pageCallbacks();
    std::vector<std::string> answers;
    for (auto& callback : callbacks)
        answers.push_back(callback.callbackId + " " + std::to_string(static_cast<int>(callback.status)) + " "
            + callback.message.dump());
    EXPECT_EQ(answers,
        (std::vector<std::string> { R"(post 1 {"failReason":"库存不足","isSuccess":"N"})",
            R"(get 1 {"isSuccess":"Y","n":1})", R"(raw 1 {"ok":true})", R"(html 1 "<p>片段</p>")" }));

    auto requests = store.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(Json::parse(requests[0].field("body").value_or("null")), (Json { { "a", 1 } }));
    EXPECT_TRUE(requests[0].field("sn")) << "a signed form POST";
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_TRUE(requests[1].queryField("sn")) << "a signed GET";
    EXPECT_EQ(requests[2].header("Content-Type").value_or("").rfind("application/json", 0), 0u);
    EXPECT_EQ(Json::parse(requests[2].body), (Json { { "c", 3 } }));
    EXPECT_FALSE(requests[2].field("sn"));
    EXPECT_FALSE(requests[3].queryField("sn")) << "pages go unsigned";
}

TEST_F(PageRequestTest, LayoutRequestsCarryThePageKeyAndTheirFailureShowsTheRetry)
{
    store.route("POST", "/api/layout.jsp", FakeReply { .status = 500, .body = R"({"reason":"busy"})" });
    send("sendNativeLayoutRequest", { { "url", storeURL("/api/layout.jsp") }, { "type", "POST" } }, "layout");
    ASSERT_TRUE(waitForAnswers(1));
    auto callback = delegate->pageCallbacks().at(0);
    EXPECT_EQ(callback.status, WebCommandStatus::Error);
    EXPECT_EQ(callback.message, (Json { { "reason", "busy" } }));
    EXPECT_EQ(Json::parse(store.requests().at(0).field("body").value_or("null")), (Json { { "keyProms", "K" } }));
    ASSERT_TRUE(waitFor([&] { return UIDriver::findByText(page->view(), "重新加载") != nullptr; }));

    store.route("POST", "/api/layout.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    send("sendNativeLayoutRequest",
        { { "url", storeURL("/api/layout.jsp") }, { "type", "POST" }, { "param", { { "floor", 2 } } } }, "again");
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(Json::parse(store.requests().at(1).field("body").value_or("null")),
        (Json { { "floor", 2 }, { "keyProms", "K" } }));
}

TEST_F(PageRequestTest, HttpsUpgradesAndForeignHostsAreNeverSent)
{
    store.route("GET", "/api/secure.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    send("sendNativeHttpsRequest", { { "url", std::string("http://") + requestStoreHost + "/api/secure.jsp" } },
        "https");
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(delegate->pageCallbacks().at(0).status, WebCommandStatus::OK);
    ASSERT_EQ(store.requestCount(), 1u);
    EXPECT_TRUE(store.requests().at(0).isTLS);

    for (auto* URL : { "https://evil.example/steal.jsp", "https://127.0.0.1/x.jsp", "file:///etc/passwd", "" }) {
        SCOPED_TRACE(URL);
        auto before = delegate->pageCallbacks().size();
        send("sendNativeRequest", { { "url", URL }, { "type", "POST" } }, "foreign");
        ASSERT_EQ(delegate->pageCallbacks().size(), before + 1);
        EXPECT_EQ(delegate->pageCallbacks().back().status, WebCommandStatus::Error);
        EXPECT_EQ(delegate->pageCallbacks().back().message, Json::object());
    }
    EXPECT_EQ(store.requestCount(), 1u);
    EXPECT_EQ(backEnd.requests().back().path, "/mobile/app/plug/new_download.jsp") << "nothing else left";
}

TEST_F(PageRequestTest, ARequestRunningWhenThePageClosesIsCancelledAndNeverAnswered)
{
    store.route("POST", "/api/slow.jsp", FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    send("sendNativeRequest", { { "url", storeURL("/api/slow.jsp") }, { "type", "POST" } }, "slow");
    ASSERT_TRUE(waitFor([&] { return store.requestCount() == 1; }));
    auto plugin = std::dynamic_pointer_cast<TLFRequestNative>(page->getCommandInstance("RequestNative"));
    ASSERT_TRUE(plugin);
    EXPECT_TRUE(plugin->hasPendingOperation());
    WeakRef<TLFRequestNative> weakPlugin = plugin;
    plugin = nullptr;
    navigation->popViewControllerAnimated(false);
    page = nullptr;
    EXPECT_TRUE(weakPlugin.expired()) << "the plug-in went with its screen";
    EXPECT_FALSE(waitFor([&] { return !delegate->pageCallbacks().empty(); }, 1));
}

}
