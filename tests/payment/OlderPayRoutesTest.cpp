/*
 * Checks the order-dictionary payments: the manager picks a route by "payId", the route asks the
 * store for a pay order, opens the pay app and turns its answer into a result, which reaches the
 * delegate and then goes out as a pay step record. The fixture plays the store with a loopback
 * back end and the pay apps with scripted kits, whose answers come at once, through a return URL
 * or not at all. Later tests cover repeated taps, replies without a trade number and answers from
 * a pay app the user has left. The kits are shared objects, so scripts are set before the payment
 * they belong to.
 */
#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/payment/TLAppPayRoutes.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/payment/TLZhiFuBaoPay.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Encoding.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/RSADataVerifier.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/testing/BlankIds.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>

namespace {

// An RSA key pair made for the test: the public half as Base64 DER, and SHA1withRSA signing with the private half.
class TestRsaKey {
public:
    TestRsaKey()
        : _key(EVP_RSA_gen(1024), &EVP_PKEY_free)
    {
        unsigned char* der = nullptr;
        // Given a null pointer, i2d_PUBKEY allocates the buffer and returns its length. The bytes
        // are copied into the string before OPENSSL_free releases them.
        int length = i2d_PUBKEY(_key.get(), &der);
        publicKey = Encoding::base64Encode(std::string(reinterpret_cast<char*>(der), static_cast<size_t>(length)));
        OPENSSL_free(der);
    }

    std::string sign(const std::string& text) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t length = 0;
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, _key.get());
        // Signing takes two calls: with no output buffer the first only reports the largest
        // possible length, and the second writes the signature. The second also sets the real
        // length, to which the string is cut before encoding.
        EVP_DigestSign(
            context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        std::string signature(length, '\0');
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
            reinterpret_cast<const unsigned char*>(text.data()), text.size());
        signature.resize(length);
        return Encoding::base64Encode(signature);
    }

    std::string publicKey;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
};

const TestRsaKey& testAlipayKey()
{
    // One key is made on first use and kept for the whole run. SetUp installs its public half as
    // the app's Alipay key and the tests sign with its private half; a new key per call would make
    // those signatures fail.
    static const TestRsaKey key;
    return key;
}

TEST(RSADataVerifier, VerifiesOnlyTheSignedTextWithItsKey)
{
    const auto& key = testAlipayKey();
    const std::string text = R"(partner="2088"&out_trade_no="O1"&success="true")";
    auto signature = key.sign(text);
    auto tampered = signature;
    // Changes one character to a different Base64 character, whatever it was: 'A' becomes 'B' and
    // anything else becomes 'A'. The text still decodes, so it is the signature check that refuses
    // it.
    tampered[10] = tampered[10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string publicKey;
        std::string text;
        std::string signature;
        bool valid;
    } cases[] = {
        { "good", key.publicKey, text, signature, true },
        { "altered text", key.publicKey, text + " ", signature, false },
        { "altered signature", key.publicKey, text, tampered, false },
        { "signature not Base64", key.publicKey, text, "@@@", false },
        { "empty signature", key.publicKey, text, "", false },
        { "other key", TestRsaKey().publicKey, text, signature, false },
        { "key not DER", Encoding::base64Encode("not a key"), text, signature, false },
        { "key not Base64", "%%%", text, signature, false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        RSADataVerifier verifier;
        // Bad keys are passed in here as well. The rows show that neither a key that is not Base64
        // nor one that is not DER raises an error: verifyString just answers false.
        verifier.initWithPublicKey(row.publicKey);
        EXPECT_EQ(verifier.verifyString(row.text, row.signature), row.valid);
    }
}

class OlderPayListener final : public TLPayResultDelegate, public NSObject {
    TULO_OBJECT(OlderPayListener, NSObject)
public:
    void payResult(const Json& result) override
    {
        // The result is stored before the callback runs, so a callback that starts another payment
        // finds the list complete.
        results.push_back(result);
        if (onResult)
            onResult();
    }
    std::vector<Json> results;
    std::function<void()> onResult;
};

// The dispatcher on the cashier's screen with a recording delegate, its routes' paths on the loopback back end.
class OlderPayTest : public PayChannelTest {
protected:
    static constexpr const char* alipayPath = "/mobile/pay/alipay/alipayV12.jsp";
    static constexpr const char* haiWaiPath = "/mobile/pay/alipay/haiwaialipay.jsp";
    static constexpr const char* unionPayPath = "/mobile/pay/unionpay/chinaUnionPay.jsp";
    static constexpr const char* weChatPath = "/mobile/pay/weixinpay/WeixinPay.jsp";
    static constexpr const char* bestPayPath = "/mobile/pay/bestpay/bestPay.jsp";

    void SetUp() override
    {
        PayChannelTest::SetUp();
        BestpaySDK::resetForTesting();
        Keychain::resetForTesting();
        // The app checks Alipay's results with this setting. With the key pair made here, a test
        // can sign results that the app accepts.
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfAliPay", testAlipayKey().publicKey);
        installProfile("P42");
        manager = std::make_shared<TLPaymentManage>();
        listener = std::make_shared<OlderPayListener>();
    }

    void TearDown() override
    {
        // The manager goes first, while the kits and settings its routes work with are still in
        // place. The profile, settings and keychain belong to the process, so they are cleared for
        // the tests that follow.
        manager = nullptr;
        installProfile("");
        BestpaySDK::resetForTesting();
        NSBundle::resetForTesting();
        Keychain::resetForTesting();
        PayChannelTest::TearDown();
    }

    // The logged-in user, which the routes ask for by name.
    static void installProfile(const std::string& profileID)
    {
        // The class's entry is replaced by one with a single class method, which returns the given
        // ID whatever its arguments are. The routes then send that ID as "profileID", "P42" in
        // these tests.
        ClassInfo info;
        info.name = "TLFUserInfo";
        info.superclassName = "NSObject";
        info.classMethods.emplace("profileID", [profileID](const Values&) { return Value(profileID); });
        ClassRegistry::shared().replaceForTesting(std::move(info));
    }

    // `payId` is JSON so that a test can pass a number, a text or null; the route is to be picked
    // the same way for 3 and for "3".
    static Json lotteryOrder(const Json& payId)
    {
        return Json { { "payId", payId }, { "payType", "4" }, { "orderId", "L1" } };
    }

    // Starts the payment as the callers do: the order first, then the delegate; waits for the route's request.
    void pay(const Json& order, const char* path = nullptr)
    {
        // Counts the earlier requests so that the wait is for the one this call adds: with two
        // already there it waits for a third. Without a path no request is expected, and the call
        // just settles.
        auto before = path ? bodiesTo(path).size() : 0;
        manager->gotoPayWithOrderDict(order, cashier);
        manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(listener));
        if (path)
            waitForBodies(path, before + 1);
        settle();
    }

    void route(const char* path, const Json& reply, int status = 200)
    {
        backEnd.route("POST", path, FakeReply { .status = status, .body = reply.dump() });
    }

    // "resultId/result" of each result heard, "-" for a missing key; the list is emptied.
    std::vector<std::string> takeResults()
    {
        std::vector<std::string> heard;
        // A result with a text but no "resultId" reads "-/odd", and one with neither key reads
        // "-/-". A missing key can so be told from an empty one.
        for (auto& result : listener->results)
            heard.push_back(
                result.value("resultId", std::string("-")) + "/" + result.value("result", std::string("-")));
        listener->results.clear();
        return heard;
    }

    // The pay orders of the UnionPay, WeChat Pay and Bestpay routes, each answered with what its pay app needs.
    void routeKitPayOrders()
    {
        route(unionPayPath, { { "isSuccess", "Y" }, { "tradeNo", "T1" } });
        route(weChatPath,
            { { "isSuccess", "Y" }, { "appId", "wxdemo" }, { "partnerId", "1900" }, { "prepayId", "wx1" },
                { "nonceStr", "n" }, { "timeStamp", "1" }, { "packageValue", "Sign=WXPay" }, { "sign", "s" } });
        route(bestPayPath, { { "isSuccess", "Y" }, { "paramsStr", "ORDER=1&SIGN=x" } });
    }

    // The pay app of the route ("payId" 3, 5 or 10) returns to the app, answering as its script says.
    void answerKit(const std::string& payId)
    {
        // Each kit takes its return URL in its own way. UnionPay's answer is passed on to the
        // block the route left in the control, and nothing happens if no block is waiting.
        // WeChat's goes through the share engine, and any other payId is treated as Bestpay.
        auto control = UPPaymentControl::defaultControl();
        if (payId == "3")
            control->handlePaymentResult(control->paymentReturnURL(), [control](auto& code, auto& data) {
                if (auto slot = control->completionBlock4UPPaymentControl)
                    slot(code, data);
            });
        else if (payId == "5")
            TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)
                ->handleOpenURL(WXApi::shared()->paymentReturnURL());
        else
            BestpaySDK::processOrderWithPaymentResult(BestpaySDK::paymentReturnURL(), nullptr);
        settle();
    }

    Ref<TLPaymentManage> manager;
    // The fixture is the owner. Setting this to null makes the delegate disappear while the
    // manager lives on, which shows that the manager does not keep it alive.
    Ref<OlderPayListener> listener;
};

TEST_F(OlderPayTest, PayIdPicksTheRouteAsNumberOrText)
{
    route(unionPayPath, { { "isSuccess", "Y" }, { "tradeNo", "T1" } });
    route(alipayPath, { { "isSuccess", "Y" }, { "out_trade_no", "L1" } });
    // With no answer from the pay apps the payments stay open, so selectedPayment can still be
    // looked at after pay() returns.
    UPPaymentControl::defaultControl()->payScript.delivery = PayKitScript::Delivery::Never;
    AlipaySDK::defaultService()->payScript.delivery = PayKitScript::Delivery::Never;
    pay(lotteryOrder(3), unionPayPath);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLYinLianPay>(manager->selectedPayment));
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(bodiesTo(unionPayPath).size(), 2u);
    auto unionPay = manager->selectedPayment;
    pay(lotteryOrder("1"), alipayPath);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLZhiFuBaoPay>(manager->selectedPayment)) << "one route at a time";
    EXPECT_NE(manager->selectedPayment, unionPay);

    // The Alipay route above is still waiting for its answer. It is removed by hand, so that the
    // check in the loop sees whether an unsupported payId sets a route.
    manager->selectedPayment = nullptr;
    // Covers IDs as text and as number. The null stands for an order without the key, which is
    // erased from it below; the remaining entries keep their value in orderDict unchanged.
    for (const Json& payId : { Json("2"), Json(7), Json("0"), Json("11"), Json() }) {
        SCOPED_TRACE(payId.dump());
        Json order = lotteryOrder(payId);
        if (payId.is_null())
            order.erase("payId");
        pay(order);
        EXPECT_FALSE(manager->selectedPayment);
        EXPECT_EQ(manager->orderDict, order);
        EXPECT_EQ(manager->fromeViewController(), cashier);
        EXPECT_EQ(takeAlerts(), std::vector<std::string> { std::string("提示|") + PayChannelSupport::unsupportedText })
            << "a pay row the app cannot pay by says so";
    }
    settle();
    // Two UnionPay orders and one Alipay order make three; the five unsupported ones added none.
    EXPECT_EQ(backEnd.requests().size(), 3u) << "only the routed orders asked the server";
    EXPECT_TRUE(takeAlerts().empty());
}

TEST_F(OlderPayTest, RoutesSendTheOrderParameters)
{
    route(alipayPath, { { "isSuccess", "Y" } });
    route(haiWaiPath, { { "isSuccess", "Y" } });
    route(unionPayPath, { { "isSuccess", "Y" } });
    route(weChatPath, { { "isSuccess", "Y" } });
    route(bestPayPath, { { "isSuccess", "Y" } });
    // The empty "orderId" shows how the routes differ: Alipay, UnionPay, WeChat and Bestpay leave
    // it out, while the overseas route sends it empty. "ots" goes out on the first three of these
    // and on neither of the other two.
    Json order { { "payType", "8" }, { "ots", "T9" }, { "orderId", "" }, { "pentityId", "E7" } };
    struct Case {
        int payId;
        const char* path;
        Json expected;
    } cases[] = {
        { 1, alipayPath,
            { { "payType", "8" }, { "payId", 1 }, { "profileID", "P42" }, { "pentityId", "E7" }, { "ots", "T9" } } },
        { 3, unionPayPath,
            { { "payType", "8" }, { "payId", 3 }, { "profileID", "P42" }, { "pentityId", "E7" }, { "ots", "T9" } } },
        { 5, weChatPath,
            { { "payType", "8" }, { "payId", 5 }, { "profileID", "P42" }, { "pentityId", "E7" }, { "ots", "T9" } } },
        { 10, bestPayPath, { { "payType", "8" }, { "payId", 10 }, { "profileID", "P42" }, { "pentityId", "E7" } } },
        { 8, haiWaiPath,
            { { "payType", "8" }, { "payId", 8 }, { "profileID", "P42" }, { "orderId", "" }, { "pentityId", "E7" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.path);
        order["payId"] = row.payId;
        pay(order, row.path);
        // The whole body is compared, so an extra key fails as much as a missing one. The type of
        // payId is kept too: the number 1 goes out here, the text "1" in the last check.
        EXPECT_EQ(bodiesTo(row.path).back(), row.expected);
    }
    // "ots" only goes with pay type "8".
    pay(Json { { "payId", "1" }, { "payType", "4" }, { "ots", "T9" }, { "orderId", "L1" } }, alipayPath);
    EXPECT_EQ(bodiesTo(alipayPath).back(),
        (Json { { "payType", "4" }, { "payId", "1" }, { "profileID", "P42" }, { "orderId", "L1" } }));
}

TEST_F(OlderPayTest, BadOrdersAndFailedRequestsAlertAndReportNothing)
{
    // A null, an empty object and an array are all unusable orders. The route is made directly,
    // with neither manager nor delegate, and the alert still appears.
    for (const Json& order : { Json(), Json::object(), Json::array({ 1 }) }) {
        auto routeObject = std::make_shared<TLYinLianPay>();
        routeObject->postPayWithOrderDict(order);
        settle();
        EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付参数异常" });
    }
    route(unionPayPath, { { "isSuccess", "N" }, { "failReason", "订单已支付" } });
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|订单已支付" });
    // A server error is told as every reply that cannot be used is, not as a fault of the data.
    route(unionPayPath, Json::object(), 500);
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|服务器开小差儿了，请稍后再试" });
    // Replies without what the kit needs.
    route(unionPayPath, { { "isSuccess", "Y" } });
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付异常，请重试" });
    route(bestPayPath, { { "isSuccess", "Y" }, { "paramsStr", "" } });
    pay(lotteryOrder("10"), bestPayPath);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付参数异常" });
    // The overseas route leaves a failure to the pipeline's toast.
    route(haiWaiPath, { { "isSuccess", "N" }, { "failReason", "不支持" } });
    pay(lotteryOrder("8"), haiWaiPath);
    EXPECT_TRUE(takeAlerts().empty());
    // Without WeChat nothing is asked.
    WXApi::shared()->isInstalled = false;
    // No path is given, as there is no request to wait for: the missing app is noticed before the
    // store is asked.
    pay(lotteryOrder("5"));
    EXPECT_TRUE(bodiesTo(weChatPath).empty());
    EXPECT_TRUE(UIDriver::findByText(window, "您还没有安装微信，请安装后重试"));
    // These checks cover the whole test: none of the refused, failed or incomplete replies above
    // opened a pay app, and none was reported as a result.
    EXPECT_TRUE(UPPaymentControl::defaultControl()->calls().empty());
    EXPECT_TRUE(BestpaySDK::payCalls().empty());
    EXPECT_TRUE(AlipaySDK::defaultService()->payCalls.empty());
    EXPECT_TRUE(takeResults().empty());
}

// A pay page that also hears the store's refusals.
class OlderPayRefusalListener final : public TLPayResultDelegate, public TLPayRefusalListener, public NSObject {
    TULO_OBJECT(OlderPayRefusalListener, NSObject)
public:
    void payResult(const Json&) override { }
    void payRefused(const std::string& words) override { refusals.push_back(words); }
    std::vector<std::string> refusals;
};

TEST_F(OlderPayTest, OnlyTheStoresWordsOfARefusedPayOrderReachTheListeningPage)
{
    auto page = std::make_shared<OlderPayRefusalListener>();
    // `heard` holds the store's own words alone. A refusal without "failReason" and a server error
    // both give an empty list, although the user may still see an alert for them.
    struct Case {
        const char* name;
        const char* path;
        const char* payId;
        Json reply;
        int status;
        std::vector<std::string> heard;
    };
    const Case cases[] {
        { "refused", unionPayPath, "3", { { "isSuccess", "N" }, { "failReason", "订单已取消" } }, 200,
            { "订单已取消" } },
        { "refused, the pipeline's toast", haiWaiPath, "8", { { "isSuccess", "N" }, { "failReason", "订单已支付" } },
            200, { "订单已支付" } },
        { "refused without words", unionPayPath, "3", { { "isSuccess", "N" } }, 200, {} },
        { "no answer", unionPayPath, "3", Json::object(), 500, {} },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        route(row.path, row.reply, row.status);
        auto before = bodiesTo(row.path).size();
        // Follows the same steps as pay(), which cannot be used here because it sets the fixture's
        // recording listener as the delegate.
        manager->gotoPayWithOrderDict(lotteryOrder(row.payId), cashier);
        manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(page));
        waitForBodies(row.path, before + 1);
        settle();
        EXPECT_EQ(page->refusals, row.heard);
        // The same page serves all rows, so its list is emptied for the next one.
        page->refusals.clear();
        takeAlerts();
    }
    // A page that does not listen for refusals is only shown the alert.
    route(unionPayPath, { { "isSuccess", "N" }, { "failReason", "订单已取消" } });
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|订单已取消" });
    EXPECT_TRUE(takeResults().empty());
}

// The pay app says the payment failed: the store is asked again, and an order that lapsed meanwhile is told in its
// words to the page, which stops offering it; one the store still takes opens no second payment.
TEST_F(OlderPayTest, APaymentThePayAppFailedIsAskedOfTheStoreAgain)
{
    auto page = std::make_shared<OlderPayRefusalListener>();
    auto alipay = AlipaySDK::defaultService();
    for (bool lapsed : { false, true }) {
        SCOPED_TRACE(lapsed ? "lapsed meanwhile" : "still payable");
        route(alipayPath, Json { { "isSuccess", "Y" }, { "out_trade_no", "L1" } });
        // The answer waits for the return URL. That leaves time to change the store's reply after
        // the pay order has gone out and before the pay app reports its failure.
        alipay->payScript = { "4000", "支付失败", "", PayKitScript::Delivery::ThroughReturnURL };
        alipay->payCalls.clear();
        auto before = bodiesTo(alipayPath).size();
        manager->gotoPayWithOrderDict(lotteryOrder("1"), cashier);
        manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(page));
        waitForBodies(alipayPath, before + 1);
        settle();
        // From here the store refuses the order, so the request sent after the failure meets a
        // different answer than the first one did.
        if (lapsed)
            route(alipayPath, Json { { "isSuccess", "N" }, { "failReason", "订单已超过支付时限" } });
        alipay->processOrderWithPaymentResult(alipay->paymentReturnURL(), nullptr);
        // The pay order is the first new request and the question after the failure the second, so
        // before + 2 waits for both.
        waitForBodies(alipayPath, before + 2);
        settle();
        // The list was cleared at the start of this pass, so one call means that the store's
        // renewed acceptance did not open the pay app again.
        EXPECT_EQ(alipay->payCalls.size(), 1u) << "no second payment";
        EXPECT_EQ(page->refusals, lapsed ? std::vector<std::string> { "订单已超过支付时限" } : std::vector<std::string> {});
        EXPECT_EQ(takeAlerts(), std::vector<std::string> { "支付宝支付结果|支付失败" }) << "the page keeps the words";
        page->refusals.clear();
    }
}

// The reply carries the fields of both Alipay routes, with total_fee next to rmb_fee and the forex
// fields, so the order strings show which ones each route picks. The token is optional, to test
// the string with and without it.
Json alipayReply(bool withToken)
{
    Json reply { { "partner", "2088" }, { "seller_id", "s@t" }, { "out_trade_no", "L1" }, { "subject", "彩票" },
        { "body", "b" }, { "total_fee", "2.00" }, { "rmb_fee", "13.10" }, { "notify_url", "https://n.test/a" },
        { "service", "mobile.securitypay.pay" }, { "payment_type", "1" }, { "_input_charset", "utf-8" },
        { "forex_biz", "FP" }, { "product_code", "NEW_WAP" }, { "currency", "USD" }, { "promo_params", "{}" },
        { "sign", "SG" }, { "sign_type", "RSA" }, { "isSuccess", "Y" } };
    if (withToken)
        reply["access_token"] = "TK";
    return reply;
}

TEST_F(OlderPayTest, AlipayOrderStrings)
{
    // The strings share their beginning, middle and end. The local route puts total_fee after the
    // beginning; the overseas one puts rmb_fee there and adds its forex fields after the middle.
    const std::string head = R"(partner="2088"&seller_id="s@t"&out_trade_no="L1"&subject="彩票"&body="b"&)";
    const std::string middle
        = R"(notify_url="https://n.test/a"&service="mobile.securitypay.pay"&payment_type="1"&_input_charset="utf-8"&)";
    const std::string tail = R"(sign="SG"&sign_type="RSA")";
    TLZhiFuBaoPay plain;
    EXPECT_EQ(plain.orderStringOf(alipayReply(false)),
        head + R"(total_fee="2.00"&)" + middle + R"(promo_params="{}"&)" + tail);
    // "access_token" of the reply is written as "extern_token", between promo_params and the
    // signature, and left out entirely when the reply has none.
    EXPECT_EQ(plain.orderStringOf(alipayReply(true)),
        head + R"(total_fee="2.00"&)" + middle + R"(promo_params="{}"&extern_token="TK"&)" + tail);

    TLFHaiWaiAlipay overseas;
    const std::string forex = R"(forex_biz="FP"&product_code="NEW_WAP"&currency="USD"&)";
    auto reply = alipayReply(false);
    // An empty split_fund_info is left out of the string, while "[1]" below is written before
    // promo_params.
    reply["split_fund_info"] = "";
    EXPECT_EQ(
        overseas.orderStringOf(reply), head + R"(rmb_fee="13.10"&)" + middle + forex + R"(promo_params="{}"&)" + tail);
    reply["split_fund_info"] = "[1]";
    reply["access_token"] = "TK";
    EXPECT_EQ(overseas.orderStringOf(reply),
        head + R"(rmb_fee="13.10"&)" + middle + forex + R"(split_fund_info="[1]"&promo_params="{}"&extern_token="TK"&)"
            + tail);

    // A missing always-written field is written empty.
    EXPECT_TRUE(plain.orderStringOf(Json::object()).starts_with(R"(partner=""&seller_id=""&)"));

    route(alipayPath, alipayReply(true));
    // The pay app gives no answer, so only the string it was handed and the scheme are under test.
    AlipaySDK::defaultService()->payScript = { "6001", "", "", PayKitScript::Delivery::Never };
    pay(lotteryOrder("1"), alipayPath);
    EXPECT_EQ(AlipaySDK::defaultService()->payCalls, std::vector<std::string> { "payOrder:TuloEShop" });
    EXPECT_NE(AlipaySDK::defaultService()->lastOrderString.find(R"(&extern_token="TK"&)"), std::string::npos);
}

TEST_F(OlderPayTest, AlipayAnswersAndTheSignatureCheck)
{
    const auto& key = testAlipayKey();
    const std::string signedPart = R"(partner="2088"&out_trade_no="L1"&success="true")";
    auto signature = key.sign(signedPart);
    // Builds the layout the app looks for: the signed text, then sign_type, then sign with its
    // closing quote. The "no marker" row goes round this helper and leaves sign_type out, so it
    // fails although its signature fits the text.
    auto resultText = [&](const std::string& part, const std::string& sign) {
        return part + R"(&sign_type="RSA"&sign=")" + sign + "\"";
    };
    // A "9000" status is not enough for a success: the signature must fit as well, otherwise the
    // result is "2/fail". For other statuses the memo is the alert's text, and an empty memo falls
    // back to the general failure words, even for a cancel.
    struct Case {
        const char* name;
        const char* status;
        std::string memo;
        std::string result;
        std::vector<std::string> heard;
        std::vector<std::string> alerts;
    } cases[] = {
        { "valid", "9000", "", resultText(signedPart, signature), { "1/success" }, {} },
        { "tampered", "9000", "", resultText(signedPart + "x", signature), { "2/fail" },
            { "支付宝支付结果|安全签名校验失败" } },
        { "no signature", "9000", "", resultText(signedPart, ""), { "2/fail" }, { "支付宝支付结果|安全签名校验失败" } },
        { "no marker", "9000", "", signedPart + "&sign=\"" + signature + "\"", { "2/fail" },
            { "支付宝支付结果|安全签名校验失败" } },
        { "cancelled", "6001", "用户中途取消", "", { "3/cancel" }, { "支付宝支付结果|用户中途取消" } },
        { "cancelled, no memo", "6001", "", "", { "3/cancel" }, { "支付宝支付结果|支付失败" } },
        { "failed", "4000", "订单支付失败", "", { "2/fail" }, { "支付宝支付结果|订单支付失败" } },
    };
    route(alipayPath, alipayReply(false));
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        AlipaySDK::defaultService()->payScript
            = { row.status, row.memo, row.result, PayKitScript::Delivery::ThroughReturnURL };
        pay(lotteryOrder("1"), alipayPath);
        EXPECT_TRUE(takeResults().empty()) << "nothing before the user comes back";
        AlipaySDK::defaultService()->processOrderWithPaymentResult(
            AlipaySDK::defaultService()->paymentReturnURL(), nullptr);
        settle();
        EXPECT_EQ(takeResults(), row.heard);
        EXPECT_EQ(takeAlerts(), row.alerts);
    }

    // The cancel alert comes after the report; the fail alert before it.
    TLZhiFuBaoPay direct;
    // Notes how many alerts are visible at the moment of the report. It starts at 99, so a report
    // that never comes fails the check for 0 just as an early alert does.
    struct Probe final : TLPayRouteResultDelegate {
        void pay(const Ref<NSObject>&, const Json&) override
        {
            alertsAtReport = AlertPresenter::shared().visibleAlerts().size();
        }
        void refused(const Ref<NSObject>&, const std::string&) override { }
        size_t alertsAtReport { 99 };
    };
    auto probe = std::make_shared<Probe>();
    auto routeObject = std::make_shared<TLZhiFuBaoPay>();
    routeObject->initWithDelegate(std::static_pointer_cast<TLPayRouteResultDelegate>(probe), cashier);
    // The answer is passed in directly, so neither the store nor the pay app is needed. The
    // dictionary has a status and nothing else, which makes this a cancel without a memo.
    routeObject->paymentResult({ { "resultStatus", "6001" } });
    EXPECT_EQ(probe->alertsAtReport, 0u);
    takeAlerts();

    EXPECT_EQ(TLZhiFuBaoPay::getDicVerify("a=\"1\""), Json::object());
    // The signature's closing quote is missing here and its value is still read as "S". Without
    // any sign_type, as in the check above, the text cannot be split and the dictionary is empty.
    EXPECT_EQ(TLZhiFuBaoPay::getDicVerify(R"(a="1"&sign_type="RSA"&sign="S)"),
        (Json { { "strVerifyResult", R"(a="1")" }, { "strVerifySign", "S" } }));
    // The signature is the field named "sign", not the first text ending in it.
    EXPECT_EQ(TLZhiFuBaoPay::getDicVerify(R"(a="1"&sign_type="RSA"&xsign="X"&sign="S==")"),
        (Json { { "strVerifyResult", R"(a="1")" }, { "strVerifySign", "S==" } }));
    // "designated" contains the letters of "sign" but is not that field, so the signed text is
    // returned without a signature.
    EXPECT_EQ(TLZhiFuBaoPay::getDicVerify(R"(a="1"&sign_type="RSA"&designated="X")"),
        (Json { { "strVerifyResult", R"(a="1")" } }));
}

TEST_F(OlderPayTest, KitRouteCodeTables)
{
    auto control = UPPaymentControl::defaultControl();
    route(unionPayPath, { { "isSuccess", "Y" }, { "tradeNo", "201712" } });
    // Each known code gives a number and a word. An unknown one such as "odd" gives no "resultId",
    // and the code itself serves as the result and as the alert's text.
    struct UnionCase {
        const char* code;
        const char* heard;
        std::vector<std::string> alerts;
    } unionCases[] = {
        { "success", "1/success", {} },
        { "fail", "2/fail", { "银联支付结果|支付失败" } },
        { "cancel", "3/cancel", { "银联支付结果|用户中途取消" } },
        { "odd", "-/odd", { "银联支付结果|odd" } },
    };
    for (auto& row : unionCases) {
        SCOPED_TRACE(row.code);
        control->payScript = { row.code, "", "", PayKitScript::Delivery::AtOnce };
        pay(lotteryOrder("3"), unionPayPath);
        EXPECT_EQ(takeResults(), std::vector<std::string> { row.heard });
        EXPECT_EQ(takeAlerts(), row.alerts);
    }
    // The trade number from the store's reply is what the pay app was opened with.
    EXPECT_EQ(control->lastTransactionNumber, "201712");
    EXPECT_EQ(control->calls().back(), "startPay:unionPay4TuloEShop mode 00");

    route(weChatPath,
        { { "isSuccess", "Y" }, { "appId", "wxdemo" }, { "partnerId", "1900" }, { "prepayId", "wx1" },
            { "nonceStr", "n" }, { "timeStamp", "1700000000" }, { "packageValue", "Sign=WXPay" }, { "sign", "S" } });
    // "0" is a success and "-2" a cancel; "-1" is reported as a failure with the general words.
    struct WeChatCase {
        const char* code;
        const char* heard;
        std::vector<std::string> alerts;
    } weChatCases[] = {
        { "0", "1/success", {} },
        { "-2", "3/cancel", { "微信支付结果|用户取消" } },
        { "-1", "2/fail", { "微信支付结果|支付失败" } },
    };
    for (auto& row : weChatCases) {
        SCOPED_TRACE(row.code);
        WXApi::shared()->payScript = { row.code, "", "", PayKitScript::Delivery::AtOnce };
        pay(lotteryOrder("5"), weChatPath);
        EXPECT_EQ(takeResults(), std::vector<std::string> { row.heard });
        EXPECT_EQ(takeAlerts(), row.alerts);
    }
    ASSERT_FALSE(WXApi::shared()->sentPayments.empty());
    EXPECT_EQ(WXApi::shared()->sentPayments.back()->prepayId, "wx1");

    route(bestPayPath, { { "isSuccess", "Y" }, { "paramsStr", "ORDER=1&SIGN=x" } });
    // With an unknown code neither "resultId" nor "result" is set, and the text the kit returned
    // becomes the alert. Here the answer comes with the return URL, so the loop has to process one
    // for each row.
    struct BestCase {
        const char* code;
        const char* result;
        const char* heard;
        std::vector<std::string> alerts;
    } bestCases[] = {
        { "00", "", "1/success", {} },
        { "01", "", "2/fail", { "翼支付结果|支付失败" } },
        { "02", "", "3/cancel", { "翼支付结果|用户中途取消" } },
        { "", "未知结果", "-/-", { "翼支付结果|未知结果" } },
    };
    for (auto& row : bestCases) {
        SCOPED_TRACE(row.code);
        BestpaySDK::payScript() = { row.code, "", row.result, PayKitScript::Delivery::ThroughReturnURL };
        pay(lotteryOrder("10"), bestPayPath);
        BestpaySDK::processOrderWithPaymentResult(BestpaySDK::paymentReturnURL(), nullptr);
        settle();
        EXPECT_EQ(takeResults(), std::vector<std::string> { row.heard });
        EXPECT_EQ(takeAlerts(), row.alerts);
    }
    EXPECT_EQ(BestpaySDK::lastOrderInfo(), "ORDER=1&SIGN=x");
    EXPECT_EQ(BestpaySDK::payCalls().back(), "payWithOrder:bestPay4TuloEShop");

    // A second answer of one payment is dropped.
    control->payScript = { "success", "", "", PayKitScript::Delivery::ThroughReturnURL };
    pay(lotteryOrder("3"), unionPayPath);
    // The block is copied before it is first called, so it can be called again even if the route
    // has removed its own from the control by then.
    auto slot = control->completionBlock4UPPaymentControl;
    ASSERT_TRUE(slot);
    slot("success", Json::object());
    slot("fail", Json::object());
    settle();
    EXPECT_EQ(takeResults(), std::vector<std::string> { "1/success" });
}

TEST_F(OlderPayTest, WeChatsReturnUrlReachesTheRouteThroughAnEngineMadeByName)
{
    // The app delegate makes an engine by type and asks it, by name, to take the return URL.
    route(weChatPath,
        { { "isSuccess", "Y" }, { "appId", "wxdemo" }, { "partnerId", "1900" }, { "prepayId", "wx1" },
            { "nonceStr", "n" }, { "timeStamp", "1" }, { "packageValue", "Sign=WXPay" }, { "sign", "s" } });
    WXApi::shared()->payScript = { "-2", "", "", PayKitScript::Delivery::ThroughReturnURL };
    pay(lotteryOrder("5"), weChatPath);
    // Class, method and type are passed as the app delegate passes them, by name and as a number.
    // The renaming of a selector would therefore fail here and not at compile time.
    auto engine = ClassRegistry::shared()
                      .perform("TLAuthShareEngine",
                          "authShareEngine:", { Value(static_cast<long long>(TLAuthShareEngine::typeWeChat)) })
                      .object();
    ASSERT_TRUE(engine);
    auto url = WXApi::shared()->paymentReturnURL();
    auto canHandle = engine->performSelector("canHandleOpenURL:", { Value(url) });
    // json() is tested before it is dereferenced, as the selector may have returned something that
    // is not JSON.
    ASSERT_TRUE(canHandle.json() && *canHandle.json() == true);
    engine->performSelector("handleOpenURL:", { Value(url) });
    settle();
    EXPECT_EQ(takeResults(), std::vector<std::string> { "3/cancel" });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "微信支付结果|用户取消" });
}

TEST_F(OlderPayTest, ResultsReachTheDelegateThenAPayStepRecord)
{
    route(unionPayPath, { { "isSuccess", "Y" }, { "tradeNo", "T1" } });
    UPPaymentControl::defaultControl()->payScript = { "cancel", "", "", PayKitScript::Delivery::AtOnce };
    // The order's "title" does not come back: the result takes payType, payId and orderId from the
    // order and adds the outcome. payId is still the number 3.
    pay(Json { { "payId", 3 }, { "payType", "4" }, { "orderId", "L1" }, { "title", "x" } }, unionPayPath);
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0],
        (Json {
            { "result", "cancel" }, { "resultId", "3" }, { "payType", "4" }, { "payId", 3 }, { "orderId", "L1" } }));
    ASSERT_TRUE(waitForBodies(payStepPath, 1));
    EXPECT_EQ(bodiesTo(payStepPath).back(),
        (Json { { "orderId", "L1" }, { "payId", 3 }, { "payType", "4" }, { "stepState", 2 } }));
    // Once the result has been told, the route and the stored result are cleared, so the next
    // payment starts from nothing.
    EXPECT_FALSE(manager->selectedPayment);
    EXPECT_TRUE(manager->resultDict.is_null());
    takeAlerts();

    // The record is made from the result. A cancel, seen above, has stepState 2 and a failure 3,
    // while a success and an unknown outcome have none. Keys missing from the result are missing
    // from the record too, and "pentityId" is not passed on.
    struct Case {
        Json result;
        Json record;
    } cases[] = {
        { { { "resultId", "1" }, { "payId", "1" }, { "orderId", "L2" } }, { { "payId", "1" }, { "orderId", "L2" } } },
        { { { "resultId", "2" }, { "pentityId", "E1" } }, { { "stepState", 3 } } },
        { { { "result", "odd" }, { "payType", "7" } }, { { "payType", "7" } } },
    };
    size_t sent = bodiesTo(payStepPath).size();
    for (auto& row : cases) {
        SCOPED_TRACE(row.result.dump());
        // Reports straight to the manager as a route would, so a result can have any mix of keys.
        // The delegate gets it unchanged.
        manager->pay(nullptr, row.result);
        EXPECT_EQ(listener->results.back(), row.result);
        ASSERT_TRUE(waitForBodies(payStepPath, ++sent));
        EXPECT_EQ(bodiesTo(payStepPath).back(), row.record);
    }

    // A delegate that has gone hears nothing; the record still goes out and the next payment works.
    listener = nullptr;
    // Only the delegate is gone: the wait below shows that the record does not depend on anyone
    // hearing the result.
    manager->pay(nullptr, { { "resultId", "1" } });
    ASSERT_TRUE(waitForBodies(payStepPath, ++sent));
    listener = std::make_shared<OlderPayListener>();
    UPPaymentControl::defaultControl()->payScript = { "success", "", "", PayKitScript::Delivery::AtOnce };
    pay(lotteryOrder("3"), unionPayPath);
    EXPECT_EQ(takeResults(), std::vector<std::string> { "1/success" });

    // A payment started on hearing a result keeps its route.
    listener->onResult = [this] {
        listener->onResult = nullptr;
        // The second payment gets no answer, so its route is still selected when the test looks at
        // it.
        UPPaymentControl::defaultControl()->payScript.delivery = PayKitScript::Delivery::Never;
        manager->gotoPayWithOrderDict(lotteryOrder("3"), cashier);
    };
    UPPaymentControl::defaultControl()->payScript = { "fail", "", "", PayKitScript::Delivery::AtOnce };
    auto asked = bodiesTo(unionPayPath).size();
    pay(lotteryOrder("3"), unionPayPath);
    ASSERT_TRUE(waitForBodies(unionPayPath, asked + 2));
    settle();
    // The new route was set inside the report of the old one. Clearing the selected route after
    // telling the delegate would have thrown the new one away, so the manager has to clear first.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLYinLianPay>(manager->selectedPayment));
    takeAlerts();
}

TEST_F(OlderPayTest, PayForAnotherSharesTheOrderPage)
{
    Json order { { "payId", 9 }, { "encryptOrderId", "A/B+C" }, { "sign", "s=1&2" }, { "title", "帮我付款" },
        { "content", "谢谢" }, { "imgUrl", "" }, { "wapHost", "https://m.tulo.test" } };
    // The order ID and the signature are percent-encoded: "A/B+C" becomes "A%2FB%2BC" and "s=1&2"
    // becomes "s%3D1%262". Left as they are, the slash would start another path segment and the
    // ampersand another query parameter.
    EXPECT_EQ(TLPaymentManage::payForAnotherAddress(order), "https://m.tulo.test/paid-A%2FB%2BC.html?sign=s%3D1%262");
    pay(order);
    // Waits for the message instead of a request, since this payId shares a page and asks the
    // store for nothing, as the last check confirms.
    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }));
    auto message = WXApi::shared()->sentMessages.back();
    EXPECT_EQ(message->webpageUrl, "https://m.tulo.test/paid-A%2FB%2BC.html?sign=s%3D1%262");
    EXPECT_EQ(message->title, "帮我付款");
    EXPECT_TRUE(message->thumbImage) << "the bundle's picture";
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "分享成功"));
    EXPECT_FALSE(manager->selectedPayment);

    WXApi::shared()->sentMessages.clear();
    WXApi::shared()->scriptedMessageErrCode = -3;
    WXApi::shared()->scriptedMessageErrStr = "发送失败了";
    pay(order);
    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }));
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "发送失败"));

    // Missing share data: silent.
    WXApi::shared()->sentMessages.clear();
    order["content"] = "";
    pay(order);
    settle();
    EXPECT_TRUE(WXApi::shared()->sentMessages.empty());

    // The order's content is still empty here and the notice appears all the same, so the check
    // for the app comes before the check of the share data.
    WXApi::shared()->isInstalled = false;
    pay(order);
    EXPECT_TRUE(UIDriver::findByText(window, "您还没有安装微信，请安装后重试"));
    EXPECT_TRUE(takeResults().empty());
    EXPECT_TRUE(backEnd.requests().empty());
}

}

// Two quick taps on a pay button hand the same order to the dispatcher twice: one pay order goes out, whatever
// becomes of it, and once it has ended the next tap pays again. Another order is another intent.
TEST_F(OlderPayTest, OnePayOrderPerTapUntilTheFirstHasEnded)
{
    // An accepted pay order ends when the pay app has answered.
    UPPaymentControl::defaultControl()->payScript = { "cancel", "", "", PayKitScript::Delivery::AtOnce };
    // The delay keeps the first pay order on its way while the second call is made. The rows are
    // the ways it can end, and after each of them the same order has to be payable again.
    const std::pair<const char*, FakeReply> endings[] = {
        { "accepted", { .body = R"({"isSuccess":"Y","tradeNo":"T1"})", .delayMilliseconds = 100 } },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"订单已关闭"})", .delayMilliseconds = 100 } },
        { "session expired", { .body = R"({"isSessionExpired":"Y"})", .delayMilliseconds = 100 } },
        { "server error", { .status = 500, .body = "", .delayMilliseconds = 100 } },
    };
    for (const auto& [name, reply] : endings) {
        SCOPED_TRACE(name);
        backEnd.route("POST", unionPayPath, reply);
        auto before = bodiesTo(unionPayPath).size();
        manager->gotoPayWithOrderDict(lotteryOrder("3"), cashier);
        // Nothing runs between the two calls, so the second finds the first still waiting for the
        // store and must be dropped.
        manager->gotoPayWithOrderDict(lotteryOrder("3"), cashier);
        ASSERT_TRUE(waitForBodies(unionPayPath, before + 1));
        settle();
        EXPECT_EQ(bodiesTo(unionPayPath).size(), before + 1);
        // The first order may take a little longer to end than settle() covers, so the tap is
        // repeated until it gets through. Extra taps add no request while one is under way, which
        // lets the count stop at exactly before + 2.
        EXPECT_TRUE(TestSupport::runUntil([&] {
            manager->gotoPayWithOrderDict(lotteryOrder("3"), cashier);
            return bodiesTo(unionPayPath).size() == before + 2;
        }));
        settle();
        takeAlerts();
    }

    manager->gotoPayWithOrderDict(lotteryOrder("3"), cashier);
    // Both calls carry the same order ID and differ in payId, and that is enough for the second
    // not to count as a repeat. Only the arrival of its request matters here.
    manager->gotoPayWithOrderDict(lotteryOrder("1"), cashier);
    settle();
    EXPECT_FALSE(bodiesTo(alipayPath).empty());
}

// While the pay app is open, a second tap for the same order starts no second pay order; once the app has answered
// (paid, failed or cancelled) the next tap pays again.
TEST_F(OlderPayTest, NoSecondPayOrderWhileThePayAppIsOpen)
{
    routeKitPayOrders();
    struct Case {
        const char* payId;
        const char* path;
        const char* code;
        const char* heard;
    } cases[] = {
        { "3", unionPayPath, "success", "1/success" },
        { "3", unionPayPath, "fail", "2/fail" },
        { "3", unionPayPath, "cancel", "3/cancel" },
        { "5", weChatPath, "-2", "3/cancel" },
        { "10", bestPayPath, "00", "1/success" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.payId) + " " + row.code);
        std::string payId = row.payId;
        // One script is given to all three kits, as only the kit of the row's route is opened. The
        // answer waits for the return URL, which keeps the pay app open for the second tap.
        PayKitScript script { row.code, "", "", PayKitScript::Delivery::ThroughReturnURL };
        UPPaymentControl::defaultControl()->payScript = script;
        WXApi::shared()->payScript = script;
        BestpaySDK::payScript() = script;
        auto answer = [&] { answerKit(payId); };
        pay(lotteryOrder(payId), row.path);
        auto sent = bodiesTo(row.path).size();
        // The manager is called directly because pay() would wait for a request, and here none may
        // come.
        manager->gotoPayWithOrderDict(lotteryOrder(payId), cashier);
        settle();
        EXPECT_EQ(bodiesTo(row.path).size(), sent) << "the pay app has not answered";
        EXPECT_TRUE(takeResults().empty());

        answer();
        EXPECT_EQ(takeResults(), std::vector<std::string> { row.heard });
        // A failure asks the store once more whether it still takes the order.
        size_t checks = std::string(row.heard).starts_with("2/") ? 1 : 0;
        pay(lotteryOrder(payId), row.path);
        // For a cancel or a success one more request is expected, the new pay order. For "2/fail"
        // there are two: the question to the store after the failure, and the new pay order.
        EXPECT_EQ(bodiesTo(row.path).size(), sent + checks + 1) << "the pay app has answered";
        // The second payment is answered as well, so that no open payment is carried into the next
        // row.
        answer();
        takeResults();
        takeAlerts();
    }
}

// A pay reply that names no trade (UnionPay's number, WeChat's prepayment, Alipay's trade number) opens no pay app.
TEST_F(OlderPayTest, AReplyWithoutItsTradeOpensNoPayApp)
{
    auto control = UPPaymentControl::defaultControl();
    // Each kit cancels at once, so a payment that does open is over before the next row pays the
    // same order.
    control->payScript = { "cancel", "", "", PayKitScript::Delivery::AtOnce };
    WXApi::shared()->payScript = { "-2", "", "", PayKitScript::Delivery::AtOnce };
    AlipaySDK::defaultService()->payScript = { "6001", "", "", PayKitScript::Delivery::AtOnce };
    const Json weChat { { "isSuccess", "Y" }, { "appId", "wxdemo" }, { "partnerId", "1900" }, { "nonceStr", "n" },
        { "timeStamp", "1700000000" }, { "packageValue", "Sign=WXPay" }, { "sign", "S" } };
    // `key` is the field that is blanked in `reply`. `calls` counts how often the pay app was
    // opened, and `paid` gives the text or number it was opened with.
    struct Route {
        const char* payId;
        const char* path;
        const char* key;
        Json reply;
        std::function<size_t()> calls;
        std::function<std::string()> paid;
    };
    const Route routes[] = {
        { "3", unionPayPath, "tradeNo", { { "isSuccess", "Y" } }, [&] { return control->calls().size(); },
            [&] { return control->lastTransactionNumber; } },
        { "5", weChatPath, "prepayId", weChat, [] { return WXApi::shared()->sentPayments.size(); },
            [] { return WXApi::shared()->sentPayments.back()->prepayId; } },
        { "1", alipayPath, "out_trade_no", alipayReply(false),
            [] { return AlipaySDK::defaultService()->payCalls.size(); },
            [] { return AlipaySDK::defaultService()->lastOrderString; } },
    };
    for (const auto& route : routes) {
        for (const auto& row : BlankIds::rows()) {
            SCOPED_TRACE(std::string(route.key) + " " + row.name);
            // The loop variable hides the fixture's method of the same name, hence the explicit
            // this.
            this->route(route.path, BlankIds::with(route.reply, route.key, row));
            auto before = route.calls();
            pay(lotteryOrder(route.payId), route.path);
            if (row.id) {
                // Asserted before `paid` is called, since WeChat's version reads the last sent
                // payment and needs one to exist. The ID is searched for as a part, because
                // Alipay's version returns the whole order string.
                ASSERT_EQ(route.calls(), before + 1);
                EXPECT_NE(route.paid().find(*row.id), std::string::npos) << route.paid();
            } else {
                EXPECT_EQ(route.calls(), before);
                EXPECT_EQ(takeAlerts(), std::vector<std::string> { "提示|支付异常，请重试" });
            }
            takeAlerts();
            takeResults();
        }
    }
}

// The order-dictionary dispatcher as the cashier: a person pays in one pay app, comes back without paying and pays
// the same order in another; a success from either reaches the screen once, and a cancel of the route left behind
// says nothing.
TEST_F(OlderPayTest, ASuccessInThePayAppLeftReachesTheScreenOnce)
{
    routeKitPayOrders();
    struct Route {
        const char* payId;
        const char* path;
        std::array<const char*, 2> codes; // Success, cancel.
    };
    const Route routes[] = {
        { "3", unionPayPath, { "success", "cancel" } },
        { "5", weChatPath, { "0", "-2" } },
        { "10", bestPayPath, { "00", "02" } },
    };
    // The script is set just before the kit answers and not when the payment starts, so the same
    // open payment can be made to succeed or to cancel.
    auto answer = [&](const Route& route, bool isSuccess) {
        PayKitScript script { route.codes[isSuccess ? 0 : 1], "", "", PayKitScript::Delivery::ThroughReturnURL };
        UPPaymentControl::defaultControl()->payScript = script;
        WXApi::shared()->payScript = script;
        BestpaySDK::payScript() = script;
        answerKit(route.payId);
    };
    // Keeps the first character of each result: a success gives "1", two successes "11", and
    // silence an empty text. One comparison so checks both the outcome and the count.
    auto outcomes = [&] {
        std::string heard;
        for (auto& result : takeResults())
            heard += result.front();
        return heard;
    };
    // Goes through each ordered pair of different routes, six in all, and lets either the first or
    // the second pay app finish, which makes twelve runs.
    for (auto& first : routes) {
        for (auto& second : routes) {
            if (&first == &second)
                continue;
            for (bool isFirstFinishing : { true, false }) {
                auto& finisher = isFirstFinishing ? first : second;
                auto& other = isFirstFinishing ? second : first;
                SCOPED_TRACE(std::string(first.payId) + " then " + second.payId + ", " + finisher.payId + " pays");
                // Each run starts with a new manager and reset kits, so that a payment left open
                // by the run before cannot answer in this one.
                manager = std::make_shared<TLPaymentManage>();
                resetKits();
                BestpaySDK::resetForTesting();
                for (auto* started : { &first, &second }) {
                    pay(lotteryOrder(started->payId), started->path);
                    // Plays the user coming back to the app without an answer from the pay app.
                    // The first payment is then left behind but not ended, and the second can
                    // start.
                    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
                }
                if (!isFirstFinishing) {
                    // The route left behind cancels before the current one pays: nothing is told of it.
                    answer(first, false);
                    EXPECT_EQ(outcomes(), "");
                    EXPECT_TRUE(takeAlerts().empty());
                }
                answer(finisher, true);
                EXPECT_EQ(outcomes(), "1");
                // The other pay app reports a success too, after the screen has already heard one.
                // The manager must drop it, whichever of the two was started first.
                answer(other, true);
                EXPECT_EQ(outcomes(), "") << "one success reaches the screen once";
                takeAlerts();
            }
        }
    }
}

// A pay screen pays one order, though each pay app may pay another trade of it (a crowdfunding support order opens a
// trade for each): a success in the pay app left behind reaches the screen that started both. A payment started from
// another screen, of another order, ends what the first screen left.
TEST_F(OlderPayTest, ASuccessInThePayAppLeftReachesTheScreenThatPaidAnotherTradeOfItsOrder)
{
    routeKitPayOrders();
    for (bool isSameScreen : { true, false }) {
        SCOPED_TRACE(isSameScreen ? "the same screen" : "another screen");
        manager = std::make_shared<TLPaymentManage>();
        resetKits();
        auto other = std::make_shared<SBViewController>();
        // Like pay(), but with a trade number and a screen of its own for each payment, and
        // followed by the return to the app without an answer.
        auto paying = [&](const char* payId, const char* trade, const Ref<UIViewController>& screen, const char* path) {
            auto before = bodiesTo(path).size();
            manager->gotoPayWithOrderDict(
                Json { { "payId", payId }, { "payType", "7" }, { "orderId", trade } }, screen);
            manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(listener));
            waitForBodies(path, before + 1);
            settle();
            NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
        };
        paying("3", "ZCP1", cashier, unionPayPath);
        // The trade number differs from the first one in both passes, so the screen alone decides
        // whether the two payments belong together.
        paying("5", "ZCP2", isSameScreen ? Ref<UIViewController>(cashier) : Ref<UIViewController>(other), weChatPath);
        UPPaymentControl::defaultControl()->payScript
            = PayKitScript { "success", "", "", PayKitScript::Delivery::ThroughReturnURL };
        // The answer comes from UnionPay, the pay app that was left when the WeChat payment
        // started.
        answerKit("3");
        std::string heard;
        for (auto& result : takeResults())
            heard += result.front();
        // The listener is the delegate for both payments in both passes. With another screen, the
        // silence therefore comes from the manager having ended the first payment and not from a
        // change of delegate.
        EXPECT_EQ(heard, isSameScreen ? "1" : "");
        takeAlerts();
    }
}
