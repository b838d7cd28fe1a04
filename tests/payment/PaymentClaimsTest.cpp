/*
 * Sets what a payment kit or a bank page claims against what a fake payment provider holds for the
 * same order. A test starts a payment, hands the claim back as a return URL or a page message, and
 * lets the network settle. It then compares what the app heard, which requests went out after a
 * mark, and whether the provider counts the order as paid.
 */
#include "src/payment/TLCmbNetPayController.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/core/ClassRegistry.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/FakePaymentProvider.h"
#include "platform/web/WebViewScriptBridge.h"

namespace {

// What the payment apps claim against what the payment service knows: the app reports the claim and logs its
// step, and never takes a claim for a payment of its own.
class PaymentClaimsTest : public PayChannelTest {
protected:
    void SetUp() override
    {
        PayChannelTest::SetUp();
        provider.addOrder("O100");
        provider.serveOrderState(backEnd, "POST", "/mobile/pay/orderState.jsp");
        // The bank's https host resolves to the loopback port, so a page opened there reaches the
        // fake host.
        HTTPTransferEngine::shared().setResolveTable({ { "netpay.bank.example", 443, "127.0.0.1", backEnd.port() } });
    }

    void TearDown() override
    {
        PayChannelTest::TearDown();
        // The engine is shared by the whole process, so a table left in place would redirect later
        // tests too.
        HTTPTransferEngine::shared().setResolveTable({});
    }

    static void openReturnURL(const std::string& url)
    {
        auto& registry = ClassRegistry::shared();
        Value::Callback ignored = [](const Values&) { return Value(); };
        // The URL's prefix picks the kit. The UnionPay result goes on to the block that
        // completionBlock4UPPaymentControl returns; the Alipay standby callback is given a block
        // that does nothing.
        if (url.starts_with("unionPay4TuloEShop")) {
            Value::Callback completion = [](const Values& arguments) {
                ClassRegistry::shared()
                    .perform("UPPaymentControl", "completionBlock4UPPaymentControl", {})
                    .call(arguments);
                return Value();
            };
            registry.perform(
                "UPPaymentControl", "handlePaymentResult:completeBlock:", { Value(url), Value(completion) });
            return;
        }
        registry.perform("AlipaySDK", "processOrderWithPaymentResult:standbyCallback:", { Value(url), Value(ignored) });
    }

    // The paths of the requests since the mark, each with its "stepState" when it has one.
    std::vector<std::string> sentSince(size_t mark)
    {
        std::vector<std::string> sent;
        for (auto& request : TestSnapshots::requestsSince(backEnd, mark)) {
            // With exceptions off, an empty or malformed body parses to a discarded value, which
            // is no object, so that request is listed by its path alone. dump keeps JSON quotes,
            // so the expected "stepState 3" matches the number 3 and not a string.
            auto body = Json::parse(request.field("body").value_or(""), nullptr, false);
            auto line = request.path;
            if (body.is_object() && body.contains("stepState"))
                line += " stepState " + body["stepState"].dump();
            sent.push_back(line);
        }
        return sent;
    }

    FakePaymentProvider provider;
};

TEST_F(PaymentClaimsTest, AClaimIsReportedAndLoggedButPaysNothing)
{
    struct Case {
        const char* name;
        const char* bankCode;
        std::function<void()> script;
        // Whether the provider records the payment before the app is returned to; the same value
        // is expected of isPaid at the end.
        bool paysFirst;
        std::vector<std::string> heard;
        std::vector<std::string> sent;
    } cases[] = {
        { "success claimed, nothing paid", "ALIPAY", [] { AlipaySDK::defaultService()->payScript = { "9000" }; }, false,
            { "0 success" }, { "/mobile/pay/paysteplog/paysteplog.jsp" } },
        { "UnionPay unknown", "UNIONPAY", [] { UPPaymentControl::defaultControl()->payScript = { "unknown" }; }, false,
            { "1 unknown" }, { "/mobile/pay/paysteplog/paysteplog.jsp stepState 3" } },
        // The service's state only grows from here on: the order stays paid.
        { "cancelled though paid", "ALIPAY", [] { AlipaySDK::defaultService()->payScript = { "6001" }; }, true,
            { "2 cancel" }, { "/mobile/pay/paysteplog/paysteplog.jsp stepState 2" } },
        { "only the standby callback", "ALIPAY",
            [] {
                // The answer goes only to the standby callback, which openReturnURL ignores, so
                // nothing is heard or sent although the order is paid.
                AlipaySDK::defaultService()->payScript = { "9000", "", "", PayKitScript::Delivery::StandbyOnly };
            },
            true, {}, {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        resetKits();
        row.script();
        routePayInfo(payInfo(std::string(row.bankCode) == "UNIONPAY" ? Json("tn-1") : Json("order-string")));
        pay(row.bankCode);
        if (row.paysFirst)
            provider.pay("O100");
        auto files = TestSnapshots::sandboxSnapshot();
        // The mark is set after the payment has been started, so the requests that started it are
        // not counted against the claim.
        auto mark = TestSnapshots::markRequests(backEnd);
        openReturnURL(std::string(row.bankCode) == "UNIONPAY" ? UPPaymentControl::defaultControl()->paymentReturnURL()
                                                              : AlipaySDK::defaultService()->paymentReturnURL());
        settle();
        TestSupport::settleNetwork(5);
        EXPECT_EQ(takeHeard(), row.heard);
        EXPECT_EQ(sentSince(mark), row.sent);
        EXPECT_EQ(TestSnapshots::sandboxSnapshot(), files) << "a claim writes nothing of its own";
        EXPECT_EQ(provider.isPaid("O100"), row.paysFirst) << "whatever the kit answered";
        takeAlerts();
    }
}

TEST_F(PaymentClaimsTest, APaidStateFromAForeignPageIsDropped)
{
    routePayInfo(payInfo("https://netpay.bank.example/netpayment/pay"));
    pay("CMBCHINAY");
    auto page = std::dynamic_pointer_cast<TLCmbNetPayController>(navigation->topViewController());
    ASSERT_TRUE(page);
    // The web view now holds a page whose base URL is on another host than the bank's. The message
    // below has the paid state in it, yet the bridge has to refuse it and nothing may follow from
    // it.
    page->webView->loadHTMLString("<html></html>", "https://pay.elsewhere.example/pay");
    settle();
    auto mark = TestSnapshots::markRequests(backEnd);
    EXPECT_FALSE(page->jsBridgeWebV->receivePageMessage("initCmbSignNetPay", R"({"pay_status":"2"})"));
    settle();
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_TRUE(sentSince(mark).empty());
    EXPECT_FALSE(provider.isPaid("O100"));
}

}
