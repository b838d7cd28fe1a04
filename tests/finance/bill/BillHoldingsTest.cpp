// The bill page of "我的理财" inside its container against a loopback finance service, where it differs from fixed
// income: the load 0.3 seconds after set-up without a tab event, the user number, its own failure toasts, the empty
// message, the totals, the cards' small last character and their reuse identifiers.

#include "tests/finance/fixedincome/FixedIncomeLabels.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/bill/TLFPJMineRequest.h"
#include "src/finance/bill/TLFPJMineVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"

namespace {

// Toasts go on the app's window: the test's.
class BillToastAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The usual order in a test is page(), open(), loaded(): the reply has to be set before the
// delayed load goes out, and the list can be read only after it has come back.
class BillHoldingsTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        useLoopbackService();
        // Follows the base set-up so that the delegate hands out this test's window.
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        // Taken off before the base fixture is torn down, so the application no longer reaches
        // this test's window.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        P2PTest::TearDown();
    }
    // Amounts and units are separate fields, and the card joins them: "32.05" and "元" become
    // "32.05 元".
    static Json holding(const std::string& orderNo)
    {
        return { { "orderNo", orderNo }, { "packageNo", "PJ20260008" }, { "packageNm", "票据理财8期" },
            { "packageRate", "6.5" }, { "packageRateUnit", "%" }, { "orderMoney", "2000.00" },
            { "orderMoneyUnit", "元" }, { "userProfit", "32.05" }, { "userProfitUnit", "元" },
            { "packageStopTm", "2027-03-19" }, { "packageStatNm", "持有中" }, { "contractUrlWap", "/pj" },
            { "contractUrl", "/contract.html" } };
    }
    // An empty states list, the default, leaves the filter button hidden. totalPrematurityProfit
    // is sent empty, which the container shows as "--", while the filled totals become figure,
    // space and unit.
    void page(Json orders, Json states = Json::array())
    {
        answer("P100000010",
            { { "orderList", orders }, { "statList", states }, { "totalPage", "1" }, { "totalAmount", "2000.00" },
                { "totalAmountUnit", "元" }, { "totalProfit", "1.00" }, { "totalProfitUnit", "元" },
                { "totalPrematurityProfit", "" }, { "totalPrematurityProfitUnit", "元" } });
    }
    // The container opened; its bill page loads by itself.
    void open()
    {
        holdings = std::make_shared<TLFJRMineLiCaiVC>();
        nav->pushViewController(holdings, false);
        list = std::dynamic_pointer_cast<TLFPJMineVC>(holdings->vcPJ);
        ASSERT_TRUE(list);
        // Asking for the view makes sure it is loaded, and the delayed first load depends on that
        // set-up.
        list->view();
    }
    // Past the first load's delay and its reply.
    void loaded()
    {
        // Uses the page's own constant, so a changed delay does not break the tests that call
        // this.
        Clock::advance(TLFPJMineVC::startDelaySeconds);
        settle();
    }
    Ref<TLFJRMineLiCaiVC> holdings;
    Ref<TLFPJMineVC> list;
    std::shared_ptr<BillToastAppDelegate> appDelegate { std::make_shared<BillToastAppDelegate>() };
};

}

TEST_F(BillHoldingsTest, LoadsAfterAMomentWithoutWaitingForItsTab)
{
    page(Json::array({ holding("PJO1") }), Json::array({ { { "stat", "01" }, { "statNm", "持有中" } } }));
    open();
    // 0.25 seconds is short of the 0.3 second delay. Only the network is settled after it, because
    // settle() lets enough time pass for the load to go out, as the lines below show.
    Clock::advance(0.25);
    TestSupport::settleNetwork();
    EXPECT_TRUE(sentOf("P100000010").empty());
    settle();
    auto sent = sentOf("P100000010");
    ASSERT_EQ(sent.size(), 1u);
    // The whole request is compared. A visitor's userNo is sent as an empty string here, not left
    // out, and the paging numbers are strings.
    EXPECT_EQ(sent[0],
        (Json { { "systemNo", "0002" }, { "reqType", "P100000010" }, { "userNo", "" }, { "version", "3.0" },
            { "pageFlag", "Y" }, { "startIndex", "1" }, { "pageSize", "10" } }));
    EXPECT_EQ(holdings->strMyLiCaiMoney, "2000.00 元");
    EXPECT_EQ(holdings->strAllSY, "1.00 元");
    EXPECT_EQ(holdings->strYQSY, "--");

    // Coming to its tab later loads nothing and shows the filter.
    list->performSelector("categaryScrollBarDelegateScrollVC:withIndex:", { Value(), Value(0) });
    settle();
    // The count still includes the first load, so 1 means the tab event added no request.
    EXPECT_EQ(sentOf("P100000010").size(), 1u);
    EXPECT_EQ(holdings->enumSubVC, 0);
    EXPECT_FALSE(holdings->superNavBarView->btnRight()->isHidden());
}

TEST_F(BillHoldingsTest, TheCardsEndInTheSystemFont)
{
    logInAsDemo();
    page(Json::array({ holding("PJO1") }));
    open();
    loaded();
    // With a login the same field carries the user's number.
    EXPECT_EQ(sentOf("P100000010").back().value("userNo", ""), "D100000001");
    ASSERT_EQ(list->maryOrderList.size(), 1u);
    // The cell is asked of the data source directly, so it need not be on the screen.
    auto card = std::dynamic_pointer_cast<TLCPJMineCell>(
        list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->reuseIdentifier(), "PJCellIdentifier");
    // The system font's name depends on the platform, so the expected text is built from the font
    // itself.
    auto system12 = UIFont::systemFontOfSize(12)->fontName() + " 12";
    EXPECT_EQ(card->labUserProfit->text(), "32.05 元");
    EXPECT_EQ(fontAt(*card->labUserProfit, 0), "Arial 16");
    // In "32.05 元" index 5 is the space and 6 the unit; in "2000.00 元" the unit is at 8. Only that
    // last character is set in the system font.
    EXPECT_EQ(fontAt(*card->labUserProfit, 6), system12);
    EXPECT_EQ(fontAt(*card->labOrderMoney, 8), system12);
    EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 164);
}

TEST_F(BillHoldingsTest, AnEmptyFirstPageSaysSo)
{
    page(Json::array());
    open();
    loaded();
    ASSERT_TRUE(list->superViewWarning);
    // Searches the warning view itself, so the same words elsewhere in the window would not pass.
    EXPECT_NE(UIDriver::dump(list->superViewWarning).find("您还没有购买票据理财产品，赶快去购买吧"), std::string::npos);
    // No states: no filter.
    EXPECT_TRUE(holdings->superNavBarView->btnRight()->isHidden());
}

TEST_F(BillHoldingsTest, AFailureSaysWhyInItsOwnToast)
{
    answer("P100000010", nullptr, { { "isSuccess", "N" }, { "resDesc", "系统维护中" } });
    open();
    loaded();
    EXPECT_TRUE(shows("系统维护中"));
    // Time for the first toast to go before the next failure raises another.
    Clock::advance(2);
    settle();

    // A network failure has no reason of its own.
    service.stop();
    // The service has stopped, so the refresh gets no reply at all and the page must supply the
    // text itself.
    list->pullDownRefreshRequest();
    TestSupport::settleNetwork();
    settle();
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
}
