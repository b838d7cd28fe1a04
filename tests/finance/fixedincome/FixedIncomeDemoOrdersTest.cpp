// The demo store's fixed-income trades, detail and holdings as the screens show them, with an order of the run that
// awaits payment, is repaying once the cashier has paid it, and closes when its pay time is up.

#include "demo/store/routes/FinanceRoutes.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanVC.h"
#include "src/finance/fixedincome/TLFGuShouMineVC.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"
#include "src/network/TLComUtilURL.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"

namespace {

class FixedIncomePaidRequest : public SBRequest {
    TULO_OBJECT(FixedIncomePaidRequest, SBRequest)
public:
    std::string orderNo;
    std::string getStrRequestURL() override { return TLComUtilReqURL::getDefaultUrl() + "/test/fixedincome/paid"; }
    Json getDicParam() override { return { { "orderNo", orderNo } }; }
};

}

TULO_REGISTER_CLASS(FixedIncomePaidRequest)

namespace {

class FixedIncomeDemoOrdersTest : public P2PTest {
protected:
    // The cashier's payment of an order, as the wallet records it.
    void addTestRoutes(DemoStore& demo) override
    {
        demo.route(
            "POST", "/test/fixedincome/paid", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
                state.section("financeWallet")["paidOrders"][call.body().value("orderNo", "")] = true;
                return DemoReply::json({ { "isSuccess", "Y" } });
            });
    }
    static std::string place()
    {
        auto submit = std::make_shared<TLRGSFillOrderSubmitRequest>();
        submit->strPackageNo = "GS20260003";
        submit->strUserNo = "D100000001";
        submit->strLoginId = "tulo_demo";
        submit->strOrderAmount = "1000";
        submit->strClientIp = "192.168.1.1";
        EXPECT_TRUE(post(*submit));
        return submit->modSubmit ? submit->modSubmit->orderNo : std::string();
    }
    Ref<TLFGuShouJiaoYiDanVC> trades()
    {
        auto list = std::make_shared<TLFGuShouJiaoYiDanVC>();
        list->fltControllerH = 500;
        return show(list);
    }
    static std::string stateOf(TLFGuShouJiaoYiDanVC& list, long section)
    {
        auto card = std::dynamic_pointer_cast<FinanceTradeCell>(
            list.tableViewCellForRowAtIndexPath(*list.sbTableView, NSIndexPath::indexPathForRow(0, section)));
        return card->labOrderState->text() + " " + card->labRemainTime->text();
    }
};

}

TEST_F(FixedIncomeDemoOrdersTest, SeedsDetailAndHoldings)
{
    logInAsDemo();
    auto list = trades();
    ASSERT_EQ(list->maryOrderList.size(), 10u);
    EXPECT_EQ(stateOf(*list, 0), "待支付 00:01:05");
    EXPECT_EQ(list->maryOrderState.size(), 4u);
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    EXPECT_EQ(list->maryOrderList[2]->isYuyueOrder, "020");

    auto detail = std::make_shared<TLFGuShouOrderDetailVC>();
    detail->strOrderNo = DemoFinance::seededNumber("GSO201609150003");
    detail->strPackageNo = "GS20260001";
    show(detail);
    ASSERT_TRUE(detail->sbTableView);
    EXPECT_EQ(detail->numberOfSectionsInTableView(*detail->sbTableView), 2);
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*detail->sbTableView, 1), 3);

    auto holdings = std::make_shared<TLFJRMineLiCaiVC>();
    show(holdings);
    // The bill page in front loads its own holdings shortly after it is set up and writes the shared totals too:
    // let it finish first, so the totals read below are the fixed-income page's.
    Clock::advance(1);
    settle();
    auto mine = std::dynamic_pointer_cast<TLFGuShouMineVC>(holdings->vcGuShou);
    mine->view();
    mine->tabShown();
    settle();
    ASSERT_EQ(mine->maryOrderList.size(), 8u) << "three held, five repaid";
    EXPECT_EQ(holdings->strMyLiCaiMoney, "8800.00 元") << "what is held, not what was repaid";
    for (size_t index : { 0u, 1u })
        EXPECT_TRUE(financeContractAddress(TLComUtilURL::getDefaultGSUrl(), *mine->maryOrderList[index]));
    EXPECT_TRUE(mine->maryOrderList[0]->couponInfo);
}

TEST_F(FixedIncomeDemoOrdersTest, AnOrderOfTheRunUntilPaidOrClosed)
{
    logInAsDemo();
    auto paid = place();
    auto closing = place();
    ASSERT_FALSE(paid.empty());
    auto list = trades();
    ASSERT_GE(list->maryOrderList.size(), 2u);
    EXPECT_EQ(list->maryOrderList[0]->orderNo, closing);
    // Its quarter hour runs from the second it was placed, so a list read within that second still shows the whole.
    EXPECT_TRUE(stateOf(*list, 0).starts_with("待支付 00:14:5") || stateOf(*list, 0).starts_with("待支付 00:15:00"))
        << stateOf(*list, 0);

    auto payment = std::make_shared<FixedIncomePaidRequest>();
    payment->orderNo = paid;
    ASSERT_TRUE(send(*payment));
    Clock::advance(900);
    list->didBeginLoadData(*list->sbTableView->pullDownView);
    settle();
    EXPECT_EQ(stateOf(*list, 0), "已取消 ");
    EXPECT_EQ(stateOf(*list, 1), "还款中 ");

    // The paid order is held, its amount in the totals.
    auto holdings = std::make_shared<TLFJRMineLiCaiVC>();
    show(holdings);
    // The bill page in front loads its own holdings shortly after it is set up and writes the shared totals too:
    // let it finish first, so the totals read below are the fixed-income page's.
    Clock::advance(1);
    settle();
    auto mine = std::dynamic_pointer_cast<TLFGuShouMineVC>(holdings->vcGuShou);
    mine->view();
    mine->tabShown();
    settle();
    ASSERT_EQ(mine->maryOrderList.size(), 9u);
    EXPECT_EQ(mine->maryOrderList[0]->orderNo, paid);
    EXPECT_EQ(holdings->strMyLiCaiMoney, "9800.00 元");
}
