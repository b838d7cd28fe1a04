// The seat order confirmation: its prices and what they show, the pay account's states, the balance switch, the
// phone and password checks, the submission and what it opens, and giving the seats up.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/orders/DHQPayMessageCell.h"
#include "src/cinema/orders/TLCouponListVC.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/orders/TLXZOrderQueRenVC.h"
#include "src/foundation/TLBTool.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITextField.h"

class SeatOrderConfirmationTest : public MovieFilmsFixture {
protected:
    SeatOrderConfirmationTest()
        : MovieFilmsFixture(FakeBackEnd::Transport::HTTPS)
    {
    }

    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The app's window is fetched before the test's window is made key, so the test's window
        // ends up in front. It is kept because a toast may show in either, and showsToast searches
        // both.
        toastWindow = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        AlertPresenter::shared().resetForTesting();
        // The listed properties are logged as they are set, after an "init" entry. Tests read the
        // log by position: at(1) is fromOrdersy or paySuccessType, and at(2) is orderID on the pay
        // confirmation.
        ScreenStandIns::replaceScreen("TLXZPayQueRenVC", { "fromOrdersy", "orderID", "siteOrderNo" });
        ScreenStandIns::replaceScreen("TLPaySuccessVC", { "paySuccessType", "orderId" });
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC", {});
        ScreenStandIns::reset();
        TLBTool::setNSUserDefaultsValue(
            Json { { "MovieShareMessage_canUseBanlanceKey", "1" } }, "MovieTotailSystemSet");
        // One test sets this shared status to NotReachable, so it is put back here before any page
        // opens.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        logIn("P5");
        // "1" is the one state in these tests that judgeUserCountState lets through; with any
        // other, coupons and balance would be refused before a request is made.
        TLFUserInfo::shared()->virtualAccountStatus = "1";
        // Prices with fixed figures instead of computing them. The balance decides the total first
        // (8.00), then any coupon sent (71.00 less 5.00 is 66.00), and only a request with neither
        // gets plainTotal.
        answer("user_order_getPrice", [this](const Json& params) {
            auto sent = Json::parse(params.value("couponList", "[]"));
            Json coupons = Json::array();
            // The list being built is empty only in the first round, so when C5, C10 and C20 are
            // all sent, C5 comes back with "1" and the other two with "0".
            for (auto id : { "C5", "C10", "C20" }) {
                bool chosen = false;
                for (auto& entry : sent)
                    chosen = chosen || entry.value("couponID", "") == id;
                // Only the first coupon of the list ever applies.
                bool applied = chosen && coupons.empty();
                coupons.push_back({ { "couponID", id }, { "couponAmount", 5 }, { "isChecked", applied ? "1" : "0" } });
            }
            // Unlike the flag inside the loop, this one speaks for the whole request: one entry in
            // couponList is enough for a couponTotal of 5.00.
            bool applied = !sent.empty();
            bool balance = params.value("isUseBanlance", 0) == 1;
            return success(
                { { "productList", Json::array({ { { "productName", "长安夜行" }, { "productQuantity", 2 } } }) },
                    { "couponList", coupons }, { "productTotal", "71.00" }, { "discountTotal", discount },
                    { "couponTotal", applied ? "5.00" : "0.00" }, { "balanceTotal", balance ? "58.00" : "0.00" },
                    { "total",
                        balance       ? "8.00"
                            : applied ? "66.00"
                                      : plainTotal },
                    { "balance", { { "balance", "58.00" } } } });
        });
        answer("user_order_save", [this](const Json&) {
            return success({ { "orderID", "MO1" }, { "payStatus", payStatus }, { "siteOrderNo", "L1" } });
        });
        // The data of this reply is JSON text inside the JSON, hence the dump. isSuccess stays "Y"
        // even when unlockResult is "0", so a test can have the request succeed while the release
        // of the seats fails.
        answer("foretell_unlock", [this](const Json&) {
            return Json { { "isSuccess", "Y" }, { "data", Json { { "unlockResult", unlockResult } }.dump() },
                { "failReason", " " } };
        });
    }

    // The presenter and the application outlive the fixture, while the delegate belongs to it, so
    // both are cleared before the fixture goes.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        MovieFilmsFixture::TearDown();
    }

    // The order's inputs are set before the push, because opening the page already asks for a
    // price. After settle orderPriceModel is filled and the submit button no longer waits for that
    // price. The seat count matches the two ids in setIdList, and "L1" is what a release later
    // sends as siteOrderNo.
    Ref<TLXZOrderQueRenVC> openConfirmation()
    {
        auto screen = std::make_shared<TLXZOrderQueRenVC>();
        screen->productID = "P1";
        screen->setIdList = "S1,S2";
        screen->setNums = 2;
        screen->lockSeatOrderID = "L1";
        push(screen);
        settle();
        return screen;
    }
    // "(none)" stands for no alert at all, so one comparison can check either a title or that
    // nothing was asked.
    static std::string alertTitle()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertTitle() : "(none)";
    }
    // Finds the button by its title, so tests don't depend on the order of the buttons. A failed
    // ASSERT leaves only this helper; the test that called it runs on.
    static void tapAlert(const std::string& button)
    {
        auto alert = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(alert);
        auto titles = alert->alertButtonTitles();
        auto at = std::find(titles.begin(), titles.end(), button);
        ASSERT_NE(at, titles.end());
        alert->tapButtonAtIndex(at - titles.begin());
    }
    // Advancing by zero keeps the look itself from ageing a toast. The app's window may be null,
    // so it is tested before it is searched.
    bool showsToast(const char* text) const
    {
        Clock::advance(0);
        return UIDriver::findByText(window, text) || (toastWindow && UIDriver::findByText(toastWindow, text));
    }
    // Asserts only that the tap lands, not that an order goes out: the button also takes taps that
    // the page then ignores, as when a save is on its way.
    void submit(const Ref<TLXZOrderQueRenVC>& screen) { ASSERT_TRUE(UIDriver::tap(screen->submitButton)); }
    // Sets the number without the text field; the field's own editing has a test of its own.
    void withPhone(const Ref<TLXZOrderQueRenVC>& screen, const std::string& phone) { screen->reSetPhoneNumber(phone); }

    std::string discount { "0.00" };
    // Shown only while neither coupons nor the balance are in the request; raising it plays a
    // price that changed at the store.
    std::string plainTotal { "71.00" };
    // 0 leads on to the pay confirmation, 1 to the pay success.
    int payStatus { 0 };
    // "1" means the seats were released; "0" brings up the failure toast, though the page is left
    // all the same.
    std::string unlockResult { "1" };
    Ref<UIView> toastWindow;
    std::shared_ptr<MovieToastAppDelegate> appDelegate { std::make_shared<MovieToastAppDelegate>() };
};

TEST_F(SeatOrderConfirmationTest, ThePriceFillsThePageAndUnappliedCouponsAreNamed)
{
    // Set before the page opens, since the first price already carries it.
    discount = "4.00";
    auto screen = openConfirmation();
    auto& table = *screen->orderTableView;
    EXPECT_EQ(screen->numberOfSectionsInTableView(table), 4);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 165);
    EXPECT_EQ(screen->strPageName, "电影票:在线选座:填写订单页");
    EXPECT_NE(screen->totalLabel->text().find("￥71.00"), std::string::npos);
    ASSERT_TRUE(screen->balanceLabel);
    // This is the account's own balance from the nested "balance" object. balanceTotal, the part
    // used for this order, is still "0.00" because the switch is off.
    EXPECT_EQ(screen->balanceLabel->text(), "￥58.00");
    EXPECT_FALSE(screen->balanceSwitch->isHidden());

    // Three coupons chosen, one applied.
    screen->couponsArray = screen->orderPriceModel->couponList;
    // The choice was written straight into couponsArray, past the picker, so the new price has to
    // be asked for by hand.
    screen->initGetOrderPriceHttpRequest();
    settle();
    // Three coupons sent less the one marked as checked leaves the two the toast counts.
    EXPECT_TRUE(showsToast("您有2张优惠券不可用"));
    EXPECT_EQ(screen->couponValueLabel->text(), "￥5.00     1张");
    // The reply does not trim the person's choice; which coupons the order then sends is checked
    // separately, further down.
    EXPECT_EQ(screen->couponsArray.size(), 3u);

    // Both the discount and the stored setting are taken away before a second page opens, which
    // then has three sections instead of four and a row 35 points lower.
    discount = "0";
    TLBTool::setNSUserDefaultsValue(Json::object(), "MovieTotailSystemSet");
    auto plain = openConfirmation();
    EXPECT_EQ(plain->numberOfSectionsInTableView(*plain->orderTableView), 3);
    EXPECT_EQ(plain->tableViewHeightForRowAtIndexPath(*plain->orderTableView, NSIndexPath::indexPathForRow(0, 1)), 130);
}

TEST_F(SeatOrderConfirmationTest, ThePayAccountDecidesCouponsAndBalance)
{
    auto screen = openConfirmation();
    struct Case {
        const char* status;
        bool passes;
        const char* alert;
        const char* toast;
    };
    // Four states with an outcome of their own, and "7" for one the page does not know: it is
    // refused without an alert. A null toast means that the row makes no claim about toasts.
    for (const auto& row : { Case { "1", true, "(none)", nullptr }, Case { "0", false, "未设置支付密码", nullptr },
             Case { "-2", false, "账户尚未激活", nullptr }, Case { "-1", false, "(none)", "账户被冻结" },
             Case { "7", false, "(none)", nullptr } }) {
        SCOPED_TRACE(row.status);
        // Without the reset the alert of the row before would still be on top and be read as this
        // row's.
        AlertPresenter::shared().resetForTesting();
        TLFUserInfo::shared()->virtualAccountStatus = row.status;
        // A refusal turns the switch off, so it is turned on again for each row; otherwise the
        // check below would hold without the page doing anything.
        screen->balanceSwitch->setOn(true);
        EXPECT_EQ(screen->judgeUserCountState(), row.passes);
        EXPECT_EQ(alertTitle(), row.alert);
        if (row.toast) {
            EXPECT_TRUE(showsToast(row.toast));
        }
        if (!row.passes && std::string(row.status) != "7") {
            EXPECT_FALSE(screen->balanceSwitch->isOn());
        }
    }
    // A refused account opens no coupon picker.
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    // The alert left by the loop is cleared, and the account goes back to a refused state before
    // the picker is asked for.
    AlertPresenter::shared().resetForTesting();
    screen->openCouponPicker();
    // Any push is completed first, so a picker that did open would be the top screen by the time
    // of the check.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(SeatOrderConfirmationTest, TheBalanceSwitchWithoutNetworkGoesBackAndAFailedPriceRestoresTheChoice)
{
    auto screen = openConfirmation();
    // Opening the page has already asked for a price, so the test compares with this count instead
    // of with zero.
    auto prices = sent("user_order_getPrice").size();
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::NotReachable;
    screen->balanceSwitch->setOn(true);
    // Setting a switch in code does not send its change event, so the handler is called directly,
    // as a flip by hand would do.
    screen->usableSwitchValueChanged(*screen->balanceSwitch);
    EXPECT_FALSE(screen->balanceSwitch->isOn());
    EXPECT_EQ(screen->isUseBanlance, 0);
    EXPECT_TRUE(showsToast("网络请求失败,请检查你的网络"));
    // Gives a request that was sent after all the time to arrive before the count is compared.
    settle();
    EXPECT_EQ(sent("user_order_getPrice").size(), prices);

    // The price of the flip fails: the switch and the balance use return to the priced ones.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    answer("user_order_getPrice", [](const Json&) { return Json { { "isSuccess", "N" }, { "failReason", "忙" } }; });
    screen->balanceSwitch->setOn(true);
    screen->usableSwitchValueChanged(*screen->balanceSwitch);
    // The flip is taken at once so that the price request can carry it; only the failed reply
    // below takes it back.
    EXPECT_EQ(screen->isUseBanlance, 1);
    settle();
    EXPECT_EQ(screen->isUseBanlance, 0);
    EXPECT_FALSE(screen->balanceSwitch->isOn());
    // The failed reply leaves the last good price in place, so the page, the switch and the model
    // agree again.
    EXPECT_EQ(screen->orderPriceModel->total, "71.00");
}

TEST_F(SeatOrderConfirmationTest, ThePhoneIsCheckedAndThePasswordAskedOnlyForCouponsOrBalance)
{
    auto screen = openConfirmation();
    withPhone(screen, "");
    submit(screen);
    EXPECT_EQ(alertTitle(), "电话号码为空");
    AlertPresenter::shared().resetForTesting();
    // Ten digits, one short of a full number, to reach the second check after the empty one.
    withPhone(screen, "1391234567");
    submit(screen);
    EXPECT_EQ(alertTitle(), "电话号错误");
    AlertPresenter::shared().resetForTesting();

    // Neither coupons nor balance: sent at once, with no password; unpaid, so the pay confirmation follows.
    withPhone(screen, "13912345678");
    submit(screen);
    EXPECT_EQ(alertTitle(), "(none)");
    settle();
    auto saves = sent("user_order_save");
    // A single save also shows that the two refused numbers before it sent nothing.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["payPassword"], "");
    EXPECT_EQ(saves[0]["mobile"], "13912345678");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(std::vector<std::string>(ScreenStandIns::log().begin(), ScreenStandIns::log().end()),
        (std::vector<std::string> { "TLXZPayQueRenVC init", "TLXZPayQueRenVC.fromOrdersy=1",
            "TLXZPayQueRenVC.orderID=MO1", "TLXZPayQueRenVC.siteOrderNo=L1" }));

    // With the balance the password is asked; a paid order opens the pay success.
    navigation->popToViewController(screen, false);
    // The pop is finished before the log is cleared, so that the entries read below belong to the
    // second order alone.
    UIViewController::finishTransitionsInFlight();
    ScreenStandIns::reset();
    payStatus = 1;
    screen->balanceSwitch->setOn(true);
    screen->usableSwitchValueChanged(*screen->balanceSwitch);
    // The flip asks for a new price, and a submission is ignored while that is on its way.
    settle();
    submit(screen);
    ASSERT_EQ(alertTitle(), "输入支付密码");
    auto prompt = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(prompt && prompt->textFieldAtIndex(0));
    EXPECT_TRUE(prompt->textFieldAtIndex(0)->secureTextEntry);
    prompt->textFieldAtIndex(0)->setText("123456");
    tapAlert("确定");
    // The password may stay in the page only while the save is loading; once the reply is in, it
    // has to be gone.
    EXPECT_TRUE(screen->payPassWorld.empty() || screen->submitRequest->isLoading);
    settle();
    EXPECT_TRUE(screen->payPassWorld.empty());
    // Checks only that something was sent; the value is not compared with the text typed.
    EXPECT_NE(sent("user_order_save").back().value("payPassword", ""), "");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log().at(1), "TLPaySuccessVC.paySuccessType=1");
}

TEST_F(SeatOrderConfirmationTest, TheOrderGoesToTheNumberTheFieldShowsHoweverItsEditingEnded)
{
    auto screen = openConfirmation();
    ASSERT_TRUE(screen->payMessageCell);
    // The phone row lies at the foot of the order: the list is scrolled to it.
    auto& table = *screen->orderTableView;
    // The layout is brought up to date first so that contentSize is right for the offset, and
    // again afterwards so that the phone row is really placed in the table.
    table.layoutIfNeeded();
    // The last offset is content height less visible height: 900 of content in a table 600 high
    // gives 300. The maximum with zero keeps a list shorter than the table at its top.
    table.setContentOffset(
        CGPointMake(0, std::max<CGFloat>(0, table.contentSize().height - table.bounds().size.height)), false);
    table.layoutIfNeeded();
    auto field = screen->payMessageCell->phoneTextField;
    // A field outside a window cannot become first responder, so this guards the editing steps
    // that follow.
    ASSERT_TRUE(field->window());
    ASSERT_TRUE(field->becomeFirstResponder());
    field->setText({});
    // The eleventh digit completes the number, which the order takes, and closes the keyboard.
    field->insertText("13912345678");
    EXPECT_FALSE(field->isFirstResponder());
    // A digit taken away again, and the editing ended by a touch elsewhere rather than the return key.
    ASSERT_TRUE(field->becomeFirstResponder());
    // Leaves ten digits in the field after the page has already taken the full eleven, so a page
    // that kept the earlier number would be caught here.
    field->deleteBackward();
    screen->view()->endEditing(true);
    EXPECT_EQ(field->text(), "1391234567");
    submit(screen);
    EXPECT_EQ(alertTitle(), "电话号错误");
    // Had the order gone out with the earlier, complete number, the save would have arrived by
    // now.
    settle();
    EXPECT_TRUE(sent("user_order_save").empty());
}

TEST_F(SeatOrderConfirmationTest, ASubmissionOrAPriceOnItsWayHoldsTheSubmitButton)
{
    auto screen = openConfirmation();
    withPhone(screen, "13912345678");
    // The delay keeps the first save on its way while the second tap and the attempt to leave are
    // made.
    delayedMethod = "user_order_save";
    replyDelayMilliseconds = 300;
    submit(screen);
    submit(screen);
    // Giving up waits as well.
    screen->btnClickBack(*screen->submitButton);
    EXPECT_EQ(alertTitle(), "(none)");
    settle();
    EXPECT_EQ(sent("user_order_save").size(), 1u);

    // The save that went through opened the next screen, so the test returns to the confirmation
    // before trying the second half.
    navigation->popToViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    // Only one method is delayed at a time; from here the price is the slow one.
    delayedMethod = "user_order_getPrice";
    screen->balanceSwitch->setOn(true);
    screen->usableSwitchValueChanged(*screen->balanceSwitch);
    submit(screen);
    settle();
    // Still the one save from the first half: the tap made while the price was loading added none.
    EXPECT_EQ(sent("user_order_save").size(), 1u);
}

// A saved order without its id opens nothing, and a submission that met an expired session frees the button:
// the next tap submits again, once.
TEST_F(SeatOrderConfirmationTest, ASaveWithoutAnOrderOrWithAnExpiredSessionOpensNothingAndFreesTheButton)
{
    auto screen = openConfirmation();
    withPhone(screen, "13912345678");
    // An expired session comes first, then a successful reply for each blank form of orderID; rows
    // that carry an id are left out.
    std::vector<Json> replies { Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } } };
    for (const auto& row : BlankIds::rows()) {
        if (!row.id)
            replies.push_back(success(BlankIds::with({ { "payStatus", 0 }, { "siteOrderNo", "L1" } }, "orderID", row)));
    }
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        answer("user_order_save", [reply](const Json&) { return reply; });
        ScreenStandIns::reset();
        // The record of requests grows over the rounds, so each round counts from where it began.
        auto before = sent("user_order_save").size();
        submit(screen);
        // Waits in two steps, first for the request to reach the back end and then for the page to
        // be done with the reply, since only then can the next tap submit.
        ASSERT_TRUE(TestSupport::runUntil([&] { return sent("user_order_save").size() == before + 1; }));
        ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->submitRequest->isLoading; }));
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(ScreenStandIns::log().empty());
        // The toast goes before the next tap.
        Clock::advance(2);
    }
    answer("user_order_save", [](const Json&) {
        return success({ { "orderID", "MO2" }, { "payStatus", 0 }, { "siteOrderNo", "L2" } });
    });
    submit(screen);
    submit(screen);
    // The next screen opens some time after the reply, so transitions are finished on every pass
    // until the log has entries.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        UIViewController::finishTransitionsInFlight();
        return !ScreenStandIns::log().empty();
    }));
    EXPECT_EQ(ScreenStandIns::log().at(2), "TLXZPayQueRenVC.orderID=MO2");
}

TEST_F(SeatOrderConfirmationTest, GivingUpReleasesTheSeatsAndGoesBackToTheCinema)
{
    auto cinema = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYingYuanDetailVC"));
    ASSERT_TRUE(cinema);
    push(cinema);
    // A screen between the cinema and the confirmation tells a return to the cinema apart from a
    // plain step back.
    push(std::make_shared<SBViewController>());
    // The release is made to fail, to show that the person leaves the page even so.
    unlockResult = "0";
    auto screen = openConfirmation();
    screen->btnClickBack(*screen->submitButton);
    EXPECT_EQ(alertTitle(), "是否放弃锁座？");
    tapAlert("确定");
    settle();
    EXPECT_EQ(sent("foretell_unlock").at(0)["siteOrderNo"], "L1");
    EXPECT_TRUE(showsToast("取消锁座失败"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), cinema);

    // Without the cinema in the stack it goes back one screen.
    unlockResult = "1";
    auto below = std::make_shared<SBViewController>();
    // The whole stack is replaced, so no cinema screen is left to go back to.
    navigation->setViewControllers({ below }, false);
    auto alone = openConfirmation();
    alone->btnClickBack(*alone->submitButton);
    tapAlert("确定");
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), below);
}

TEST_F(SeatOrderConfirmationTest, TheOrderSendsOnlyTheCouponsThePriceApplied)
{
    auto screen = openConfirmation();
    withPhone(screen, "13912345678");
    // Three coupons picked; the store's price applies the first alone.
    screen->couponsArray = screen->orderPriceModel->couponList;
    screen->initGetOrderPriceHttpRequest();
    settle();
    submit(screen);
    // The applied coupon alone is enough for the password to be asked; the balance is off here.
    ASSERT_EQ(alertTitle(), "输入支付密码");
    auto prompt = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(prompt && prompt->textFieldAtIndex(0));
    prompt->textFieldAtIndex(0)->setText("123456");
    tapAlert("确定");
    settle();
    auto saves = sent("user_order_save");
    ASSERT_EQ(saves.size(), 1u);
    Json ids = Json::array();
    for (const auto& coupon : Json::parse(saves[0].value("couponList", "[]")))
        ids.push_back(coupon.value("couponID", ""));
    EXPECT_EQ(ids, Json::array({ "C5" })) << "the coupons the order's price took, as its password check read them";
}

TEST_F(SeatOrderConfirmationTest, ARefusalOfChangedFiguresIsShownAndThePriceReadAgain)
{
    auto screen = openConfirmation();
    withPhone(screen, "13912345678");
    ASSERT_NE(screen->totalLabel->text().find("￥71.00"), std::string::npos);
    // Meanwhile the store's price rose: it refuses the figures the page still shows.
    plainTotal = "76.00";
    const char* words = "订单信息已变化：应付金额由¥71.00变为¥76.00，请重新确认订单";
    answer("user_order_save", [words](const Json&) { return Json { { "isSuccess", "N" }, { "failReason", words } }; });
    submit(screen);
    settle();
    EXPECT_TRUE(showsToast(words));
    // One price from opening the page and one that the refusal itself set off; the test asks for
    // none.
    EXPECT_EQ(sent("user_order_getPrice").size(), 2u);
    EXPECT_NE(screen->totalLabel->text().find("￥76.00"), std::string::npos) << screen->totalLabel->text();
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(ScreenStandIns::log().empty());

    // Sent again, the order carries the figures the page now shows.
    Clock::advance(2);
    // The second save is answered as a success, and what matters is the total it carries: the
    // refreshed one, not the 71.00 of the first try.
    answer("user_order_save", [](const Json&) {
        return success({ { "orderID", "MO3" }, { "payStatus", 0 }, { "siteOrderNo", "L1" } });
    });
    submit(screen);
    settle();
    ASSERT_EQ(sent("user_order_save").size(), 2u);
    EXPECT_EQ(sent("user_order_save").at(1)["total"], "76.00");
}

// A submission refused because the seats' lock lapsed: the showtime's map shows them on sale again, so 确认下单 is off
// and leaving asks nothing of a lock that is gone; seats still held keep the page as it was.
TEST_F(SeatOrderConfirmationTest, ALapsedSeatLockTurnsTheSubmissionOffAndLeavesWithoutAsking)
{
    // The held round runs first and the lapsed one second, with the same refusal text in both, so
    // only the seat map's answer can make the difference.
    for (bool isHeld : { true, false }) {
        SCOPED_TRACE(isHeld ? "still held" : "lapsed");
        answer("foretell_get", [isHeld](const Json&) {
            Json seats = Json::array();
            // S1 and S2 are the order's seats; S3 is somebody else's choice to make and is
            // unlocked in both rounds. A free seat outside the order must not count as a lapsed
            // lock.
            for (const char* id : { "S1", "S2", "S3" })
                seats.push_back({ { "seatID", id }, { "seatStatus", 1 }, { "seatLock", isHeld && id != std::string("S3") ? 1 : 0 } });
            return success({ { "foretellID", "P1" }, { "seatList", seats } });
        });
        auto below = std::make_shared<SBViewController>();
        // Each round starts from a fresh stack, which drops the confirmation of the round before.
        navigation->setViewControllers({ below }, false);
        auto screen = openConfirmation();
        withPhone(screen, "13912345678");
        answer("user_order_save",
            [](const Json&) { return Json { { "isSuccess", "N" }, { "failReason", "锁座已失效，请重新选座" } }; });
        submit(screen);
        settle();
        EXPECT_TRUE(showsToast("锁座已失效，请重新选座"));
        ASSERT_FALSE(sent("foretell_get").empty());
        EXPECT_EQ(sent("foretell_get").back().value("foretellID", ""), "P1");
        EXPECT_EQ(screen->submitButton->isEnabled(), isHeld);
        // Counted before leaving, because a lapsed lock must not be released again.
        auto unlocks = sent("foretell_unlock").size();
        screen->btnClickBack(*screen->submitButton);
        settle();
        if (isHeld) {
            EXPECT_EQ(alertTitle(), "是否放弃锁座？");
            // Declines to give up, which closes the alert before the next round reads the top one.
            tapAlert("取消");
        } else {
            EXPECT_EQ(alertTitle(), "(none)");
            UIViewController::finishTransitionsInFlight();
            EXPECT_EQ(navigation->topViewController(), below);
            EXPECT_EQ(sent("foretell_unlock").size(), unlocks);
        }
        // Lets the toast go; the next round looks for the same words and would otherwise find the
        // old ones.
        Clock::advance(3);
    }
}
