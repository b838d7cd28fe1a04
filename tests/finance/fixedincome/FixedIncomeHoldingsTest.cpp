// The fixed-income page of "我的理财" inside its container against a loopback finance service: the wait for its tab,
// the totals, the cards, the filter sheet, paging and its failures, the contract host check, the coupon pop-over and
// the scroll hand-over.

#include "tests/finance/fixedincome/FixedIncomeLabels.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/fixedincome/TLFGuShouMineVC.h"
#include "src/finance/fixedincome/TLRGuShouMineRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIView.h"

namespace {

// Works on the container and takes the fixed-income page out of it, so a test can follow a value
// from the reply into the page (list) and on into the container (holdings), which keeps the totals
// and the filter button.
class FixedIncomeHoldingsTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
        holdings = std::make_shared<TLFJRMineLiCaiVC>();
        show(holdings);
        list = std::dynamic_pointer_cast<TLFGuShouMineVC>(holdings->vcGuShou);
        ASSERT_TRUE(list);
        list->view();
    }
    static Json holding(const std::string& orderNo, Json extra = Json::object())
    {
        Json base { { "orderNo", orderNo }, { "packageNo", "GS20260003" }, { "packageNm", "固收理财3期" },
            { "packageRate", "7.2" }, { "packageRateUnit", "%" }, { "orderMoney", "1000.00" },
            { "orderMoneyUnit", "元" }, { "userProfit", "12.50" }, { "userProfitUnit", "元" },
            { "packageStopTm", "2027-06-17" }, { "packageStatNm", "持有中" } };
        // Values in extra replace the defaults; a nullptr leaves the key in the record with a JSON
        // null, which is how a missing profit is tested.
        for (auto& [key, value] : extra.items())
            base[key] = value;
        return base;
    }
    // Prepares the reply for the next loads. The total profit is two blanks and
    // totalPrematurityProfit has a unit but no amount, so both must come out as dashes, not as a
    // lone unit.
    void page(Json orders, Json states = Json::array(), const std::string& totalPage = "1")
    {
        answer("P300000009",
            { { "orderList", orders }, { "statList", states }, { "totalPage", totalPage }, { "totalAmount", "1000.00" },
                { "totalAmountUnit", "元" }, { "totalProfit", "  " }, { "totalProfitUnit", "元" },
                { "totalPrematurityProfitUnit", "元" } });
    }
    // Tells the page by selector name that tab 2 has come up, then waits for the reply to be
    // handled. Nothing is loaded before this call, so a test prepares its reply first.
    void showPage()
    {
        list->performSelector("categaryScrollBarDelegateScrollVC:withIndex:", { Value(), Value(2) });
        settle();
    }
    // Asks the data source for the cell itself, so no scrolling is needed. Orders lie one to a
    // section, hence the section is the index in maryOrderList.
    Ref<TLCGuShouMineCell> card(long section)
    {
        return std::dynamic_pointer_cast<TLCGuShouMineCell>(
            list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, section)));
    }
    bool filterShown() const { return !holdings->superNavBarView->btnRight()->isHidden(); }
    // Makes codes from 00 upward, so the choice in row 1 has the code 01; the leading zero is
    // fixed, which keeps two digits for up to ten states.
    static Json states(int count)
    {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "stat", "0" + std::to_string(index) }, { "statNm", "状态" + std::to_string(index) } });
        return list;
    }

    Ref<TLFJRMineLiCaiVC> holdings;
    Ref<TLFGuShouMineVC> list;
};

}

TEST_F(FixedIncomeHoldingsTest, WaitsForItsTabAndHandsTheTotalsUp)
{
    // The reply is ready before the tab comes up, so an empty request log shows that the page held
    // back by itself and did not fail.
    page(Json::array({ holding("GSO1") }), states(2));
    settle();
    EXPECT_TRUE(sentOf("P300000009").empty());
    showPage();
    // A second visit to the tab must not load again: one request in the log after two calls.
    showPage();
    auto sent = sentOf("P300000009");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
        (Json { { "reqType", "P300000009" }, { "userNo", "" }, { "pageFlag", "Y" }, { "startIndex", "1" },
            { "pageSize", "10" } }));
    EXPECT_EQ(holdings->enumSubVC, 2);
    EXPECT_EQ(holdings->strMyLiCaiMoney, "1000.00 元");
    EXPECT_EQ(holdings->strAllSY, "--");
    EXPECT_EQ(holdings->strYQSY, "--");
    EXPECT_TRUE(filterShown());
}

TEST_F(FixedIncomeHoldingsTest, TheCards)
{
    // Two kinds of hollow coupon record: one with an empty list, which hides the icon, and one
    // whose list has an entry with blank texts, which shows the icon but yields no lines.
    auto coupons = Json { { "timelyAmount", "" }, { "couponListDelay", Json::array() } };
    auto emptyLines = Json { { "couponListDelay", Json::array({ { { "amountDesc", "" }, { "couponDesc", "" } } }) } };
    page(Json::array({ holding("GSO1", { { "contractUrlWap", "/gs" }, { "contractUrl", "/contract.html" } }),
        holding("GSO2", { { "userProfit", nullptr }, { "couponInfo", coupons }, { "contractUrlWap", "/gs" } }),
        holding("GSO3",
            { { "packageNm", "固收理财名字很长很长很长很长很长的一期产品" }, { "couponInfo", emptyLines } }) }));
    showPage();
    ASSERT_EQ(list->maryOrderList.size(), 3u);

    auto first = card(0);
    // The contract button makes the card 44 points taller: 164 here against 120 for the next card,
    // which has no contract.
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 164);
    EXPECT_FALSE(first->btnContract->isHidden());
    EXPECT_TRUE(first->btnYHJ->isHidden());
    EXPECT_EQ(first->labUserProfit->text(), "12.50 元");
    EXPECT_EQ(fontAt(*first->labUserProfit, 0), "Arial 16");
    // In "12.50 元" index 5 is the space and index 6 the unit, drawn smaller than the amount.
    EXPECT_EQ(fontAt(*first->labUserProfit, 6), "Arial 12");
    EXPECT_TRUE(sameRGB(colourAt(*first->labUserProfit, 6), 0xEF, 0x30, 0x30));
    EXPECT_EQ(fontAt(*first->labOrderMoney, 0), "Arial 16");
    EXPECT_EQ(first->labPackageRate->text(), "收益率7.2%");
    auto state = first->labOrderStateName->frame();
    EXPECT_EQ(state.origin.x + state.size.width, ControlStyle::screenWidth() - 15);

    // An empty coupon record shows no icon; a contract's middle part alone makes no contract.
    auto second = card(1);
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 1)), 120);
    EXPECT_TRUE(second->btnContract->isHidden());
    EXPECT_TRUE(second->btnYHJ->isHidden());
    EXPECT_EQ(second->labUserProfit->text(), "--");

    // A long name gives way to the rate and the icon before the state; coupons without texts list nothing.
    auto third = card(2);
    EXPECT_FALSE(third->btnYHJ->isHidden());
    auto rate = third->labPackageRate->frame();
    // The 23 points are the room kept for the icon; 0.001 absorbs rounding in the layout sums.
    EXPECT_LE(rate.origin.x + rate.size.width + 23, third->labOrderStateName->frame().origin.x + 0.001);
    EXPECT_EQ(third->labPackageName->frame().origin.x + third->labPackageName->frame().size.width + 5, rate.origin.x);
    EXPECT_TRUE(financeHoldingCouponLines(list->maryOrderList[2]->couponInfo.get()).empty());
}

TEST_F(FixedIncomeHoldingsTest, TheFilterSheetAndItsChoice)
{
    // 45 points a choice, at most a third of the 568-point screen.
    EXPECT_EQ(FinanceHoldingsVC::filterTableHeight(4), 180);
    // Five choices would take 225 points, more than 568 / 3 = 189.33, so the cap applies; four
    // take 180 and fit.
    EXPECT_NEAR(FinanceHoldingsVC::filterTableHeight(5), 189.33, 0.01);
    page(Json::array({ holding("GSO1") }), states(5));
    showPage();
    list->showActionSheet();
    settle();
    ASSERT_TRUE(list->viewActionSheet && list->viewActionSheet->superview());
    auto sheet = UIDriver::dump(list->viewActionSheet);
    EXPECT_NE(sheet.find("请选择状态"), std::string::npos);
    EXPECT_NE(sheet.find("状态4"), std::string::npos);
    // The reply for the filtered load has to be in place before the row is chosen, because the
    // choice sends the request. It carries no states.
    page(Json::array({ holding("GSO2") }));
    list->tableViewDidSelectRowAtIndexPath(*list->tabvActionSheet, NSIndexPath::indexPathForRow(1, 0));
    settle();
    EXPECT_EQ(sentOf("P300000009").back().value("orderStat", ""), "01");
    EXPECT_EQ(sentOf("P300000009").back().value("startIndex", ""), "1");
    // A reply without states hides the filter and keeps the choices.
    EXPECT_FALSE(filterShown());
    EXPECT_EQ(list->maryOrderState.size(), 5u);
    ASSERT_EQ(list->maryOrderList.size(), 1u);
    EXPECT_EQ(list->maryOrderList[0]->orderNo, "GSO2");
}

TEST_F(FixedIncomeHoldingsTest, EmptyFirstPageAndAFailedLoadMore)
{
    page(Json::array(), states(1));
    showPage();
    ASSERT_TRUE(list->superViewWarning);
    EXPECT_NE(UIDriver::dump(list->superViewWarning).find("您还没有购买固收理财产品，赶快去购买吧"), std::string::npos);
    EXPECT_EQ(holdings->strMyLiCaiMoney, "1000.00 元");

    page(Json::array({ holding("GSO1") }), Json::array(), "2");
    list->pullDownRefreshRequest();
    settle();
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    {
        // With its answer taken away under the lock, the next load fails.
        std::lock_guard lock(answersLock);
        answers.erase("P300000009");
    }
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    // A failed load must leave the page number alone; had it moved here, the retry below would ask
    // for page 3 and page 2 would be lost.
    EXPECT_EQ(list->intPage, 1);
    EXPECT_EQ(list->maryOrderList.size(), 1u);
    // A negative page count ends the paging after this page is added.
    page(Json::array({ holding("GSO2") }), Json::array(), "-1");
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    EXPECT_EQ(sentOf("P300000009").back().value("startIndex", ""), "2");
    EXPECT_EQ(list->maryOrderList.size(), 2u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
}

TEST_F(FixedIncomeHoldingsTest, ContractsOpenOnlyOnTheFinanceWebHost)
{
    // The middle part goes straight behind the host, so its first character decides: a slash
    // starts the path, while an at sign would turn the finance host into user information, a dot
    // would lengthen its name and a colon would add a port. Two slashes are still a path there,
    // because the host has already ended.
    struct Case {
        const char* wap;
        const char* url;
        bool opens;
    } cases[] = { { "/gs", "/contract.html?orderNo=1", true }, { "", "/c.html", true }, { "", "", false },
        { "@evil.example", "/c.html", false }, { "//evil.example", "/c.html", true }, { ".evil.example", "/c", false },
        { ":8443", "/c.html", false } };
    FinanceHoldingInfo holding;
    for (auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.wap) + entry.url);
        holding.contractUrlWap = entry.wap;
        holding.contractUrl = entry.url;
        auto address = financeContractAddress("https://finance.tulo.example", holding);
        EXPECT_EQ(address.has_value(), entry.opens);
        if (address) {
            // The closing slash in the prefix matters: without it a longer host name that begins
            // the same way would pass.
            EXPECT_TRUE(address->starts_with("https://finance.tulo.example/"));
        }
    }
    // The same parts opened above over https; plain http is refused.
    holding.contractUrlWap = "";
    holding.contractUrl = "/c.html";
    EXPECT_FALSE(financeContractAddress("http://finance.tulo.example", holding));
}

TEST_F(FixedIncomeHoldingsTest, ACardOpensItsScheduleAndThePullDownHandsScrollingBack)
{
    page(Json::array({ holding("GSO1") }));
    showPage();
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    auto schedule = std::dynamic_pointer_cast<TLFJRHuanKuanInfoVC>(nav->topViewController());
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->strOrderNo, "GSO1");
    EXPECT_EQ(schedule->strPackageNo, "GS20260003");
    EXPECT_EQ(schedule->prop27, "我的途洛:我的金融:我的理财");
    nav->popViewControllerAnimated(false);

    // The container first lets the page's table scroll; an offset above the top, as a pull-down
    // gives, must then hand scrolling back to the container's own table.
    holdings->resetCategaryAllVCScrollEnable(true);
    EXPECT_TRUE(list->sbTableView->scrollEnabled);
    list->sbTableView->setContentOffset(CGPoint { 0, -10 });
    list->scrollViewDidScroll(*list->sbTableView);
    EXPECT_FALSE(list->sbTableView->scrollEnabled);
    EXPECT_TRUE(holdings->sbTableView->scrollEnabled);
}
