/*
 * Walks the security screens that change the login password, set or change the pay password and
 * move the bound phone, mostly by tapping and typing as a person would. SetUp gives the five paths
 * a plain success reply and fills the shared TLFUserInfo, which the screens read and update and
 * the tests check afterwards. A test that needs a refusal replaces a route before the tap that
 * sends the request. Step one asks for a code and has it checked, and step two submits the change.
 * Requests accumulate in the back end, so tests look at the last body or compare counts.
 */
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLActivateSuccessViewController.h"
#include "src/account/security/TLAnQuanStepView.h"
#include "src/account/security/TLModifyLoginPasswordVC.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/account/security/TLReplacePhoneNumberVC.h"
#include "src/account/security/TLZhangHuAnQuanVC.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIView.h"

namespace {

constexpr const char* twoStepCodePath = "/mobile/profile/generateMobileVerifictioncode.jsp";
// The login password and phone screens have their codes checked here, while the pay password
// screen uses the path below. The request for a code goes to one path for the three of them.
constexpr const char* twoStepCheckPath = "/mobile/profile/common/validateMobileVerifyCode.jsp";
constexpr const char* twoStepPayCheckPath = "/mobile/profile/vaccount/validateVerifyCode.jsp";
constexpr const char* twoStepChangePath = "/mobile/profile/wap/changePassword.jsp";
constexpr const char* twoStepPayPath = "/mobile/profile/vaccount/setOrChangeVirtualAccountPwd.jsp";

FakeReply twoStepReply(const std::string& body) { return FakeReply { .body = body }; }

// A password sent as ciphertext is compared after deciphering. Where deciphering fails the result
// is "(bad)", so the comparison fails with a readable value and needs no separate check.
std::string twoStepDeciphered(const Json& body, const char* key)
{
    return TLBCommonCrypto::desDecrypt(body.value(key, ""), TLBCommonCrypto::keyOfLogin()).value_or("(bad)");
}

class TwoStepScreensTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        for (auto* path : { twoStepCodePath, twoStepCheckPath, twoStepPayCheckPath, twoStepChangePath, twoStepPayPath })
            backEnd.route("POST", path, twoStepReply(R"({"isSuccess":"Y"})"));
        auto user = TLFUserInfo::shared();
        // The bound number shows up masked as 138****1234 on the login password screen, and step
        // one sends it in full.
        user->mobile = "13800001234";
        user->loginName = "anna";
        user->points = "1";
        // The stored password starts as "old-pw", so that a later empty value proves it was
        // cleared and not simply never there.
        TLSqlite::updateUserLoginData("anna", "old-pw", "NO");
        home = std::make_shared<UIViewController>();
    }

    // A failed ASSERT in this helper, as in those below, ends the helper alone. The calling test
    // goes on and may report further failures.
    void tap(const Ref<UIView>& view)
    {
        auto tapped = UIDriver::tap(view);
        ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    }
    void type(const Ref<UIView>& field, const std::string& text) { ASSERT_TRUE(UIDriver::typeText(field, text).ok()); }
    // The keyboard stands over the page's lower buttons: a person closes it before pressing them.
    void closeKeyboard() { ASSERT_TRUE(UIDriver::hideKeyboard().ok()); }
    // The visible button with the title, on the current page.
    Ref<UIView> button(const std::string& title)
    {
        // The search can also return views that are not on show, so the first visible match is
        // taken. A title without a visible view gives null.
        for (auto& view : UIDriver::findAllByText(window, title)) {
            if (UIDriver::isVisible(view))
                return view;
        }
        return nullptr;
    }

    // Requests the step-1 code and passes the check.
    void passStepOne(TLAccountTwoStepVC& screen)
    {
        tap(screen.countDownBtn_1->countDown);
        Clock::advance(3);
        type(screen.captchaTextFeild1, "246810");
        tap(button("下一步"));
        // Half a second and a layout pass let the change to step two finish before the caller uses
        // its fields.
        Clock::advance(0.5);
        window->layoutIfNeeded();
    }

    AccountBackEnd backEnd;
    Ref<UIViewController> home;
};

TEST_F(TwoStepScreensTest, TheLoginPasswordChangeVerifiesThePhoneThenLogsOut)
{
    auto screen = std::make_shared<TLModifyLoginPasswordVC>();
    auto navigation = AccountScreens::showInNavigation(window, { home, screen });
    EXPECT_EQ(UIDriver::textOf(screen->labYiYanZheng), "已验证手机号码: 138****1234");
    // Going on before any code was requested is stopped on the screen with a toast.
    tap(button("下一步"));
    EXPECT_TRUE(AccountScreens::hasToast(window, "您还未获取短信验证码"));

    // A refused code request leaves the code unrequested.
    backEnd.route("POST", twoStepCodePath, twoStepReply(R"({"isSuccess":"N","failReason":"太频繁"})"));
    tap(screen->countDownBtn_1->countDown);
    EXPECT_FALSE(screen->isHadSendCaptcha);
    // The success reply has to be back before passStepOne, which requests the code again.
    backEnd.route("POST", twoStepCodePath, twoStepReply(R"({"isSuccess":"Y","successMessage":""})"));
    Clock::advance(3);
    passStepOne(*screen);
    // The whole body is compared, so an additional field would fail as well. Requesting and
    // checking the code use the same operateType, "4", on this screen.
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCodePath), (Json { { "mobile", "13800001234" }, { "operateType", "4" } }));
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCheckPath),
        (Json { { "mobile", "13800001234" }, { "verifyCode", "246810" }, { "operateType", "4" } }));
    EXPECT_EQ(screen->indexSetp, 2u);
    EXPECT_EQ(screen->stepView->indexStep(), 2u);
    // The mark is cleared on the way to step two, so the code of step one doesn't count as one
    // requested there.
    EXPECT_FALSE(screen->isHadSendCaptcha);

    // The new password and its repetition differ in the last digit, so nothing may be sent and
    // both fields are emptied. The old password is not typed again below, yet it is sent as
    // "any-old": it stays in its field and loses its surrounding spaces on the way out.
    type(screen->oldPswd, " any-old ");
    type(screen->aNewPswd, "Tulo_2027 ");
    type(screen->rePswd, "Tulo_2028");
    closeKeyboard();
    tap(button("提交"));
    EXPECT_TRUE(backEnd.requestsTo(twoStepChangePath).empty());
    EXPECT_EQ(screen->aNewPswd->text(), "");
    EXPECT_EQ(screen->rePswd->text(), "");

    int logouts = 0;
    auto observer = std::make_shared<NSObject>();
    // Listens for the logout that must follow the changed password, and counts it so that a second
    // announcement would also fail.
    NSNotificationCenter::defaultCenter().addObserver(
        observer, "TLLoginOut", nullptr, [&](const NSNotification&) { ++logouts; });
    type(screen->aNewPswd, "Tulo_2027");
    type(screen->rePswd, "Tulo_2027");
    closeKeyboard();
    tap(button("提交"));
    // Exactly one request after two presses of the button: the mismatched attempt has left none
    // behind.
    auto sent = backEnd.requestsTo(twoStepChangePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].isTLS);
    auto body = AccountScreens::bodyOf(sent[0]);
    EXPECT_EQ(twoStepDeciphered(body, "oldPassword"), "any-old");
    EXPECT_EQ(twoStepDeciphered(body, "newPassword"), "Tulo_2027");
    EXPECT_EQ(twoStepDeciphered(body, "confirmWord"), "Tulo_2027");
    EXPECT_EQ(body.value("mobile", ""), "13800001234");
    EXPECT_EQ(logouts, 1);
    AccountScreens::settle();
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "登陆密码修改成功");
    EXPECT_EQ(alert->tag, TLModifyLoginPasswordVC::successTag);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    // The page is left some time after the alert is confirmed, so the clock moves 1.1 seconds
    // before the transition is completed.
    Clock::advance(1.1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), home);
    // The logout keeps the remembered user name but blanks the password, because the old one no
    // longer fits.
    auto remembered = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(remembered);
    EXPECT_EQ((*remembered)["username"], "anna");
    EXPECT_EQ((*remembered)["userpwd"], "");
    // The callback holds a reference to the local counter, while the default centre lives on after
    // this test.
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

// Setting a pay password moves the status to "1", from "0" as well as from "-2". Changing one
// leaves the status as it was: "-1" stays "-1". The rows run in the same window, each with a new
// screen.
TEST_F(TwoStepScreensTest, BothPayPasswordModesSendTheSameRequestsAndSetTheStatus)
{
    struct Case {
        bool isSet;
        const char* statusBefore;
        const char* statusAfter;
        const char* message;
        const char* title;
    };
    for (auto row : { Case { true, "0", "1", "支付密码设置成功", "设置支付密码" },
             Case { true, "-2", "1", "支付密码设置成功", "设置支付密码" },
             Case { false, "1", "1", "支付密码修改成功", "修改支付密码" },
             Case { false, "-1", "-1", "支付密码修改成功", "修改支付密码" } }) {
        SCOPED_TRACE(row.statusBefore);
        TLFUserInfo::shared()->virtualAccountStatus = row.statusBefore;
        auto screen = std::make_shared<TLModifyPayPasswordVC>();
        // Chosen before the screen is shown, because the title checked next depends on it.
        screen->isSetPayPassword = row.isSet;
        AccountScreens::showInNavigation(window, { home, screen });
        EXPECT_TRUE(UIDriver::findByText(window, row.title));
        // The code counts as asked for even when its request fails.
        backEnd.route("POST", twoStepCodePath, twoStepReply(R"({"isSuccess":"N"})"));
        tap(screen->countDownBtn_1->countDown);
        EXPECT_TRUE(AccountScreens::hasToast(window, "获取手机验证码失败！"));
        Clock::advance(3);
        type(screen->captchaTextFeild1, "246810");
        // Although the code request was refused, the entered code goes to the check. The login
        // password screen behaves differently and keeps its mark unset after a refusal.
        tap(button("下一步"));
        Clock::advance(0.5);
        // The check body holds the number and the code without an operateType. The request for the
        // code does carry one, "1".
        EXPECT_EQ(backEnd.lastBodyTo(twoStepPayCheckPath),
            (Json { { "mobile", "13800001234" }, { "verifyCode", "246810" } }));
        EXPECT_EQ(backEnd.lastBodyTo(twoStepCodePath).value("operateType", ""), "1");
        type(screen->aNewPswd, "Pay_2027");
        type(screen->rePswd, "Pay_2027");
        tap(button("提交"));
        // Earlier rows have left their requests on this path, so the last one belongs to this row.
        auto sent = backEnd.requestsTo(twoStepPayPath).back();
        EXPECT_TRUE(sent.isTLS);
        auto body = AccountScreens::bodyOf(sent);
        // Two fields and no more: the number is not part of this request.
        EXPECT_EQ(body.size(), 2u);
        EXPECT_EQ(twoStepDeciphered(body, "payPassWord"), "Pay_2027");
        EXPECT_EQ(twoStepDeciphered(body, "confirmPayPassWord"), "Pay_2027");
        EXPECT_EQ(TLFUserInfo::shared()->virtualAccountStatus, row.statusAfter);
        AccountScreens::settle();
        auto alert = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertMessage(), row.message);
        // The alert is confirmed and given time to act, so that the next row doesn't meet it.
        ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
        Clock::advance(1.1);
        backEnd.route("POST", twoStepCodePath, twoStepReply(R"({"isSuccess":"Y"})"));
    }
}

TEST_F(TwoStepScreensTest, LeavingMidwayAsksFirst)
{
    auto screen = std::make_shared<TLModifyPayPasswordVC>();
    screen->isSetPayPassword = true;
    auto navigation = AccountScreens::showInNavigation(window, { home, screen });
    EXPECT_FALSE(screen->isSupportShouShiBack);
    screen->btnClickBack(*screen->countDownBtn_1);
    AccountScreens::settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "您正在设置支付密码，要中途取消吗？");
    ASSERT_TRUE(UIDriver::tapAlertButton("取消").ok());
    EXPECT_EQ(navigation->topViewController(), screen);
    // Cancelling doesn't use up the question: a second press asks again, and this time confirming
    // leaves the screen.
    screen->btnClickBack(*screen->countDownBtn_1);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), home);
}

TEST_F(TwoStepScreensTest, TheBoundPhoneMovesToTheNewNumberAndTheSuccessPageReturnsToTheSecurityPage)
{
    // Replaces the plain success from SetUp, as the replies to both checks carry isActivated in
    // this flow.
    backEnd.route("POST", twoStepCheckPath, twoStepReply(R"({"isSuccess":"Y","isActivated":"Y"})"));
    // The security page lies directly below the screen, and the success page must return to it and
    // not to home.
    auto security = std::make_shared<TLZhangHuAnQuanVC>();
    auto screen = std::make_shared<TLReplacePhoneNumberVC>();
    screen->fromZhangHuAnQuan = true;
    auto navigation = AccountScreens::showInNavigation(window, { home, security, screen });
    passStepOne(*screen);
    EXPECT_EQ(backEnd.requestsTo(twoStepCodePath).size(), 1u);
    // The operateType differs by step and by request. Step one asks for the code with "8" and
    // checks it with "7"; step two asks with "9" and checks with "8".
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCodePath).value("operateType", ""), "8");
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCheckPath).value("operateType", ""), "7");
    ASSERT_EQ(screen->indexSetp, 2u);

    // An empty number still counts as a code asked for.
    tap(screen->countDownBtn_2->countDown);
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入手机号"));
    Clock::advance(3);
    // A code goes only to a number the submit would take.
    type(screen->phoneTextFeild, "12800001234");
    tap(screen->countDownBtn_2->countDown);
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的手机格式"));
    EXPECT_EQ(backEnd.requestsTo(twoStepCodePath).size(), 1u);
    Clock::advance(3);
    // The refused number is removed first, so that the typed one is the whole text.
    screen->phoneTextFeild->setText("");
    type(screen->phoneTextFeild, "13800001234");
    tap(screen->countDownBtn_2->countDown);
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCodePath), (Json { { "mobile", "13800001234" }, { "operateType", "9" } }));
    // Once a code is on its way the number can no longer be edited by touch. The rows below
    // therefore set the texts directly.
    EXPECT_FALSE(screen->phoneTextFeild->userInteractionEnabled);
    Clock::advance(3);
    struct Case {
        const char* phone;
        const char* code;
        const char* message;
    };
    // Each row gets past the checks before its own: first the number, then a missing code, then a
    // code of the wrong length, with five digits and with seven.
    for (auto row :
        { Case { "12800001234", "654321", "请输入正确的手机号" }, Case { "13900001234", "", "请输入6位短信验证码" },
            Case { "13900001234", "65432", "请输入正确的6位验证码" },
            Case { "13900001234", "6543210", "请输入正确的6位验证码" } }) {
        SCOPED_TRACE(row.message);
        screen->phoneTextFeild->setText(row.phone);
        screen->captchaTextFeild2->setText(row.code);
        tap(button("提交"));
        EXPECT_TRUE(AccountScreens::hasToast(window, row.message));
        Clock::advance(3);
    }
    // Step one has already used this path, so the submit is measured as one request more than
    // before.
    auto checks = backEnd.requestsTo(twoStepCheckPath).size();
    screen->phoneTextFeild->setText("13900001234");
    screen->captchaTextFeild2->setText(" 654321 ");
    // Starts from "1" so that the "0" expected after the move is a visible change.
    TLFUserInfo::shared()->virtualAccountStatus = "1";
    tap(button("提交"));
    ASSERT_EQ(backEnd.requestsTo(twoStepCheckPath).size(), checks + 1);
    EXPECT_EQ(backEnd.lastBodyTo(twoStepCheckPath),
        (Json { { "mobile", "13900001234" }, { "operateType", "8" }, { "verifyCode", "654321" } }));
    auto user = TLFUserInfo::shared();
    EXPECT_EQ(user->mobile, "13900001234");
    EXPECT_EQ(user->virtualAccountStatus, "0");
    EXPECT_EQ(user->isYanZhengShouJi, 1);
    UIViewController::finishTransitionsInFlight();
    auto success = std::dynamic_pointer_cast<TLActivateSuccessViewController>(navigation->topViewController());
    ASSERT_TRUE(success);
    window->layoutIfNeeded();
    EXPECT_TRUE(UIDriver::findByText(window, "手机号 :   13900001234"));
    EXPECT_TRUE(UIDriver::findByText(window, "账户名 :   anna"));

    int announced = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, "ActivitySuccess", nullptr, [&](const NSNotification& note) {
            ++announced;
            // This check runs just when the notification arrives, so the count below is needed to
            // show that it ran at all.
            EXPECT_EQ(note.userInfo.value("mobile", ""), "13900001234");
        });
    tap(button("完成"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(navigation->topViewController(), security);
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(TwoStepScreensTest, WithoutABoundPhoneThePasswordScreensPresentTheVerification)
{
    // The number must be missing before the screen appears, since the screen decides then whether
    // to present the verification.
    TLFUserInfo::shared()->mobile.clear();
    auto screen = std::make_shared<TLModifyLoginPasswordVC>();
    auto navigation = AccountScreens::showInNavigation(window, { home, screen });
    AccountScreens::settle();
    UIViewController::finishTransitionsInFlight();
    // Without a number the label keeps its prefix and a blank instead of a mask.
    EXPECT_EQ(UIDriver::textOf(screen->labYiYanZheng), "已验证手机号码:  ");
    auto presented = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(presented);
    auto verification = std::dynamic_pointer_cast<TLActivateCodeViewController>(presented->topViewController());
    ASSERT_TRUE(verification);
    EXPECT_EQ(verification->prop27, "账户安全");
    // Leaving the verification without a phone closes the change screen as well.
    verification->btnClickBack(*screen->countDownBtn_1);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), home);
}

}
