/*
 * Tests the coupon activation form: the checks on its three entries, the request and tracking it
 * sends, refusals, and filling it from a scanned code. Most tests open the page with open(), fill
 * the fields with enter() and call submit(), then read the last request or the field texts. The
 * calling flow, typeController, must be set before the page is shown and affects only the tracking
 * names checked here.
 */
#include "src/account/coupons/TLFActivateTicketVC.h"

#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/account/coupons/CouponTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/CodePictures.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* activationPath = "/mobile/profile/activateCoupon.jsp";
constexpr const char* captchaPath = "/mobile/profile/pictureCheckCode.jsp";

class CouponActivationTest : public CouponTest {
protected:
    void SetUp() override
    {
        CouponTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        // The photoUrl in the reply is requested with "/mobile" in front of it, hence the second
        // route. That answer is no picture, so these tests also show that the form works when the
        // captcha cannot be drawn.
        backEnd.route("POST", captchaPath, CentreTests::success({ { "photoUrl", "/profile/captcha.png" } }));
        backEnd.route("GET", "/mobile/profile/captcha.png", FakeReply { .body = "not a picture" });
    }

    void open(long type = 4)
    {
        activation = std::make_shared<TLFActivateTicketVC>();
        activation->typeController = type;
        show(activation);
        settle(1);
    }

    // Writes all three entries at once, so an empty argument clears a field. Call open() first, as
    // there is no form before it.
    void enter(const std::string& number, const std::string& code, const std::string& captcha)
    {
        activation->textfID->setText(number);
        activation->textfActivateNum->setText(code);
        activation->textfConfirmNum->setText(captcha);
    }

    Ref<TLFActivateTicketVC> activation;
};

}

TEST(TLFActivateTicketVC, TheEntriesAreCheckedInOrderAsTyped)
{
    struct Row {
        const char* number;
        const char* code;
        const char* captcha;
        const char* fault;
    };
    // The number is checked first, then the activation code, then the captcha, and the first fault
    // is returned; an empty result means there is none. The number may hold only letters and
    // digits and is not trimmed, so " A1" is refused. A single space does count as a code, which
    // is why that row complains about the captcha.
    const Row rows[] = {
        { "", "", "", "请输入编号" },
        { " A1", "c", "1", "请输入正确的编号" },
        { "A1 ", "c", "1", "请输入正确的编号" },
        { "A-1", "c", "1", "请输入正确的编号" },
        { "编号1", "c", "1", "请输入正确的编号" },
        { "A1", "", "1", "请输入激活码" },
        { "A1", " ", "", "请输入验证码" },
        { "A1b2", "c", "1", "" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(TLFActivateTicketVC::submitFault(row.number, row.code, row.captcha), row.fault);
    }
}

TEST_F(CouponActivationTest, SendsTrimmedValuesAndTracksByTheCallingFlow)
{
    backEnd.route("POST", activationPath, CentreTests::success({ { "ticketAmount", "20" }, { "ticketName", "蓝券" } }));
    struct Row {
        long type;
        std::string action;
        std::string eVar39;
    };
    // The flow picks the action name and the start of eVar39, followed by number, ampersand and
    // trimmed code: "AB12" and " 8F3K \n" give "AB12&8F3K". Type 7 has no names, so the action is
    // empty and eVar39 starts with the colon.
    const Row rows[] = {
        { 0, "购物流程:普通流程:填写订单:激活优惠券", "普通填写订单:优惠券:激活优惠券:AB12&8F3K" },
        { 4, "我的途洛:优惠券:激活优惠券", "优惠券:激活优惠券:AB12&8F3K" },
        { 7, "", ":AB12&8F3K" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.type);
        RecordingAnalyticsKit::shared().resetForTesting();
        open(row.type);
        enter("AB12", " 8F3K \n", " 7364 ");
        activation->submit();
        settle(1);
        EXPECT_EQ(backEnd.lastBodyTo(activationPath),
            (Json { { "activeCode", "8F3K" }, { "captcha", "7364" }, { "couponNo", "AB12" } }));
        EXPECT_TRUE(shows("激活优惠券成功！"));
        // Put together from the reply: ticketAmount 20, then 元, then ticketName 蓝券.
        EXPECT_TRUE(shows("您成功激活一张20元蓝券，请至我的优惠券查看优惠券详情。"));
        std::vector<std::string> tracked;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            // Other recorded calls are left out; exactly one action with eVar39 may remain for
            // each activation.
            if (call.kind == AnalyticsCallKind::TrackAction && call.data.count("eVar39"))
                tracked.push_back(call.name + " " + call.data.at("eVar39"));
        }
        EXPECT_EQ(tracked, std::vector<std::string> { row.action + " " + row.eVar39 });
        settle(3);
    }
}

TEST_F(CouponActivationTest, ARefusalKeepsTheEntriesAndRenewsTheCaptcha)
{
    backEnd.route("POST", activationPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"激活码错误"})" });
    open();
    // Opening the page asks for captchas as well, so the refusal is measured as one more than this
    // count.
    auto captchas = backEnd.requestsTo(captchaPath).size();
    enter("AB12", "X", "1");
    activation->submit();
    settle(1);
    EXPECT_EQ(backEnd.requestsTo(captchaPath).size(), captchas + 1);
    EXPECT_EQ(activation->textfID->text(), "AB12");
    EXPECT_EQ(activation->textfActivateNum->text(), "X");
}

TEST_F(CouponActivationTest, AScannedCouponFillsTheFields)
{
    open();
    auto key = TLBCommonCrypto::keyOfQRS();
    // The activation code in a scanned link is encrypted, so the test makes one with the page's
    // own key. The result is hex text, which fits into the link unescaped.
    auto code = TLBCommonCrypto::desEncrypt("8F3K2P", key, key, TLBCommonCrypto::KeySize::DES,
        TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Text);
    ASSERT_TRUE(code);
    struct Row {
        std::optional<std::string> scanned;
        std::string number;
        std::string activationCode;
    };
    // Only links with type=1 are taken apart. This one goes into the number field whole, as plain
    // text does, and the activation code stays as it was.
    auto otherType = "youhuiquqn://?type=2&id=TL7&jihuoma=" + *code;
    const Row rows[] = {
        { "youhuiquqn://?type=1&id=TL9&jihuoma=" + *code, "TL9", "8F3K2P" },
        // A code that does not decrypt leaves the field empty.
        { "youhuiquqn://?type=1&id=TL8&jihuoma=ZZ", "TL8", "" },
        { otherType, otherType, "kept" },
        { "plain-code", "plain-code", "kept" },
        // A cancelled scan changes nothing.
        { std::nullopt, "kept", "kept" },
        { "", "kept", "kept" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.scanned.value_or("nil"));
        // Filled again for each row, so that a field left alone ("kept") can be told from one that
        // was cleared ("").
        enter("kept", "kept", "");
        activation->creditsScannerWithCode(row.scanned);
        EXPECT_EQ(activation->textfID->text(), row.number);
        EXPECT_EQ(activation->textfActivateNum->text(), row.activationCode);
    }
}

TEST_F(CouponActivationTest, TheScannerNeedsTheCameraAndReturnsItsCodeASecondLater)
{
    open();
    // Without the permission the scanner does not open, and an alert says where to grant it.
    DeviceProfile::shared().cameraPermission = PermissionState::Denied;
    activation->btnScanClick(*activation->btnScan);
    settle();
    EXPECT_EQ(alert(), "请在iPhone的“设置-隐私-相机”选项中，允许途洛在线访问您的相机。 [确定]");
    AlertPresenter::shared().resetForTesting();

    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    activation->btnScanClick(*activation->btnScan);
    settle(1);
    auto scanner = std::dynamic_pointer_cast<TLCreditsScannerViewController>(navigation->topViewController());
    ASSERT_TRUE(scanner);
    // Hands a drawn QR code straight to the reader in place of a camera frame.
    scanner->viewReader_->handleFrame(CodePictures::qrCode("TL5"));
    // After half a second the code has not arrived yet. After one and a half the field is filled
    // and the form is on top again.
    settle(0.5);
    EXPECT_EQ(activation->textfID->text(), "");
    settle(1);
    EXPECT_EQ(activation->textfID->text(), "TL5");
    EXPECT_EQ(navigation->topViewController(), activation);
    // The device profile is shared by all tests, so the permission is put back.
    DeviceProfile::shared().cameraPermission = PermissionState::NotDetermined;
}

// While an activation is on its way, a second "提交" sends nothing; a refusal frees the form, which asks again.
TEST_F(CouponActivationTest, ASecondSubmitWhileTheFirstIsOnItsWaySendsNothing)
{
    // A held reply keeps the request open until it is released, which gives the second submit its
    // moment.
    backEnd.route("POST", activationPath,
        FakeReply { .body = Json { { "isSuccess", "N" }, { "errorMessage", "激活码错误" } }.dump(), .isHeld = true });
    open();
    enter("AB12", "8F3K", "7364");
    activation->submit();
    // Waits until the first request has really arrived; otherwise the second submit would not meet
    // an activation under way.
    ASSERT_TRUE(AccountTest::waitFor([&] { return backEnd.requestsTo(activationPath).size() == 1; }));
    activation->submit();
    // Released on both servers, so the test need not know which of them took the request.
    backEnd.plain.releaseHeldReplies();
    backEnd.secure.releaseHeldReplies();
    settle(1);
    EXPECT_EQ(backEnd.requestsTo(activationPath).size(), 1u);
    // The refusal has let go of the guard; if it stayed held, the submit below would send nothing.
    EXPECT_FALSE(activation->activationGuard.isHeld());
    enter("AB12", "8F3K", "7364");
    activation->submit();
    EXPECT_TRUE(AccountTest::waitFor([&] { return backEnd.requestsTo(activationPath).size() == 2; }));
    // The route still holds its replies, so the second one is released too and can finish before
    // the test ends.
    backEnd.plain.releaseHeldReplies();
    backEnd.secure.releaseHeldReplies();
    settle(1);
}
