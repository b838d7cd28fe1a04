// The game order list and detail against a loopback top-up service: paging, the cards by state, the pay check
// with the game's values and texts, and the detail's rows, heights and pay bar.

#include "src/topup/game/TLCMCGameOderDetailCells.h"
#include "src/topup/game/TLCMCGameOrderCell.h"
#include "src/topup/game/TLFMCGameOderDetailVC.h"
#include "src/topup/game/TLFMCGameOrderVC.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGameOderDetailRequest.h"
#include "src/topup/game/TLRMCGameOrderRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"

namespace {

constexpr const char* gameListCashier = "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:"
                                        "pageType:buyNum:totalPrice:orderNo:fromOrder:pro27:";
constexpr const char* gameToHome = "toHomePhoneChargWitType:data:tempData:";

// "osum" is JSON text inside a JSON string, so the card's name and account take a second parse. A
// test passes another summary to leave one of them out. "pamt" is in fen and "ots" in
// milliseconds.
Json gameOrder(const std::string& oid, int ostat, const std::string& osum = R"({"bdzn":"问道 10元","acco":"wd01"})")
{
    return { { "oid", oid }, { "ostat", ostat }, { "pamt", 998 }, { "ots", 1765000000000LL }, { "osum", osum } };
}

// The tests give "tpage" as 4 where the list must go on paging and as 1 where a single page is
// enough.
Json gamePage(std::vector<Json> orders, int tpage) { return { { "tpage", tpage }, { "olst", Json(orders) } }; }

// The amount paid follows from the others, so every sample adds up: with a coupon of 100 and an
// activity of 50 it is 2994 - 100 - 50 = 2844. Null goods give an empty "gitem" array and not an
// array holding a null.
Json detail(int ostat, const Json& goods, const Json& refunds = Json::array(), long long camt = 0, long long taamt = 0,
    int ptyp = 1)
{
    return { { "oinfo",
                 { { "oid", "GC1" }, { "ots", 1500000000000LL }, { "ostat", ostat }, { "ptyp", ptyp }, { "sp", 2994 },
                     { "camt", camt }, { "taamt", taamt }, { "tpamt", 2994 - camt - taamt } } },
        { "gitem", goods.is_null() ? Json::array() : Json::array({ goods }) }, { "rbitem", refunds } };
}

// The given changes replace keys of the same name and add new ones, so a test names just the
// fields it cares about.
Json goods(Json changes = Json::object())
{
    Json item { { "pid", 71 }, { "gnm", "问道" }, { "gpzn", "官方平台" }, { "gat", "电信区" }, { "gst", "一区" },
        { "grtp", 2 }, { "acco", "wd01" }, { "ac", "QQ号" }, { "np", 998 }, { "gdco", 5 } };
    item.update(changes);
    return item;
}

}

class TopUpGameOrderScreensTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager("TLMMCManager", { gameListCashier, gameToHome });
        ScreenStandIns::reset();
        logIn();
    }
    // The alert presenter is shared by the whole process. An alert left open would still be among
    // the visible ones when the next test looks for a button to tap.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::restoreReplaced();
        TopUpTest::TearDown();
    }
    // The push is not animated and is followed by a settle, so the screen's first request has been
    // answered before the caller reads anything from it.
    template <class Screen> Ref<Screen> show(const Ref<Screen>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Entries are matched by their beginning, so a test can count the calls of a selector without
    // knowing the arguments.
    static std::vector<std::string> managerCalls(const std::string& selector)
    {
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager " + selector);
    }
    // The text is looked for again and again until it shows. Callers use this right after the
    // action, before they settle.
    bool toastShows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; });
    }
    Ref<TLFMCGameOderDetailVC> showDetail(const Json& reply)
    {
        // The parameter hides the fixture's reply() of the same name, hence the "this->".
        this->reply("/gamecard/v1/app/orderdetail", reply);
        auto screen = std::make_shared<TLFMCGameOderDetailVC>();
        // The order's number and time go into the request that the screen sends when it is shown,
        // so they have to be set before the push.
        screen->strOrderID = "GC1";
        screen->strOrderTimeStamp = "1500000000000";
        screen->prop27 = "我的途洛:游戏订单";
        return show(screen);
    }
    // Title and value of each row of a section.
    static std::vector<std::string> rows(const Ref<TLFMCGameOderDetailVC>& screen, long section)
    {
        std::vector<std::string> texts;
        auto& table = *screen->sbTableView;
        // Row 0 is left out, and so is any row whose cell is of another class. What remains are
        // the lines with a title and a value, in the order shown.
        for (long row = 1; row < screen->tableViewNumberOfRowsInSection(table, section); ++row) {
            auto cell = std::dynamic_pointer_cast<TLCMCOderDetailInfoCell>(
                screen->tableViewCellForRowAtIndexPath(table, NSIndexPath(section, row)));
            if (cell)
                texts.push_back(cell->labTitle->text() + " " + cell->labValue->text());
        }
        return texts;
    }
};

TEST_F(TopUpGameOrderScreensTest, TheListPagesOnAndAFailedPageIsAskedAgain)
{
    reply("/gamecard/v1/app/orderlst", gamePage({ gameOrder("G1", 3), gameOrder("G2", 1) }, 4));
    auto list = std::make_shared<TLFMCGameOrderVC>();
    // This must be set before the list is shown, because the first request already carries it, as
    // "ostat" 1.
    list->isWaitPay = true;
    show(list);
    EXPECT_TRUE(UIDriver::findByText(list->view(), "游戏订单"));
    EXPECT_EQ(requestsTo("/gamecard/v1/app/orderlst").at(0).queryField("ostat"), "1");
    EXPECT_EQ(requestsTo("/gamecard/v1/app/orderlst").at(0).queryField("len"), "10");
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 2);
    // Page 1 of 4 leaves more to load, so the view for pulling up has to exist before the test can
    // hand it to the list.
    ASSERT_TRUE(list->sbTableView->pullUpView);
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    // A prepared answer serves until another replaces it. The one above answered pages 1 and 2
    // with the same two orders, which makes four rows; from here on page 3 fails.
    fail("/gamecard/v1/app/orderlst", 500);
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    EXPECT_TRUE(toastShows(TLMMCGameErrorInf::defaultMessage));
    settle();
    EXPECT_EQ(list->maryOrder.size(), 4u) << "pages 1 and 2 stay";
    reply("/gamecard/v1/app/orderlst", gamePage({ gameOrder("G5", 6) }, 4));
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    std::vector<std::string> pages;
    for (const auto& sent : requestsTo("/gamecard/v1/app/orderlst"))
        pages.push_back(sent.queryField("curpg").value_or(""));
    // The page number moves on with a success and stays put on a failure: 1 and 2 load, 3 fails
    // and 3 is asked for again. The rows add up to 2 + 2 + 0 + 1 = 5. Counting up before the
    // answer would have skipped page 3 for good.
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "3", "3" }));
    EXPECT_EQ(list->maryOrder.size(), 5u);

    // A card opens the order's detail.
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath(0, 0));
    settle();
    auto detail = std::dynamic_pointer_cast<TLFMCGameOderDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderID, "G1");
    EXPECT_EQ(detail->strOrderTimeStamp, "1765000000000");
    EXPECT_EQ(detail->prop27, "我的途洛:游戏订单");
}

TEST_F(TopUpGameOrderScreensTest, CardsShowTheirOwnStateAndButton)
{
    auto cell = std::make_shared<TLCMCGameOrderCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "GameOrderIde");
    struct Case {
        int ostat;
        const char* state;
        const char* money;
        bool pay;
        // State 9 is one the card does not know, and it comes right after 6, which shows a button,
        // a state and an amount. All of them must be emptied or hidden again. The label says "应付款"
        // for states 1 and 6 and "实付款" for 2, 4 and 5.
        bool again;
    } cases[] { { 1, "等待付款", "应付款 ￥9.98", true, false }, { 2, "充值处理中", "实付款 ￥9.98", false, false },
        { 4, "充值失败", "实付款 ￥9.98", false, true }, { 5, "充值部分成功", "实付款 ￥9.98", false, true },
        { 6, "已取消", "应付款 ￥9.98", false, true }, { 9, "", "", false, false } };
    // One card through every state, as a reused card is.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ostat);
        auto order = std::make_shared<TLMMCGameOrderInfoModel>();
        order->toSelf(gameOrder("G", row.ostat));
        cell->setModelOrderInf(order);
        EXPECT_EQ(cell->labStatus->text(), row.state);
        EXPECT_EQ(cell->labMoney->text(), row.money);
        EXPECT_EQ(!cell->btnPay->isHidden(), row.pay);
        EXPECT_EQ(!cell->btnAgain->isHidden(), row.again);
        EXPECT_EQ(cell->labDesc->text(), "问道 10元");
        EXPECT_EQ(cell->labAccount->text(), "游戏账号: wd01");
    }
    auto order = std::make_shared<TLMMCGameOrderInfoModel>();
    // This summary has no "acco", while the card last showed "wd01". The label must go back to its
    // bare prefix and not keep the account of the former order.
    order->toSelf(gameOrder("G", 4, R"({"bdzn":"问道"})"));
    cell->setModelOrderInf(order);
    EXPECT_TRUE(cell->labStatus->textColor()->isEqual(*ControlStyle::rgbColor(239, 48, 48)));
    EXPECT_EQ(cell->labAccount->text(), "游戏账号: ");
}

TEST_F(TopUpGameOrderScreensTest, PayingAListedOrderChecksItFirst)
{
    reply("/gamecard/v1/app/orderlst", gamePage({ gameOrder("G1", 1), gameOrder("G2", 3) }, 1));
    auto list = show(std::make_shared<TLFMCGameOrderVC>());
    list->prop27 = "我的途洛";
    list->aginBtnClick();
    EXPECT_EQ(managerCalls(gameToHome),
        (std::vector<std::string> { std::string("TLMMCManager ") + gameToHome + " 2 nil nil" }));
    // The log is emptied here so that the later count of calls to the home page covers the alert
    // alone and not this first button.
    ScreenStandIns::reset();

    // The check answers with 1999 where the list said 998, and the cashier must get 19.99, the
    // price just checked. The order's time still comes from the list. The two spaces before the
    // price stand around an empty number bought, which the list does not know.
    reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "ostat", 1 }, { "pamt", 1999 } });
    list->payBtnClick(NSIndexPath(0, 0));
    settle();
    EXPECT_EQ(requestsTo("/recharge/v3/app/orderpaid").at(0).queryField("oid"), "G1");
    EXPECT_EQ(managerCalls(gameListCashier),
        (std::vector<std::string> { std::string("TLMMCManager ") + gameListCashier
            + " <SBNavigationController> G1 2 10 1765000000000 2 3  19.99 G1 Y 我的途洛" }));

    // With "pable" 0 the order can no longer be paid. The user gets an alert, and confirming it
    // leads to the home page.
    reply("/recharge/v3/app/orderpaid", { { "pable", 0 }, { "ostat", 3 } });
    list->payBtnClick(NSIndexPath(0, 0));
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    EXPECT_EQ(managerCalls(gameToHome).size(), 1u);

    fail("/recharge/v3/app/orderpaid", 505);
    list->payBtnClick(NSIndexPath(0, 0));
    EXPECT_TRUE(toastShows("订单异常，请稍后再试"));
}

TEST_F(TopUpGameOrderScreensTest, TheDetailListsWhatWasBoughtAndThePaymentRows)
{
    // The samples are in fen: the coupon of 100 shows as "-￥1.00" and the total of 2994 as
    // "￥29.94". A "ptyp" of 3 shows as mixed payment.
    auto screen = showDetail(detail(3, goods(), Json::array(), 100, 0, 3));
    EXPECT_EQ(requestsTo("/gamecard/v1/app/orderdetail").at(0).queryField("ots"), "1500000000000");
    EXPECT_EQ(rows(screen, 0),
        (std::vector<std::string> { "游戏名称 问道", "运营平台 官方平台", "游戏区服 电信区一区", "充值方式 点售",
            "充值账号 wd01", "账号类型 QQ号", "充值面额 ￥9.98", "购买数量 5" }));
    EXPECT_EQ(rows(screen, 2), (std::vector<std::string> { "商品总额 ￥29.94", "优惠券 -￥1.00" }));
    auto& table = *screen->sbTableView;
    auto payType = std::dynamic_pointer_cast<TLCMCOderPayTypeCell>(
        screen->tableViewCellForRowAtIndexPath(table, NSIndexPath(1, 0)));
    ASSERT_TRUE(payType);
    EXPECT_EQ(payType->labPayType->text(), "混合支付");
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath(2, 2)), 30) << "the last payment line";
    EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath(2, 3)), 54);

    // Payment rows by coupon and activity.
    struct Case {
        long long camt;
        long long taamt;
        std::vector<std::string> rows;
    } cases[] { { 0, 0, { "商品总额 ￥29.94" } }, { 0, 50, { "商品总额 ￥29.94", "参与活动 -￥0.50" } },
        { 100, 50, { "商品总额 ￥29.94", "优惠券 -￥1.00", "参与活动 -￥0.50" } } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rows.size());
        auto shown = showDetail(detail(3, goods(), Json::array(), row.camt, row.taamt));
        EXPECT_EQ(rows(shown, 2), row.rows);
        // The last payment line moves with the number of lines, so its row is counted back from
        // intPayInfoCount and not written as a fixed number.
        EXPECT_EQ(
            shown->tableViewHeightForRowAtIndexPath(*shown->sbTableView, NSIndexPath(2, shown->intPayInfoCount - 2)),
            30);
    }

    // A value of three lines makes a taller row; 17 × 3 + 7.
    auto longName = showDetail(detail(3,
        goods({ { "gnm",
            std::string("问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道问道") } })));
    EXPECT_EQ(longName->tableViewHeightForRowAtIndexPath(*longName->sbTableView, NSIndexPath(0, 1)), 58);
}

TEST_F(TopUpGameOrderScreensTest, TheDetailsEdgeCases)
{
    // No goods item: an empty name, no zero face value missing, and "0" bought.
    auto empty = showDetail(detail(1, Json()));
    // Eight rows shrink to three: platform, area, charge type, account and account type are left
    // out when they have nothing to show, while name, face value and quantity stay.
    EXPECT_EQ(rows(empty, 0), (std::vector<std::string> { "游戏名称 ", "充值面额 ￥0.00", "购买数量 0" }));
    reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "ostat", 1 }, { "pamt", 2994 } });
    // For an unpaid order the bar's button runs the same pay check as the list. Here the cashier
    // does get a number bought, the "0" of the row above.
    UIDriver::tap(empty->viewPay->btnPay);
    settle();
    EXPECT_EQ(managerCalls(gameListCashier),
        (std::vector<std::string> { std::string("TLMMCManager ") + gameListCashier
            + " <SBNavigationController> GC1 2 10 1500000000000 2 3 0 29.94 GC1 Y 我的途洛:游戏订单" }));

    // Topping up: no bar, and the table reaches the bottom.
    auto busy = showDetail(detail(2, goods()));
    // The button is hidden by a width of 0, so its frame tells whether there is a bar.
    EXPECT_EQ(busy->viewPay->btnPay->frame().size.width, 0);
    EXPECT_EQ(CGRectGetMaxY(busy->sbTableView->frame()), ControlStyle::screenHeight());

    // Partly topped up: the count row tells the refund.
    auto partly = showDetail(detail(5, goods(),
        Json::array({ { { "pid", 9 }, { "count", 4 } }, { { "pid", 71 }, { "count", 2 }, { "gstat", 6 } } })));
    EXPECT_EQ(rows(partly, 0).back(), "购买数量 5(已完成3单、失败的订单已完成退款，请及时检查充值账户)");
    auto unmatched = showDetail(detail(5, goods()));
    EXPECT_EQ(rows(unmatched, 0).back(), "购买数量 5(已完成5单、)");
    UIDriver::tap(unmatched->viewPay->btnPay);
    EXPECT_EQ(managerCalls(gameToHome).size(), 1u) << "再次购买";
    // Refunding 7 of 5 would give -2 done, so the count stops at 0.
    auto overRefunded
        = showDetail(detail(5, goods(), Json::array({ { { "pid", 71 }, { "count", 7 }, { "gstat", 6 } } })));
    EXPECT_EQ(rows(overRefunded, 0).back(), "购买数量 5(已完成0单、失败的订单已完成退款，请及时检查充值账户)")
        << "a refund record larger than the count";

    // Milliseconds and seconds give the same time.
    EXPECT_EQ(TLCMCOrderDetailPayCell::transTimestampToFormatDate(1500000000000LL, "yyyy-MM-dd HH:mm:ss"),
        "2017-07-14 10:40:00");
    EXPECT_EQ(TLCMCOrderDetailPayCell::transTimestampToFormatDate(1500000000LL, "yyyy-MM-dd HH:mm:ss"),
        "2017-07-14 10:40:00");

    // Without a network only the warning shows; its retry loads the detail.
    auto noNetwork = std::make_unique<ClassMethodStandIn>(
        "TLCNetworkManager", "currentNetworkStatus", [](const Values&) { return Value(0LL); });
    auto before = requestsTo("/gamecard/v1/app/orderdetail").size();
    auto offline = showDetail(detail(3, goods()));
    // The table is built once a detail has loaded, so its absence shows that nothing was loaded.
    // The unchanged number of requests shows that nothing was asked either.
    EXPECT_FALSE(offline->sbTableView);
    EXPECT_EQ(requestsTo("/gamecard/v1/app/orderdetail").size(), before);
    noNetwork.reset();
    offline->req_URL_OrderDetail();
    settle();
    EXPECT_EQ(requestsTo("/gamecard/v1/app/orderdetail").size(), before + 1);
    EXPECT_TRUE(offline->sbTableView);

    fail("/gamecard/v1/app/orderdetail", 500);
    auto failed = std::make_shared<TLFMCGameOderDetailVC>();
    // This is pushed directly and not through show(), which would settle before the toast could be
    // looked for.
    navigation->pushViewController(failed, false);
    EXPECT_TRUE(toastShows("订单异常，请稍后再试"));
}
