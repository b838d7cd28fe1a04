#include "RoutesTestSupport.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* store = "https://m.tulo.example";

// Entries are joined in the order they were logged, so a comparison checks the order of calls too.
// An empty log gives "".
std::string joinedLog()
{
    std::string text;
    for (const auto& entry : ScreenStandIns::log())
        text += (text.empty() ? "" : " | ") + entry;
    return text;
}

// The log with the navigation controller and its top screen named as "NAV" and "TOP".
std::string expectedLog(std::string text, const Ref<UINavigationController>& navigation)
{
    // The search goes on after the inserted text, so a description that happens to contain the
    // placeholder is not replaced again without end.
    auto replace = [&](const std::string& from, const std::string& to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("NAV", ScreenStandIns::describe({ Value(navigation) }));
    // The top screen is read when the expected text is built, after the URL was handled. "TOP"
    // therefore fits just those rows that push no screen; after a push it would name the new
    // screen instead of the one handed over.
    replace("TOP", ScreenStandIns::describe({ Value(navigation->topViewController()) }));
    return text;
}

class TLFSchemeDataTest : public RoutesTest {
protected:
    void SetUp() override
    {
        RoutesTest::SetUp();
        // This controller is separate from the app's tabs, so a screen pushed onto the current tab
        // by mistake does not pass for one pushed here.
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
    }

    // Every screen made since the last reset was pushed onto the navigation controller.
    void expectPushedOnto(const Ref<UINavigationController>& expected)
    {
        // Lets the push transition run to its end before the screens are asked for their
        // controller.
        Clock::advance(UIViewController::transitionDuration);
        for (const auto& screen : ScreenStandIns::madeScreens()) {
            // This one is a parameter object registered as a screen for the sake of its log; it is
            // handed to TLFJumpToMyTulo and never pushed.
            if (screen->isKindOfClass("TLMJumpToMyTuloParam"))
                continue;
            // With no screen made the loop checks nothing, so rows that open nothing rely on the
            // log comparison.
            EXPECT_EQ(screen->navigationController(), expected) << screen->className();
        }
    }

    Ref<UINavigationController> navigation;
};

TEST_F(TLFSchemeDataTest, StorePagesOpenTheirScreensInTheAppAndFromOtherApps)
{
    // The two answers run in opposite directions. In the app, true means the page may load in the
    // web view and false that the table has claimed the URL; from another app, true means the URL
    // was handled. "/cart.html", which is outside the table, thus has true first and false second.
    struct Row {
        const char* path; // On the store's main page host unless it is a whole URL.
        bool inAppAnswer;
        // An empty log beside a false answer is valid: "/search.html" is claimed by the table, so
        // the page does not load, yet no screen opens.
        const char* inAppLog;
        bool otherAppAnswer;
        const char* otherAppLog;
    };
    const std::string account = "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | ";
    const std::string product = "TLFPTGoodsDetailController init";
    // Page arguments are the parts between "-" in the path: "/product-123-456.html" gives "123"
    // and "456". In the app they travel as a dictionary through schemeData:dataWithURL:, from
    // another app they are set as goodsNo and skuId. With one argument, as in "/product-123.html",
    // the screen is made but given nothing. An empty part still counts, so "/product--9.html" has
    // an empty productId and "9" as the SKU. For "/shop-x-5.html" the app way reads the first
    // argument and the other way the second.
    const Row rows[] = {
        { "/topayorder/order2.html", false,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=201 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>",
            true,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=201 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
        { "/topayorder/order8.html", false,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLFJumpToMyTulo pushToMyTulosVC: "
            "<TLMJumpToMyTuloParam>",
            true,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLFJumpToMyTulo pushToMyTulosVC: "
            "<TLMJumpToMyTuloParam>" },
        { "/my_collect-1.html", false,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=107 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>",
            true,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=106 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
        { "/index.html", false,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=1 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>",
            true, "" },
        { "/product-123.html", false, "TLFPTGoodsDetailController init", true, "TLFPTGoodsDetailController init" },
        { "/product-123-456.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"456\",\"productId\":\"123\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo=123 | "
            "TLFPTGoodsDetailController.skuId=456" },
        { "/gift_product-1-2.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"2\",\"productId\":\"1\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo=1 | "
            "TLFPTGoodsDetailController.skuId=2 | TLFPTGoodsDetailController.strModelId=" },
        { "/product--9.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"9\",\"productId\":\"\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo= | "
            "TLFPTGoodsDetailController.skuId=9" },
        // The goods link the app shares names the goods alone.
        { "/product/123.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"\",\"productId\":\"123\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo=123 | "
            "TLFPTGoodsDetailController.skuId=" },
        // Arguments come from the path alone: neither ".html" in the query nor the page name before the host
        // counts.
        { "/product-1-2?next=a.html", false, "TLFPTGoodsDetailController init", true,
            "TLFPTGoodsDetailController init" },
        { "https://product-9-8.html@m.tulo.example/product-1-2.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"2\",\"productId\":\"1\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo=1 | "
            "TLFPTGoodsDetailController.skuId=2" },
        { "/shop-5.html", false, "TLDPHomeVC init | TLDPHomeVC schemeData:dataWithURL: {\"merchantId\":\"5\"} nil",
            true, "TLDPHomeVC init | TLDPHomeVC initWithMerchantId: " },
        { "/shop-x-5.html", false, "TLDPHomeVC init | TLDPHomeVC schemeData:dataWithURL: {\"merchantId\":\"x\"} nil",
            true, "TLDPHomeVC init | TLDPHomeVC initWithMerchantId: 5" },
        { "/groupon_detail-8.html", false,
            "TLGroupDetailVC1405 init | TLGroupDetailVC1405 schemeData:dataWithURL: {\"salePromoItemId\":\"8\"} nil",
            true, "TLGroupDetailVC1405 init | TLGroupDetailVC1405.salePromoItemId=8" },
        { "/category.html", false, "", true, "" },
        { "/category-7.html", false, "TLGoodListVC init | TLGoodListVC initWithCatId:keyWord:isFromSearch: 7 nil false",
            true, "TLGoodListVC init | TLGoodListVC initWithCatId:keyWord:isFromSearch: 7 nil false" },
        { "/search-oversea.html", false,
            "TLSearchModuleVC init | TLSearchModuleVC initWithFromHaiWaiGou:isFromTableBar: 1 false | "
            "TLSearchModuleVC.delegate=<TLFSchemeData>",
            false, "" },
        { "/search.html", false, "", false, "" },
        { "/best_tulo.html", false,
            "TLZuiTuLuoVC init | TLZuiTuLuoVC.isShowFuWuShuoMing=true | TLZuiTuLuoVC.isZuiTuLuo=true", true,
            "TLZuiTuLuoVC init | TLZuiTuLuoVC.isShowFuWuShuoMing=true | TLZuiTuLuoVC.isZuiTuLuo=true" },
        { "/film_detail-3.html", false,
            "TLMovieDetailVC init | TLMovieDetailVC.firmId=3 | TLMovieDetailVC.fromVc=2 | TLMovieDetailVC.fromWap=true",
            true, "TLMovieTabBarC init" },
        { "/recharge.html", false, "TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType: NAV nil 0", true,
            "TLFMobileChargeVC init" },
        { "/flow_recharge.html", false, "TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType: NAV nil 1", false, "" },
        { "/licai_p2p_list-a-b.html", false,
            "TLFJRPodManager podPushJRVipListVCFromNav:Pro27:packageType:vipType: TOP nil a b", true,
            "TLFJRPodManager podPushJRVipListVCFromNav:Pro27:packageType:vipType: TOP nil a b" },
        { "/licai_gs_list-a.html", false, "", true, "" },
        { "/finance-index.html", false, "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: TOP nil", true,
            "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: TOP nil" },
        { "/finance-crowdfund.html", false, "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: TOP nil", true,
            "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: TOP nil" },
        { "/finance-duobao.html", false, "TLFJRPodManager podPushToJROneWinningHomeVC:Pro27: TOP nil", true, "" },
        { "/finance-other.html", false, "", true, "" },
        { "/finance_reservation.html", false, "TLFJRPodManager podPushJRBookVCFromNav:Pro27: TOP nil", false, "" },
        { "/finance_reservation-1.html", false, "TLFJRPodManager podPushJRBookVCFromNav:Pro27: TOP nil", false,
            "TLFJRPodManager podPushJRBookVCFromNav:Pro27: TOP nil" },
        { "/qianhe_detail-77.html", false,
            "TLFJRPodManager podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27: TOP nil 77  nil", true,
            "TLFJRPodManager podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27: TOP nil 77  nil" },
        { "/duobao_cashierdesk-9.html", false, "TLFJRPodManager podPushCheckStandWithVc:orderId:orderType: TOP 9 ",
            false, "" },
        { "/duobao_ordertrace-4.html", false,
            "TLFJRPodManager podPushOneSnatchLogisticsFormNav:orderID:enumType:Pro27: TOP 4 1 nil", false, "" },
        { "/wenqiandai.html", false, "TLFJRPodManager pushToMyTulosWenQianDai:prop27: TOP nil", true,
            "TLMJumpToMyTuloParam init | TLMJumpToMyTuloParam.nav=NAV | TLMJumpToMyTuloParam.jumpToMyTuloVCType=505 | "
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
        { "/shopping_cart.html", false, "TLFSCHomeVC init | TLFSCHomeVC superPageName:data: 0 nil", true,
            "TLFSCHomeVC init | TLFSCHomeVC superPageName:data: 0 nil" },
        // Store pages outside the table, other hosts and a page host in another letter case.
        { "/cart.html", true, "", false, "" },
        { "https://other.example/product-1-2.html", true, "", false, "" },
        { "https://M.tulo.example/product-1-2.html", true, "", false, "" },
        { "https://item.m-uat.tulo.example/product-1-2.html", false,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController schemeData:dataWithURL: "
            "{\"currentSkuId\":\"2\",\"productId\":\"1\"} nil",
            true,
            "TLFPTGoodsDetailController init | TLFPTGoodsDetailController.goodsNo=1 | "
            "TLFPTGoodsDetailController.skuId=2" },
    };
    auto table = TLFSchemeData::shareInstance();
    // Fetched once before the loop; the rows from other apps are expected to push onto this
    // controller, so no row may leave another tab selected.
    auto currentTab = TPTabBarManager::share()->curNavController();
    for (const auto& row : rows) {
        // Rows that are whole URLs are taken as they stand, which lets them name another host or
        // put text before the "@".
        std::string URL = std::string(row.path).starts_with("/") ? store + std::string(row.path) : row.path;
        SCOPED_TRACE(URL);
        // Screens pushed by the row before are removed first, so "TOP" is the root screen again.
        // The log is emptied after that, just before the call under test.
        navigation->popToRootViewControllerAnimated(false);
        ScreenStandIns::reset();
        // The web page screen and the other entries ask by name.
        EXPECT_EQ(ClassRegistry::shared()
                      .perform("TLFSchemeData",
                          "schemeUrl:schemeData:controller:", { Value(URL), Value(), Value(navigation) })
                      .isYes(),
            row.inAppAnswer);
        // The empty second argument of the call above is what the log shows as the closing "nil"
        // of schemeData:dataWithURL:.
        EXPECT_EQ(joinedLog(), expectedLog(row.inAppLog, navigation));
        // isSchemeUrl must agree with the in-app answer for each row: it is true exactly when the
        // page is kept from loading.
        EXPECT_EQ(table->isSchemeUrl(URL), !row.inAppAnswer);
        expectPushedOnto(navigation);

        // The second half sends the same URL as if from another app. No controller is passed, so
        // the current tab is put back to its root instead.
        currentTab->popToRootViewControllerAnimated(false);
        ScreenStandIns::reset();
        auto cleared = delegate->clearedScreens;
        EXPECT_EQ(table->handleScheme(URL), row.otherAppAnswer);
        EXPECT_EQ(joinedLog(), expectedLog(row.otherAppLog, currentTab));
        // The count must rise for every row, even for URLs that are then refused, such as those on
        // other hosts. The test delegate counts the calls instead of clearing real screens.
        EXPECT_GT(delegate->clearedScreens, cleared) << "the screen is cleared first";
        expectPushedOnto(currentTab);
    }
    // From another app the index page is the home tab.
    TPTabBarManager::share()->jumpToNav(102);
    EXPECT_TRUE(table->handleScheme(std::string(store) + "/index.html"));
    EXPECT_EQ(TPTabBarManager::share()->curNavControllerIndex, 0);
}

TEST_F(TLFSchemeDataTest, PagesThatNeedALoginShowTheLoginSheetInstead)
{
    // Undoes the login made in SetUp. It has to come before the first URL, as the same pages open
    // their screens for a logged-in user.
    TLFUserInfo::shared()->baseInfo->isLogined = false;
    auto table = TLFSchemeData::shareInstance();
    // The sheet shows over a screen on screen.
    auto screen = TPTabBarManager::share()->curNavController()->topViewController();
    EXPECT_FALSE(table->schemeUrl(std::string(store) + "/my_coupons.html", Json(), screen));
    // The sheet replaces the page's target: neither a screen nor a manager is asked for anything.
    EXPECT_EQ(joinedLog(), "");
    ASSERT_TRUE(screen->presentedViewController());
    // Each sheet is dismissed before the next step; one left open would make the later checks for
    // a presented controller pass by themselves.
    screen->dismissViewControllerAnimated(false, {});

    auto currentTab = TPTabBarManager::share()->curNavController();
    for (auto* page : { "/my_tulo.html", "/wenqiandai.html", "/my_order.html" }) {
        SCOPED_TRACE(page);
        // A page held back by the login answers false. For "/wenqiandai.html" the same call
        // answers true in the table test, where the user is logged in.
        EXPECT_FALSE(table->handleScheme(std::string(store) + page));
        EXPECT_TRUE(currentTab->presentedViewController());
        currentTab->dismissViewControllerAnimated(false, {});
    }
    // The login page itself counts as handled; once logged in it opens nothing.
    EXPECT_TRUE(table->handleScheme(std::string(store) + "/login.html"));
    EXPECT_TRUE(currentTab->presentedViewController());
    currentTab->dismissViewControllerAnimated(false, {});
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    // The answer stays true with no sheet shown, so it cannot be used to tell whether a login was
    // asked for.
    EXPECT_TRUE(table->handleScheme(std::string(store) + "/login.html"));
    EXPECT_FALSE(currentTab->presentedViewController());
    EXPECT_EQ(joinedLog(), "");
}

TEST_F(TLFSchemeDataTest, AnAreaHandedInByAPageBecomesTheDeliveryAreaForAnyURL)
{
    auto table = TLFSchemeData::shareInstance();
    // The text is percent-encoded JSON. Decoded it reads {"provinceDict":{"code":"11"}}, and that
    // dictionary is what the location manager receives.
    Json data { { "cityjson", "%7B%22provinceDict%22%3A%7B%22code%22%3A%2211%22%7D%7D" } };
    // The host is not the store's, so the page may load and the answer is true; the area is saved
    // all the same, which shows that this step does not depend on the URL table.
    EXPECT_TRUE(table->schemeUrl("https://other.example/a.html", data, navigation));
    EXPECT_EQ(
        joinedLog(), "TLLocationManager addressSaveWithDict:isPostNotice: {\"provinceDict\":{\"code\":\"11\"}} true");
    // Text that is no JSON dictionary changes nothing; the page still opens with the data handed on.
    ScreenStandIns::reset();
    // "%7Bx" decodes to "{x", which does not parse. No area is saved, and the screen gets the data
    // with the text still encoded, as the second argument after its own dictionary.
    EXPECT_FALSE(
        table->schemeUrl(std::string(store) + "/rushbuy_detail-6.html", Json { { "cityjson", "%7Bx" } }, navigation));
    EXPECT_EQ(joinedLog(),
        "TLFQGDetailVC init | TLFQGDetailVC schemeData:dataWithURL: {\"strRushBuyId\":\"6\"} {\"cityjson\":\"%7Bx\"}");
    // The table remembers the controller it was last called with; search results, which arrive
    // later without one, are pushed onto it.
    EXPECT_EQ(table->superViewVC, navigation);
}

TEST_F(TLFSchemeDataTest, SearchResultsOpenTheGoodsListOnTheLatestController)
{
    auto table = TLFSchemeData::shareInstance();
    // Opening the search page does two things the rest relies on: it makes the table the search
    // screen's delegate and leaves navigation as the latest controller.
    table->schemeUrl(std::string(store) + "/search-oversea.html", Json(), navigation);
    // The transition has to end before the top controller is read as the search screen.
    Clock::advance(UIViewController::transitionDuration);
    auto search = navigation->topViewController();
    ScreenStandIns::reset();
    // Called by selector name, the way a delegate that is not known by type is reached. The
    // category "9" does not show up in the log: both lists are opened with nil as category.
    table->performSelector(
        "searchModuleFinish:keyword:withCatId:searchGoodsType:", { Value(search), Value("茶"), Value("9"), Value(1) });
    // Three finished searches lead to just two goods lists, so one of the search types used here
    // opens nothing.
    table->searchModuleFinish(search, "茶", Value(), 0);
    table->searchModuleFinish(search, "茶", Value(), 2);
    EXPECT_EQ(joinedLog(),
        "TLGoodListVC init | TLGoodListVC initWithCatId:keyWord:isFromSearch:isOverseas: nil 茶 true true | "
        "TLGoodListVC.searchGoodsType=1 | TLGoodListVC init | TLGoodListVC initWithCatId:keyWord:isFromSearch: nil 茶 "
        "true");
    Clock::advance(UIViewController::transitionDuration);
    // The four are the root, the search screen and the two goods lists.
    EXPECT_EQ(navigation->viewControllers().size(), 4u);
    table->searchModuleCancel(search);
    // Cancelling takes one controller off, from 4 to 3, and the count drops without advancing the
    // clock.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

// Sets up a web page on screen and a fake session check, so that wapJumpLogicWithUrl can be asked
// whether the page may load. True lets it load as it is; false means the app has taken over, be it
// by a reload, a login sheet, a reminder or the cart badge.
class WebJumpCheckTest : public TLFSchemeDataTest {
protected:
    void SetUp() override
    {
        TLFSchemeDataTest::SetUp();
        page = dynamicCast<UIViewController>(ClassRegistry::shared().create("RoutesWebPage"));
        // The page must be on the current tab, as the login sheet is presented over it.
        TPTabBarManager::share()->curNavController()->pushViewController(page, false);
        // Removes the creation of the page from the log, which the tests expect to start with
        // their own calls.
        ScreenStandIns::reset();
        // The reply is built when the request arrives and reads sessionIsValid at that moment, so
        // a test can change the flag after SetUp.
        ShellTestSupport::backEnd().route(
            "POST", "/mobile/profile/checkSessionExpired.jsp", [this](const RecordedRequest&) {
                return FakeReply { .body = sessionIsValid ? R"({"isSuccess":"Y"})" : R"({"isSessionExpired":"Y"})" };
            });
    }

    bool check(const std::string& URL, const Json& dic)
    {
        return TLFSchemeData::shareInstance()->wapJumpLogicWithUrl(URL, dic, page);
    }

    Ref<UIViewController> page;
    bool sessionIsValid { true };
};

TEST_F(WebJumpCheckTest, ALoginOnlyPageWithoutLoginCookiesReloadsAfterASessionCheckOrAsksForALogin)
{
    const std::string URL = std::string(store) + "/member.html?nlg=1";
    Json dic { { "nlg", "1" } };
    // The user is logged in but has no login cookie, so the page is stopped, the session checked
    // and, as it is valid, the page told to reload the same URL.
    EXPECT_FALSE(check(URL, dic));
    EXPECT_EQ(joinedLog(), "RoutesWebPage reloadWebViewForURLReq: " + URL);
    auto checks = ShellTestSupport::backEnd().requests();
    // The back end records requests of every kind, so they are filtered by path; one check must
    // cause one session request, not several.
    EXPECT_EQ(
        std::count_if(checks.begin(), checks.end(),
            [](const RecordedRequest& request) { return request.path == "/mobile/profile/checkSessionExpired.jsp"; }),
        1);

    ScreenStandIns::reset();
    sessionIsValid = false;
    EXPECT_FALSE(check(URL, dic));
    EXPECT_EQ(joinedLog(), "") << "an expired session does nothing more";

    TLFUserInfo::shared()->baseInfo->isLogined = false;
    // Here the flag is the number 1, not the text "1", and still marks the page as login-only.
    // Without a login the page gets the sheet instead of a reload.
    EXPECT_FALSE(check(URL, Json { { "nlg", 1 } }));
    EXPECT_TRUE(page->presentedViewController());
    page->dismissViewControllerAnimated(false, {});

    // With a login cookie for the page it loads as it is.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "DNY_USER_ID" }, { "Value", "7" }, { "Domain", ".tulo.example" }, { "Path", "/" } }));
    // The cookie's domain ".tulo.example" covers the host m.tulo.example. The URL and data refused
    // above now pass, although the login flag is still off: the cookie decides.
    EXPECT_TRUE(check(URL, dic));
    EXPECT_TRUE(check(URL, Json { { "nlg", "0" } }));
    EXPECT_FALSE(page->presentedViewController());
}

TEST_F(WebJumpCheckTest, AFirstPublishReminderAndTheCartBadgeTakeOverThePage)
{
    // Start time and name arrive percent-encoded and must be decoded before use: "10%3A00" reaches
    // the notification as "10:00", and the encoded name appears as plain text in the alert. The
    // interval of 300.0 seconds matches the five minutes the alert speaks of.
    Json reminder { { "publisRremind", "1" }, { "startTime", "2026-12-18%2010%3A00%3A00" }, { "firstPublishId", "fp9" },
        { "skuName", "%E6%96%B0%E8%8C%B6" } };
    EXPECT_FALSE(check(std::string(store) + "/first.html", reminder));
    EXPECT_EQ(joinedLog(),
        "TLLocalNotificationLogic addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate: 1001 "
        "您设置过首发提醒的 \"新茶\" 还有5分钟就要开始啦！赶快去购买吧！ fp9 300.0 2026-12-18 10:00:00");
    ScreenStandIns::reset();
    // Without the publish id no reminder is set up, and the page loads normally even though the
    // reminder flag is still there.
    reminder.erase("firstPublishId");
    EXPECT_TRUE(check(std::string(store) + "/first.html", reminder));
    EXPECT_EQ(joinedLog(), "");

    // The count comes as text, and "3" becomes the number 3 on the badge. The page itself is
    // stopped.
    EXPECT_FALSE(check(std::string(store) + "/shopping_cart.html", Json { { "shopnum", "3" } }));
    EXPECT_EQ(delegate->getBadgeNumber(), 3);
    // With no known key in the data, a store page outside the table is left to load.
    EXPECT_TRUE(check(std::string(store) + "/other.html", Json::object()));
}

}
