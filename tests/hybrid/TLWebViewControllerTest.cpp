#include "src/hybrid/web/TLWebViewController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLFJDGJMainWabVC.h"
#include "src/hybrid/web/TLFMerchantWebVC.h"
#include "src/hybrid/web/TLFSearchWapVC.h"
#include "src/hybrid/web/TLPopOverView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {

// The shell's URL handling as the screen reaches it by name: a whitelist and a jump dispatch that let pages load.
struct URLHandleStandIn {
    // Hosts listed here fail the whitelist check; with an empty set every host passes. The set is
    // read at each check, so a test can refuse a host after its page has loaded.
    std::set<std::string> refusedHosts;
    // The answer of the jump dispatch: true lets the web view load the page, false means that the
    // dispatch has dealt with it.
    bool dispatchLets { true };
    std::vector<std::string> log;
};

URLHandleStandIn& urlHandle()
{
    static URLHandleStandIn standIn;
    return standIn;
}

std::string hostPart(const std::string& URL)
{
    auto start = URL.find("://");
    if (start == std::string::npos)
        return {};
    start += 3;
    return URL.substr(start, URL.find_first_of(":/?", start) - start);
}

// Initialising this constant runs the registration before any test body needs it. SetUp asserts
// the value, which ties the fixture to the registration having happened.
const bool urlHandleInstalled = [] {
    ClassInfo info;
    info.name = "TLURLHandle";
    info.superclassName = "NSObject";
    info.classMethods.emplace("checkIsTuloHostWithURL:", [](const Values& arguments) -> Value {
        return !urlHandle().refusedHosts.contains(hostPart(arguments.at(0).description()));
    });
    // Logs under "cookies" and the next method under "dispatch", so a test can see which steps a
    // request went through and in what order.
    info.classMethods.emplace("assemblyRequestWithRequest:", [](const Values& arguments) -> Value {
        urlHandle().log.push_back("cookies " + arguments.at(0).description());
        return {};
    });
    info.classMethods.emplace("handleWithRequest:byPushVC:", [](const Values& arguments) -> Value {
        urlHandle().log.push_back("dispatch " + arguments.at(0).description());
        return urlHandle().dispatchLets;
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// The share sheet and the script-action dispatcher, reached by name, recording what reaches them.
std::vector<std::string>& pageLog()
{
    static std::vector<std::string> log;
    return log;
}

class TLShareHelper final : public NSObject {
    TULO_OBJECT(TLShareHelper, NSObject)
};

const bool pageStandInsInstalled = [] {
    ClassInfo share;
    share.name = "TLShareHelper";
    share.superclassName = "NSObject";
    share.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLShareHelper>()); };
    // Logs the body in its JSON form, so tests can search it for a text. An argument that is not
    // JSON is logged as null.
    share.instanceMethods.emplace("initWithRootVC:bodyDict:", [](NSObject&, const Values& arguments) -> Value {
        pageLog().push_back("share " + arguments.at(1).jsonOr(Json()).dump());
        return {};
    });
    share.instanceMethods.emplace("show", [](NSObject&, const Values&) -> Value {
        pageLog().push_back("show");
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(share));
    ClassInfo jump;
    jump.name = "TLFWebJumpManage";
    jump.superclassName = "NSObject";
    // The class method does not jump itself but returns a callback, and the caller then invokes
    // that with the page's data. The log entry is therefore written at the second call, not at the
    // first.
    jump.classMethods.emplace("jsJumpToTargetVC", [](const Values&) -> Value {
        return Value(Value::Callback([](const Values& arguments) -> Value {
            // Records the first argument, which is the page's item, and the third, which holds the
            // action name and prop27. The second is left out of the log.
            pageLog().push_back(
                "jump " + arguments.at(0).jsonOr(Json()).dump() + " " + arguments.at(2).jsonOr(Json()).dump());
            return {};
        }));
    });
    ClassRegistry::shared().replaceForTesting(std::move(jump));
    return true;
}();

class TLWebViewControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(urlHandleInstalled && pageStandInsInstalled);
        // Puts back an empty whitelist refusal, a dispatch that lets pages load and an empty log,
        // since tests change all three.
        urlHandle() = {};
        pageLog().clear();
        RecordingAnalyticsKit::shared().resetForTesting();
        ASSERT_TRUE(backEnd.start());
        FakeReply page;
        page.contentType = "text/html";
        page.body = "<title>途洛促销</title><a href=\"/act/second.html\">去看看</a>";
        backEnd.route("GET", "/act/demo.html", page);
        page.body = "<title>活动详情</title>";
        backEnd.route("GET", "/act/second.html", page);
        // A page without a title element, for checking what the bar shows when the page does not
        // name itself.
        page.body = "<p>no title</p>";
        backEnd.route("GET", "/untitled.html", page);
        window = std::make_shared<UIWindow>();
        // The height of 568 returns in the layout check of the tab root page.
        window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
        window->makeKeyAndVisible();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Shared engine, cookies and records outlive a fixture, so they are reset here as well,
        // and the server is stopped last.
        HTTPTransferEngine::shared().resetForTesting();
        NSHTTPCookieStorage::resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        backEnd.stop();
    }

    // Returns without waiting: the start request has been decided by then, but the page may still
    // be loading. The "before" callback runs ahead of initWithURL, so what it sets is in place
    // when the screen builds itself and sends that request.
    Ref<TLWebViewController> open(const std::string& path, const std::string& title = "", bool regionFlag = false,
        const std::function<void(TLWebViewController&)>& before = {})
    {
        auto screen = std::make_shared<TLWebViewController>();
        if (before)
            before(*screen);
        screen->initWithURL(backEnd.baseURL() + path, title, regionFlag);
        navigation->pushViewController(screen, false);
        return screen;
    }
    // The count is the total of pages in the history, not the number of new loads: 1 after opening
    // and 2 after following one link. Steps back are awaited by page title instead, as they add no
    // page.
    bool waitForFinishes(const Ref<TLWebViewController>& screen, size_t count)
    {
        return TestSupport::runUntil(
            [&] { return screen->webView->history().size() >= count && !screen->webView->isLoading(); });
    }
    static size_t recordCount() { return RecordingAnalyticsKit::shared().calls().size(); }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
};

TEST(TLWebViewControllerRegion, AppendsTheStoredAreaAsCityJSON)
{
    // Builds the stored area with province and city always present and the two lower levels on
    // request, so rows can leave an area incomplete.
    auto area = [](bool withTown, bool withDistrict) {
        Json info { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } } };
        if (withDistrict)
            info["districtDict"] = { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } };
        if (withTown)
            info["townDict"] = { { "divisionCode", "110105001" }, { "divisionName", "建外街道" } };
        return info;
    };
    // The expected text is spelled out by hand because the order of the keys counts once the JSON
    // is encoded. With three levels the town fields remain, as empty strings.
    auto encoded = [](const std::string& town, const std::string& townName) {
        return TLBTool::UrlValueEncode(
            "{\"provinceId\":\"11\",\"provinceName\":\"北京\",\"cityId\":\"1101\",\"cityName\":"
            "\"北京市\",\"districtId\":\"110105\",\"districtName\":\"朝阳区\",\"townId\":\""
            + town + "\",\"townName\":\"" + townName + "\"}");
    };
    struct Row {
        const char* label;
        Json areaInfo;
        std::string URL;
        std::string expected;
    };
    // The parameter is always added with "&"; a URL without a query first gets a "?", so "a.html"
    // becomes "a.html?&cityjson=". An area without a district gives an empty value, like no area
    // at all. An empty URL and one that already has the parameter come back unchanged.
    const Row rows[] = {
        { "no query, three levels", area(false, true), "http://m.t/a.html",
            "http://m.t/a.html?&cityjson=" + encoded("", "") },
        { "query, four levels", area(true, true), "http://m.t/a.html?x=1",
            "http://m.t/a.html?x=1&cityjson=" + encoded("110105001", "建外街道") },
        { "already there", area(true, true), "http://m.t/a.html?cityjson=1", "http://m.t/a.html?cityjson=1" },
        { "incomplete area", area(false, false), "http://m.t/a.html", "http://m.t/a.html?&cityjson=" },
        { "no area", Json(), "http://m.t/a.html?y=2", "http://m.t/a.html?y=2&cityjson=" },
        { "empty URL", area(true, true), "", "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Each row overwrites the stored area, so no row depends on the one before it.
        NSUserDefaults::standardUserDefaults()->setObject(row.areaInfo, "areaInfo");
        EXPECT_EQ(TLWebViewController::pinjie4levelCity(row.URL), row.expected);
    }
}

TEST_F(TLWebViewControllerTest, FirstFinishedLoadSendsOneRecordAndShowsThePageTitle)
{
    // The tracking dictionary has to be there before the page finishes, because the first finished
    // load builds the record from it.
    auto screen = open("/act/demo.html", "", false, [](TLWebViewController& screen) {
        screen.dicWebBCL = Json { { "channel", "促销专区" }, { "prop27", "首页" } };
    });
    // Opening already requested the start URL, through the whitelist and the jump dispatch.
    EXPECT_EQ(urlHandle().log,
        (std::vector<std::string> {
            "cookies " + backEnd.baseURL() + "/act/demo.html", "dispatch " + backEnd.baseURL() + "/act/demo.html" }));
    ASSERT_TRUE(waitForFinishes(screen, 1));
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "途洛促销"));
    EXPECT_EQ(screen->strShareTitle, "途洛促销");
    ASSERT_EQ(recordCount(), 1u);
    // The record's name is the channel, a colon and the page title. The screen's prop27 takes the
    // same text, not the "首页" that the dictionary brought.
    EXPECT_EQ(RecordingAnalyticsKit::shared().calls()[0].name, "促销专区:途洛促销");
    EXPECT_EQ(screen->prop27, "促销专区:途洛促销");

    ASSERT_TRUE(UIDriver::tapText(screen->webView, "去看看").ok());
    ASSERT_TRUE(waitForFinishes(screen, 2));
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "活动详情"));
    // The second page changes the title in the bar but adds no record: one screen sends one.
    EXPECT_EQ(recordCount(), 1u);
}

TEST_F(TLWebViewControllerTest, TheOpenersTitleStandsUntilThePageNamesItself)
{
    auto untitled = open("/untitled.html", "使用规则");
    EXPECT_TRUE(UIDriver::findByText(untitled->superNavBarView, "使用规则"));
    ASSERT_TRUE(waitForFinishes(untitled, 1));
    EXPECT_TRUE(UIDriver::findByText(untitled->superNavBarView, "使用规则"));
    // The opener's text is shown in the bar but does not enter title or strShareTitle, so it would
    // not be shared as the page's name.
    EXPECT_EQ(untitled->title, "");
    EXPECT_EQ(untitled->strShareTitle, "");

    auto titled = open("/act/demo.html", "使用规则");
    ASSERT_TRUE(waitForFinishes(titled, 1));
    EXPECT_TRUE(UIDriver::findByText(titled->superNavBarView, "途洛促销"));
    // The page's title replaces the opener's text instead of standing beside it.
    EXPECT_FALSE(UIDriver::findByText(titled->superNavBarView, "使用规则"));

    // The housekeeper marker is never shown as a title.
    auto housekeeper = open("/untitled.html", TLWebViewController::housekeeperTitle);
    ASSERT_TRUE(waitForFinishes(housekeeper, 1));
    EXPECT_FALSE(UIDriver::findByText(housekeeper->superNavBarView, TLWebViewController::housekeeperTitle));
}

TEST_F(TLWebViewControllerTest, HousekeeperPageSendsNoRecordAndHasNoShareOrClose)
{
    auto screen = open("/act/demo.html", TLWebViewController::housekeeperTitle);
    // The marker title is what switches the screen into this mode; the URL is the same as in the
    // ordinary tests.
    EXPECT_TRUE(screen->isJDGJ);
    ASSERT_TRUE(waitForFinishes(screen, 1));
    EXPECT_EQ(recordCount(), 0u);
    EXPECT_TRUE(screen->superNavBarView->aryRightBtns().empty());

    // An ordinary screen without a tracking dictionary still records once; its bar holds share, then close.
    auto ordinary = open("/untitled.html");
    ASSERT_TRUE(waitForFinishes(ordinary, 1));
    EXPECT_EQ(recordCount(), 1u);
    ASSERT_EQ(ordinary->superNavBarView->aryRightBtns().size(), 2u);
    EXPECT_EQ(ordinary->superNavBarView->aryRightBtns()[0], ordinary->btnShare);
    // The share button is in the bar from the start but hidden, as no share description has been
    // set.
    EXPECT_TRUE(ordinary->btnShare->isHidden());
}

TEST_F(TLWebViewControllerTest, RefusedHostsAndDispatchedPagesDoNotLoad)
{
    urlHandle().refusedHosts.insert("127.0.0.1");
    auto refused = open("/act/demo.html");
    EXPECT_FALSE(refused->webView->isLoading());
    // The empty log shows that the whitelist is asked first: for a refused host neither the cookie
    // step nor the dispatch is reached.
    EXPECT_TRUE(urlHandle().log.empty());

    // The refusal has to be lifted here, or the second screen would stop at the whitelist and
    // never come to the dispatch.
    urlHandle().refusedHosts.clear();
    urlHandle().dispatchLets = false;
    auto dispatched = open("/act/demo.html");
    EXPECT_FALSE(dispatched->webView->isLoading());
    // Covers both screens: neither request got as far as the server.
    EXPECT_EQ(backEnd.requestCount(), 0u);
}

TEST_F(TLWebViewControllerTest, CancelledLoadsAreSilentAndOtherFailuresOfferAReloadOfTheStartURL)
{
    auto screen = open("/act/demo.html");
    // The load has only just begun, so stopping it makes it end as cancelled, which must not bring
    // up the reload offer.
    screen->webView->stopLoading();
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "重新加载"));

    // The connection to this port fails, which is an error other than a cancellation.
    screen->webView->loadRequest(NSURLRequest { "http://127.0.0.1:1/closed.html" });
    ASSERT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(screen->view(), "重新加载") != nullptr; }));
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
    ASSERT_TRUE(waitForFinishes(screen, 1));
    // The reload goes back to the address the screen was opened with, not to the one that failed.
    EXPECT_EQ(screen->webView->request().URL, backEnd.baseURL() + "/act/demo.html");
}

TEST_F(TLWebViewControllerTest, BackWalksTheHistoryThenCloses)
{
    auto screen = open("/act/demo.html");
    ASSERT_TRUE(waitForFinishes(screen, 1));
    ASSERT_TRUE(UIDriver::tapText(screen->webView, "去看看").ok());
    ASSERT_TRUE(waitForFinishes(screen, 2));
    screen->btnClickBack(nullptr);
    // Waits for the title, since the history already holds two pages and waitForFinishes would
    // return at once.
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->webView->pageTitle() == "途洛促销"; }));
    EXPECT_EQ(navigation->topViewController(), screen);

    int closes = 0;
    // With a block set, closing calls the block and leaves the screen on the stack; whoever set it
    // decides what happens.
    screen->blockCloseBtn = [&closes] { ++closes; };
    screen->btnClickBack(nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(navigation->topViewController(), screen);

    // Without the block the same tap pops the screen.
    screen->blockCloseBtn = nullptr;
    screen->btnClickBack(nullptr);
    EXPECT_NE(navigation->topViewController(), screen);
    // Closing also lets go of the script bridge and the web view's delegate, so a load that ends
    // later has no closed screen to report to.
    EXPECT_EQ(screen->jsBridgeWebV, nullptr);
    EXPECT_EQ(screen->webView->delegate(), nullptr);
}

TEST_F(TLWebViewControllerTest, ShareDescriptionTogglesTheShareButtonAndFillsTheBody)
{
    auto screen = std::make_shared<TLWebViewController>();
    // Spaces and line breaks around the address are trimmed, which strCurUrl shows. The screen is
    // never pushed here, so no page title exists.
    screen->initWithURL(" \n" + backEnd.baseURL() + "/act/demo.html?a=1 \n", "", false);
    EXPECT_EQ(screen->strCurUrl, backEnd.baseURL() + "/act/demo.html?a=1");
    screen->setShareDesc(Value("好货"));
    EXPECT_FALSE(screen->btnShare->isHidden());
    screen->strShareImage = "http://img.t/a.png";
    // The text is a fixed start, the description, a space and the address; the variant without the
    // address keeps that space at its end. With no page title the title falls back to "wap活动" and
    // goodName is empty.
    EXPECT_EQ(screen->shareBody(),
        (Json { { "title", "wap活动" }, { "placeHolder", "我在 @途洛在线 好货 " + screen->strCurUrl },
            { "strNoShareUrlPlaceHolder", "我在 @途洛在线 好货 " }, { "shareUrl", screen->strCurUrl },
            { "goodName", "" }, { "thumbImgUrlSet", Json::array({ "http://img.t/a.png" }) } }));
    // An empty text, a null marker and nothing at all count alike as no description. The button
    // was visible before the loop, so the first pass shows it being hidden again.
    for (auto& hidden : { Value(""), Value(NullMarker {}), Value() }) {
        screen->setShareDesc(hidden);
        EXPECT_TRUE(screen->btnShare->isHidden());
    }
}

TEST_F(TLWebViewControllerTest, LoginSuccessRunsTheRememberedRequestAfterAPause)
{
    auto screen = open("/act/demo.html");
    ASSERT_TRUE(waitForFinishes(screen, 1));
    urlHandle().log.clear();
    screen->tldOp_loginSuccessAndWillDismiss();
    // Just short of 0.3 nothing may have happened; the next step goes to 0.31 and past the pause.
    Clock::advance(0.29);
    EXPECT_TRUE(urlHandle().log.empty());
    Clock::advance(0.02);
    // The remembered request goes to the dispatch alone: there is no "cookies" entry this time.
    EXPECT_EQ(urlHandle().log, (std::vector<std::string> { "dispatch " + backEnd.baseURL() + "/act/demo.html" }));
}

TEST_F(TLWebViewControllerTest, OrdinarySendSetsShareInfoOrGoesToTheDispatcher)
{
    auto screen = open("/act/demo.html");
    int answers = 0;
    // Adds 1 for a null reply and 100 for any other, so a total of 3 after three messages means
    // that each was answered once, with null.
    auto answer = [&answers](const Json& data) { answers += data.is_null() ? 1 : 100; };
    // An empty share_desc does not hide the button here, because is_show is "Y".
    ASSERT_TRUE(screen->jsBridgeWebV->receivePageMessage(
        "send", R"({"docObject":[{"is_show":"Y","title":"好物","share_desc":""}]})", answer));
    EXPECT_FALSE(screen->btnShare->isHidden());
    EXPECT_EQ(screen->strShareTitle, "好物");
    // An object with a functionName goes to the dispatcher, whereas the array above only set share
    // values. The text that is not JSON below is answered too but dispatches nothing.
    screen->jsBridgeWebV->receivePageMessage("send", R"({"docObject":{"functionName":"p2phome"}})", answer);
    screen->jsBridgeWebV->receivePageMessage("send", "not json", answer);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(pageLog(),
        (std::vector<std::string> { R"(jump {"functionName":"p2phome"} {"actionName":"send","prop27":""})" }));

    // "jumpDetail" goes to the dispatcher only with an item.
    pageLog().clear();
    // With an empty array there is no item to jump to, so the log holds just the entry of the
    // second message.
    screen->jsBridgeWebV->receivePageMessage("jumpDetail", Json { { "docObject", Json::array() } });
    screen->jsBridgeWebV->receivePageMessage(
        "jumpDetail", Json { { "docObject", Json::array({ Json { { "productId", "1" } } }) } });
    EXPECT_EQ(
        pageLog(), (std::vector<std::string> { R"(jump {"productId":"1"} {"actionName":"jumpDetail","prop27":""})" }));
}

TEST_F(TLWebViewControllerTest, BeansDoShareOpensTheSheetWithTheEarlierValues)
{
    auto screen = open("/act/demo.html");
    screen->setShareDesc(Value("早先"));
    // The message brings none of the known share fields, so the description set before it must
    // survive into the sheet's body.
    screen->jsBridgeWebV->receivePageMessage("beansDoShare", R"({"docObject":[{"other":"x"}]})");
    ASSERT_EQ(pageLog().size(), 2u);
    EXPECT_NE(pageLog()[0].find("我在 @途洛在线 早先 "), std::string::npos);
    EXPECT_EQ(pageLog()[1], "show");

    // Share results go back to the page, with the service's code for the five known services only.
    const std::pair<long, const char*> rows[]
        = { { 1, "3" }, { 2, "1" }, { 3, "6" }, { 4, "5" }, { 5, "7" }, { 6, nullptr } };
    for (auto& [appType, code] : rows) {
        SCOPED_TRACE(appType);
        // The result is delivered by selector name, so the names and the order of the two
        // arguments are part of what is checked.
        screen->performSelector("shareSuccessed:shareAppType:", { Value(), Value(static_cast<long long>(appType)) });
        // For an unknown type the "type" key is left out altogether, not sent as null or empty.
        Json expected { { "isShareSuccesed", "Y" } };
        if (code)
            expected["type"] = code;
        auto& call = screen->jsBridgeWebV->pageCalls().back();
        EXPECT_EQ(call.handlerName, "beansDoShareReturn");
        EXPECT_EQ(call.data, expected.dump());
    }
    // A failure carries the same code as a success of that type; only the flag changes to "N".
    screen->performSelector("shareFailed:shareAppType:", { Value(), Value(2) });
    EXPECT_EQ(screen->jsBridgeWebV->pageCalls().back().data, R"({"isShareSuccesed":"N","type":"1"})");
}

TEST_F(TLWebViewControllerTest, HousekeeperPageBuildsItsOwnBar)
{
    auto screen = open("/act/demo.html", TLWebViewController::housekeeperTitle);
    // An empty list still builds a bar: the second left button appears and the close entry is the
    // only navigation item.
    screen->jsBridgeWebV->receivePageMessage("send", R"({"docObject":[]})");
    ASSERT_TRUE(screen->btnSecondLeft);
    EXPECT_EQ(screen->btnSecondLeft->superview(), screen->superNavBarView);
    EXPECT_EQ(screen->maryJSNavInfo, Json::array({ screen->dicClose }));

    // The label at "L" is not shown, the label at "C" becomes the title, and the button at "R"
    // runs its method, here "share".
    screen->jsBridgeWebV->receivePageMessage("send",
        R"({"docObject":[{"type":"label","position":"L","title":"左"},{"type":"label","position":"C","title":"家电管家"},)"
        R"({"type":"button","position":"R","method":"share","title":"分享"}]})");
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "家电管家"));
    EXPECT_FALSE(UIDriver::findByText(screen->superNavBarView, "左"));
    ASSERT_TRUE(UIDriver::tapText(screen->superNavBarView, "分享").ok());
    EXPECT_EQ(pageLog().back(), "show");
}

TEST_F(TLWebViewControllerTest, ForeignPagesCannotReachTheHandlers)
{
    auto screen = open("/act/demo.html");
    // Refused after opening, so the page itself was let in. The host is thus checked for each
    // message, not just at loading.
    urlHandle().refusedHosts.insert("127.0.0.1");
    bool answered = false;
    EXPECT_FALSE(screen->jsBridgeWebV->receivePageMessage(
        "send", R"({"docObject":[{"is_show":"Y"}]})", [&answered](const Json&) { answered = true; }));
    // The message is dropped without a reply, and the button stays hidden although is_show is "Y".
    EXPECT_FALSE(answered);
    EXPECT_TRUE(screen->btnShare->isHidden());
}

// The address model and the city picker of the addresses area, reached by name.
class TLAddressModel final : public NSObject {
    TULO_OBJECT(TLAddressModel, NSObject)
public:
    std::string addressLevelCode1;
    std::string addressLevelName1;
    std::string addressLevelCode2;
    std::string addressLevelName2;
};

class TLAddress4levelView final : public UIView {
    TULO_OBJECT(TLAddress4levelView, UIView)
};

// Model and picker are found by name, so the property names here must match the ones the screen
// writes. This separate constant is asserted by the one test that needs it.
const bool addressStandInsInstalled = [] {
    using namespace RegistrationDetail;
    ClassInfo model;
    model.name = "TLAddressModel";
    model.superclassName = "NSObject";
    model.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLAddressModel>()); };
    model.properties = { property<&TLAddressModel::addressLevelCode1>("addressLevelCode1"),
        property<&TLAddressModel::addressLevelName1>("addressLevelName1"),
        property<&TLAddressModel::addressLevelCode2>("addressLevelCode2"),
        property<&TLAddressModel::addressLevelName2>("addressLevelName2") };
    ClassRegistry::shared().replaceForTesting(std::move(model));
    ClassInfo picker;
    picker.name = "TLAddress4levelView";
    picker.superclassName = "UIView";
    // Logs each creation, which lets a test see whether a second opening makes a new picker or
    // uses the one it has.
    picker.factory = [] {
        pageLog().push_back("picker made");
        return std::static_pointer_cast<NSObject>(std::make_shared<TLAddress4levelView>());
    };
    // The picker's setters have to exist for the screen to call them, but their arguments are not
    // recorded.
    for (auto* selector : { "setAddressRequestType:", "setIntAddressLevel:", "setConfirmDelegate:" })
        picker.instanceMethods.emplace(selector, [](NSObject&, const Values&) -> Value { return {}; });
    // Reads the city name at the moment of showing. An argument that is not an address model is
    // logged as "nothing".
    picker.instanceMethods.emplace("showAddressViewWith:", [](NSObject&, const Values& arguments) -> Value {
        auto model = arguments.at(0).objectAs<TLAddressModel>();
        pageLog().push_back("picker shows " + (model ? model->addressLevelName2 : std::string("nothing")));
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(picker));
    return true;
}();

TEST_F(TLWebViewControllerTest, MerchantPageReportsThroughItsBlocksAndHasNoBar)
{
    auto merchant = std::make_shared<TLFMerchantWebVC>();
    merchant->initWithURL(backEnd.baseURL() + "/act/demo.html", "");
    // initWithURL must not load the view yet. That leaves room to set the blocks, and the "start"
    // event would be missed otherwise.
    EXPECT_FALSE(merchant->isViewLoaded());
    std::vector<std::string> events;
    merchant->blockWebViewDidStartLoad = [&events] { events.push_back("start"); };
    merchant->blockWebViewDidFinishLoad = [&events] { events.push_back("finish"); };
    // Asking for the view builds it and begins the load.
    merchant->view();
    ASSERT_TRUE(waitForFinishes(merchant, 1));
    EXPECT_EQ(events, (std::vector<std::string> { "start", "finish" }));
    EXPECT_FALSE(merchant->superNavBarView);
    // Without a bar the web view starts at the very top.
    EXPECT_EQ(merchant->webView->frame().origin.y, 0);
    EXPECT_EQ(recordCount(), 0u);

    // Without blocks a failure still offers the reload.
    auto bare = std::make_shared<TLFMerchantWebVC>();
    bare->initWithURL("http://127.0.0.1:1/closed.html", "");
    // This screen is not pushed, so its view is put into the window directly.
    window->addSubview(bare->view());
    ASSERT_TRUE(TestSupport::runUntil([&] { return UIDriver::findByText(bare->view(), "重新加载") != nullptr; }));
}

TEST_F(TLWebViewControllerTest, TabRootPageShowsBackOnlyWithAHistory)
{
    auto tabRoot = std::make_shared<TLFSearchWapVC>();
    tabRoot->initWithURL(backEnd.baseURL() + "/act/demo.html", "发现");
    navigation->pushViewController(tabRoot, false);
    ASSERT_TRUE(waitForFinishes(tabRoot, 1));
    EXPECT_TRUE(tabRoot->isDisplayBottomView);
    auto back = tabRoot->superNavBarView->btnLeft();
    ASSERT_TRUE(back);
    // The button exists from the start and is merely hidden, so the same object can be checked
    // again after each step.
    EXPECT_TRUE(back->isHidden());
    EXPECT_EQ(tabRoot->superNavBarView->aryRightBtns().size(), 1u);
    // The page gets what the bar and the tab strip leave over: 568 - 64 - 49 = 455.
    EXPECT_EQ(tabRoot->webView->frame().size.height, 568 - 64 - 49);

    ASSERT_TRUE(UIDriver::tapText(tabRoot->webView, "去看看").ok());
    ASSERT_TRUE(waitForFinishes(tabRoot, 2));
    EXPECT_FALSE(back->isHidden());
    tabRoot->btnClickBack(nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return tabRoot->webView->pageTitle() == "途洛促销"; }));
    EXPECT_TRUE(back->isHidden());
    // With no page to go back to, a root screen stays where it is instead of being popped.
    tabRoot->btnClickBack(nullptr);
    EXPECT_EQ(navigation->topViewController(), tabRoot);
}

TEST(TLPopOverView, TwoEntriesMake87PointsAndTheSecondRowGivesOne)
{
    std::vector<long> chosen;
    auto menu = std::make_shared<TLPopOverView>();
    menu->initWithPoint(
        CGPoint { 280, 55 }, { "近期开奖", "玩法介绍" }, [&chosen](long row) { chosen.push_back(row); });
    // The menu is 92 wide and lies 70 to the left of the given point, so 280 becomes 210. The y of
    // 55 is kept, and two entries give a height of 87.
    EXPECT_EQ(menu->frame(), (CGRect { { 210, 55 }, { 92, 87 } }));
    EXPECT_TRUE(menu->isHidden());
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
    window->makeKeyAndVisible();
    window->addSubview(menu);
    menu->setHidden(false);
    // Rows count from zero, so the second entry reports 1.
    ASSERT_TRUE(UIDriver::selectRow(menu->tableView, NSIndexPath::indexPathForRow(1, 0)).ok());
    EXPECT_EQ(chosen, std::vector<long> { 1 });
    // Choosing a row does not hide the menu; that is left to its owner.
    EXPECT_FALSE(menu->isHidden());
    EXPECT_TRUE(UIDriver::findByText(menu, "玩法介绍"));
}

TEST_F(TLWebViewControllerTest, HousekeeperCityButtonPicksACityForThePage)
{
    ASSERT_TRUE(addressStandInsInstalled);
    NSUserDefaults::standardUserDefaults()->setObject(
        Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } } },
        "areaInfo");
    auto screen = std::make_shared<TLFJDGJMainWabVC>();
    screen->initWithFrame(
        CGRect {}, backEnd.baseURL() + "/act/demo.html", TLWebViewController::housekeeperTitle, Json(), false);
    navigation->pushViewController(screen, false);
    // The screen holds its button and label weakly, so each has to be locked before use; a null
    // result means that the bar no longer keeps it.
    auto button = screen->btnLocationRight.lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->superview(), screen->superNavBarView);
    EXPECT_EQ(screen->labLocationBtnTitle.lock()->text(), "北京市");
    EXPECT_TRUE(button->isHidden());
    // The button begins hidden and appears when the page sends an "address" item with isShow "Y".
    // The same message adds the "区域" button that is tapped at the end.
    screen->jsBridgeWebV->receivePageMessage("send",
        R"({"docObject":[{"type":"address","isShow":"Y"},{"type":"button","position":"R","method":"jumpDistrict","title":"区域"}]})");
    EXPECT_FALSE(button->isHidden());

    // The first opening makes the picker and shows the stored city.
    screen->locationClick(nullptr);
    auto chosen = std::make_shared<TLAddressModel>();
    chosen->addressLevelCode2 = "3101";
    chosen->addressLevelName2 = "上海市";
    screen->addressSelectDidConfirmAddress(chosen);
    // An object that is not an address model is ignored. Label, page call and next opening still
    // show the city chosen before it.
    screen->addressSelectDidConfirmAddress(std::make_shared<NSObject>());
    // Changing the model after it was confirmed must not reach the screen. The next opening shows
    // "上海市", so the screen kept the values and not this object.
    chosen->addressLevelName2 = "changed later";
    screen->locationClick(nullptr);
    // "picker made" occurs once for two openings: the picker is kept and shown again.
    EXPECT_EQ(pageLog(), (std::vector<std::string> { "picker made", "picker shows 北京市", "picker shows 上海市" }));
    EXPECT_EQ(screen->labLocationBtnTitle.lock()->text(), "上海市");
    auto& addressCall = screen->jsBridgeWebV->pageCalls().back();
    EXPECT_EQ(addressCall.handlerName, "addrSwitchIndex");
    EXPECT_EQ(addressCall.data, (Json { { "cityCode", "3101" } }));

    // A bar button whose method the screen does not handle itself is passed to the page as a call
    // of that name.
    ASSERT_TRUE(UIDriver::tapText(screen->superNavBarView, "区域").ok());
    EXPECT_EQ(screen->jsBridgeWebV->pageCalls().back().handlerName, "jumpDistrict");
}

TEST_F(TLWebViewControllerTest, HousekeeperLoginRuleLetsOnlyPagesItNeedNoLoginFor)
{
    ClassMethodStandIn login(
        "TLFLoginTool", "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:", [](const Values&) -> Value {
            pageLog().push_back("login sheet");
            return {};
        });
    // Starts logged out whatever earlier tests left in the shared user info.
    TLFBaseUserInfo::resetForTesting();
    auto screen = open("/act/demo.html", TLWebViewController::housekeeperTitle);
    auto base = backEnd.baseURL();
    struct Row {
        const char* label;
        std::string URL;
        bool expected;
    };
    // Only the value 1 asks for a login. The first two rows load without one and leave no login
    // sheet in the log.
    const Row rows[] = {
        { "no nlg", base + "/a.html?x=1", true },
        { "nlg other than 1", base + "/a.html?nlg=2", true },
        { "nlg 1, logged out", base + "/a.html?nlg=1", false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(screen->handleWithRequest(NSURLRequest { row.URL }), row.expected);
    }
    EXPECT_EQ(pageLog(), std::vector<std::string> { "login sheet" });

    // For this rule a user id cookie on the page's host is enough: the user info was not changed,
    // yet the same address now passes.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "DNY_USER_ID" }, { "Value", "u1" }, { "Domain", "127.0.0.1" }, { "Path", "/" } }));
    EXPECT_TRUE(screen->handleWithRequest(NSURLRequest { base + "/a.html?nlg=1" }));

    // After a login the remembered request goes through the rule again, 0.3 s later.
    NSHTTPCookieStorage::resetForTesting();
    pageLog().clear();
    screen->request = NSURLRequest { base + "/a.html?nlg=1" };
    screen->tldOp_loginSuccessAndWillDismiss();
    // Exactly 0.3 is already enough for the delayed step to run.
    Clock::advance(0.3);
    EXPECT_EQ(pageLog(), std::vector<std::string> { "login sheet" });
}

}
