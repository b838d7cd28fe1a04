// The user's gifts against the loopback back end: the tab it opens on, the sent list's pages, countdowns, pay and
// reload after a cancellation or a payment, and the received list's confirmation.
#include "src/promotions/gifts/TLFGiftOrderVC.h"
#include "src/promotions/gifts/TLFGiftReceiveVC.h"
#include "src/promotions/gifts/TLFGiftSendVC.h"

#include "tests/promotions/gifts/GiftScreens.h"

#include "src/account/TLFUserInfo.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/promotions/gifts/TLDSLWDingDanXiangQing.h"
#include "src/promotions/gifts/TLFGiftReceiveModel.h"
#include "src/promotions/gifts/TLFGiftSendModel.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCategaryBar.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

namespace {

constexpr const char* giftSentPath = "/mobile/profile/sendgift/sendGiftOrderList.jsp";
constexpr const char* giftReceivedPath = "/mobile/profile/sendgift/receiveGiftOrderList.jsp";
constexpr const char* giftConfirmPath = "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp";

Json giftSentRecord(int number, const Json& changes = Json::object())
{
    Json gift { { "orderId", "GS" + std::to_string(number) }, { "orderShipid", "SG" + std::to_string(number) },
        { "orderState", "待领取" }, { "totalAmount", "1" }, { "isShowPayButton", "N" },
        { "isShowShipHistoryButton", "N" }, { "orderAmount", "509.00" }, { "submitTime", "2026-01-01 08:00:00" },
        { "duration", "30" }, { "productInfos", Json::array({ { { "name", "耳机" }, { "imgUrl", "" } } }) } };
    gift.update(changes);
    return gift;
}

Json giftSentPage(int first, int count, const Json& changes = Json::object())
{
    Json gifts = Json::array();
    for (int number = first; number < first + count; ++number)
        gifts.push_back(giftSentRecord(number, changes));
    return { { "isSuccess", "Y" }, { "serverTime", "2026-01-01 08:00:00" }, { "sendGiftList", gifts } };
}

class GiftListsTest : public GiftScreensTest {
protected:
    void SetUp() override
    {
        GiftScreensTest::SetUp();
        TLFUserInfo::shared()->isNeedRefreshSendGiftList = false;
    }

    Ref<TLFGiftSendVC> openSent(const Json& page)
    {
        reply(giftSentPath, page);
        auto list = std::make_shared<TLFGiftSendVC>();
        push(list);
        return list;
    }

    Ref<TLOrderBottomMenu> menu(TLFGiftSendVC& list, long section)
    {
        list.sbTableView->scrollToRowAtIndexPath(
            NSIndexPath::indexPathForRow(0, section), UITableViewScrollPosition::Top, false);
        window->layoutIfNeeded();
        auto cell = dynamicCast<TLFGiftSendCell>(
            list.sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
        return cell ? cell->bottomMenu : nullptr;
    }
};

}

TEST_F(GiftListsTest, TheSentListPagesByTenUntilAShortPage)
{
    auto list = openSent(giftSentPage(1, 10));
    EXPECT_EQ(list->sbTableView->numberOfSections(), 10);
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    reply(giftSentPath, giftSentPage(11, 4));
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    waitForNetwork();
    EXPECT_EQ(list->sbTableView->numberOfSections(), 14);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    EXPECT_EQ(bodiesTo(giftSentPath),
        std::vector<Json>(
            { { { "currentPage", 1 }, { "pageSize", 10 } }, { { "currentPage", 2 }, { "pageSize", 10 } } }));
    EXPECT_EQ(list->modelsSendGifts.at(12)->intPageIndex, 2);

    // A row opens its gift's detail.
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 2));
    UIViewController::finishTransitionsInFlight();
    auto detail = dynamicCast<TLDSLWDingDanXiangQing>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderId, "GS3");
    EXPECT_EQ(detail->strShippingGroupId, "SG3");
    EXPECT_EQ(detail->strDuration, "30");
    EXPECT_EQ(detail->prop27, "我的礼物");
}

TEST_F(GiftListsTest, NineGiftsEndThePagingAndNoneShowTheEmptyView)
{
    struct Case {
        int count;
        bool showsEmpty;
    };
    for (auto test : { Case { 9, false }, Case { 0, true } }) {
        SCOPED_TRACE(test.count);
        auto list = openSent(giftSentPage(1, test.count));
        EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
        EXPECT_EQ(shows("侬晓得伐~感情是需要经营哒！"), test.showsEmpty);
        EXPECT_EQ(list->timer == nullptr, test.showsEmpty);
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(GiftListsTest, APayCountdownShowsBelowTwoHoursAndAnEndedOneDisablesPay)
{
    auto list = openSent({ { "isSuccess", "Y" }, { "serverTime", "2026-01-01 08:00:00" },
        { "sendGiftList",
            Json::array(
                { giftSentRecord(
                      1, { { "isShowPayButton", "Y" }, { "isShowPayExpiryTime", "Y" }, { "payExpiryTime", "7300" } }),
                    giftSentRecord(
                        2, { { "isShowPayButton", "Y" }, { "isShowPayExpiryTime", "Y" }, { "payExpiryTime", "2" } }),
                    giftSentRecord(3, { { "orderId", "" }, { "isShowPayButton", "Y" } }) }) } });
    auto first = menu(*list, 0);
    ASSERT_TRUE(first && first->btnPay.lock());
    EXPECT_TRUE(first->timeLabel->isHidden());
    Clock::advance(101);
    EXPECT_FALSE(first->timeLabel->isHidden());

    auto second = menu(*list, 1);
    ASSERT_TRUE(second);
    auto pay = second->btnPay.lock();
    ASSERT_TRUE(pay);
    EXPECT_TRUE(second->timeLabel->isHidden());
    EXPECT_EQ(pay->alpha(), 0.2);
    EXPECT_FALSE(pay->userInteractionEnabled);
    Clock::advance(1);
    EXPECT_EQ(pay->alpha(), 0.2);
    EXPECT_FALSE(pay->userInteractionEnabled);

    // Pay opens the cashier for the order; a gift without an order id opens nothing.
    first = menu(*list, 0);
    first->btnPay.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    UIViewController::finishTransitionsInFlight();
    auto cashier = dynamicCast<TLFCashierVC>(navigation->topViewController());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->modelCashier->orderId, "GS1");
    EXPECT_EQ(cashier->modelCashier->enumSourceType, 2U);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    waitForNetwork();
    auto third = menu(*list, 2);
    ASSERT_TRUE(third);
    third->btnPay.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(GiftListsTest, TheSentListReloadsOnlyAfterACancellationOrAPayment)
{
    auto list = openSent(giftSentPage(1, 10));
    reply(giftSentPath, giftSentPage(11, 4));
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    waitForNetwork();
    auto other = std::make_shared<SBViewController>();
    push(other);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSentPath).size(), 2U);

    TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
    reply(giftSentPath, giftSentPage(1, 3));
    push(other);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSentPath).back(), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_EQ(list->sbTableView->numberOfSections(), 3);
    EXPECT_FALSE(TLFUserInfo::shared()->isNeedRefreshSendGiftList);

    // A payment opened from the list may pay its gift: back from it, the list shows no gift of before and loads again
    // from its first page.
    TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
    reply(giftSentPath, giftSentPage(1, 2, { { "isShowPayButton", "Y" } }));
    push(other);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    waitForNetwork();
    auto loads = bodiesTo(giftSentPath).size();
    menu(*list, 0)->btnPay.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(dynamicCast<TLFCashierVC>(navigation->topViewController()));
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(list->sbTableView->numberOfSections(), 0);
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSentPath).size(), loads + 1);
    EXPECT_EQ(bodiesTo(giftSentPath).back(), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_EQ(list->sbTableView->numberOfSections(), 2);
}

// A pull down asks for the first page again, whose gifts replace the rows (a gift paid back since reads so); a pull
// down the store does not answer keeps the rows and the paging where they were.
TEST_F(GiftListsTest, TheSentListsPullDownLoadsItsFirstPageAgain)
{
    auto list = openSent(giftSentPage(1, 10));
    reply(giftSentPath, giftSentPage(11, 4));
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    waitForNetwork();
    ASSERT_TRUE(list->sbTableView->pullDownView);
    reply(giftSentPath, giftSentPage(1, 2, { { "orderState", "已退款" } }));
    list->didBeginLoadData(*list->sbTableView->pullDownView);
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSentPath).back(), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
    ASSERT_EQ(list->sbTableView->numberOfSections(), 2);
    EXPECT_EQ(list->modelsSendGifts.at(0)->orderState, "已退款");

    backEnd.route("POST", giftSentPath, FakeReply { .status = 500 });
    list->didBeginLoadData(*list->sbTableView->pullDownView);
    waitForNetwork();
    EXPECT_EQ(list->sbTableView->numberOfSections(), 2) << "a failed refresh keeps what was shown";
    reply(giftSentPath, giftSentPage(11, 1));
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftSentPath).back(), (Json { { "currentPage", 2 }, { "pageSize", 10 } }));
    EXPECT_EQ(list->sbTableView->numberOfSections(), 3);
}

TEST_F(GiftListsTest, AConfirmedReceiptReloadsTheReceivedListFromItsFirstPage)
{
    Json gifts = Json::array({ { { "orderId", "GR1" }, { "orderShipid", "RS1" }, { "isShowConfirmOrderButton", "Y" } },
        { { "orderId", "GR2" }, { "isShowConfirmOrderButton", "Y" } } });
    reply(giftReceivedPath, { { "isSuccess", "Y" }, { "receiveGiftList", gifts } });
    reply(giftConfirmPath, { { "isSuccess", "Y" } });
    auto list = std::make_shared<TLFGiftReceiveVC>();
    push(list);
    EXPECT_EQ(list->sbTableView->numberOfSections(), 2);
    EXPECT_EQ(*list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 195);
    for (long section : { 0L, 1L }) {
        auto cell = dynamicCast<TLFGiftReceiveCell>(
            list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
        ASSERT_TRUE(cell);
        cell->bottomMenu->shouHuoBlock();
        waitForNetwork();
    }
    EXPECT_EQ(bodiesTo(giftConfirmPath),
        std::vector<Json>({ { { "orderId", "GR1" }, { "sgId", "RS1" } }, { { "orderId", "GR2" } } }));
    EXPECT_EQ(bodiesTo(giftReceivedPath).size(), 3U);
    EXPECT_EQ(bodiesTo(giftReceivedPath).back(), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
    EXPECT_EQ(list->sbTableView->numberOfSections(), 2);
    EXPECT_TRUE(shows("已成功确认收货!"));

    reply(giftReceivedPath, { { "isSuccess", "Y" }, { "receiveGiftList", Json::array() } });
    auto empty = std::make_shared<TLFGiftReceiveVC>();
    push(empty);
    EXPECT_TRUE(shows("哇塞，你的礼物盒居然是空的~"));
    EXPECT_FALSE(empty->sbTableView->pullUpView->hasMore());
}

TEST_F(GiftListsTest, TheGiftTypeChoosesTheTabAndTheSentListLoadsWhenFirstShown)
{
    reply(giftReceivedPath, { { "isSuccess", "Y" }, { "receiveGiftList", Json::array() } });
    reply(giftSentPath, giftSentPage(1, 1));
    struct Case {
        unsigned long long giftType;
        long tab;
        size_t sentLoads;
    };
    for (auto test : { Case { 0, 0, 0 }, Case { 1, 1, 1 }, Case { 2, 0, 0 } }) {
        SCOPED_TRACE(test.giftType);
        backEnd.clearRequests();
        auto gifts = std::make_shared<TLFGiftOrderVC>();
        gifts->setValueForKey("giftType", Value(static_cast<long long>(test.giftType)));
        push(gifts);
        Clock::advance(1);
        waitForNetwork();
        EXPECT_EQ(gifts->scrollBar->categaryBar()->intIndex, test.tab);
        EXPECT_EQ(bodiesTo(giftSentPath).size(), test.sentLoads);
        EXPECT_EQ(bodiesTo(giftReceivedPath).size(), 1U);
        EXPECT_TRUE(shows("我的礼物"));
        // The sent list loads once its page is first shown.
        gifts->scrollBar->automaticScroll(1);
        Clock::advance(1);
        waitForNetwork();
        EXPECT_EQ(bodiesTo(giftSentPath).size(), 1U);
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}
