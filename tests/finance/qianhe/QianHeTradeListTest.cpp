// The QianHe page of the finance trade list against a loopback finance service: what each page asks for, paging
// and its failures, the countdown of each page and when it stops, the state list handed to the container, and the
// roads to the cashier and the order detail.

#include "tests/finance/TradeListFixture.h"

#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"
#include "src/finance/qianhe/TLFQHJiaoYiDanListVC.h"
#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImageView.h"

namespace {

class QianHeTradeList : public TradeListFixture<TLFQHJiaoYiDanListVC, TLCQHJiaoYiDanListCell> {
protected:
    QianHeTradeList()
        : TradeListFixture({ "TLFQHJiaoYiDanListVC", "setDelegete:", "P500000001", "已支付", "千合·纯棉休闲T恤",
            "纯棉休闲T恤", "990.00" })
    {
    }
    void SetUp() override
    {
        TradeListFixture::SetUp();
        ScreenStandIns::replaceScreen("TLFQHOrderDetailVC", { "strProOrderID", "prop27" });
        ScreenStandIns::reset();
    }
};

}

TEST_F(QianHeTradeList, BodiesFollowLoginFilterAndWaitingMode)
{
    page(Json::array());
    auto screen = open();
    auto sent = sentOf("P500000001");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
        (Json { { "systemNo", "0002" }, { "reqType", "P500000001" }, { "userNo", "" }, { "pageFlag", "Y" },
            { "startIndex", "1" }, { "pageSize", "10" }, { "version", "0.1" } }));
    EXPECT_TRUE(shows("您还没有相关交易单"));
    logInAsDemo();
    screen->performSelector("reqQianHeJiaoYiDan:", { Value(Json { { "stat", "B002" }, { "statNm", "已支付" } }) });
    settle();
    EXPECT_EQ(sentOf("P500000001").back().value("orderStat", ""), "B002");
    EXPECT_EQ(sentOf("P500000001").back().value("userNo", ""), "D100000001");
    nav->popViewControllerAnimated(false);

    auto waiting = open(true);
    waiting->performSelector("reqQianHeJiaoYiDan:", { Value(Json { { "stat", "B002" } }) });
    settle();
    EXPECT_EQ(sentOf("P500000001").back().value("orderStat", ""), "B001");
}

// A trade awaiting payment without an order number opens no cashier for "", as the other families' lists refuse it.
TEST_F(QianHeTradeList, ATradeWithoutANumberOpensNoCashier)
{
    page(Json::array({ trade("", "B001", "65") }), "1");
    auto screen = open();
    ASSERT_EQ(screen->maryOrderList.size(), 1u);
    ScreenStandIns::reset();
    screen->tldReClickQianHeJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 0));
    settle();
    EXPECT_TRUE(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFYBPOrderMainVC").empty());
}

TEST_F(QianHeTradeList, CountdownsEndInAFailedPaymentAndTheButtonsGoToTheCashierOrTheDetail)
{
    page(Json::array({ trade("QH1", "B001", "65"), trade("QH2", "B001", "1"), trade("QH3", "B002") }), "1",
        Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } }));
    auto screen = open();
    ASSERT_EQ(screen->maryOrderList.size(), 3u);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:05");
    EXPECT_EQ(card(*screen, 0)->btnOrderOrSee->currentTitle(), "立即支付");
    Clock::advance(2);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:03");
    auto late = card(*screen, 1);
    EXPECT_EQ(late->labOrderState->text(), "支付失败");
    EXPECT_TRUE(late->imgvClock->isHidden());
    EXPECT_EQ(late->btnOrderOrSee->currentTitle(), "查看详情");

    ScreenStandIns::reset();
    screen->tldReClickQianHeJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFYBPOrderMainVC."),
        (std::vector<std::string> { "TLFYBPOrderMainVC.strOrderNo=QH1", "TLFYBPOrderMainVC.strOrderType=38",
            "TLFYBPOrderMainVC.strPackageID=纯棉休闲T恤", "TLFYBPOrderMainVC.prop27=我的途洛:我的金融:我的交易" }));
    nav->popToViewController(screen, false);
    ScreenStandIns::reset();
    screen->tldReClickQianHeJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFQHOrderDetailVC."),
        (std::vector<std::string> {
            "TLFQHOrderDetailVC.strProOrderID=QH2", "TLFQHOrderDetailVC.prop27=我的途洛:我的金融:我的交易" }));

    // The states reach the container once, with index 3.
    pull(*screen, 0);
    settle();
    EXPECT_EQ(container->indexes, (std::vector<long> { 3 }));
    EXPECT_EQ(screen->valueForKey("maryOrderState").jsonOr(Json()),
        (Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } })));
}

TEST_F(QianHeTradeList, PagingStepsBackAfterAFailedPullUp)
{
    Json ten = Json::array();
    for (int index = 0; index < 10; ++index)
        ten.push_back(trade("QH" + std::to_string(index), "B002"));
    page(ten, "3");
    auto screen = open();
    pull(*screen, 1);
    settle();
    EXPECT_EQ(screen->maryOrderList.size(), 20u);
    EXPECT_EQ(screen->maryOrderList[15]->intPageNum, 2);
    {
        std::lock_guard lock(answersLock);
        answers.erase("P500000001");
    }
    pull(*screen, 1);
    settle();
    EXPECT_EQ(screen->intReqCurrentPage, 2u);
    page(ten, "3");
    pull(*screen, 1);
    settle();
    EXPECT_EQ(sentOf("P500000001").back().value("startIndex", ""), "3");
    EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
}

TEST_F(QianHeTradeList, TheCountdownStopsOnCloseAndWhenTheListGoesAway)
{
    page(Json::array({ trade("QH1", "B001", "65") }));
    auto screen = open();
    ASSERT_TRUE(screen->timerTrades->isStart());
    screen->performSelector("closeQianHeTimer", {});
    EXPECT_FALSE(screen->timerTrades->isStart());

    auto kept = open();
    WeakRef<TLCTimer> timer = kept->timerTrades;
    ASSERT_TRUE(timer.lock()->isStart());
    nav->popViewControllerAnimated(false);
    kept.reset();
    settle();
    EXPECT_FALSE(timer.lock() && timer.lock()->isStart());

    // Taken off a container while the container stays.
    auto parent = std::make_shared<SBViewController>();
    auto child
        = std::dynamic_pointer_cast<TLFQHJiaoYiDanListVC>(ClassRegistry::shared().create("TLFQHJiaoYiDanListVC"));
    child->fltControllerH = 400;
    parent->addChildViewController(child);
    parent->view()->addSubview(child->view());
    show(parent);
    settle();
    ASSERT_TRUE(child->timerTrades && child->timerTrades->isStart());
    child->willMoveToParentViewController(nullptr);
    child->removeFromParentViewController();
    EXPECT_FALSE(child->timerTrades->isStart());
}
