/*
 * Drives the account security page and the phone verification screens through a real navigation
 * stack in the window. Each test first writes the shared user and mode objects, then shows the
 * page, taps rows or buttons, and reads the result from visible texts, toasts, alerts, the stack
 * or the request bodies. The page takes its rows and its next screen from those shared objects, so
 * they must be set before it appears or is tapped. The verification tests add canned replies and
 * also check what a success writes back to the user.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLActivateSuccessViewController.h"
#include "src/account/security/TLModifyLoginPasswordVC.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/account/security/TLReplacePhoneNumberVC.h"
#include "src/account/security/TLZhangHuAnQuanVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIView.h"

#include <algorithm>

namespace {

// These paths serve both to register the replies and to look up the recorded requests, so they
// must match what the screens send letter for letter.
constexpr const char* securityVerifyPath = "/mobile/profile/validateMobileVerifictioncode.jsp";
constexpr const char* securityCodePath = "/mobile/profile/generateMobileVerifictioncode.jsp";

// Starts from a user who has a profile. The window and the reset of shared state belong to
// AccountTest, so its SetUp has to run first.
class AccountSecurityPageTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        auto user = TLFUserInfo::shared();
        // A login name and points together make up the profile the page asks for; the table of
        // taps below clears both, and then the payment row opens nothing.
        user->loginName = "anna";
        user->points = "1";
        // A plain bottom screen, so that the page under test is pushed above it and there is
        // something to go back to.
        home = std::make_shared<UIViewController>();
    }

    std::vector<std::string> texts()
    {
        // Rows changed since the last layout would otherwise be read with their old texts.
        window->layoutIfNeeded();
        return UIDriver::visibleTexts(window);
    }
    bool shows(const std::string& text)
    {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Selects the first row of a section and finishes the animation, so the caller can read the
    // stack at once. A failed ASSERT here leaves only this helper; the test itself goes on.
    void select(const Ref<TLZhangHuAnQuanVC>& page, long section)
    {
        ASSERT_TRUE(UIDriver::selectRow(page->tableView, NSIndexPath::indexPathForRow(0, section)).ok());
        UIViewController::finishTransitionsInFlight();
    }
    void tap(const Ref<UIView>& view)
    {
        auto tapped = UIDriver::tap(view);
        ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    }

    Ref<UIViewController> home;
};

// The full mode has three sections and the quick login mode one, the payment password. The phone
// is masked to its first three and last four digits.
TEST_F(AccountSecurityPageTest, RowsFollowTheModeThePhoneTheStrengthAndTheStatus)
{
    auto user = TLFUserInfo::shared();
    user->mobile = "13800001234";
    user->passwordStrength = "3";
    user->virtualAccountStatus = "0";
    auto page = std::make_shared<TLZhangHuAnQuanVC>();
    AccountScreens::showInNavigation(window, { home, page });
    EXPECT_EQ(page->tableView->numberOfSections(), 3);
    EXPECT_TRUE(shows("已验证 138****1234"));
    EXPECT_TRUE(shows("强度:  强"));
    EXPECT_TRUE(shows("未设置"));
    EXPECT_TRUE(shows("建议定期更换密码，以保障账户安全。"));

    // The page reads the user anew each time it shows.
    user->mobile.clear();
    // "5" is a status without a text, so the payment row shows none, not even the "未设置" it had
    // before.
    user->virtualAccountStatus = "5";
    page->viewWillAppear(false);
    EXPECT_TRUE(shows("未验证"));
    EXPECT_FALSE(shows("未设置"));

    // The mode lives in a different shared object from the user's data, and the page picks up both
    // when it appears.
    TLFBaseUserInfo::shared()->isQuickLogin = true;
    user->virtualAccountStatus = "-1";
    page->viewWillAppear(false);
    EXPECT_EQ(page->tableView->numberOfSections(), 1);
    EXPECT_TRUE(shows("支付密码"));
    EXPECT_TRUE(shows("已冻结"));
    EXPECT_FALSE(shows("手机验证"));
    EXPECT_TRUE(shows("用于优惠券、余额等虚拟账户的支付和体现，保障资金财产安全。"));
}

// An empty opens means the tap must lead nowhere. Status "-2" sets a payment password in full mode
// but leads to activation after a quick login; "0" after a quick login goes to setting one, and
// "1" to changing it.
TEST_F(AccountSecurityPageTest, TapsOpenTheScreenForTheModeAndStatus)
{
    auto user = TLFUserInfo::shared();
    struct Case {
        bool isQuickLogin;
        const char* status;
        bool hasProfile;
        const char* opens;
        bool isSetMode;
    };
    const Case cases[] = {
        { false, "-2", true, "TLModifyPayPasswordVC", true },
        { false, "1", true, "TLModifyPayPasswordVC", false },
        { false, "0", false, "", false },
        { true, "-2", true, "TLActivateCodeViewController", false },
        { true, "0", true, "TLModifyPayPasswordVC", true },
        { true, "5", true, "", false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.status) + (row.isQuickLogin ? " quick" : " full"));
        TLFBaseUserInfo::shared()->isQuickLogin = row.isQuickLogin;
        user->virtualAccountStatus = row.status;
        user->points = row.hasProfile ? "1" : "";
        user->loginName = row.hasProfile ? "anna" : "";
        auto page = std::make_shared<TLZhangHuAnQuanVC>();
        auto navigation = AccountScreens::showInNavigation(window, { home, page });
        // The payment row is in section 2 of the full page and in section 0 after a quick login,
        // where it is the only section.
        select(page, row.isQuickLogin ? 0 : 2);
        // A screen may be pushed on the page's own stack or presented in a navigation controller
        // of its own. Both ways are reduced to the screen itself, and null means that nothing
        // opened.
        Ref<UIViewController> opened
            = navigation->topViewController() != page ? navigation->topViewController() : nullptr;
        if (auto presented = std::dynamic_pointer_cast<UINavigationController>(page->presentedViewController()))
            opened = presented->topViewController();
        if (!*row.opens) {
            EXPECT_EQ(opened, nullptr);
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(std::string(opened->className()), row.opens);
        // Whichever way it was opened, the screen carries the same prop27 naming the account
        // security page.
        EXPECT_EQ(std::dynamic_pointer_cast<SBViewController>(opened)->prop27, "我的途洛:账户安全");
        if (auto pay = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(opened)) {
            EXPECT_EQ(pay->isSetPayPassword, row.isSetMode);
        }
        // Clears the presented screen and finishes its transition before the next row puts a new
        // stack in the window.
        if (page->presentedViewController())
            page->dismissViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

// Status "-1" blocks the payment row alone: the server's description appears in an alert and the
// page stays on top.
TEST_F(AccountSecurityPageTest, AFrozenAccountShowsTheServersText)
{
    auto user = TLFUserInfo::shared();
    user->mobile = "13800001234";
    user->virtualAccountStatus = "-1";
    user->virtualAccountStatusDesc = "账户已冻结，请联系客服";
    auto page = std::make_shared<TLZhangHuAnQuanVC>();
    auto navigation = AccountScreens::showInNavigation(window, { home, page });
    select(page, 2);
    // The alert is looked up only after queued work has run.
    AccountScreens::settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "提示");
    EXPECT_EQ(alert->alertMessage(), "账户已冻结，请联系客服");
    EXPECT_EQ(navigation->topViewController(), page);
    // The other rows open their screens, once the alert is answered.
    ASSERT_TRUE(UIDriver::tapAlertButton(alert->alertButtonTitles().at(0)));
    // With a phone on record this row leads to replacing it; the verification tests, which set no
    // phone, get the activation screen from the same row.
    select(page, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLReplacePhoneNumberVC>(navigation->topViewController()));
}

// Adds a back end that accepts both requests. The verification reply names the same phone the
// tests enter, and tests that need a refusal rely on the screens' own checks before sending.
class TLActivateCodeTest : public AccountSecurityPageTest {
protected:
    void SetUp() override
    {
        AccountSecurityPageTest::SetUp();
        backEnd.route("POST", securityCodePath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        backEnd.route("POST", securityVerifyPath,
            FakeReply { .body = R"({"isSuccess":"Y","isActivated":"Y","mobile":"13900001234","loginName":"anna"})" });
    }
    AccountBackEnd backEnd;
};

TEST_F(TLActivateCodeTest, TheTwoClassesCheckTheirInputWithTheirOwnWords)
{
    struct Case {
        const char* phone;
        const char* code;
        const char* account;
        const char* login;
    };
    // The phone is judged before the code: the first row has neither and hears about the phone,
    // and the second fails on the phone despite a full code. The last row, with five digits, gets
    // separate words on the account side but the empty code's words on the login side.
    const Case cases[] = {
        { "", "", "请输入手机号", "请输入手机号" },
        { "12900001234", "654321", "请输入正确的手机号", "请输入正确的手机号" },
        { "13900001234", "", "请输入6位短信验证码", "请输入6位验证码" },
        { "13900001234", "65432", "请输入正确的6位验证码", "请输入6位验证码" },
    };
    for (bool isLoginSide : { false, true }) {
        Ref<TLActivateCodeViewController> screen
            = isLoginSide ? std::make_shared<TLActivateCodeVC>() : std::make_shared<TLActivateCodeViewController>();
        AccountScreens::showInNavigation(window, { home, screen });
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(row.phone) + "/" + row.code + (isLoginSide ? " login" : " account"));
            // Setting the text puts in the whole value at once, so the check at submission is what
            // answers; the checks made while typing follow below.
            screen->phoneText->setText(row.phone);
            screen->codeText->setText(row.code);
            screen->submitBtnClick(*screen->countDownBtn);
            EXPECT_TRUE(AccountScreens::hasToast(window, isLoginSide ? row.login : row.account));
            // Moves the clock on so that this toast isn't taken for the next one. On the login
            // side the last two rows expect the same words, and a toast left over would hide a
            // silent failure.
            Clock::advance(3);
        }
        // The eleventh digit of a number that does not start with 1.
        screen->phoneText->setText("");
        ASSERT_TRUE(UIDriver::typeText(screen->phoneText, "23900001234").ok());
        EXPECT_TRUE(AccountScreens::hasToast(window, isLoginSide ? "请输入正确的手机号码" : "请输入正确的手机号"));
        screen->codeText->setText("");
        // The seventh digit is refused and the first six stay.
        ASSERT_TRUE(UIDriver::typeText(screen->codeText, "1234567").ok());
        EXPECT_EQ(screen->codeText->text(), "123456");
        Clock::advance(3);
    }
    // Wrong input is stopped on the screen, so no verification request may have gone out from
    // either class.
    EXPECT_TRUE(backEnd.requestsTo(securityVerifyPath).empty());
}

// Follows the whole path: the security page presents the screen, a code is requested, the code is
// submitted, the user is updated, and closing returns to a page showing the new phone.
TEST_F(TLActivateCodeTest, AVerificationBindsThePhoneAndAPresentedOneCloses)
{
    auto page = std::make_shared<TLZhangHuAnQuanVC>();
    AccountScreens::showInNavigation(window, { home, page });
    select(page, 0);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(page->presentedViewController());
    ASSERT_TRUE(presented);
    auto screen = std::dynamic_pointer_cast<TLActivateCodeViewController>(presented->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::typeText(screen->phoneText, "13900001234").ok());
    tap(screen->countDownBtn->countDown);
    EXPECT_EQ(backEnd.lastBodyTo(securityCodePath), (Json { { "mobile", "13900001234" } }));
    // The number is locked once a code has been requested, so the code and the phone submitted
    // later belong together.
    EXPECT_FALSE(screen->phoneText->userInteractionEnabled);
    Clock::advance(3);
    // The trailing space is deliberate: the request below must hold the six digits alone.
    screen->codeText->setText("654321 ");
    screen->submitBtnClick(*screen->countDownBtn);
    EXPECT_EQ(
        backEnd.lastBodyTo(securityVerifyPath), (Json { { "mobile", "13900001234" }, { "verifyCode", "654321" } }));
    auto user = TLFUserInfo::shared();
    EXPECT_EQ(user->mobile, "13900001234");
    EXPECT_EQ(user->isActivated, "Y");
    // The reply carries no such status, so "0" is set by the screen. It is the value the page
    // shows as "未设置", which leads on to setting a payment password.
    EXPECT_EQ(user->virtualAccountStatus, "0");
    EXPECT_EQ(user->isYanZhengShouJi, 1);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(std::dynamic_pointer_cast<TLActivateSuccessViewController>(presented->topViewController()));
    // One tap closes the whole presented stack, success screen and verification together.
    tap(UIDriver::findByText(window, "完成"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_TRUE(shows("已验证 139****1234"));
}

TEST_F(TLActivateCodeTest, FinishingAPushedVerificationReturnsToTheScreenThatOpenedIt)
{
    // Stands between home and the verification, so that returning to the opener can be told from
    // returning to the bottom of the stack.
    auto opener = std::make_shared<UIViewController>();
    auto screen = std::make_shared<TLActivateCodeViewController>();
    screen->isFromePush = true;
    int leaves = 0;
    screen->clickBack = [&] { ++leaves; };
    auto navigation = AccountScreens::showInNavigation(window, { home, opener, screen });
    screen->phoneText->setText("13900001234");
    screen->codeText->setText("654321");
    screen->submitBtnClick(*screen->countDownBtn);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(std::dynamic_pointer_cast<TLActivateSuccessViewController>(navigation->topViewController()));
    tap(UIDriver::findByText(window, "完成"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), opener);
    // clickBack belongs to leaving without verification; finishing successfully must not run it.
    EXPECT_EQ(leaves, 0);
}

// Going back asks first. Only after "确定" does the screen pop, and the block then runs exactly
// once.
TEST_F(TLActivateCodeTest, LeavingAPushedVerificationPopsAndRunsTheBlock)
{
    auto screen = std::make_shared<TLActivateCodeViewController>();
    screen->isFromePush = true;
    int leaves = 0;
    screen->clickBack = [&] { ++leaves; };
    auto navigation = AccountScreens::showInNavigation(window, { home, screen });
    screen->btnClickBack(*screen->countDownBtn);
    AccountScreens::settle();
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "取消验证将无法完成购物，确认要退出吗？");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), home);
    EXPECT_EQ(leaves, 1);
}

}
