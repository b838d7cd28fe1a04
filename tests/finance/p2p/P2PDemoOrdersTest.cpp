// The demo store's P2P trades, trade detail and holdings as the three screens show them.

#include "demo/store/routes/FinanceRoutes.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"
#include "src/finance/p2p/TLFP2PMineRequest.h"
#include "src/finance/p2p/TLFP2PMineVC.h"
#include "src/finance/p2p/TLFP2POrderDetailVC.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

// Signs in once, then pushes three screens in turn onto one navigation stack and reads each
// through its own table methods and fields. The holdings come last because their P2P list is
// driven by hand: its totals land on the surrounding screen, so that screen's own loading has to
// settle first.
TEST_F(P2PTest, TheDemoTradesDetailAndHoldings)
{
    logInAsDemo();
    auto trades = std::make_shared<TLFP2PJiaoYiDanVC>();
    trades->fltControllerH = 500;
    show(trades);
    ASSERT_EQ(trades->maryOrderList.size(), 10u);
    auto first = std::dynamic_pointer_cast<TLFP2PJiaoYiDanCell>(
        trades->tableViewCellForRowAtIndexPath(*trades->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(first->labRemainTime->text(), "00:25:00") << "the newest pending trade first";
    EXPECT_EQ(trades->maryOrderState.size(), 4u);
    EXPECT_TRUE(trades->sbTableView->pullUpView->hasMore());

    auto detail = std::make_shared<TLFP2POrderDetailVC>();
    detail->strOrderNo = DemoFinance::seededNumber("JR201612180002");
    detail->strPackageNo = "P2P20260023";
    show(detail);
    // The three table calls that follow dereference this pointer, so a missing table ends the test
    // here.
    ASSERT_TRUE(detail->sbTableView);
    EXPECT_EQ(detail->numberOfSectionsInTableView(*detail->sbTableView), 2);
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*detail->sbTableView, 0), 10);
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*detail->sbTableView, 1), 3);

    auto holdings = std::make_shared<TLFJRMineLiCaiVC>();
    show(holdings);
    // The bill family on show first loads its own totals; they are in before the P2P list's replace them.
    settle();
    auto list = std::dynamic_pointer_cast<TLFP2PMineVC>(holdings->vcP2P);
    // Asking for the view makes the controller load it, which has to happen before firstShow.
    list->view();
    list->firstShow();
    settle();
    // All eight holdings are listed, but the two totals below cover just the three still held.
    EXPECT_EQ(list->maryP2POrderList.size(), 8u) << "three held, five repaid";
    EXPECT_EQ(holdings->strMyLiCaiMoney, "6400.00 元") << "what is held, not what was repaid";
    EXPECT_EQ(holdings->strYQSY, "122.71 元") << "the held holdings' earnings still to come";
    ASSERT_TRUE(TLFP2PMineVC::contractAddress(*list->maryP2POrderList[0]));
}
