// The fixed-income page of the finance trade list against a loopback finance service: what each page asks for,
// paging and its failures, the pay countdown of each page, the card states and their taps, the state list handed to
// the container, the one request object and the countdown ending with the list.

#include "tests/finance/TradeListFixture.h"

#include "src/finance/fixedincome/TLFGuShouJiaoYiDanRequest.h"
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanVC.h"
#include "src/finance/fixedincome/TLFGuShouOrderDetailVC.h"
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

// The base fixture is told what is special to this page: its class, its request type and the texts
// and numbers of a sample trade. In these tests pull() with 1 asks for the next page and with 0
// for the first one again.
class FixedIncomeTradeListTest : public TradeListFixture<TLFGuShouJiaoYiDanVC, FinanceTradeCell> {
protected:
    FixedIncomeTradeListTest()
        : TradeListFixture(
            { "TLFGuShouJiaoYiDanVC", "setDelegate:", "P300000010", "还款中", "固收理财3期", "GS20260003", "1000.00" })
    {
    }
};

}

TEST_F(FixedIncomeTradeListTest, RequestBodiesFollowLoginFilterAndWaitingMode)
{
    page(Json::array());
    auto screen = open();
    // Kept for the comparison after the logout below, which shows that no second request object is
    // made.
    auto request = screen->reqJiaoYiDan;
    EXPECT_EQ(sentOf("P300000010").back(),
        (Json { { "reqType", "P300000010" }, { "userNo", "" }, { "pageFlag", "Y" }, { "startIndex", "1" },
            { "pageSize", "10" } }));
    logInAsDemo();
    // The choice arrives as the whole state record by selector name; its stat becomes orderStat in
    // the body.
    screen->performSelector("reqGuShouJiaoYiDan:", { Value(Json { { "stat", "B002" }, { "statNm", "还款中" } }) });
    settle();
    EXPECT_EQ(sentOf("P300000010").back().value("orderStat", ""), "B002");
    EXPECT_EQ(sentOf("P300000010").back().value("userNo", ""), "D100000001");

    // The one request object keeps the member's number after a logout; an empty choice sends no state.
    TLFBaseUserInfo::shared()->isLogined = false;
    screen->performSelector("reqGuShouJiaoYiDan:", { Value(Json { { "stat", "" } }) });
    settle();
    EXPECT_EQ(screen->reqJiaoYiDan, request);
    EXPECT_EQ(sentOf("P300000010").back().value("userNo", ""), "D100000001");
    EXPECT_FALSE(sentOf("P300000010").back().contains("orderStat"));
    nav->popViewControllerAnimated(false);

    // In waiting mode the chosen state is remembered in strReqState, but the request still asks
    // for B001.
    auto waiting = open(true);
    waiting->performSelector("reqGuShouJiaoYiDan:", { Value(Json { { "stat", "B002" } }) });
    settle();
    EXPECT_EQ(waiting->strReqState, "B002");
    EXPECT_EQ(sentOf("P300000010").back().value("orderStat", ""), "B001");
}

TEST_F(FixedIncomeTradeListTest, LoadMoreOnlyWhileThePageIsBelowTheCount)
{
    // One page is loaded, so a count of three leaves more to fetch and a count of one leaves none;
    // an empty, negative or unreadable count is taken as no further page.
    struct Case {
        const char* totalPage;
        bool hasMore;
    } cases[] = { { "3", true }, { "1", false }, { "", false }, { "-2", false }, { "abc", false } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.totalPage);
        page(Json::array({ trade("GS1", "B002") }), row.totalPage);
        auto screen = open();
        EXPECT_EQ(screen->sbTableView->pullUpView->hasMore(), row.hasMore);
        nav->popViewControllerAnimated(false);
    }
}

TEST_F(FixedIncomeTradeListTest, AFailedSecondPageIsAskedForAgain)
{
    Json ten = Json::array();
    for (int index = 0; index < 10; ++index)
        ten.push_back(trade("GS" + std::to_string(index), "B002"));
    page(ten, "3");
    auto screen = open();
    {
        std::lock_guard lock(answersLock);
        answers.erase("P300000010");
    }
    pull(*screen, 1);
    settle();
    // A failed page must not move the number on, or page 2 would be skipped at the next pull.
    EXPECT_EQ(screen->intReqCurrentPage, 1u);
    EXPECT_EQ(screen->maryOrderList.size(), 10u);
    EXPECT_FALSE(shows("您还没有相关交易单"));
    page(ten, "3");
    pull(*screen, 1);
    settle();
    auto sent = sentOf("P300000010");
    EXPECT_EQ(sent[sent.size() - 2].value("startIndex", ""), "2");
    EXPECT_EQ(sent.back().value("startIndex", ""), "2");
    EXPECT_EQ(screen->maryOrderList.size(), 20u);
    // Index 15 lies in the second ten, so its trade carries page 2.
    EXPECT_EQ(screen->maryOrderList[15]->intPageNum, 2);
}

TEST_F(FixedIncomeTradeListTest, EachPageCountsDownFromItsOwnReply)
{
    // 65 seconds are 00:01:05; 360125 seconds are 100 hours, 2 minutes and 5 seconds.
    page(Json::array({ trade("GS1", "B001", "65"), trade("GS2", "B001", "360125") }), "2");
    auto screen = open();
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:05");
    // 100 hours and more show as 99, the minutes and seconds as they are.
    EXPECT_EQ(card(*screen, 1)->labRemainTime->text(), "99:02:05");
    Clock::advance(2);
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text(), "00:01:03");

    // With the 2 seconds above, the first page is now 32 seconds old, so GS1 has 33 left while GS3
    // starts afresh at 65. Had the second reply reset a common start, GS1 would be back near
    // 00:01:05.
    Clock::advance(30);
    page(Json::array({ trade("GS3", "B001", "65") }), "2");
    pull(*screen, 1);
    settle();
    ASSERT_EQ(screen->maryOrderList.size(), 3u);
    auto start = card(*screen, 2)->labRemainTime->text();
    // A tick may fall between the reply and this check, so one second less is accepted; the first
    // page's text is compared without its last digit for the same reason.
    EXPECT_TRUE(start == "00:01:05" || start == "00:01:04") << start;
    EXPECT_EQ(card(*screen, 0)->labRemainTime->text().substr(0, 7), "00:00:3");
}

TEST_F(FixedIncomeTradeListTest, CardStatesAndTheirTaps)
{
    auto reserved = trade("GS4", "B002");
    reserved["isYuyueOrder"] = "020";
    page(Json::array({ trade("GS1", "B001", "65"), trade("GS2", "B001", "1"), reserved, trade("GS5", "B001") }));
    auto screen = open();
    auto payable = card(*screen, 0);
    EXPECT_EQ(payable->labOrderState->text(), "待支付");
    EXPECT_EQ(payable->btnOrderOrSee->titleForState(UIControlState::Normal), "立即支付");
    EXPECT_FALSE(payable->imgvClock->isHidden());
    EXPECT_EQ(payable->labOrderNumber->frame().origin.x, 15);
    auto reservedCard = card(*screen, 2);
    // A reserved trade has a 15-point mark; its number moves from 15 to 35 and loses the same 20
    // points of width, so its right edge stays.
    EXPECT_EQ(reservedCard->labOrderNumber->frame().origin.x, 35);
    EXPECT_EQ(reservedCard->labOrderNumber->frame().size.width, payable->labOrderNumber->frame().size.width - 20);
    EXPECT_EQ(reservedCard->labYuYue->frame().size.width, 15);
    EXPECT_EQ(reservedCard->btnOrderOrSee->titleForState(UIControlState::Normal), "查看详情");
    // Without a rest time the trade has failed at once.
    EXPECT_EQ(card(*screen, 3)->labOrderState->text(), "支付失败");

    // GS2 had one second to pay, while GS1 still has about 63; the lapsed card changes without a
    // new reply.
    Clock::advance(2);
    auto late = card(*screen, 1);
    EXPECT_EQ(late->labOrderState->text(), "支付失败");
    EXPECT_TRUE(late->imgvClock->isHidden());
    EXPECT_EQ(late->btnOrderOrSee->titleForState(UIControlState::Normal), "查看详情");

    ScreenStandIns::reset();
    screen->tldReClickGuShouJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 0));
    auto log = ScreenStandIns::log();
    for (auto line : { "TLFYBPOrderMainVC.strOrderNo=GS1", "TLFYBPOrderMainVC.strOrderType=37",
             "TLFYBPOrderMainVC.strOrderAmount=1000.00", "TLFYBPOrderMainVC.strPackageID=GS20260003" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    // Going to the root takes the list away along with the cashier, so the same screen, kept alive
    // by the test's pointer, is pushed again.
    nav->popToRootViewControllerAnimated(false);
    nav->pushViewController(screen, false);
    // A lapsed trade opens its detail instead of the cashier.
    screen->tldReClickGuShouJiaoYiDanCellBtn(NSIndexPath::indexPathForRow(0, 1));
    auto detail = std::dynamic_pointer_cast<TLFGuShouOrderDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderNo, "GS2");
    EXPECT_EQ(detail->strPackageNo, "GS20260003");
    EXPECT_EQ(detail->prop27, "我的途洛:我的金融:我的交易");
}

TEST_F(FixedIncomeTradeListTest, EmptyListAndTheStateListHandedUpOnce)
{
    Json states = Json::array({ { { "stat", "B001" }, { "statNm", "待支付" } } });
    page(Json::array(), "1", states);
    auto screen = open();
    EXPECT_TRUE(shows("您还没有相关交易单"));
    // The container is told once, with index 2; the later reply brings the same states and must
    // not tell it again.
    EXPECT_EQ(container->indexes, std::vector<long> { 2 });
    EXPECT_EQ(screen->valueForKey("maryOrderState").jsonOr(Json()), states);
    page(Json::array({ trade("GS1", "B002") }), "1", states);
    pull(*screen, 0);
    settle();
    EXPECT_FALSE(shows("您还没有相关交易单"));
    EXPECT_EQ(container->indexes, std::vector<long> { 2 });
}

TEST_F(FixedIncomeTradeListTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    page(Json::array({ trade("GS1", "B002") }), "3");
    auto screen = open();
    // The second page is delayed, so both pulls happen while it is on its way.
    page(Json::array({ trade("GS9", "B002") }), "3", Json::array(), serverNow(), 300);
    pull(*screen, 1);
    pull(*screen, 1);
    EXPECT_FALSE(screen->sbTableView->pullUpView->isLoading()) << "the footer stops";
    TestSupport::runUntil([&] { return screen->maryOrderList.size() == 2; }, 2);
    settle();
    // Had the ignored pull raised the page number, this one would ask for page 4.
    pull(*screen, 1);
    TestSupport::runUntil([&] { return screen->maryOrderList.size() == 3; }, 2);
    settle();
    auto sent = sentOf("P300000010");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].value("startIndex", ""), "2");
    EXPECT_EQ(sent[2].value("startIndex", ""), "3");
    EXPECT_EQ(screen->maryOrderList.size(), 3u);
}

TEST_F(FixedIncomeTradeListTest, TheCountdownEndsWithTheList)
{
    page(Json::array({ trade("GS1", "B001", "65") }));
    auto screen = open();
    // Weak, so that the test does not keep the timer alive.
    WeakRef<NSTimer> tick = screen->timerTrades->timer();
    ASSERT_TRUE(tick.lock() && tick.lock()->isValid());
    // The container's leaving stops it by name; a pull-down starts it again.
    screen->performSelector("closeGuShouTimer", {});
    EXPECT_FALSE(screen->timerTrades->isStart());
    pull(*screen, 0);
    settle();
    tick = screen->timerTrades->timer();
    ASSERT_TRUE(tick.lock() && tick.lock()->isValid());
    WeakRef<TLFGuShouJiaoYiDanVC> weakScreen = screen;
    nav->popViewControllerAnimated(false);
    // The test's own pointer must go as well, or the list could not expire.
    screen.reset();
    settle();
    EXPECT_TRUE(weakScreen.expired());
    auto timer = tick.lock();
    // A timer that is gone and one that is invalid both pass; a valid one would go on firing after
    // its list has gone.
    EXPECT_TRUE(!timer || !timer->isValid());
}
