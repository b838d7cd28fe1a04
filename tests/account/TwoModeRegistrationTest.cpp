/*
 * Drives the registration screen in its two modes: quick registration with a code sent by SMS, and
 * common registration with a user name and password. The first test calls the two static form
 * checks directly. The others work on a live screen in a navigation controller, whose requests are
 * answered by replies routed per path. A route must be set before the click that sends its
 * request, because the outcome is often read straight after the click. Countdown, resend and quick
 * sign-up tests start from toStepTwo, and Clock::advance moves the time they depend on.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/registration/TLRegistViewController.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"

namespace {

constexpr const char* twoModeSmsPath = "/mobile/profile/fastregister/mobileFastRegisterGetPwd.jsp";
constexpr const char* twoModeQuickPath = "/mobile/profile/fastregister/mobileFastRegister.jsp";
constexpr const char* twoModeCommonPath = "/mobile/profile/userRegister.jsp";

// The table fixes the precedence of the checks, so a row may break several rules and must report
// the first one. In the user name rows the password "x" would be a fault of its own, yet the
// name's message wins. The password "a" is both too short and a single repeated character, and the
// repetition is reported. An empty message means the form has no fault.
TEST(TLRegistViewController, TheCommonFormIsCheckedInOrder)
{
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        bool agreed;
        const char* message;
    } cases[] = {
        { "", "", "", true, "请输入您的注册信息" },
        { "", "abc123", "", true, "请输入用户名" },
        { "abcdefghijklmnopqrstu", "x", "", true, "用户名为6-20位字符" },
        { "abc de1", "x", "", true, "用户名由字母数字下划线组成" },
        { "abc-de1", "x", "", true, "用户名由字母数字下划线组成" },
        { "用户名字符串", "x", "", true, "用户名由字母数字下划线组成" },
        { "123456", "x", "", true, "用户名不能为纯数字" },
        { "tulo_new", "", "", true, "请输入密码" },
        { "tulo_new", "a", "", true, "密码不能为同一字符" },
        { "tulo_new", "aaaaaa", "", true, "密码不能为同一字符" },
        { "tulo_new", "ab12c", "", true, "密码为6-20个字符，支持字母、数字或下划线" },
        { "tulo_new", "tulo_new", "", true, "密码不能与用户名相同" },
        { "tulo_new", "123456", "", true, "密码不能为纯数字" },
        { "tulo_new", "abc123", "", true, "请输入确认密码" },
        { "tulo_new", "abc123", "abc124", true, "两次输入密码不一致" },
        { "tulo_new", "abc123", "abc123", false, "请阅读并同意注册协议" },
        { "tulo_new", "abc123", "abc123", true, "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(
            TLRegistViewController::commonFault(row.name, row.password, row.confirmation, row.agreed), row.message);
    }
    // Length and first digit are not enough for a mobile number: "10000000000" and "12341356666"
    // have eleven digits and begin with 1, yet both are refused. The missing agreement is tested
    // with a well-formed number, so no number fault can hide it.
    struct QuickCase {
        const char* mobile;
        bool agreed;
        const char* message;
    } quickCases[] = {
        { "", true, "请输入手机号" },
        { "1370000246", true, "请输入正确的手机号" },
        { "23700002468", true, "请输入正确的手机号" },
        { "13700002468", false, "请阅读并同意注册协议" },
        { "10000000000", true, "请输入正确的手机号" },
        { "12341356666", true, "请输入正确的手机号" },
        { "18900002468", true, "" },
    };
    for (auto& row : quickCases) {
        SCOPED_TRACE(row.mobile);
        EXPECT_EQ(TLRegistViewController::quickFault(row.mobile, row.agreed), row.message);
    }
}

class TwoModeRegistrationTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        // The plain root below the screen gives a finished registration somewhere to return to.
        root = std::make_shared<UIViewController>();
        screen = std::make_shared<TLRegistViewController>();
        navigation = AccountScreens::showInNavigation(window, { root, screen });
    }
    // Leaves the screen on step two with its countdown just started. The step is read right after
    // the click, so the reply has to be handled within that call. A failed ASSERT here leaves this
    // helper but not the test that called it.
    void toStepTwo()
    {
        backEnd.route("POST", twoModeSmsPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        screen->phoneText->setText("13700002468");
        screen->huoqumimaBtnClick();
        ASSERT_TRUE(screen->isSecondStep);
    }

    AccountBackEnd backEnd;
    Ref<UIViewController> root;
    Ref<TLRegistViewController> screen;
    Ref<UINavigationController> navigation;
};

TEST_F(TwoModeRegistrationTest, TheCountShowsOneHundredTwentyToNoughtThenTheResendButton)
{
    toStepTwo();
    // The two steps lie side by side in the scroll view, so step two is reached at an offset of
    // exactly one view width.
    EXPECT_EQ(screen->scrollView->contentOffset().x, screen->view()->frame().size.width);
    // Holds 121 texts in the end: the one shown before any tick and one for each of the 120 ticks.
    // The first must be "120" and the last "0".
    std::vector<std::string> shown { screen->countLabel->text() };
    for (int tick = 1; tick <= 120; ++tick) {
        Clock::advance(1);
        shown.push_back(screen->countLabel->text());
    }
    EXPECT_EQ(shown.front(), "120");
    EXPECT_EQ(shown.back(), "0");
    EXPECT_TRUE(screen->resendButton->isHidden());
    // Reaching "0" does not yet bring the button back. That takes one more second, the 121st.
    Clock::advance(1);
    EXPECT_FALSE(screen->resendButton->isHidden());
    EXPECT_TRUE(screen->countdownView->isHidden());
    // Common mode and back keeps step two.
    screen->puTongBtnClicked(*screen->puTongBtn);
    EXPECT_EQ(screen->title, "普通注册");
    screen->kuaishuBtnClicked(*screen->kuaishuBtn);
    EXPECT_TRUE(screen->isSecondStep);
}

TEST_F(TwoModeRegistrationTest, AResendFailureLeavesTheResendButtonOrEndsResending)
{
    toStepTwo();
    // 120 seconds bring the count to 0 and one more uncovers the resend button, so the resend
    // below starts from the state a person would press it in.
    Clock::advance(121);
    backEnd.route("POST", twoModeSmsPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"稍后再试"})" });
    screen->resetHuoQuBtnClick();
    AccountScreens::settle();
    EXPECT_FALSE(screen->resendButton->isHidden());
    ASSERT_EQ(AlertPresenter::shared().visibleAlerts().size(), 1u);
    EXPECT_EQ(AlertPresenter::shared().visibleAlerts().back()->alertMessage(), "稍后再试");
    // The alert just checked is dropped so that it can't be counted again further down.
    AlertPresenter::shared().resetForTesting();
    // The failCode makes the difference: a refusal with a reason alone leaves the resend button in
    // place, while E002 replaces both the button and the countdown with the disabled view.
    backEnd.route("POST", twoModeSmsPath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E002","failReason":"该号码已注册"})" });
    screen->resetHuoQuBtnClick();
    EXPECT_TRUE(screen->resendButton->isHidden());
    EXPECT_TRUE(screen->countdownView->isHidden());
    EXPECT_FALSE(screen->disabledResendView->isHidden());

    // Resending ended without words why: never an empty alert.
    AccountScreens::settle();
    // Whatever the E002 refusal put up has settled and is cleared here, so the single alert
    // counted below belongs to the E001 reply.
    AlertPresenter::shared().resetForTesting();
    backEnd.route("POST", twoModeSmsPath, FakeReply { .body = R"({"isSuccess":"N","failCode":"E001"})" });
    // Calling the handler directly works even though the resend button is hidden by now.
    screen->resetHuoQuBtnClick();
    AccountScreens::settle();
    ASSERT_EQ(AlertPresenter::shared().visibleAlerts().size(), 1u);
    EXPECT_EQ(AlertPresenter::shared().visibleAlerts().back()->alertMessage(), "服务器开小差儿了，请稍后再试");
}

TEST_F(TwoModeRegistrationTest, AnExpiredSessionEndsTheWait)
{
    // The refusal carries neither a failReason nor a failCode, just the expiry mark, and must not
    // be taken for a sent code.
    backEnd.route("POST", twoModeSmsPath, FakeReply { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" });
    screen->phoneText->setText("13700002468");
    screen->huoqumimaBtnClick();
    EXPECT_FALSE(screen->isSecondStep);
}

TEST_F(TwoModeRegistrationTest, AQuickRegistrationSendsTheCipherOverHTTPSAndLogsIn)
{
    toStepTwo();
    backEnd.route(
        "POST", twoModeQuickPath, FakeReply { .body = R"({"isSuccess":"Y","mobile":"13700002468","profileID":"F1"})" });
    // The spaces around the code must be gone before it is enciphered: the deciphered value below
    // is "836402" without them.
    screen->k_PswdText->setText(" 836402 ");
    screen->k_registBtnClick();
    // The path is looked up among the secure requests, which is what shows that the registration
    // went over TLS.
    EXPECT_EQ(backEnd.secure.requests().back().path, twoModeQuickPath);
    auto body = backEnd.lastBodyTo(twoModeQuickPath);
    EXPECT_EQ(body["mobile"], "13700002468");
    EXPECT_EQ(
        TLBCommonCrypto::desDecrypt(body["passWord"].get<std::string>(), TLBCommonCrypto::keyOfLogin()), "836402");
    // The registration reply itself signs the user in and supplies the profile ID. No login route
    // is set up here.
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isLogined);
    EXPECT_EQ(TLFUserInfo::shared()->profileID, "F1");
    // The top controller is read after the running transition has been completed, since the screen
    // leaves through one.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(TwoModeRegistrationTest, AFrozenAccountAndAMissingReplyHaveTheirAlerts)
{
    // The shown column is the alert's title and message joined together, so "提示" at the front of
    // three rows comes before the sentence itself.
    struct Case {
        FakeReply reply;
        const char* shown;
    } cases[] = {
        { FakeReply { .body = R"({"isSuccess":"F"})" }, "您的帐户已被冻结" },
        // A server error came back from the store: no network failure, nor an empty alert.
        { FakeReply { .status = 500, .body = "oops" }, "提示服务器开小差儿了，请稍后再试" },
        { FakeReply { .body = R"({"isSuccess":"N"})" }, "提示服务器开小差儿了，请稍后再试" },
        { FakeReply { .dropsConnection = true }, "提示网络请求失败,请检查你的网络" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.shown);
        // The rows share one screen and one alert presenter. Without this reset the alert of the
        // row before would break the count of one.
        AlertPresenter::shared().resetForTesting();
        backEnd.route("POST", twoModeSmsPath, row.reply);
        screen->phoneText->setText("13700002468");
        screen->huoqumimaBtnClick();
        AccountScreens::settle();
        ASSERT_EQ(AlertPresenter::shared().visibleAlerts().size(), 1u);
        auto& alert = *AlertPresenter::shared().visibleAlerts().back();
        EXPECT_EQ(alert.alertTitle() + alert.alertMessage(), row.shown);
    }
}

// The common registration tells every failure: no reply, a server error and a refusal without words as well as the
// store's words.
TEST_F(TwoModeRegistrationTest, ACommonRegistrationThatFailsSaysWhy)
{
    struct Case {
        FakeReply reply;
        const char* shown;
    } cases[] = {
        { FakeReply { .body = R"({"isSuccess":"N","failReason":"用户名已存在"})" }, "用户名已存在" },
        { FakeReply { .body = R"({"isSuccess":"N"})" }, "服务器开小差儿了，请稍后再试" },
        { FakeReply { .status = 500, .body = "oops" }, "服务器开小差儿了，请稍后再试" },
        { FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.shown);
        backEnd.route("POST", twoModeCommonPath, row.reply);
        // These values pass the name and password checks, so the words shown come from the reply
        // and not from the form.
        screen->nameText->setText("tulo_new");
        screen->pswdText->setText("abc123");
        screen->rePswdText->setText("abc123");
        screen->registBtnClick();
        AccountScreens::settle();
        EXPECT_EQ(AccountScreens::toasts(window), std::vector<std::string> { row.shown });
        EXPECT_FALSE(TLFBaseUserInfo::shared()->isLogined);
        // Five seconds let the toast go away. The comparison above expects exactly one toast, so
        // one left over from the previous row would fail it.
        Clock::advance(5);
        AccountScreens::settle();
    }
}

TEST_F(TwoModeRegistrationTest, TheBackgroundTaskEndsWhenTheScreenGoes)
{
    // The held tasks are counted globally, so the count has to start from zero for the numbers
    // below to hold.
    UIBackgroundTasks::resetForTesting();
    toStepTwo();
    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName("applicationDidEnterBackground");
    EXPECT_EQ(UIBackgroundTasks::heldCountForTesting(), 1u);
    // The time running out ends it as well.
    UIBackgroundTasks::expireAllForTesting();
    EXPECT_EQ(UIBackgroundTasks::heldCountForTesting(), 0u);
    // The screen must also forget the identifier of the expired task. The next notification then
    // begins a new one, which brings the count back to 1.
    EXPECT_EQ(screen->backgroundTask, UIBackgroundTasks::UIBackgroundTaskInvalid);
    center.postNotificationName("applicationDidEnterBackground");
    EXPECT_EQ(UIBackgroundTasks::heldCountForTesting(), 1u);
    // Going back must release the task held at that moment. The button passed in merely serves as
    // the sender.
    screen->btnClickBack(*screen->puTongBtn);
    EXPECT_EQ(UIBackgroundTasks::heldCountForTesting(), 0u);
}

}
