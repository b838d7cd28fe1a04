// The seat order's pay confirmation and its pay success: the buttons by entry, the hand-off to the payment module,
// the time-out, a claimed payment checked against the order, leaving; and where "查看订单" and "再逛逛" lead.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/orders/TLMyMovieVC.h"
#include "src/cinema/orders/TLPaySuccessVC.h"
#include "src/cinema/orders/TLXZPayQueRenVC.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"

namespace {

// The app delegate as the plug-in bus reaches it: it records every call and answers none.
class PayBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(PayBusDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
    // Filled by the first of the two registered methods, the one that returns nothing. Questions
    // asked through the other are answered without being recorded, so a test can compare this list
    // exactly.
    std::vector<std::string> calls;
    // The screen the account centre's all-orders list stands for, and its goods type.
    Ref<NSObject> allOrders;
    std::string allOrdersType;
};

// The method name is the second argument, after the plug-in's name. A missing argument or one that
// is not a string gives an empty name, which matches none of the names compared below.
std::string busMethod(const Values& arguments)
{
    auto method = arguments.size() > 1 ? arguments[1].jsonOr(Json("")) : Json("");
    return method.is_string() ? method.get<std::string>() : "";
}

// The third argument packs the parameters of the call; the first of them is returned as an object.
// Null stands for a missing pack, an empty one or a first value that is no object.
Ref<NSObject> busArgument(const Values& arguments)
{
    auto packed = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
    return packed && !packed->values.empty() ? packed->values[0].object() : nullptr;
}

}

TULO_REGISTER_CLASS(PayBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](PayBusDelegate& self, const Values& arguments) {
            self.calls.push_back(busMethod(arguments));
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:", [](PayBusDelegate& self, const Values& arguments) {
        auto method = busMethod(arguments);
        // The null check comes first because an absent argument is null too: without it, a call
        // with no object would equal an unset allOrders and be taken for the all-orders list.
        bool isAllOrders = self.allOrders && busArgument(arguments) == self.allOrders;
        if (method == "isKindOfTLAllOrderIndexVC:")
            return Value(isAllOrders);
        // The type is given just for the screen set as allOrders. For any other screen the call
        // falls through to the empty value, like a method this delegate does not know.
        if (method == "getTLAllOrderIndexVCType:" && isAllOrders)
            return Value(self.allOrdersType);
        return Value();
    }))

class SeatOrderPayTest : public MovieFilmsFixture {
protected:
    // The window and the bus delegate are in place before any screen opens, since a tap on pay
    // goes out through the delegate. The handler calls order() for each request, so a field
    // changed in mid-test shows in the next answer.
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        window->makeKeyAndVisible();
        bus->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(bus);
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLPaySuccessVC", { "paySuccessType", "orderId", "strPaidBy" });
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC", {});
        ScreenStandIns::reset();
        logIn("P5");
        answer("order_get", [this](const Json&) { return success(order()); });
    }

    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        // The application outlives the test, so it is cut off from this test's delegate before the
        // fixture goes away.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        MovieFilmsFixture::TearDown();
    }

    Json order() const
    {
        NSDateFormatter formatter;
        formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
        // One reading of the time serves both dates, so the countdown starts at exactly
        // secondsLeft. A negative value such as -5 puts the deadline before the server's date, an
        // order that has already run out.
        auto now = NSDate::date().timeIntervalSince1970();
        return { { "orderID", "MO1" }, { "siteOrderNo", "L1" }, { "orderStatus", orderStatus },
            { "payStatus", payStatus }, { "mobile", "13912345678" }, { "total", "35.5" }, { "productTotal", "35.5" },
            { "serverDate", formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(now)) },
            { "cancelOrderDate", formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(now + secondsLeft)) },
            { "productList", Json::array({ { { "productName", "长安夜行" }, { "productQuantity", 1 } } }) } };
    }

    // The properties must be set before the push, which leads to the loading of the order. The
    // argument chooses the entry: 1 hides the left bar button and shows the right one, 0 does the
    // reverse.
    Ref<TLXZPayQueRenVC> openPay(long long fromOrders)
    {
        auto screen = std::make_shared<TLXZPayQueRenVC>();
        screen->orderID = "MO1";
        screen->siteOrderNo = "L1";
        screen->fromOrdersy = fromOrders;
        push(screen);
        settle();
        return screen;
    }
    static std::string alertTitle()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertTitle() : "(none)";
    }
    // Looks through the log since the last reset, so it tells that a screen was created at some
    // time, not that it is on top now. Tests that repeat a step reset the log in between.
    static bool opened(const char* className)
    {
        for (auto& entry : ScreenStandIns::log())
            if (entry == std::string(className) + " init")
                return true;
        return false;
    }

    // An unpaid order with 15 minutes left. Tests change these after opening the screen to play a
    // store whose answer has moved on.
    int orderStatus { 1 };
    int payStatus { 0 };
    double secondsLeft { 900 };
    std::shared_ptr<PayBusDelegate> bus { std::make_shared<PayBusDelegate>() };
};

TEST_F(SeatOrderPayTest, TheButtonsFollowTheEntryAndTheOrderShowsItsAmountAndCountdown)
{
    auto screen = openPay(1);
    EXPECT_TRUE(screen->superNavBarView->btnLeft()->isHidden());
    EXPECT_FALSE(screen->superNavBarView->btnRight()->isHidden());
    // The total arrives as "35.5" and is shown with two decimals.
    EXPECT_EQ(screen->totalLabel->text(), "应付 ： ￥35.50");
    ASSERT_TRUE(screen->xuanzuoTimerView);
    EXPECT_EQ(screen->cellArray.size(), 3u);
    EXPECT_EQ(screen->strPageName, "电影票:在线选座:订单成功页");

    auto fromList = openPay(0);
    EXPECT_FALSE(fromList->superNavBarView->btnLeft()->isHidden());
    EXPECT_TRUE(fromList->superNavBarView->btnRight()->isHidden());
}

// The rows scrolled under the bottom bar are hidden by it, not drawn through it: the bar shows its amount and
// button alone, and the rows are read by scrolling them above it.
TEST_F(SeatOrderPayTest, TheBottomBarHidesTheRowsUnderIt)
{
    auto screen = openPay(1);
    Ref<UIView> bar;
    // The bar is known by its place, 50 points above the bottom edge of the screen, because the
    // screen offers no field for it here.
    for (auto& subview : screen->view()->subviews())
        if (subview->frame().origin.y == screen->view()->bounds().size.height - 50)
            bar = subview;
    ASSERT_TRUE(bar);

    std::vector<const UIView*> barsOwn;
    for (auto& subview : bar->subviews())
        barsOwn.push_back(subview.get());
    // Drawn at two pixels to the point, with the bar's own subviews passed along to be left out.
    // What remains in that area is the bar's background and whatever shows through it; the texts
    // are drawn so that a row's text would count.
    auto picture = LayerRenderer::renderWindows(2, LayerRenderer::Texts::Drawn, barsOwn);
    // Points become pixels by doubling, and 4 more pixels skip the upper edge of the bar. A bar at
    // 518 points would be read from pixel row 1040 down.
    auto top = static_cast<int>(bar->frame().origin.y * 2) + 4;
    // One pixel near the left edge serves as the bar's colour, and each pixel below that height is
    // compared with it. A single differing pixel fails the test.
    auto ground = picture.pixel(4, top);
    int through = 0;
    for (int y = top; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            through += picture.pixel(x, y) == ground ? 0 : 1;
    EXPECT_EQ(through, 0) << "pixels of the rows under the bar";
}

TEST_F(SeatOrderPayTest, TheHandOffNamesThePlatformTheCinemaKindAndTheOrder)
{
    // The codes do not follow the row numbers: row 1 gives "5" and row 2 gives "3". Each row is
    // compared as a whole dictionary, so an extra or missing key fails too.
    const char* codes[] = { "1", "5", "3", "4", "6" };
    for (long index = 0; index < 5; ++index)
        EXPECT_EQ(TLXZPayQueRenVC::payOrderDict(index, "L1"),
            (Json { { "payId", codes[index] }, { "payType", "5" }, { "orderId", "L1" } }));
    // With no order number the key is left out and not sent as an empty text.
    EXPECT_FALSE(TLXZPayQueRenVC::payOrderDict(0, "").contains("orderId"));

    auto screen = openPay(1);
    screen->performSelector("SetZhiFuStyle:", { Value(Json(1)) });
    EXPECT_EQ(screen->zhifustyleSelect, 1);
    screen->payBtnClick(*std::make_shared<UIControl>());
    // The selection made just before must not reach the bus by itself: the list holds the one call
    // that came from the pay button.
    EXPECT_EQ(bus->calls, std::vector<std::string> { "movieGotoPayWithOrderDict:frome:" });
}

TEST_F(SeatOrderPayTest, AClaimedPaymentWaitsForThePaidOrderAndNoResultIsAnError)
{
    auto screen = openPay(1);
    // Counted after the screen has loaded its order, so the later checks see the extra requests
    // alone.
    auto loads = sent("order_get").size();
    // Result 1 is a claim. The screen asks the store once more, finds the order still unpaid and
    // stays where it is.
    screen->payResult(Json { { "resultId", 1 } });
    settle();
    EXPECT_EQ(sent("order_get").size(), loads + 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(opened("TLPaySuccessVC"));
    EXPECT_EQ(navigation->topViewController(), screen);

    // Result 3 is no claim of payment, so it must not cost a request: the count stays at one more
    // than at the start.
    screen->payResult(Json { { "resultId", 3 } });
    settle();
    EXPECT_EQ(sent("order_get").size(), loads + 1);

    payStatus = 1;
    orderStatus = 4;
    screen->payResult(Json { { "resultId", 1 } });
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(opened("TLPaySuccessVC"));

    // An empty JSON value stands for an answer without any result. It has to end in an alert and
    // not in an attempt to read a missing key.
    screen->payResult(Json());
    EXPECT_EQ(alertTitle(), "提示");
}

// A person may choose another platform after a pay app was opened, then pay in the app left: the pay success names
// the platform whose payment answered.
TEST_F(SeatOrderPayTest, ThePaySuccessNamesThePlatformThatPaid)
{
    auto screen = openPay(1);
    // Row 1 is selected, whose code is "5", while the result below carries payId "1". The name
    // shown can then come from the result alone: reading the selection would give another
    // platform.
    screen->performSelector("SetZhiFuStyle:", { Value(Json(1)) });
    ScreenStandIns::reset();
    payStatus = 1;
    orderStatus = 4;
    screen->payResult(Json { { "resultId", 1 }, { "payId", "1" }, { "payType", "5" } });
    ASSERT_TRUE(TestSupport::runUntil([&] { return opened("TLPaySuccessVC"); }));
    // The log is copied once, so the search and the message printed on failure work on the same
    // entries.
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLPaySuccessVC.strPaidBy=支付宝钱包支付"), log.end())
        << testing::PrintToString(log);
}

// What the person sees after a pay app claimed success, by what the store then says of the order: only the paid
// states open the pay success; every other answer says the payment is not confirmed and offers to check again.
TEST_F(SeatOrderPayTest, AfterAClaimOnlyTheStoresPaidStateCountsAsPaid)
{
    struct Row {
        const char* name;
        int orderStatus;
        int payStatus;
        bool isPaid;
    };
    // Both values count. Order statuses 2, 4 and 5 with pay status 1 are paid; 5 with pay status 0
    // is not, and neither is the unknown 42 although its pay status is 1.
    const Row rows[] = { { "unpaid and waiting", 1, 0, false }, { "paid", 2, 1, true },
        { "waiting for tickets", 4, 1, true }, { "tickets issued", 5, 1, true }, { "payment failed", 3, 0, false },
        { "closed on expiry", 8, 0, false }, { "cancelled", 9, 0, false }, { "a state not known", 42, 1, false },
        { "issued but not paid", 5, 0, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The screen is opened on an unpaid order, and the row's state is set afterwards. That is
        // the order of events in a payment: the store's answer changes between the loading and the
        // claim.
        orderStatus = 1;
        payStatus = 0;
        auto screen = openPay(1);
        ScreenStandIns::reset();
        AlertPresenter::shared().resetForTesting();
        orderStatus = row.orderStatus;
        payStatus = row.payStatus;
        screen->payResult(Json { { "resultId", 1 } });
        // Waits for either outcome, so a wrong one fails at once in the checks below and not by
        // running out the wait.
        ASSERT_TRUE(TestSupport::runUntil([&] { return opened("TLPaySuccessVC") || alertTitle() != "(none)"; }));
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(opened("TLPaySuccessVC"), row.isPaid);
        EXPECT_EQ(alertTitle(), row.isPaid ? "(none)" : TLPayNotConfirmedAlert::title);
        // Takes the screen off before the next row, so that its alerts or late answers do not mix
        // with those of the next one.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }

    // An unreadable answer and a check that fails leave it unconfirmed too, and "再次查询" asks again.
    for (auto reply : { Json { { "isSuccess", "Y" }, { "data", "not json" } }, Json { { "isSuccess", "N" } } }) {
        SCOPED_TRACE(reply.dump());
        orderStatus = 1;
        auto screen = openPay(1);
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::reset();
        // Replaced after the screen has loaded, since openPay needs a readable order. The good
        // handler is put back at the end of the round for the next openPay.
        answer("order_get", [reply](const Json&) { return reply; });
        auto loads = sent("order_get").size();
        screen->payResult(Json { { "resultId", 1 } });
        ASSERT_TRUE(TestSupport::runUntil([&] { return alertTitle() != "(none)"; }));
        EXPECT_EQ(alertTitle(), TLPayNotConfirmedAlert::title);
        EXPECT_FALSE(opened("TLPaySuccessVC"));
        ASSERT_TRUE(AlertPresenter::shared().tapButton(TLPayNotConfirmedAlert::checkAgainTitle));
        // Two requests more than before: one made by the claim and one by the tap on the
        // check-again button.
        EXPECT_TRUE(TestSupport::runUntil([&] { return sent("order_get").size() == loads + 2; }));
        answer("order_get", [this](const Json&) { return success(order()); });
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(SeatOrderPayTest, AnOrderWhosePayTimeRanOutIsNotOfferedForPaymentAgain)
{
    auto screen = openPay(0);
    auto payButton = UIDriver::findByText(window, "确认支付");
    // The search finds the view that carries the text, which may be a label inside the button.
    // Climbing to the nearest control gives what a person would tap, and null if there is none.
    while (payButton && !std::dynamic_pointer_cast<UIControl>(payButton))
        payButton = payButton->superview();
    ASSERT_TRUE(payButton);
    auto cover = std::make_shared<SBViewController>();
    push(cover);
    screen->alertViewShow();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The time-out alert shows once the screen is back; the button stays disabled and a tap sends nothing.
    EXPECT_EQ(alertTitle(), TLXZPayQueRenVC::expiredTitle);
    auto button = std::dynamic_pointer_cast<UIControl>(payButton);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    // Calls the handler despite the disabled button, so the handler must refuse by itself. The bus
    // then has no call to the payment module.
    screen->payBtnClick(*button);
    EXPECT_TRUE(bus->calls.empty());
}

TEST_F(SeatOrderPayTest, TheTimeOutAlertWaitsUntilTheScreenIsShownAgain)
{
    secondsLeft = -5;
    auto expired = openPay(1);
    EXPECT_EQ(alertTitle(), TLXZPayQueRenVC::expiredTitle);
    // Clears the alert of the expired screen, or the check for "(none)" further down would find
    // that one.
    AlertPresenter::shared().resetForTesting();

    secondsLeft = 900;
    auto screen = openPay(0);
    auto cover = std::make_shared<SBViewController>();
    push(cover);
    screen->alertViewShow();
    EXPECT_EQ(alertTitle(), "(none)");
    // The flag is already true while the screen is covered, though no alert is up yet. The alert
    // follows when the screen appears again.
    EXPECT_TRUE(screen->daijishiCanGo);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(alertTitle(), TLXZPayQueRenVC::expiredTitle);
}

// Once the order's time ran out and the alert says it was cancelled, the pay app's failure or cancel (alerted before
// or after its report) does not stand over it: one alert, the one that is true. Before then it shows as ever.
TEST_F(SeatOrderPayTest, APaymentsFailureDoesNotStandOverTheTimeOutAlert)
{
    auto screen = openPay(1);
    // The results come as the strings "2" and "3" here, while other tests pass numbers, so the
    // screen has to read both forms. While there is time left, the pay app's own alert must stay
    // on top.
    for (const char* resultId : { "2", "3" }) {
        SCOPED_TRACE(resultId);
        TLBUITools::showAlertWithTitle("支付宝支付结果", PayChannelSupport::failedText);
        screen->payResult(Json { { "resultId", resultId } });
        settle();
        EXPECT_EQ(alertTitle(), "支付宝支付结果") << "the time has not run out";
        AlertPresenter::shared().resetForTesting();
    }
    screen->alertViewShow();
    ASSERT_EQ(alertTitle(), TLXZPayQueRenVC::expiredTitle);
    // A failure alerted before its report, then a cancel alerted after it.
    TLBUITools::showAlertWithTitle("支付宝支付结果", PayChannelSupport::failedText);
    screen->payResult(Json { { "resultId", "2" } });
    settle();
    screen->payResult(Json { { "resultId", "3" } });
    TLBUITools::showAlertWithTitle("支付宝支付结果", PayChannelSupport::cancelledText);
    settle();
    // The count matters next to the title: an outdated alert lying underneath would come to light
    // once the top one is closed.
    EXPECT_EQ(AlertPresenter::shared().visibleAlerts().size(), 1u);
    EXPECT_EQ(alertTitle(), TLXZPayQueRenVC::expiredTitle);
}

TEST_F(SeatOrderPayTest, GivingUpGoesBackToTheCinemaOrOneScreen)
{
    auto cinema = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYingYuanDetailVC"));
    // The stack is now the cinema, a plain screen and then the pay confirmation. Landing on the
    // cinema therefore means that two screens were passed over and not one.
    push(cinema);
    push(std::make_shared<SBViewController>());
    auto screen = openPay(1);
    screen->cancelBtnClick(*std::make_shared<UIControl>());
    EXPECT_EQ(alertTitle(), "是否放弃支付订单？");
    auto alert = AlertPresenter::shared().topAlert();
    // Button 0 keeps the person on the screen and button 1 gives up. The question has to be asked
    // again for the second tap, as the first closed it.
    alert->tapButtonAtIndex(0);
    EXPECT_EQ(navigation->topViewController(), screen);
    screen->cancelBtnClick(*std::make_shared<UIControl>());
    AlertPresenter::shared().topAlert()->tapButtonAtIndex(1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), cinema);

    auto below = std::make_shared<SBViewController>();
    // No cinema is on this stack, so there is nothing to go back to by class and the screen steps
    // back by one. popVC is called directly, without the question.
    navigation->setViewControllers({ below }, false);
    auto alone = openPay(1);
    alone->popVC();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), below);
}

class PaySuccessTest : public SeatOrderPayTest {
protected:
    void SetUp() override
    {
        // The base set-up also replaces the pay success screen by name. These tests create the
        // real class with make_shared, which does not go through the registry.
        SeatOrderPayTest::SetUp();
        ScreenStandIns::replaceScreen("TLXuanZuoOrderVC", {});
        ScreenStandIns::replaceScreen("TLXuanZuoDetailVC", { "orderID", "delegate" });
        ScreenStandIns::replaceScreen("TLDuiHuanQuanOrderVC", {});
        ScreenStandIns::replaceScreen("TLDHQOrderDetailVC", { "orderID", "delegate" });
        payStatus = 1;
        orderStatus = 5;
    }
    void TearDown() override
    {
        SeatOrderPayTest::TearDown();
        ScreenStandIns::restoreReplaced();
    }
    // Inside this class the name hides the fixture's success() that wraps an answer. The order_get
    // handler is written in the base class and still uses the other one. The stack is a parameter
    // because a cinema tab has its own navigation.
    Ref<TLPaySuccessVC> success(const Ref<UINavigationController>& stack, int type)
    {
        auto screen = std::make_shared<TLPaySuccessVC>();
        screen->paySuccessType = type;
        screen->orderId = "MO1";
        stack->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return screen;
    }
    static std::vector<std::string> classesOf(const Ref<UINavigationController>& stack)
    {
        std::vector<std::string> names;
        for (auto& screen : stack->viewControllers())
            names.push_back(screen->className());
        return names;
    }
};

TEST_F(PaySuccessTest, InsideTheCinemaTabsTheOrderOpensInMyTickets)
{
    auto root = std::make_shared<TLMovieTabBarC>();
    push(root);
    UIViewController::finishTransitionsInFlight();
    auto films = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(0));
    ASSERT_TRUE(films);
    auto screen = success(films, 1);
    EXPECT_EQ(screen->cellArray.size(), 3u);
    screen->lookOrder(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    // Tab 2 is selected and its stack holds the order list below the order, so going back from the
    // order leads to the list. The pay success screen was pushed in tab 0.
    EXPECT_EQ(root->selectedIndex(), 2);
    auto tickets = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(2));
    EXPECT_EQ(classesOf(tickets), (std::vector<std::string> { "TLMyMovieVC", "TLXuanZuoOrderVC", "TLXuanZuoDetailVC" }));

    // "再逛逛" leaves the whole module in one step.
    screen->zaiGuangGuangClick(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    // The outer navigation is the one checked, since the whole tab bar has to leave it and not
    // just a screen inside a tab.
    EXPECT_NE(navigation->topViewController(), root);
}

TEST_F(PaySuccessTest, EnteredAnyOtherWayTheOrderButtonDoesNothingAndBrowsingGoesHome)
{
    auto screen = success(navigation, 2);
    // Taken before the tap and compared as a whole, so a screen that was added, removed or
    // exchanged would show.
    auto before = classesOf(navigation);
    screen->lookOrder(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(classesOf(navigation), before);
    screen->zaiGuangGuangClick(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    // Just the last call is compared, so earlier calls on the bus do not matter here.
    EXPECT_EQ(bus->calls.back(), "backToFirstNavController");
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(PaySuccessTest, FromTheAccountCentreTheOrderOpensInTheCinemaOrdersOfItsState)
{
    ScreenStandIns::replaceScreen("TLMovieOrderListVC", { "orderStatus" });
    for (const char* type : { "1", "0", "2" }) {
        SCOPED_TRACE(type);
        auto home = std::make_shared<SBViewController>();
        auto centre = std::make_shared<SBViewController>();
        navigation->setViewControllers({ home, centre }, false);
        // From here on the bus names this plain screen as the all-orders list and gives the type
        // of this round. The app would answer the same two questions for its own screen.
        bus->allOrders = centre;
        bus->allOrdersType = type;
        auto screen = success(navigation, 1);
        // Cleared after the pay success has opened, so the log searched below holds what the order
        // button caused.
        ScreenStandIns::reset();
        screen->lookOrder(*std::make_shared<UIControl>());
        UIViewController::finishTransitionsInFlight();
        // Type "2" is not one that leads to the cinema orders: the button leaves the person on the
        // pay success screen, and the checks of the new stack are skipped.
        if (std::string(type) == "2") {
            EXPECT_EQ(navigation->topViewController(), screen);
            continue;
        }
        auto stack = navigation->viewControllers();
        // Home, centre, order list and order. The pay success has left the stack, so going back
        // from the order does not return to it; the type of the all-orders list is handed on as
        // the orderStatus of the new list.
        ASSERT_EQ(stack.size(), 4u);
        EXPECT_EQ(stack[1], centre);
        EXPECT_EQ(std::string(stack[2]->className()), "TLMovieOrderListVC");
        EXPECT_EQ(std::string(stack[3]->className()), "TLXuanZuoDetailVC");
        auto& log = ScreenStandIns::log();
        EXPECT_NE(std::find(log.begin(), log.end(), std::string("TLMovieOrderListVC.orderStatus=") + type), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "TLXuanZuoDetailVC.orderID=MO1"), log.end());
    }
}
