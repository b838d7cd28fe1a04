/*
 * Drives the password recovery screen as a user would, by typing, tapping and moving a test clock,
 * against a fake back end that records requests. The path runs from the account check, which sends
 * the code, through the code check to the submit, which first asks for a key to sign with. Values
 * from earlier replies, such as the login name and the token, are carried into later requests, so
 * the steps must run in this order. Tests set their own replies after SetUp, which replaces the
 * default for that path.
 */
#include "src/account/TLForgetPasswordViewController.h"

#include "src/account/StepView.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* recoveryCheckUserPath = "/mobile/profile/pwdreset/checkUserName.jsp";
constexpr const char* recoveryVerifyPath = "/mobile/profile/pwdreset/validateVerifyCode.jsp";
constexpr const char* recoveryKeyPath = "/mobile/supplement/encryptKey.jsp";
constexpr const char* recoverySubmitPath = "/mobile/profile/pwdreset/findBackPassword.jsp";
constexpr const char* recoveryPicturePath = "/mobile/profile/pictureCheckCode.jsp";

FakeReply recoveryReply(const std::string& body) { return FakeReply { .body = body }; }

// Every test starts on step 0 of a new screen, with a back end that accepts the account check and
// the code check. There is no default reply for the submit, so a test that reaches it sets its
// own.
class TLForgetPasswordViewControllerTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // The spaces around the mobile number are deliberate: the screen has to trim them before
        // it shows, stores or sends the number.
        backEnd.route("POST", recoveryCheckUserPath,
            recoveryReply(
                R"({"isSuccess":"Y","loginName":"anna","mobile":" 13800001234 ","successMessage":"已发送"})"));
        backEnd.route("POST", recoveryVerifyPath, recoveryReply(R"({"isSuccess":"Y","token":"t-9"})"));
        backEnd.route("POST", recoveryKeyPath, recoveryReply(R"({"isSuccess":"Y","key":"k7Q2x9"})"));
        backEnd.route(
            "POST", recoveryPicturePath, recoveryReply(R"({"isSuccess":"Y","photoUrl":"/pictures/code.png"})"));
        // The picture is served for both methods, so the tests don't depend on which one the image
        // loader uses.
        for (auto* method : { "GET", "POST" })
            backEnd.route(method, "/mobile/pictures/code.png", FakeReply { .contentType = "image/png", .body = "png" });
        home = std::make_shared<UIViewController>();
        recovery = std::make_shared<TLForgetPasswordViewController>();
        // The recovery screen sits above home, so that a pop after a successful reset has a screen
        // to return to.
        navigation = AccountScreens::showInNavigation(window, { home, recovery });
    }

    // ASSERT leaves only this helper, not the test that called it: after a failed entry the test
    // is marked as failed but runs on.
    void type(const Ref<UIView>& field, const std::string& text) { ASSERT_TRUE(UIDriver::typeText(field, text).ok()); }
    void tap(const Ref<UIView>& view)
    {
        auto tapped = UIDriver::tap(view);
        ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    }
    void tapTag(long tag) { tap(UIDriver::findByTag(window, tag)); }

    // Types the phone, taps the code button and lets the toasts go.
    void requestCode(const std::string& phone = "13800001234")
    {
        type(recovery->phoneNumberTextField, phone);
        AccountScreens::settle();
        tap(recovery->countDownBtn->countDown);
    }

    // Leaves the screen on step 1, holding the login name "anna" and the token "t-9" that the
    // submit sends later. It needs the account check and code check routes to accept.
    void passStepOne()
    {
        requestCode();
        Clock::advance(3);
        type(recovery->captchaTextField, "246810");
        tapTag(TLForgetPasswordViewController::nextButtonTag);
        Clock::advance(1);
    }

    AccountBackEnd backEnd;
    Ref<UIViewController> home;
    Ref<TLForgetPasswordViewController> recovery;
    Ref<UINavigationController> navigation;
};

TEST_F(TLForgetPasswordViewControllerTest, TypingRulesOfThePhoneAndTheCode)
{
    auto phone = recovery->phoneNumberTextField;
    ASSERT_TRUE(UIDriver::paste(phone, "+86 138 0000 1234").ok());
    EXPECT_EQ(phone->text(), "13800001234") << "a number pasted as a card writes it";
    phone->setText("");
    // Ten digits go in first and the eleventh by itself, because the number is judged when it
    // reaches full length. A twelfth digit is then refused and the text stays as it was.
    type(phone, "2380000123");
    type(phone, "4");
    // The eleventh digit is kept even when the number does not start with 1.
    EXPECT_EQ(phone->text(), "23800001234");
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的手机号码"));
    type(phone, "5");
    EXPECT_EQ(phone->text(), "23800001234");
    // The button checks the number again for itself, and a wrong number never reaches the back
    // end.
    tap(recovery->countDownBtn->countDown);
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的手机号"));
    EXPECT_TRUE(backEnd.requestsTo(recoveryCheckUserPath).empty());

    // Seven digits are cut to the six that a code can hold.
    type(recovery->captchaTextField, "1234567");
    EXPECT_EQ(recovery->captchaTextField->text(), "123456");
}

TEST_F(TLForgetPasswordViewControllerTest, AnE003BringsThePictureRowAndTheNextTrySendsTheCaptcha)
{
    // The fail code E003 is what opens the picture row. No code has been sent at this point, so
    // the phone field has to stay open for editing.
    backEnd.route("POST", recoveryCheckUserPath,
        recoveryReply(R"({"isSuccess":"N","failReason":"请输入图片验证码","failCode":"E003"})"));
    EXPECT_TRUE(recovery->textfImgCode->superview()->isHidden());
    requestCode();
    EXPECT_TRUE(recovery->isShowImgCode);
    EXPECT_FALSE(recovery->textfImgCode->superview()->isHidden());
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入图片验证码"));
    EXPECT_TRUE(recovery->phoneNumberTextField->userInteractionEnabled);
    EXPECT_TRUE(waitFor([&] { return !backEnd.requestsTo("/mobile/pictures/code.png").empty(); }));
    AccountScreens::settle();

    // The picture text is asked for before the account check goes again.
    Clock::advance(3);
    tap(recovery->countDownBtn->countDown);
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入验证码"));
    // Still the one request from before: the empty picture field stopped the second try on the
    // screen itself.
    EXPECT_EQ(backEnd.requestsTo(recoveryCheckUserPath).size(), 1u);
    // Spaces are dropped wherever they stand, so " 73 64" is sent as "7364".
    type(recovery->textfImgCode, " 73 64");
    Clock::advance(3);
    tap(recovery->countDownBtn->countDown);
    auto body = backEnd.lastBodyTo(recoveryCheckUserPath);
    EXPECT_EQ(body.value("captcha", ""), "7364");
    EXPECT_EQ(body.value("loginName", ""), "13800001234");
    EXPECT_EQ(body.value("userType", 0), 2);
}

TEST_F(TLForgetPasswordViewControllerTest, AnAccountCheckRefusedWithoutWordsSaysTheServerFailed)
{
    // Without a failReason the screen has to supply its own text. The second check below makes
    // sure that the missing reason isn't shown as a blank toast as well.
    backEnd.route("POST", recoveryCheckUserPath, recoveryReply(R"({"isSuccess":"N"})"));
    requestCode();
    AccountScreens::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "服务器开小差儿了，请稍后再试"));
    EXPECT_FALSE(AccountScreens::hasToast(window, "")) << "no empty toast";
}

TEST_F(TLForgetPasswordViewControllerTest, TheCodeStepLocksThePhoneAndMovesOnWithTheMaskedNumber)
{
    // "下一步" before the code button.
    type(recovery->phoneNumberTextField, "13800001234");
    tapTag(TLForgetPasswordViewController::nextButtonTag);
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入验证码"));

    Clock::advance(3);
    tap(recovery->countDownBtn->countDown);
    // The login name comes from the reply, not from the field, where a phone number was typed.
    // Later requests send this name.
    EXPECT_EQ(recovery->backLoginName, "anna");
    EXPECT_EQ(recovery->backPhoneNum, "13800001234");
    // Once a code has gone out the number is locked, so the code that is typed next belongs to the
    // number on the screen.
    EXPECT_FALSE(recovery->phoneNumberTextField->userInteractionEnabled);
    EXPECT_FALSE(recovery->labCountDownInfo->isHidden());
    EXPECT_TRUE(recovery->countDownBtn->isCounting());

    Clock::advance(3);
    type(recovery->captchaTextField, "246810");
    tapTag(TLForgetPasswordViewController::nextButtonTag);
    EXPECT_EQ(backEnd.lastBodyTo(recoveryVerifyPath),
        (Json { { "loginName", "anna" }, { "mobile", "13800001234" }, { "verifyCode", "246810" } }));
    EXPECT_EQ(recovery->step, 1);
    EXPECT_EQ(recovery->stepView->currentStep, 1);
    // The first three and the last four digits stay and the middle four are masked: 13800001234
    // becomes 138****1234.
    EXPECT_EQ(recovery->phoneLbl->text(), "138****1234");
    EXPECT_EQ(recovery->captchaTextField->text(), "");
    Clock::advance(1.5);
    EXPECT_TRUE(UIDriver::findByText(recovery->countDownBtn, "重新获取"));

    // Back goes to step 0 with empty password fields.
    type(recovery->aNewPasswordTextField, "abc");
    // Called directly with a button as the sender. On step 1 it goes back one step inside the same
    // screen instead of leaving it.
    recovery->btnClickBack(*recovery->countDownBtn);
    EXPECT_EQ(recovery->step, 0);
    EXPECT_EQ(recovery->aNewPasswordTextField->text(), "");
}

TEST_F(TLForgetPasswordViewControllerTest, TheSubmitSignsWithAFreshKeyForgetsTheCookiesAndPops)
{
    backEnd.route("POST", recoverySubmitPath, recoveryReply(R"({"isSuccess":"Y"})"));
    passStepOne();
    // The cookie is planted so that the empty jar checked at the end proves something; without it
    // the jar could have been empty all along.
    auto cookie = NSHTTPCookie::cookieWithProperties(
        { { "Name", "SCN" }, { "Value", "s-1" }, { "Domain", AccountBackEnd::host }, { "Path", "/" } });
    ASSERT_TRUE(cookie);
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(cookie);
    type(recovery->aNewPasswordTextField, "Tulo_2027");
    type(recovery->confirmPasswordTextField, "Tulo_2027");
    tap(UIDriver::findByText(window, "提交"));

    auto sent = backEnd.requestsTo(recoverySubmitPath);
    ASSERT_EQ(sent.size(), 1u);
    // Passwords go over HTTPS whatever the switch says.
    EXPECT_TRUE(sent[0].isTLS);
    auto body = AccountScreens::bodyOf(sent[0]);
    // The fields carry the password encrypted with the login key, so the test decrypts them before
    // comparing. The sign is made differently, from the plain password, the login name of the
    // account check and the key "k7Q2x9" that the key route has just returned.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body.value("passWord", ""), TLBCommonCrypto::keyOfLogin()), "Tulo_2027");
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body.value("confirmWord", ""), TLBCommonCrypto::keyOfLogin()), "Tulo_2027");
    EXPECT_EQ(body.value("sign", ""), TLForgetPasswordViewController::submitSign("anna", "Tulo_2027", "k7Q2x9"));
    EXPECT_EQ(body.value("token", ""), "t-9");
    EXPECT_EQ(body.value("loginName", ""), "anna");
    // The fallback of -1 keeps a missing field from passing as the expected 0. The account check
    // sends 2 in the field of the same name.
    EXPECT_EQ(body.value("userType", -1), 0);
    EXPECT_TRUE(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies().empty());
    // The pop may still be running as a transition, so it is brought to its end before the top
    // screen is looked at.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), home);
    EXPECT_TRUE(AccountScreens::hasToast(window, "您的账户密码重置成功"));
}

TEST_F(TLForgetPasswordViewControllerTest, RefusedSubmitsAlertAndKeyFailuresSendAnEmptySign)
{
    // The key reply says success but holds no key. The submit must still go out, with an empty
    // sign.
    backEnd.route("POST", recoveryKeyPath, recoveryReply(R"({"isSuccess":"Y"})"));
    backEnd.route("POST", recoverySubmitPath, recoveryReply(R"({"isSuccess":"N","failReason":"验证已过期"})"));
    passStepOne();
    type(recovery->aNewPasswordTextField, "Tulo_2027");
    type(recovery->confirmPasswordTextField, "Tulo_2028");
    tap(UIDriver::findByText(window, "提交"));
    EXPECT_TRUE(AccountScreens::hasToast(window, "两次输入的新密码不一致"));
    // Two different passwords are caught on the screen, before anything is sent.
    EXPECT_TRUE(backEnd.requestsTo(recoverySubmitPath).empty());

    // setText replaces the whole content, whereas typing would add to the "Tulo_2028" already
    // there.
    recovery->confirmPasswordTextField->setText("Tulo_2027");
    tap(UIDriver::findByText(window, "提交"));
    // The fallback "?" tells a missing sign from an empty one: only a field that is present and
    // empty passes.
    EXPECT_EQ(backEnd.lastBodyTo(recoverySubmitPath).value("sign", "?"), "");
    AccountScreens::settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "验证已过期");
    EXPECT_EQ(recovery->step, 1);
    // The alert has to be closed before the next submit, or topAlert could return this one again
    // and the following checks would read the old message.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    AccountScreens::settle();

    // A refusal without words and a failed network each say what happened, never an empty alert.
    struct Row {
        const char* name;
        FakeReply reply;
        const char* said;
    };
    // The first row is an answer that gives no reason, the second is a connection dropped without
    // an answer. Each needs its own words, and the passwords typed above serve for both tries.
    const Row rows[] = {
        { "no words", recoveryReply(R"({"isSuccess":"N"})"), "服务器开小差儿了，请稍后再试" },
        { "no answer", FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        backEnd.route("POST", recoverySubmitPath, row.reply);
        tap(UIDriver::findByText(window, "提交"));
        AccountScreens::settle();
        auto told = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(told);
        EXPECT_EQ(told->alertMessage(), row.said);
        // Told once: no toast of the same words under the alert.
        EXPECT_FALSE(AccountScreens::hasToast(window, row.said));
        ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
        AccountScreens::settle();
    }
}

TEST_F(TLForgetPasswordViewControllerTest, AnExpiredSessionEndsTheWait)
{
    backEnd.route("POST", recoveryCheckUserPath, recoveryReply(R"({"isSuccess":"N","isSessionExpired":"Y"})"));
    requestCode();
    // The wait has ended; the screen is free again.
    EXPECT_TRUE(recovery->phoneNumberTextField->userInteractionEnabled);
    // The expired session is not tried again: one tap makes one request.
    EXPECT_EQ(backEnd.requestsTo(recoveryCheckUserPath).size(), 1u);
}

TEST_F(TLForgetPasswordViewControllerTest, AStayInTheBackgroundCountsAgainstTheCountdown)
{
    requestCode();
    Clock::advance(20);
    auto& center = NSNotificationCenter::defaultCenter();
    // The two notifications mark the start and the end of the stay in the background. With 20
    // seconds before it and 130 within it, 150 seconds count in total, and on return the countdown
    // must be found to have run out, not to go on from where it stood at 20.
    center.postNotificationName("applicationDidEnterBackground");
    Clock::jumpInBackground(130);
    center.postNotificationName("applicationDidBecomeActive");
    EXPECT_TRUE(recovery->labCountDownInfo->isHidden());
    Clock::advance(1);
    EXPECT_TRUE(UIDriver::findByText(recovery->countDownBtn, "重新获取"));
    // The accepted code request had locked the field; the end of the countdown opens it again so
    // that the number can be changed.
    EXPECT_TRUE(recovery->phoneNumberTextField->userInteractionEnabled);
}

}
