// Game orders: what the order creation sends, the game order confirmation, and paying from the game tab (the
// direct order, the confirmation, a guest's login, a changed price and a sold-out face value).

#include "src/foundation/TLBTool.h"
#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/topup/game/TLFMCGameFillOrderVC.h"
#include "src/topup/game/TLFPhoneGameChargeVC.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGenGameOderRequest.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

namespace {

constexpr const char* gameOrderCashier = "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:"
                                         "pageType:buyNum:totalPrice:orderNo:fromOrder:pro27:";

// The model is filled through toSelf, the same way a reply fills it, so field names are the
// server's. A field that is not named keeps the model's default.
template <class Model> Ref<Model> model(const Json& fields)
{
    auto made = std::make_shared<Model>();
    made->toSelf(fields);
    return made;
}

// The price before the deduction is always 20 more than the member price: 978 gives "sp" 998,
// which is also the first face value's price. An "nvc" of 1 on the activity goes with a code to
// type.
Json memberPrice(long long osp, long long nvc = 0)
{
    return { { "bid", 30 }, { "cid", 101 }, { "sp", osp + 20 }, { "aamt", 20 }, { "osp", osp },
        { "act", Json::array({ { { "actid", 1 }, { "amt", 20 }, { "nvc", nvc } } }) } };
}

}

class TopUpGameOrderTest : public TopUpTest {
protected:
    // There is no login here, unlike in the order screens' fixture, because one test starts as a
    // guest. The others log in themselves or through openTab().
    void SetUp() override
    {
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager("TLMMCManager", { gameOrderCashier });
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::restoreReplaced();
        TopUpTest::TearDown();
    }
    // Every order sent is returned, oldest first and including those the server refused. Tests
    // therefore compare the count before and after a tap, or take the last entry.
    std::vector<Json> orders() const
    {
        std::vector<Json> bodies;
        for (const auto& request : requestsTo("/gamecard/v1/app/crtorder"))
            bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    static std::vector<std::string> cashierCalls()
    {
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), std::string("TLMMCManager ") + gameOrderCashier);
    }
    static std::string lastAlert()
    {
        auto& alerts = AlertPresenter::shared().visibleAlerts();
        // Title and message are joined with a bar, so one comparison checks both. With no alert
        // open the text is empty, which also keeps back() away from an empty list.
        return alerts.empty() ? std::string() : alerts.back()->alertTitle() + "|" + alerts.back()->alertMessage();
    }
    bool toastShows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; });
    }

    // The game tab of a remembered game for a logged-in user, whose platform information carries the member
    // price, with the account typed.
    Ref<TLFPhoneGameChargeVC> openTab(const Json& price, const Json& values)
    {
        // Login and the remembered game have to be in place before the tab is pushed. The tab
        // decides from them which game to load and which address to ask: a logged-in user gets the
        // platform information with the member price, a guest the one without.
        logIn();
        TLBTool::setNSUserDefaultsValue("9", TLFPhoneGameChargeVC::gameIdKey);
        TLBTool::setNSUserDefaultsValue("问道", TLFPhoneGameChargeVC::gameNameKey);
        reply("/gamecard/v1/app/gamedetail",
            { { "gdid", 9 }, { "gpit", Json::array({ { { "platid", 1 }, { "gpzn", "官方" }, { "labp", "" } } }) } });
        // With "stgs" 0 the platform has no area row, so the account is all that is left to type.
        reply("/gamecard/v1/app/platforminfowithtlp",
            { { "gdid", 9 }, { "platid", 1 }, { "stgs", 0 }, { "grtit", Json::array({ 2 }) }, { "defrt", 2 },
                { "tlpobj", price }, { "cateit", values } });
        auto tab = std::make_shared<TLFPhoneGameChargeVC>();
        tab->fltControllerH = 500;
        navigation->pushViewController(tab, false);
        settle();
        // The account is written straight into the first slot, past the text field.
        // updatePriceView() then works out again whether payment is possible, which writing the
        // slot does not do by itself.
        tab->marymTextField[0] = "wd01";
        tab->updatePriceView();
        return tab;
    }
    void pay(const Ref<TLFPhoneGameChargeVC>& tab)
    {
        auto button = std::make_shared<UIButton>();
        tab->btnPayClick(*button);
        settle();
    }
    // The first value is the default one and has an exchange unit, 4, whose number goes into the
    // order. The second has neither, and it costs 1999 fen so that prices tell the two apart.
    static Json faceValues()
    {
        return Json::array(
            { { { "cateid", 101 }, { "grtp", 2 }, { "gdfn", "10元" }, { "gdsp", 998 }, { "sp", 998 }, { "isdef", 1 },
                  { "gruit", Json::array({ { { "ruid", 4 }, { "ruer", "1元=10元宝" } } }) } },
                { { "cateid", 102 }, { "grtp", 2 }, { "gdfn", "30元" }, { "sp", 1999 } } });
    }
};

TEST_F(TopUpGameOrderTest, TheOrderSendsOnlyWhatTheChoiceHas)
{
    auto request = std::make_shared<TLRMCGenGameOderRequest>();
    request->modelPlatform = model<TLFPhoneGameChargeYunYingModel>({ { "gdid", 9 }, { "platid", 2 } });
    request->modelTLPrice = model<TLFPhoneGameChargeVIPPriceModel>(memberPrice(2975));
    request->modelValueType = model<TLFPhoneGameChargeValueTypeModel>(
        { { "grtp", 5 }, { "gdsp", 998 }, { "gruit", Json::array({ { { "ruid", 4 } } }) } });
    request->intGoodsDemandCount = 3;
    // This amount differs from the 20 in the price model on purpose: the order below must carry
    // 20, so this field has no say in it.
    request->intActivitiesAMounT = 999;
    request->intPayAMounT = 2975;
    request->aryACTivities = request->modelTLPrice->act;
    auto params = request->getDicParam();
    // The object is compared as a whole, so an extra key fails too. Number and price before
    // deduction come from the price model, charge type and face price from the face value. Each
    // activity is cut down to "actid" and "amt", without its "nvc".
    EXPECT_EQ(params,
        (Json { { "gdid", 9 }, { "platid", 2 }, { "bid", 30 }, { "cid", 101 }, { "grtp", 5 }, { "gdsp", 998 },
            { "gdco", 3 }, { "sp", 2995 }, { "ruid", 4 }, { "acco", "" }, { "camt", 0 }, { "aamt", 20 },
            { "pamt", 2975 }, { "tmid", 805314561 }, { "act", Json::array({ { { "actid", 1 }, { "amt", 20 } } }) } }))
        << "no area, server, type, owner or pass; an empty account still goes; the deduction is the price's";

    // Without an exchange unit the key "ruid" must vanish from the order and not go out as 0. The
    // fields filled next each add a key that the first order lacked.
    request->modelValueType->gruit.clear();
    request->strGameAccoun = "wd01";
    request->strGamePassort = "pass01";
    request->modelArea = model<TLFPhoneGameChargeYunYingFenQuModel>({ { "areaid", 1 } });
    request->modelServe = model<TLFPhoneGameChargeYunYingFenQuServerModel>({ { "servid", 12 } });
    request->modelLeiXing = model<TLFPhoneGameChargeYunYingLeiXingModel>({ { "acsn", "qq" } });
    request->modelOwner = model<TLFPhoneGameChargeYunYingGuiShuModel>({ { "aosn", "self" } });
    request->isHasVerCode = true;
    request->strValidateCODE = "8888";
    request->strValidateCodeSEQuence = "S1";
    params = request->getDicParam();
    EXPECT_FALSE(params.contains("ruid"));
    EXPECT_EQ(params["pass"], "pass01");
    EXPECT_EQ(params["acco"], "wd01");
    EXPECT_EQ(params["areaid"], 1);
    EXPECT_EQ(params["servid"], 12);
    EXPECT_EQ(params["acsn"], "qq");
    EXPECT_EQ(params["aosn"], "self");
    EXPECT_EQ(params["vcode"], "8888");
    EXPECT_EQ(params["cseq"], "S1");
    // No coupon is chosen yet, so no pay password is in the parameters.
    EXPECT_FALSE(params.contains("ppwd"));
    EXPECT_EQ(request->getStrRequestURL(), backEnd.baseURL() + "/gamecard/v1/app/crtorder");
    // With a coupon the pay password would go along, so a plain-http host hears nothing.
    request->isHasCoupon = true;
    // The address is worked out anew at each call from the flags and the password, as the two
    // different answers of this one object show. They must be set before the request is sent.
    request->strPayPassWorD = "123456";
    EXPECT_EQ(request->getStrRequestURL(), "");
}

TEST_F(TopUpGameOrderTest, TheConfirmationShowsTheGameRowsAndHandsTheOrderToTheCashier)
{
    logIn();
    auto screen = std::make_shared<TLFMCGameFillOrderVC>();
    screen->modelTlPrice = model<TLFPhoneGameChargeVIPPriceModel>(memberPrice(4990, 1));
    screen->modelPlatform = model<TLFPhoneGameChargeYunYingModel>({ { "gdid", 9 }, { "platid", 1 } });
    screen->modelValueType = model<TLFPhoneGameChargeValueTypeModel>({ { "gdfn", "10元" } });
    screen->modelArea = model<TLFPhoneGameChargeYunYingFenQuModel>({ { "gafn", "电信区" } });
    // The three entries become rows 0 to 2 and the quantity follows as row 3, which makes the four
    // rows checked below. The last row is taller, 34 against 24.
    screen->aryGameInfo = { "A", "C", "J" };
    screen->strGameName = "问道";
    screen->strAcco = "wd01";
    screen->intBuyCount = 5;
    // With a code to type the screen needs a sequence number from the server, prepared below as
    // "S1", and it shows the field that the test later writes to.
    screen->isVerCode = true;
    screen->prop27 = "游戏充值:首页";
    reply("/common/v3/app/crtcode", { { "cseq", "S1" }, { "cts", 1700 } });
    reply("/gamecard/v1/app/crtorder", { { "oid", "GC1" }, { "ots", 1766016000000LL }, { "pp", 4990 } });
    navigation->pushViewController(screen, false);
    settle();

    auto& table = *screen->sbTableView;
    ASSERT_EQ(screen->tableViewNumberOfRowsInSection(table, 0), 4);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath(0, 3)), 34);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath(0, 2)), 24);
    // The cell is asked for again at each call, so a changed server shows in the next answer
    // without reloading the table. A cell of another class gives an empty text.
    auto row = [&](long index) {
        auto cell = std::dynamic_pointer_cast<TLCMCFillOrderInfoCell>(
            screen->tableViewCellForRowAtIndexPath(table, NSIndexPath(0, index)));
        return cell ? cell->labTitle->text() + " " + cell->labInfo->text() : std::string();
    };
    EXPECT_EQ(row(2), "游戏区服 电信区") << "an area without a server shows the area alone";
    screen->modelServe = model<TLFPhoneGameChargeYunYingFenQuServerModel>({ { "gsfn", "二区" } });
    EXPECT_EQ(row(2), "游戏区服 电信区二区");
    EXPECT_EQ(row(3), "购买数量 5");

    // A wrong code in the game table's words, then the right one.
    screen->cellFillOrderCode->texfCode->setText("8888");
    fail("/gamecard/v1/app/crtorder", 40101);
    screen->req_URL_GenOrder();
    EXPECT_TRUE(toastShows("您输入的密码有误，请重新输入"));
    settle();
    // A changed price without a plain amount is only the game table's text.
    fail("/gamecard/v1/app/crtorder", 412, "价格变动");
    screen->cellFillOrderCode->texfCode->setText("8888");
    screen->req_URL_GenOrder();
    EXPECT_TRUE(toastShows(TLMMCGameErrorInf::defaultMessage));
    settle();
    EXPECT_EQ(screen->strPayPriceChange, "");
    // This refusal comes as an alert and not as a toast. It has to be confirmed before the next
    // order, or it would still be open over the screen.
    fail("/gamecard/v1/app/crtorder", 41201);
    screen->cellFillOrderCode->texfCode->setText("8888");
    screen->req_URL_GenOrder();
    settle();
    EXPECT_EQ(lastAlert(), "提示|您使用的优惠券已过期，请重新选择优惠券");
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());

    reply("/gamecard/v1/app/crtorder", { { "oid", "GC1" }, { "ots", 1766016000000LL }, { "pp", 4990 } });
    screen->cellFillOrderCode->texfCode->setText("8888");
    screen->req_URL_GenOrder();
    settle();
    // The three refused orders are recorded too, so the successful one is the last.
    auto sent = orders().back();
    EXPECT_EQ(sent["gdco"], 5);
    EXPECT_EQ(sent["vcode"], "8888");
    EXPECT_EQ(sent["pamt"], 4990);
    // The amount comes from the reply's "pp", 4990 fen, and reaches the cashier as 49.90, with the
    // 5 bought. The time is passed on as the server gave it.
    EXPECT_EQ(cashierCalls(),
        (std::vector<std::string> { std::string("TLMMCManager ") + gameOrderCashier
            + " <SBNavigationController> GC1 2 10 1766016000000 1 3 5 49.90 GC1 N 游戏充值:首页" }));
}

TEST_F(TopUpGameOrderTest, WithoutCouponOrCodeTheTabOrdersAtOnceOtherwiseItOpensTheConfirmation)
{
    // The platform information already brought the price of the default face value, 978 fen, so
    // the tab shows 9.78 without asking the price lookup.
    auto tab = openTab(memberPrice(978), faceValues());
    EXPECT_EQ(tab->strJinEr, "9.78") << "the platform's member price, at once";
    EXPECT_TRUE(requestsTo("/gamecard/v1/app/tlprice").empty());
    reply("/gamecard/v1/app/crtorder", { { "oid", "GC7" }, { "ots", 1766016000000LL }, { "pp", 978 } });
    pay(tab);
    auto sent = orders();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["acco"], "wd01");
    EXPECT_EQ(sent[0]["pamt"], 978);
    // The exchange unit is that of the default face value, which nobody had to choose. The
    // platform has no areas, hence no "areaid".
    EXPECT_EQ(sent[0]["ruid"], 4);
    EXPECT_FALSE(sent[0].contains("areaid"));
    // The expected line ends in a space because the last argument is empty for a direct order.
    EXPECT_EQ(cashierCalls(),
        (std::vector<std::string> { std::string("TLMMCManager ") + gameOrderCashier
            + " <SBNavigationController> GC7 2 10 1766016000000 2 3 1 9.78 GC7 N " }));
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 2);

    // A usable coupon, or a code to type, leads to the confirmation with what the tab chose.
    for (auto [coupons, nvc] : { std::pair { 1LL, 0LL }, std::pair { 0LL, 1LL } }) {
        tab->intCoupCount = coupons;
        tab->intYanZheng = static_cast<int>(nvc);
        pay(tab);
        auto confirmation = std::dynamic_pointer_cast<TLFMCGameFillOrderVC>(navigation->topViewController());
        ASSERT_TRUE(confirmation);
        EXPECT_EQ(confirmation->intCouponTotal, coupons);
        EXPECT_EQ(confirmation->isVerCode, nvc == 1);
        EXPECT_EQ(confirmation->aryGameInfo, tab->shownRows());
        EXPECT_EQ(confirmation->strFangShi, "点售");
        EXPECT_EQ(confirmation->strAcco, "wd01");
        EXPECT_EQ(confirmation->prop27, "游戏充值:首页");
        // The tab must be back on top, or the next round would find the first confirmation and
        // pass without opening its own.
        navigation->popViewControllerAnimated(false);
        settle();
    }
    // Opening the confirmation orders nothing by itself, so the one direct order is still the only
    // one.
    EXPECT_EQ(orders().size(), 1u);
}

// A direct order whose success holds no order to pay opens no cashier, as the confirmation refuses the same reply.
TEST_F(TopUpGameOrderTest, ADirectOrderSucceedingWithoutAnOrderToPayOpensNoCashier)
{
    auto tab = openTab(memberPrice(978), faceValues());
    // The three replies fail in three ways: no order number, an empty one, and an amount of 0. All
    // of them arrive as a success, so the tab has to look into the body before it goes to the
    // cashier.
    for (const auto& body : { Json { { "ots", 1 }, { "pp", 978 } }, Json { { "oid", "" }, { "ots", 1 }, { "pp", 978 } },
             Json { { "oid", "GC7" }, { "ots", 1 }, { "pp", 0 } } }) {
        SCOPED_TRACE(body.dump());
        ScreenStandIns::reset();
        reply("/gamecard/v1/app/crtorder", body);
        auto before = orders().size();
        // The button is tapped by hand because pay() would settle before the toast could be looked
        // for.
        auto button = std::make_shared<UIButton>();
        tab->btnPayClick(*button);
        EXPECT_TRUE(toastShows(TLMMCGameErrorInf::defaultMessage));
        // One more order in each round also shows that the round before left the tab able to order
        // again.
        EXPECT_EQ(orders().size(), before + 1);
        EXPECT_TRUE(cashierCalls().empty());
        settle();
    }
}

TEST_F(TopUpGameOrderTest, AMemberSeesAFaceValueOrCountOnlyOnceTheServerHasPricedIt)
{
    auto tab = openTab(memberPrice(978), faceValues());
    // The option button carries just the index of the face value, so one button can stand for
    // either choice by changing the number.
    auto option = std::make_shared<TLCOptionBtn>();
    option->intIndex = 1;
    reply("/gamecard/v1/app/tlprice", memberPrice(1959));
    tab->btnOptionClick(*option);
    settle();
    auto asked = requestsTo("/gamecard/v1/app/tlprice");
    ASSERT_EQ(asked.size(), 1u) << "the platform's member price served once; later choices ask";
    EXPECT_EQ(asked[0].queryField("cateid"), "102");
    EXPECT_EQ(asked[0].queryField("gdco"), "1");
    EXPECT_EQ(tab->strMianZhi, "30元");
    EXPECT_EQ(tab->strJinEr, "19.59");

    // A failed price keeps the face value and count shown.
    fail("/gamecard/v1/app/tlprice", 500);
    option->intIndex = 0;
    // Two choices follow each other without settling. The last price request must carry the new
    // count of 5, yet after the failure the tab still shows the second face value with a count of
    // 1, as both are taken over with a price.
    tab->btnOptionClick(*option);
    tab->buyNumConfirmed("5");
    EXPECT_TRUE(toastShows(TLMMCGameErrorInf::defaultMessage));
    settle();
    EXPECT_EQ(requestsTo("/gamecard/v1/app/tlprice").back().queryField("gdco"), "5");
    EXPECT_EQ(tab->strMianZhi, "30元");
    EXPECT_EQ(tab->strBuyNum, "1");
    EXPECT_EQ(tab->strJinEr, "19.59");

    // A face value without a price sets the count to "0" at once, one with a price back to "1".
    tab->maryCategory[0]->sp = 0;
    tab->btnOptionClick(*option);
    EXPECT_EQ(tab->strBuyNum, "0");
    option->intIndex = 1;
    tab->btnOptionClick(*option);
    EXPECT_EQ(tab->strBuyNum, "1");
    settle();
}

TEST_F(TopUpGameOrderTest, AChangedPriceAsksBeforeOrderingAgainAndASoldOutValueTurnsPaymentOff)
{
    auto tab = openTab(memberPrice(978), faceValues());
    // The refusal names 1000, but the alert shows ￥10.10: the tab asks for the member price again
    // and tells that one, 1010 fen. The mark for a changed price is already cleared when the alert
    // shows.
    fail("/gamecard/v1/app/crtorder", 412, "1000");
    reply("/gamecard/v1/app/tlprice", memberPrice(1010));
    pay(tab);
    EXPECT_EQ(lastAlert(), "亲，您购买的商品价格有变动，实际应付￥10.10元|是否继续支付");
    EXPECT_FALSE(tab->isChangePrice);
    // The success has to be prepared before the button is tapped, because the tap orders again at
    // once. The second order then carries the new 1010.
    reply("/gamecard/v1/app/crtorder", { { "oid", "GC8" }, { "ots", 1 }, { "pp", 1010 } });
    ASSERT_TRUE(UIDriver::tapAlertButton("继续支付").ok());
    settle();
    ASSERT_EQ(orders().size(), 2u);
    EXPECT_EQ(orders().back()["pamt"], 1010);
    EXPECT_EQ(cashierCalls().size(), 1u);

    // The third order is the refused one. Cancelling adds no fourth.
    fail("/gamecard/v1/app/crtorder", 41203);
    pay(tab);
    ASSERT_TRUE(UIDriver::tapAlertButton("取消").ok());
    settle();
    EXPECT_EQ(orders().size(), 3u) << "cancelling only puts the amount back on the bar";

    // A member price that fails after a refusal leaves no alert for a later price.
    fail("/gamecard/v1/app/crtorder", 412);
    fail("/gamecard/v1/app/tlprice", 500);
    auto alerts = AlertPresenter::shared().visibleAlerts().size();
    pay(tab);
    reply("/gamecard/v1/app/tlprice", memberPrice(990));
    tab->buyNumConfirmed("2");
    settle();
    EXPECT_EQ(AlertPresenter::shared().visibleAlerts().size(), alerts);
    EXPECT_EQ(tab->strBuyNum, "2");

    // A 404 on the order means sold out. Besides the toast, the count goes to "0", words take the
    // place of the amount, and payment is turned off.
    fail("/gamecard/v1/app/crtorder", 404);
    tab->req_URL_GenOrder();
    EXPECT_TRUE(toastShows("该地区运营商临时维护或正在补货，请稍后再试"));
    settle();
    EXPECT_EQ(tab->strBuyNum, "0");
    EXPECT_EQ(tab->strJinEr, "暂时无货");
    EXPECT_FALSE(tab->isPayAble);
}

TEST_F(TopUpGameOrderTest, AGuestLogsInFirstAndASecondTapWhileTheOrderRunsSendsNothing)
{
    TLBTool::setNSUserDefaultsValue("9", TLFPhoneGameChargeVC::gameIdKey);
    // A guest gets the platform information without a member price, so "tlpobj" is missing from
    // this reply.
    reply("/gamecard/v1/app/gamedetail", { { "gpit", Json::array({ { { "platid", 1 }, { "labp", "" } } }) } });
    reply("/gamecard/v1/app/platforminfo",
        { { "stgs", 0 }, { "grtit", Json::array({ 2 }) }, { "defrt", 2 }, { "cateit", faceValues() } });
    auto tab = std::make_shared<TLFPhoneGameChargeVC>();
    tab->fltControllerH = 500;
    navigation->pushViewController(tab, false);
    settle();
    pay(tab);
    EXPECT_TRUE(orders().empty());
    EXPECT_TRUE(navigation->presentedViewController()) << "the login sheet";
    navigation->dismissViewControllerAnimated(false, nullptr);
    logIn();
    reply("/gamecard/v1/app/tlprice", memberPrice(978));
    // The test dismissed the sheet itself, so it also makes the call that reports the login. The
    // tab answers by asking for the member price and goes no further.
    tab->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_EQ(tab->strJinEr, "9.78");
    EXPECT_TRUE(orders().empty()) << "paying takes a second tap";

    reply("/gamecard/v1/app/crtorder", { { "oid", "GC9" }, { "ots", 1 }, { "pp", 978 } });
    auto button = std::make_shared<UIButton>();
    tab->btnPayClick(*button);
    // The first tap's request is kept for comparison, and nothing settles between the taps, so the
    // second falls while the order is still running. A second request would show as another object
    // even if its order were never recorded.
    auto first = tab->reqGenOder;
    tab->btnPayClick(*button);
    settle();
    EXPECT_EQ(first, tab->reqGenOder);
    EXPECT_EQ(orders().size(), 1u) << "one order per intent";
    EXPECT_EQ(cashierCalls().size(), 1u);
    EXPECT_FALSE(tab->orderGuard.isHeld()) << "freed once the order has ended";
}

TEST_F(TopUpGameOrderTest, RowsNoLongerShownTakeTheirTypeOwnerAndServerOutOfTheOrder)
{
    logIn();
    TLBTool::setNSUserDefaultsValue("9", TLFPhoneGameChargeVC::gameIdKey);
    TLBTool::setNSUserDefaultsValue("问道", TLFPhoneGameChargeVC::gameNameKey);
    reply("/gamecard/v1/app/gamedetail",
        { { "gdid", 9 }, { "gpit", Json::array({ { { "platid", 1 }, { "gpzn", "官方" }, { "labp", "" } } }) } });
    // The first face value asks for type and owner through "gacc" and "gaot", the second for
    // neither.
    Json withRows = Json::array({ { { "cateid", 101 }, { "grtp", 2 }, { "gdfn", "10元" }, { "sp", 998 }, { "isdef", 1 },
                                      { "gacc", 1 }, { "gaot", 1 } },
        { { "cateid", 102 }, { "grtp", 2 }, { "gdfn", "30元" }, { "sp", 1999 } } });
    // Areas, types and owners are in the reply whatever "stgs" is. The order must therefore follow
    // the rows that are shown and not the lists that happen to be there.
    auto platform = [&](long long stgs, const Json& values) {
        return Json { { "gdid", 9 }, { "platid", 1 }, { "stgs", stgs }, { "grtit", Json::array({ 2 }) }, { "defrt", 2 },
            { "tlpobj", memberPrice(978) }, { "cateit", values },
            { "gait",
                Json::array({ { { "areaid", 1 }, { "gafn", "电信区" },
                    { "gsit", Json::array({ { { "servid", 12 }, { "gsfn", "一区" } } }) } } }) },
            { "gacit",
                Json::array({ { { "acsn", "qq" }, { "acfn", "QQ号" } }, { { "acsn", "wx" }, { "acfn", "微信号" } } }) },
            { "gaoit",
                Json::array(
                    { { { "aosn", "self" }, { "aofn", "本人" } }, { { "aosn", "other" }, { "aofn", "他人" } } }) } };
    };
    reply("/gamecard/v1/app/platforminfowithtlp", platform(3, withRows));
    auto tab = std::make_shared<TLFPhoneGameChargeVC>();
    tab->fltControllerH = 500;
    navigation->pushViewController(tab, false);
    settle();
    tab->marymTextField[0] = "wd01";
    tab->updatePriceView();
    pay(tab);
    ASSERT_EQ(orders().size(), 1u);
    // The test chose nothing, so these values show that the tab starts with the first entry of
    // each list.
    auto all = orders().back();
    EXPECT_EQ(all.value("acsn", ""), "qq");
    EXPECT_EQ(all.value("aosn", ""), "self");
    EXPECT_EQ(all.value("servid", 0), 12);

    // The steps run one after the other on the same tab, and the second starts from what the first
    // left behind. "gone" and "kept" name the keys of the order sent after the change.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<const char*> gone;
        std::vector<const char*> kept;
    } steps[] = {
        { "a face value without type and owner rows",
            [&] {
                // The face value is set first, then initValueType() takes it over, and
                // updatePriceView() refreshes the payment state. Area and server belong to the
                // platform and stay.
                tab->modelValueType = tab->reqPGCYunYing->modeYunYing->cateit[1];
                tab->initValueType();
                tab->updatePriceView();
            },
            { "acsn", "aosn" }, { "servid", "areaid" } },
        { "a platform without an area row",
            [&] {
                // The reload brings "stgs" 0 and the plain face value alone, so area and server
                // must go as well. The account is written again after the reload, since the order
                // needs it.
                reply("/gamecard/v1/app/platforminfowithtlp", platform(0, Json::array({ withRows[1] })));
                tab->req_URL_GameYunYing();
                settle();
                tab->marymTextField[0] = "wd01";
                tab->updatePriceView();
            },
            { "acsn", "aosn", "servid", "areaid" }, {} },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        auto before = orders().size();
        step.change();
        pay(tab);
        // The count is checked before the last order is read. Otherwise a tap that sent nothing
        // would be judged by the order of the step before.
        ASSERT_EQ(orders().size(), before + 1);
        auto order = orders().back();
        for (auto key : step.gone)
            EXPECT_FALSE(order.contains(key)) << key;
        for (auto key : step.kept)
            EXPECT_TRUE(order.contains(key)) << key;
    }
}

// The quantity is one to what the face value sells: a face value that sells fewer brings a larger quantity down to
// its most (priced so), and any quantity outside keeps payment off and orders nothing.
TEST_F(TopUpGameOrderTest, TheQuantityStaysWithinWhatTheFaceValueSells)
{
    auto values = faceValues();
    // "gdsc" is the most that can be bought at once: 10 of the first face value and 3 of the
    // second.
    values[0]["gdsc"] = 10;
    values[1]["gdsc"] = 3;
    auto tab = openTab(memberPrice(978), values);
    // The member price is for the whole quantity: 8 × 978 = 7824 here, and 3 × 1959 = 5877 for the
    // second face value below.
    reply("/gamecard/v1/app/tlprice", memberPrice(7824));
    tab->buyNumConfirmed("8");
    settle();
    ASSERT_EQ(tab->strBuyNum, "8");
    auto option = std::make_shared<TLCOptionBtn>();
    option->intIndex = 1;
    reply("/gamecard/v1/app/tlprice", memberPrice(5877));
    tab->btnOptionClick(*option);
    settle();
    // The count of 8 is cut to 3 before the price is asked for, so the amount shown belongs to the
    // quantity that will be ordered.
    EXPECT_EQ(requestsTo("/gamecard/v1/app/tlprice").back().queryField("gdco"), "3");
    EXPECT_EQ(tab->strBuyNum, "3");
    EXPECT_EQ(tab->intGdsc, 3);
    EXPECT_TRUE(tab->isPayAble);

    reply("/gamecard/v1/app/crtorder", { { "oid", "GC9" }, { "ots", 1 }, { "pp", 5877 } });
    // The list tries one above the most, a negative number, a fraction and nothing at all. The
    // valid 3 comes last to show that the refusals have not blocked the tab.
    for (const char* quantity : { "4", "-2", "1.5", "", "3" }) {
        SCOPED_TRACE(quantity);
        auto before = orders().size();
        // Writing the count directly skips buyNumConfirmed(), so this tests the check in
        // updatePriceView() and in the tap itself.
        tab->strBuyNum = quantity;
        tab->updatePriceView();
        bool isWithin = std::string(quantity) == "3";
        EXPECT_EQ(tab->isPayAble, isWithin);
        pay(tab);
        ASSERT_EQ(orders().size(), before + (isWithin ? 1 : 0));
        if (isWithin) {
            EXPECT_EQ(orders().back()["gdco"], 3);
        }
    }
}
