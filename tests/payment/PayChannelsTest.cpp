/*
 * Drives whole payments through TLFPayManager against scripted pay kits and checks what the
 * cashier hears, which alerts show and how many pay-info requests go out. A kit answers at once or
 * through a return URL, which openReturnURL hands on, so a test can hold an answer back, start
 * another payment and deliver the old answer late. Outcome numbers are 0 for paid, 1 for failed
 * and 2 for cancelled. The later tests turn on the order of such events: no second request while a
 * payment waits, and one success per order. Sharing a link for a friend to pay has a fixture of
 * its own.
 */
#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/payment/TLAliPay.h"
#include "src/payment/TLPayForAnother.h"
#include "src/payment/TLUnionPay.h"
#include "src/payment/TLWXPay.h"

#include "tests/payment/PayChannelFixture.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/APOpenAPI.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

namespace {

// Hands a return URL on as the app delegate does: by class name and selector.
void openReturnURL(const std::string& url)
{
    auto& registry = ClassRegistry::shared();
    Value::Callback ignored = [](const Values&) { return Value(); };
    // The URL alone decides where it goes: the UnionPay scheme by its prefix, Alipay by
    // "://safepay/" anywhere in the text, and everything else to the WeChat share engine.
    if (url.starts_with("unionPay4TuloEShop")) {
        Value::Callback completion = [](const Values& arguments) {
            // The block is looked up when the result arrives, not when the URL is opened, so the
            // result goes to whichever payment is registered at that moment. A value that is not a
            // callback is passed over.
            auto block = ClassRegistry::shared().perform("UPPaymentControl", "completionBlock4UPPaymentControl", {});
            if (block.isCallback())
                block.call(arguments);
            return Value();
        };
        registry.perform("UPPaymentControl", "handlePaymentResult:completeBlock:", { Value(url), Value(completion) });
    } else if (url.find("://safepay/") != std::string::npos) {
        // Alipay has one handler for payments and one for authorisations, and both are given the
        // URL. The standby callback does nothing here, so an outcome that the cashier hears after
        // this call has come by another way.
        registry.perform("AlipaySDK", "processOrderWithPaymentResult:standbyCallback:", { Value(url), Value(ignored) });
        registry.perform("AlipaySDK", "processAuth_V2Result:standbyCallback:", { Value(url), Value(ignored) });
    } else {
        TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->handleOpenURL(url);
    }
}

// The empty subclass gives these tests a suite name of their own, while the fixture stays shared
// with PayForAnotherTest.
class PayChannelsTest : public PayChannelTest { };

TEST_F(PayChannelsTest, AlipayOutcomesFollowTheStatusAlone)
{
    // The memo never changes the outcome, only the alert of a failure. Status 6002 shows its memo
    // 网络连接出错, 4000 without a memo falls back to 支付失败, and 6001 shows the fixed cancel text
    // although a memo came with it. An empty status counts as a failure.
    struct Case {
        const char* status;
        const char* memo;
        std::vector<std::string> heard;
        std::vector<std::string> alerts;
    } cases[] = {
        { "9000", "付款成功", { "0 success" }, {} },
        { "6001", "用户中途取消", { "2 cancel" }, { "支付宝支付结果|您已取消支付" } },
        { "4000", "", { "1 fail" }, { "支付宝支付结果|支付失败" } },
        { "6002", "网络连接出错", { "1 fail" }, { "支付宝支付结果|网络连接出错" } },
        { "", "", { "1 fail" }, { "支付宝支付结果|支付失败" } },
    };
    routePayInfo(payInfo("partner=\"2088\"&out_trade_no=\"O100\"", { { "address", "https://m.tulo.test/act" } }));
    for (auto& row : cases) {
        SCOPED_TRACE(row.status);
        AlipaySDK::defaultService()->payScript = { row.status, row.memo, "", PayKitScript::Delivery::AtOnce };
        pay("ALIPAY");
        EXPECT_EQ(takeHeard(), row.heard);
        EXPECT_EQ(takeAlerts(), row.alerts);
        // The activity from the pay-info reply has to come with failed and cancelled results too,
        // not just with a success.
        ASSERT_TRUE(lastResult && lastResult->activityInfo);
        EXPECT_EQ(lastResult->activityInfo->address, "https://m.tulo.test/act");
        EXPECT_EQ(lastResult->modelPay, TLFPayManager::payManager()->modelPay);
    }
    EXPECT_EQ(AlipaySDK::defaultService()->lastOrderString, "partner=\"2088\"&out_trade_no=\"O100\"");
    EXPECT_EQ(AlipaySDK::defaultService()->payCalls.front(), "payOrder:TuloEShop");
    // The whole body is compared, so it also shows what is not sent: neither the bank code nor the
    // pay mode is in it. The order date is not set by payModel and goes out as an empty string.
    EXPECT_EQ(bodiesTo(payInfoPath).front(),
        (Json { { "orderId", "O100" }, { "payTal", "77" }, { "orderSource", "1" }, { "orderDate", "" },
            { "cashierVersion", "v.0.1" } }));

    // The status read as an integer from a number; anything but a dictionary with entries is no answer.
    auto channel = TLAliPay::aliPay();
    std::vector<unsigned long long> outcomes;
    // The channel is called here without the manager, so this block is the only listener, and it
    // records the bare outcome numbers.
    channel->blockCompletion = [&](const Ref<NSObject>&, const Ref<TLMCashierResultModel>& result) {
        outcomes.push_back(result->enumPayResult);
    };
    channel->paymentResult(Json());
    channel->paymentResult(Json::object());
    channel->paymentResult(Json::array({ 9000 }));
    EXPECT_TRUE(outcomes.empty());
    channel->paymentResult({ { "resultStatus", 9000 } });
    EXPECT_EQ(outcomes, std::vector<unsigned long long> { 0 });
}

TEST_F(PayChannelsTest, UnusableOrFailedRepliesAlertAndReportNothing)
{
    // Each row is a reply from which no payment can start. The key's type depends on the channel:
    // WeChat needs an object with entries, so the JSON text of an object is refused, as is an
    // array for UnionPay. The server's failReason is shown as it came, and the network text is
    // kept for a failed request such as the status 500.
    struct Case {
        const char* name;
        const char* bankCode;
        Json reply;
        int status;
        const char* alert;
    } cases[] = {
        { "no sdkInfo", "ALIPAY", { { "isSuccess", "Y" } }, 200, "提示|支付异常，请重试" },
        { "sdkInfo not JSON", "ALIPAY", { { "isSuccess", "Y" }, { "sdkInfo", "key=abc" } }, 200,
            "提示|支付异常，请重试" },
        { "sdkInfo an empty object", "UNIONPAY", { { "isSuccess", "Y" }, { "sdkInfo", "{}" } }, 200,
            "提示|支付异常，请重试" },
        { "no key", "ALIPAY", { { "isSuccess", "Y" }, { "sdkInfo", R"({"other":"1"})" } }, 200,
            "提示|支付异常，请重试" },
        { "empty key", "CMBCHINAY", payInfo(""), 200, "提示|支付异常，请重试" },
        { "key of the wrong type", "UNIONPAY", payInfo(Json::array({ 1 })), 200, "提示|支付异常，请重试" },
        { "WeChat key as JSON text", "WEIXINPAY", payInfo(R"({"appId":"wx1"})"), 200, "提示|支付异常，请重试" },
        { "WeChat key empty", "WEIXINPAY", payInfo(Json::object()), 200, "提示|支付异常，请重试" },
        { "failure with a reason", "ALIPAY", { { "isSuccess", "N" }, { "failReason", "订单已关闭" } }, 200,
            "提示|订单已关闭" },
        // A reply that came without words is no network failure.
        { "failure without a reason", "ALIPAY", { { "isSuccess", "N" } }, 200, "提示|支付异常，请重试" },
        { "failure with a code alone", "UNIONPAY", { { "isSuccess", "N" }, { "failCode", "E01" } }, 200,
            "提示|支付异常，请重试" },
        { "server error", "UNIONPAY", Json::object(), 500, "提示|网络请求失败,请检查你的网络" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        routePayInfo(row.reply, row.status);
        // The rows share order O100, and the first two also share the channel, so this relies on a
        // failed dispatch freeing the order. If it stayed blocked, the second row would send
        // nothing and show no alert.
        pay(row.bankCode);
        EXPECT_EQ(takeAlerts(), std::vector<std::string> { row.alert });
        EXPECT_TRUE(takeHeard().empty());
    }
    // Checked once after all rows: none of the replies may have got as far as a kit or put a
    // screen over the cashier.
    EXPECT_TRUE(AlipaySDK::defaultService()->payCalls.empty());
    EXPECT_TRUE(UPPaymentControl::defaultControl()->calls().empty());
    EXPECT_TRUE(WXApi::shared()->sentPayments.empty());
    EXPECT_EQ(navigation->topViewController(), cashier);
}

TEST_F(PayChannelsTest, WeChatAnswersAndTheEngineOwnFailures)
{
    Json key { { "appId", "wxdemo" }, { "partnerId", "1900" }, { "prepayId", "wx2017" }, { "nonceStr", "n1" },
        { "timeStamp", 1700000000 }, { "packageValue", "Sign=WXPay" }, { "sign", "S1" } };
    // WeChat's success carries no text, so its line is the 0 and the space that follows it. For a
    // failure or a cancel the cashier hears the engine's text, while the alert has its own
    // wording.
    struct Case {
        const char* code;
        std::vector<std::string> heard;
        std::vector<std::string> alerts;
    } cases[] = {
        { "0", { "0 " }, {} },
        { "-2", { "2 用户取消" }, { "微信支付结果|您已取消支付" } },
        { "-1", { "1 普通错误类型" }, { "微信支付结果|支付失败" } },
    };
    routePayInfo(payInfo(key));
    for (auto& row : cases) {
        SCOPED_TRACE(row.code);
        WXApi::shared()->payScript = { row.code, "", "", PayKitScript::Delivery::AtOnce };
        pay("WEIXINPAY");
        EXPECT_EQ(takeHeard(), row.heard);
        EXPECT_EQ(takeAlerts(), row.alerts);
    }
    ASSERT_EQ(WXApi::shared()->sentPayments.size(), 3u);
    auto sent = WXApi::shared()->sentPayments.front();
    // Joined so that one comparison covers six fields. Two of them change their names on the way:
    // appId arrives as openID and packageValue as package.
    EXPECT_EQ(sent->openID + sent->partnerId + sent->prepayId + sent->nonceStr + sent->package + sent->sign,
        "wxdemo1900wx2017n1Sign=WXPayS1");
    EXPECT_EQ(sent->timeStamp, 1700000000u);

    // The time stamp as decimal text reaches WeChat as the same number; a missing field fails before sending.
    key["timeStamp"] = "1700000000";
    routePayInfo(payInfo(key));
    WXApi::shared()->payScript = { "0", "", "", PayKitScript::Delivery::AtOnce };
    pay("WEIXINPAY");
    EXPECT_EQ(WXApi::shared()->sentPayments.back()->timeStamp, 1700000000u);
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "0 " });
    key.erase("sign");
    routePayInfo(payInfo(key));
    pay("WEIXINPAY");
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "1 发送参数错误" });
    EXPECT_EQ(takeAlerts(), std::vector<std::string> { "微信支付结果|支付失败" });
    // Three rows and the payment with the time stamp as text make 4. The payment without a sign
    // failed before it reached WeChat and adds none.
    EXPECT_EQ(WXApi::shared()->sentPayments.size(), 4u);

    // Without the WeChat app nothing is asked of the server and nothing is reported.
    WXApi::shared()->isInstalled = false;
    auto asked = bodiesTo(payInfoPath).size();
    // Called directly, because pay would wait for a pay-info request that is not to come.
    TLFPayManager::payManager()->gotoPayWith(payModel("WEIXINPAY"), cashier, nullptr);
    settle();
    EXPECT_EQ(bodiesTo(payInfoPath).size(), asked);
    EXPECT_TRUE(UIDriver::findByText(window, "您还没有安装微信，请安装后重试"));
    EXPECT_TRUE(takeHeard().empty());
}

TEST_F(PayChannelsTest, UnionPayCodesComeThroughTheReturnURL)
{
    // A code other than the three known ones counts as a failure. Its alert shows the code itself,
    // as for "unknown", unless the code is empty, when the usual 支付失败 is shown.
    struct Case {
        const char* code;
        std::vector<std::string> heard;
        std::vector<std::string> alerts;
    } cases[] = {
        { "success", { "0 success" }, {} },
        { "fail", { "1 fail" }, { "银联支付结果|支付失败" } },
        { "cancel", { "2 cancel" }, { "银联支付结果|您已取消支付" } },
        { "unknown", { "1 unknown" }, { "银联支付结果|unknown" } },
        { "", { "1 " }, { "银联支付结果|支付失败" } },
    };
    // The key is a JSON number here and must reach the kit as its decimal digits. 201712345678
    // does not fit in 32 bits, so a narrower integer on the way would show up in the check after
    // the loop.
    routePayInfo(payInfo(201712345678LL));
    auto control = UPPaymentControl::defaultControl();
    for (auto& row : cases) {
        SCOPED_TRACE(row.code);
        // Only the code is set and the delivery keeps its default, so the answer waits until the
        // return URL is opened.
        control->payScript = { row.code };
        pay("UNIONPAY", "03");
        EXPECT_TRUE(takeHeard().empty()) << "nothing before the user comes back";
        openReturnURL(control->paymentReturnURL());
        settle();
        EXPECT_EQ(takeHeard(), row.heard);
        EXPECT_EQ(takeAlerts(), row.alerts);
    }
    EXPECT_EQ(control->lastTransactionNumber, "201712345678");
    EXPECT_EQ(control->calls().front(), "startPay:unionPay4TuloEShop mode 00");
}

TEST_F(PayChannelsTest, EachPaymentReportsOnce)
{
    auto control = UPPaymentControl::defaultControl();
    // A return URL with nothing pending.
    openReturnURL("unionPay4TuloEShop://paid?standIn=unionpay");
    settle();
    EXPECT_TRUE(takeHeard().empty());

    // A second return URL of the same payment.
    routePayInfo(payInfo("tn1"));
    pay("UNIONPAY");
    auto returnURL = control->paymentReturnURL();
    openReturnURL(returnURL);
    // Sets a success for the second opening outright. The silence expected of it then comes from
    // the payment having ended, not from the kit having nothing to say.
    control->scriptedResult = std::pair<std::string, Json> { "success", Json::object() };
    openReturnURL(returnURL);
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "0 success" });
    // Left in place, the fixed result would also answer the payments that follow.
    control->scriptedResult.reset();

    // An answer of a payment that a new dispatch (of another order, as the waiting one blocks its own) replaced:
    // only the new payment hears the code.
    pay("UNIONPAY");
    // Holding on to the first plugin keeps it alive, so its address cannot be reused for the
    // second one and the comparison below means something.
    auto first = TLFPayManager::payManager()->selectedPayPlugin;
    pay("UNIONPAY", "", "O101");
    auto second = TLFPayManager::payManager()->selectedPayPlugin;
    ASSERT_NE(first, second);
    openReturnURL(control->paymentReturnURL());
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "0 success" });

    // WeChat's answer, which arrives after the Alipay payment that replaced it has succeeded, and Alipay's second
    // return URL: the order's one success is heard once.
    routePayInfo(payInfo(Json { { "appId", "wxdemo" }, { "partnerId", "1" }, { "prepayId", "2" }, { "nonceStr", "3" },
        { "timeStamp", "4" }, { "packageValue", "5" }, { "sign", "6" } }));
    pay("WEIXINPAY");
    routePayInfo(payInfo("order"));
    // Alipay must answer by URL as well, so that both payments of the order are open at the same
    // time.
    AlipaySDK::defaultService()->payScript.delivery = PayKitScript::Delivery::ThroughReturnURL;
    pay("ALIPAY");
    // Three answers are handed over before the run loop settles: WeChat's, then Alipay's twice. A
    // single line may come of them.
    openReturnURL(WXApi::shared()->paymentReturnURL());
    openReturnURL(AlipaySDK::defaultService()->paymentReturnURL());
    openReturnURL(AlipaySDK::defaultService()->paymentReturnURL());
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "0 success" });
}

TEST_F(PayChannelsTest, AnAbandonedPaymentsLateAnswerReachesNeitherTheCurrentPaymentNorTheScreen)
{
    routePayInfo(payInfo("order"));
    AlipaySDK::defaultService()->payScript = { "6001", "用户中途取消", "", PayKitScript::Delivery::ThroughReturnURL };
    pay("ALIPAY");
    // Taken while Alipay is still the current payment, so that it can be opened after WeChat has
    // replaced it.
    auto alipayReturn = AlipaySDK::defaultService()->paymentReturnURL();
    routePayInfo(payInfo(Json { { "appId", "wxdemo" }, { "partnerId", "1" }, { "prepayId", "2" }, { "nonceStr", "3" },
        { "timeStamp", "4" }, { "packageValue", "5" }, { "sign", "6" } }));
    WXApi::shared()->payScript = { "0", "", "", PayKitScript::Delivery::ThroughReturnURL };
    pay("WEIXINPAY");
    // Counted once both payments have started, so that any step logged for the late Alipay answer
    // would show as a difference.
    auto steps = bodiesTo(payStepPath).size();

    openReturnURL(alipayReturn);
    settle();
    EXPECT_TRUE(takeHeard().empty()) << "the Alipay cancel is not the WeChat payment's";
    EXPECT_TRUE(takeAlerts().empty());
    EXPECT_EQ(bodiesTo(payStepPath).size(), steps) << "no step logged";

    openReturnURL(WXApi::shared()->paymentReturnURL());
    settle();
    EXPECT_EQ(takeHeard(), std::vector<std::string> { "0 " }) << "the WeChat payment still hears its own answer";
}

// Covers the payment that sends a friend a link to pay, chosen by the bank code WEIXINPAY with pay
// mode 090. Its results are read from the messages handed to WeChat, since no pay-info request and
// no payment outcome belong to it.
class PayForAnotherTest : public PayChannelTest {
protected:
    static constexpr const char* picturePath = "/pictures/daifu.png";

    Ref<TLMCashierPayModel> shareModel(const std::string& imgUrl, const std::string& content = "帮我付款")
    {
        auto model = payModel("WEIXINPAY", "090");
        model->modelDesk->payForAnotherInfo = std::make_shared<TLMPayForAnotherInfoModel>();
        auto& info = *model->modelDesk->payForAnotherInfo;
        info.title = "帮我付个款吧";
        info.content = content;
        info.imgUrl = imgUrl;
        info.payForAnotherUrl = "https://m.tulo.test/pay/another?orderId=O100";
        return model;
    }

    // The size in pixels of the thumbnail of the one share sent, or of nothing.
    CGSize sharedThumbnailSize()
    {
        auto& sent = WXApi::shared()->sentMessages;
        EXPECT_EQ(sent.size(), 1u);
        // Without a message or a thumbnail the size is zero, so the caller's comparison fails
        // instead of reading through a null reference.
        auto size = sent.empty() || !sent.back()->thumbImage ? CGSize {} : sent.back()->thumbImage->size();
        // Emptied so that the next wait for a sent message is not met by this one. This is why the
        // list is held by reference.
        sent.clear();
        return size;
    }

    void share(const Ref<TLMCashierPayModel>& model)
    {
        // Goes to the manager directly because pay would build a model of its own, without the
        // share content.
        TLFPayManager::payManager()->gotoPayWith(model, cashier, nullptr);
        settle();
    }
};

TEST_F(PayForAnotherTest, SharesWithTheFetchedPictureOrTheBundleOne)
{
    // A file that cannot be read becomes an empty string and stops the test on the next line,
    // before it can be served as a picture.
    auto picture = FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/sanjiao1@2x.png").value_or("");
    ASSERT_FALSE(picture.empty());
    backEnd.route("GET", picturePath, FakeReply { .contentType = "image/png", .body = picture });
    // The body is 3 << 20 = 3145728 bytes of the letter x, so it is both large and no picture.
    backEnd.route(
        "GET", "/pictures/huge.png", FakeReply { .contentType = "image/png", .body = std::string(3 << 20, 'x') });
    backEnd.route("GET", "/pictures/slow.png",
        FakeReply { .contentType = "image/png", .body = picture, .delayMilliseconds = 4000 });
    auto fetched = UIImage::imageWithData(picture)->size();
    auto bundled = UIImage::imageNamed("weixindaifu.png");
    ASSERT_TRUE(bundled);

    share(shareModel(backEnd.baseURL() + picturePath));
    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }));
    EXPECT_EQ(sharedThumbnailSize().width, fetched.width);
    EXPECT_EQ(WXApi::shared()->calls.back(), "sendReq:https://m.tulo.test/pay/another?orderId=O100 scene 0");
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "分享成功"));

    // None of these addresses yields a picture: one is empty, one is not HTTP and one serves the
    // huge body. The share still has to go out, with the bundle's picture.
    for (auto address :
        { std::string(), std::string("ftp://img.tulo.test/a.png"), backEnd.baseURL() + "/pictures/huge.png" }) {
        SCOPED_TRACE(address);
        share(shareModel(address));
        ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }));
        // The thumbnail is measured in pixels, while a bundle image gives its size in points, so
        // the width is multiplied by the image's scale.
        EXPECT_EQ(sharedThumbnailSize().width, bundled->size().width * bundled->scale());
    }

    // Too slow: the fetch gives up when the clock passes its time-out, long before the picture would come.
    TLFPayManager::payManager()->gotoPayWith(shareModel(backEnd.baseURL() + "/pictures/slow.png"), cashier, nullptr);
    // One turn lets the fetch get under way, so that its time-out is running before the clock is
    // moved.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(WXApi::shared()->sentMessages.empty()) << "the share waits for the picture";
    Clock::advance(TLPayForAnother::thumbnailTimeOutSeconds + 0.5);
    // The picture is held back for 4000 ms, so a share that goes out within this shorter wait
    // cannot be carrying it.
    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }, 2));
    EXPECT_EQ(sharedThumbnailSize().width, bundled->size().width * bundled->scale());
    EXPECT_TRUE(takeHeard().empty());
}

// A link the app is opened with while the picture loads sets the shared engine to another app; the order's link
// still goes to WeChat, with the picture that was fetched (its own pixels, not a blank of its size).
TEST_F(PayForAnotherTest, TheShareGoesToWeChatWithTheFetchedPixelsWhateverWasOpenedMeanwhile)
{
    // The fixture's resetKits does not cover this kit, so requests left by another test would
    // spoil the check that none were sent.
    APOpenAPI::shared()->resetForTesting();
    auto picture = Bitmap(40, 40, RGBA { 200, 30, 30, 255 }).pngData();
    backEnd.route("GET", "/pictures/red.png",
        FakeReply { .contentType = "image/png", .body = picture, .delayMilliseconds = 300 });
    // The reply's delay of 300 ms leaves time to open the other link while the picture is still
    // loading.
    TLFPayManager::payManager()->gotoPayWith(shareModel(backEnd.baseURL() + "/pictures/red.png"), cashier, nullptr);
    NSRunLoop::mainRunLoop().runOnce();
    ASSERT_TRUE(WXApi::shared()->sentMessages.empty());
    TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeAlipay)->canHandleOpenURL("tulo-alipay://x");

    ASSERT_TRUE(TestSupport::runUntil([] { return !WXApi::shared()->sentMessages.empty(); }, 3));
    EXPECT_TRUE(APOpenAPI::shared()->sentRequests.empty());
    auto thumbnail = WXApi::shared()->sentMessages.back()->thumbImage;
    ASSERT_TRUE(thumbnail);
    auto pixels = thumbnail->decodedPixels();
    ASSERT_TRUE(pixels);
    // The middle is read because scaling can blend the edges. The source is 200 red and 30 green,
    // and the limits of 150 and 80 leave room for small changes, while a white pixel would have a
    // green of 255.
    auto middle = pixels->pixel(pixels->width() / 2, pixels->height() / 2);
    EXPECT_GT(middle.red, 150);
    EXPECT_LT(middle.green, 80) << "not a white square";
}

TEST_F(PayForAnotherTest, IncompleteContentSharesNothingAndSaysNothing)
{
    // Each share lacks one thing, first the content and then the link. The empty picture address
    // is not the reason for the silence, as the test above shares without one.
    share(shareModel("", ""));
    auto model = shareModel("");
    model->modelDesk->payForAnotherInfo->payForAnotherUrl.clear();
    share(model);
    EXPECT_TRUE(WXApi::shared()->calls.empty());
    EXPECT_TRUE(takeAlerts().empty());
    EXPECT_FALSE(UIDriver::findByClass(window, "TLToast"));
}

}

// Two quick taps on one pay row: one pay order goes out, whatever becomes of it, and once it has ended the next tap
// pays again.
TEST_F(PayChannelsTest, OnePayOrderPerTapUntilTheFirstHasEnded)
{
    // An accepted pay order ends when the pay app has answered.
    UPPaymentControl::defaultControl()->payScript = { "cancel", "", "", PayKitScript::Delivery::AtOnce };
    // The delay of 100 ms keeps the first request under way while the second tap comes. The
    // endings differ in how the order stops waiting: with an answer from the pay app, a refusal,
    // an expired session or a body that cannot be parsed.
    const std::pair<const char*, FakeReply> endings[] = {
        { "accepted", { .body = payInfo("tn1").dump(), .delayMilliseconds = 100 } },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"订单已关闭"})", .delayMilliseconds = 100 } },
        { "session expired", { .body = R"({"isSessionExpired":"Y"})", .delayMilliseconds = 100 } },
        { "not JSON", { .contentType = "text/html", .body = "<html>", .delayMilliseconds = 100 } },
    };
    auto tap = [this] { TLFPayManager::payManager()->gotoPayWith(payModel("UNIONPAY"), cashier, nullptr); };
    for (const auto& [name, reply] : endings) {
        SCOPED_TRACE(name);
        backEnd.route("POST", payInfoPath, reply);
        auto before = bodiesTo(payInfoPath).size();
        tap();
        tap();
        ASSERT_TRUE(waitForBodies(payInfoPath, before + 1));
        settle();
        EXPECT_EQ(bodiesTo(payInfoPath).size(), before + 1);
        // Taps on every turn, because a tap made before the first order has ended is dropped and
        // nothing announces the end. Once a tap gets through, its own order holds back the ones
        // after it.
        EXPECT_TRUE(TestSupport::runUntil([&] {
            tap();
            return bodiesTo(payInfoPath).size() == before + 2;
        }));
        settle();
        // Clears the alerts of this ending so that they do not pile up over the next.
        takeAlerts();
    }
}

// A person who comes back to the app by hand, the pay app having said nothing, can pay again: the app's return
// frees the pay button, and the answer that comes late is still heard once.
TEST_F(PayChannelsTest, ComingBackWithoutAnAnswerFreesThePayButton)
{
    for (std::string bank : { "UNIONPAY", "ALIPAY" }) {
        SCOPED_TRACE(bank);
        // Both kits get the same script, so the code has to be the success code of the bank under
        // test: 9000 for Alipay and success for UnionPay.
        PayKitScript script { bank == "ALIPAY" ? "9000" : "success", "", "", PayKitScript::Delivery::ThroughReturnURL };
        UPPaymentControl::defaultControl()->payScript = script;
        AlipaySDK::defaultService()->payScript = script;
        routePayInfo(payInfo(Json("tn1")));
        pay(bank);
        auto sent = bodiesTo(payInfoPath).size();
        // This payment is held back, so the wait inside pay runs out and the count stays where it
        // was.
        pay(bank);
        EXPECT_EQ(bodiesTo(payInfoPath).size(), sent) << "the pay app is open";

        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
        pay(bank);
        EXPECT_EQ(bodiesTo(payInfoPath).size(), sent + 1) << "back in the app without an answer";
        auto returnURL = bank == "UNIONPAY" ? UPPaymentControl::defaultControl()->paymentReturnURL()
                                            : AlipaySDK::defaultService()->paymentReturnURL();
        openReturnURL(returnURL);
        settle();
        // The order has been sent to the pay app twice by now, yet the single return URL may give
        // just one line.
        EXPECT_EQ(takeHeard().size(), 1u);
        takeAlerts();
    }
}

// While the pay app is open, a tap on the same pay row starts nothing, however long the app takes; once the app has
// answered (paid, failed or cancelled) the next tap pays again.
TEST_F(PayChannelsTest, NoSecondPaymentWhileThePayAppIsOpen)
{
    const Json weChatKey { { "appId", "wxdemo" }, { "partnerId", "1" }, { "prepayId", "2" }, { "nonceStr", "3" },
        { "timeStamp", "4" }, { "packageValue", "5" }, { "sign", "6" } };
    struct Case {
        const char* bankCode;
        const char* code;
        char outcome; // Paid, failed, cancelled: '0', '1', '2'.
    } cases[] = {
        { "UNIONPAY", "success", '0' },
        { "UNIONPAY", "fail", '1' },
        { "UNIONPAY", "cancel", '2' },
        { "ALIPAY", "9000", '0' },
        { "ALIPAY", "6001", '2' },
        { "WEIXINPAY", "-1", '1' },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.bankCode) + " " + row.code);
        std::string bank = row.bankCode;
        PayKitScript script { row.code, "", "", PayKitScript::Delivery::ThroughReturnURL };
        // Asks the kit again on each call, because a row pays twice and each answer has to belong
        // to the payment open at that time.
        auto returnURL = [&] {
            return bank == "UNIONPAY" ? UPPaymentControl::defaultControl()->paymentReturnURL()
                : bank == "ALIPAY"    ? AlipaySDK::defaultService()->paymentReturnURL()
                                      : WXApi::shared()->paymentReturnURL();
        };
        UPPaymentControl::defaultControl()->payScript = script;
        AlipaySDK::defaultService()->payScript = script;
        WXApi::shared()->payScript = script;
        routePayInfo(payInfo(bank == "WEIXINPAY" ? weChatKey : Json("tn1")));
        pay(bank);
        auto sent = bodiesTo(payInfoPath).size();
        // These taps carry no block, so a line heard later can only have come through the block of
        // the first payment. They go straight to the manager because pay would wait for a request
        // that is not to come.
        TLFPayManager::payManager()->gotoPayWith(payModel(bank), cashier, nullptr);
        TLFPayManager::payManager()->gotoPayWith(payModel(bank), cashier, nullptr);
        settle();
        EXPECT_EQ(bodiesTo(payInfoPath).size(), sent) << "the pay app has not answered";
        EXPECT_TRUE(takeHeard().empty());

        openReturnURL(returnURL());
        settle();
        auto answered = takeHeard();
        ASSERT_EQ(answered.size(), 1u);
        // A logged line begins with the outcome digit, so its first character is enough; the texts
        // differ from channel to channel.
        EXPECT_EQ(answered.front().front(), row.outcome);
        pay(bank);
        EXPECT_EQ(bodiesTo(payInfoPath).size(), sent + 1) << "the pay app has answered";
        // The second payment is answered too. Left open, it could hold back a later row that uses
        // the same bank and order.
        openReturnURL(returnURL());
        settle();
        takeHeard();
        takeAlerts();
    }
}

// A person starts a payment in one pay app, comes back without paying and starts another for the same order: either
// app may then finish. A success from either ends the cashier once, whichever came first; a cancel of the payment
// left behind shows and reports nothing, while the current one's is told as ever.
TEST_F(PayChannelsTest, ASuccessInThePayAppLeftStillEndsTheCashierOnce)
{
    // What the test needs to drive one channel without knowing which it is. The script pointer
    // leads into the shared kit, so writing through it changes what that kit will answer, and the
    // URL is a function because it must be read after the script has been set.
    struct Route {
        const char* bankCode;
        std::array<const char*, 2> codes; // Success, cancel.
        Json key;
        std::function<std::string()> returnURL;
        PayKitScript* script;
    };
    const Route routes[] = {
        { "ALIPAY", { "9000", "6001" }, Json("partner=\"2088\"&out_trade_no=\"O100\""),
            [] { return AlipaySDK::defaultService()->paymentReturnURL(); }, &AlipaySDK::defaultService()->payScript },
        { "WEIXINPAY", { "0", "-2" },
            Json { { "appId", "wxdemo" }, { "partnerId", "1" }, { "prepayId", "wxO100" }, { "nonceStr", "3" },
                { "timeStamp", "4" }, { "packageValue", "5" }, { "sign", "6" } },
            [] { return WXApi::shared()->paymentReturnURL(); }, &WXApi::shared()->payScript },
        { "UNIONPAY", { "success", "cancel" }, Json("201712345678"),
            [] { return UPPaymentControl::defaultControl()->paymentReturnURL(); },
            &UPPaymentControl::defaultControl()->payScript },
    };
    // Writes the script first and only then asks for the return URL. A payment that is already
    // open can so be made to succeed or to be cancelled long after it was started.
    auto answer = [&](const Route& route, bool isSuccess) {
        *route.script = { route.codes[isSuccess ? 0 : 1], "", "", PayKitScript::Delivery::ThroughReturnURL };
        openReturnURL(route.returnURL());
        settle();
    };
    // Reduces the log to its outcome digits: "2 cancel" followed by "0 success" would give "20".
    // It empties the log, so a second call returns only what has been heard since.
    auto outcomes = [&] {
        std::string heardOutcomes;
        for (auto& line : takeHeard())
            heardOutcomes += line.front();
        return heardOutcomes;
    };
    // Three channels make six ordered pairs, and the two flags below give each pair four variants,
    // 24 runs in all. The first of a pair is the payment left behind and the second is the current
    // one.
    for (auto& first : routes) {
        for (auto& second : routes) {
            if (&first == &second)
                continue;
            for (bool isFirstFinishing : { true, false }) {
                for (bool doesOtherCancelFirst : { true, false }) {
                    auto& finisher = isFirstFinishing ? first : second;
                    auto& other = isFirstFinishing ? second : first;
                    SCOPED_TRACE(std::string(first.bankCode) + " then " + second.bankCode + ", " + finisher.bankCode
                        + " pays, " + other.bankCode + (doesOtherCancelFirst ? " cancelled before" : " paid after"));
                    // Every run pays order O100 again, so whatever the kits and the manager
                    // remember of the last run, above all its success, has to go first.
                    resetKits();
                    TLFPayManager::resetForTesting();
                    for (auto* route : { &first, &second }) {
                        *route->script = { route->codes[0], "", "", PayKitScript::Delivery::ThroughReturnURL };
                        routePayInfo(payInfo(route->key));
                        pay(route->bankCode);
                        // Back in the app without an answer.
                        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
                    }
                    ASSERT_TRUE(takeHeard().empty());
                    if (doesOtherCancelFirst) {
                        answer(other, false);
                        // The current payment's cancel is told; the one left behind says nothing.
                        bool isOtherCurrent = &other == &second;
                        EXPECT_EQ(outcomes(), isOtherCurrent ? "2" : "");
                        EXPECT_EQ(takeAlerts().size(), isOtherCurrent ? 1u : 0u);
                    }
                    answer(finisher, true);
                    // One success is expected whether the finisher is the current payment or the
                    // one left behind, and also after the other has been cancelled.
                    EXPECT_EQ(outcomes(), "0");
                    if (!doesOtherCancelFirst)
                        answer(other, true);
                    EXPECT_EQ(outcomes(), "") << "one success ends the cashier once";
                    // A cancel alert from the first step has already been taken, so this looks
                    // only at alerts raised since then.
                    EXPECT_TRUE(takeAlerts().empty());
                }
            }
        }
    }
}

// The current payment's cancel is told with an alert; once the payment left behind in the other pay app succeeds, the
// order is paid and the alert, which says the payment was cancelled, goes with the cashier.
TEST_F(PayChannelsTest, ASuccessTakesAwayTheCancelAlertOfTheOrdersOtherPayment)
{
    AlipaySDK::defaultService()->payScript = { "9000", "", "", PayKitScript::Delivery::ThroughReturnURL };
    routePayInfo(payInfo(Json("partner=\"2088\"&out_trade_no=\"O100\"")));
    pay("ALIPAY");
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    routePayInfo(payInfo(Json { { "appId", "wxdemo" }, { "partnerId", "1" }, { "prepayId", "wxO100" },
        { "nonceStr", "3" }, { "timeStamp", "4" }, { "packageValue", "5" }, { "sign", "6" } }));
    pay("WEIXINPAY");
    // Set after the payment has started, as the kit's answer is not fetched until the return URL
    // is opened.
    WXApi::shared()->payScript = { "-2", "", "", PayKitScript::Delivery::ThroughReturnURL };
    openReturnURL(WXApi::shared()->paymentReturnURL());
    settle();
    // Looks at the alert without takeAlerts, which would remove it. It has to be on screen still,
    // so that the success below is what takes it away.
    ASSERT_EQ(AlertPresenter::shared().visibleAlerts().size(), 1u);
    openReturnURL(AlipaySDK::defaultService()->paymentReturnURL());
    settle();
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
    // This test is about the alert; what the cashier hears in such a case is checked in the test
    // above, so the log is just emptied.
    takeHeard();
}
