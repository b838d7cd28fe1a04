/*
 * Pays through the cashier with the bank's web channel and checks what the pushed page screen does
 * with page loads, keyboard requests, state messages and the back button. The fixture answers the
 * pay request with the bank page's address; openPage pays and shows that page in the screen's web
 * view, and sendState plays the page calling the app's handler. Outcomes are read from the results
 * the cashier hears, the alerts, the navigation stack and the scripts the web view evaluated.
 * Script answers, host resolution and the keyboard are shared state, so the order of setting them
 * and opening a page matters.
 */
#include "src/payment/TLCmbNetPay.h"
#include "src/payment/TLCmbNetPayController.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/web/WebViewScriptBridge.h"

namespace {

constexpr const char* bankPage = "https://netpay.bank.example/netpayment/pay";

class CmbNetPayTest : public PayChannelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the resolve table and the pay reply below are laid on top
        // of whatever it prepares.
        PayChannelTest::SetUp();
        // The bank's host goes to the loopback back end, which answers nothing there: the test shows the pages itself.
        HTTPTransferEngine::shared().setResolveTable({ { "netpay.bank.example", 443, "127.0.0.1", backEnd.port() } });
        // The reply's address ends in "?order=O100", while the pages openPage shows end in
        // "?step=0" and so on. A check of strPayUrl() therefore sees the address from the reply
        // and not the page on show.
        routePayInfo(payInfo(std::string(bankPage) + "?order=O100"));
    }

    // Pays and answers the page screen the channel pushed, showing the bank's page (or another) `pages` times.
    Ref<TLCmbNetPayController> openPage(int pages = 1, const std::string& page = bankPage)
    {
        pay("CMBCHINAY");
        auto screen = std::dynamic_pointer_cast<TLCmbNetPayController>(navigation->topViewController());
        EXPECT_TRUE(screen);
        // The cast gives null when the top screen is another one, for instance when the payment
        // pushed nothing. Callers assert on the result before they use it.
        if (!screen)
            return nullptr;
        // Each load has its own address, so pages = 2 shows step 0 and then step 1 and leaves the
        // web view something to go back to. One page leaves it nothing.
        for (int shown = 0; shown < pages; ++shown) {
            screen->webView->loadHTMLString(
                "<html><title>一网通</title></html>", page + "?step=" + std::to_string(shown));
            settle();
        }
        return screen;
    }

    // True needs both halves: the bridge took the message, and the page's callback ran. The flag
    // is read after settle(), since the callback may run later than receivePageMessage returns.
    bool sendState(TLCmbNetPayController& screen, const Json& data)
    {
        bool answered = false;
        bool taken = screen.jsBridgeWebV->receivePageMessage(
            "initCmbSignNetPay", data, [&answered](const Json&) { answered = true; });
        settle();
        return taken && answered;
    }

    void TearDown() override
    {
        PayChannelTest::TearDown();
        // The engine is shared by the whole process. Without this, later requests for the bank's
        // host would still be sent to this fixture's port.
        HTTPTransferEngine::shared().setResolveTable({});
    }

    // Hands over the calls recorded since the last read and leaves the list empty, so an
    // expectation sees only what happened after the previous one.
    std::vector<std::string> keyboardCalls() { return std::exchange(CMBWebKeyboard::shareInstance()->calls, {}); }
};

TEST_F(CmbNetPayTest, PushesTheBankPageWithItsAddressEscaped)
{
    auto screen = TLCmbNetPayController::cmbNetPayWithURL(
        "https://netpay.bank.example/支付 页?a=%20b&c=[1]", nullptr, nullptr, nullptr);
    // Characters outside ASCII and the space are percent-encoded as UTF-8, but the "%20" already
    // there and the brackets stay. Encoding the percent sign again would turn "%20" into "%2520".
    EXPECT_EQ(screen->strPayUrl(), "https://netpay.bank.example/%E6%94%AF%E4%BB%98%20%E9%A1%B5?a=%20b&c=[1]");

    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(UIDriver::findByText(window, "一网通银行卡支付"));
    EXPECT_EQ(page->strPayUrl(), std::string(bankPage) + "?order=O100");
    // The bank's script finds the bridge under its own name once the page has loaded.
    auto& scripts = page->webView->evaluatedScripts();
    // Guards the index below, which would run out of range with fewer than two scripts. The probe
    // is second to last because, left without a "true", it is followed by the script that sets up
    // the alias.
    ASSERT_GE(scripts.size(), 2u);
    EXPECT_EQ(scripts[scripts.size() - 2], "typeof CMBMerchantJSBridge == 'object';");
    WebScriptTable::setAnswersForPage(bankPage, { { "typeof CMBMerchantJSBridge == 'object';", "true" } });
    auto before = scripts.size();
    page->webView->loadHTMLString("<html></html>", std::string(bankPage) + "?again");
    settle();
    // `scripts` is a reference, so its size has grown with the reload. The probe alone makes
    // before + 1; an alias script as well would make before + 2.
    EXPECT_EQ(scripts.size(), before + 1) << "no alias when the page already has the bridge";
}

TEST_F(CmbNetPayTest, KeyboardAndLeavingRequestsCountOnlyOnTheBankPage)
{
    auto page = openPage();
    ASSERT_TRUE(page);
    // Drops what opening the page recorded, so the list below starts with the keyboard request.
    keyboardCalls();
    // Upper case host: the keyboard, and the request is not loaded.
    NSURLRequest keyboard;
    keyboard.URL = "http://CMBLS/keyboard?field=pwd";
    EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView, keyboard, UIWebViewNavigationType::Other));
    EXPECT_EQ(keyboardCalls(), (std::vector<std::string> { "shown http://CMBLS/keyboard", "attached" }));
    ASSERT_TRUE(page->tapG);
    EXPECT_EQ(page->tapG->view(), page->view());
    // Detached on a tap, and whenever the screen is about to appear or disappear.
    page->handleSingleTap(*page->tapG);
    page->viewWillAppear(false);
    page->viewWillDisappear(false);
    EXPECT_EQ(keyboardCalls(),
        (std::vector<std::string> { "hidden", "detached", "hidden", "detached", "hidden", "detached" }));

    // Elsewhere the requests are refused and the page's messages dropped unanswered.
    page->webView->loadHTMLString("<html></html>", "http://netpay.bank.example/netpayment/pay");
    settle();
    // The page now has the bank's host and path but plain http, and that alone makes the same
    // request count for nothing. The next page has https and another host, so both parts of the
    // address matter.
    EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView, keyboard, UIWebViewNavigationType::Other));
    EXPECT_TRUE(keyboardCalls().empty());
    EXPECT_FALSE(sendState(*page, R"({"pay_status":"2"})"));
    page->webView->loadHTMLString("<html></html>", "https://pay.elsewhere.example/netpayment/pay");
    settle();
    EXPECT_FALSE(sendState(*page, R"({"pay_status":"2"})"));
    EXPECT_TRUE(takeHeard().empty());

    // "cmbnprm" on the bank page closes as the back button does: without a merchant bridge, a cancel.
    navigation->popToRootViewControllerAnimated(false);
    page = openPage();
    ASSERT_TRUE(page);
    WebScriptTable::setAnswersForPage(bankPage, { { "typeof(cmbMerchantBridge)==\"undefined\"", "true" } });
    NSURLRequest leave;
    leave.URL = "http://cmbnprm/close";
    EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView, leave, UIWebViewNavigationType::Other));
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "2 " });
    EXPECT_EQ(navigation->topViewController(), cashier);
}

TEST_F(CmbNetPayTest, StateMessagesDecideBetweenGoingBackLeavingAndReporting)
{
    // In `heard`, "0 " is paid, "1 " failed and "2 " cancelled. The "signing first" row carries
    // both states and reports no payment, so sign_status is looked at before pay_status. With two
    // pages, a cancel or an unreadable message goes back in the web view instead of telling the
    // cashier.
    struct Case {
        const char* name;
        Json data;
        int pages; // More than one: the web view can go back.
        std::vector<std::string> heard;
        std::vector<std::string> alerts;
        bool leaves;
    } cases[] = {
        { "paid", R"({"pay_status":"2"})", 1, { "0 " }, {}, false },
        { "failed", R"({"pay_status":"1"})", 1, { "1 " }, { "招商一卡通支付结果|支付失败" }, true },
        { "cancelled", R"({"pay_status":"0"})", 1, { "2 " }, { "招商一卡通支付结果|您已取消支付" }, true },
        { "cancelled, can go back", R"({"pay_status":"0"})", 2, {}, {}, false },
        { "signing first", R"({"sign_status":"1","pay_status":"2"})", 1, {}, { "提示|招商一网通支付签约成功" }, true },
        { "signing cancelled", R"({"sign_status":"0"})", 1, {}, { "招商一卡通支付结果|您已取消支付" }, true },
        { "signing other", R"({"sign_status":"3"})", 1, {}, {}, false },
        { "pay other", R"({"pay_status":"7"})", 1, {}, {}, false },
        { "not JSON", "pay_status=2", 1, { "1 " }, { "招商一卡通支付结果|支付失败" }, true },
        { "an object, not text", Json { { "pay_status", "2" } }, 1, { "1 " }, { "招商一卡通支付结果|支付失败" }, true },
        { "unreadable, can go back", "", 2, {}, {}, false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto page = openPage(row.pages);
        ASSERT_TRUE(page);
        // The page gets its answer in each row, even for data that cannot be read; the rows differ
        // in what the app does next.
        EXPECT_TRUE(sendState(*page, row.data));
        EXPECT_EQ(takeHeard(), row.heard);
        EXPECT_EQ(takeAlerts(), row.alerts);
        EXPECT_EQ(navigation->topViewController() != page, row.leaves);
        // Rows that do not leave keep their page screen on the stack, so it is taken off before
        // the next payment.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(CmbNetPayTest, TheBackButtonAsksTheMerchantBridgeOrGoesBack)
{
    auto page = openPage(2);
    ASSERT_TRUE(page);
    WebScriptTable::setAnswersForPage(bankPage, { { "typeof(cmbMerchantBridge)==\"undefined\"", "true" } });
    // The click below depends on this: with nothing to go back to, the same button is a cancel, as
    // the single page further down shows.
    ASSERT_TRUE(page->webView->canGoBack());
    page->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    EXPECT_TRUE(takeHeard().empty()) << "a page that can go back goes back";
    EXPECT_EQ(navigation->topViewController(), page);
    navigation->popToRootViewControllerAnimated(false);
    page = openPage(1);
    ASSERT_TRUE(page);
    page->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "2 " });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "招商一卡通支付结果|您已取消支付" });
    EXPECT_EQ(navigation->topViewController(), cashier);

    // A page with the merchant bridge is asked to answer through the handler; nothing visible happens.
    page = openPage();
    ASSERT_TRUE(page);
    WebScriptTable::setAnswersForPage(bankPage, { { "typeof(cmbMerchantBridge)==\"undefined\"", "false" } });
    page->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    EXPECT_EQ(page->webView->evaluatedScripts().back(), "cmbMerchantBridge.initCmbSignNetPay()");
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(takeHeard().empty());
    // One that answers in time decides; one that never answers is left as cancelled once the wait is over.
    EXPECT_TRUE(sendState(*page, R"({"pay_status":"7"})"));
    // "7" decides nothing, yet it ends the wait: half a second past the limit the screen is still
    // there.
    Clock::advance(TLCmbNetPayController::merchantAnswerSeconds + 0.5);
    settle();
    EXPECT_EQ(navigation->topViewController(), page) << "the page answered";
    page->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    // The second click starts a wait of its own. Stopping half a second short and then going on by
    // one second pins the leaving to within half a second of merchantAnswerSeconds.
    Clock::advance(TLCmbNetPayController::merchantAnswerSeconds - 0.5);
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
    Clock::advance(1);
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "2 " });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "招商一卡通支付结果|您已取消支付" });
    EXPECT_EQ(navigation->topViewController(), cashier) << "the back arrow leaves however the page behaves";

    // A page that says nothing of the bridge (no script answers) has none: back leaves at once.
    page = openPage();
    ASSERT_TRUE(page);
    // The "false" set above would still say that this page has the merchant bridge, so the answers
    // are cleared before the click.
    WebScriptTable::resetForTesting();
    page->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "2 " });
    EXPECT_EQ(navigation->topViewController(), cashier);
    takeAlerts();
    page = openPage();
    ASSERT_TRUE(page);

    // A failed load shows the no-network view, unless it was cancelled.
    page->hiddenWarningView();
    // The warning view was hidden just before, so its absence here is due to the cancelled code.
    // The timed-out error that follows differs in the code alone and brings the view up.
    page->webViewDidFailLoadWithError(*page->webView,
        UIWebViewError { .code = UIWebViewError::cancelled, .domain = "NSURLErrorDomain", .failingURL = "" });
    EXPECT_FALSE(page->superViewWarning);
    page->webViewDidFailLoadWithError(*page->webView,
        UIWebViewError { .code = UIWebViewError::timedOut, .domain = "NSURLErrorDomain", .failingURL = "" });
    EXPECT_TRUE(page->superViewWarning);
}

}
