// The top-up order confirmation: its modes, coupons, verification code, order creation and the hand-off.

#include "src/topup/common/TLFMobileChargeFillOrderVC.h"
#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/common/TLRMCVerCodeRequest.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Encoding.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIImageView.h"

namespace {

// Used twice: to register the recorded call and to begin the expected log line. The arguments in
// that line follow the order of the names here, from the navigation controller to pro27.
constexpr const char* cashierSelector = "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:"
                                        "pageType:buyNum:totalPrice:orderNo:fromOrder:pro27:";
// A one-pixel PNG.
constexpr const char* pixel
    = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// Amounts are in hundredths of a yuan, so 500 shows as ￥5.00. The 77 is there to be found again as
// longKeyTime in the order request.
Ref<TLMMobileUseCouponInfoModel> coupon(const std::string& id, long long amount)
{
    auto model = std::make_shared<TLMMobileUseCouponInfoModel>();
    model->cpnid = id;
    model->cpnamt = amount;
    model->intKT = 77;
    return model;
}

}

// Opens the confirmation screen against the fake back end and pays through its real button.
// Hand-offs to other screens go to a recording manager, so tests read them from a log. Replies set
// in SetUp are defaults that a test replaces before it pays.
class TLFMobileChargeFillOrderVCTest : public TopUpTest {
protected:
    TLFMobileChargeFillOrderVCTest() = default;
    // Lets a derived fixture choose the transport, which matters because an order with a pay
    // password is not sent over plain http.
    explicit TLFMobileChargeFillOrderVCTest(FakeBackEnd::Transport transport)
        : TopUpTest(transport)
    {
    }
    void SetUp() override
    {
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager(
            "TLMMCManager", { cashierSelector, "pushModifyPayPasswordVCFromNav:setPayPSD:pro27:" });
        ScreenStandIns::reset();
        logIn();
        reply("/common/v3/app/crtcode", { { "vcode", pixel }, { "cseq", "S1" }, { "cts", 1700 } });
        // The price in the reply, 9450, differs on purpose from the 9950 that the screen sends
        // without a coupon, so a test can tell which of the two reached the cashier.
        reply("/recharge/v3/app/crtorder", { { "oid", "MC9" }, { "ots", 1766016000000LL }, { "pp", 9450 } });
    }
    void TearDown() override
    {
        // The real manager comes back before the base fixture is torn down, so later tests do not
        // run into the recorder.
        ScreenStandIns::restoreReplaced();
        TopUpTest::TearDown();
    }
    // The price is 10000 less a discount of 50, which leaves 9950, shown as ￥99.50. Everything is
    // set before the push, since the screen builds its sections and asks for the code picture as
    // it opens. The charge type lives in a shared object and is therefore written on each call.
    Ref<TLFMobileChargeFillOrderVC> open(long long coupons, bool code, long chargeType = 0)
    {
        auto price = std::make_shared<TLMCheckPrice>();
        price->pn = 13900005555;
        price->bid = 11;
        price->cid = 5;
        price->sid = 8001;
        price->sp = 10000;
        price->aamt = 50;
        price->osp = 9950;
        auto screen = std::make_shared<TLFMobileChargeFillOrderVC>();
        screen->modelTlPrice = price;
        screen->strAttribution = "北京移动";
        screen->strCnname = "100元";
        screen->intCouponTotal = coupons;
        screen->isVerCode = code;
        screen->prop27 = "手机充值:首页";
        TLFMCMaiMa::shareMCMMObj()->enumChargeType = chargeType;
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Taps and then lets the requests finish. Tests that look for a toast, or need the request
    // still under way, call tap instead.
    void pay(const Ref<TLFMobileChargeFillOrderVC>& screen)
    {
        tap(screen);
        settle();
    }
    // The assertion leaves just this helper when it fails; the calling test is marked as failed
    // but runs on.
    void tap(const Ref<TLFMobileChargeFillOrderVC>& screen)
    {
        auto status = UIDriver::tap(screen->viewFillOrderBottom->btnToPay);
        ASSERT_TRUE(status.ok()) << status.error().message;
    }
    // Toasts last a second and a half, so they are looked for before the clock moves on.
    bool toastShows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; });
    }
    // Returns the bodies of the orders sent so far in the test, oldest first, also those of
    // earlier screens. Loops therefore look at the last one or compare counts.
    std::vector<Json> orders() const
    {
        std::vector<Json> bodies;
        for (const auto& request : requestsTo("/recharge/v3/app/crtorder"))
            bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    // Gives the message of the last alert in the visible list, or an empty string when there is
    // none, so a comparison fails instead of reading past an empty list.
    static std::string lastAlert()
    {
        auto& alerts = AlertPresenter::shared().visibleAlerts();
        return alerts.empty() ? std::string() : alerts.back()->alertMessage();
    }
};

// One section is always there; offered coupons add one and a required code adds one, so 3 coupons
// with a code make three. The three flags exclude each other, and with neither coupons nor code
// none is set.
TEST_F(TLFMobileChargeFillOrderVCTest, TheModeAndSectionsFollowCouponsAndCode)
{
    struct Case {
        long long coupons;
        bool code;
        bool onlyCoupon, onlyCode, both;
        long sections;
    } cases[] = { { 0, false, false, false, false, 1 }, { 3, false, true, false, false, 2 },
        { 0, true, false, true, false, 2 }, { 3, true, false, false, true, 3 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.coupons << " " << row.code);
        auto screen = open(row.coupons, row.code);
        EXPECT_EQ(screen->isOnlyCoupn, row.onlyCoupon);
        EXPECT_EQ(screen->isOnlyCode, row.onlyCode);
        EXPECT_EQ(screen->isCouponAndCode, row.both);
        EXPECT_EQ(screen->sectionCount(), row.sections);
        // The screen's own count and the table's are compared separately, because the table keeps
        // what it was last told.
        EXPECT_EQ(screen->sbTableView->numberOfSections(), row.sections);
        EXPECT_TRUE(UIDriver::findByText(window, "确认订单"));
        EXPECT_TRUE(UIDriver::findByText(window, "￥99.50"));
        // Without this pop the next round could find the title and the price of the earlier screen
        // in the window.
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(TLFMobileChargeFillOrderVCTest, ACouponAppliesBelowTheAmountDueAndIsRefusedAtIt)
{
    auto screen = open(3, false);
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥99.50");
    EXPECT_EQ(screen->cellFillOrderCoupon->labRight->text(), "3张");
    // 9950 less 500 leaves 9450. The benefit adds the coupon to the discount already in the price:
    // 50 and 500 make 550, shown as ￥5.50.
    screen->selctCoupon(coupon("C1", 500));
    EXPECT_TRUE(screen->isSelectCoupon);
    EXPECT_EQ(screen->cellFillOrderCoupon->labRight->text(), "-￥5.00");
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥94.50");
    EXPECT_EQ(screen->viewFillOrderBottom->labBenefit->text(), "(已优惠￥5.50)");

    // This coupon equals the amount due and would leave nothing to pay. Refusing it also drops C1,
    // which was applied before, so the row shows the count again and the bar the full amount.
    screen->selctCoupon(coupon("C2", 9950));
    EXPECT_TRUE(toastShows("暂不支持0元订单，所选优惠券无法使用"));
    EXPECT_FALSE(screen->isSelectCoupon);
    EXPECT_TRUE(screen->modelUseCoupon->cpnid.empty());
    EXPECT_EQ(screen->cellFillOrderCoupon->labRight->text(), "3张");
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥99.50");
}

TEST_F(TLFMobileChargeFillOrderVCTest, OnlyACouponAboveZeroAndBelowThePriceIsTakenOff)
{
    auto screen = open(3, false);
    struct Case {
        long long amount;
        bool applies;
        const char* due;
    };
    // All rows run on one screen, so they also show that coupons do not add up: after the coupon
    // of 1, the one of 9949 is again taken from 9950 and leaves 1, shown as ￥0.01. Zero and
    // negative amounts are refused, so a coupon cannot raise the price.
    for (auto row : { Case { -500, false, "应付￥99.50" }, Case { 0, false, "应付￥99.50" },
             Case { 9950, false, "应付￥99.50" }, Case { 10000, false, "应付￥99.50" }, Case { 1, true, "应付￥99.49" },
             Case { 9949, true, "应付￥0.01" } }) {
        SCOPED_TRACE(row.amount);
        screen->selctCoupon(coupon("C" + std::to_string(row.amount), row.amount));
        EXPECT_EQ(screen->isSelectCoupon, row.applies);
        EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), row.due);
        if (!row.applies) {
            EXPECT_EQ(screen->cellFillOrderCoupon->labRight->text(), "3张");
        }
    }
}

TEST_F(TLFMobileChargeFillOrderVCTest, AnAcceptedPriceChangeStaysOnTheBarWhenTheCouponRowIsRebuilt)
{
    auto screen = open(3, false);
    // With this code the reason text is the new price, so "9000" becomes ￥90.00 once the user
    // agrees.
    fail("/recharge/v3/app/crtorder", 41203, "9000");
    pay(screen);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    settle();
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥90.00");
    screen->sbTableView->reloadData();
    // The layout call makes the table build its rows now. Building the coupon row must not set the
    // bar back to the original 9950.
    screen->sbTableView->layoutIfNeeded();
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥90.00") << "the bar shows what the order sends";
    reply("/recharge/v3/app/crtorder", { { "oid", "MC9" }, { "ots", 1766016000000LL }, { "pp", 9000 } });
    pay(screen);
    ASSERT_FALSE(orders().empty());
    EXPECT_EQ(orders().back()["pamt"], 9000);
}

TEST_F(TLFMobileChargeFillOrderVCTest, OfferedButUnappliedCouponsCreateTheOrderAtOnceAndHandItToTheCashier)
{
    struct Case {
        long chargeType;
        const char* source;
    } cases[] = { { 0, "8 1766016000000 1 1" }, { 1, "9 1766016000000 1 2" } };
    // The charge type decides two of the cashier's arguments: type 0 gives order source 8 and page
    // type 1, type 1 gives 9 and 2. The log is emptied in each round so that the whole list can be
    // compared.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.chargeType);
        ScreenStandIns::reset();
        auto screen = open(2, false, row.chargeType);
        pay(screen);
        // Coupons on offer do not ask for a password; an applied one does. The order goes out at
        // once, with a coupon amount of 0 and no password key.
        EXPECT_FALSE(screen->viewPayPwdAlert);
        ASSERT_FALSE(orders().empty());
        auto body = orders().back();
        EXPECT_FALSE(body.contains("ppwd"));
        EXPECT_EQ(body["pamt"], 9950);
        EXPECT_EQ(body["camt"], 0);
        EXPECT_FALSE(body.contains("act")) << "no empty activity list";
        // The total of 94.50 comes from the pp of 9450 in the reply and not from the 9950 sent.
        // The order id MC9 appears twice, as orderId and as orderNo.
        EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier"),
            (std::vector<std::string> { std::string("TLMMCManager ") + cashierSelector
                + " <SBNavigationController> MC9 2 " + row.source + " 1 94.50 MC9 N 手机充值:首页" }));
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(TLFMobileChargeFillOrderVCTest, ACouponNeedsAPayPasswordWhichGoesWithTheOrderAndIsThenForgotten)
{
    // An aset of 0 says that the account has no pay password, so choosing the coupon row leads to
    // setting one instead of to the coupons.
    reply("/common/v3/app/aldypaypwd", { { "aset", 0 } });
    auto screen = open(3, false);
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(1, 1)).ok());
    settle();
    EXPECT_EQ(lastAlert(), "使用优惠券需设置支付密码");
    ASSERT_TRUE(UIDriver::tapAlertButton("去设置").ok());
    settle();
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushModify"),
        (std::vector<std::string> { "TLMMCManager pushModifyPayPasswordVCFromNav:setPayPSD:pro27: "
                                    "<SBNavigationController> true 购物流程:手机充值:填写订单" }));

    // The coupon is handed over directly, as if chosen from the list, to reach the password step
    // without a password set on the account.
    screen->selctCoupon(coupon("C1", 500));
    pay(screen);
    ASSERT_TRUE(screen->viewPayPwdAlert && screen->viewPayPwdAlert->isVisible());
    EXPECT_TRUE(orders().empty());
    // Confirming with an empty field is answered by a toast and sends nothing.
    screen->customAlertViewClickedButtonAtIndex(*screen->viewPayPwdAlert, 0);
    EXPECT_TRUE(toastShows("请输入支付密码"));
    EXPECT_TRUE(orders().empty());
    screen->viewPayPwd->texfInputPwd->setText("12 34 56");
    screen->customAlertViewClickedButtonAtIndex(*screen->viewPayPwdAlert, 0);
    settle();
    // Nothing reaches the back end here, so the request object itself is read. It carries the
    // coupon's 500 and the remaining 9950 - 500 = 9450.
    auto order = std::dynamic_pointer_cast<TLRMCGenOrderRequest>(screen->reqGenOder);
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->isHasCoupon);
    EXPECT_EQ(order->longKeyTime, 77);
    EXPECT_EQ(order->intCouponAMounT, 500);
    EXPECT_EQ(order->intPayAMounT, 9450);
    // The loopback host is plain http, so the password never leaves; it is forgotten all the same.
    EXPECT_TRUE(orders().empty());
    EXPECT_EQ(order->strPayPassWord, "");
    EXPECT_EQ(screen->viewPayPwd->getTextString(), "");
}

// Over https the password reaches the request and the order; afterwards neither the request nor the field keeps it.
class TLFMobileChargeFillOrderVCSecureTest : public TLFMobileChargeFillOrderVCTest {
protected:
    TLFMobileChargeFillOrderVCSecureTest()
        : TLFMobileChargeFillOrderVCTest(FakeBackEnd::Transport::HTTPS)
    {
    }
};

TEST_F(TLFMobileChargeFillOrderVCSecureTest, ThePayPasswordGoesWithTheOrderAndIsThenForgotten)
{
    // Over plain http the order would not be sent at all, so the transport is checked before
    // anything else.
    ASSERT_TRUE(backEnd.baseURL().starts_with("https://"));
    reply("/common/v3/app/aldypaypwd", { { "aset", 1 } });
    auto screen = open(3, false);
    screen->selctCoupon(coupon("C1", 500));
    pay(screen);
    ASSERT_TRUE(screen->viewPayPwdAlert && screen->viewPayPwdAlert->isVisible());
    screen->viewPayPwd->texfInputPwd->setText("12 34 56");
    // Read before confirming, because the field is emptied afterwards. Comparing with the field's
    // own result leaves open how it treats the blanks.
    auto typed = screen->viewPayPwd->getTextString();
    ASSERT_FALSE(typed.empty());
    screen->customAlertViewClickedButtonAtIndex(*screen->viewPayPwdAlert, 0);
    settle();
    ASSERT_EQ(orders().size(), 1u);
    // A body without the key yields an empty string here, which cannot pass because the typed text
    // was checked to be non-empty.
    EXPECT_EQ(orders()[0].value("ppwd", ""), typed);
    EXPECT_EQ(orders()[0]["camt"], 500);
    auto order = std::dynamic_pointer_cast<TLRMCGenOrderRequest>(screen->reqGenOder);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->strPayPassWord, "");
    EXPECT_EQ(screen->viewPayPwd->getTextString(), "");
}

TEST_F(TLFMobileChargeFillOrderVCTest, TheCodeIsAskedForCheckedAndRenewedAfterAWrongOne)
{
    auto screen = open(0, true);
    // The picture is requested as the screen opens, before the user does anything. An empty code
    // is then caught on the device, so no check request goes out.
    ASSERT_EQ(requestsTo("/common/v3/app/crtcode").size(), 1u);
    ASSERT_TRUE(screen->cellFillOrderCode);
    EXPECT_FALSE(screen->cellFillOrderCode->isShowingPlaceholder);
    tap(screen);
    EXPECT_TRUE(toastShows("请输入验证码"));
    EXPECT_TRUE(requestsTo("/common/v3/app/validcode").empty());

    fail("/common/v3/app/validcode", 40102);
    screen->cellFillOrderCode->texfCode->setText("ab 12");
    tap(screen);
    // The toast is looked for before settle, which would let it run out. Only after settle has the
    // second picture been asked for, making two requests in all.
    EXPECT_TRUE(toastShows("验证码错误"));
    settle();
    EXPECT_EQ(requestsTo("/common/v3/app/crtcode").size(), 2u);
    EXPECT_EQ(screen->cellFillOrderCode->getTexfCodeContent(), "") << "the field is emptied for the new code";

    reply("/common/v3/app/validcode", Json::object());
    screen->cellFillOrderCode->texfCode->setText("ab12");
    pay(screen);
    auto check = Json::parse(requestsTo("/common/v3/app/validcode").back().body);
    EXPECT_EQ(check["vcode"], "ab12");
    // The sequence from the picture's reply ties the typed code to that picture. After a
    // successful check the order follows by itself and repeats the code, together with the
    // picture's cts of 1700.
    EXPECT_EQ(check["cseq"], "S1");
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(orders()[0]["vcode"], "ab12");
    EXPECT_EQ(orders()[0]["cts"], 1700);
}

TEST_F(TLFMobileChargeFillOrderVCTest, OrderFailuresAlertAndAPriceChangeIsPaidOnce)
{
    struct Case {
        long long code;
        const char* message;
        bool pops;
    } alerts[] = { { 404, "该地区运营商临时维护或正在补货，请稍后再试", true },
        { 41201, "您使用的优惠券已过期，请重新选择优惠券", false },
        { 41202, "您参与的抢购活动已结束，请重新选择", true } };
    for (const auto& row : alerts) {
        SCOPED_TRACE(row.code);
        auto screen = open(3, false);
        fail("/recharge/v3/app/crtorder", row.code);
        // Called directly and without a coupon, so that the order is really sent and the coupon
        // can be chosen while the answer is pending.
        screen->req_URL_GenOrder();
        // Chosen while the order is on its way (a coupon order would not leave for the plain-http loopback).
        screen->selctCoupon(coupon("C1", 500));
        settle();
        EXPECT_EQ(lastAlert(), row.message);
        ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
        settle();
        EXPECT_EQ(navigation->topViewController() != screen, row.pops);
        // One column serves both checks. Where the alert closes the screen, the coupon stays
        // selected; with 41201 the screen stays open and the coupon is taken off so that another
        // can be chosen.
        EXPECT_EQ(screen->isSelectCoupon, row.pops) << "an expired coupon is dropped";
        if (!row.pops)
            navigation->popViewControllerAnimated(false);
        settle();
    }

    auto screen = open(0, false);
    fail("/recharge/v3/app/crtorder", 41203, "9000");
    pay(screen);
    EXPECT_EQ(lastAlert(), "亲，您购买的商品价格有变动，应付金额为90.00元");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    settle();
    EXPECT_EQ(screen->viewFillOrderBottom->labJinE->text(), "应付￥90.00");
    fail("/recharge/v3/app/crtorder", 500);
    pay(screen);
    pay(screen);
    auto sent = orders();
    ASSERT_GE(sent.size(), 3u);
    // Three payments are compared: the first brings the new price, the second sends the accepted
    // 9000 and fails with 500, and the third is back at 9950. An accepted price is used up by one
    // attempt, even a failed one.
    EXPECT_EQ(sent[sent.size() - 2]["pamt"], 9000);
    EXPECT_EQ(sent.back()["pamt"], 9950);

    // A reason that is not a plain positive amount is no new price.
    fail("/recharge/v3/app/crtorder", 412, "价格变动");
    // The count is taken first, so the check is that this failure adds no alert and does not rely
    // on the list being empty.
    auto before = AlertPresenter::shared().visibleAlerts().size();
    pay(screen);
    EXPECT_EQ(AlertPresenter::shared().visibleAlerts().size(), before);
    EXPECT_EQ(screen->strPayPriceChange, "");
}

TEST_F(TLFMobileChargeFillOrderVCTest, TheCodeFieldTakesTenCharactersAndThePictureFallsBackToThePlaceholder)
{
    auto cell = std::make_shared<TLCMCFillOrderCodeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "FillOrderCodeCellIdentifier");
    cell->texfCode->setText("123456789");
    // The delegate method is asked directly. The field holds nine characters, so one more at
    // position 9 makes ten and is allowed, while two would make eleven.
    EXPECT_EQ(cell->textField(*cell->texfCode, { 9, 0 }, "a"), true);
    EXPECT_EQ(cell->textField(*cell->texfCode, { 9, 0 }, "ab"), false);
    cell->setImgvCodeWithStrHex(Json(std::string(pixel).insert(10, "\n*")));
    EXPECT_FALSE(cell->isShowingPlaceholder) << "stray characters are skipped";
    for (const Json& bad : { Json(), Json(5), Json(""), Json("*!") }) {
        // A good picture goes in before each bad value; otherwise the placeholder of the previous
        // round would still be showing and the check would prove nothing.
        cell->setImgvCodeWithStrHex(Json(pixel));
        cell->setImgvCodeWithStrHex(bad);
        EXPECT_TRUE(cell->isShowingPlaceholder) << bad.dump();
    }
}

// A success that does not carry the order it promises opens no cashier: the fill order stays.
TEST_F(TLFMobileChargeFillOrderVCTest, ASuccessWithoutTheOrderOpensNoCashier)
{
    const std::pair<const char*, Json> replies[] = {
        { "empty body", Json::object() },
        { "no order id", { { "ots", 1766016000000LL }, { "pp", 9450 } } },
        { "empty order id", { { "oid", "" }, { "ots", 1766016000000LL }, { "pp", 9450 } } },
        { "nothing to pay", { { "oid", "MC9" }, { "ots", 1766016000000LL }, { "pp", 0 } } },
    };
    for (const auto& [name, body] : replies) {
        SCOPED_TRACE(name);
        ScreenStandIns::reset();
        reply("/recharge/v3/app/crtorder", body);
        auto screen = open(0, false);
        // Orders add up over the rounds, so the count before paying is the base. Exactly one more
        // shows that the request went out and that it was the reply that stopped the hand-off.
        auto before = orders().size();
        pay(screen);
        EXPECT_EQ(orders().size(), before + 1);
        EXPECT_TRUE(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier").empty());
        EXPECT_EQ(navigation->topViewController(), screen);
        navigation->popViewControllerAnimated(false);
        settle();
    }

    // A price that was never calculated makes no order.
    auto screen = open(0, false);
    // The screen shares this price object, so the change takes effect after opening. Unlike the
    // replies above, a price of 0 stops the payment before a request is made.
    screen->modelTlPrice->osp = 0;
    auto before = orders().size();
    pay(screen);
    EXPECT_EQ(orders().size(), before);
}

TEST_F(TLFMobileChargeFillOrderVCTest, TwoQuickTapsCreateOneOrder)
{
    auto screen = open(0, false);
    tap(screen);
    // No settling in between, so the second tap comes while the first order is still under way and
    // has to be ignored.
    tap(screen);
    settle();
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier").size(), 1u);
}
