/*
 * Drives the QQ, WeChat and Alipay engines through sharing, login and payment, with the platform
 * kits scripted to answer or to stay silent. An operation gets a success and a failure block from
 * an Outcome, and the test then runs TestSupport::runUntil until one of them has filled it. Codes
 * from 16711680 to 16711696 come from the engines' own checks, while small ones such as -2 or 6
 * are passed on from a kit. The kits are shared objects that keep their scripts and records, so
 * the fixture resets them around each test, and within a test later steps see what earlier ones
 * set.
 */
#include "src/ShareModule/APEngine.h"
#include "src/ShareModule/QQEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLShareKitSupport.h"
#include "src/ShareModule/weChatEngine.h"
#include "tests/share/ShareImages.h"

#include "platform/kits/APOpenAPI.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/QQApiInterface.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/TencentOAuth.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What one operation ended in.
struct Outcome {
    std::optional<bool> success;
    long long code { 0 };
    std::string reason;
    Json response;

    // The block holds a bare pointer to this Outcome, so the Outcome has to stay in place until
    // the engine has answered or dropped the block.
    TLFAuthShareCallbacks::Block onSuccess()
    {
        return [this](TLFAuthShareResult& result) { take(result, true); };
    }
    TLFAuthShareCallbacks::Block onFail()
    {
        return [this](TLFAuthShareResult& result) { take(result, false); };
    }
    // False means that neither block ran before the limit of 2 was up; callers assert on it before
    // they dereference success.
    bool wait()
    {
        return TestSupport::runUntil([this] { return success.has_value(); }, 2);
    }

private:
    // Both blocks end here, and fromSuccess records which one was called. It has to agree with the
    // result's own isSuccessed, so a failed result sent to the success block fails the test, as
    // does a second answer.
    void take(TLFAuthShareResult& result, bool fromSuccess)
    {
        EXPECT_FALSE(success.has_value()) << "a second call";
        EXPECT_EQ(result.isSuccessed, fromSuccess);
        success = fromSuccess;
        code = result.intFailCode;
        reason = result.strFailReason;
        response = result.mdicResponse;
    }
};

class ShareEnginesTest : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // The kits are process-wide, so a scripted code, a missing app or a recorded call left by one
    // test would change the next. The engines are not touched here.
    static void reset()
    {
        WXApi::shared()->resetForTesting();
        QQApiInterface::shared()->resetForTesting();
        TencentOAuth::shared()->resetForTesting();
        APOpenAPI::shared()->resetForTesting();
    }

    // Waits for 0.2 at most, since some tests expect no answer at all. In that case success comes
    // back empty and code is still 0, so success has to be checked before code is read as a good
    // result.
    Outcome shareQQ(const Ref<QQBaseObject>& object)
    {
        Outcome outcome;
        QQEngine::shareQQSDKEngine()->shareWithObject(object, outcome.onSuccess(), outcome.onFail());
        TestSupport::runUntil([&] { return outcome.success.has_value(); }, 0.2);
        return outcome;
    }
    Outcome shareWeChat(const Ref<NSObject>& object)
    {
        Outcome outcome;
        weChatEngine::shareWeChatEngine()->shareWithObject(object, outcome.onSuccess(), outcome.onFail());
        TestSupport::runUntil([&] { return outcome.success.has_value(); }, 0.2);
        return outcome;
    }
};

}

TEST_F(ShareEnginesTest, ResultInitialisersAndFrontCodes)
{
    // The form without a response leaves mdicResponse null, while passing a null Json as the
    // response gives an empty object. Code that reads mdicResponse meets both.
    TLFAuthShareResult plain;
    plain.initWithIsSuccessed(false, 5, "x");
    EXPECT_TRUE(plain.mdicResponse.is_null());
    TLFAuthShareResult empty;
    empty.initWithIsSuccessed(true, 0, "", Json());
    EXPECT_EQ(empty.mdicResponse, Json::object());
    Json given { { "code", "a" } };
    TLFAuthShareResult copied;
    copied.initWithIsSuccessed(true, 0, "", given);
    given["code"] = "b";
    EXPECT_EQ(copied.mdicResponse, (Json { { "code", "a" } }));

    const char* reasons[] = { "分享的标题不能为空", "分享的标题太长", "分享的描述为空", "分享的描述太长", "图片太大",
        "缩略图太大", "缩略图不能为空", "分享的文字内容不能为空", "分享的文字内容太长", "分享的URL太长",
        "分享的URL不能为空", "没有安装客户端", "请更新,现有版本不支持API", "授权失败", "发送参数错误",
        "不支持的操作类型", "未知错误" };
    // The table is indexed by code minus 16711680, so its 17 texts must stay in code order:
    // 16711691 gives index 11, the text for a missing client.
    for (long long code = 16711680; code <= 16711696; ++code) {
        EXPECT_EQ(TLFAuthShareResult::failReason(code), reasons[code - 16711680]);
        auto failure = TLFAuthShareResult::failure(code);
        EXPECT_FALSE(failure->isSuccessed);
        EXPECT_EQ(failure->intFailCode, code);
    }
    EXPECT_EQ(TLFAuthShareResult::failReason(16711679), "");
    EXPECT_EQ(TLFAuthShareResult::failReason(16711697), "");
}

TEST_F(ShareEnginesTest, QQContentChecks)
{
    auto page = [](std::optional<std::string> title, std::optional<std::string> desc) {
        return QQObjects::createQQVideoWithQQScene(0, std::string("https://m.tulo.test/1"), title, desc, "");
    };
    auto codeOf = [](const Ref<QQBaseObject>& object) {
        auto failure = object->verifyData();
        return failure ? failure->intFailCode : 0;
    };
    // 43 characters of three UTF-8 bytes each make 129 bytes. The longest title that passes has
    // 127, so this row shows that bytes are counted, not characters.
    std::string chinese43;
    for (int index = 0; index < 43; ++index)
        chinese43 += "途";
    // For a page, an empty description passes but a missing one gives 16711682. For a picture it
    // is the title that differs: nullopt passes and an empty string gives 16711680. A picture of
    // 5242880 bytes (5 × 1024 × 1024) is already too large, and so is a thumbnail of 1048576.
    struct Row {
        Ref<QQBaseObject> object;
        long long code;
    } rows[] = {
        { page(std::string(127, 'a'), ""), 0 },
        { page(std::string(128, 'a'), ""), 16711681 },
        { page(chinese43, ""), 16711681 },
        { page("", ""), 16711680 },
        { page("t", std::nullopt), 16711682 },
        { QQObjects::createQQVideoWithQQScene(0, std::nullopt, std::nullopt, std::string(), std::string()), 0 },
        { QQObjects::createQQVideoWithQQScene(0, std::string(""), std::nullopt, std::string(), std::string()),
            16711680 },
        { QQObjects::createQQVideoWithQQScene(0, std::nullopt, std::nullopt, std::string(5242880, 'x'), ""), 16711684 },
        { QQObjects::createQQVideoWithQQScene(0, std::string(1536, 'a')), 0 },
        { QQObjects::createQQVideoWithQQScene(0, std::string(1537, 'a')), 16711688 },
        { QQObjects::createQQVideoWithQQScene(0, std::nullopt), 0 },
        { QQObjects::createQQVideoWithQQScene(
              0, std::string("https://m.tulo.test/1"), std::string("t"), std::string(""), std::string(1048576, 'x')),
            16711685 },
    };
    for (size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(codeOf(rows[index].object), rows[index].code);
    }
}

TEST_F(ShareEnginesTest, QQSharesGoByScene)
{
    auto& kit = *QQApiInterface::shared();
    // Scene 1 goes to the zone, while 0 and 128 both go to a friend. No return URL is handled
    // here, so the outcomes stay empty.
    for (long long scene : { 1, 0, 128 }) {
        auto outcome = shareQQ(QQObjects::createQQVideoWithQQScene(scene, std::string("hi")));
        EXPECT_FALSE(outcome.success) << "waits for the QQ app";
        EXPECT_EQ(kit.calls.back(), scene == 1 ? "sendReq:zone" : "sendReq:friend");
    }
    auto text = std::dynamic_pointer_cast<QQApiTextObject>(kit.sentRequests.back()->message);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hi");

    // The app's answer through its return URL.
    auto engine = QQEngine::shareQQSDKEngine();
    ASSERT_TRUE(engine->QQAppId);
    // The scheme carries the app id, and the engine claims a URL only with its own, so tencent999
    // is turned down.
    auto returnURL = "tencent" + *engine->QQAppId + "://response_from_qq?source=qq";
    EXPECT_TRUE(engine->canHandleOpenUrl(returnURL));
    EXPECT_FALSE(engine->canHandleOpenUrl("tencent999://response_from_qq"));
    for (auto [result, code, reason] :
        { std::tuple { "0", 0, "" }, std::tuple { "-4", -4, "用户取消" }, std::tuple { "-1", -1, "分享失败" } }) {
        SCOPED_TRACE(result);
        kit.scriptedResult = result;
        Outcome outcome;
        // The share waits in the engine until handleOpenUrl brings the scripted result. The string
        // becomes the numeric code: "-4" arrives as -4 with the text for a cancelled share.
        engine->shareWithObject(
            QQObjects::createQQVideoWithQQScene(0, std::string("hi")), outcome.onSuccess(), outcome.onFail());
        EXPECT_TRUE(engine->handleOpenUrl(returnURL));
        ASSERT_TRUE(outcome.wait());
        EXPECT_EQ(*outcome.success, code == 0);
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.reason, reason);
    }
}

TEST_F(ShareEnginesTest, QQSendCodesAndMissingApp)
{
    auto& kit = *QQApiInterface::shared();
    struct Row {
        int sendCode;
        const char* reason;
    } rows[] = { { -1, "发送失败" }, { 1, "没有安装客户端" }, { 2, "请更新,现有版本不支持API" }, { 3, "发送参数错误" },
        { 5, "发送参数错误" }, { 6, "App未注册" }, { 7, "其他错误" } };
    // A send code other than 0 ends the share without a return URL, and the kit's code is reported
    // as it is, not one from the 16711680 range. 3 and 5 share one text.
    for (auto& row : rows) {
        SCOPED_TRACE(row.sendCode);
        kit.scriptedSendCode = row.sendCode;
        auto outcome = shareQQ(QQObjects::createQQVideoWithQQScene(0, std::string("hi")));
        ASSERT_TRUE(outcome.success.has_value());
        EXPECT_EQ(outcome.code, row.sendCode);
        EXPECT_EQ(outcome.reason, row.reason);
    }
    // From here the kit accepts requests again, so the refusals below come from the engine's own
    // checks. Clearing the record lets the last line prove that none of the three shares was sent.
    kit.scriptedSendCode = 0;
    kit.sentRequests.clear();
    auto tooLong = shareQQ(QQObjects::createQQVideoWithQQScene(0, std::string(1537, 'a')));
    EXPECT_EQ(tooLong.code, 16711688);
    kit.supportsAPI = false;
    EXPECT_EQ(shareQQ(QQObjects::createQQVideoWithQQScene(0, std::string("hi"))).code, 16711692);
    // supportsAPI is still false here, yet the code is 16711691: a missing app is reported ahead
    // of an outdated one.
    kit.isInstalled = false;
    EXPECT_EQ(shareQQ(QQObjects::createQQVideoWithQQScene(0, std::string("hi"))).code, 16711691);
    EXPECT_TRUE(kit.sentRequests.empty());
}

TEST_F(ShareEnginesTest, QQLoginAnswersTheUserWithTheLogin)
{
    Outcome outcome;
    QQEngine::shareQQSDKEngine()->authWithSuccessCallBack(outcome.onSuccess(), outcome.onFail());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(*outcome.success);
    for (auto key : { "nickname", "accessToken", "expirationDate", "openId" })
        EXPECT_TRUE(outcome.response.contains(key)) << key;
    EXPECT_EQ(TencentOAuth::shared()->calls.back(), "authorize:get_info,get_user_info,get_simple_userinfo,add_share");

    // An answer with an empty token does not count as a login: it gives 16711693 although the kit
    // did answer.
    TencentOAuth::shared()->scriptedAnswer["accessToken"] = "";
    Outcome noToken;
    QQEngine::shareQQSDKEngine()->authWithSuccessCallBack(noToken.onSuccess(), noToken.onFail());
    ASSERT_TRUE(noToken.wait());
    EXPECT_EQ(noToken.code, 16711693);
    EXPECT_EQ(noToken.reason, "授权失败");
}

TEST_F(ShareEnginesTest, WeChatThumbnailsAndContentChecks)
{
    auto page = [](const std::string& thumb) {
        auto object = std::make_shared<weChatHtmlObject>();
        object->initWithScene(0);
        object->title = "t";
        object->desc = "d";
        object->thumbData = thumb;
        object->webPageUrl = "https://m.tulo.test/1";
        return object;
    };
    // The raw pixels are 400 × 60 × 3 = 72000 bytes and noise hardly compresses, so the PNG passes
    // the 32768 limit. The assertion guards that premise: with a smaller file there would be
    // nothing to shrink.
    auto large = sharePNG(400, 60, true);
    ASSERT_GE(large.size(), 32768u);
    auto shrunk = page(large)->getThumbData();
    EXPECT_LT(shrunk.size(), 32768u);
    EXPECT_LE(shareImageWidth(shrunk), 200);
    EXPECT_GT(shareImageWidth(shrunk), 0);
    EXPECT_FALSE(page(large)->verifyData());
    auto small = sharePNG(20, 20, false);
    EXPECT_EQ(page(small)->getThumbData(), small) << "small thumbnails go as they are";

    auto codeOf = [](const Ref<weChatBaseObject>& object) {
        auto failure = object->verifyData();
        return failure ? failure->intFailCode : 0;
    };
    // Even at quality 0.5 a tall noisy picture stays too large.
    EXPECT_EQ(codeOf(page(sharePNG(200, 600, true))), 16711685);
    // An empty thumbnail gets the too-large code here, not 16711686 as in the Alipay engine.
    EXPECT_EQ(codeOf(page("")), 16711685);
    auto noDescription = page(small);
    noDescription->desc = std::nullopt;
    EXPECT_EQ(codeOf(noDescription), 16711682);
    auto image = std::make_shared<weChatImageObject>();
    image->thumbData = small;
    EXPECT_EQ(codeOf(image), 0) << "an image needs no description";
    auto text = [](std::optional<std::string> words) {
        auto object = std::make_shared<weChatTextObject>();
        object->contentText = words;
        return object;
    };
    // 512 bytes of text pass and 513 do not, against 1536 for a QQ text.
    EXPECT_EQ(codeOf(text(std::string(512, 'a'))), 0);
    EXPECT_EQ(codeOf(text(std::string(513, 'a'))), 16711688);
    EXPECT_EQ(codeOf(text(std::string())), 16711687);
    auto longLink = page(small);
    longLink->webPageUrl = std::string(10240, 'a');
    EXPECT_EQ(longLink->verifyData()->strFailReason, "分享的URL太长");

    // The object's own scene: only 1 and 2 mean the moments and the favourites.
    auto moments = text(std::string("x"));
    moments->initWithScene(17);
    auto outcome = shareWeChat(moments);
    ASSERT_FALSE(WXApi::shared()->sentMessages.empty());
    EXPECT_EQ(WXApi::shared()->sentMessages.back()->scene, 0);
    EXPECT_TRUE(WXApi::shared()->sentMessages.back()->bText);
    ASSERT_TRUE(outcome.success.has_value() || outcome.wait());

    shareWeChat(page(large));
    auto message = WXApi::shared()->sentMessages.back()->message;
    ASSERT_TRUE(message);
    // The kit must receive what getThumbData returned, not the original bytes set in thumbData.
    EXPECT_EQ(message->thumbData, shrunk);
    auto link = std::dynamic_pointer_cast<WXWebpageObject>(message->mediaObject);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->webpageUrl, "https://m.tulo.test/1");
}

TEST_F(ShareEnginesTest, WeChatAnswersAndErrorTexts)
{
    auto engine = weChatEngine::shareWeChatEngine();
    auto text = std::make_shared<weChatTextObject>();
    text->contentText = "hi";
    struct Row {
        int code;
        const char* given;
        const char* reason;
    } rows[] = { { 0, "", "" }, { -1, "x", "普通错误类型" }, { -2, "x", "用户取消" }, { -3, "x", "发送失败" },
        { -4, "x", "授权失败" }, { -5, "x", "微信不支持" }, { -6, "其他", "其他" } };
    // For -1 to -5 the engine's own text replaces the given "x". -6 has no text of its own, so the
    // kit's words are passed on. Success leaves the reason empty and the response an empty object.
    for (auto& row : rows) {
        SCOPED_TRACE(row.code);
        WXApi::shared()->scriptedMessageErrCode = row.code;
        WXApi::shared()->scriptedMessageErrStr = row.given;
        auto outcome = shareWeChat(text);
        ASSERT_TRUE(outcome.success.has_value() || outcome.wait());
        EXPECT_EQ(*outcome.success, row.code == 0);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.reason, row.reason);
        if (row.code == 0) {
            EXPECT_EQ(outcome.response, Json::object());
        }
    }
    WXApi::shared()->isInstalled = false;
    EXPECT_EQ(shareWeChat(text).code, 16711691);
    // The app still counts as missing, so 16711694 shows that a null object is caught before the
    // installation check.
    EXPECT_EQ(shareWeChat(nullptr).code, 16711694);
}

TEST_F(ShareEnginesTest, WeChatPayChecksItsFieldsAndItsTimeStamp)
{
    auto payment = [](std::optional<std::string> sign, std::optional<std::string> timeStamp) {
        auto object = std::make_shared<weChatPayObject>();
        object->strOpenID = "wxdemo";
        object->strPartnerId = "p";
        object->strPrepayId = "wx1";
        object->strNonceStr = "n";
        object->strTimeStamp = timeStamp;
        object->strPackage = "Sign=WXPay";
        object->strSign = sign;
        return object;
    };
    auto engine = weChatEngine::shareWeChatEngine();
    Outcome unsigned_;
    engine->payWithObject(payment(std::nullopt, "1"), unsigned_.onSuccess(), unsigned_.onFail());
    ASSERT_TRUE(unsigned_.wait());
    EXPECT_EQ(unsigned_.code, 16711694);
    EXPECT_EQ(unsigned_.reason, "发送参数错误");
    EXPECT_TRUE(WXApi::shared()->sentPayments.empty());

    WXApi::shared()->payScript = { "0", "", "", PayKitScript::Delivery::AtOnce };
    // A time stamp that is not a number does not stop the payment. "soon" goes out as 0 and still
    // succeeds, while "1700000000" goes out as that number.
    for (auto [stamp, value] : { std::pair { "1700000000", 1700000000u }, std::pair { "soon", 0u } }) {
        Outcome outcome;
        engine->payWithObject(payment("s", stamp), outcome.onSuccess(), outcome.onFail());
        ASSERT_TRUE(outcome.wait());
        EXPECT_TRUE(*outcome.success);
        EXPECT_EQ(WXApi::shared()->sentPayments.back()->timeStamp, value);
    }
}

// A share's answer that comes while a payment waits does not complete the payment, nor the other way round.
TEST_F(ShareEnginesTest, WeChatOperationsCompleteOnlyOnTheirOwnAnswer)
{
    auto engine = weChatEngine::shareWeChatEngine();
    auto payment = std::make_shared<weChatPayObject>();
    payment->strOpenID = payment->strPartnerId = payment->strPrepayId = payment->strNonceStr = "x";
    payment->strTimeStamp = "1";
    payment->strPackage = payment->strSign = "x";
    // With this delivery the payment stays open after payWithObject, which leaves room to feed
    // answers to onResp by hand.
    WXApi::shared()->payScript = { "0", "", "", PayKitScript::Delivery::ThroughReturnURL };
    Outcome paid;
    engine->payWithObject(payment, paid.onSuccess(), paid.onFail());
    SendMessageToWXResp lateShare;
    engine->onResp(lateShare);
    SendAuthResp lateLogin;
    engine->onResp(lateLogin);
    EXPECT_FALSE(TestSupport::runUntil([&] { return paid.success.has_value(); }, 0.2));
    PayResp answer;
    answer.errCode = -2;
    engine->onResp(answer);
    ASSERT_TRUE(paid.wait());
    EXPECT_EQ(paid.code, -2);
    EXPECT_EQ(paid.reason, "用户取消");

    // An answer of no known kind fails the waiting operation.
    Outcome paidAgain;
    engine->payWithObject(payment, paidAgain.onSuccess(), paidAgain.onFail());
    // A bare BaseResp cannot be matched with another operation, so the payment ends with 16711696
    // instead of waiting on.
    engine->onResp(BaseResp());
    ASSERT_TRUE(paidAgain.wait());
    EXPECT_EQ(paidAgain.code, 16711696);
}

TEST_F(ShareEnginesTest, WeChatLoginAnswersTheCodeOfItsOwnState)
{
    auto engine = weChatEngine::shareWeChatEngine();
    Outcome login;
    engine->authWithSuccessCallBack(login.onSuccess(), login.onFail());
    ASSERT_TRUE(login.wait());
    ASSERT_TRUE(*login.success);
    EXPECT_EQ(login.response, (Json { { "code", "demo-wechat-code" } }));
    EXPECT_EQ(WXApi::shared()->calls.back(), "sendAuthReq:snsapi_message,snsapi_userinfo,snsapi_friend,snsapi_contact");

    // The scripted state differs from the one sent with the request, so the code that comes with
    // it must not be handed on as a login.
    WXApi::shared()->scriptedState = "Pxqr5081";
    Outcome forged;
    engine->authWithSuccessCallBack(forged.onSuccess(), forged.onFail());
    ASSERT_TRUE(forged.wait());
    EXPECT_EQ(forged.code, 16711693);
    EXPECT_EQ(forged.reason, "授权失败");

    // Dropping the scripted state leaves the missing code as the only cause of the next failure.
    // That one reports -4, while the mismatch above gave 16711693; the text is the same for both.
    WXApi::shared()->scriptedState.reset();
    WXApi::shared()->scriptedCode = std::nullopt;
    Outcome refused;
    engine->authWithSuccessCallBack(refused.onSuccess(), refused.onFail());
    ASSERT_TRUE(refused.wait());
    EXPECT_EQ(refused.code, -4);
    EXPECT_EQ(refused.reason, "授权失败");
}

TEST_F(ShareEnginesTest, AlipayChecksAndItsReturnURL)
{
    auto engine = APEngine::shareAPSDKEngine();
    // Comes back with success empty when the checks pass, as no answer arrives until the return
    // URL is handled.
    auto share = [&](std::optional<std::string> desc, std::string thumb) {
        Outcome outcome;
        engine->shareWithObject(APUrlObject::createApWebObjectWithWepageUrl(
                                    std::string("https://m.tulo.test/1"), std::string("t"), desc, thumb, ""),
            outcome.onSuccess(), outcome.onFail());
        TestSupport::runUntil([&] { return outcome.success.has_value(); }, 0.2);
        return outcome;
    };
    // An empty description is refused here, unlike in the QQ page check, and an empty thumbnail
    // has a code of its own.
    EXPECT_EQ(share(std::string(), "png").code, 16711682);
    EXPECT_EQ(share(std::string("d"), "").code, 16711686);
    EXPECT_EQ(share(std::string("d"), "").reason, "缩略图不能为空");
    EXPECT_TRUE(APOpenAPI::shared()->sentRequests.empty());

    ASSERT_TRUE(engine->strAPAppId);
    EXPECT_EQ(APOpenAPI::shared()->registeredAppId, *engine->strAPAppId);
    // The scheme must be ap followed directly by the app id: another prefix or an extra digit
    // before the id is turned down.
    auto returnURL = "ap" + *engine->strAPAppId + "://platformapi/shareService";
    EXPECT_TRUE(engine->canHandleOpenUrl(returnURL));
    EXPECT_FALSE(engine->canHandleOpenUrl("xp" + *engine->strAPAppId + "://platformapi/shareService"));
    EXPECT_FALSE(engine->canHandleOpenUrl("ap1" + *engine->strAPAppId));

    auto waiting = share(std::string("d"), "png");
    EXPECT_FALSE(waiting.success.has_value());
    Outcome answered;
    // This share takes the place of the one still unanswered, so the return URL completes only
    // this one, with an empty object as its response.
    engine->shareWithObject(APUrlObject::createApWebObjectWithWepageUrl(
                                std::string("https://m.tulo.test/1"), std::string("t"), std::string("d"), "png", ""),
        answered.onSuccess(), answered.onFail());
    EXPECT_TRUE(engine->handleOpenUrl(returnURL));
    ASSERT_TRUE(answered.wait());
    EXPECT_TRUE(*answered.success);
    EXPECT_EQ(answered.response, Json::object());
    EXPECT_FALSE(waiting.success.has_value()) << "replaced blocks are never called";
}
