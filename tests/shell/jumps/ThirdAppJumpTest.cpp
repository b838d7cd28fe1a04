#include "src/shell/TL3rdAppJumpLogic.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/shell/TLTodayExtensionJumpLogic.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/jumps/JumpStandIns.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <gtest/gtest.h>

namespace {

using JumpStandIns::log;
using JumpStandIns::stackOf;
using Lines = std::vector<std::string>;

// Adds nothing to JumpTest; a type of its own gives these tests their own suite name, while the
// host and the resets come from the base.
class TL3rdAppJumpLogicTest : public JumpTest { };

// The campaign records the jumps made.
Lines campaigns()
{
    // Records come back in the order they were made, and records with other names are passed over.
    Lines found;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.name == "站位推广") {
            auto campaign = call.data.find("eVar55");
            // A record without the variable still counts, as "?", so a missing campaign shows up
            // as a wrong entry and not as a missing jump.
            found.push_back(campaign == call.data.end() ? "?" : campaign->second);
        }
    }
    return found;
}

TEST_F(TL3rdAppJumpLogicTest, RecognisesTheThreePrefixesOnly)
{
    // The prefix is compared with its case: "TuloEShop" and "tuloeshop" both pass, while the mixed
    // "tuloEShop" does not. "xtuloeshop" shows that the match has to start at the first character.
    struct Row {
        const char* URL;
        bool isAppURL;
    } rows[] = { { "TuloEShop://open?type=10", true }, { "tuloeshop://open", true },
        { "appsearch0004://x?type=0", true }, { "tuloEShop://open?type=10", false }, { "xtuloeshop://open", false },
        { "http://m.tulo.example/", false } };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(TL3rdAppJumpLogic::checkIs3rdAppOpenURL(row.URL), row.isAppURL);
    }
}

TEST_F(TL3rdAppJumpLogicTest, LowerCaseSchemeWithAHostGoesToThePageTableOnly)
{
    // Plays the page table: it accepts a link that contains m.tulo.example and refuses the rest,
    // so the return values below are the table's own answer passed through.
    JumpStandIns::answers()["TLFSchemeData handleScheme:"] = [](const Values& arguments) {
        return Value(arguments.at(0).json()->get<std::string>().find("m.tulo.example") != std::string::npos);
    };
    EXPECT_TRUE(TL3rdAppJumpLogic::handle3rdAppOpenURL("tuloeshop://m.tulo.example/product-1-2.html?cmpid=a%20b"));
    // Another host is the table's to refuse, even with a jump type.
    EXPECT_FALSE(TL3rdAppJumpLogic::handle3rdAppOpenURL("tuloeshop://other.example/x.html?type=10"));
    EXPECT_EQ(log(),
        (Lines { "TLFSchemeData handleScheme: tuloeshop://m.tulo.example/product-1-2.html?cmpid=a%20b",
            "TLFSchemeData handleScheme: tuloeshop://other.example/x.html?type=10" }));
    // Both links leave a campaign, the refused one too. The first gives its cmpid percent-decoded,
    // "a%20b" to "a b"; the second has no cmpid and falls back to "awake".
    EXPECT_EQ(campaigns(), (Lines { "a b", "awake" }));
    // The page-table form leaves this flag alone. The type form further down sets it even though
    // that jump fails, so the flag tells that a link came in, not that a screen opened.
    EXPECT_FALSE(TLBAppInfo::shared()->isHavePushOrThird);

    // Written with the other case it is the type form, which needs a type.
    EXPECT_FALSE(TL3rdAppJumpLogic::handle3rdAppOpenURL("TuloEShop://m.tulo.example/product-1-2.html"));
    EXPECT_TRUE(TLBAppInfo::shared()->isHavePushOrThird);
    // Still the two entries from above: the type form did not ask the page table, although the
    // host is one the table would accept.
    EXPECT_EQ(log().size(), 2u);
}

TEST_F(TL3rdAppJumpLogicTest, EachTypeOpensItsScreenOnlyWithItsRequiredParameters)
{
    // Comes first in each row with a supported type, also where the answer is false: the stack is
    // cleared before the parameters are checked. "type=1" without rushBuyItemId therefore returns
    // false and still logs this call.
    const std::string pop = "delegate popCurVC_AllSubVCAndViews";
    // An empty log marks a link that does nothing at all, and the loop relies on that to work out
    // the expected stack. The pushed list leaves out the root screen. Values are expected decoded,
    // so actName=%E7%89%B9%E5%8D%96 reaches the web screen as 特卖, and a missing actName gives an
    // empty title, which is why that log line ends in a space.
    struct Row {
        const char* query;
        bool answer;
        Lines log;
        Lines pushed;
    } rows[] = {
        { "type=0&goodsNo=G1&skuID=S1", true,
            { pop, "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.prop27=首页",
                "TLFPTGoodsDetailController.skuId=S1" },
            { "TLFPTGoodsDetailController" } },
        { "type=0&goodsNo=G1&skuID=", true,
            { pop, "TLFPTGoodsDetailController.goodsNo=G1", "TLFPTGoodsDetailController.prop27=首页" },
            { "TLFPTGoodsDetailController" } },
        { "type=0&skuID=S1", false, { pop }, {} },
        { "type=1&rushBuyItemId=R1", true, { pop, "TLFQGDetailVC.strRushBuyId=R1" }, { "TLFQGDetailVC" } },
        { "type=1", false, { pop }, {} },
        { "type=2&salePromoItemId=P1", true, { pop, "TLGroupDetailVC1405.salePromoItemId=P1" },
            { "TLGroupDetailVC1405" } },
        { "type=2&salePromoItemId=", false, { pop }, {} },
        { "type=10", true, { pop, "delegate toHomeVCWithType:data:tempData: 0 nil nil" }, {} },
        { "type=100&merchantId=M1", true, { pop, "TLDPHomeVC initWithMerchantId: M1" }, { "TLDPHomeVC" } },
        { "type=100", false, { pop }, {} },
        { "type=101", true, { pop, "TLYuYinRecognizeVC.frome=1" }, { "TLYuYinRecognizeVC" } },
        { "type=102&actUrl=https%3A%2F%2Fm.tulo.example%2Fa.html&actName=%E7%89%B9%E5%8D%96", true,
            { pop, "TLWebViewController initWithURL:title: https://m.tulo.example/a.html 特卖" },
            { "TLWebViewController" } },
        { "type=102&actUrl=https%3A%2F%2Fm.tulo.example%2Fa.html", true,
            { pop, "TLWebViewController initWithURL:title: https://m.tulo.example/a.html " },
            { "TLWebViewController" } },
        { "type=102", false, { pop }, {} },
        // Only the store's own web pages open.
        { "type=102&actUrl=javascript%3Aalert(1)", false, { pop }, {} },
        { "type=102&actUrl=https%3A%2F%2Fevil.example%2Fa.html", false, { pop }, {} },
        { "type=102&actUrl=file%3A%2F%2F%2Fetc%2Fpasswd", false, { pop }, {} },
        { "type=103", true, { pop, "bus TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> " },
            {} },
        { "type=104", true, { pop, "bus TLMAirTicketManager pushJPHomeVCFromNav:pro27: <UINavigationController> " },
            {} },
        { "type=105", true, { pop }, { "TLFTGShouYeVC" } },
        { "type=106", true, { pop }, { "TLFQGSYTabBarVC" } },
        { "type=107", true, { pop, "bus TLFJRPodManager podPushJRHomeVCFromNav:Pro27: <UIViewController> <null>" },
            {} },
        { "type=108", true,
            { pop, "bus TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 主页" }, {} },
        { "type=109", true, { pop }, { "TLFZSZXMainVC" } },
        { "type=110", true,
            { pop, "TLMJumpToMyTuloParam.nav=<UINavigationController>", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205",
                "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            {} },
        { "type=111", true,
            { pop, "TLMJumpToMyTuloParam.nav=<UINavigationController>", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=302",
                "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            {} },
        { "type=112", true,
            { pop, "TLMJumpToMyTuloParam.nav=<UINavigationController>", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=513",
                "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" },
            {} },
        { "type=113&categorykws=k", true, { pop, "TLGoodListVC initWithCatId:keyWord:isFromSearch: nil k 1" },
            { "TLGoodListVC" } },
        { "type=113&categoryid=C&categorykws=k", true,
            { pop, "TLGoodListVC initWithCatId:keyWord:isFromSearch: C k 1" }, { "TLGoodListVC" } },
        // Unsupported types do nothing at all.
        { "type=114", false, {}, {} },
        { "type=3", false, {}, {} },
        // "type" counts only as digits; "browserSkipType" comes second.
        { "type=10&browserSkipType=105", true, { pop, "delegate toHomeVCWithType:data:tempData: 0 nil nil" }, {} },
        { "type=1x&browserSkipType=105", true, { pop }, { "TLFTGShouYeVC" } },
        { "type=-1&browserSkipType=x", false, {}, {} },
        { "goodsNo=G1", false, {}, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        log().clear();
        host.navigation->popToRootViewControllerAnimated(false);
        // Puts a spare plain screen above the root so that the clearing can be seen: a supported
        // type has to remove it, an unsupported one has to leave it.
        host.navigation->pushViewController(std::make_shared<UIViewController>(), false);
        EXPECT_EQ(TL3rdAppJumpLogic::handle3rdAppOpenURL(std::string("TuloEShop://open?") + row.query), row.answer);
        EXPECT_EQ(log(), row.log);
        Lines stack = { "UIViewController" };
        // With nothing logged the spare screen must still be there. So "type=114" expects two
        // plain screens, "type=10" just the root, and "type=100&merchantId=M1" the root followed
        // by TLDPHomeVC.
        if (row.log.empty())
            stack.push_back("UIViewController");
        stack.insert(stack.end(), row.pushed.begin(), row.pushed.end());
        EXPECT_EQ(stackOf(host.navigation), stack);
    }
}

TEST_F(TL3rdAppJumpLogicTest, PartnerIdsLastOneDayAndAJumpWithoutThemDropsTheTime)
{
    EXPECT_TRUE(TL3rdAppJumpLogic::handle3rdAppOpenURL("TuloEShop://open?type=10&S_UUID=u1&EarnerInfoID=e1"));
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithUUID(), "u1");
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID(), "e1");
    // Exactly 86400 seconds after the jump the ids still count; the limit is passed one second
    // later, when both getters return nothing.
    Clock::advance(86400);
    EXPECT_FALSE(TL3rdAppJumpLogic::check3rdAPPOutOfDate(std::nullopt));
    Clock::advance(1);
    EXPECT_TRUE(TL3rdAppJumpLogic::check3rdAPPOutOfDate(std::nullopt));
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithUUID(), std::nullopt);
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID(), std::nullopt);

    // Only one id given: the other is removed, the time kept.
    EXPECT_TRUE(TL3rdAppJumpLogic::handle3rdAppOpenURL("TuloEShop://open?type=10&EarnerInfoID=e2"));
    // The jump carried e2 alone, so the u1 of the first jump must not come back now that a fresh
    // time is stored beside the new id.
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithUUID(), std::nullopt);
    EXPECT_FALSE(TL3rdAppJumpLogic::check3rdAPPOutOfDate(std::nullopt));
    // A later jump without ids, or one that fails, takes the time away: the ids no longer count.
    EXPECT_TRUE(TL3rdAppJumpLogic::handle3rdAppOpenURL("TuloEShop://open?type=10"));
    EXPECT_TRUE(TL3rdAppJumpLogic::check3rdAPPOutOfDate(std::nullopt));
    // e2 was given by the jump just before, within the day, yet it no longer counts: without a
    // stored time the check reports the ids as out of date.
    EXPECT_EQ(TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID(), std::nullopt);

    // The time is kept only beside an id.
    TL3rdAppJumpLogic::set3rdAPPServerTime("2026-12-17 08:00:00");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey(TL3rdAppJumpLogic::partnerTimeKey).is_null());
}

TEST_F(TL3rdAppJumpLogicTest, KeepsOnlyAnotherAppsSchemeAndSwitchesBackToIt)
{
    // A kept scheme may hold letters, digits, "-" and ".", as in "partner-app.2", but may not
    // start with a digit. The app's own two spellings are dropped, since going back to them would
    // lead nowhere else. The value is judged after decoding: "javascript%3Aalert(1)" has a colon
    // and "a%20b" a space by then.
    struct Row {
        const char* scheme;
        const char* kept;
    } rows[] = { { "partner-app.2", "partner-app.2" }, { "tuloeshop", "" }, { "TuloEShop", "" }, { "1app", "" },
        { "javascript%3Aalert(1)", "" }, { "a%20b", "" }, { "", "" } };
    for (auto& row : rows) {
        SCOPED_TRACE(row.scheme);
        // Emptied for each row; otherwise "partner-app.2" from the first row could remain and hide
        // what a refused scheme really leaves behind.
        TLBAppInfo::shared()->str3rdAPPScheme.clear();
        // The jump itself succeeds for each scheme in the table; a refused one costs the way back,
        // not the jump.
        EXPECT_TRUE(
            TL3rdAppJumpLogic::handle3rdAppOpenURL(std::string("TuloEShop://open?type=10&scheme=") + row.scheme));
        EXPECT_EQ(TLBAppInfo::shared()->str3rdAPPScheme, row.kept);
    }

    auto application = UIApplication::sharedApplication();
    TLBAppInfo::shared()->str3rdAPPScheme = "partnerapp";
    // No installed app answers to the scheme yet, so the switch fails and the scheme is kept for a
    // later try.
    EXPECT_FALSE(TL3rdAppJumpLogic::checkBackTo3rdApp());
    EXPECT_EQ(TLBAppInfo::shared()->str3rdAPPScheme, "partnerapp");
    application->addInstalledScheme("partnerapp");
    EXPECT_TRUE(TL3rdAppJumpLogic::checkBackTo3rdApp());
    EXPECT_EQ(application->openedURLs(), Lines { "partnerapp://" });
    // A successful switch uses the scheme up, which is why the next call has nothing to go back to
    // and returns false.
    EXPECT_EQ(TLBAppInfo::shared()->str3rdAPPScheme, "");
    EXPECT_FALSE(TL3rdAppJumpLogic::checkBackTo3rdApp());
}

TEST_F(TL3rdAppJumpLogicTest, PaymentReturnsReachTheirKits)
{
    Lines unionPayResults;
    // Supplies the completion block that the pay flow would have stored. Both lambdas hold
    // unionPayResults by reference, so the scripted answer is valid only while this test body
    // runs.
    JumpStandIns::answers()["UPPaymentControl completionBlock4UPPaymentControl"] = [&](const Values&) {
        return Value(Value::Callback([&](const Values& arguments) {
            // substr(1) drops the first character of the described arguments, so the entry begins
            // with the first argument itself: success {"sign":"s"}.
            unionPayResults.push_back(ShellTestSupport::describe(arguments).substr(1));
            return Value();
        }));
    };
    EXPECT_TRUE(TL3rdAppJumpLogic::checkIsBestPayOpenURL("bestPay4TuloEShop://pay?result=0"));
    EXPECT_TRUE(TL3rdAppJumpLogic::checkIsUnionPayOpenURL("unionPay4TuloEShop://pay?code=1"));
    EXPECT_TRUE(TL3rdAppJumpLogic::checkIsAlipayOpenURL("tuloalipay://safepay/?result=1"));
    // These refusals run before the log is compared, so the comparison also proves that a refused
    // link reaches no kit.
    for (auto* other : { "unionPay4TuloEShop://pay", "tuloalipay://notsafepay/", "safepay://x" })
        EXPECT_FALSE(TL3rdAppJumpLogic::checkIsBestPayOpenURL(other)) << other;
    EXPECT_FALSE(TL3rdAppJumpLogic::checkIsUnionPayOpenURL("bestPay4TuloEShop://pay"));
    EXPECT_FALSE(TL3rdAppJumpLogic::checkIsAlipayOpenURL("safepay://x"));
    // An accepted link is handed over by the check itself, with a block for the outcome. The
    // Alipay link goes to the kit twice, first as a payment result and then as an authorisation
    // result, while the other two go once.
    EXPECT_EQ(log(),
        (Lines { "BestpaySDK processOrderWithPaymentResult:standbyCallback: bestPay4TuloEShop://pay?result=0 <block>",
            "UPPaymentControl handlePaymentResult:completeBlock: unionPay4TuloEShop://pay?code=1 <block>",
            "AlipaySDK processOrderWithPaymentResult:standbyCallback: tuloalipay://safepay/?result=1 <block>",
            "AlipaySDK processAuth_V2Result:standbyCallback: tuloalipay://safepay/?result=1 <block>" }));

    // The kit's outcome goes on to the block the pay flow stored.
    auto& completions = JumpStandIns::blocks()["UPPaymentControl handlePaymentResult:completeBlock:"];
    ASSERT_EQ(completions.size(), 1u);
    // Calls the recorded block as the kit would when the payment ends. The outcome has to travel
    // through it to the block scripted at the top of the test, with both arguments intact.
    completions[0].call({ Value("success"), Value(Json { { "sign", "s" } }) });
    EXPECT_EQ(unionPayResults, Lines { "success {\"sign\":\"s\"}" });
}

TEST_F(TL3rdAppJumpLogicTest, WidgetJumpsOpenRushBuyAndTheBannerItem)
{
    auto group = NSUserDefaults::initWithSuiteName(TL3rdAppJumpLogic::todayGroupSuite);
    // The widget's link does not carry the banner item; the jump reads it from these shared
    // defaults. activityId A7 turns up in strFrom as "A7-app-sy-sj-1" and activityHtmlUrl becomes
    // the model's strURL.
    group->setObject(
        Json { { "activityId", "A7" }, { "activityType", 16 }, { "activityHtmlUrl", "https://m.tulo.example/p.html" } },
        TL3rdAppJumpLogic::todayDictionaryKey);
    // Widget jumps clear the stack with the NoWait selector, not with the one that partner jumps
    // use.
    const std::string pop = "delegate popCurVC_AllSubVCAndViewsNoWait";
    // A null tracking text means that the row must leave no analytics record. That holds where no
    // screen opens for lack of an item id and for an unknown todayType; canGoToAdd=0 opens nothing
    // either but is tracked.
    struct Row {
        const char* query;
        Lines log;
        Lines pushed;
        const char* tracking;
    } rows[] = {
        { "todayType=3", { pop }, { "TLFQGSYTabBarVC" }, "iOS顶部消息:查看更多" },
        { "todayType=2&rushBuyItemId=R1&index=2", { pop, "TLFQGDetailVC.strRushBuyId=R1" }, { "TLFQGDetailVC" },
            "iOS顶部消息:抢购商品2" },
        { "todayType=2&index=2", { pop }, {}, nullptr },
        { "todayType=1&canGoToAdd=1",
            { pop,
                "TLFHybridTools judgeIsJumpToHybridApp:withNav:home_position:home_omniture: "
                "{\"activityHtmlUrl\":\"https://m.tulo.example/p.html\",\"activityId\":\"A7\",\"activityType\":16} "
                "<UINavigationController> sj 0",
                "TLFSchemeModel.strURL=https://m.tulo.example/p.html", "TLFSchemeModel.strFrom=A7-app-sy-sj-1",
                "TLFSchemeModel.strProp27=主页", "TLFSchemeModel.strShareDesc=", "TLFSchemeModel.dicWebBCL=",
                "TLFSchemeVC initSchemeVC:schemeModel:dictData: <UIViewController> <TLFSchemeModel> nil" },
            {}, "iOS顶部消息:首焦" },
        { "todayType=1&canGoToAdd=0", { pop }, {}, "iOS顶部消息:默认" },
        { "todayType=9", { pop }, {}, nullptr },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        log().clear();
        // Emptied per row so that the single record demanded below can only come from this row's
        // link.
        RecordingAnalyticsKit::shared().resetForTesting();
        // The stack is not taken back to the root between rows: screens of the previous row are
        // still there, and the jump's own clearing has to remove them together with this spare
        // one.
        host.navigation->pushViewController(std::make_shared<UIViewController>(), false);
        // True even for "todayType=9", which merely clears the stack: a widget link with a
        // non-empty type counts as handled.
        EXPECT_TRUE(TL3rdAppJumpLogic::handle3rdAppOpenURL(std::string("TuloEShop://open?") + row.query));
        // The tracking dictionary is the builder's own: only its presence counts here.
        for (auto& entry : log()) {
            if (entry.rfind("TLFSchemeModel.dicWebBCL=", 0) == 0)
                entry = "TLFSchemeModel.dicWebBCL=";
        }
        EXPECT_EQ(log(), row.log);
        Lines stack = { "UIViewController" };
        stack.insert(stack.end(), row.pushed.begin(), row.pushed.end());
        EXPECT_EQ(stackOf(host.navigation), stack);
        auto calls = RecordingAnalyticsKit::shared().calls();
        if (row.tracking) {
            // An ASSERT and not an EXPECT, because calls[0] is read right after it.
            ASSERT_EQ(calls.size(), 1u);
            std::string seen = calls[0].name;
            // Joins the name and the data into one text, so the row states the tracking words
            // without naming the variable that holds them.
            for (auto& [key, value] : calls[0].data)
                seen += " " + key + "=" + value;
            EXPECT_NE(seen.find(row.tracking), std::string::npos) << seen;
        } else {
            EXPECT_TRUE(calls.empty());
        }
        // A widget jump is no partner jump: no campaign.
        EXPECT_TRUE(campaigns().empty());
    }
    EXPECT_FALSE(TLTodayExtensionJumpLogic::handle3rdAppOpenParam(Json { { "todayType", "" } }));

    group->setBool(true, TL3rdAppJumpLogic::fromTodayKey);
    // Reading the flag also clears it: the first call returns true, the second false, so one visit
    // from the widget is reported once.
    EXPECT_TRUE(TL3rdAppJumpLogic::checkIsFromTodayExtention());
    EXPECT_FALSE(TL3rdAppJumpLogic::checkIsFromTodayExtention());
}

}
