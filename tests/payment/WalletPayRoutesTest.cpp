#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/payment/TLWalletPayRoutes.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/BlankIds.h"
#include "platform/ui/UIControl.h"

namespace {

class WalletResults final : public TLPayResultDelegate, public NSObject {
    TULO_OBJECT(WalletResults, NSObject)
public:
    void payResult(const Json& result) override
    {
        heard.push_back(result.value("resultId", std::string("-")) + "/" + result.value("result", std::string("-")));
    }
    std::vector<std::string> heard;
};

// The store's site is "https://m.tulo.test"; the wallets' hosts resolve to a loopback back end of their own.
class WalletPayTest : public PayChannelTest {
protected:
    static constexpr const char* baiduPath = "/mobile/pay/baidupay/baidupay.jsp";
    static constexpr const char* pingAnPath = "/mobile/pay/papay/wappapay.jsp";

    void SetUp() override
    {
        PayChannelTest::SetUp();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wap.production", "https://m.tulo.test");
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wapPages.production", "https://m.tulo.test");
        ASSERT_TRUE(wallet.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.baifubao.production", wallet.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLPingAnPay.host.wallet.production", wallet.baseURL());
        manager = std::make_shared<TLPaymentManage>();
        results = std::make_shared<WalletResults>();
    }

    void TearDown() override
    {
        manager = nullptr;
        wallet.stop();
        HTTPTransferEngine::shared().setResolveTable({});
        NSBundle::resetForTesting();
        PayChannelTest::TearDown();
    }

    // Pays and answers the wallet page the route pushed.
    Ref<TLWalletPayVC> pay(const char* payId, const char* path, const Json& reply)
    {
        backEnd.route("POST", path, FakeReply { .body = reply.dump() });
        manager->gotoPayWithOrderDict(Json { { "payId", payId }, { "payType", "4" }, { "orderId", "L1" } }, cashier);
        manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(results));
        waitForBodies(path, bodiesTo(path).size() + 1);
        settle();
        return std::dynamic_pointer_cast<TLWalletPayVC>(navigation->topViewController());
    }

    // The wallet's page sends the browser on to the address.
    void redirectTo(const std::string& method, const std::string& path, const std::string& address)
    {
        wallet.route(method, path,
            FakeReply { .status = 302, .headers = { { "Location", address } }, .contentType = "text/html" });
    }

    FakeBackEnd wallet;
    Ref<TLPaymentManage> manager;
    Ref<WalletResults> results;
};

TEST(TLWalletPayVC, OnlyTheStoreResultPageCounts)
{
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wap.production", "https://m.tulo.test");
    struct Case {
        const char* url;
        const char* page;
        const char* key;
        const char* value;
        std::optional<std::string> result;
    } cases[] = {
        { "https://m.tulo.test/pay/baidupay_success.html?order=1&pay_result=1", "baidupay_success.html", "pay_result",
            "1", "success" },
        { "https://M.TULO.TEST/baidupay_success.html?pay_result=0", "baidupay_success.html", "pay_result", "1",
            "fail" },
        { "https://m.tulo.test/pingan_pay_result.html?resCode=00001", "pingan_pay_result.html", "resCode", "0000",
            "fail" },
        { "https://m.tulo.test/pingan_pay_result.html?a=b&resCode=0000", "pingan_pay_result.html", "resCode", "0000",
            "success" },
        { "https://m.tulo.test/pingan_pay_result.html", "pingan_pay_result.html", "resCode", "0000", std::nullopt },
        { "https://evil.test/baidupay_success.html?pay_result=1", "baidupay_success.html", "pay_result", "1",
            std::nullopt },
        { "https://evil.test/go?next=https://m.tulo.test/baidupay_success.html?pay_result=1", "baidupay_success.html",
            "pay_result", "1", std::nullopt },
        { "https://m.tulo.test/other.html?next=baidupay_success.html?pay_result=1", "baidupay_success.html",
            "pay_result", "1", std::nullopt },
        { "https://m.tulo.test.evil.test/baidupay_success.html?pay_result=1", "baidupay_success.html", "pay_result",
            "1", std::nullopt },
        // A page the store serves is fetched over http or https.
        { "javascript://m.tulo.test/baidupay_success.html?pay_result=1", "baidupay_success.html", "pay_result", "1",
            std::nullopt },
        { "https://m.tulo.test/baidupay_success.html?pay_result=%31", "baidupay_success.html", "pay_result", "1",
            "success" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(TLWalletPayVC::resultOfAddress(row.url, row.page, row.key, row.value), row.result);
    }
    NSBundle::resetForTesting();
}

TEST_F(WalletPayTest, BaiduPageClosesOnTheStoreResultPage)
{
    wallet.route("GET", "/api/0/pay/0/wapdirect",
        FakeReply { .contentType = "text/html", .body = "<html><title>百度钱包</title></html>" });
    auto page = pay("4", baiduPath, { { "isSuccess", "Y" }, { "sign", "order=L1&sign=abc" } });
    ASSERT_TRUE(std::dynamic_pointer_cast<TLBaiFuBaoVC>(page));
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->webView->pageTitle() == "百度钱包"; }));
    auto requests = wallet.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "order=L1&sign=abc");
    EXPECT_FALSE(page->isSupportShouShiBack);

    // Back asks first; "取消" keeps the page.
    page->btnClickBack(*std::make_shared<UIControl>());
    settle();
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "是否终止本次支付操作");
    ASSERT_TRUE(UIDriver::tapAlertButton("取消").ok());
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_TRUE(results->heard.empty());

    // The wallet sends the browser to the store's result page: it closes before loading it.
    wallet.route("GET", "/confirm",
        FakeReply { .status = 302,
            .headers = { { "Location", "https://m.tulo.test/baidupay_success.html?order=1&pay_result=1" } },
            .contentType = "text/html" });
    page->webView->loadRequest(NSURLRequest { .URL = wallet.baseURL() + "/confirm" });
    ASSERT_TRUE(TestSupport::runUntil([&] { return !results->heard.empty(); }));
    settle();
    EXPECT_EQ(results->heard, std::vector<std::string> { "1/success" });
    EXPECT_EQ(navigation->topViewController(), cashier);
    EXPECT_TRUE(takeAlerts().empty());
}

TEST_F(WalletPayTest, BaiduCancelAndAReplyWithoutSign)
{
    auto page = pay("4", baiduPath, { { "isSuccess", "Y" }, { "sign", "s=1" } });
    ASSERT_TRUE(page);
    page->btnClickBack(*std::make_shared<UIControl>());
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("确认").ok());
    settle();
    EXPECT_EQ(results->heard, std::vector<std::string> { "3/cancel" });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "百度钱包支付结果|用户中途取消" });
    EXPECT_EQ(navigation->topViewController(), cashier);

    results->heard.clear();
    EXPECT_FALSE(pay("4", baiduPath, { { "isSuccess", "Y" } }));
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付异常，请重试" });
    EXPECT_TRUE(results->heard.empty());
}

TEST_F(WalletPayTest, PingAnPostsTheFormOnce)
{
    Json reply { { "isSuccess", "Y" } };
    for (auto name : { "transType", "signMethod", "orderAmount", "mercOrderNo", "charset", "merchantId",
             "orderCurrency", "transCode", "version", "backEndUrl", "frontEndUrl", "signature", "mercRetrunPara" })
        reply[name] = std::string("v-") + name;
    redirectTo("POST", "/revOrder", "https://m.tulo.test/pay/pingan_pay_result.html?resCode=00001");
    pay("6", pingAnPath, reply);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !results->heard.empty(); }));
    settle();
    auto requests = wallet.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, TLPingAnPay::formTextOf(reply));
    EXPECT_TRUE(requests[0].body.starts_with("transType=v-transType&signMethod=v-signMethod&"));
    EXPECT_TRUE(requests[0].body.ends_with("&signature=v-signature&mercRetrunPara=v-mercRetrunPara"));
    EXPECT_EQ(results->heard, std::vector<std::string> { "2/fail" });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "壹钱包支付结果|支付失败" });
    EXPECT_EQ(navigation->topViewController(), cashier) << "closed before the result page loads";

    // A form without the merchant's order number is not posted.
    for (const auto& row : BlankIds::rows()) {
        if (row.id)
            continue;
        SCOPED_TRACE(row.name);
        results->heard.clear();
        EXPECT_FALSE(pay("6", pingAnPath, BlankIds::with(reply, "mercOrderNo", row)));
        EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付异常，请重试" });
        EXPECT_TRUE(results->heard.empty());
    }
    EXPECT_EQ(wallet.requests().size(), 1u);
}

// The wallet's confirmation tapped twice before its page arrives is sent once; once it has arrived, a tap sends again.
TEST_F(WalletPayTest, PingAnConfirmationTappedTwiceIsSentOnce)
{
    Json reply { { "isSuccess", "Y" }, { "mercOrderNo", "L1" } };
    wallet.route("POST", "/revOrder",
        FakeReply { .contentType = "text/html",
            .body
            = "<html><title>平安壹钱包</title><a href=\"/revOrder/confirm?mercOrderNo=L1\">确认支付</a></html>" });
    wallet.route("GET", "/revOrder/confirm",
        FakeReply { .contentType = "text/html",
            .body
            = "<html><title>支付处理中</title><a href=\"/revOrder/confirm?mercOrderNo=L1\">重新确认</a></html>" });
    auto page = pay("6", pingAnPath, reply);
    ASSERT_TRUE(std::dynamic_pointer_cast<TLPingAnPayVC>(page));
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->webView->pageTitle() == "平安壹钱包"; }));
    auto confirmations = [&] {
        size_t count = 0;
        for (const auto& request : wallet.requests())
            count += request.path == "/revOrder/confirm" ? 1 : 0;
        return count;
    };
    // Two taps on the link before the page it asked for has come.
    ASSERT_TRUE(UIDriver::tapText(page->view(), "确认支付").ok());
    ASSERT_TRUE(UIDriver::tapText(page->view(), "确认支付").ok());
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->webView->pageTitle() == "支付处理中"; }));
    settle();
    EXPECT_EQ(confirmations(), 1u);
    // Once it has come, its page's own link sends again.
    ASSERT_TRUE(UIDriver::tapText(page->view(), "重新确认").ok());
    ASSERT_TRUE(TestSupport::runUntil([&] { return confirmations() == 2u; }));
}

TEST_F(WalletPayTest, AnUntrustedWalletCertificateShowsNothing)
{
    FakeBackEnd untrusted(FakeBackEnd::Options {
        .transport = FakeBackEnd::Transport::HTTPS, .certificateHostNames = { "wallet-b.pay.example" } });
    ASSERT_TRUE(untrusted.start());
    untrusted.route(
        "POST", "/revOrder", FakeReply { .contentType = "text/html", .body = "<html><title>壹钱包</title></html>" });
    HTTPTransferEngine::shared().setResolveTable({ { "wallet-b.pay.example", 443, "127.0.0.1", untrusted.port() } });
    NSBundle::mainBundle()->setSettingForTesting("TLPingAnPay.host.wallet.production", "https://wallet-b.pay.example");
    auto page = pay("6", pingAnPath, { { "isSuccess", "Y" }, { "mercOrderNo", "O1" } });
    ASSERT_TRUE(page);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !page->webView->isLoading(); }));
    settle();
    EXPECT_EQ(page->webView->pageTitle(), "");
    EXPECT_EQ(untrusted.requestCount(), 0u);
    EXPECT_TRUE(results->heard.empty());
    EXPECT_EQ(navigation->topViewController(), page) << "the user leaves with the back button";

    // With the wallet's authority trusted, the same page shows.
    HTTPTransferEngine::shared().setCertificateAuthorityFile(untrusted.certificateAuthorityFile());
    page->webView->loadRequest(NSURLRequest { .URL = "https://wallet-b.pay.example/revOrder", .HTTPMethod = "POST" });
    ASSERT_TRUE(TestSupport::runUntil([&] { return page->webView->pageTitle() == "壹钱包"; }));
    HTTPTransferEngine::shared().setCertificateAuthorityFile("");
}

}
