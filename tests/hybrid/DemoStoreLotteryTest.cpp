// The lottery of the demo store walked in the lottery screen as a person would: hall, picking, betting, its
// confirmation, the native order page, and back to the picking page. A bet needs a login: the person is logged in, with
// the login confirmation in the web view's cookies as the app hands it over.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLCaipiaoOrderSuccessVC.h"
#include "src/hybrid/lottery/TLCaipiaoReLoad.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoStoreLottery, FromTheHallToThePaymentPageAndBack)
{
    DemoStore store(DemoStore::optionsFromSettings());
    ASSERT_TRUE(store.start());
    store.installInTransferEngine();
    std::string session;
    store.changeState([&](DemoState& state) {
        auto cookie = state.logIn("tulo_demo");
        session = cookie.substr(cookie.find('=') + 1, cookie.find(';') - cookie.find('=') - 1);
    });
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(Json {
        { "Name", "DYN_USER_CONFIRM" }, { "Value", session }, { "Domain", "m.tulo.example" }, { "Path", "/" } }));
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
    window->makeKeyAndVisible();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(std::make_shared<UIViewController>());
    window->setRootViewController(navigation);

    auto screen = std::make_shared<TLCaipiaoVC>();
    screen->prop27 = "推送消息";
    screen->initWithURL(TLCaipiaoReLoad::getCaipiaoDaTing(), "彩票大厅");
    navigation->pushViewController(screen, false);
    auto settled = [&] { return TestSupport::runUntil([&] { return !screen->webView->isLoading(); }, 10); };
    ASSERT_TRUE(settled());
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "彩票大厅"));

    ASSERT_TRUE(UIDriver::tapText(screen->webView, "双色球").ok());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "双色球"));
    ASSERT_TRUE(UIDriver::tapText(screen->webView, "去投注").ok());
    ASSERT_TRUE(settled());
    // The confirmation places the bet at the store, which leads the web view on to the order's native page.
    ASSERT_TRUE(UIDriver::tapText(screen->webView, "确认投注").ok());
    auto orderPage
        = [&] { return std::dynamic_pointer_cast<TLCaipiaoOrderSuccessVC>(navigation->topViewController()); };
    ASSERT_TRUE(TestSupport::runUntil([&] { return orderPage() != nullptr; }, 10));
    auto page = orderPage();
    ASSERT_TRUE(page);
    page->view()->layoutIfNeeded();
    for (const char* text : { "确认付款", "余额已付 : ¥1.00", "应付金额 : ¥1.00", "支付宝钱包支付", "微信支付",
             "银联在线支付", "百度钱包" }) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(UIDriver::findByText(page->view(), text));
    }
    EXPECT_EQ(page->dataDict["ReturnURL"], "https://m.tulo.example/index.php?ctl=lottery&act=myLottery");

    // The page comes to rest before a finger reaches it.
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(UIDriver::tapText(page->view(), "取消").ok());
    EXPECT_EQ(navigation->topViewController(), screen);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(UIDriver::findByText(screen->superNavBarView, "双色球"));

    // The bet once paid, its confirmation sent again leads to the paid order, asking nothing more.
    auto orderId = page->dataDict.value("orderId", std::string());
    ASSERT_FALSE(orderId.empty());
    auto confirmation = LotteryPageSupport::lotteryAddress() + "?ctl=lottery&act=placeBet&lott_id=1001&bet=1";
    store.changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    screen->webView->loadRequest(NSURLRequest { confirmation });
    ASSERT_TRUE(TestSupport::runUntil([&] { return orderPage() && orderPage() != page; }, 10));
    auto paid = orderPage();
    paid->view()->layoutIfNeeded();
    EXPECT_TRUE(paid->payFinished);
    EXPECT_EQ(paid->dataDict.value("orderId", std::string()), orderId);
    EXPECT_TRUE(UIDriver::findByText(paid->view(), "已付金额 : ¥2.00"));
    EXPECT_FALSE(UIDriver::findByText(paid->view(), "去支付"));

    HTTPTransferEngine::shared().resetForTesting();
    NSHTTPCookieStorage::resetForTesting();
}

}
