// The P2P page of "我的理财" inside its container against a loopback finance service: the first show's one
// request, the totals, the rows and their contract and coupon marks, the filter, and the scroll hand-over.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/p2p/TLCP2PMineCell.h"
#include "src/finance/p2p/TLFP2PMineRequest.h"
#include "src/finance/p2p/TLFP2PMineVC.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

namespace {

// Keeps two handles on one live screen: holdings is the container that owns the header totals and
// the filter button, list is its P2P child page. Tests drive list and then read most results from
// holdings.
class P2PHoldingsTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
        holdings = std::make_shared<TLFJRMineLiCaiVC>();
        show(holdings);
        // vcP2P is read after show(holdings). The cast gives the concrete page type, so that tests
        // can reach its table, action sheet and order list.
        list = std::dynamic_pointer_cast<TLFP2PMineVC>(holdings->vcP2P);
        // Asking for the view loads the page, so sbTableView is there for a test to use. It does
        // not bring the page to the front, and the first test relies on this step sending no
        // request.
        list->view();
    }
    // A plain holding has no contract or coupon fields, so a test adds just the mark it wants to
    // see. Amounts and units are separate fields that the cell joins with a space: "1000.00" and
    // "元" show as "1000.00 元".
    static Json holding(const std::string& orderNo)
    {
        return { { "orderNo", orderNo }, { "packageNo", "P2P20260003" }, { "packageNm", "聚金盒3期" },
            { "packageRate", "8.5" }, { "packageRateUnit", "%" }, { "orderMoney", "1000.00" },
            { "orderMoneyUnit", "元" }, { "userProfit", "85.00" }, { "userProfitUnit", "元" },
            { "packageStopTm", "2027-12-19" }, { "packageStatNm", "持有中" } };
    }
    // totalAmount is a single space, which the header must treat as no value and show as "--",
    // while the profit comes out as "12.50 元". By default a reply has no states and is the last
    // page.
    void page(Json orders, Json states = Json::array(), const std::string& totalPage = "1")
    {
        answer("P200000009",
            { { "orderList", orders }, { "statList", states }, { "totalPage", totalPage }, { "totalAmount", " " },
                { "totalAmountUnit", "元" }, { "totalProfit", "12.50" }, { "totalProfitUnit", "元" } });
    }
    // Plays the category bar's callback for index 1, the P2P page, and then lets the reply arrive.
    // The first argument is a null value, so the page must not depend on the bar that calls it.
    void showPage()
    {
        list->performSelector("categaryScrollBarDelegateScrollVC:withIndex:", { Value(), Value(1) });
        settle();
    }
    // Each holding is a section with a single row, so the section picks the holding. The cell
    // comes straight from the data source and need not be on the screen.
    Ref<TLCP2PMineCell> row(long section)
    {
        return std::dynamic_pointer_cast<TLCP2PMineCell>(
            list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, section)));
    }
    bool filterShown() const { return !holdings->superNavBarView->btnRight()->isHidden(); }

    Ref<TLFJRMineLiCaiVC> holdings;
    Ref<TLFP2PMineVC> list;
};

}

TEST_F(P2PHoldingsTest, FirstShowLoadsOnceAndHandsTheTotalsUp)
{
    // One state gives the action sheet its row 0, which is chosen further down.
    page(Json::array({ holding("JR1") }), Json::array({ { { "stat", "01" }, { "statNm", "持有中" } } }));
    settle();
    // The page is loaded by now but has not been shown, so no request may have gone out.
    EXPECT_TRUE(sentOf("P200000009").empty());
    showPage();
    showPage();
    auto sent = sentOf("P200000009");
    // Two shows have passed, so a count of one proves that the second did not load again.
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so an extra or a missing field fails too. Paging values are sent
    // as strings.
    EXPECT_EQ(sent[0], (Json { { "reqType", "P200000009" }, { "userNo", "" }, { "pageFlag", "Y" },
                           { "startIndex", "1" }, { "pageSize", "10" } }));
    EXPECT_EQ(holdings->enumSubVC, 1);
    EXPECT_EQ(holdings->strMyLiCaiMoney, "--");
    EXPECT_EQ(holdings->strAllSY, "12.50 元");
    EXPECT_EQ(holdings->strYQSY, "--");
    EXPECT_TRUE(filterShown());

    // A state choice asks for page 1 of that state; a reply without states hides the filter, keeping the sheet's.
    page(Json::array({ holding("JR2") }));
    list->tableViewDidSelectRowAtIndexPath(*list->tabvActionSheet, NSIndexPath::indexPathForRow(0, 0));
    settle();
    EXPECT_EQ(sentOf("P200000009").back().value("orderStat", ""), "01");
    EXPECT_EQ(sentOf("P200000009").back().value("startIndex", ""), "1");
    EXPECT_FALSE(filterShown());
    EXPECT_EQ(list->maryOrderState.size(), 1u);
    // The reply for the chosen state replaces the rows: JR2 alone is left, not JR1 followed by
    // JR2.
    ASSERT_EQ(list->maryP2POrderList.size(), 1u);
    EXPECT_EQ(list->maryP2POrderList[0]->orderNo, "JR2");
}

TEST_F(P2PHoldingsTest, RowsContractsAndCouponMarks)
{
    auto contract = holding("JR1");
    contract["contractUrlWap"] = "/contract";
    contract["contractUrl"] = "/JR1.html";
    auto coupon = holding("JR2");
    coupon["couponInfo"] = { { "couponListDelay", Json::array({ { { "amountDesc", "10元" }, { "couponDesc", "返现券" } } }) } };
    // A long name and a long state text compete for the row's width, which puts the frame checks
    // below to the test.
    coupon["packageNm"] = "聚金盒第二十三期稳健收益长期理财计划特别版";
    coupon["packageStatNm"] = "还款中已到期待确认";
    auto empty = holding("JR3");
    empty["userProfit"] = "";
    // A null date and the blank profit above must both end as "--" in the cell.
    empty["packageStopTm"] = nullptr;
    page(Json::array({ contract, coupon, empty }));
    showPage();
    ASSERT_EQ(list->maryP2POrderList.size(), 3u);
    auto& table = *list->sbTableView;
    // The contract adds 44 to the row: 120 without it, 164 with it. A coupon leaves the height
    // alone, as the second holding shows.
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 164);
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 120);
    EXPECT_FALSE(row(0)->btnContract->isHidden());
    EXPECT_TRUE(row(0)->btnYHJ->isHidden());

    auto marked = row(1);
    EXPECT_TRUE(marked->btnContract->isHidden());
    EXPECT_FALSE(marked->btnYHJ->isHidden());
    auto rate = marked->labPackageRate->frame();
    auto state = marked->labOrderStateName->frame();
    // The head line is a chain from left to right: the name ends 5 before the rate, and the rate
    // ends headRoom before the state. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(rate.origin.x + rate.size.width + TLCP2PMineCell::headRoom, state.origin.x, 0.01);
    EXPECT_NEAR(marked->labPackageName->frame().origin.x + marked->labPackageName->frame().size.width + 5,
        rate.origin.x, 0.01);
    // Each coupon gives two lines, the amount first and then its description.
    EXPECT_EQ(TLFP2PMineVC::couponLines(*list->maryP2POrderList[1]), (std::vector<std::string> { "10元", "返现券" }));

    auto blank = row(2);
    EXPECT_EQ(blank->labUserProfit->text(), "--");
    EXPECT_EQ(blank->labOrderMoney->text(), "1000.00 元");
    EXPECT_EQ(blank->labPackageStopDate->text(), "--");

    // A tap opens the holding's repayment schedule.
    list->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 2));
    auto schedule = std::dynamic_pointer_cast<TLFJRHuanKuanInfoVC>(nav->topViewController());
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->strOrderNo + " " + schedule->strPackageNo + " " + schedule->prop27,
        "JR3 P2P20260003 我的途洛:我的金融:我的理财");
}

TEST_F(P2PHoldingsTest, ContractAddressesStayOnTheFinanceHost)
{
    // The expected addresses are built from the same setting, so the test holds whatever host is
    // configured.
    auto host = ServiceHosts::setting("TLComUtil.host.financeMobile.production");
    struct Case {
        const char* wap;
        const char* url;
        std::optional<std::string> address;
    };
    // The address is host, contractUrlWap and contractUrl joined, as in "/contract" plus
    // "/JR1.html". The parts follow the host directly, so a leading "@" or "." would change which
    // host the address names. Those rows give no address, nor do a second leading slash, a full
    // URL, a script, a backslash or a blank contractUrl.
    for (auto& test : { Case { "/contract", "/JR1.html", host + "/contract/JR1.html" },
             Case { "", "/contract/JR1.html", host + "/contract/JR1.html" }, Case { "/a", "", std::nullopt },
             Case { "@evil.example", "/x", std::nullopt }, Case { "//evil.example", "/x", std::nullopt },
             Case { "https://evil.example", "/x", std::nullopt }, Case { "", "javascript:alert(1)", std::nullopt },
             Case { ".evil.example", "/x", std::nullopt }, Case { "/a\\", "b", std::nullopt } }) {
        TLMP2POrderModel model;
        model.contractUrlWap = test.wap;
        model.contractUrl = test.url;
        EXPECT_EQ(TLFP2PMineVC::contractAddress(model), test.address) << test.wap << test.url;
    }
}

TEST_F(P2PHoldingsTest, EmptyFailedPagesAndScrollHandOver)
{
    // The reply claims two pages but holds no orders, and the empty text must still show.
    page(Json::array(), Json::array(), "2");
    showPage();
    auto texts = UIDriver::visibleTexts(list->sbTableView);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "您还没有购买P2P理财产品，赶快去购买吧"), texts.end());

    page(Json::array({ holding("JR1") }), Json::array(), "2");
    list->pullDownRefreshRequest();
    settle();
    {
        // The inner scope frees answersLock before the next request goes out. With the answer
        // erased, that request fails.
        std::lock_guard lock(answersLock);
        answers.erase("P200000009");
    }
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    // The failed second page is not counted and the row already loaded stays.
    EXPECT_EQ(list->intPage, 1);
    EXPECT_EQ(list->maryP2POrderList.size(), 1u);

    holdings->resetCategaryAllVCScrollEnable(true);
    // Enabling the child lists' scrolling turns off the container's own, so that one table at a
    // time follows the finger.
    EXPECT_FALSE(holdings->sbTableView->scrollEnabled);
    list->sbTableView->setContentOffset(CGPoint { 0, -5 });
    list->scrollViewDidScroll(*list->sbTableView);
    EXPECT_FALSE(holdings->sbTableView->scrollEnabled);
    // A pull of 5 past the top keeps the child in charge, while a pull of 10 gives scrolling back
    // to the container.
    list->sbTableView->setContentOffset(CGPoint { 0, -10 });
    list->scrollViewDidScroll(*list->sbTableView);
    EXPECT_TRUE(holdings->sbTableView->scrollEnabled);
}

// The families load apart: a bill reply that comes while the P2P page is in front leaves the P2P totals in the
// header, and the bill's show once its page comes back to the front.
TEST_F(P2PHoldingsTest, AReplyOfAFamilyNotOnShowWaitsForItsPage)
{
    page(Json::array({ holding("JR1") }));
    showPage();
    ASSERT_EQ(holdings->strAllSY, "12.50 元");
    answer("P100000010",
        { { "orderList", Json::array() }, { "statList", Json::array() }, { "totalPage", "1" },
            { "totalAmount", "2000.00" }, { "totalAmountUnit", "元" }, { "totalProfit", "1.00" },
            { "totalProfitUnit", "元" }, { "totalPrematurityProfit", "" }, { "totalPrematurityProfitUnit", "元" } });
    holdings->vcPJ->performSelector("pullDownRefreshRequest", {});
    settle();
    // Proves that the bill request really went out. Without it, the unchanged header below would
    // show nothing.
    ASSERT_FALSE(sentOf("P100000010").empty());
    EXPECT_EQ(holdings->strMyLiCaiMoney, "--");
    EXPECT_EQ(holdings->strAllSY, "12.50 元");

    holdings->vcPJ->performSelector("categaryScrollBarDelegateScrollVC:withIndex:", { Value(), Value(0) });
    settle();
    EXPECT_EQ(holdings->enumSubVC, 0);
    EXPECT_EQ(holdings->strMyLiCaiMoney, "2000.00 元");
    EXPECT_EQ(holdings->strAllSY, "1.00 元");
    EXPECT_EQ(holdings->strYQSY, "--");
    showPage();
    EXPECT_EQ(holdings->strAllSY, "12.50 元");
}
