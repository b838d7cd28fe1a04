/*
 * Taps the balance, wallet, beans and store point controls and checks the requests, prompts and
 * flags that follow. A change that reaches the server is normally followed by a new read of the
 * detail, which is why many waits count one request more than the change itself. Dialog answers
 * are given by calling the controller's alert callback with a button index, 0 for cancel and 1 for
 * confirm. The SMS countdown runs on the test clock, so its seconds are advanced by hand.
 */
#include "tests/checkout/single/SingleFillOrderScreens.h"

#include "src/account/TLFUserInfo.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/NSTimer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UILabel.h"

namespace {

// An empty status is stored as an empty string, so the key is still present in that case.
Json withStatus(const char* status)
{
    auto detail = singleDetail();
    detail["virtualAccountStatus"] = status;
    return detail;
}

// Gives "name eVar39" for each tracked action in call order; an action without that value ends in
// a bare space.
std::vector<std::string> actionNames()
{
    std::vector<std::string> names;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind != AnalyticsCallKind::TrackAction)
            continue;
        auto found = call.data.find("eVar39");
        names.push_back(call.name + " " + (found == call.data.end() ? std::string() : found->second));
    }
    return names;
}

}

// Only status "1" lets the balance request out or opens the SMS dialog. "0", "-2" and an empty
// status lead to the set-password prompt, and "-1" shows the description held in the user info.
TEST_F(SingleFillOrderTest, BalanceAndWalletTapsGoByTheAccountStatus)
{
    // The text for status "-1" comes from the shared user info and not from the detail, so it has
    // to be set before the taps.
    TLFUserInfo::shared()->virtualAccountStatusDesc = "账户已冻结";
    struct Case {
        const char* status;
        const char* shown; // Nothing: the funds request goes out.
    };
    const Case cases[] = {
        { "1", nullptr },
        { "0", "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
        { "-2", "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
        { "-1", "账户已冻结" },
        { "", "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。" },
    };
    reply("/order/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "Y" } });
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status);
        openSingle(withStatus(entry.status));
        auto before = backEnd.requestCount();
        single->useBalanceClick(*sender());
        // The network is given time to settle first, so that an unwanted request would be counted
        // by the checks below.
        TestSupport::settleNetwork();
        settle();
        if (entry.shown) {
            EXPECT_TRUE(showsAnywhere(entry.shown));
            EXPECT_EQ(backEnd.requestCount(), before);
        } else {
            waitForRequests(before + 2);
            auto sent = bodiesTo("/order/checkout/virtualAccountPay.jsp");
            ASSERT_FALSE(sent.empty());
            // The amount goes out as a number, although the detail holds the string "58.00".
            EXPECT_EQ(sent.back(), (Json { { "businessType", 2 }, { "vPayAmount", 58 } }));
            // The index is the count taken before the tap, so this is the first request the tap
            // caused, not the read that follows it.
            EXPECT_TRUE(backEnd.requests()[before].isTLS) << "the balance moves over HTTPS only";
            EXPECT_TRUE(single->isUseBalanceFlag_);
        }
        // Both kinds of alert are cleared before the wallet tap. The two taps show the same text
        // for a given status, so a prompt left from the balance would satisfy the wallet's check.
        AlertPresenter::shared().resetForTesting();
        for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
            std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();

        single->isUseBalanceFlag_ = false;
        before = backEnd.requestCount();
        single->useWenQianDaiClick(*sender());
        TestSupport::settleNetwork();
        settle();
        EXPECT_EQ(backEnd.requestCount(), before) << "the wallet asks first";
        if (entry.shown) {
            EXPECT_TRUE(showsAnywhere(entry.shown));
            // The forgotten-password choice belongs to status "-1" and must be missing from the
            // set-password prompt.
            EXPECT_EQ(std::string(entry.status) == "-1", shows("忘记密码"));
        } else {
            EXPECT_TRUE(shows("获取验证码")) << "the SMS dialog";
        }
        for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
            std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
        single->stopSmsCountdown();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
    // Every balance tap is tracked.
    auto names = actionNames();
    // There are five cases with one balance tap each, and taps that end in a prompt count too.
    EXPECT_EQ(std::count(names.begin(), names.end(), "团购填写订单页 团购填写订单页:余额"), 5);
}

// The flag must end where it stood before the tap whenever the server refuses, in both directions:
// false stays false after a failed use, true stays true after a failed cancel.
TEST_F(SingleFillOrderTest, AFailedBalanceChangeLeavesTheOppositeAndReadsAgain)
{
    openSingle(singleDetail());
    reply("/order/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "N" }, { "failReason", "余额不足" } });
    auto before = backEnd.requestCount();
    single->useBalanceClick(*sender());
    // The refused change and the read after it make two requests.
    waitForRequests(before + 2);
    EXPECT_FALSE(single->isUseBalanceFlag_);
    EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");

    // Setting the flag by hand makes the next tap take the cancel route, whose body carries no
    // amount.
    single->isUseBalanceFlag_ = true;
    reply("/order/checkout/cancelVirtualAccountPay.jsp", Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    before = backEnd.requestCount();
    single->useBalanceClick(*sender());
    waitForRequests(before + 2);
    EXPECT_TRUE(single->isUseBalanceFlag_);
    EXPECT_EQ(bodiesTo("/order/checkout/cancelVirtualAccountPay.jsp").back(), (Json { { "businessType", 2 } }));
    EXPECT_EQ(paths().back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");

    // The set-password prompt's "取消" leaves the balance unapplied without a request.
    reread(withStatus("0"));
    single->isUseBalanceFlag_ = false;
    single->useBalanceClick(*sender());
    settle();
    before = backEnd.requestCount();
    ASSERT_TRUE(customAlert());
    // Index 0 is the prompt's cancel button. The request count is taken after the prompt is up, so
    // it covers the answer alone.
    single->customAlertViewClickedButtonAtIndex(*customAlert(), 0);
    TestSupport::settleNetwork();
    EXPECT_FALSE(single->isUseBalanceFlag_);
    EXPECT_EQ(backEnd.requestCount(), before);
}

// Follows one screen through several dialogs, since a countdown that outlives its dialog would
// only show up in the next one.
TEST_F(SingleFillOrderTest, TheSmsCountdownRunsOnceAndEndsWithItsDialog)
{
    openSingle(singleDetail());
    reply("/order/checkout/sendAndCheckWqdSMS.jsp", Json { { "isSuccess", "Y" } });
    single->useWenQianDaiClick(*sender());
    settle();
    ASSERT_TRUE(single->huoQuYanZhengMa_Alert);
    EXPECT_TRUE(shows("138****5678"));
    sendsOne([&] { single->mobileCheckCodeBtnClick(*sender()); });
    EXPECT_EQ(bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").back(), (Json { { "opType", "1" } }));
    EXPECT_EQ(single->timerLabel->attributedText()->string(), "119秒重新获取") << "one second went by while waiting";
    // The count starts at 120 and stands at 119 here, so 118 more seconds leave 1. The next second
    // shows 0 with the button still hidden, and it takes one more to bring the button back.
    Clock::advance(118);
    EXPECT_EQ(single->timerLabel->attributedText()->string(), "1秒重新获取");
    Clock::advance(1);
    EXPECT_EQ(single->timerLabel->attributedText()->string(), "0秒重新获取");
    EXPECT_TRUE(single->mobileCheckCode->isHidden());
    Clock::advance(1);
    EXPECT_FALSE(single->mobileCheckCode->isHidden());
    EXPECT_EQ(single->mobileCheckCode->titleForState(UIControlState::Normal), "重新获取验证码");
    EXPECT_FALSE(single->isHuoQuYZMa);

    // "取消" stops a running countdown.
    single->mobileCheckCodeBtnClick(*sender());
    // Cancelling drops the timer and also puts the remaining time back to 120, ready for the next
    // dialog.
    single->customAlertViewClickedButtonAtIndex(*single->huoQuYanZhengMa_Alert, 0);
    EXPECT_FALSE(single->timer);
    EXPECT_EQ(single->pastTime, 120);

    // The wallet applied from the dialog closes it and its countdown: a dialog opened later runs one countdown.
    single->useWenQianDaiClick(*sender());
    settle();
    auto firstCodes = bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").size();
    single->mobileCheckCodeBtnClick(*sender());
    settle();
    // The code request must have arrived before the next count is taken, otherwise it would be
    // taken for one of the three awaited after confirming: the check, the apply and the new read.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").size() > firstCodes; }));
    reply("/order/checkout/applyWqd.jsp", Json { { "isSuccess", "Y" } });
    single->yanZhengMaField->setText("135790");
    auto before = backEnd.requestCount();
    single->customAlertViewClickedButtonAtIndex(*single->huoQuYanZhengMa_Alert, 1);
    waitForRequests(before + 3);
    auto checks = bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp");
    // The same path serves both steps: "opType" 1 asks for a code, and 2 checks the one typed.
    EXPECT_EQ(checks.back(), (Json { { "opType", "2" }, { "verifyCode", "135790" } }));
    EXPECT_EQ(bodiesTo("/order/checkout/applyWqd.jsp").back(), (Json { { "opType", "1" } }));
    EXPECT_FALSE(single->huoQuYanZhengMa_Alert);
    EXPECT_FALSE(single->timer) << "the countdown ends with the dialog";
    EXPECT_TRUE(single->isWenQianDaiFlag_);

    // The flag is put back by hand so that the tap opens the dialog from the unapplied state, as
    // the earlier taps did.
    single->isWenQianDaiFlag_ = false;
    single->useWenQianDaiClick(*sender());
    settle();
    auto codesBefore = bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").size();
    single->mobileCheckCodeBtnClick(*sender());
    // A second timer left over from the previous dialog would take another second off, and the
    // label would show 118.
    Clock::advance(1);
    EXPECT_EQ(single->timerLabel->attributedText()->string(), "119秒重新获取") << "a single countdown";
    // The code's own request is in before the check below is sent, so the check is the last one heard.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").size() > codesBefore; }));

    // An empty code is checked without "verifyCode"; the screen gone, its timer stops.
    single->yanZhengMaField->setText("");
    // The check still succeeds and the apply is refused, so the two requests awaited are the check
    // and the apply.
    reply("/order/checkout/applyWqd.jsp", Json { { "isSuccess", "N" }, { "failReason", "请先验证" } });
    before = backEnd.requestCount();
    single->customAlertViewClickedButtonAtIndex(*single->huoQuYanZhengMa_Alert, 1);
    waitForRequests(before + 2);
    EXPECT_EQ(bodiesTo("/order/checkout/sendAndCheckWqdSMS.jsp").back(), (Json { { "opType", "2" } }));
    // Weak references let the test watch the timer and the screen without keeping either alive.
    WeakRef<NSTimer> timer = single->timer;
    WeakRef<TLFTQFillOrderViewController> weakSingle = single;
    for (auto& alert : UIDriver::findAllByClass(window, "TLCusomAlertView"))
        std::dynamic_pointer_cast<TLCusomAlertView>(alert)->dismiss();
    navigation->popToRootViewControllerAnimated(false);
    // The fixture's own reference has to go as well; popping the screen alone would leave it
    // alive. A timer that still exists passes as long as it is no longer valid.
    single = nullptr;
    settle(2);
    EXPECT_TRUE(weakSingle.expired());
    auto strongTimer = timer.lock();
    EXPECT_TRUE(!strongTimer || !strongTimer->isValid());
}

TEST_F(SingleFillOrderTest, BeansAndStorePointsAreAppliedOnTheServer)
{
    openSingle(singleDetail());
    // Two line breaks follow each rule. The second rule's content is null and counts as empty
    // text, so the string ends in four breaks.
    EXPECT_EQ(single->strTuloBeansUseRule_, "100闪星抵1元\n\n\n\n");
    EXPECT_EQ(bodiesTo("/order/checkoutV2/tuloBeansUseRule.jsp").front(), (Json { { "businessType", 2 } }));
    single->popShanXingDes(*sender());
    settle();
    EXPECT_TRUE(shows("闪星使用规则"));
    single->close();
    settle(1);

    reply("/order/checkoutV2/applyTuloPoint.jsp", Json { { "isSuccess", "Y" } });
    auto before = backEnd.requestCount();
    single->useOnLineClick(*sender());
    waitForRequests(before + 2);
    EXPECT_EQ(bodiesTo("/order/checkoutV2/applyTuloPoint.jsp").back(),
        (Json { { "operationType", "1" }, { "businessType", 2 } }));
    // The loopback store does not remember the apply, so the detail has to say "Y" itself. The
    // flag is read from it, and the next tap then sends operation "2" instead of "1".
    auto using_ = singleDetail();
    using_["isUseTuloPoint"] = "Y";
    reread(using_);
    EXPECT_TRUE(single->isOnLineFlag_);
    before = backEnd.requestCount();
    single->useOnLineClick(*sender());
    waitForRequests(before + 2);
    EXPECT_EQ(bodiesTo("/order/checkoutV2/applyTuloPoint.jsp").back(),
        (Json { { "operationType", "2" }, { "businessType", 2 } }));

    reply("/order/checkoutV2/pointConvert.jsp", Json { { "isSuccess", "Y" } });
    single->useStorePointClick(*sender());
    settle();
    singleCell(3, 2);
    // An emptied field is sent as an empty "amount", whereas the empty SMS code above is left out
    // of its body.
    single->menDianJFField_->setText("");
    before = backEnd.requestCount();
    single->duiHuanBtn(*sender());
    waitForRequests(before + 2);
    EXPECT_EQ(bodiesTo("/order/checkoutV2/pointConvert.jsp").back(),
        (Json { { "amount", "" }, { "pointType", "1" }, { "businessType", 2 } }));
    // Exchanging the points also closes the exchange line.
    EXPECT_FALSE(single->isStorePointFlag_);
    // The beans were tapped twice, to apply and to cancel, but are listed once.
    EXPECT_EQ(actionNames(),
        (std::vector<std::string> { "团购填写订单页 团购填写订单页:闪星", "团购填写订单页 团购填写订单页:门店积分" }));
}
