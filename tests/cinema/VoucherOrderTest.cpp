// The voucher order: its confirmation (the notice, the quantity wheel, coupons against the quantity, the sections
// by the site's balance flag, the password, what a submission opens) and its pay confirmation (the buttons by
// entry, the rows, the tracking count, a claimed payment, giving up).

#include "tests/analytics/TrackingRecords.h"
#include "tests/cinema/MovieFilmsFixture.h"

#include "src/account/TLFUserInfo.h"
#include "src/cinema/orders/ChoosePayWayCell.h"
#include "src/cinema/orders/TLCouponListVC.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/vouchers/TLDHQOrderQueRenVC.h"
#include "src/cinema/vouchers/TLDHQPayQueRenVC.h"
#include "src/foundation/TLBTool.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

// The fixed word for no alert also lets a test state that nothing was asked, as the submission
// without coupons does.
std::string voucherAlertTitle()
{
    auto alert = AlertPresenter::shared().topAlert();
    return alert ? alert->alertTitle() : "(none)";
}

// Taps a button by its title, so the order of the buttons does not matter. A fatal assertion in
// here ends only this helper: the test is marked as failed but goes on with its next line.
void voucherTapAlert(const std::string& button)
{
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    auto titles = alert->alertButtonTitles();
    auto at = std::find(titles.begin(), titles.end(), button);
    // Has to come before the index is worked out, since for a title not found the difference would
    // point one past the last button.
    ASSERT_NE(at, titles.end());
    alert->tapButtonAtIndex(at - titles.begin());
}

}

// Runs the confirmation screen against a store that really computes prices, so a test can read the
// quantity back from the total. payStatus decides how a submission ends: 0 leaves the order to be
// paid, 1 reports it as covered.
class VoucherOrderTest : public MovieFilmsFixture {
protected:
    // The base fixture takes the transport as a constructor argument, so it is settled before
    // SetUp runs.
    VoucherOrderTest()
        : MovieFilmsFixture(FakeBackEnd::Transport::HTTPS)
    {
    }

    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // A second place where toasts may appear, looked up by class name. It can come back null,
        // and showsToast allows for that.
        toastWindow = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLDHQPayQueRenVC", { "fromordersy", "orderId", "siteOrderNo" });
        ScreenStandIns::replaceScreen("TLPaySuccessVC", { "paySuccessType", "orderId" });
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC", {});
        ScreenStandIns::reset();
        // The site's settings are read from the user defaults, as texts. Here the balance may be
        // used and the quantity runs from 1 to 99; tests that need other limits overwrite the
        // whole entry.
        TLBTool::setNSUserDefaultsValue(Json { { "MovieShareMessage_canUseBanlanceKey", "1" },
                                            { "MovieShareMessage_CouponMinKey", "1" },
                                            { "MovieShareMessage_CouponMaxKey", "99" } },
            "MovieTotailSystemSet");
        // Set by hand so that the requests do not depend on the connection of the machine running
        // the test.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        logIn("P5");
        // "1" is the working state of the account; the frozen account test changes it to "-1".
        TLFUserInfo::shared()->virtualAccountStatus = "1";
        // productList and couponList arrive as JSON texts inside the parameters and are parsed
        // once more here. A request without coupons falls back to an empty list, so none of the
        // three comes back checked.
        answer("user_order_getPrice", [](const Json& params) {
            auto products = Json::parse(params.value("productList", "[]"));
            auto sentQuantity = products.at(0)["productQuantity"];
            // Takes the quantity as a text or as a number, so the reply does not depend on the
            // form; the tests check the form themselves.
            int quantity = sentQuantity.is_string() ? std::stoi(sentQuantity.get<std::string>()) : sentQuantity.get<int>();
            auto sent = Json::parse(params.value("couponList", "[]"));
            Json coupons = Json::array();
            // The same three coupons are offered each time, and only those named in the request
            // come back checked.
            for (auto id : { "C5", "C10", "C20" }) {
                bool chosen = false;
                for (auto& entry : sent)
                    chosen = chosen || entry.value("couponID", "") == id;
                coupons.push_back({ { "couponID", id }, { "couponAmount", 5 }, { "isChecked", chosen ? "1" : "0" } });
            }
            // The total is 30 for each voucher, so 5 give 150.00. Chosen coupons do not lower it:
            // couponTotal stays 0.00, and the coupon tests have to look at the lists and not at
            // the amount.
            auto total = std::to_string(30 * quantity) + ".00";
            return success({ { "productList",
                                 Json::array({ { { "productName", "2D通兑券" }, { "productQuantity", quantity },
                                     { "productPrice", "30" }, { "productMarketPrice", "60" },
                                     { "ticketExpiresDate", "2027-03-18 23:59:59" } } }) },
                { "couponList", coupons }, { "productTotal", total }, { "discountTotal", "0.00" },
                { "couponTotal", "0.00" }, { "balanceTotal", "0.00" }, { "total", total },
                { "balance", { { "balance", "58.00" } } } });
        });
        // Reads payStatus when the order is sent, so a test can change the outcome between two
        // submissions.
        answer("user_order_save", [this](const Json&) {
            return success({ { "orderID", "MO9" }, { "payStatus", payStatus }, { "siteOrderNo", "V9" } });
        });
    }

    void TearDown() override
    {
        // The confirmation opens with a notice that stays up unless a test removes it, and the
        // presenter is shared.
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        MovieFilmsFixture::TearDown();
    }

    // Opens the screen as a cinema's page would, with the cinema's name and the product's ID, and
    // waits until the first price is in.
    Ref<TLDHQOrderQueRenVC> openConfirmation()
    {
        auto screen = std::make_shared<TLDHQOrderQueRenVC>();
        screen->cinimaName = "途洛影城";
        screen->productID = "T101";
        push(screen);
        settle();
        return screen;
    }
    // Advancing by 0 lets work that is already due run without moving the time, so a toast raised
    // just now can be found and has not yet expired. Both windows are searched.
    bool showsToast(const char* text) const
    {
        Clock::advance(0);
        return UIDriver::findByText(window, text) || (toastWindow && UIDriver::findByText(toastWindow, text));
    }
    // The first product of the latest price request, parsed from its JSON text. At least one
    // request must have been sent.
    static Json lastPriceProduct(const std::vector<Json>& prices)
    {
        return Json::parse(prices.back().value("productList", "[]")).at(0);
    }

    int payStatus { 0 };
    Ref<UIView> toastWindow;
    std::shared_ptr<MovieToastAppDelegate> appDelegate { std::make_shared<MovieToastAppDelegate>() };
};

TEST_F(VoucherOrderTest, TheConfirmationOpensOnTheNoticeAndPricesOneVoucher)
{
    auto screen = openConfirmation();
    EXPECT_EQ(voucherAlertTitle(), TLDHQOrderQueRenVC::noticeTitle);
    // Opening asks for exactly one price. With no coupon chosen the couponList key is missing, not
    // empty.
    auto prices = sent("user_order_getPrice");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0]["orderType"], 3);
    EXPECT_FALSE(prices[0].contains("couponList"));
    auto product = lastPriceProduct(prices);
    // dump keeps the quotes, so this tells the text "1" apart from the number 1.
    EXPECT_EQ(product["productQuantity"].dump(), "\"1\"");
    EXPECT_EQ(product.value("seatID", ""), "");
    // The store's 2027-03-18 23:59:59 is shown as a day only.
    EXPECT_EQ(screen->voucherCell->labDate->text(), "2027年03月18日");
    EXPECT_EQ(screen->voucherCell->priceLabel->text(), "￥30.00");
    EXPECT_EQ(screen->totalLabel->text(), "应付 ： ￥30.00");
    EXPECT_EQ(screen->strPageName, TLDHQOrderQueRenVC::voucherPageName);

    // Any non-zero balance flag gives the balance row.
    for (auto [flag, sections] : { std::pair { "0", 3 }, std::pair { "1", 4 }, std::pair { "5", 4 } }) {
        SCOPED_TRACE(flag);
        // The flag is changed under the open screen, and the number of sections follows at once,
        // so it is read from the settings on each call and not kept from the opening.
        TLBTool::setNSUserDefaultsValue(Json { { "MovieShareMessage_canUseBanlanceKey", flag } }, "MovieTotailSystemSet");
        EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->orderTableView), sections);
    }
}

TEST_F(VoucherOrderTest, TheQuantityWheelOffersTheSiteLimitsAndOpensOnTheQuantity)
{
    // Both ends belong to the choices, so 1 to 99 makes 99 of them.
    auto defaults = DHQQueRenCell::quantityChoices(
        Json { { "MovieShareMessage_CouponMinKey", "1" }, { "MovieShareMessage_CouponMaxKey", "99" } });
    ASSERT_EQ(defaults.size(), 99u);
    EXPECT_EQ(defaults.front(), "1");
    EXPECT_EQ(defaults.back(), "99");
    // An order is of one voucher at least, whatever minimum the site gives (a missing one reads as 0).
    EXPECT_TRUE(DHQQueRenCell::quantityChoices(Json::object()).empty());
    // The lower end is raised to 1, so -3 to 2 leaves 1 and 2.
    EXPECT_EQ(DHQQueRenCell::quantityChoices(
                  Json { { "MovieShareMessage_CouponMinKey", "-3" }, { "MovieShareMessage_CouponMaxKey", "2" } }),
        (std::vector<std::string> { "1", "2" }));
    // The limit is on the number of choices, not on the largest value: 99 rows starting at 2 end
    // at 2 + 98 = 100, although the site allows 500.
    auto wide = DHQQueRenCell::quantityChoices(
        Json { { "MovieShareMessage_CouponMinKey", "2" }, { "MovieShareMessage_CouponMaxKey", "500" } });
    ASSERT_EQ(wide.size(), 99u);
    EXPECT_EQ(wide.back(), "100");
    // A minimum above the maximum gives no choices, without an error.
    EXPECT_TRUE(DHQQueRenCell::quantityChoices(
        Json { { "MovieShareMessage_CouponMinKey", "5" }, { "MovieShareMessage_CouponMaxKey", "2" } })
                    .empty());

    auto screen = openConfirmation();
    screen->orderTableView->layoutIfNeeded();
    auto& cell = *screen->voucherCell;
    // The wheel takes its starting value from the button's title, so setting the title is enough
    // to play a quantity chosen earlier.
    cell.selectBtn->setTitle("5", UIControlState::Normal);
    cell.selectNumbersButtonClick(*cell.selectBtn);
    ASSERT_TRUE(cell.picker);
    EXPECT_EQ(cell.picker->dataList().at(0).size(), 99u);
    EXPECT_EQ(cell.picker->selectedValue, std::vector<std::string> { "5" });
    // Confirming without turning keeps 5, and 5 is priced.
    cell.pickerFinished(*cell.picker);
    settle();
    // Confirming passes the value through every stage: the screen's number, the quantity in a new
    // price request, and the total of 5 * 30 = 150.
    EXPECT_EQ(screen->numbersProduct, 5);
    EXPECT_EQ(lastPriceProduct(sent("user_order_getPrice"))["productQuantity"], "5");
    EXPECT_EQ(screen->totalLabel->text(), "应付 ： ￥150.00");

    // A site whose minimum is 2 starts its rows at 2: the wheel still opens on the 5 chosen, and confirming keeps 5.
    TLBTool::setNSUserDefaultsValue(Json { { "MovieShareMessage_canUseBanlanceKey", "1" },
                                        { "MovieShareMessage_CouponMinKey", "2" },
                                        { "MovieShareMessage_CouponMaxKey", "99" } },
        "MovieTotailSystemSet");
    // A new screen is opened after the limits have changed, so its cell builds the wheel from
    // them.
    auto fromTwo = openConfirmation();
    fromTwo->orderTableView->layoutIfNeeded();
    auto& twoCell = *fromTwo->voucherCell;
    twoCell.selectBtn->setTitle("5", UIControlState::Normal);
    twoCell.selectNumbersButtonClick(*twoCell.selectBtn);
    ASSERT_TRUE(twoCell.picker);
    // With rows starting at 2, the value 5 sits at index 3. Taking the quantity for a position, as
    // works when the rows start at 1, would land on index 4 and give 6.
    EXPECT_EQ(twoCell.picker->dataList().at(0).front(), "2");
    EXPECT_EQ(twoCell.picker->selectedValue, std::vector<std::string> { "5" });
    twoCell.pickerFinished(*twoCell.picker);
    settle();
    EXPECT_EQ(fromTwo->numbersProduct, 5);
}

TEST_F(VoucherOrderTest, FewerVouchersThanCouponsDropTheCouponsAndAFailedPriceRestoresTheQuantity)
{
    auto screen = openConfirmation();
    // Sets up three vouchers with three coupons by hand. Pricing them again makes the store send
    // all three back as checked, which is the state the smaller quantity has to undo.
    screen->numbersProduct = 3;
    screen->voucherCell->selectBtn->setTitle("3", UIControlState::Normal);
    screen->couponsArray = screen->orderPriceModel->couponList;
    screen->initGetOrderPriceHttpRequest();
    settle();
    ASSERT_EQ(screen->orderPriceModel->canSelectCouponArray.size(), 3u);

    // Two vouchers cannot carry three coupons. All three are dropped, not just the one too many,
    // and the user is told to choose again.
    screen->voucherCell->selectBtn->setTitle("2", UIControlState::Normal);
    screen->changeProductNumbers();
    EXPECT_TRUE(showsToast("2张票限用2张券，请重选优惠券！"));
    // Checked before settling: the coupons go at the moment of the change, so the price request
    // that follows already leaves them out.
    EXPECT_TRUE(screen->couponsArray.empty());
    settle();
    EXPECT_FALSE(sent("user_order_getPrice").back().contains("couponList"));

    // A price that fails puts the last priced quantity back, on the button too.
    answer("user_order_getPrice", [](const Json&) { return Json { { "isSuccess", "N" }, { "failReason", "忙" } }; });
    // Asks for 7 while the store refuses. The last quantity that got a price is 2, and both the
    // screen's number and the button have to return to it, or the page would show a quantity that
    // its total does not match.
    screen->voucherCell->selectBtn->setTitle("7", UIControlState::Normal);
    screen->changeProductNumbers();
    settle();
    EXPECT_EQ(screen->numbersProduct, 2);
    EXPECT_EQ(screen->voucherCell->selectBtn->titleForState(UIControlState::Normal), "2");
}

TEST_F(VoucherOrderTest, ThePasswordIsAskedOnlyForCouponsOrBalanceAndTheSubmissionOpensThePayOrTheSuccess)
{
    auto screen = openConfirmation();
    // Removes the notice raised on opening; it would otherwise be the alert whose title is read
    // next.
    AlertPresenter::shared().resetForTesting();
    // An empty phone number stops the submission with an alert before anything is sent.
    screen->reSetPhoneNumber("");
    ASSERT_TRUE(UIDriver::tap(screen->submitButton));
    EXPECT_EQ(voucherAlertTitle(), "请输入手机号");
    AlertPresenter::shared().resetForTesting();

    // No coupon and no balance: sent at once; a second tap while it runs sends nothing more.
    screen->reSetPhoneNumber("13912345678");
    // The delayed reply keeps the first submission under way while the button is tapped again.
    // Both taps reach the button, but only one order may be saved.
    delayedMethod = "user_order_save";
    replyDelayMilliseconds = 200;
    ASSERT_TRUE(UIDriver::tap(screen->submitButton));
    ASSERT_TRUE(UIDriver::tap(screen->submitButton));
    EXPECT_EQ(voucherAlertTitle(), "(none)");
    settle();
    replyDelayMilliseconds = 0;
    auto saves = sent("user_order_save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["orderType"], 3);
    // A first submission has no order number yet and sends the field empty.
    EXPECT_EQ(saves[0]["siteOrderNo"], "");
    UIViewController::finishTransitionsInFlight();
    // The pay screen gets 1 as fromordersy here, where the order lists and the detail pass 0, and
    // the IDs come from the reply that saved the order.
    EXPECT_EQ(std::vector<std::string>(ScreenStandIns::log().begin(), ScreenStandIns::log().end()),
        (std::vector<std::string> { "TLDHQPayQueRenVC init", "TLDHQPayQueRenVC.fromordersy=1",
            "TLDHQPayQueRenVC.orderId=MO9", "TLDHQPayQueRenVC.siteOrderNo=V9" }));

    // An applied coupon asks the password; a fully covered order opens the voucher's pay success.
    navigation->popToViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    // Clears the log, so that the indexes used below count from the second submission.
    ScreenStandIns::reset();
    payStatus = 1;
    // Placing the coupon on the screen is not enough: it has to be priced again before the
    // submission counts it as applied and asks for the password.
    screen->couponsArray = { screen->orderPriceModel->couponList.at(0) };
    screen->initGetOrderPriceHttpRequest();
    settle();
    ASSERT_TRUE(UIDriver::tap(screen->submitButton));
    ASSERT_EQ(voucherAlertTitle(), "输入支付密码");
    // The cast gives access to the alert's text field. The title was asserted just before, so an
    // alert is known to be up.
    auto prompt = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    prompt->textFieldAtIndex(0)->setText("123456");
    voucherTapAlert("确定");
    settle();
    // The password is emptied once the order has been sent, so a later submission cannot reuse it.
    EXPECT_TRUE(screen->payPassWorld.empty());
    UIViewController::finishTransitionsInFlight();
    // Entry 0 is the screen's init. Type 2 is the value the pay screen passes for vouchers as
    // well.
    EXPECT_EQ(ScreenStandIns::log().at(1), "TLPaySuccessVC.paySuccessType=2");
}

TEST_F(VoucherOrderTest, AFrozenAccountGetsAToastAndNoCouponPicker)
{
    auto screen = openConfirmation();
    // The account is frozen only after the screen has opened, so the state has to be looked at
    // when the coupon row is selected.
    TLFUserInfo::shared()->virtualAccountStatus = "-1";
    screen->tableViewDidSelectRowAtIndexPath(*screen->orderTableView, NSIndexPath::indexPathForRow(0, 2));
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(showsToast("账户被冻结"));
    EXPECT_EQ(navigation->topViewController(), screen);
}

// Runs the real pay screen and replaces only the success and cinema screens that it leads to.
// orderStatus and payStatus are read for each order_get, so a test can let the order become paid
// while the screen is open.
class VoucherPayTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLPaySuccessVC", { "paySuccessType", "orderId" });
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC", {});
        ScreenStandIns::reset();
        logIn("P5");
        answer("order_get", [this](const Json&) {
            // Two products with 2 and 1 vouchers come to a total of 90, so a count over all lines
            // can be told from the first line's own quantity.
            return success({ { "orderID", "MO9" }, { "siteOrderNo", "V9" }, { "orderStatus", orderStatus },
                { "payStatus", payStatus }, { "mobile", "13912345678" }, { "total", "90" }, { "productTotal", "90" },
                { "payTypeName", "" }, { "cancelOrderDate", "2026-01-01 20:00:00" },
                { "productList",
                    Json::array({ { { "productID", "T101" }, { "productName", "2D通兑券" }, { "productQuantity", 2 } },
                        { { "productID", "T102" }, { "productName", "3D通兑券" }, { "productQuantity", 1 } } }) } });
        });
    }

    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }

    // Makes the screen by class name and sets its properties by key, so the registration and the
    // key names are tested too. fromOrders is 1 when coming from the confirmation and 0 from an
    // order list. The values are set before the push, ahead of loading the order.
    Ref<TLDHQPayQueRenVC> openPay(long long fromOrders)
    {
        auto screen = std::dynamic_pointer_cast<TLDHQPayQueRenVC>(ClassRegistry::shared().create("TLDHQPayQueRenVC"));
        screen->setValueForKey("orderId", Value("MO9"));
        screen->setValueForKey("siteOrderNo", Value("V9"));
        screen->setValueForKey("fromordersy", Value(fromOrders));
        push(screen);
        settle();
        return screen;
    }

    int orderStatus { 1 };
    int payStatus { 0 };
};

TEST_F(VoucherPayTest, TheRowsTheAmountAndTheTrackingOfTheVouchers)
{
    auto screen = openPay(1);
    // Coming from the confirmation there is no way back, only the right button; from a list it is
    // the other way round, as the second screen shows.
    EXPECT_TRUE(screen->superNavBarView->btnLeft()->isHidden());
    EXPECT_FALSE(screen->superNavBarView->btnRight()->isHidden());
    ASSERT_EQ(screen->cellArray.size(), 4u);
    // The first cell stays in the array but is hidden and 0 high, so the other rows keep their
    // positions although no countdown is shown.
    EXPECT_TRUE(screen->cellArray[0]->isHidden());
    EXPECT_FALSE(screen->xuanzuoTimerView);
    auto& table = *screen->payTableView;
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 0);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 1), 0);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 2), 40);
    EXPECT_EQ(screen->totalLabel->text(), "应付 ： ¥90.00");
    // No countdown, but the limit the store keeps.
    EXPECT_TRUE(UIDriver::findByText(screen->payTableView, "请在2026-01-01 20:00前付款，未付款订单将被取消"));
    // Looks for the page's record and compares its product text: the first product's ID, then the
    // count over both lines, 2 + 1 = 3, then the amount of the whole order.
    bool tracked = false;
    for (auto& record : tableRecords())
        if (record.name == TLDHQPayQueRenVC::voucherPageName)
            tracked = record.data["s.products"] == ";T101;3;90.00;;eVar50=电影:兑换券";
    EXPECT_TRUE(tracked);

    auto fromList = openPay(0);
    EXPECT_FALSE(fromList->superNavBarView->btnLeft()->isHidden());
    EXPECT_TRUE(fromList->superNavBarView->btnRight()->isHidden());
    // Despite the key's name, the pay order carries the site's number, V9, and not the order ID
    // MO9.
    EXPECT_EQ(TLXZPayQueRenVC::payOrderDict(fromList->zhifustyleSelect, fromList->siteOrderNo)["orderId"], "V9");
}

// The store refusing the payment (the order lapsed while the pay app was open): the page offers it no more and keeps
// the store's words where it stated the limit.
TEST_F(VoucherPayTest, ARefusedPaymentIsOfferedNoMoreAndKeepsTheStoresWords)
{
    auto screen = openPay(1);
    Ref<UIControl> button;
    // The search returns the view that shows the text, which may lie inside the button. Climbing
    // to the nearest control gives the object that can be enabled or disabled.
    auto pay = UIDriver::findByText(screen->view(), "确认支付");
    while (pay && !std::dynamic_pointer_cast<UIControl>(pay))
        pay = pay->superview();
    button = std::dynamic_pointer_cast<UIControl>(pay);
    // The button must be enabled beforehand; otherwise finding it disabled after the refusal would
    // prove nothing.
    ASSERT_TRUE(button && button->isEnabled());
    screen->payRefused("订单已取消");
    EXPECT_FALSE(button->isEnabled());
    // The store's words take the place of the payment limit, so the old line must be gone and not
    // merely joined by the new one.
    EXPECT_TRUE(UIDriver::findByText(screen->payTableView, "订单已取消"));
    EXPECT_FALSE(UIDriver::findByText(screen->payTableView, "请在2026-01-01 20:00前付款，未付款订单将被取消"));
}

TEST_F(VoucherPayTest, AClaimedPaymentOpensTheVoucherSuccessOnlyOnceTheOrderIsPaid)
{
    auto screen = openPay(1);
    // The pay app's claim alone does not count: the order is fetched again, still reads as unpaid,
    // and the screen stays.
    screen->payResult(Json { { "resultId", 1 } });
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);

    payStatus = 1;
    orderStatus = 4;
    // The same claim, this time as a text instead of a number, so both forms have to be
    // understood. Only the order's own state has changed, and that is what opens the success
    // screen.
    screen->payResult(Json { { "resultId", "1" } });
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(std::vector<std::string>(ScreenStandIns::log().begin(), ScreenStandIns::log().end()),
        (std::vector<std::string> { "TLPaySuccessVC init", "TLPaySuccessVC.paySuccessType=2",
            "TLPaySuccessVC.orderId=MO9" }));
}

TEST_F(VoucherPayTest, GivingUpGoesBackToTheCinemaPastTheConfirmation)
{
    // Builds the stack a buyer would have: the cinema, a plain screen in the confirmation's place,
    // then the pay screen. Leaving has to find the cinema further down and skip the one between.
    auto cinema = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYingYuanDetailVC"));
    push(cinema);
    push(std::make_shared<SBViewController>());
    auto screen = openPay(1);
    // The temporary control lives until the call returns, which is enough for the handler. The
    // screen goes only after the alert has been confirmed.
    screen->cancelBtnClick(*std::make_shared<UIControl>());
    EXPECT_EQ(voucherAlertTitle(), "是否放弃支付订单？");
    voucherTapAlert("确定");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), cinema);
}
