// Hybrid page screens over a loopback plug-in service: check, download and load, each failure's view and its
// retry, back through the page's history, and the container's start URLs, events and memory warnings.

#include "src/hybrid/container/TLFBybirdMainVC.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/hybrid/HybridPageStandIns.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/net/NSURLCache.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebCommandDelegate.h"
#include "platform/web/WebViewEngine.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace pageTest {

// A plug-in that reports a pending operation while the test says so.
class PendingPlugin final : public WebPlugin {
    // Stands in for a plug-in that is still working, so that a memory warning can be tried with
    // and without unfinished work.
    TULO_OBJECT(PendingPlugin, WebPlugin)
public:
    bool isPending { false };
    bool hasPendingOperation() const override { return isPending; }
};

// A page screen whose home hooks answer, as a home-floor opener would have them.
class HomeHookedPage final : public TLFBybirdMainVC {
public:
    // The answers P and O are what StartPagesAndTheirFiles looks for in the start URL, as
    // home_position=P and home_omniture=O.
    std::optional<std::string> getPageHome_position() override { return std::string("P"); }
    std::optional<std::string> getPageHome_omniture() override { return std::string("O"); }
};

// Counts the cache purges that a memory warning causes.
class CountingURLCache final : public NSURLCache {
public:
    // The override counts the call and leaves out the base class, so a purge is recorded without
    // anything being emptied.
    int purges { 0 };
    void removeAllCachedResponses() override { ++purges; }
};

}

TULO_REGISTER_CLASS(pageTest::PendingPlugin)

namespace {

using pageTest::PendingPlugin;

// A test describes the store with servePackages, pushes a screen with openPage and then waits for
// a text, because check, download and load finish on later turns.
class HybridPageTest : public HybridScreenTest {
protected:
    // Serves the list with these packages and their archives.
    void servePackages(const std::vector<std::pair<std::string, std::vector<TestZipEntry>>>& packages)
    {
        Json entries = Json::array();
        std::vector<std::pair<std::string, std::string>> archives;
        // The list and the archives are built in one pass so that they agree. For p1 this gives an
        // entry of version 1.0 and an archive at /h/3/p1/1.0/p1-1.0.zip.
        for (auto& [plugId, files] : packages) {
            entries.push_back(entry(plugId, "1.0"));
            archives.push_back({ "/h/3/" + plugId + "/1.0/" + plugId + "-1.0.zip", fullArchive("1.0", files) });
        }
        serve(entries, archives);
    }
    Ref<TLFBybirdMainVC> openPage(
        const std::string& plugId, const std::string& startHtml = "", const char* key = nullptr)
    {
        auto page = std::make_shared<TLFBybirdMainVC>();
        page->init();
        // The fields are filled in before the push, because the push is what brings the screen up
        // and starts its work. Set later, they could miss the check and the choice of start page.
        page->plugId = plugId;
        page->startHtml = startHtml;
        // A null pointer must not be turned into a string, so without a key the field keeps the
        // value it has after init.
        if (key)
            page->key = key;
        // Pushed without animation, so the page is on top as soon as this returns.
        navigation->pushViewController(page, false);
        return page;
    }
    testing::AssertionResult waitForText(const std::string& text)
    {
        // The search covers the whole window and not one page. A test with several screens open
        // should search a page's own view when the same text can appear twice.
        return waitFor([&] { return UIDriver::findByText(window, text) != nullptr; });
    }
    size_t archiveRequests() const
    {
        size_t count = 0;
        // The comparison gives a bool that adds 0 or 1. The list is asked for at a .jsp path, so
        // that request is not counted.
        for (auto& request : backEnd.requests())
            count += request.path.ends_with(".zip");
        return count;
    }

    // The titles are the texts the tests wait for. The link is relative, so it leads to the
    // neighbouring file in the installed package.
    const std::vector<TestZipEntry> pages { { "index.html", "<title>页面一</title><a href=\"rule.html\">规则</a>" },
        { "rule.html", "<title>规则页</title>" } };
};

TEST_F(HybridPageTest, ChecksDownloadsAndLoadsThenWalksBackThroughThePage)
{
    servePackages({ { "p1", pages } });
    // The return block below holds this by reference, so it has to outlive the block.
    std::vector<std::string> returned;
    auto page = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    EXPECT_EQ(archiveRequests(), 1u);
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // check: the page comes from the installed files and not from the server.
    EXPECT_EQ(page->webView()->request().URL.rfind("file://", 0), 0u);
    EXPECT_EQ(page->webView()->frame(), CGRectMake(0, 64, 320, 568 - 64)) << "below the bar";
    EXPECT_EQ(UIDriver::findAllByClass(page->view(), "UIWebView").size(), 1u);

    ASSERT_TRUE(UIDriver::tapText(window, "规则"));
    ASSERT_TRUE(waitForText("规则页"));
    // The block is set while the page still has web history, so the next press also shows which of
    // the two goes first.
    page->rtnBlock = [&](const Ref<UIViewController>& screen) { returned.push_back(screen->className()); };
    page->btnClickBack(nullptr);
    ASSERT_TRUE(waitForText("页面一"));
    EXPECT_EQ(navigation->topViewController(), page) << "back went back inside the page";

    page->btnClickBack(nullptr);
    // One entry after two presses: the first press was used up by the web history and did not call
    // the block.
    EXPECT_EQ(returned, std::vector<std::string> { "TLFBybirdMainVC" });
    EXPECT_EQ(navigation->topViewController(), page) << "the return block took over";
    // With the block gone and the web history used up, the third press is left to the navigation
    // controller.
    page->rtnBlock = nullptr;
    page->btnClickBack(nullptr);
    // Moves the clock on so that the pop's transition is over before the stack is read.
    Clock::advance(1);
    EXPECT_NE(navigation->topViewController(), page);

    // The local reference keeps the popped screen alive, so a second load can be asked of it
    // directly.
    page->loadIndexHtml();
    EXPECT_EQ(UIDriver::findAllByClass(page->view(), "UIWebView").size(), 1u) << "the web view is made once";
}

TEST_F(HybridPageTest, APresentPackageLoadsWithoutDownload)
{
    // Installed at 1.0, the same version the served list names, so the check finds nothing to
    // fetch.
    ASSERT_TRUE(HybridFiles::installPackage("p2", false, "1.0", { { "index.html", "<title>已安装</title>" } }));
    // The title waited for below was given to the installed copy and not to this archive, so
    // seeing it shows which files were loaded.
    servePackages({ { "p2", {} } });
    // Made once the package is on disk and the list is served, so the manager has both from its
    // start.
    createManager();
    openPage("p2");
    ASSERT_TRUE(waitForText("已安装"));
    EXPECT_EQ(archiveRequests(), 0u);
}

TEST_F(HybridPageTest, EachFailureShowsItsViewAndTheRetryRepeatsThatStep)
{
    // The list request itself fails, so the page stops at the first step and records
    // ReqFailConfig.
    backEnd.route("POST", "/mobile/app/plug/new_download.jsp", FakeReply { .status = 500 });
    auto page = openPage("p1");
    ASSERT_TRUE(waitForText("加载失败，请稍后再试"));
    EXPECT_EQ(page->reqFailType, TLFBybridBaseVC::ReqFailConfig);

    // The check now passes, the archive is missing: the download's view. The list gives the digest of the archive
    // served later.
    Json entries = Json::array({ entry("p1", "1.0") });
    entries[0]["m"] = HybridFiles::md5Of(fullArchive("1.0", pages));
    serve(entries);
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    // The retry button is already on screen from the previous failure, so waiting for its text
    // alone could pass too early. The change from ReqFailConfig to ReqFailDownload marks the new
    // failure.
    ASSERT_TRUE(waitFor([&] { return page->reqFailType == TLFBybridBaseVC::ReqFailDownload; }));
    ASSERT_TRUE(waitForText("重新加载"));
    EXPECT_EQ(UIDriver::findAllByClass(page->view(), "TLCWarningView").size(), 1u) << "the tapped view went";

    // The archive is built from the same version and files as the digest above. Both calls to
    // fullArchive must give identical bytes, or the download would not match the list.
    servePackages({ { "p1", pages } });
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    ASSERT_TRUE(waitForText("页面一"));
    // The load succeeded and the type still reads ReqFailLoadPage. It names the step the page has
    // reached, so on its own it does not mean that something failed.
    EXPECT_EQ(page->reqFailType, TLFBybridBaseVC::ReqFailLoadPage);

    // A failed layout request: the retry reloads the page.
    page->showNoNetView();
    ASSERT_TRUE(waitForText("重新加载"));
    // The page's text is already showing and cannot prove a reload, so the length of the load
    // history is compared instead.
    auto loadsBefore = page->webView()->history().size();
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    ASSERT_TRUE(waitFor([&] { return page->webView()->history().size() > loadsBefore; }));
}

TEST_F(HybridPageTest, AStorePageThatGotNothingShowsTheNetworkViewAndItsRetryAsksForThatPage)
{
    // The store's pages a package page moves to are on the loopback store here.
    TLBAppInfo::shared()->domainList = { "127.0.0.1" };
    // The route holds this by reference, so changing it later changes the answer without setting a
    // new route.
    bool answers = false;
    backEnd.route("GET", "/gone.html", [&](const RecordedRequest&) {
        // A dropped connection leaves the web view with no response at all, whereas an error
        // status would still have been an answer.
        return answers ? FakeReply { .body = "<title>记录页</title>" } : FakeReply { .dropsConnection = true };
    });
    auto link = "<title>页面一</title><a href=\"" + backEnd.baseURL() + "/gone.html\">我的记录</a>";
    servePackages({ { "p1", { { "index.html", link } } } });
    auto page = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    ASSERT_TRUE(UIDriver::tapText(window, "我的记录"));
    ASSERT_TRUE(waitForText("重新加载"));
    // This type is distinct from ReqFailLoadPage because the retry has to ask for the address
    // moved to and not for the package's start page.
    EXPECT_EQ(page->reqFailType, TLFBybridBaseVC::ReqFailMovedToPage);

    answers = true;
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    // This title is served at /gone.html and nowhere else, so finding it shows that the retry went
    // to that address.
    EXPECT_TRUE(waitForText("记录页"));
}

TEST_F(HybridPageTest, StartPagesAndTheirFiles)
{
    servePackages({ { "p1", { { "index.html", "<title>首页</title>" }, { "a/b.html", "<title>子页</title>" } } } });
    // The query is no part of the file's name: a/b.html is what must exist in the package, and
    // ?from=home is put back on the finished URL.
    auto page = openPage("p1", "a/b.html?from=home");
    ASSERT_TRUE(waitForText("子页"));
    auto file = TLFGetwwwPath::getBoxChajianPath() + "/p1/src/a/b.html";
    EXPECT_EQ(page->appUrl(), "file://" + file + "?from=home");

    struct Row {
        const char* startPage;
        // No value means that no URL could be made, as for a page the package does not contain.
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        { "index.html?from=home", "file://" + TLFGetwwwPath::getBoxChajianPath() + "/p1/src/index.html?from=home" },
        { "https://m.tulo.example/x.html", "https://m.tulo.example/x.html" }, // Loaded as given.
        { "missing.html", std::nullopt },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.startPage);
        // appUrl works from the current startPage at each call, so one open page can serve for all
        // the rows.
        page->startPage = row.startPage;
        EXPECT_EQ(page->appUrl(), row.expected);
    }

    // This page is not pushed, so the folder and path that the opened page got from its package
    // are filled in by hand.
    auto hooked = std::make_shared<pageTest::HomeHookedPage>();
    hooked->wwwFolderName = "p1/src";
    hooked->indexHtmlPath = TLFGetwwwPath::getBoxChajianPath();
    hooked->startPage = "index.html?from=home";
    // The hooks' values go in front of the page's own query: ?from=home becomes
    // ?home_position=P&home_omniture=O&from=home, with a single question mark.
    EXPECT_EQ(hooked->appUrl(),
        "file://" + TLFGetwwwPath::getBoxChajianPath()
            + "/p1/src/index.html?home_position=P&home_omniture=O&from=home");

    // The package is already installed by the first page, so the start page is the one thing that
    // is wrong here.
    auto missing = openPage("p1", "missing.html");
    ASSERT_TRUE(waitForText("宝贝没找到 T_T"));
    EXPECT_TRUE(missing->webView()->request().URL.empty()) << "nothing loads";

    // Counted from p1/src, the first two steps up leave src and p1, and the third leaves the
    // folder that holds the packages.
    auto unsafe = openPage("p1", "../../../secret.html");
    // Searched in this page's own view, because the page opened before it shows the same text.
    // There is no wait, so the view has to be there once the push returns.
    EXPECT_TRUE(UIDriver::findByText(unsafe->view(), "宝贝没找到 T_T")) << "a page outside the package opens nothing";
}

TEST_F(HybridPageTest, WhitelistFallsBackToTheStoreHostsAndNavigationsGoThroughTheRouting)
{
    // An empty domain list is the case that selects the built-in store hosts.
    TLBAppInfo::shared()->domainList = {};
    auto page = std::make_shared<TLFBybirdMainVC>();
    auto whitelist = page->intallWhiteList();
    // The package's own pages are file URLs, so this entry has to be present whichever hosts come
    // before it.
    EXPECT_EQ(whitelist.back(), "file://");
    WebOriginWhitelist list(whitelist);
    EXPECT_TRUE(list.URLIsAllowed("https://m.tulo.example/a.html"));
    EXPECT_FALSE(list.URLIsAllowed("https://evil.example/a.html")) << "no longer every http and https page";
    // Set before the page below is opened, so that page works with shop.example and without the
    // fallback hosts.
    TLBAppInfo::shared()->domainList = { "shop.example" };
    EXPECT_EQ(page->intallWhiteList(), (std::vector<std::string> { "shop.example", "file://" }));

    servePackages({ { "p1", pages } });
    HybridPageStandIns::ClassStandIn manager([] {
        ClassInfo info;
        info.name = "TLFHybridAppPodManager";
        info.superclassName = "NSObject";
        info.classMethods.emplace("judgeIsJumpToHybridAppWithVC:url:", [](const Values& arguments) -> Value {
            // The selector is judgeIsJumpToHybridAppWithVC:url:, so argument 0 is the screen and
            // argument 1 the URL.
            auto URL = HybridPageStandIns::describe({ arguments.at(1) });
            HybridPageStandIns::log().push_back(URL);
            return URL.starts_with("tulo://");
        });
        return info;
    }());
    // Cleared before the page opens, so the start page is counted too: one load and three links
    // make four entries.
    HybridPageStandIns::log().clear();
    auto opened = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    auto engine = opened->webViewEngine;
    EXPECT_EQ(std::string(engine->className()), PLRViewController::classicEngineClass);
    EXPECT_EQ(opened->plugins().count(PLRViewController::classicEngineClass), 1u) << "the engine is a plug-in too";
    NSURLRequest request;
    request.URL = "tulo://h5.global?id=x";
    // The manager has claimed this address, so the web view must not load it as well.
    EXPECT_FALSE(
        engine->webViewShouldStartLoadWithRequest(*opened->webView(), request, UIWebViewNavigationType::LinkClicked));
    request.URL = "https://shop.example/a.html";
    // The manager declines it and shop.example is on the list, so the web view may go on.
    EXPECT_TRUE(
        engine->webViewShouldStartLoadWithRequest(*opened->webView(), request, UIWebViewNavigationType::LinkClicked));
    request.URL = "https://m.tulo.example/a.html";
    // Here the refusal comes from the whitelist. The address is still offered to the manager, as
    // the count of four below shows.
    EXPECT_FALSE(
        engine->webViewShouldStartLoadWithRequest(*opened->webView(), request, UIWebViewNavigationType::LinkClicked))
        << "the signed domain list replaces the fallback";
    EXPECT_EQ(HybridPageStandIns::log().size(), 4u) << "the start page and the three links were offered";
}

// A web page the hybrid page moves to and loads itself gets the member's web login written for it first, as the web
// page screen's loads do; a page the app opens natively, and the package's own files, do not.
TEST_F(HybridPageTest, AWebPageTheContainerLoadsCarriesTheWebLogin)
{
    // With no domain list the fallback hosts apply, and they include m.tulo.example, so the web
    // page below is allowed to load.
    TLBAppInfo::shared()->domainList = {};
    servePackages({ { "p1", pages } });
    auto standIn = [](const char* name, const char* selector, bool answer) {
        ClassInfo info;
        info.name = name;
        info.superclassName = "NSObject";
        // Name and answer are captured by value, because the calls come after this lambda has
        // returned and its parameters are gone.
        info.classMethods.emplace(selector, [name, answer](const Values& arguments) -> Value {
            // The last argument carries the address in both selectors: the url: part of one, and
            // the sole argument, a request, of the other.
            auto URL = HybridPageStandIns::describe({ arguments.back() });
            HybridPageStandIns::log().push_back(std::string(name) + " " + URL);
            return answer && URL.starts_with("tulo://");
        });
        return info;
    };
    HybridPageStandIns::ClassStandIn manager(
        standIn("TLFHybridAppPodManager", "judgeIsJumpToHybridAppWithVC:url:", true));
    HybridPageStandIns::ClassStandIn login(standIn("TLURLHandle", "assemblyRequestWithRequest:", false));
    auto opened = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    // Cleared after the start page has loaded, so the log holds just the two navigations below.
    HybridPageStandIns::log().clear();
    auto engine = opened->webViewEngine;
    for (const char* URL : { "tulo://h5.global?id=x", "https://m.tulo.example/duobao/order_confirm.html" }) {
        NSURLRequest request;
        request.URL = URL;
        engine->webViewShouldStartLoadWithRequest(*opened->webView(), request, UIWebViewNavigationType::Other);
    }
    EXPECT_EQ(HybridPageStandIns::log(),
        (std::vector<std::string> { "TLFHybridAppPodManager tulo://h5.global?id=x",
            "TLFHybridAppPodManager https://m.tulo.example/duobao/order_confirm.html",
            "TLURLHandle https://m.tulo.example/duobao/order_confirm.html" }));
}

TEST_F(HybridPageTest, ApplicationEventsReachThePageAndTerminateSparesTheCrashFiles)
{
    servePackages({ { "p1", pages } });
    auto page = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    auto& center = NSNotificationCenter::defaultCenter();
    // Loading the page may have run scripts already, so the events are counted from here.
    auto scriptsBefore = page->webView()->evaluatedScripts().size();
    // The four notifications follow the order in which the system sends them when an app leaves
    // the screen and comes back.
    center.postNotificationName(PLRViewController::willResignActiveNotification, nullptr);
    center.postNotificationName(PLRViewController::didEnterBackgroundNotification, nullptr);
    // Work put off to a later turn might not run before the app is suspended, so these two scripts
    // must not wait.
    EXPECT_EQ(page->webView()->evaluatedScripts().size(), scriptsBefore + 2) << "evaluated at once";
    UIPasteboard::resetForTesting();
    // Copied text has to survive the return to the foreground; it is read back after the events.
    UIPasteboard::generalPasteboard()->setString("复制的文字");
    center.postNotificationName(PLRViewController::willEnterForegroundNotification, nullptr);
    center.postNotificationName(PLRViewController::didBecomeActiveNotification, nullptr);
    EXPECT_EQ(page->webView()->evaluatedScripts().size(), scriptsBefore + 2) << "the others on a later turn";
    ASSERT_TRUE(waitFor([&] { return page->webView()->evaluatedScripts().size() == scriptsBefore + 4; }));
    std::vector<std::string> events;
    for (auto index = scriptsBefore; index < scriptsBefore + 4; ++index) {
        auto& script = page->webView()->evaluatedScripts()[index];
        // The quotes are part of the search, so the event's own string has to be there and not
        // just a longer word containing it. A script with none of the names adds nothing, which
        // would leave the list short.
        for (auto* event : { "resign", "pause", "resume", "active" })
            if (script.find(std::string("'") + event + "'") != std::string::npos)
                events.push_back(event);
    }
    EXPECT_EQ(events, (std::vector<std::string> { "resign", "pause", "resume", "active" }));
    EXPECT_EQ(UIPasteboard::generalPasteboard()->valueForPasteboardType("public.text"), "复制的文字");
    UIPasteboard::resetForTesting();

    auto tmp = std::filesystem::path(Sandbox::tmpPath());
    std::filesystem::create_directories(tmp / "exceptionLog");
    FileIO::writeFileAtomically((tmp / "exceptionLog" / "crash.txt").string(), "stack");
    // A folder and a loose file are both laid out, because the cleaning has to remove either kind
    // and spare exceptionLog.
    std::filesystem::create_directories(tmp / "scratch");
    FileIO::writeFileAtomically((tmp / "loose.txt").string(), "x");
    // Nothing is waited for after this: the process may end right after the notification, so the
    // cleaning must be done within it.
    center.postNotificationName(PLRViewController::willTerminateNotification, nullptr);
    EXPECT_TRUE(std::filesystem::exists(tmp / "exceptionLog" / "crash.txt")) << "unsent crash files stay";
    EXPECT_FALSE(std::filesystem::exists(tmp / "scratch"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "loose.txt"));
}

TEST_F(HybridPageTest, AMemoryWarningWithAPendingPlugInEmptiesTheCacheAndKeepsTheView)
{
    // Installed before the page opens; the test keeps its own reference so that it can read the
    // count.
    auto cache = std::make_shared<pageTest::CountingURLCache>();
    NSURLCache::setSharedURLCache(cache);
    servePackages({ { "p1", pages } });
    auto page = openPage("p1");
    ASSERT_TRUE(waitForText("页面一"));
    auto plugin = std::make_shared<PendingPlugin>();
    page->registerPluginWithPluginName(plugin, "Pending");
    EXPECT_EQ(page->getCommandInstance("PENDING"), plugin) << "service names ignore case";
    plugin->isPending = true;
    // An operation is pending, so the page gives up cached responses and keeps its view, which the
    // plug-in may still need.
    page->didReceiveMemoryWarning();
    EXPECT_EQ(cache->purges, 1);
    EXPECT_TRUE(page->isViewLoaded());
    plugin->isPending = false;
    // With nothing pending the warning takes the other path, so the count stays at 1.
    page->didReceiveMemoryWarning();
    EXPECT_EQ(cache->purges, 1);
    // The shared cache outlives the test, so it is reset to keep the counting one out of later
    // tests.
    NSURLCache::resetForTesting();
}

TEST_F(HybridPageTest, AnEngineClassThatIsNoEngineGivesTheClassicOne)
{
    // Two ways to be wrong: a name with no class behind it, and a class that is not a web engine.
    for (auto* configured : { "NoSuchEngine", "TLFNativeUtils" }) {
        SCOPED_TRACE(configured);
        auto page = std::make_shared<TLFBybirdMainVC>();
        page->init();
        // Set after init and before the view is made, which is when the engine is chosen.
        page->settings["webviewengineclass"] = configured;
        // Calls the step that makes the engine directly, without a push. It must succeed, because
        // the next check goes through webViewEngine.
        ASSERT_TRUE(page->newPeloraViewWithFrame(CGRectMake(0, 0, 320, 400)));
        EXPECT_EQ(std::string(page->webViewEngine->className()), PLRViewController::classicEngineClass);
        EXPECT_EQ(page->plugins().count(PLRViewController::classicEngineClass), 1u);
    }
}

TEST(HybridPageOpening, HelpersOpenPagesFromServerData)
{
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(std::make_shared<UIViewController>());
    struct Row {
        Json item;
        const char* plugId;
        std::optional<std::string> key;
    };
    // An id with one underscore is split: home_abc gives the key home and the package abc. With
    // none, or with two as in a_b_c, the id stays whole and the key comes from keyProms. An empty
    // id, a number and a path open nothing.
    const Row rows[] = {
        { { { "plugId", "home_abc" } }, "abc", "home" },
        { { { "plugId", "abc" }, { "keyProms", "k1" } }, "abc", "k1" },
        { { { "plugId", "a_b_c" }, { "keyProms", "k2" } }, "a_b_c", "k2" },
        { { { "plugId", "" } }, nullptr, std::nullopt },
        { { { "plugId", 12 } }, nullptr, std::nullopt },
        { { { "plugId", "../x" } }, nullptr, std::nullopt },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.item.dump());
        // Back to the root first, so a page opened by the previous row is not taken for this
        // row's.
        navigation->popToRootViewControllerAnimated(false);
        EXPECT_EQ(TLFHybridTools::judgeIsJumpToHybridApp(row.item, navigation, "sj", Json()), row.plugId != nullptr);
        // The root is a plain UIViewController, so the cast gives null when no page was pushed.
        auto page = std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
        ASSERT_EQ(bool(page), row.plugId != nullptr);
        if (page) {
            EXPECT_EQ(page->plugId, row.plugId);
            EXPECT_EQ(page->key, row.key);
        }
    }
    // The helper for a bare id answers no here, although the item check opened the same abc with
    // the key k1.
    EXPECT_FALSE(TLFHybridTools::judgeIsJumpToHybridAppPlugId("abc", navigation));
}

// The home's dispatchers sit below this library and reach the item check only through the registry.
TEST(HybridPageOpening, TheItemCheckIsCalledByNameAsTheHomeCallsIt)
{
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(std::make_shared<UIViewController>());
    // Classes are found by this exact text, so a changed label would break callers without a
    // compile error. Its four labels stand for the four arguments passed below.
    constexpr const char* selector = "judgeIsJumpToHybridApp:withNav:home_position:home_omniture:";
    // Checked first, so that a missing registration shows up here and not as a refused page.
    ASSERT_TRUE(ClassRegistry::shared().respondsToClassCall("TLFHybridTools", selector));
    auto opened = ClassRegistry::shared().perform("TLFHybridTools", selector,
        { Value(Json { { "plugId", "home_abc" } }), Value(navigation), Value("sj"), Value(Json::object()) });
    EXPECT_TRUE(opened.isYes());
    auto page = std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->plugId, "abc");
    EXPECT_EQ(page->key, "home");
    // Two of the four arguments are passed, so the call also has to cope with the home values
    // being left out.
    EXPECT_FALSE(ClassRegistry::shared()
                     .perform("TLFHybridTools", selector, { Value(Json { { "plugId", "" } }), Value(navigation) })
                     .isYes());
}

}
