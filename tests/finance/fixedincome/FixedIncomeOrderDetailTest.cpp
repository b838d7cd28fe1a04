// The fixed-income order detail against a loopback finance service: its request, the rows and repayments by order
// state, the coupon row and pop-over, the total's colours, the refund note, the pay bar and the cashier, a reply
// without content, the retry of a failed load and a reply that comes after the screen has gone.

#include "tests/finance/fixedincome/FixedIncomeLabels.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/finance/fixedincome/TLMGSFManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/ui/UIColor.h"

namespace {

// Opens the detail through TLMGSFManager instead of building it, so the tests cover the passing of
// the order's values as well as the screen. Tests that open several orders return to the root in
// between.
class FixedIncomeOrderDetailTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
    }
    // A full order whose state and fields a test can replace. Its payList holds three repayments
    // whatever the state is, so a screen without them shows that the state decided it.
    static Json order(const std::string& stat, Json extra = Json::object())
    {
        Json base { { "packageNm", "固收理财3期" }, { "orderNo", "GSO1" }, { "orderStat", stat },
            { "orderStatNm", "状态" }, { "payBeginTm", "2026-12-19 10:00" }, { "packageRate", "7.2" },
            { "packageRateUnit", "%" }, { "packagePeriod", "180" }, { "packagePeriodUnit", "天" },
            { "packageStopDt", "2027-06-17" }, { "orderAmount", "1000.00" }, { "orderAmountUnit", "元" },
            { "payChannels", "稳钱袋" }, { "totalAmount", "1035.50" }, { "totalAmountUnit", "元" },
            { "totalAmountDesc", "(含加息)" }, { "refundTitle", "退款说明：" },
            { "refundDescList", Json::array({ "a", "b" }) },
            { "payList", Json::array({ repayment("1"), repayment("2"), repayment("3") }) } };
        for (auto& [key, value] : extra.items())
            base[key] = value;
        return base;
    }
    // n must be one digit, as it follows a fixed zero in the month: "1" gives month 01 and the
    // amount 100.00.
    static Json repayment(const std::string& n)
    {
        return { { "stopDt", "2027-0" + n + "-01" }, { "payStat", "已还" }, { "payAmount", n + "00.00" },
            { "payAmountUnit", "元" }, { "payType", "本息" }, { "payChannels", "稳钱袋" } };
    }
    // The reply has to be set before the push, since opening the screen sends the request. Gives
    // null if another kind of screen is on top.
    Ref<TLFGuShouOrderDetailVC> open(Json data)
    {
        answer("P300000011", std::move(data));
        TLMGSFManager::pushGSOrderDetailVCFromNav(nav, "GS20260003", "GSO1", "我的途洛:我的金融:我的交易");
        settle();
        return std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
    }
    static Ref<TLFGuShouOrderDetailCell> row(TLFGuShouOrderDetailVC& screen, long index)
    {
        return std::dynamic_pointer_cast<TLFGuShouOrderDetailCell>(
            screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(index, 0)));
    }
    static long rows(TLFGuShouOrderDetailVC& screen, long section)
    {
        return screen.tableViewNumberOfRowsInSection(*screen.sbTableView, section);
    }
    // The data source method may give no value; -1 makes that case fail the comparison instead of
    // passing for a count.
    static long sections(TLFGuShouOrderDetailVC& screen)
    {
        return screen.numberOfSectionsInTableView(*screen.sbTableView).value_or(-1);
    }
};

}

TEST_F(FixedIncomeOrderDetailTest, AnOrderAwaitingPaymentHasItsBarAndGoesToTheCashier)
{
    logInAsDemo();
    auto screen = open(order("B001"));
    ASSERT_TRUE(screen && screen->sbTableView);
    EXPECT_EQ(sentOf("P300000011").back(),
        (Json { { "reqType", "P300000011" }, { "packageNo", "GS20260003" }, { "orderNo", "GSO1" },
            { "userNo", "D100000001" } }));
    EXPECT_TRUE(shows("订单详情"));
    // The order carries three repayments, yet one awaiting payment has no section for them.
    EXPECT_EQ(sections(*screen), 1);
    // Without a bar the table leaves 64 points free, as for the repaid order in the next test, so
    // the bar takes 53.
    EXPECT_EQ(screen->sbTableView->frame().size.height, ControlStyle::screenHeight() - 117);
    EXPECT_EQ(screen->viewPay->labAmount->text(), "支付金额：1000.00元");
    // Clears what was logged before, so the lines found below come from this tap.
    ScreenStandIns::reset();
    screen->viewPay->btnPay->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto log = ScreenStandIns::log();
    // The trail in prop27 is the one given by open() with the detail page's own name added at its
    // end.
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=GSO1", "TLFYBPOrderMainVC.strOrderType=37",
             "TLFYBPOrderMainVC.strOrderAmount=1000.00", "TLFYBPOrderMainVC.strPackageID=GS20260003",
             "TLFYBPOrderMainVC.prop27=我的途洛:我的金融:我的交易:订单详情页" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;

    // An empty amount still shows the bar; its button opens no cashier (FinanceNoOrderTest).
    nav->popToRootViewControllerAnimated(false);
    auto empty = open(order("B001", { { "orderAmount", "" }, { "orderAmountUnit", nullptr } }));
    EXPECT_EQ(empty->viewPay->labAmount->text(), "支付金额：");
    EXPECT_TRUE(empty->viewPay->btnPay);
}

TEST_F(FixedIncomeOrderDetailTest, RepaymentsShowOnlyForRepayingOrders)
{
    auto repaid = open(order("B003"));
    EXPECT_EQ(sections(*repaid), 2);
    EXPECT_EQ(rows(*repaid, 1), 3);
    EXPECT_EQ(repaid->sbTableView->frame().size.height, ControlStyle::screenHeight() - 64);
    EXPECT_EQ(repaid->tableViewHeightForRowAtIndexPath(*repaid->sbTableView, NSIndexPath::indexPathForRow(2, 1)), 165);
    auto header = repaid->tableViewViewForHeaderInSection(*repaid->sbTableView, 1);
    ASSERT_TRUE(header);
    EXPECT_NE(UIDriver::dump(header).find("还款明细:"), std::string::npos);
    auto box = std::dynamic_pointer_cast<TLFGuShouODHuanKuanCell>(
        repaid->tableViewCellForRowAtIndexPath(*repaid->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
    ASSERT_TRUE(box);
    // The third value of the box is the amount with its unit, 100.00 from repayment("1"); the
    // order of labValues is part of what is checked.
    EXPECT_EQ(box->labValues[2]->text(), "100.00元");
    // viewPay is there for this state too but stays without content, so its emptiness, not a null,
    // is the sign of no bar.
    EXPECT_TRUE(repaid->viewPay->subviews().empty());

    nav->popToRootViewControllerAnimated(false);
    auto paid = open(order("B002", { { "payList", Json::array() } }));
    EXPECT_EQ(sections(*paid), 1);
}

TEST_F(FixedIncomeOrderDetailTest, TheCouponRowAndItsPopOver)
{
    // rowCount is 11 with a coupon row and 10 without; rowTen is that row's value and lines what
    // its pop-over lists. A rate increase alone shows in the row and needs no button; a discount
    // alone leaves the row a dash and goes into the pop-over.
    struct Case {
        const char* name;
        Json coupon;
        long rowCount;
        const char* rowTen;
        bool button;
        std::vector<std::string> lines;
    } cases[] = {
        { "none", nullptr, 10, "", false, {} },
        { "rate only", { { "delayAddrateAmount", "加息0.5%" } }, 11, "加息0.5%", false, {} },
        { "timely only", { { "timelyAmount", "立减10元" } }, 11, "--", true, { "立减10元" } },
        { "all",
            { { "timelyAmount", "立减10元" }, { "delayAddrateAmount", "加息0.5%" },
                { "couponListDelay",
                    Json::array({ { { "couponDesc", "返现券" }, { "amountDesc", "返5元" } },
                        { { "couponDesc", "加息券" }, { "amountDesc", "加1%" } } }) } },
            11, "加息0.5%", true, { "立减10元", "返现券", "返5元", "加息券", "加1%" } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto data = order("B002");
        if (!entry.coupon.is_null())
            data["couponInfo"] = entry.coupon;
        auto screen = open(data);
        ASSERT_EQ(rows(*screen, 0), entry.rowCount);
        if (entry.rowCount == 11) {
            auto cell = row(*screen, 10);
            EXPECT_EQ(cell->labKey->text(), "优惠加息");
            EXPECT_EQ(cell->labValue->text(), entry.rowTen);
            // The cell may have no button at all or one that is not placed in a view; both count
            // as no button.
            EXPECT_EQ(cell->btnInfo && cell->btnInfo->superview(), entry.button);
            if (entry.button) {
                // The row's pop-over opens below it: the row comes up first, so that the pop-over is on the screen.
                screen->sbTableView->scrollToRowAtIndexPath(
                    NSIndexPath::indexPathForRow(10, 0), UITableViewScrollPosition::Middle, false);
                cell->btnInfo->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
                // Gathers from the whole window the texts expected in the pop-over and leaves out
                // the row's own value, which is also on the screen.
                std::vector<std::string> shown;
                for (auto& text : UIDriver::visibleTexts(window))
                    if (std::find(entry.lines.begin(), entry.lines.end(), text) != entry.lines.end()
                        && text != entry.rowTen)
                        shown.push_back(text);
                // Comparing the vectors checks order and repeats too: the discount first, then for
                // each delayed coupon its description and its amount.
                EXPECT_EQ(shown, entry.lines);
            }
        }
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(FixedIncomeOrderDetailTest, RowTextsColoursAndTheRefundNote)
{
    auto screen = open(order("B002", { { "totalAmountDesc", "" }, { "packageRate", nullptr } }));
    EXPECT_EQ(row(*screen, 0)->labName->text(), "固收理财3期");
    EXPECT_EQ(row(*screen, 1)->labKey->text(), "交易号");
    // A missing rate leaves its unit standing alone; the dash appears when the joined text is
    // empty, as for the blank total below.
    EXPECT_EQ(row(*screen, 4)->labValue->text(), "%");
    EXPECT_EQ(row(*screen, 5)->labValue->text(), "180天");
    auto total = row(*screen, 8);
    EXPECT_EQ(total->labValue->text(), "1035.50元");
    // "1035.50" fills indexes 0 to 6, so 7 is the unit; both are red.
    EXPECT_TRUE(sameRGB(colourAt(*total->labValue, 0), 239, 48, 48));
    EXPECT_TRUE(sameRGB(colourAt(*total->labValue, 7), 239, 48, 48));
    EXPECT_EQ(screen->viewFooter->labTitle->text(), "退款说明：");
    EXPECT_EQ(screen->viewFooter->labDesc->text(), "ab");
    // A cell that showed the total shows another row in the default colour.
    auto reused = row(*screen, 9);
    EXPECT_TRUE(sameRGB(colourAt(*reused->labValue, 0), 0, 0, 0));
    nav->popToRootViewControllerAnimated(false);

    auto remark = open(order("B002"));
    // With a remark in the reply, index 8 is its opening bracket, which is grey, while the amount
    // and unit before it fill 0 to 7.
    EXPECT_TRUE(sameRGB(colourAt(*row(*remark, 8)->labValue, 8), 153, 153, 153));
    nav->popToRootViewControllerAnimated(false);

    auto blank = open(order("B002", { { "totalAmount", "" }, { "totalAmountUnit", "" }, { "totalAmountDesc", "" } }));
    EXPECT_EQ(row(*blank, 8)->labValue->text(), "--");
    EXPECT_TRUE(sameRGB(colourAt(*row(*blank, 8)->labValue, 0), 0, 0, 0));
}

TEST_F(FixedIncomeOrderDetailTest, AReplyWithoutContentShowsDashes)
{
    auto screen = open(Json::array({ "not", "a", "dictionary" }));
    ASSERT_TRUE(screen->sbTableView);
    EXPECT_EQ(sections(*screen), 1);
    EXPECT_EQ(rows(*screen, 0), 10);
    // The name row stays empty instead of showing a dash, so the loop starts at row 1.
    EXPECT_EQ(row(*screen, 0)->labName->text(), "");
    for (long index = 1; index < 10; ++index)
        EXPECT_EQ(row(*screen, index)->labValue->text(), "--") << index;
    EXPECT_TRUE(screen->viewPay->subviews().empty());
}

TEST_F(FixedIncomeOrderDetailTest, TheRetryResendsTheSameRequestAndBuildsOneBar)
{
    // This first screen is thrown away; the one that matters opens after the answer has been
    // removed, so its load fails.
    auto screen = open(nullptr);
    {
        std::lock_guard lock(answersLock);
        answers.erase("P300000011");
    }
    nav->popToRootViewControllerAnimated(false);
    TLMGSFManager::pushGSOrderDetailVCFromNav(nav, "GS20260003", "GSO1", "");
    settle();
    screen = std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(screen->superViewWarning);
    // The table is built once a load succeeds, so a failed first load leaves none.
    EXPECT_FALSE(screen->sbTableView);
    // Kept to show that the retry uses the request object again, with the package and order it was
    // given.
    auto request = screen->reqGuShouOD;
    answer("P300000011", order("B001"));
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_EQ(screen->reqGuShouOD, request);
    // The warning view may live on in the member; what counts is that it has left the screen.
    EXPECT_FALSE(screen->superViewWarning && screen->superViewWarning->superview());
    ASSERT_TRUE(screen->sbTableView);
    // Counts the bars among the view's children, because the single viewPay member could not
    // reveal a second one.
    long bars = 0;
    for (auto& child : screen->view()->subviews())
        bars += std::dynamic_pointer_cast<TLFGuShouODPayView>(child) ? 1 : 0;
    EXPECT_EQ(bars, 1);
}

TEST_F(FixedIncomeOrderDetailTest, AReplyAfterTheScreenHasGoneDoesNothing)
{
    // The reply is delayed, and the short step of the clock below lets the screen start its load
    // but not get the answer before it is popped.
    answer("P300000011", order("B001"), Json::object(), 300);
    TLMGSFManager::pushGSOrderDetailVCFromNav(nav, "GS20260003", "GSO1", "");
    Clock::advance(0.1);
    // Weak, so that the test does not keep the screen alive itself.
    WeakRef<TLFGuShouOrderDetailVC> weakScreen
        = std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
    ASSERT_FALSE(weakScreen.expired());
    nav->popViewControllerAnimated(false);
    TestSupport::settleNetwork();
    settle();
    // Anything that still held the screen strongly after the late reply, such as a callback of the
    // request, would keep this from expiring.
    EXPECT_TRUE(weakScreen.expired());
}

TEST_F(FixedIncomeOrderDetailTest, TheReplyModelsMapEveryField)
{
    // The coupon record and its list are filled in as well, so that the nested records are checked
    // along with the outer one.
    auto detail = order("B003",
        { { "couponInfo",
            { { "timelyAmount", "立减10元" }, { "delayAddrateAmount", "加息0.5%" },
                { "couponListDelay",
                    Json::array({ { { "couponDesc", "返现券" }, { "amountDesc", "返5元" } } }) } } } });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMGuShouOrderDetailModel", detail));
    Json trade { { "orderNo", "GSO1" }, { "orderStat", "B001" }, { "orderStatNm", "待支付" },
        { "packageNm", "固收理财3期" }, { "orderAmount", "1000.00" }, { "orderAmountUnit", "元" },
        { "buyTime", "2026-12-19 10:00" }, { "leftTime", "65" }, { "packageNo", "GS20260003" },
        { "isYuyueOrder", "020" }, { "note", "备注" } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMGuShouJiaoYiDanModel",
        { { "systemNo", "0002" }, { "reqTime", "1" }, { "sign", "S" }, { "encReqInfo", "E" }, { "resCode", "0" },
            { "resDesc", "成功" }, { "reqMessageId", "M" }, { "orderList", Json::array({ trade }) },
            { "totalPage", "2" }, { "startIndex", "1" }, { "totalCount", "12" },
            { "orderStatList", Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } }) },
            { "orderStat", "" } }));
    Json holding { { "packageNm", "固收理财5期" }, { "packageRate", "7.2" }, { "packageRateUnit", "%" },
        { "orderMoney", "5000.00" }, { "orderMoneyUnit", "元" }, { "packageStopDt", "20170616" },
        { "packageStopTm", "2017-06-16" }, { "userProfit", "177.53" }, { "userProfitUnit", "元" },
        { "packageStat", "01" }, { "packageStatNm", "持有中" }, { "packageNo", "GS20260005" },
        { "contractUrlWap", "/gs" }, { "contractUrl", "/contract.html" }, { "isYuyueOrder", "010" },
        { "orderNo", "GSO1" }, { "couponInfo", { { "timelyAmount", "立减10元" }, { "delayAddrateAmount", "" } } } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMGuShouMineModel",
        { { "statList", Json::array({ { { "stat", "01" }, { "statNm", "持有中" } } }) },
            { "orderList", Json::array({ holding }) }, { "totalAmount", "9500.00" }, { "totalAmountUnit", "元" },
            { "totalProfit", "24.04" }, { "totalProfitUnit", "元" }, { "totalPage", "1" }, { "startIndex", "1" },
            { "totalCount", "3" }, { "totalPrematurityProfit", "284.05" }, { "totalPrematurityProfitUnit", "元" } }));
}

TEST_F(FixedIncomeOrderDetailTest, TheManagerOpensTheDetailByName)
{
    answer("P300000011", order("B002"));
    // The selector is called by name with its arguments in the order of its parts; nav goes in as
    // an NSObject pointer.
    ClassRegistry::shared().perform("TLMGSFManager", "pushGSOrderDetailVCFromNav:packageNo:orderNo:pro27:",
        { Value(std::static_pointer_cast<NSObject>(nav)), Value("GS20260003"), Value("GSO1"), Value("来源") });
    auto detail = std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    // No settle comes before these checks: the values must be set by the time the screen is
    // pushed, not by the reply.
    EXPECT_EQ(detail->strPackageNo, "GS20260003");
    EXPECT_EQ(detail->strOrderNo, "GSO1");
    EXPECT_EQ(detail->prop27, "来源");
}
