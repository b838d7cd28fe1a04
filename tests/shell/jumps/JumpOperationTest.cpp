#include "src/shell/TLFJumpOperation.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/network/TLCsessionManager.h"
#include "src/shell/JumpSupport.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/jumps/JumpStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

namespace {

using JumpStandIns::log;
using JumpStandIns::stackOf;
using Lines = std::vector<std::string>;

// Every test starts with two screens on the stack, the tab's root and the web page, and with an
// empty log. The host member comes from JumpTest, whose SetUp has to run first because the web
// screen is pushed onto the navigation controller made there.
class TLFJumpOperationTest : public JumpTest {
protected:
    void SetUp() override
    {
        JumpTest::SetUp();
        // A DYN_USER_CONFIRM cookie left behind by an earlier test would let a page that needs a
        // login load straight away.
        NSHTTPCookieStorage::resetForTesting();
        // The web page screen the page loads in, on top of the tab's root.
        web = JumpSupport::makeScreen("TLWebViewController");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // web screen; TearDown still runs.
        ASSERT_TRUE(web);
        // The title travels into the opened screens: the store page rows expect it back as
        // strActivityId or activityName.
        web->title = "会场";
        host.navigation->pushViewController(web, false);
        // Whatever was recorded while the web screen was made and pushed must not count as part of
        // a jump.
        log().clear();
    }
    void TearDown() override
    {
        // The fixture lets go of its own screen before the base class drops the host and resets
        // the shell, so JumpTest::TearDown comes last.
        web = nullptr;
        TLCsessionManager::resetForTesting();
        NSHTTPCookieStorage::resetForTesting();
        JumpTest::TearDown();
    }
    // The log without the hybrid checks and the login sheet's own tracking.
    static Lines jumps()
    {
        // rfind with position 0 can match just at the start, which makes it a prefix test: an
        // entry beginning with "TLFHybridTools" is dropped, while "bus TLFJRPodManager ..." stays.
        // The remaining entries keep their order, and the tests compare that too.
        Lines found;
        for (auto& entry : log()) {
            if (entry.rfind("TLFHybridTools", 0) != 0 && entry.rfind("bus TLFLoginRegisterManager", 0) != 0)
                found.push_back(entry);
        }
        return found;
    }
    Lines pushedOverTheWebPage() const
    {
        // Skips the root and the web page, so a stack of root, web page and TLFMTZhangHuVC gives
        // just TLFMTZhangHuVC. At least two screens must still be on the stack, or begin() + 2
        // would lie past its end.
        auto stack = stackOf(host.navigation);
        return Lines(stack.begin() + 2, stack.end());
    }

    Ref<UIViewController> web;
};

TEST_F(TLFJumpOperationTest, ScriptActionsOpenTheProductPageOrAModuleHome)
{
    // The prop27 given here turns up in no expected entry: the wenqiandaihome row expects a
    // different text in its place, and the other rows that log expect null or nil.
    const Json send = { { "actionName", "send" }, { "prop27", "会场" } };
    // An empty log is expected both for refused input and for a screen that records nothing.
    // Refused are a product jump without productId, a productId without the jumpDetail action,
    // parameters that are an array, and an unknown functionName. The profilehome row does open a
    // screen, but one that leaves no entry. huafeihome and liulianghome make the same call and
    // differ in the last argument, 0 and 1.
    struct Row {
        Json info;
        Json parameters;
        Lines log;
    } rows[] = {
        { { { "productId", "G1" }, { "skuId", "S1" } }, { { "actionName", "jumpDetail" } },
            { "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.skuId=S1",
                "TLFPTGoodsDetailController.prop27=raze" } },
        { Json::object(), { { "actionName", "jumpDetail" } }, {} },
        { { { "productId", "G1" } }, Json::object(), {} },
        { { { "productId", "G1" } }, Json::array({ 1 }), {} },
        { { { "functionName", "wenqiandaihome" } }, send,
            { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <TLWebViewController> 途洛金融:首页" } },
        { { { "functionName", "piaojuhome" } }, send,
            { "bus TLFJRPodManager podPushPJHomeVCFromNav:Pro27: <TLWebViewController> <null>" } },
        { { { "functionName", "zhongchouhome" } }, send,
            { "bus TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <TLWebViewController> <null>" } },
        { { { "functionName", "licaihome" } }, send,
            { "bus TLFJRPodManager podPushJRLiCaiVCFromNav:Pro27: <TLWebViewController> <null>" } },
        { { { "functionName", "qianhehome" } }, send,
            { "bus TLFJRPodManager podPushQianHeHomeVCFromNav:Pro27: <TLWebViewController> <null>" } },
        { { { "functionName", "profilehome" } }, send, {} },
        { { { "functionName", "huafeihome" } }, send,
            { "TLMMCManager pushMobileChargeVCFromNav:pro27:JumpToType: <UINavigationController> nil 0" } },
        { { { "functionName", "liulianghome" } }, send,
            { "TLMMCManager pushMobileChargeVCFromNav:pro27:JumpToType: <UINavigationController> nil 1" } },
        { { { "functionName", "P2PNew" } }, send,
            { "bus TLFJRPodManager podPushJRVipListVCFromNav:Pro27:packageType:vipType: <TLWebViewController> <null> "
              "<null> <null>" } },
        { { { "functionName", "unknownhome" } }, send, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.info.dump() + row.parameters.dump());
        log().clear();
        // Takes off what the previous row pushed, so that each jump starts with the web page on
        // top.
        host.navigation->popToViewController(web, false);
        TLFJumpOperation::operationJsAction(web, row.info, row.parameters);
        EXPECT_EQ(jumps(), row.log);
    }
    // The account screen is pushed over the page.
    TLFJumpOperation::operationJsAction(web, Json { { "functionName", "profilehome" } }, send);
    EXPECT_EQ(pushedOverTheWebPage(), Lines { "TLFMTZhangHuVC" });
}

TEST_F(TLFJumpOperationTest, PageLoadsAreCheckedForAreaLoginReminderAndCartInThatOrder)
{
    const std::string page = "https://m.tulo.example/act.html";
    // Percent-encoded, as it would stand in a URL. The expected entry has it decoded, with cityId
    // ahead of provinceId because the JSON object is written out in key order.
    const Json area = "%7B%22provinceId%22%3A%221%22%2C%22cityId%22%3A%222%22%7D";
    // The query's startTime and skuName arrive percent-encoded and are expected decoded in this
    // entry, while firstPublishId is passed on as F1.
    const std::string reminder
        = "TLLocalNotificationLogic addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:"
          "startDate: 1001 您设置过首发提醒的 \"新机\" 还有5分钟就要开始啦！赶快去购买吧！ F1 300 "
          "2026-12-18 10:00:00";
    // The closing 1 is the isPostNotice argument, logged after the area itself.
    const std::string saved
        = "TLLocationManager addressSaveWithDict:isPostNotice: {\"cityId\":\"2\",\"provinceId\":\"1\"} 1";
    // Nested far deeper than any area: refused before anything walks it.
    std::string deepArea;
    // Each turn opens an object with a single key and the second loop closes just as many, so the
    // text is well formed and its depth is the reason to refuse it. The row still expects yes: an
    // unusable area does not stop the page.
    for (int level = 0; level < 20000; ++level)
        deepArea += "%7B%22a%22%3A";
    deepArea += "1";
    for (int level = 0; level < 20000; ++level)
        deepArea += "%7D";
    // The row with both an area and a reminder fixes their order. A reminder without
    // firstPublishId and skuName logs nothing and lets the page load. The cart is recognised by
    // product_addcart.html in the URL, even after the question mark, and shopnum then becomes the
    // badge; on another page shopnum does nothing. With nlg 1 the login comes first, so the
    // reminder in the same query is not set, and nlg 2 asks for no login.
    struct Row {
        Json query;
        std::string URL;
        bool answer;
        Lines log;
    } rows[] = {
        { { { "cityjson", area } }, page, true, { saved } },
        { { { "cityjson", "%7Bbroken" } }, page, true, {} },
        { { { "cityjson", deepArea } }, page, true, {} },
        { { { "cityjson", area }, { "publisRremind", "1" }, { "startTime", "2026-12-18%2010%3A00%3A00" },
              { "firstPublishId", "F1" }, { "skuName", "%E6%96%B0%E6%9C%BA" } },
            page + "/product_addcart.html", false, { saved, reminder } },
        { { { "publisRremind", "1" }, { "startTime", "2026-12-18 10:00:00" } }, page, true, {} },
        { { { "shopnum", "3" } }, page + "?product_addcart.html", false, { "delegate setBadgeNumber: 3" } },
        { { { "shopnum", "3" } }, page, true, {} },
        // A login the page needs, while logged out, only presents the sheet.
        { { { "nlg", "1" }, { "publisRremind", "1" }, { "startTime", "t" }, { "firstPublishId", "F1" } }, page, false,
            {} },
        { { { "nlg", "2" } }, page, true, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query.dump() + " " + row.URL);
        log().clear();
        // The answer alone would not tell the rows apart: saving an area, refusing a broken one
        // and having nothing to do are all yes.
        EXPECT_EQ(TLFJumpOperation::operationJumpAction(web, row.query, row.URL), row.answer);
        EXPECT_EQ(jumps(), row.log);
    }
    // The login row expects no entry, because jumps() filters out the sheet's tracking, so the
    // presented sheet itself is the evidence. It is still up here since no row dismisses it.
    EXPECT_TRUE(web->presentedViewController());
}

TEST_F(TLFJumpOperationTest, PagesNeedingALoginPresentTheSheetOrReloadWithTheAppsLogin)
{
    const std::string page = "https://m.tulo.example/my.html?nlg=1";
    // A number here, where the table in the test above has the text "1": both forms ask for a
    // login.
    const Json query = { { "nlg", 1 } };

    // Logged out: the login sheet over the page.
    EXPECT_FALSE(TLFJumpOperation::operationJumpAction(web, query, page));
    EXPECT_TRUE(web->presentedViewController());
    // With the first sheet still up, the check after the logged-in call could not tell whether
    // that call had presented one.
    web->dismissViewControllerAnimated(false);

    // Logged in with a live session: the page loads again with the app's cookies.
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    auto& server = ShellTestSupport::backEnd();
    // Both methods get the reply, so the test does not depend on which one the session check
    // sends.
    for (auto* method : { "GET", "POST" })
        server.route(method, "/mobile/profile/checkSessionExpired.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    // Being logged in to the app does not let the page load as it stands: the answer is no, and
    // the web screen is told to load the same URL again.
    EXPECT_FALSE(TLFJumpOperation::operationJumpAction(web, query, page));
    EXPECT_EQ(jumps(), Lines { "TLWebViewController reloadWebViewForURLReq: " + page });
    EXPECT_FALSE(web->presentedViewController());

    // A login cookie the page already holds lets it load.
    log().clear();
    // The leading dot in the domain makes the cookie cover m.tulo.example, the page's host, and
    // the path / covers all its pages.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "DYN_USER_CONFIRM" }, { "Value", "c" }, { "Domain", ".tulo.example" }, { "Path", "/" } }));
    EXPECT_TRUE(TLFJumpOperation::operationJumpAction(web, query, page));
    // Without a URL no cookie counts.
    EXPECT_FALSE(TLFJumpOperation::operationJumpAction(web, query, std::nullopt));
    // Covers both calls above: neither the page that may load nor the call without a URL triggers
    // a reload.
    EXPECT_EQ(jumps(), Lines {});

    // An expired session reloads nothing.
    NSHTTPCookieStorage::resetForTesting();
    // With the cookie gone and the app logged in, this is the case that reloaded above, and the
    // server's reply is what differs. Were the cookie still there, the page would simply load.
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    for (auto* method : { "GET", "POST" })
        server.route(
            method, "/mobile/profile/checkSessionExpired.jsp", FakeReply { .body = R"({"isSessionExpired":"Y"})" });
    EXPECT_FALSE(TLFJumpOperation::operationJumpAction(web, query, page));
    // Looks at the web screen's entries alone, so anything else an expired session may record does
    // not decide the result.
    EXPECT_EQ(JumpStandIns::entriesStartingWith("TLWebViewController"), Lines {});
}

TEST_F(TLFJumpOperationTest, StorePagesOpenTheirNativeScreens)
{
    const std::string site = "https://m.tulo.example/";
    // The query is handed over apart from the URL, and a jump can draw on either: skuPriceType=5
    // stands just in the first row's URL and goes with isYuShou=1, while the next row lacks it and
    // gets 0.
    struct Row {
        std::string page;
        // Names can change on the way: grouponActivityId and rushBuyItemId both come out as
        // salePromoItem in paramDict. A product_search page needs keyWord for type 1 and
        // thirdCategoryId for type 2, and type 3 opens nothing.
        Json query;
        Lines log;
        // Empty where the jump hands over to another class, such as TLJumpToMoviePro, and where
        // the query is refused.
        Lines pushed;
    } rows[] = {
        { "product_details.html?skuPriceType=5", { { "No", "G1" }, { "sId", "S1" }, { "modelId", "M1" } },
            { "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.skuId=S1",
                "TLFPTGoodsDetailController.strModelId=M1", "TLFPTGoodsDetailController.prop27=活动商品列表",
                "TLFPTGoodsDetailController.strActivityId=会场", "TLFPTGoodsDetailController.isYuShou=1" },
            { "TLFPTGoodsDetailController" } },
        // The table's order decides, not the place in the URL.
        { "dp_detail.html?from=product_details.html", { { "No", "G1" }, { "activityId", "D1" } },
            { "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.skuId=<null>",
                "TLFPTGoodsDetailController.strModelId=<null>", "TLFPTGoodsDetailController.prop27=活动商品列表",
                "TLFPTGoodsDetailController.strActivityId=会场", "TLFPTGoodsDetailController.isYuShou=0" },
            { "TLFPTGoodsDetailController" } },
        { "buy_area_detial.html", { { "rushBuyItemId", "R1" } },
            { "TLFQGDetailVC.strRushBuyId=R1", "TLFQGDetailVC.activityName=会场" }, { "TLFQGDetailVC" } },
        { "group_buy_detial.html", { { "salePromoItem", "P1" } },
            { "TLGroupDetailVC1405.salePromoItemId=P1", "TLGroupDetailVC1405.activityName=会场" },
            { "TLGroupDetailVC1405" } },
        { "dp_detail.html", { { "activityId", "D1" } }, { "TLDPHomeVC initWithMerchantId: D1" }, { "TLDPHomeVC" } },
        { "group_buy_submit.html",
            { { "skuID", "S" }, { "goodsNo", "G" }, { "grouponActivityId", "A" }, { "buyCount", "2" },
                { "skuPromoPrice", "9.9" } },
            { "TLFTQFillOrderViewController.isFromWap=1", "TLFTQFillOrderViewController.businessType=2",
                "TLFTQFillOrderViewController.paramDict={\"buyCount\":\"2\",\"goodsNo\":\"G\",\"salePromoItem\":\"A\","
                "\"skuID\":\"S\",\"skuPromoPrice\":\"9.9\"}" },
            { "TLFTQFillOrderViewController" } },
        { "buy_area_submit.html", { { "skuID", "S" }, { "goodsNo", "G" }, { "rushBuyItemId", "R" } },
            { "TLFTQFillOrderViewController.isFromWap=1", "TLFTQFillOrderViewController.businessType=3",
                "TLFTQFillOrderViewController.paramDict={\"goodsNo\":\"G\",\"number\":\"1\",\"salePromoItem\":\"R\","
                "\"skuID\":\"S\"}" },
            { "TLFTQFillOrderViewController" } },
        // An activity page is an ordinary activity whatever type its query names.
        { "pt_activity.html", { { "activityId", "A5" }, { "activityType", "5" } },
            { "TLActivityNormalListVC1407.paramDict={\"activityId\":\"A5\",\"activityType\":\"0\"}",
                "TLActivityNormalListVC1407.allActivityDictArray=[{\"activityId\":\"A5\",\"activityType\":\"0\"}]",
                "TLActivityNormalListVC1407.currentRow=0", "TLActivityNormalListVC1407.requestString=<api>",
                "TLActivityNormalListVC1407.superViewController=<TLWebViewController>",
                "TLActivityNormalListVC1407.prop27=主页" },
            { "TLActivityNormalListVC1407" } },
        { "activity_discount_list.html", { { "activity_id", "Z1" } },
            { "TLZheKouQuanListVC.activityId=Z1", "TLZheKouQuanListVC.activityType=24" }, { "TLZheKouQuanListVC" } },
        { "my_coupons.html", Json::object(),
            { "TLMJumpToMyTuloParam.nav=<UINavigationController>", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=302",
                "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            {} },
        { "film_list.html?x=film_detail.html", { { "cityId", "1" } },
            { "TLJumpToMoviePro goToMovie:type:param: <UINavigationController> film_detail.html {\"cityId\":\"1\"}" },
            {} },
        // The wallet home belongs to the account tab.
        { "wenqiandai_index.html", Json::object(),
            { "TLMJumpToMyTuloParam.nav=<null>", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=505",
                "TLMJumpToMyTuloParam.strProp27=", "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            {} },
        { "product_search.html", { { "type", "1" }, { "keyWord", "%E6%89%8B%E6%9C%BA" } },
            { "TLGoodListVC initWithCatId:keyWord:isFromSearch: nil 手机 0" }, { "TLGoodListVC" } },
        { "product_search.html", { { "type", "1" } }, {}, {} },
        { "product_search.html", { { "type", "2" }, { "thirdCategoryId", "C3" } },
            { "TLGoodListVC initWithCatId:keyWord:isFromSearch: C3  0" }, { "TLGoodListVC" } },
        { "product_search.html", { { "type", "2" }, { "keyWord", "k" } }, {}, {} },
        { "product_search.html", { { "type", "3" }, { "keyWord", "k" } }, {}, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.page);
        log().clear();
        host.navigation->popToViewController(web, false);
        // No is expected from every row, even from the searches that open nothing: a recognised
        // page is kept from loading whether or not its query was usable.
        EXPECT_FALSE(TLFJumpOperation::operationWapJumpToAppAction(web, row.query, site + row.page));
        auto seen = jumps();
        // Entries are taken by reference so that the logged request string can be swapped for the
        // table's <api>. The row then checks that the string was set, and at which point, but not
        // its value.
        for (auto& entry : seen) {
            if (entry.rfind("TLActivityNormalListVC1407.requestString=", 0) == 0)
                entry = "TLActivityNormalListVC1407.requestString=<api>";
        }
        EXPECT_EQ(seen, row.log);
        EXPECT_EQ(pushedOverTheWebPage(), row.pushed);
    }
    log().clear();
    // product.html is none of the pages in the table, and without a URL there is nothing to match,
    // so the web screen may carry on.
    EXPECT_TRUE(TLFJumpOperation::operationWapJumpToAppAction(web, Json { { "No", "G1" } }, site + "product.html"));
    EXPECT_TRUE(TLFJumpOperation::operationWapJumpToAppAction(web, Json::object(), std::nullopt));
    // Reads the raw log, not jumps(): not even a hybrid check may be recorded for these two calls.
    EXPECT_TRUE(log().empty());
}

}

namespace {

// The application delegate and the web screen's hooks reach the dispatchers by name, in the argument order of
// their selectors.
TEST_F(TLFJumpOperationTest, CallsByNameReachTheDispatchers)
{
    // The calls below share one log and one stack with no clearing in between, so the two
    // comparisons at the end cover them together and in order.
    auto& registry = ClassRegistry::shared();
    EXPECT_TRUE(registry
                    .perform("TLFJumpOperation", "operationJumpAction:info:urlString:",
                        { Value(web), Value(Json::object()), Value("https://m.tulo.example/a.html") })
                    .isYes());
    // The no says little by itself; the TLDPHomeVC entry expected below shows that the merchant
    // screen was really made.
    EXPECT_FALSE(
        registry
            .perform("TLFJumpOperation", "operationWapJumpToAppAction:info:urlString:",
                { Value(web), Value(Json { { "activityId", "D1" } }), Value("https://m.tulo.example/dp_detail.html") })
            .isYes());
    registry.perform("TLFJumpOperation", "operationJsAction:info:parameters:",
        { Value(web), Value(Json { { "productId", "G1" } }), Value(Json { { "actionName", "jumpDetail" } }) });
    // Index 0 picks the array's one element, whose activityType is a number and not text.
    registry.perform("TLHomeJumpType", "jumpTypeWithArray:index:rootVC:from:",
        { Value(Json::array({ Json { { "activityType", 4 } } })), Value(0), Value(web), Value("x-app-sy-sj-") });
    EXPECT_TRUE(
        registry.perform("TL3rdAppJumpLogic", "handle3rdAppOpenURL:", { Value("TuloEShop://open?type=106") }).isYes());
    EXPECT_EQ(registry.perform("TLHomeJumpType", "getJumpTypeName:", { Value(25) }).jsonOr(Json()), Json("稳钱袋"));
    // The whole stack is compared because the web page is no longer on it, and
    // pushedOverTheWebPage() counts on that screen being there.
    EXPECT_EQ(stackOf(host.navigation), (Lines { "UIViewController", "TLFQGSYTabBarVC" }));
    // TLFQGSYTabBarVC is on the stack but not in the log, as no key was set on it. skuId is logged
    // as null because the script named just a productId.
    EXPECT_EQ(jumps(),
        (Lines { "TLDPHomeVC initWithMerchantId: D1", "TLFPTGoodsDetailController.goodsNo=G1",
            "TLFPTGoodsDetailController.skuId=<null>", "TLFPTGoodsDetailController.prop27=raze",
            "delegate popCurVC_AllSubVCAndViews" }));
}

}
