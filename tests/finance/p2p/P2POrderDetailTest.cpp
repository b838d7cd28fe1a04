// The P2P order detail against a loopback finance service: the rows, sections and pay bar of each order state, the
// coupon row's variants, the refund note, the pay road to the cashier, and the pay figures' request.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/p2p/TLFP2POrderDetailRequest.h"
#include "src/finance/p2p/TLFP2POrderDetailVC.h"
#include "src/finance/p2p/TLFP2POrderDetailViews.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/ui/UIScreen.h"

namespace {

// Opens no screen in SetUp, because each test first decides what the service replies.
class P2POrderDetailTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
    }
    // orderAmount and totalAmount differ on purpose, so a view that reads the wrong one shows
    // 1050.00 where 1000.00 is expected. With neither couponInfo nor payList, the order has nine
    // rows in one section.
    static Json order(const std::string& stat)
    {
        return { { "packageNm", "聚金盒3期" }, { "orderNo", "JR202612190001" }, { "orderStat", stat },
            { "orderStatNm", "状态" }, { "orderAmount", "1000.00" }, { "orderAmountUnit", "元" },
            { "totalAmount", "1050.00" }, { "totalAmountUnit", "元" }, { "payChannels", "稳钱袋" } };
    }
    // Stop dates run by month: index 0 gives 2027-01-19 and index 1 gives 2027-02-19. The month
    // has a fixed leading zero, so count must stay at 9 or below.
    static Json repayments(int count)
    {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "stopDt", "2027-0" + std::to_string(index + 1) + "-19" }, { "payStat", "待还款" },
                { "payAmount", "350.00" }, { "payAmountUnit", "元" }, { "payType", "本息" },
                { "payChannels", "稳钱袋" } });
        return list;
    }
    Ref<TLFP2POrderDetailVC> open(const Json& reply)
    {
        // The reply is set before the screen is shown, since showing it sends the request. The
        // numbers are set before that too, because they go into the request.
        answer("P200000011", reply);
        auto screen = std::make_shared<TLFP2POrderDetailVC>();
        screen->strOrderNo = "JR202612190001";
        screen->strPackageNo = "P2P20260003";
        screen->prop27 = "我的途洛:我的金融:我的交易";
        return show(screen);
    }
    static Ref<TLFP2POrderDetailCell> row(TLFP2POrderDetailVC& screen, long row)
    {
        return std::dynamic_pointer_cast<TLFP2POrderDetailCell>(
            screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, 0)));
    }
    // The data source method is optional; a table whose source does not answer has one section, as
    // in UIKit.
    static long sections(TLFP2POrderDetailVC& screen)
    {
        return screen.numberOfSectionsInTableView(*screen.sbTableView).value_or(1);
    }
};

}

TEST_F(P2POrderDetailTest, StatesDecidePayBarRepaymentsAndTableHeight)
{
    auto height = UIScreen::mainScreen()->bounds().size.height;
    struct Case {
        std::string stat;
        int repaid;
        long sections;
        bool payBar;
    };
    // Two conditions make the second section: the state is B002 or B003, and there are repayments.
    // B002 without any has one section, and so have B001 and B004 with three. The pay bar belongs
    // to B001 alone.
    for (auto& test : { Case { "B001", 3, 1, true }, Case { "B002", 0, 1, false }, Case { "B002", 3, 2, false },
             Case { "B003", 3, 2, false }, Case { "B004", 3, 1, false } }) {
        SCOPED_TRACE(test.stat + " " + std::to_string(test.repaid));
        auto reply = order(test.stat);
        reply["payList"] = repayments(test.repaid);
        auto screen = open(reply);
        ASSERT_TRUE(screen->sbTableView);
        auto& table = *screen->sbTableView;
        EXPECT_EQ(sections(*screen), test.sections);
        EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 0), 9);
        // The pay bar takes its 53 from the table. On a screen 568 high the table is 504 without
        // the bar and 451 with it.
        EXPECT_EQ(table.frame().size.height, height - 64 - (test.payBar ? 53 : 0));
        // viewPay is there in each of these states; what tells them apart is whether it has a
        // button.
        EXPECT_EQ(bool(screen->viewPay->btnPay), test.payBar);
        if (test.payBar) {
            EXPECT_EQ(screen->viewPay->labAmount->text(), "支付金额：1000.00元");
        }
        if (test.sections == 2) {
            EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 1), 3);
            EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, 1)), 165);
            EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 1), 45);
            EXPECT_TRUE(UIDriver::visibleTexts(screen->tableViewViewForHeaderInSection(table, 1)).size() >= 1);
            // Row 1 is the second repayment, hence the February date below.
            auto cell = std::dynamic_pointer_cast<TLFP2POrderDetailFootCell>(
                screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 1)));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->labValues[0]->text(), "2027-02-19");
            EXPECT_EQ(cell->labValues[2]->text(), "350.00元");
        }
        EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 44);
        // Takes the screen off again, so that each case starts from the same navigation stack.
        nav->popViewControllerAnimated(false);
    }
}

TEST_F(P2POrderDetailTest, CouponRowVariants)
{
    // A rate coupon alone adds a tenth row at index 9, with the rate as its value and no info
    // button.
    auto onlyRate = order("B002");
    onlyRate["couponInfo"] = { { "delayAddrateAmount", "加息0.5%" } };
    auto screen = open(onlyRate);
    ASSERT_TRUE(screen->sbTableView);
    ASSERT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0), 10);
    auto cell = row(*screen, 9);
    EXPECT_EQ(cell->labKey->text(), "优惠加息");
    EXPECT_EQ(cell->labValue->text(), "加息0.5%");
    // Passes both when the button was never made and when it was made but is not attached.
    EXPECT_FALSE(cell->btnInfo && cell->btnInfo->superview());
    nav->popViewControllerAnimated(false);

    auto onlyDelayed = order("B002");
    // Delayed coupons alone also add the row. It has no rate to show, so its value is "--" and the
    // button leads to the coupon lines.
    onlyDelayed["couponInfo"] = { { "couponListDelay",
        Json::array({ { { "couponDesc", "满1000返10" }, { "amountDesc", "10元" } },
            { { "couponDesc", "满5000返60" }, { "amountDesc", "60元" } } }) } };
    screen = open(onlyDelayed);
    ASSERT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0), 10);
    cell = row(*screen, 9);
    EXPECT_EQ(cell->labValue->text(), "--");
    ASSERT_TRUE(cell->btnInfo && cell->btnInfo->superview());
    // Here the description comes before the amount, the reverse of TLFP2PMineVC::couponLines.
    EXPECT_EQ(screen->couponLines(), (std::vector<std::string> { "满1000返10", "10元", "满5000返60", "60元" }));
    // A reused cell moved to another row loses the button.
    cell->setIndexPath(NSIndexPath::indexPathForRow(8, 0));
    // The content depends on the index path, so the path has to be set first. The button object
    // survives and is just detached from the cell.
    cell->setCellContent(screen->modelP2POD);
    EXPECT_FALSE(cell->btnInfo->superview());
    nav->popViewControllerAnimated(false);

    screen = open(order("B002"));
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0), 9);
}

TEST_F(P2POrderDetailTest, RowsFooterAndMissingValues)
{
    auto reply = order("B003");
    reply["refundTitle"] = "退款说明";
    // The refund lines are joined with nothing between them, so the footer reads as one running
    // text.
    reply["refundDescList"] = Json::array({ "到期后本息", "自动转入稳钱袋" });
    // Shown straight after the amount and its unit, giving "1050.00元(含收益)".
    reply["totalAmountDesc"] = "(含收益)";
    // No rate unit is sent, so the row shows the bare number. The null period on the next line
    // must show as "--".
    reply["packageRate"] = "8.5";
    reply["packagePeriod"] = nullptr;
    auto screen = open(reply);
    ASSERT_TRUE(screen->sbTableView);
    EXPECT_EQ(screen->viewHeader->labTitle->text(), "聚金盒3期");
    EXPECT_EQ(screen->viewFooter->labDesc->text(), "到期后本息自动转入稳钱袋");
    EXPECT_EQ(row(*screen, 0)->labValue->text(), "JR202612190001");
    EXPECT_EQ(row(*screen, 3)->labValue->text(), "8.5");
    EXPECT_EQ(row(*screen, 4)->labValue->text(), "--");
    EXPECT_EQ(row(*screen, 7)->labValue->text(), "1050.00元(含收益)");
}

TEST_F(P2POrderDetailTest, PayHandsTheReplysOrderToTheCashier)
{
    // The login comes before open(), because the user number goes out with the request that
    // showing the screen sends.
    logInAsDemo();
    auto reply = order("B001");
    // Differs from the 1000.00 of order(), so the cashier's amount can be traced to this reply.
    reply["orderAmount"] = "998.00";
    auto screen = open(reply);
    ASSERT_TRUE(screen->viewPay->btnPay);
    auto params = sentOf("P200000011");
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].value("userNo", ""), "D100000001");
    EXPECT_EQ(params[0].value("orderNo", ""), "JR202612190001");
    EXPECT_EQ(params[0].value("packageNo", ""), "P2P20260003");
    // Cleared after the screen has opened, so that the log holds just what the pay button causes.
    ScreenStandIns::reset();
    screen->viewPay->btnClickPay(*screen->viewPay->btnPay);
    auto log = ScreenStandIns::log();
    // Each line is looked up by itself, so neither the order of the entries nor further ones
    // matter. The last shows that the screen adds its own name to the prop27 it was given.
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=JR202612190001", "TLFYBPOrderMainVC.strOrderType=31",
             "TLFYBPOrderMainVC.strOrderAmount=998.00", "TLFYBPOrderMainVC.strPackageID=P2P20260003",
             "TLFYBPOrderMainVC.prop27=我的途洛:我的金融:我的交易:订单详情页" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

// No answer is set at first, so the request made by showing the screen fails and the table is
// never built.
TEST_F(P2POrderDetailTest, FailureShowsNoTableAndReloads)
{
    auto screen = std::make_shared<TLFP2POrderDetailVC>();
    screen->strOrderNo = "JR1";
    show(screen);
    EXPECT_FALSE(screen->sbTableView);
    // The "?" fallback tells a field that is missing from one that was sent empty.
    EXPECT_EQ(sentOf("P200000011")[0].value("userNo", "?"), "");
    answer("P200000011", order("B002"));
    // Repeats the request on the same screen; the table appears once a reply is there.
    screen->req_URL_P2POrderDetail();
    settle();
    EXPECT_TRUE(screen->sbTableView);
}

// Uses the request without a screen: the numbers go in as properties and the parsed reply is read
// back from modelP2PODPay.
TEST_F(P2POrderDetailTest, PayFiguresRequest)
{
    answer("P200000012", { { "orderNo", "JR9" }, { "orderAmount", "500.00" }, { "leftTime", "65" } });
    auto request = std::make_shared<TLFP2PODPayRequest>();
    request->strOrderNo = "JR9";
    request->strPackageNo = "P2P20260001";
    // The model is read below, so a failed request must end the test here.
    ASSERT_TRUE(post(*request));
    EXPECT_EQ(sentOf("P200000012")[0],
        (Json { { "reqType", "P200000012" }, { "packageNo", "P2P20260001" }, { "orderNo", "JR9" }, { "userNo", "" } }));
    ASSERT_TRUE(request->modelP2PODPay);
    EXPECT_EQ(request->modelP2PODPay->orderAmount, "500.00");
    // The remaining time stays the text that the service sent and is not turned into a number.
    EXPECT_EQ(request->modelP2PODPay->leftTime, "65");
}
