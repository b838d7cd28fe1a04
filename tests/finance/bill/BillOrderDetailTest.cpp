// The bill order detail against a loopback finance service: its request, the header and rows with their "——" and
// colour rules, the coupon row, the pay bar and the cashier, a reply without content, the new request of every
// load, and a reply that comes after the screen has gone.

#include "tests/finance/fixedincome/FixedIncomeLabels.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/bill/TLFPJOrderDetailRequest.h"
#include "src/finance/bill/TLFPJOrderDetailVC.h"
#include "src/finance/bill/TLMPJFManager.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/ui/UIColor.h"

namespace {

// Opens the detail through TLMPJFManager with a reply set beforehand, and reads the rows by
// calling the table's data source methods, so a row need not be visible.
class BillOrderDetailTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
    }
    // A full reply in the given state. Fields in extra are added or replace those of the same
    // name, so a test can blank one with null or "".
    static Json order(const std::string& stat, Json extra = Json::object())
    {
        Json base { { "packageNm", "票据理财8期" }, { "orderNo", "PJO1" }, { "orderStat", stat },
            { "orderStatNm", "状态" }, { "payBeginTm", "2026-12-19 10:00" }, { "packageRate", "6.5" },
            { "packageRateUnit", "%" }, { "packagePeriod", "90" }, { "packagePeriodUnit", "天" },
            { "packageStopDt", "2027-03-19" }, { "ensureNm", "途洛银行" }, { "orderAmount", "2000.00" },
            { "orderAmountUnit", "元" }, { "payChannels", "稳钱袋" }, { "totalAmount", "2032.05" },
            { "totalAmountUnit", "元" }, { "totalAmountDesc", "(含加息)" }, { "refundTitle", "退款说明：" },
            { "refundDescList", Json::array({ "a", "b" }) } };
        // Replacement is by whole top-level field: { "orderAmountUnit", nullptr } keeps
        // orderAmount at 2000.00 and sends null for its unit only.
        for (auto& [key, value] : extra.items())
            base[key] = value;
        return base;
    }
    // The answer is set before the push because opening the screen starts its load. The result is
    // null if another kind of screen is on top.
    Ref<TLFPJOrderDetailVC> open(Json data)
    {
        answer("P100000007", std::move(data));
        TLMPJFManager::pushPJOrderDetailVCFromNav(nav, "PJ20260008", "PJO1", "我的途洛:我的金融:我的交易");
        settle();
        return std::dynamic_pointer_cast<TLFPJOrderDetailVC>(nav->topViewController());
    }
    // Asks for the cell anew on each call; null if the row is of another class.
    static Ref<TLCPJOrderDetailCell> row(TLFPJOrderDetailVC& screen, long index)
    {
        return std::dynamic_pointer_cast<TLCPJOrderDetailCell>(
            screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(index, 0)));
    }
    static long rows(TLFPJOrderDetailVC& screen)
    {
        return screen.tableViewNumberOfRowsInSection(*screen.sbTableView, 0);
    }
};

}

TEST_F(BillOrderDetailTest, AnOrderAwaitingPaymentHasItsBarAndGoesToTheCashier)
{
    logInAsDemo();
    auto screen = open(order("B001"));
    ASSERT_TRUE(screen && screen->sbTableView);
    // The package and order numbers given to the manager come back in the request, together with
    // the logged-in user's number.
    EXPECT_EQ(sentOf("P100000007").back(),
        (Json { { "systemNo", "0002" }, { "reqType", "P100000007" }, { "packageNo", "PJ20260008" },
            { "orderNo", "PJO1" }, { "userNo", "D100000001" }, { "version", "3.0" } }));
    // Without the pay bar the table is 64 points shorter than the screen, so the bar takes 117 -
    // 64 = 53: the button's 35 with 9 above and 9 below.
    EXPECT_EQ(screen->sbTableView->frame().size.height, ControlStyle::screenHeight() - 117);
    // The method's answer is optional; none counts as one section, the default of a table view.
    EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->sbTableView).value_or(1), 1);
    EXPECT_EQ(rows(*screen), 10);
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(3, 0)), 40);
    EXPECT_EQ(screen->viewHeader->labName->text(), "票据理财8期");
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->viewHeader);
    auto bank = row(*screen, 6);
    EXPECT_EQ(bank->labTitle->text(), "票据承兑银行:");
    EXPECT_EQ(bank->labValue->text(), "途洛银行");
    auto value = bank->labValue->frame();
    // The value ends 15 points from the screen's right edge whatever its text. The sum includes a
    // measured width, hence the comparison for doubles.
    EXPECT_DOUBLE_EQ(value.origin.x + value.size.width, ControlStyle::screenWidth() - 15);

    EXPECT_EQ(screen->viewPay->labAmount->text(), "支付金额：2000.00元");
    // Index 0 is in the caption, so the red is not limited to the figure.
    EXPECT_TRUE(sameRGB(colourAt(*screen->viewPay->labAmount, 0), 239, 48, 48));
    // Starting 115 points from the right edge and 100 wide, the button keeps a margin of 15.
    EXPECT_EQ(screen->viewPay->btnPay->frame(), (CGRect { ControlStyle::screenWidth() - 115, 9, 100, 35 }));
    // Clears the log so that the lines found below can come only from the tap.
    ScreenStandIns::reset();
    screen->viewPay->btnPay->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto log = ScreenStandIns::log();
    // Each line is looked up by itself, so order and further entries do not matter. The cashier's
    // prop27 is the trail the detail was opened with plus ":订单详情页".
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=PJO1", "TLFYBPOrderMainVC.strOrderType=26",
             "TLFYBPOrderMainVC.strOrderAmount=2000.00", "TLFYBPOrderMainVC.strPackageID=PJ20260008",
             "TLFYBPOrderMainVC.prop27=我的途洛:我的金融:我的交易:订单详情页" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

TEST_F(BillOrderDetailTest, PaymentNeedsTheStateAndAnAmount)
{
    // Unlike fixed income, an order awaiting payment without an amount has no bar and the full table.
    for (auto data : { order("B001", { { "orderAmount", "" } }), order("B002") }) {
        // One reply has the right state without an amount, the other an amount in the wrong state;
        // neither is enough for the bar.
        auto screen = open(data);
        ASSERT_TRUE(screen->viewPay);
        // The pay view is made in both cases and only stays empty, so its contents are checked and
        // not its presence.
        EXPECT_TRUE(screen->viewPay->subviews().empty());
        EXPECT_EQ(screen->sbTableView->frame().size.height, ControlStyle::screenHeight() - 64);
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(BillOrderDetailTest, MissingValuesAndTheGreyTotal)
{
    auto screen = open(order("B002",
        { { "ensureNm", nullptr }, { "packageRate", "" }, { "orderAmountUnit", nullptr }, { "payChannels", "" } }));
    // An empty rate still gets its unit, "——%", while a null unit leaves the bare "2000.00". Null
    // and "" both count as missing: the bank and the pay channel each become "——". The total puts
    // its description after the unit.
    struct Case {
        long row;
        const char* title;
        const char* value;
    } cases[] = { { 0, "交易号:", "PJO1" }, { 3, "预期年化收益率:", "——%" }, { 4, "理财期限:", "90天" },
        { 6, "票据承兑银行:", "——" }, { 7, "订单金额:", "2000.00" }, { 8, "本息合计:", "2032.05元(含加息)" },
        { 9, "支付渠道:", "——" } };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.row);
        auto cell = row(*screen, entry.row);
        EXPECT_EQ(cell->labTitle->text(), entry.title);
        EXPECT_EQ(cell->labValue->text(), entry.value);
    }
    // The whole total is grey; the cell reused for another row shows that row in its own colour.
    auto cell = row(*screen, 8);
    // Row 0 serves as the sample of an ordinary row's colour; it may be null if the label has
    // none.
    auto own = row(*screen, 0)->labValue->textColor();
    EXPECT_TRUE(sameRGB(colourAt(*cell->labValue, 0), 153, 153, 153));
    // In "2032.05元(含加息)" index 12 is the closing bracket, so with index 0 both ends of the text
    // are checked.
    EXPECT_TRUE(sameRGB(colourAt(*cell->labValue, 12), 153, 153, 153));
    cell->setIndexPath(NSIndexPath::indexPathForRow(1, 0));
    // The index path is set before the model, as the table does when it reuses a cell, so the grey
    // of the total must not carry over.
    cell->setOrderDetailWithModel(screen->modelOrderDetail, "订单状态:");
    EXPECT_FALSE(sameRGB(cell->labValue->textColor(), 153, 153, 153));
    // The two colours must be both null or both set; isEqual() needs an object, so it is reached
    // only when both are.
    EXPECT_EQ(cell->labValue->textColor() == nullptr, own == nullptr);
    if (own && cell->labValue->textColor()) {
        EXPECT_TRUE(cell->labValue->textColor()->isEqual(*own));
    }
}

TEST_F(BillOrderDetailTest, ACouponRowOnlyWithCouponInformation)
{
    auto plain = open(order("B002"));
    EXPECT_EQ(rows(*plain), 10);
    nav->popToRootViewControllerAnimated(false);

    auto raised = open(order("B002", { { "couponInfo", { { "delayAddrateAmount", "加息0.5%" } } } }));
    // Fatal, because row 10 is asked for next and exists only when there are eleven rows.
    ASSERT_EQ(rows(*raised), 11);
    auto raise = row(*raised, 10);
    EXPECT_EQ(raise->labTitle->text(), "优惠加息");
    EXPECT_EQ(raise->labValue->text(), "加息0.5%");
    // The cell may own a button it does not show, so a null button and one without a superview
    // both pass.
    EXPECT_FALSE(raise->btnInfo && raise->btnInfo->superview());
    nav->popToRootViewControllerAnimated(false);

    auto timely = open(order("B002", { { "couponInfo", { { "timelyAmount", "立减10元" } } } }));
    ASSERT_EQ(rows(*timely), 11);
    auto benefit = row(*timely, 10);
    // With timelyAmount the row has no text: the information button stands in its place.
    EXPECT_EQ(benefit->labValue->text(), "");
    ASSERT_TRUE(benefit->btnInfo && benefit->btnInfo->superview());
    EXPECT_EQ(benefit->btnInfo->frame().origin.y, 11);
    // The button follows the title: 15 points of margin, the title's width, then a gap of 10. A
    // title 60 points wide puts it at 85.
    EXPECT_EQ(benefit->btnInfo->frame().origin.x, 15 + benefit->labTitle->frame().size.width + 10);
}

TEST_F(BillOrderDetailTest, AReplyWithoutContentShowsDashes)
{
    // The body is an array and not an object, so there are no named fields to map, yet the screen
    // must still be built.
    auto screen = open(Json::array({ 1 }));
    ASSERT_TRUE(screen && screen->sbTableView);
    EXPECT_EQ(screen->viewHeader->labName->text(), "");
    EXPECT_EQ(rows(*screen), 10);
    // Only the start is compared, since a row may put a unit after its dashes, as "——%" does.
    for (long index = 0; index < 10; ++index)
        EXPECT_TRUE(row(*screen, index)->labValue->text().starts_with("——")) << index;
    EXPECT_TRUE(screen->viewPay->subviews().empty());
}

TEST_F(BillOrderDetailTest, EveryLoadSendsANewRequest)
{
    // No answer is set yet, so the first load fails and the warning view appears instead of the
    // table.
    TLMPJFManager::pushPJOrderDetailVCFromNav(nav, "PJ20260008", "PJO1", "");
    settle();
    auto screen = std::dynamic_pointer_cast<TLFPJOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(screen && screen->superViewWarning);
    EXPECT_FALSE(screen->sbTableView);
    // Keeping the failed request alive means the next one cannot be made at the same address and
    // look equal to it.
    auto failed = screen->reqOrderDetail;
    answer("P100000007", order("B001"));
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_NE(screen->reqOrderDetail, failed);
    ASSERT_TRUE(screen->sbTableView);
    EXPECT_EQ(screen->modelOrderDetail->orderNo, "PJO1");

    // A load started over an earlier one ends it: only the later reply builds the screen.
    answer("P100000007", order("B002", { { "orderNo", "PJO-late" } }), Json::object(), 300);
    // The reply to this load is held back, so it is still pending when the second load starts.
    screen->req_OrderDetail_URL();
    answer("P100000007", order("B002", { { "orderNo", "PJO2" } }));
    screen->req_OrderDetail_URL();
    TestSupport::settleNetwork();
    settle();
    // "PJO-late" here would mean that the reply of the replaced load was still used.
    EXPECT_EQ(screen->modelOrderDetail->orderNo, "PJO2");
}

TEST_F(BillOrderDetailTest, AReplyAfterTheScreenHasGoneDoesNothing)
{
    answer("P100000007", order("B001"), Json::object(), 300);
    TLMPJFManager::pushPJOrderDetailVCFromNav(nav, "PJ20260008", "PJO1", "");
    // Lets the load start while its reply is still held back.
    Clock::advance(0.1);
    // Held weakly, because a strong reference in the test would itself keep the screen alive.
    WeakRef<TLFPJOrderDetailVC> weakScreen = std::dynamic_pointer_cast<TLFPJOrderDetailVC>(nav->topViewController());
    // Shows that the screen did exist; otherwise the later expired() would also pass for a pointer
    // that was never set.
    ASSERT_FALSE(weakScreen.expired());
    nav->popViewControllerAnimated(false);
    // The pending reply does not keep the closed screen: it is gone before the reply comes.
    TestSupport::settleNetwork();
    EXPECT_TRUE(weakScreen.expired());
    // Gives a reply that is still on its way time to arrive without a screen; the test then passes
    // if nothing fails.
    TestSupport::settleNetwork();
    settle();
}

TEST_F(BillOrderDetailTest, TheManagerOpensTheDetailAndPaySuccessByName)
{
    answer("P100000007", order("B002"));
    // The method is found by class and selector name, and the arguments follow the order of the
    // selector's parts.
    ClassRegistry::shared().perform("TLMPJFManager", "pushPJOrderDetailVCFromNav:packageNo:orderNo:pro27:",
        { Value(std::static_pointer_cast<NSObject>(nav)), Value("PJ20260008"), Value("PJO1"), Value("来源") });
    auto detail = std::dynamic_pointer_cast<TLFPJOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strPackageNo, "PJ20260008");
    EXPECT_EQ(detail->strOrderNo, "PJO1");
    // The trail is stored as given; the detail's own part is added only when it is passed on to
    // the cashier.
    EXPECT_EQ(detail->prop27, "来源");

    // The third argument, bankName, is an empty Value, and the success screen must open all the
    // same.
    ClassRegistry::shared().perform("TLMPJFManager", "pushPJPaySuccessVCFromNav:orderNo:bankName:money:pro27:",
        { Value(std::static_pointer_cast<NSObject>(nav)), Value("PJO1"), Value(), Value("2000.00"), Value("") });
    auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(nav->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->enumVCType, 0);
}

// The models are named by class name and tried with a sample reply. Only keys in the sample are
// tried, so a new field in a model needs a key here too.
TEST_F(BillOrderDetailTest, TheReplyModelsMapEveryField)
{
    // couponInfo is filled down to an entry of couponListDelay, so the nested models are covered
    // as well.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFPJOrderDetailModel",
        order("B003",
            { { "couponInfo",
                { { "timelyAmount", "立减10元" }, { "delayAddrateAmount", "加息0.5%" },
                    { "couponListDelay",
                        Json::array({ { { "couponDesc", "返现券" }, { "amountDesc", "返5元" } } }) } } } })));
    Json trade { { "orderNo", "PJO1" }, { "orderStat", "B001" }, { "orderStatNm", "待支付" },
        { "packageNm", "票据理财8期" }, { "orderAmount", "2000.00" }, { "orderAmountUnit", "元" },
        { "buyTime", "2026-12-19 10:00" }, { "leftTime", "65" }, { "packageNo", "PJ20260008" },
        { "isYuyueOrder", "010" } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFPJJiaoYiDanModel",
        { { "reqMessageId", "M" }, { "resCode", "0" }, { "resDesc", "成功" }, { "orderList", Json::array({ trade }) },
            { "totalPage", "1" }, { "startIndex", "1" }, { "totalCount", "3" },
            { "orderStatList", Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } }) } }));
    // packageStopDt and packageStopTm are two separate fields, with the date written as 20270319
    // in one and 2027-03-19 in the other.
    Json holding { { "packageNm", "票据理财8期" }, { "packageRate", "6.5" }, { "packageRateUnit", "%" },
        { "orderMoney", "2000.00" }, { "orderMoneyUnit", "元" }, { "packageStopDt", "20270319" },
        { "packageStopTm", "2027-03-19" }, { "userProfit", "32.05" }, { "userProfitUnit", "元" },
        { "packageStat", "01" }, { "packageStatNm", "持有中" }, { "packageNo", "PJ20260008" },
        { "contractUrlWap", "/pj" }, { "contractUrl", "/contract.html" }, { "isYuyueOrder", "010" },
        { "orderNo", "PJO1" }, { "couponInfo", { { "timelyAmount", "立减10元" }, { "delayAddrateAmount", "" } } } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFPJMineModel",
        { { "reqMessageId", "M" }, { "resCode", "0" }, { "resDesc", "成功" },
            { "statList", Json::array({ { { "stat", "01" }, { "statNm", "持有中" } } }) },
            { "orderList", Json::array({ holding }) }, { "totalAmount", "2000.00" }, { "totalAmountUnit", "元" },
            { "totalProfit", "1.00" }, { "totalProfitUnit", "元" }, { "totalPage", "1" }, { "startIndex", "1" },
            { "totalCount", "1" }, { "totalPrematurityProfit", "32.05" }, { "totalPrematurityProfitUnit", "元" } }));
}
