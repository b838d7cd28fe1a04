/*
 * Drives the payment aids of the fill-order screen: balance, wallet with its SMS code, online
 * points, store points and the referee number. A screen test sets the replies it needs, opens the
 * screen with an order detail, calls the click handler directly, and then looks at the requests
 * sent and at the screen's fields. Requests are found by index from a count read just before the
 * tap, so requests made while opening are left out. Where a tap leads to two requests, the first
 * is the tap's own.
 */
#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/ui/UILabel.h"

namespace {

// Gives a detail with which a wallet tap opens the SMS dialog; tests override single values on top
// of it, so a refused case differs from the working one in one flag.
Json walletDetail()
{
    auto detail = fillOrderDetail();
    detail.update(Json { { "openWqdPayFunction", "Y" }, { "isSupportWqd", "Y" }, { "wqdAvailableAmount", "80" },
        { "isNeedSMSValidate", "Y" }, { "wqdMobileNumber", "13812345678" } });
    return detail;
}

// The temporary Ref keeps the button alive until the end of the calling statement, which is long
// enough for the handler call itself.
Ref<TLBButton> aidSender() { return TLBButton::getWithFrame(CGRectZero); }

}

TEST(CheckoutRequests, TheHTTPSSwitchChangesTheSchemeOnly)
{
    struct Case {
        const char* url;
        const char* expected;
    };
    for (auto entry :
        { Case { "http://m.tulo.com/mobile/a.jsp?next=http://b", "https://m.tulo.com/mobile/a.jsp?next=http://b" },
            Case { "https://m.tulo.com/x", "https://m.tulo.com/x" },
            Case { "HTTP://m.tulo.com/x", "https://m.tulo.com/x" } }) {
        SCOPED_TRACE(entry.url);
        EXPECT_EQ(CheckoutRequests::withHTTPSScheme(entry.url), entry.expected);
    }
}

TEST_F(FillOrderScreenTest, TheBalanceTickFollowsThePayPasswordState)
{
    struct Case {
        Json status;
        const char* shown;
        bool sends;
    };
    // Only "1" lets the tick apply the balance. A missing status, "0" and "-2" ask the user to set
    // things up, and "-1" raises a system alert instead of the in-app dialog.
    const Case cases[] = {
        { nullptr, "去设置", false },
        { "0", "去设置", false },
        { "-2", "去设置", false },
        { "-1", "提示", false },
        { "1", nullptr, true },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.status.dump());
        auto detail = fillOrderDetail();
        // A null status stands for an absent key, so the key is erased rather than set to a JSON
        // null.
        if (entry.status.is_null())
            detail.erase("virtualAccountStatus");
        else
            detail["virtualAccountStatus"] = entry.status;
        open(detail);
        reply("/order/checkout/virtualAccountPay.jsp", Json { { "isSuccess", "Y" } });
        auto before = backEnd.requestCount();
        screen->useBalanceClick(*aidSender());
        if (entry.sends) {
            waitForRequests(before + 2);
            EXPECT_EQ(bodies()[before], (Json { { "vPayAmount", 200 }, { "businessType", 1 } }));
            EXPECT_EQ(paths()[before + 1], "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");
            EXPECT_TRUE(screen->isUseBalance);
        } else {
            settle();
            EXPECT_EQ(backEnd.requestCount(), before);
            // A row that sends nothing must name its text, because a std::string cannot be built
            // from a null pointer.
            bool isSystemAlert = std::string(entry.shown) == "提示";
            EXPECT_TRUE(isSystemAlert ? topAlert() && topAlert()->title == "提示" : shows(entry.shown));
            if (!isSystemAlert)
                UIDriver::tapText(window, "取消");
            // The presenter is shared between rows, so an alert left up here could be taken for
            // the next row's.
            AlertPresenter::shared().resetForTesting();
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    // With the tick on, a tap withdraws the balance; a failed withdrawal leaves it on.
    reply("/order/checkout/cancelVirtualAccountPay.jsp", Json { { "isSuccess", "N" }, { "failReason", "稍后再试" } });
    open(fillOrderDetail());
    // Setting the flag directly stands in for a successful apply. Two requests are awaited
    // although the reply is a refusal, so a failed withdrawal is followed by another request too.
    screen->isUseBalance = true;
    auto before = backEnd.requestCount();
    screen->useBalanceClick(*aidSender());
    waitForRequests(before + 2);
    EXPECT_EQ(paths()[before], "/mobile/order/checkout/cancelVirtualAccountPay.jsp");
    EXPECT_TRUE(screen->isUseBalance);
}

TEST_F(FillOrderScreenTest, TheSmsCountdownRunsOnTheClockAndStopsWithTheDialog)
{
    reply("/order/checkout/sendAndCheckWqdSMS.jsp", Json { { "isSuccess", "Y" } });
    reply("/order/checkout/applyWqd.jsp", Json { { "isSuccess", "Y" } });
    open(walletDetail());
    screen->useWenQianDaiClick(*aidSender());
    settle();
    ASSERT_TRUE(screen->alertSMS);
    // The number keeps its first three and last four digits: 13812345678 becomes 138****5678.
    EXPECT_TRUE(shows("发送到的手机号码: 138****5678"));

    auto before = backEnd.requestCount();
    screen->mobileCheckCodeBtnClick(*aidSender());
    screen->mobileCheckCodeBtnClick(*aidSender());
    waitForRequests(before + 1);
    // Waiting for one request would pass before a second one had gone out; settling the network
    // gives the second tap's request time to show up if it was not swallowed.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before + 1);
    EXPECT_EQ(lastBody(), (Json { { "opType", "1" } }));
    EXPECT_EQ(screen->labCountdown->attributedText()->string(), "120秒重新获取");

    // The label still reads 0 at second 120 with the button hidden; the button returns one tick
    // later, at second 121.
    Clock::advance(120);
    EXPECT_EQ(screen->labCountdown->attributedText()->string(), "0秒重新获取");
    EXPECT_TRUE(screen->btnGetCode->isHidden());
    Clock::advance(1);
    EXPECT_FALSE(screen->btnGetCode->isHidden());
    EXPECT_EQ(screen->btnGetCode->titleForState(UIControlState::Normal), "重新获取验证码");
    EXPECT_FALSE(screen->isCodeGuard);

    // A new code, then the check: the code goes over HTTPS, and the wallet apply closes the dialog and its timer.
    screen->mobileCheckCodeBtnClick(*aidSender());
    // The baseline still dates from before the first code, so the second code makes it two.
    waitForRequests(before + 2);
    screen->tfSMSCode->setText("123456");
    before = backEnd.requestCount();
    // Index 1 confirms and index 0 cancels. Confirming sends the code check first and the wallet
    // apply after it, so the apply must not go out until the code is accepted.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertSMS, 1);
    waitForRequests(before + 3);
    auto sent = bodies();
    EXPECT_EQ(sent[before], (Json { { "opType", "2" }, { "verifyCode", "123456" } }));
    EXPECT_TRUE(backEnd.requests()[before].isTLS);
    EXPECT_EQ(sent[before + 1], (Json { { "opType", "1" } }));
    EXPECT_FALSE(screen->alertSMS);
    EXPECT_FALSE(screen->smsTimer);
    EXPECT_TRUE(screen->isUseWqd);
}

TEST_F(FillOrderScreenTest, CancellingTheSmsDialogStopsItsCountdown)
{
    reply("/order/checkout/sendAndCheckWqdSMS.jsp", Json { { "isSuccess", "Y" } });
    open(walletDetail());
    screen->useWenQianDaiClick(*aidSender());
    sendsOne([&] { screen->mobileCheckCodeBtnClick(*aidSender()); });
    Clock::advance(10);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertSMS, 0);
    EXPECT_FALSE(screen->smsTimer);
    // Ten seconds had passed, yet the counter is back at its full 120 and the guard is down, so a
    // reopened dialog can ask for a code at once.
    EXPECT_EQ(screen->smsSeconds, 120);
    EXPECT_FALSE(screen->isCodeGuard);

    // Dropping the screen with a countdown running leaves nothing firing into it.
    screen->useWenQianDaiClick(*aidSender());
    sendsOne([&] { screen->mobileCheckCodeBtnClick(*aidSender()); });
    // The weak reference is taken while the screen is alive. The fixture's own reference has to be
    // cleared as well, or the screen would outlive the pop and the final check would fail whatever
    // the timer did.
    WeakRef<TLFPTTianXieDingDanVC> weakScreen = screen;
    screen->alertSMS->dismiss();
    navigation->popToRootViewControllerAnimated(false);
    settle();
    screen = nullptr;
    Clock::advance(3);
    EXPECT_TRUE(weakScreen.expired());
}

TEST_F(FillOrderScreenTest, TheWalletTickDependsOnItsFlags)
{
    struct Case {
        const char* name;
        Json changes;
        const char* path;
    };
    // A null path means the tap must send nothing. "N" applies straight away without a dialog,
    // whereas an empty flag is not read as "N" and stops the tap.
    const Case cases[] = {
        { "no code needed", { { "isNeedSMSValidate", "N" } }, "/mobile/order/checkout/applyWqd.jsp" },
        { "code need unknown", { { "isNeedSMSValidate", "" } }, nullptr },
        { "no amount", { { "wqdAvailableAmount", "0" } }, nullptr },
    };
    reply("/order/checkout/applyWqd.jsp", Json { { "isSuccess", "Y" } });
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto detail = walletDetail();
        detail.update(entry.changes);
        open(detail);
        auto before = backEnd.requestCount();
        screen->useWenQianDaiClick(*aidSender());
        TestSupport::settleNetwork();
        settle();
        EXPECT_FALSE(screen->alertSMS);
        if (entry.path) {
            waitForRequests(before + 2);
            EXPECT_EQ(paths()[before], entry.path);
        } else {
            EXPECT_EQ(backEnd.requestCount(), before);
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(FillOrderScreenTest, OnlinePointsApplyAndTheirRulesAreFetchedOnce)
{
    auto detail = fillOrderDetail();
    // The two values agree with the rule text used below: 100 points make 1 yuan, so 50 points
    // make 0.5.
    detail.update(Json { { "availablePoint", "0.5" }, { "points", "可用50闪星" } });
    open(detail);
    EXPECT_EQ(screen->heightOfRow(3, 2), 45);
    EXPECT_EQ(imageNames(cell(3, 2)).back(), "icon_duigou0103");

    reply("/order/checkoutV2/applyTuloPoint.jsp", Json { { "isSuccess", "Y" } });
    auto before = backEnd.requestCount();
    screen->useOnLineClick(*aidSender());
    waitForRequests(before + 2);
    EXPECT_EQ(bodies()[before], (Json { { "operationType", "1" } }));
    // Only the last recorded call is compared, so calls logged earlier do not matter.
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "普通填写订单页:闪星");

    reply("/order/checkoutV2/tuloBeansUseRule.jsp",
        Json { { "isSuccess", "Y" },
            { "useRules", Json::array({ { { "rule", "100闪星抵1元" } }, { { "rule", "不找零" } } }) } });
    sendsOne([&] { screen->checkBeanInfo(*aidSender()); });
    // Each rule arrives wrapped in an object; the screen keeps the bare strings in the order
    // received.
    EXPECT_EQ(screen->pointsRules, (std::vector<std::string> { "100闪星抵1元", "不找零" }));
    EXPECT_TRUE(shows("闪星使用规则"));
    screen->rulesSheet->close(screen->rulesSheet);
    settle(1);
    // The kept rules serve the second tap, so the sheet shows again with the request count
    // unchanged.
    before = backEnd.requestCount();
    screen->checkBeanInfo(*aidSender());
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), before);
    settle();
    EXPECT_TRUE(shows("闪星使用规则"));
}

TEST_F(FillOrderScreenTest, StorePointsExpandAndCollapseAfterAConversion)
{
    auto detail = fillOrderDetail();
    detail.update(Json { { "storePoints", "300" }, { "availableStorePoint", "200" } });
    open(detail);
    EXPECT_EQ(screen->heightOfRow(3, 3), 45);
    screen->useStorePointClick(*aidSender());
    EXPECT_EQ(screen->heightOfRow(3, 3), 93);
    auto row = cell(3, 3);
    EXPECT_TRUE(UIDriver::findByText(row, "¥200红券"));
    reply("/profile/point/pointConvert.jsp", Json { { "isSuccess", "Y" } });
    auto before = backEnd.requestCount();
    screen->pointConvertClick(*aidSender());
    waitForRequests(before + 2);
    // The amount converted is the available 200, not the 300 held, and it travels as a string.
    EXPECT_EQ(bodies()[before], (Json { { "amount", "200" }, { "pointType", "1" } }));
    EXPECT_EQ(screen->heightOfRow(3, 3), 45);
}

TEST_F(FillOrderScreenTest, TheRefereeNumberIsLimitedCheckedAndStored)
{
    open(fillOrderDetail());
    screen->useTuiJianClick(*aidSender());
    // The tap alone stores an entry with both keys present and empty.
    EXPECT_EQ(
        TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo"), (Json { { "refereeNo", "" }, { "refereeInfo", "" } }));
    auto row = cell(3, 6);
    auto field = screen->tfTuiJian;
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->isHidden());
    field->setText("12345678");
    // The limit is eight characters: a ninth is refused, a deletion at the limit passes. The two
    // fallbacks are opposite, so an unanswered call fails either check.
    EXPECT_FALSE(screen->textField(*field, NSRange { 8, 0 }, "9").value_or(true));
    EXPECT_TRUE(screen->textField(*field, NSRange { 7, 1 }, "").value_or(false));

    struct Case {
        Json reply;
        Json stored;
    };
    // A refused number is stored all the same, as is one accepted without details; both then lack
    // the refereeInfo key.
    const Case cases[] = {
        { { { "isSuccess", "Y" }, { "refereeNo", "12345678" }, { "refereeInfo", "王店员" } },
            { { "refereeNo", "12345678" }, { "refereeInfo", "王店员" } } },
        { { { "isSuccess", "Y" } }, { { "refereeNo", "12345678" } } },
        { { { "isSuccess", "N" }, { "failReason", "编号不存在" } }, { { "refereeNo", "12345678" } } },
    };
    // All rows share one screen and one stored entry, so the second row also shows that the first
    // row's name does not linger.
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.reply.dump());
        reply("/order/checkout/checkRefereeNo.jsp", entry.reply);
        field->setText("12345678");
        sendsOne([&] { screen->textFieldDidEndEditing(*field); });
        EXPECT_EQ(lastBody(), (Json { { "refereeNo", "12345678" } }));
        EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("tuiJianInfo"), entry.stored);
    }

    // An empty number is not checked.
    auto before = backEnd.requestCount();
    field->setText("");
    screen->textFieldDidEndEditing(*field);
    settle();
    EXPECT_EQ(backEnd.requestCount(), before);
    EXPECT_TRUE(shows("请输入门店营业员编号"));
}
