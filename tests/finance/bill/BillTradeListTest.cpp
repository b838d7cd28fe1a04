// The bill page of the finance trade list against a loopback finance service, where it differs from fixed income:
// the request's keys and user number, only the latest load answered, the server time inside the reply, the cashier
// without an amount, the bill detail, tab 0 told to the container, paging counts and the countdown ending with the
// list.

#include "tests/finance/TradeListFixture.h"

#include "src/finance/bill/TLFPJJiaoYiDanRequest.h"
#include "src/finance/bill/TLFPJJiaoYiDanVC.h"
#include "src/finance/bill/TLFPJOrderDetailVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

namespace {

class BillTradeListTest : public TradeListFixture<TLFPJJiaoYiDanVC, FinanceTradeCell> {
protected:
    BillTradeListTest()
        : TradeListFixture({ "TLFPJJiaoYiDanVC", "setDelegate:", "P100000012", "已到期", "票据理财8期", "PJ20260008",
            "2000.00", true })
    {
    }
};

}

TEST_F(BillTradeListTest, EachLoadIsANewRequestForWhoeverIsLoggedInNow)
{
    logInAsDemo();
    page(Json::array());
    auto screen = open();
    // The whole body is compared, so an extra key fails too: an unfiltered load carries no
    // orderStat, while the filtered one further down does.
    EXPECT_EQ(sentOf("P100000012").back(),
        (Json { { "systemNo", "0002" }, { "reqType", "P100000012" }, { "userNo", "D100000001" }, { "pageFlag", "Y" },
            { "startIndex", "1" }, { "pageSize", "10" }, { "version", "3.0" } }));
    // Holding the first request keeps its address in use, so the comparison below cannot be fooled
    // by a new object placed where the old one was.
    auto first = screen->reqJiaoYiDan;
    // Just the login flag changes between the two loads, so the empty userNo expected next shows
    // that the flag is read again for the second request.
    TLFBaseUserInfo::shared()->isLogined = false;
    screen->performSelector("reqPJJiaoYiDan:", { Value(Json { { "stat", "B003" }, { "statNm", "已到期" } }) });
    settle();
    EXPECT_NE(screen->reqJiaoYiDan, first);
    EXPECT_EQ(sentOf("P100000012").back().value("userNo", "?"), "");
    EXPECT_EQ(sentOf("P100000012").back().value("orderStat", ""), "B003");
}

TEST_F(BillTradeListTest, FilteringTwiceShowsOnlyTheSecondReply)
{
    page(Json::array({ trade("PJ1", "B002") }));
    auto screen = open();
    page(Json::array({ trade("PJ-first", "B002") }), "1", Json::array(), serverNow(), 300);
    screen->performSelector("reqPJJiaoYiDan:", { Value(Json { { "stat", "B002" } }) });
    page(Json::array({ trade("PJ-second", "B003") }));
    screen->performSelector("reqPJJiaoYiDan:", { Value(Json { { "stat", "B003" } }) });
    TestSupport::settleNetwork();
    settle();
    // Asserted, not expected, because the next line indexes the list. A size of 1 also shows that
    // the two replies were not joined into one list of two rows.
    ASSERT_EQ(screen->maryOrderList.size(), 1u);
    EXPECT_EQ(screen->maryOrderList[0]->orderNo, "PJ-second");
}

TEST_F(BillTradeListTest, CountsDownFromTheServerTimeInsideTheReply)
{
    // 65 seconds of rest time are 1 minute and 5 seconds, "00:01:05"; two seconds later 63 are
    // left, "00:01:03".
    page(Json::array({ trade("PJ1", "B001", "65") }));
    auto screen = open();
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:05");
    Clock::advance(2);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:03");

    // Only an outer server time: the trade keeps its rest time without counting down.
    answer("P100000012", { { "orderList", Json::array({ trade("PJ1", "B001", "65") }) }, { "totalPage", "1" } },
        { { "serverTime", serverNow() } });
    screen->didBeginLoadData(*screen->sbTableView->pullDownView);
    settle();
    Clock::advance(3);
    // A running countdown would show "00:01:02" after these three seconds.
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:05");
}

TEST_F(BillTradeListTest, APayableTradeGoesToTheCashierWithoutAnAmountAndAnyOtherToTheBillDetail)
{
    page(Json::array({ trade("PJ1", "B001", "65"), trade("PJ2", "B002") }), "1",
        Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } }));
    auto screen = open();
    EXPECT_EQ(container->indexes, std::vector<long> { 0 });
    // Clears what opening the page logged, so the lines searched below come from the tap alone.
    ScreenStandIns::reset();
    card(*screen, 0)->btnOrderOrSee->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto log = ScreenStandIns::log();
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=PJ1", "TLFYBPOrderMainVC.strOrderType=26",
             "TLFYBPOrderMainVC.strPackageID=PJ20260008", "TLFYBPOrderMainVC.prop27=我的途洛:我的金融:我的交易" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    // Matches the property name as a prefix, so handing over an amount fails whatever its value,
    // an empty one included.
    for (auto& line : log)
        EXPECT_FALSE(line.starts_with("TLFYBPOrderMainVC.strOrderAmount")) << line;

    // The same screen object goes back on the stack with its loaded trades, so row 1 is still PJ2,
    // the trade in state "B002".
    nav->popToRootViewControllerAnimated(false);
    nav->pushViewController(screen, false);
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    auto detail = std::dynamic_pointer_cast<TLFPJOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderNo, "PJ2");
    EXPECT_EQ(detail->strPackageNo, "PJ20260008");
    EXPECT_EQ(detail->prop27, "我的途洛:我的金融:我的交易");
}

TEST_F(BillTradeListTest, LoadMoreOnlyWhileThePageIsBelowTheCount)
{
    // Page 1 is loaded: a count of "2" leaves a page to fetch, "1" is already reached, and an
    // empty or negative count promises none.
    for (auto [totalPage, hasMore] : { std::pair { "2", true }, { "1", false }, { "", false }, { "-3", false } }) {
        SCOPED_TRACE(totalPage);
        page(Json::array({ trade("PJ1", "B002") }), totalPage);
        auto screen = open();
        EXPECT_EQ(screen->sbTableView->pullUpView->hasMore(), hasMore);
        nav->popViewControllerAnimated(false);
    }
}

TEST_F(BillTradeListTest, TheCountdownEndsWithTheList)
{
    page(Json::array({ trade("PJ1", "B001", "65") }));
    auto screen = open();
    // Stopping the countdown is not final: the reload below has to start a timer again, and that
    // second timer is the one watched.
    screen->performSelector("closePJTimer", {});
    EXPECT_FALSE(screen->timerTrades->isStart());
    screen->didBeginLoadData(*screen->sbTableView->pullDownView);
    settle();
    // Timer and screen are watched through weak references, because a strong one held here would
    // keep them alive and defeat the checks at the end.
    WeakRef<NSTimer> tick = screen->timerTrades->timer();
    ASSERT_TRUE(tick.lock() && tick.lock()->isValid());
    WeakRef<TLFPJJiaoYiDanVC> weakScreen = screen;
    nav->popViewControllerAnimated(false);
    screen.reset();
    settle();
    EXPECT_TRUE(weakScreen.expired());
    // Locked once, so the timer cannot vanish between the two halves of the condition. Either
    // outcome passes: the timer is gone, or it still exists but no longer fires.
    auto timer = tick.lock();
    EXPECT_TRUE(!timer || !timer->isValid());
}
