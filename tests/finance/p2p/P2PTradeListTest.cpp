// The P2P page of the finance trade list against a loopback finance service: what each page asks for, paging and
// its failures, the pay countdown of each page, the card states, the state list handed to the container, and the
// roads to the cashier and the order detail.

#include "tests/finance/TradeListFixture.h"

#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"
#include "src/finance/p2p/TLFP2POrderDetailVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

namespace {

// Binds the shared trade list fixture to the P2P screen and its card. The helpers used below, such
// as page, open, pull and card, are inherited, and P200000010 is the request type whose sent
// bodies the tests look up.
class P2PTradeListTest : public TradeListFixture<TLFP2PJiaoYiDanVC, TLFP2PJiaoYiDanCell> {
protected:
    P2PTradeListTest()
        : TradeListFixture(
            { "TLFP2PJiaoYiDanVC", "setDelegate:", "P200000010", "已支付", "聚金盒3期", "P2P20260003", "1000.00" })
    {
    }
};

}

TEST_F(P2PTradeListTest, RequestBodiesFollowLoginFilterAndWaitingMode)
{
    // The answer has to be in place before open, because opening the screen already sends the
    // first request.
    page(Json::array());
    auto screen = open();
    auto sent = sentOf("P200000010");
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so this also proves that orderStat is left out, not sent empty,
    // while no filter is chosen.
    EXPECT_EQ(sent[0],
        (Json { { "reqType", "P200000010" }, { "userNo", "" }, { "pageFlag", "Y" }, { "startIndex", "1" },
            { "pageSize", "10" } }));
    // The login happens after the screen was opened. The next request must carry the new number,
    // so userNo has to be read when a request is built.
    logInAsDemo();
    screen->performSelector("reqP2PJiaoYiDan:", { Value(Json { { "stat", "B002" }, { "statNm", "已支付" } }) });
    settle();
    EXPECT_EQ(sentOf("P200000010").back().value("orderStat", ""), "B002");
    EXPECT_EQ(sentOf("P200000010").back().value("userNo", ""), "D100000001");
    nav->popViewControllerAnimated(false);

    auto waiting = open(true);
    // In waiting mode the filter handed in is B002, but the request still asks for B001: the mode
    // wins over the filter.
    waiting->performSelector("reqP2PJiaoYiDan:", { Value(Json { { "stat", "B002" } }) });
    settle();
    EXPECT_EQ(sentOf("P200000010").back().value("orderStat", ""), "B001");
}

TEST_F(P2PTradeListTest, PagingAndAFailedPullUp)
{
    // Ten trades fill one page, matching the pageSize of 10 the screen sends, and the reply
    // announces three pages.
    Json ten = Json::array();
    for (int index = 0; index < 10; ++index)
        ten.push_back(trade("JR" + std::to_string(index), "B002"));
    page(ten, "3");
    auto screen = open();
    EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
    pull(*screen, 1);
    settle();
    EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
    EXPECT_EQ(screen->maryOrderList.size(), 20u);
    // Rows 0 to 9 belong to page 1 and rows 10 to 19 to page 2, so row 15 must remember page 2.
    EXPECT_EQ(screen->maryOrderList[15]->intPageNum, 2);

    // The service answers a type it does not know with a failure.
    {
        std::lock_guard lock(answersLock);
        answers.erase("P200000010");
    }
    pull(*screen, 1);
    settle();
    // The page number moves on success alone. Had the failed load raised it to 3, the next pull
    // would ask for page 4 and ten trades would be skipped.
    EXPECT_EQ(screen->intReqCurrentPage, 2u);
    EXPECT_EQ(screen->maryOrderList.size(), 20u);
    page(ten, "3");
    pull(*screen, 1);
    settle();
    auto sent = sentOf("P200000010");
    // The last two requests are the failed load and its repeat, and both ask for page 3.
    EXPECT_EQ(sent[sent.size() - 2].value("startIndex", ""), "3");
    EXPECT_EQ(sent.back().value("startIndex", ""), "3");
    EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
    EXPECT_EQ(screen->maryOrderList.size(), 30u);
}

TEST_F(P2PTradeListTest, EachPageCountsDownFromItsOwnReply)
{
    // 65 seconds read as 00:01:05. 360000 seconds are 100 hours, which no longer fit two digits,
    // so the hours stop at 99.
    page(Json::array({ trade("JR1", "B001", "65"), trade("JR2", "B001", "360000") }), "2");
    auto screen = open();
    ASSERT_EQ(screen->maryOrderList.size(), 2u);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:05");
    EXPECT_EQ(card(*screen, 1)->labRemainTime->text().substr(0, 3), "99:");
    Clock::advance(2);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:03");

    // Page 2 comes 30 seconds later, its server time unreadable: it counts from its arrival.
    Clock::advance(30);
    // By now 32 seconds have passed since page 1. Counting from the first reply would show
    // 00:00:33 on the new card instead of about 00:01:05.
    page(Json::array({ trade("JR3", "B001", "65") }), "2", Json::array(), "not a time");
    pull(*screen, 1);
    settle();
    ASSERT_EQ(screen->maryOrderList.size(), 3u);
    auto start = card(*screen, 2)->labRemainTime->text();
    // Two readings are accepted because the count starts at the arrival, which may fall on either
    // side of a whole second. The later check allows the same spread, three seconds on.
    EXPECT_TRUE(start == "00:01:05" || start == "00:01:04") << start;
    Clock::advance(3);
    auto later = card(*screen, 2)->labRemainTime->text();
    EXPECT_TRUE(later == "00:01:02" || later == "00:01:01") << later;
}

TEST_F(P2PTradeListTest, CardStatesAndTheirTaps)
{
    auto booked = trade("JR4", "B002");
    booked["isYuyueOrder"] = "020";
    // JR1 and JR2 have the same order state and differ in time left alone. JR2 has one second, so
    // the two second advance below runs it out while JR1 keeps 63.
    page(Json::array({ trade("JR1", "B001", "65"), trade("JR2", "B001", "1"), booked }));
    auto screen = open();
    ASSERT_EQ(screen->maryOrderList.size(), 3u);
    auto unpaid = card(*screen, 0);
    EXPECT_EQ(unpaid->labOrderState->text(), "待支付");
    EXPECT_EQ(unpaid->btnOrderOrSee->titleForState(UIControlState::Normal), "立即支付");
    EXPECT_FALSE(unpaid->imgvClock->isHidden());
    EXPECT_EQ(unpaid->labOrderNumber->text(), "交易号:JR1");
    EXPECT_EQ(unpaid->labOrderNumber->frame().origin.x, 15);
    auto bookedCard = card(*screen, 2);
    // The booked mark is 15 wide and pushes the order number from x 15 to 35; the card without a
    // mark keeps it at 15.
    EXPECT_EQ(bookedCard->labOrderNumber->frame().origin.x, 35);
    EXPECT_EQ(bookedCard->labYuYue->frame().size.width, 15);
    EXPECT_EQ(bookedCard->btnOrderOrSee->titleForState(UIControlState::Normal), "查看详情");

    Clock::advance(2);
    // The record still says B001 and no new reply has come: the expired countdown by itself turns
    // the card into a failed payment, without clock picture or time, and with the detail button.
    auto late = card(*screen, 1);
    EXPECT_EQ(late->labOrderState->text(), "支付失败");
    EXPECT_EQ(late->labRemainTime->text(), "");
    EXPECT_TRUE(late->imgvClock->isHidden());
    EXPECT_EQ(late->btnOrderOrSee->titleForState(UIControlState::Normal), "查看详情");

    // Pay on a card with time left goes to the cashier; on a card whose time is up, to the detail.
    ScreenStandIns::reset();
    screen->tldReClickP2PJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 0));
    auto log = ScreenStandIns::log();
    // Each line is searched for on its own, so further entries or another order in the log do not
    // matter.
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=JR1", "TLFYBPOrderMainVC.strOrderType=31",
             "TLFYBPOrderMainVC.strOrderAmount=1000.00", "TLFYBPOrderMainVC.strPackageID=P2P20260003" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    // Clears whatever the first tap pushed and puts the list back on top, so the top screen read
    // below is the one opened by the second tap.
    nav->popToRootViewControllerAnimated(false);
    nav->pushViewController(screen, false);
    screen->tldReClickP2PJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 1));
    auto detail = std::dynamic_pointer_cast<TLFP2POrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderNo, "JR2");
    EXPECT_EQ(detail->strPackageNo, "P2P20260003");
    EXPECT_EQ(detail->prop27, "我的途洛:我的金融:我的交易");
}

TEST_F(P2PTradeListTest, EmptyListAndTheStateListHandedUpOnce)
{
    Json states = Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } });
    page(Json::array(), "1", states);
    auto screen = open();
    EXPECT_TRUE(shows("您还没有相关交易单"));
    // The container is told once, with index 1. The same expectation after the second reply shows
    // that no further call was made.
    EXPECT_EQ(container->indexes, std::vector<long> { 1 });
    EXPECT_EQ(screen->valueForKey("maryOrderState").jsonOr(Json()), states);
    // The second reply brings a trade but an empty state list. It must neither replace the stored
    // states nor notify the container again.
    page(Json::array({ trade("JR1", "B002") }), "1", Json::array());
    pull(*screen, 0);
    settle();
    EXPECT_FALSE(shows("您还没有相关交易单"));
    EXPECT_EQ(container->indexes, std::vector<long> { 1 });
    EXPECT_EQ(screen->maryOrderState, states);
}

TEST_F(P2PTradeListTest, PullDownCancelsTheLoadInFlight)
{
    page(Json::array({ trade("JR1", "B002") }), "3");
    auto screen = open();
    // JR9 is prepared for page 2, whose load must still be running when the pull-down starts. JR5
    // then takes its place as the answer to the refresh.
    page(Json::array({ trade("JR9", "B002") }), "3", Json::array(), serverNow(), 400);
    pull(*screen, 1);
    page(Json::array({ trade("JR5", "B002") }), "3");
    pull(*screen, 0);
    // Waits until the network is quiet, so a late JR9 would have had its chance to be added.
    // Checking earlier could pass without proving the cancellation.
    TestSupport::settleNetwork();
    settle();
    ASSERT_EQ(screen->maryOrderList.size(), 1u);
    EXPECT_EQ(screen->maryOrderList[0]->orderNo, "JR5");
    // The cancelled page 2 must not count either, or the next pull-up would skip a page.
    EXPECT_EQ(screen->intReqCurrentPage, 1u);
}
