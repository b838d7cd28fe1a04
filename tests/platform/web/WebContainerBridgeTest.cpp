/*
 * Checks the native side of a web container: the origin whitelist, the configuration parser, and
 * the engine that loads local pages, decides on navigations and takes calls from pages. The
 * engine's fixture joins the parts by hand. A page call goes from the engine to the command queue,
 * which finds the plug-in by name and runs its action; the plug-in answers through its delegate,
 * and the answer reaches the page as a script. The pages are real files, written below the
 * sandbox's documents folder.
 */
#include "platform/web/WebViewEngine.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/TestSupport.h"
#include "platform/web/WebCommandDelegate.h"
#include "platform/web/WebCommandQueue.h"
#include "platform/web/WebConfigParser.h"
#include "platform/web/WebOriginWhitelist.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace bridgeTest {

// A plug-in that answers "echo:" with its first argument and can refuse navigations.
class EchoPlugin final : public WebPlugin {
    TULO_OBJECT(EchoPlugin, WebPlugin)
public:
    // Empty means no opinion and leaves the matter to the other hooks. False refuses the load,
    // while true does not overrule a refusal from elsewhere.
    std::optional<bool> navigationAnswer;
    std::vector<std::string> opened;
    std::optional<bool> shouldAllowNavigation(const NSURLRequest&, UIWebViewNavigationType) override
    {
        return navigationAnswer;
    }
    void handleOpenURL(const std::string& URL) override { opened.push_back(URL); }
};

}

// The method is registered with a colon, while pages ask for plain "echo".
TULO_REGISTER_CLASS(
    bridgeTest::EchoPlugin, TULO_METHOD("echo:", [](bridgeTest::EchoPlugin& self, const Values& arguments) {
        // The one argument is the whole command. What the page passed lies inside it, together
        // with the callback id the answer needs.
        auto command = arguments.at(0).objectAs<WebPluginCommand>();
        if (auto delegate = self.commandDelegate())
            delegate->sendPluginResult(
                WebPluginResult::resultWithStatus(WebCommandStatus::OK, command->argumentAtIndex(0)),
                command->callbackId);
        // The value returned here is empty: the answer has already gone out through the delegate
        // under its callback id.
        return Value();
    }))

namespace {

using bridgeTest::EchoPlugin;

TEST(WebOriginWhitelist, MatchesOriginPatterns)
{
    WebOriginWhitelist list({ "https://", "*.tulo.example", "http://shop.example:8080/pages", "file://", "bad" });
    struct Row {
        const char* URL;
        bool allowed;
    };
    const Row rows[] = {
        { "https://any.where/x", true }, // A scheme alone allows every host.
        { "http://m.tulo.example/a.html", true }, // A bare subdomain pattern: http and https.
        { "http://tulo.example/", true },
        { "http://eviltulo.example/", false },
        { "http://shop.example:8080/pages/1.html", true },
        { "http://shop.example:8080/pagesx", false }, // A path allows only what lies below it.
        { "http://shop.example/pages/1.html", false }, // Another port.
        { "file:///www/p/index.html", true },
        { "ftp://m.tulo.example/", false },
        { "not a url", false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(list.URLIsAllowed(row.URL), row.allowed);
    }
    // The two extremes: a lone star lets through even a scheme that no pattern above names, while
    // an empty list refuses an ordinary https address.
    EXPECT_TRUE(WebOriginWhitelist({ "*" }).URLIsAllowed("gopher://x/"));
    EXPECT_FALSE(WebOriginWhitelist().URLIsAllowed("https://m.tulo.example/"));
}

TEST(WebConfigParser, ReadsServicesStartupPluginsAndPreferences)
{
    WebConfigParser parser;
    ASSERT_TRUE(parser.parseString(R"(<widget>
        <feature name="NativeUtils"><param name="package" value="TLFNativeUtils"/></feature>
        <feature name="Starter"><param name="package" value="StarterPlugin"/><param name="onload" value="TRUE"/></feature>
        <feature name="Nameless"/>
        <preference name="ErrorUrl" value="error.html"/>
        <content src="index.html"/>
    </widget>)"));
    // Service names become lowercase keys, and the feature without a package is left out.
    EXPECT_EQ(parser.pluginsDict(),
        (std::map<std::string, std::string> { { "nativeutils", "TLFNativeUtils" }, { "starter", "StarterPlugin" } }));
    // Unlike the keys above, startup names keep the case they were written in. The onload value
    // "TRUE" counts in capitals.
    EXPECT_EQ(parser.startupPluginNames(), std::vector<std::string> { "Starter" });
    EXPECT_EQ(WebConfigParser::settingForKey(parser.settings(), "errorurl"), "error.html");
    EXPECT_EQ(WebConfigParser::settingForKey(parser.settings(), "ERRORURL"), "error.html");
    EXPECT_EQ(parser.startPage(), "index.html");

    WebConfigParser broken;
    // The same parser fails twice, on broken XML and on a path that does not exist, and holds no
    // plug-ins afterwards.
    EXPECT_FALSE(broken.parseString("<widget><feature"));
    EXPECT_FALSE(broken.parseFile("/no/such/config.xml"));
    EXPECT_TRUE(broken.pluginsDict().empty());
}

class WebViewEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = Sandbox::documentsPath() + "/www";
        std::filesystem::create_directories(root + "/p");
        FileIO::writeFileAtomically(root + "/p/index.html", "<title>首页</title><a href=\"next.html\">下一页</a>");
        FileIO::writeFileAtomically(root + "/p/next.html", "<title>下一页</title>");
        // Placed beside the root and not below it, so a path climbing out of the root finds a file
        // that really exists.
        FileIO::writeFileAtomically(Sandbox::documentsPath() + "/secret.html", "<title>秘密</title>");
        engine = std::make_shared<WebViewEngine>();
        engine->initWithFrame(CGRectMake(0, 0, 320, 400), root);
        engine->setNavigationWhitelist({ "file://", "https://m.tulo.example" });
        plugin = std::make_shared<EchoPlugin>();
        // Both lookups know the plug-in only as "Echo". Any other name gives null, which is how an
        // unknown service comes about.
        delegate = WebCommandDelegate::delegateWithEngine(engine, {},
            [this](const std::string& name) -> Ref<WebPlugin> { return name == "Echo" ? plugin : nullptr; });
        plugin->setCommandDelegate(delegate);
        queue = WebCommandQueue::queueWithLookup(
            [this](const std::string& name) -> Ref<WebPlugin> { return name == "Echo" ? plugin : nullptr; });
        engine->setCommandQueue(queue);
        // The engine stands in the list too, so its own policy is asked along with the plug-in's.
        // The lambda captures the fixture and not a Ref to the engine, so the engine does not keep
        // itself alive.
        engine->pluginsProvider = [this] { return std::vector<Ref<WebPlugin>> { engine, plugin }; };
    }

    // True means only that the view is no longer loading. A load that was refused or failed gives
    // true as well, so callers check the title or the history.
    bool load(const std::string& URL)
    {
        NSURLRequest request;
        request.URL = URL;
        engine->loadRequest(request);
        return TestSupport::runUntil([&] { return !engine->engineWebView()->isLoading(); });
    }

    std::string root;
    Ref<WebViewEngine> engine;
    Ref<EchoPlugin> plugin;
    Ref<WebCommandDelegate> delegate;
    Ref<WebCommandQueue> queue;
};

TEST_F(WebViewEngineTest, LoadsFilesOnlyUnderItsRootAndFollowsTheirLinks)
{
    // The query is no part of the file's name: the page is found without it, and its link resolves
    // without it.
    ASSERT_TRUE(load("file://" + root + "/p/index.html?from=home"));
    auto webView = engine->engineWebView();
    EXPECT_EQ(webView->pageTitle(), "首页");
    ASSERT_EQ(webView->links().size(), 1u);
    EXPECT_EQ(webView->links()[0].URL, "file://" + root + "/p/next.html");

    // From www/p the two steps up lead to the documents folder, where secret.html exists, so the
    // page stays away because of the root and not for want of a file.
    ASSERT_TRUE(load("file://" + root + "/p/../../secret.html"));
    EXPECT_EQ(webView->pageTitle(), "首页") << "a file outside the root is not read";
    EXPECT_EQ(webView->history().size(), 1u);
}

TEST_F(WebViewEngineTest, NavigationsGoToNativeRoutingThenToEveryHook)
{
    std::vector<std::string> routed;
    engine->nativeRoutingHook = [&](const std::string& URL) {
        routed.push_back(URL);
        return URL.starts_with("tulo://");
    };
    auto webView = engine->engineWebView();
    struct Row {
        std::string URL;
        std::optional<bool> pluginAnswer;
        bool loads;
    };
    const Row rows[] = {
        { "tulo://h5.global?id=x", std::nullopt, false }, // Opened natively.
        { "nativebridge://ready", std::nullopt, false }, // The bridge's own command URL.
        { "https://m.tulo.example/a.html", std::nullopt, true },
        { "https://m.tulo.example/a.html", false, false }, // One refusal stops the load.
        { "https://other.example/a.html", true, false }, // The whitelist refuses.
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        plugin->navigationAnswer = row.pluginAnswer;
        NSURLRequest request;
        request.URL = row.URL;
        // The delegate method is called directly, so only the decision is tested and no load
        // begins.
        EXPECT_EQ(engine->webViewShouldStartLoadWithRequest(*webView, request, UIWebViewNavigationType::LinkClicked),
            row.loads);
    }
    // Five rows less the nativebridge one. The two that were refused later are among the four, so
    // the routing is asked before the hooks.
    EXPECT_EQ(routed.size(), 4u) << "command URLs never reach the routing";

    // The routing hook is still set but declines this scheme, so with no plug-ins left the
    // engine's default decides.
    engine->pluginsProvider = [] { return std::vector<Ref<WebPlugin>> {}; };
    NSURLRequest other;
    other.URL = "weixin://open";
    EXPECT_FALSE(engine->webViewShouldStartLoadWithRequest(*webView, other, UIWebViewNavigationType::LinkClicked))
        << "without hooks the default policy refuses other schemes";
}

TEST_F(WebViewEngineTest, PageCallsRunOnlyFromAllowedPages)
{
    EXPECT_FALSE(engine->receivePageCall("Echo", "echo", Json::array({ 1 }), "cb0")) << "no page yet";
    ASSERT_TRUE(load("file://" + root + "/p/index.html"));
    // The nested braces make an array with one element, the object {"a":1}, because nlohmann reads
    // a list of pairs that begin with a string as an object. The plug-in sends this first argument
    // back.
    EXPECT_TRUE(engine->receivePageCall("Echo", "echo", Json::array({ { { "a", 1 } } }), "cb1"));
    EXPECT_FALSE(engine->receivePageCall("Echo", "missing", Json::array(), "cb2")) << "unknown action";
    EXPECT_FALSE(engine->receivePageCall("Nobody", "echo", Json::array(), "cb3")) << "unknown service";

    // The page is already loaded when the list changes, so this shows that its address is checked
    // at each call and not just when it loads.
    engine->setNavigationWhitelist({ "https://m.tulo.example" });
    EXPECT_FALSE(engine->receivePageCall("Echo", "echo", Json::array({ 2 }), "cb4"))
        << "a page the whitelist does not allow reaches no plug-in";

    auto callbacks = delegate->pageCallbacks();
    // Only cb1 was answered. The refused calls leave no callback behind, not even an error.
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].callbackId, "cb1");
    EXPECT_EQ(callbacks[0].status, WebCommandStatus::OK);
    EXPECT_EQ(callbacks[0].message, (Json { { "a", 1 } }));
    auto& scripts = engine->engineWebView()->evaluatedScripts();
    ASSERT_FALSE(scripts.empty());
    // The script carries the callback id, the status as the number 1 for OK, and the message as
    // JSON, in that order.
    EXPECT_NE(scripts.back().find("\"cb1\",1,{\"a\":1}"), std::string::npos) << scripts.back();

    queue->dispose();
    // Allows the page again, so the refusal below can come only from the disposed queue.
    engine->setNavigationWhitelist({ "file://" });
    EXPECT_FALSE(engine->receivePageCall("Echo", "echo", Json::array({ 3 }), "cb5")) << "a disposed queue runs nothing";
}

}
