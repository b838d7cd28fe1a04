// The top-up plug-in: the selectors the app sends it by name, the cashier hand-off and the host's side of an
// expired login.

#include "src/topup/common/TLMMCManager.h"
#include "src/foundation/SBModel.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/topup/common/TLFMobileChargePaySuccessVC.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListVC.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "tests/analytics/TrackingRecords.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/AlertPresenter.h"

namespace {

// The navigation controller goes first, then the rest in selector order, one value for each colon.
// With one extra value the result has two arguments, which fits
// "pushMobileChargeVCFromNav:pro27:".
Values managerArguments(const Ref<UINavigationController>& navigation, std::vector<Value> rest)
{
    Values arguments { Value(navigation) };
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
}

}

class TLMMCManagerTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        // The kit is shared by the whole process, so records left by an earlier test would still
        // be there when a test here expects none.
        RecordingAnalyticsKit::shared().resetForTesting();
    }

    // Gives null when the top screen is of another class, and the rows that must push nothing rely
    // on that null.
    Ref<TLFMobileChargeVC> topEntry() const
    {
        return std::dynamic_pointer_cast<TLFMobileChargeVC>(navigation->topViewController());
    }
};

TEST_F(TLMMCManagerTest, EveryWayInPicksTheEntryTabByItsJumpType)
{
    struct Case {
        const char* selector;
        // An empty Value marks a selector that takes no tab; it is not the same as the empty text,
        // which is passed on and refused.
        Value tab;
        bool pushes;
        bool isJump;
        long long type;
    } cases[] {
        { "pushMobileChargeVCFromNav:pro27:jumpType:", Value("0"), true, false, 0 },
        { "pushMobileChargeVCFromNav:pro27:jumpType:", Value("1"), true, true, 1 },
        { "pushMobileChargeVCFromNav:pro27:jumpType:", Value("2"), true, true, 2 },
        { "pushMobileChargeVCFromNav:pro27:jumpType:", Value("3"), false, false, 0 },
        { "pushMobileChargeVCFromNav:pro27:jumpType:", Value(""), false, false, 0 },
        { "pushMobileChargeVCFromNav:pro27:JumpToType:", Value(2LL), true, true, 2 },
        { "pushMobileChargeVCFromNav:pro27:", Value(), true, false, 0 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.selector) + " " + row.tab.description());
        // Each row starts from the root. An entry screen left by the row before would otherwise
        // pass for a push by a row that must not push.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        Values arguments = managerArguments(navigation, { Value("主页") });
        // The selector with two colons takes two values, so the third is left out rather than sent
        // as an empty one.
        if (!row.tab.isNothing())
            arguments.push_back(row.tab);
        TLBCommonTool::sendMessageToPodManager("TLMMCManager", row.selector, arguments);
        UIViewController::finishTransitionsInFlight();
        auto entry = topEntry();
        // An assertion, because the fields below can be read only when the entry is there. The
        // rows for "3" and the empty text end here with a null entry, as expected.
        ASSERT_EQ(entry != nullptr, row.pushes);
        if (!entry)
            continue;
        EXPECT_EQ(entry->prop27, "主页");
        // With type 0 the left side is false whatever isJump holds, so the flag is compared only
        // for rows that name a tab to jump to.
        EXPECT_EQ(entry->isJump && row.type != 0, row.isJump);
        EXPECT_EQ(entry->enumJumpToType, row.type);
        settle();
    }
}

TEST_F(TLMMCManagerTest, WaitPayReadsTextAndNumbersAlike)
{
    std::vector<bool> waitPay;
    // One value as text, one as a boolean and one as a number. The first two must read as true and
    // the number 0 as false.
    for (auto& flag : { Value("1"), Value(true), Value(0LL) }) {
        TLBCommonTool::sendMessageToPodManager("TLMMCManager",
            "pushHuaFeiOrderListVCFromNav:pro27:waitPay:", managerArguments(navigation, { Value("我的途洛"), flag }));
        UIViewController::finishTransitionsInFlight();
        // The lists pile up, since nothing is popped between passes; the newest is on top, so each
        // pass reads its own screen.
        auto list = std::dynamic_pointer_cast<TLFMCHuaFeiOrderListVC>(navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->prop27, "我的途洛");
        waitPay.push_back(list->isWaitPay);
    }
    EXPECT_EQ(waitPay, (std::vector<bool> { true, true, false }));
    settle();
    // This selector gets no navigation controller: the screen comes back as the return value for
    // the caller to place, and nothing is pushed here.
    auto list = TLBCommonTool::sendMessageToPodManagerCanBack("TLMMCManager", "returnMCGameOrderVC:", { Value("1") });
    EXPECT_TRUE(list.objectAs<UIViewController>());
}

TEST_F(TLMMCManagerTest, OrderDatesAreSecondsOrMilliseconds)
{
    // 1400000000 seconds is 16:53:20 on 13 May 2014 in UTC. The expected text is eight hours
    // later, so the date is written in China time, not UTC.
    EXPECT_EQ(TLMMCManager::transTimestampToFormatDate(1400000000LL), "20140514005320");
    // A thousand times the number above and the same text, so a value of this size is divided by
    // 1000 first.
    EXPECT_EQ(TLMMCManager::transTimestampToFormatDate(1400000000000LL), "20140514005320");
    EXPECT_EQ(TLMMCManager::transTimestampToFormatDate("1400000000000"), "20140514005320");
    // Exactly 1.4e11 is still seconds: a date far in the future.
    EXPECT_EQ(TLMMCManager::transTimestampToFormatDate(140000000000LL).substr(0, 4), "6406");
    EXPECT_EQ(TLMMCManager::payTypeText("3"), "混合支付");
    EXPECT_EQ(TLMMCManager::payTypeText("2"), "余额支付");
    // An empty pay type still gets a text, that of online payment, so a caller never shows a blank
    // for it.
    EXPECT_EQ(TLMMCManager::payTypeText(""), "在线支付");
}

TEST_F(TLMMCManagerTest, ClosingTheCashierOfAFillOrderReturnsToTheEntry)
{
    TLMMCManager::pushMobileChargeVCFromNav(navigation, "主页");
    settle();
    auto entry = topEntry();
    ASSERT_TRUE(entry);
    for (long long fromFillOrder : { 1LL, 2LL }) {
        SCOPED_TRACE(fromFillOrder);
        // This plain screen takes the place of the fill-order page between the entry and the
        // cashier. Without it, going back one screen and going back to the entry would look the
        // same.
        navigation->pushViewController(std::make_shared<SBViewController>(), false);
        UIViewController::finishTransitionsInFlight();
        auto fillOrder = navigation->topViewController();
        TLMMCManager::pushTLFCashierVCFromNav(navigation, "MC1", 2LL, 8LL, 1400000000000LL, fromFillOrder, 1LL, "1",
            "99.50", "MC1", "N", "手机充值:首页");
        UIViewController::finishTransitionsInFlight();
        auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(navigation->topViewController());
        ASSERT_TRUE(cashier);
        EXPECT_EQ(cashier->modelCashier->orderDate, "20140514005320");
        EXPECT_EQ(cashier->modelCashier->enumOrderSourceType, 8u);
        EXPECT_EQ(cashier->modelCashier->enumVersion(), 2u);
        // Called directly, as on a close of the cashier, so the handler the manager installed runs
        // without any tap. The transition has to finish before the top screen is read.
        cashier->blockCloseCashier(*cashier);
        UIViewController::finishTransitionsInFlight();
        // With 1 both the cashier and the screen under it go, which leaves the entry on top and
        // gives the second pass the same start. With 2 only the cashier goes.
        EXPECT_EQ(navigation->topViewController(), fromFillOrder == 1 ? Ref<UIViewController>(entry) : fillOrder);
        settle();
    }
}

TEST_F(TLMMCManagerTest, PaySuccessOpensOnlyForAnOrderTheServiceCallsPaid)
{
    // The pay kit's word alone opens nothing: the order's state decides between the success page and the list of
    // the kind's unpaid orders.
    struct Case {
        int ostat;
        // States 2 and 5 count as paid. States 1 and 6 do not, although the cashier reports
        // success in all four rows.
        bool opensSuccess;
    } cases[] { { 2, true }, { 5, true }, { 1, false }, { 6, false } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ostat);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        // Has to be in place before blockPaySuccess runs, because that handler asks for the state.
        // The amount is in hundredths: 1960 is the 19.60 handed to the cashier.
        reply("/recharge/v3/app/orderpaid", { { "pable", 0 }, { "ostat", row.ostat }, { "pamt", 1960 } });
        TLMMCManager::pushTLFCashierVCFromNav(
            navigation, "MC2", 2LL, 9LL, 1400000000000LL, 2LL, 4LL, "1", "19.60", "MC2", "Y", "流量充值:首页");
        UIViewController::finishTransitionsInFlight();
        auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(navigation->topViewController());
        ASSERT_TRUE(cashier);
        settle();
        // Cleared after the cashier has settled, so that the check for no table records covers
        // only the call that follows.
        RecordingAnalyticsKit::shared().resetForTesting();
        ASSERT_TRUE(cashier->blockCashierDidAppearSuccess);
        cashier->blockCashierDidAppearSuccess("1");
        EXPECT_TRUE(tableRecords().empty());
        auto finished = std::make_shared<TLMCashierPayFinishedModel>();
        finished->orderId = "MC2";
        // The success page shows this as text, not as a code: "3" becomes the mixed-payment
        // wording that payTypeText gives.
        finished->payType = "3";
        finished->payAmount = "19.60";
        cashier->blockPaySuccess(*cashier, finished);
        settle();
        auto checks = requestsTo("/recharge/v3/app/orderpaid");
        // One payment report leads to one check. The count holds only because each row clears the
        // recorded requests before the next begins.
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].queryField("oid").value_or(""), "MC2");
        // The check sends the order time as the milliseconds passed in, not as the formatted date
        // the cashier's own model holds.
        EXPECT_EQ(checks[0].queryField("ots").value_or(""), "1400000000000");
        // Cleared here so that the count after "check again" covers that second check alone.
        backEnd.clearRequests();
        if (row.opensSuccess) {
            auto success = std::dynamic_pointer_cast<TLFMobileChargePaySuccessVC>(navigation->topViewController());
            ASSERT_TRUE(success);
            EXPECT_EQ(success->strOrderId, "MC2");
            EXPECT_EQ(success->strPayType, "混合支付");
            EXPECT_EQ(success->strPayPrice, "19.60");
            EXPECT_EQ(success->enumFromPage, 1);
            EXPECT_FALSE(AlertPresenter::shared().topAlert());
        } else {
            auto list = std::dynamic_pointer_cast<TLFMCLiuLiangOrderListVC>(navigation->topViewController());
            ASSERT_TRUE(list);
            // The list must open on unpaid orders, where a person can find this one again.
            EXPECT_TRUE(list->isWaitPay);
            auto alert = AlertPresenter::shared().topAlert();
            ASSERT_TRUE(alert) << "the payment is said to be not confirmed";
            EXPECT_EQ(alert->alertTitle(), TLPayNotConfirmedAlert::title);
            // Asking again checks the order's state once more.
            ASSERT_TRUE(AlertPresenter::shared().tapButton(TLPayNotConfirmedAlert::checkAgainTitle).ok());
            settle();
            EXPECT_EQ(requestsTo("/recharge/v3/app/orderpaid").size(), 1u);
            backEnd.clearRequests();
            // The next row looks at the top alert too and would otherwise find one left from this
            // row.
            AlertPresenter::shared().resetForTesting();
        }
    }
}

TEST_F(TLMMCManagerTest, AnEmptyWebAddressOpensNothing)
{
    auto before = navigation->viewControllers().size();
    // Neither a missing value nor an explicit null for the address may push a screen. Comparing
    // the stack's size shows that nothing was added.
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "pushTLWebViewControllerFromNav:URL:title:", managerArguments(navigation, { Value(), Value(NullMarker {}) }));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->viewControllers().size(), before);
}

TEST_F(TLMMCManagerTest, AnExpiredLoginLogsOutAndOpensOneLoginSheet)
{
    logIn();
    auto screen = navigation->topViewController();
    // The empty text leaves the caller no message to show; the logout and the login sheet are the
    // whole answer to a 401.
    EXPECT_EQ(TLMMCErrorInf::getErrorMessageWithReq(3, 401, screen, screen), "");
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(TLFUserInfo::shared()->baseInfo->isLogined);
    auto sheet = screen->presentedViewController();
    ASSERT_TRUE(sheet);
    // True while the login sheet is up, and asked of the navigation controller although the sheet
    // was presented from the screen inside it.
    EXPECT_TRUE(TLMMCErrorInf::checkShowLoginVC(navigation));
    // Logged in again so that the second logout can be seen. Without this the flag would still be
    // false from the first one and the check below would prove nothing.
    logIn();
    // A second expiry while the sheet shows logs out again but opens no second sheet.
    EXPECT_EQ(TLMMCErrorInf::getErrorMessageWithReq(0, 401, screen, screen), "");
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(TLFUserInfo::shared()->baseInfo->isLogined);
    // The same object as before, so the first sheet was neither replaced nor presented again.
    EXPECT_EQ(screen->presentedViewController(), sheet);
    EXPECT_EQ(TLMMCErrorInf::getErrorMessageWithReq(15, 404, screen, screen), "");
}
