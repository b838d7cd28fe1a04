/*
 * Tests the first step of a withdrawal, where a code is sent to the user's mobile and must be
 * checked before step 2. Each test opens the whole withdrawal screen, reaches the step's view
 * through it and calls the view's handlers directly, settling after each call. The outcome is read
 * from toasts, alerts, recorded request bodies and the countdown button.
 */
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/account/funds/WithdrawalTestSupport.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UILabel.h"

namespace {

class TLFAccountStreamOneStepViewTest : public WithdrawalTest {
protected:
    // Goes through withdrawal at each call, so openWithdrawal must have run before.
    TLFAccountStreamOneStepView& first() { return *withdrawal->viewFirst; }
    void requestCode()
    {
        first().sendCaptchaForPhone(anyControl());
        settle();
    }
    void next()
    {
        first().nextStep(anyControl());
        settle();
    }
};

}

TEST_F(TLFAccountStreamOneStepViewTest, AStoredMobileShowsMaskedAndIsTheNumberSent)
{
    openWithdrawal();
    EXPECT_TRUE(first().labMaskedPhone);
    // The first three and last four digits stay visible. The mask is for display alone: the
    // request below carries the full number.
    EXPECT_EQ(first().labMaskedPhone->text(), "138****1234");
    requestCode();
    EXPECT_EQ(lastBody(WithdrawalPaths::sendCode), (Json { { "mobile", "13800001234" }, { "operateType", "10" } }));
}

TEST_F(TLFAccountStreamOneStepViewTest, WrongEntriesNeverReachTheStore)
{
    // Cleared before opening, because the stored mobile decides whether the view shows the masked
    // label.
    TLFUserInfo::shared()->mobile.clear();
    openWithdrawal();
    EXPECT_FALSE(first().labMaskedPhone);
    struct Row {
        const char* phone;
        const char* code;
        const char* message;
    };
    // The rows follow the order of the checks, each getting one step further: no number, a number
    // that starts with 2, no code, and finally a code typed in though none was requested.
    for (auto row : { Row { "", "", "请输入手机号" }, Row { "23800001234", "", "请输入正确的手机格式" },
             Row { "13800001234", "", "请输入短信验证码" }, Row { "13800001234", "246810", "您还未获取短信验证码" } }) {
        SCOPED_TRACE(row.message);
        first().textfPhoneNumber->setText(row.phone);
        first().textfPhoneNumberCheck->setText(row.code);
        next();
        // The messages all differ, so a toast left from an earlier row does not stand in for this
        // one.
        EXPECT_TRUE(toasted(row.message));
    }
    EXPECT_EQ(sent(WithdrawalPaths::checkCode), 0u);
    // Requesting a code checks the number as well, so a malformed one is stopped before any
    // request.
    first().textfPhoneNumber->setText("23800001234");
    requestCode();
    EXPECT_EQ(sent(WithdrawalPaths::sendCode), 0u);
}

TEST_F(TLFAccountStreamOneStepViewTest, ASentCodeLocksTheButtonAndATrimmedCodeIsChecked)
{
    backEnd.route(
        "POST", WithdrawalPaths::sendCode, CentreTests::success({ { "successMessage", "验证码已发送至手机" } }));
    openWithdrawal();
    requestCode();
    EXPECT_TRUE(toasted("验证码已发送至手机"));
    EXPECT_TRUE(first().isReceive);
    EXPECT_TRUE(first().btnCountDown->isCounting());
    EXPECT_EQ(first().btnCountDown->getRemainingTime(), 120);
    EXPECT_FALSE(first().btnCountDown->countDown->isEnabled());

    // The spaces and the tab must be gone from the verifyCode sent below.
    first().textfPhoneNumberCheck->setText("  246810\t");
    next();
    EXPECT_EQ(lastBody(WithdrawalPaths::checkCode),
        (Json { { "mobile", "13800001234" }, { "verifyCode", "246810" }, { "operateType", "10" } }));
    EXPECT_EQ(withdrawal->intBuZhou, 2);
}

TEST_F(TLFAccountStreamOneStepViewTest, AFailedSendLeavesTheButtonFree)
{
    backEnd.route("POST", WithdrawalPaths::sendCode, refusal());
    openWithdrawal();
    requestCode();
    EXPECT_TRUE(toasted("获取手机验证码失败！"));
    EXPECT_FALSE(first().isReceive);
    // With no countdown running, the user can ask for another code at once.
    EXPECT_FALSE(first().btnCountDown->isCounting());
}

TEST_F(TLFAccountStreamOneStepViewTest, TheCountdownFollowsTheTimeInTheBackground)
{
    openWithdrawal();
    requestCode();
    auto& button = *first().btnCountDown;
    auto left = button.getRemainingTime();
    // Brings the countdown to exactly 100, however much of it settling has already used.
    Clock::advance(static_cast<double>(left - 100));
    ASSERT_EQ(button.getRemainingTime(), 100);
    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName("applicationDidEnterBackground");
    Clock::jumpInBackground(30);
    center.postNotificationName("applicationWillEnterForeground");
    // The 30 seconds in the background are taken off on the return: 100 − 30 = 70.
    EXPECT_EQ(button.getRemainingTime(), 70);

    center.postNotificationName("applicationDidEnterBackground");
    // Longer than the 70 seconds left, so the countdown runs out while the app is in the
    // background.
    Clock::jumpInBackground(121);
    center.postNotificationName("applicationWillEnterForeground");
    Clock::advance(1);
    EXPECT_FALSE(button.isCounting());
    EXPECT_EQ(button.countDownLbl->text(), "重新获取");
    EXPECT_TRUE(button.countDown->isEnabled());
}

TEST_F(TLFAccountStreamOneStepViewTest, ACheckRefusalWithoutAUsableReasonAlsoAlerts)
{
    openWithdrawal();
    requestCode();
    first().textfPhoneNumberCheck->setText("111111");
    backEnd.route("POST", WithdrawalPaths::checkCode, refusal({ { "failReason", "验证码错误" } }));
    next();
    EXPECT_TRUE(toasted("验证码错误"));
    // A usable reason is told by the toast alone.
    EXPECT_EQ(alertMessage(), "");

    // The reason is the four-letter text "null", not a JSON null. It is toasted as it stands, and
    // the alert is added because it tells the user nothing.
    backEnd.route("POST", WithdrawalPaths::checkCode, refusal({ { "failReason", "null" } }));
    next();
    EXPECT_TRUE(toasted("null"));
    EXPECT_EQ(alertMessage(), "获取验证码失败，请重试");
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "提示");
    // Neither refusal moves the withdrawal past step 1.
    EXPECT_EQ(withdrawal->intBuZhou, 1);
}
