// The air-ticket order detail: its sections, rows and bars by order state, the title of one way and return, the
// cancel without a question, paying through the price check and a new order's number, the rules of the card shown,
// the change hotline and the voucher's delivery kinds.

#include "tests/airtickets/AirTestSupport.h"

#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/orders/TLFJPOrderDetailCardCell.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailVC.h"
#include "src/airtickets/orders/TLFJPTuiGaIQianView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <gtest/gtest.h>

namespace {

// One leg of the trip as the back end sends it. Only four things vary: the two cities, the number
// of child tickets, which changes the height of the price row, and the change rule, which tells
// the legs apart when the rules are shown.
Json detailFlight(const char* from, const char* to, int children, const char* change)
{
    return { { "cfrq", "2024-03-10" }, { "ddrq", "2024-03-10" }, { "c", "Y" }, { "zc", "Y" },
        { "cku",
            { { "cfcsm", from }, { "ddcsm", to }, { "hkgsm", "东方航空" }, { "hbh", "MU5101" }, { "qfjcm", "首都机场" },
                { "qfhzl", "T3" }, { "qfsj", "07:30" }, { "ddjcm", "虹桥机场" }, { "ddhzl", "T2" }, { "ddsj", "09:45" },
                { "xcls", "2h15m" } } },
        { "fareCalc", { { "adTkCnt", 1 }, { "adFareTulo", 700 }, { "chdTkCnt", children }, { "total", 750 } } },
        { "tgqgz", { { "ggtj", change }, { "tptj", "收取20%" }, { "qztj", "不可签转" } } } };
}

Json detailOrder(int state, bool isReturn)
{
    // The legs differ on purpose. The outbound one has a child ticket and a free change, the
    // return one no child and a paid change, so a test can tell which leg the screen took its data
    // from.
    Json tickets = Json::array({ detailFlight("北京", "上海", 1, "去程免费更改") });
    if (isReturn)
        tickets.push_back(detailFlight("上海", "北京", 0, "返程收费更改"));
    // The total comes as text and the coupon as a number. The tests expect both with two decimals,
    // so "1234.5" has to show as ￥1234.50.
    return { { "orderFrom", 2 }, { "orderId", "JP00000004" }, { "travelType", isReturn ? 2 : 1 },
        { "orderStatus", state }, { "payTotal", "1234.5" }, { "couponTotal", 30 },
        { "itinerary",
            { { "deliver", 3 }, { "name", "张三" }, { "phone", "13900000000" }, { "detail", "北京朝阳区建国路1号" } } },
        { "passengers",
            Json::array({ { { "certName", "张三" }, { "certType", 1 }, { "certNum", "110101199001011234" },
                { "tickets", Json::array({ "781-1234567890" }) } } }) },
        { "tickets", tickets } };
}

}

// Runs the real detail screen against a local back end. The replies are held in order and
// cancelReply, which a test changes between requests to play a change of state on the server.
class AirOrderDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of these steps matters: the base URL is known only once the back end has
        // started, and the window that takes the navigation controller comes from member.setUp.
        TestSupport::setUpSandbox("AirOrderDetailTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // The order and the cancel reply are read when a request arrives, not when the route is
        // set, so a test can change them at any time. A path not named here gets a plain success
        // without data.
        backEnd.routeOthers([this](const RecordedRequest& request) {
            Json reply { { "isSuccess", "Y" } };
            if (request.path == "/travel_api/orders/detail")
                reply["data"] = order.get();
            else if (request.path == "/travel_api/orders/cancel")
                reply = cancelReply.get();
            else if (request.path == "/travel_api/orders/valid")
                reply["data"] = { { "ddyj", 1234.5 }, { "ddxj", 1300 } };
            else if (request.path == "/travel_api/orders/reOrder")
                reply["data"] = { { "tuloOrderId", "JP00000009" } };
            return FakeReply { .body = reply.dump() };
        });
        // The payment confirmation is replaced by a recorder of these two selectors, so paying
        // ends in a log entry instead of a second screen with requests of its own.
        ScreenStandIns::replaceScreen("TLFJPOrderSuccessVC", {}, { "initWithFromePay:", "setOrderID:" });
        ScreenStandIns::reset();
        Clock::useManual(1709000000);
        member.setUp();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        member.window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Transitions are finished before the window goes away, and the network settles before the
        // back end stops, so that no request from this test runs on into the next.
        ScreenStandIns::restoreReplaced();
        UIViewController::finishTransitionsInFlight();
        member.tearDown();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        TestSupport::settleNetwork();
        backEnd.stop();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
    }

    // Opened as the order list opens it: by class name with the order number.
    Ref<TLFJPOrderDetailVC> open()
    {
        auto made = std::dynamic_pointer_cast<TLFJPOrderDetailVC>(ClassRegistry::shared().create("TLFJPOrderDetailVC"));
        EXPECT_TRUE(made);
        // The number is set before the push, because the first request for the detail already has
        // to carry it.
        made->performSelector("setTuloOrderId:", { Value(Json("JP00000004")) });
        navigation->pushViewController(made, false);
        settle();
        return made;
    }

    void settle() { AirTestSupport::settle(); }

    std::vector<Json> sentTo(const std::string& path) { return AirTestSupport::sentTo(backEnd, path); }

    // Asks the screen as the table's delegate instead of measuring a cell, so rows scrolled out of
    // view can be checked too. The result is dereferenced at once, so the screen must answer for
    // the row asked.
    double height(TLFJPOrderDetailVC& screen, long section, long row)
    {
        return *screen.tableViewHeightForRowAtIndexPath(
            *screen.sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // Looks through the whole window, not just the screen's view, so sheets and messages laid over
    // the screen are found. The text must match in full; a part of a longer text does not count.
    bool shows(const std::string& text)
    {
        auto texts = UIDriver::visibleTexts(member.window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    FakeBackEnd backEnd;
    AirTestSupport::LoggedInWindow member;
    Ref<SBNavigationController> navigation;
    ServerShared<Json> order = detailOrder(1, true);
    ServerShared<Json> cancelReply = Json { { "isSuccess", "Y" } };
};

TEST_F(AirOrderDetailTest, SectionsRowsAndBarsFollowTheOrderState)
{
    // Only state 1 can be paid, and its bottom bar takes 54 points from the table: 568 - 64 - 54 =
    // 450 against 504. State 3 has a fifth section, which holds the rules and the hotline. State 7
    // has no text and its passenger row has no height.
    struct Case {
        int state;
        long sections;
        bool isPayable;
        double tableHeight;
        const char* stateText;
        double passengerRow;
    } cases[] = { { 1, 4, true, 568 - 64 - 54, "未付款", 110 }, { 3, 5, false, 568 - 64, "已出票", 160 },
        { 6, 4, false, 568 - 64, "订单完成", 160 }, { 7, 4, false, 568 - 64, "", 0 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.state);
        order = detailOrder(row.state, true);
        auto screen = open();
        EXPECT_EQ(sentTo("/travel_api/orders/detail").back(),
            (Json { { "profileID", "P100" }, { "tuloOrderId", "JP00000004" } }));
        EXPECT_EQ(screen->sbTableView->numberOfSections(), row.sections);
        EXPECT_EQ(screen->sbTableView->frame().size.height, row.tableHeight);
        EXPECT_EQ(static_cast<bool>(screen->view()->viewWithTag(TLFJPOrderDetailVC::bottomViewTag)), row.isPayable);
        // The right button of the navigation bar is the cancel button, so it comes and goes
        // together with the bottom bar.
        EXPECT_EQ(!screen->superNavBarView->btnRight()->isHidden(), row.isPayable);
        EXPECT_EQ(screen->getSimpleCellsDict(NSIndexPath::indexPathForRow(0, 1))["info"], row.stateText);
        EXPECT_EQ(height(*screen, 2, 1), row.passengerRow);
        // Back to the root, so that the next state opens a new screen on an otherwise empty stack.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(AirOrderDetailTest, PriceRowAndBottomBarByLegsChildrenAndCoupon)
{
    // A leg takes 90 points, or 130 with a child ticket. One child on the first leg raises both
    // legs: 2 × 130 = 260 against 2 × 90 = 180. A coupon adds 20, and the base is 61 in state 3
    // but 41 in states 1 and 5. The amount sits at 10 above a coupon line and at 17 without one.
    struct Case {
        int state;
        bool isReturn;
        int children;
        int coupon;
        double priceRow;
        double amountY;
    } cases[] = { { 1, true, 1, 30, 41 + 260 + 20, 10 }, { 1, false, 0, 0, 41 + 90, 17 },
        { 3, false, 1, 0, 61 + 130, 0 }, { 5, true, 0, 30, 41 + 180 + 20, 0 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.priceRow);
        order = detailOrder(row.state, row.isReturn);
        // detailOrder starts with one child and a coupon of 30, so both are overwritten for each
        // row, zeros included. Only the first leg changes; the second stays without children.
        order.update([&](Json& value) { value["tickets"][0]["fareCalc"]["chdTkCnt"] = row.children; });
        order.update([&](Json& value) { value["couponTotal"] = row.coupon; });
        auto screen = open();
        EXPECT_EQ(height(*screen, 1, 1), row.priceRow);
        EXPECT_EQ(height(*screen, 1, 0), row.coupon ? 65 : 45);
        EXPECT_EQ(screen->getSimpleCellsDict(NSIndexPath::indexPathForRow(2, 1))["info"], "￥1234.50");
        // Only the rows in state 1 have a bar, so the amountY of 0 in the other rows is not
        // compared with anything.
        if (auto bar = screen->view()->viewWithTag(TLFJPOrderDetailVC::bottomViewTag)) {
            auto amount = UIDriver::findByText(bar, "￥1234.50");
            ASSERT_TRUE(amount);
            EXPECT_EQ(amount->frame().origin.y, row.amountY);
            EXPECT_EQ(static_cast<bool>(UIDriver::findByText(bar, "已降：￥30.00")), row.coupon != 0);
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(AirOrderDetailTest, TheTitleShowsTheTripAndFollowsTheCard)
{
    order = detailOrder(3, true);
    auto screen = open();
    // Finds the title view anew at each call and captures screen by reference. It therefore still
    // answers after the card has changed, and for the second screen assigned to the same variable
    // below.
    auto title = [&] {
        return std::dynamic_pointer_cast<TLFJPOrderDetailNavgaBarTitle>(
            screen->superNavBarView->viewWithTag(TLFJPOrderDetailVC::titleViewTag));
    };
    ASSERT_TRUE(title());
    // A return trip has this image between the two cities; a one-way trip has a plain "-" instead,
    // as checked at the end.
    EXPECT_EQ(UIDriver::findAllByImageName(title(), "wangfan_bow").size(), 1u);
    EXPECT_EQ(title()->startLabel->text(), "北京");
    ASSERT_TRUE(UIDriver::scrollTo(screen->cardCell->doubleCard, CGPointMake(320, 0)));
    // crrentTicketPage counts from 1 while setCardIndex below counts from 0, so the second card is
    // page 2 here but would be index 1 there.
    EXPECT_EQ(screen->cardCell->crrentTicketPage, 2);
    EXPECT_EQ(title()->startLabel->text(), "上海");
    EXPECT_EQ(title()->arrivalLabel->text(), "北京");

    // The rules of the card shown.
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(0, 4)));
    settle();
    auto sheet
        = std::dynamic_pointer_cast<TLFJPTuiGaIQianView>(UIDriver::findByClass(member.window, "TLFJPTuiGaIQianView"));
    ASSERT_TRUE(sheet);
    // The card shown is still the return leg, so the sheet must hold that leg's rule and not the
    // one of the first ticket.
    EXPECT_EQ(sheet->tuiGaiQianModel->ggtj, "返程收费更改");
    EXPECT_TRUE(shows("返程收费更改"));

    screen->setCardIndex(0);
    EXPECT_EQ(title()->startLabel->text(), "北京");
    // The order has two tickets, so index 5 is out of range. It must neither read past the tickets
    // nor change the title.
    screen->setCardIndex(5);
    EXPECT_EQ(title()->startLabel->text(), "北京");
    // The title has changed several times by now. One view of its class means that the old title
    // does not stay behind in the bar under the new one.
    EXPECT_EQ(UIDriver::findAllByClass(screen->superNavBarView, "TLFJPOrderDetailNavgaBarTitle").size(), 1u);

    navigation->popToRootViewControllerAnimated(false);
    order = detailOrder(3, false);
    screen = open();
    EXPECT_TRUE(UIDriver::findAllByImageName(title(), "wangfan_bow").empty());
    EXPECT_TRUE(UIDriver::findByText(title(), "-"));
}

TEST_F(AirOrderDetailTest, CancellingAsksNothingAndTheReloadedOrderLosesItsBars)
{
    auto screen = open();
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnRight()));
    // The tap has asked for the cancel; the order turns to state 5 before settle lets the screen
    // go on. The reload that follows the reply then brings the cancelled order. No alert is tapped
    // in between, so a question would stop the test here.
    order = detailOrder(5, true);
    settle();
    EXPECT_EQ(sentTo("/travel_api/orders/cancel").back(),
        (Json { { "callFrom", 2 }, { "profileID", "P100" }, { "tuloOrderId", "JP00000004" } }));
    // One request from opening the screen and one from the reload after the cancel.
    EXPECT_EQ(sentTo("/travel_api/orders/detail").size(), 2u);
    EXPECT_FALSE(screen->view()->viewWithTag(TLFJPOrderDetailVC::bottomViewTag));
    EXPECT_TRUE(screen->superNavBarView->btnRight()->isHidden());

    // Back to an unpaid order, so that the cancel button is there again for the failing case. This
    // refresh is the third request for the detail.
    order = detailOrder(1, true);
    screen->refreshData();
    settle();
    cancelReply = Json { { "isSuccess", "N" }, { "failReason", "订单取消失败！" } };
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnRight()));
    settle();
    EXPECT_EQ(AirTestSupport::alertTitle(), "提示");
    EXPECT_EQ(AirTestSupport::alertMessage(), "订单取消失败！");
    // The count is still three: a refused cancel shows the server's reason and does not reload the
    // order.
    EXPECT_EQ(sentTo("/travel_api/orders/detail").size(), 3u);
}

TEST_F(AirOrderDetailTest, PayingChecksThePriceAndANewOrderTakesItsPlace)
{
    auto screen = open();
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "立即支付"));
    settle();
    EXPECT_EQ(sentTo("/travel_api/orders/valid").back()["tuloOrderId"], "JP00000004");
    // Confirms the alert about the changed price. Only after this does the order get its new
    // number from the back end.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    EXPECT_EQ(ScreenStandIns::log().back(), "TLFJPOrderSuccessVC setOrderID: JP00000009");
    // The screen itself takes over the new number and loads that order, so coming back from the
    // payment does not show the order that was replaced.
    EXPECT_EQ(screen->tuloOrderId, "JP00000009");
    EXPECT_EQ(sentTo("/travel_api/orders/detail").back()["tuloOrderId"], "JP00000009");
}

TEST_F(AirOrderDetailTest, TheHotlineRowCallsTheSettingsNumber)
{
    order = detailOrder(3, true);
    auto screen = open();
    EXPECT_EQ(screen->getSimpleCellsDict(NSIndexPath::indexPathForRow(1, 4))["title"], "改签请致电400-820-0088");
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(1, 4)));
    EXPECT_EQ(
        UIApplication::sharedApplication()->openedURLs(), std::vector<std::string> { "telprompt://400-820-0088" });
    AlertPresenter::shared().resetForTesting();

    // The scheme used for calling is no longer among the installed ones, so the same row now has
    // to show a message instead of opening the address.
    UIApplication::sharedApplication()->setInstalledSchemes({ "http", "https" });
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(1, 4)));
    // The clock is manual, so it has to be moved on before the message is looked for.
    Clock::advance(0.1);
    EXPECT_TRUE(shows("此设备不支持拨打电话"));
    // Still the one address from the first tap; the second tap opened nothing.
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), 1u);
}

TEST_F(AirOrderDetailTest, TheVoucherSectionByDeliveryKind)
{
    // Kinds 2, 3 and 4 give two rows. Kinds 0 and 5 give none but keep the gap of 15, and only
    // kind 1 takes away both the rows and the gap.
    struct Case {
        int deliver;
        long rows;
        double gap;
    } cases[] = { { 1, 0, 0 }, { 0, 0, 15 }, { 5, 0, 15 }, { 2, 2, 15 }, { 3, 2, 15 }, { 4, 2, 15 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.deliver);
        order = detailOrder(3, true);
        order.update([&](Json& value) { value["itinerary"]["deliver"] = row.deliver; });
        auto screen = open();
        EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 3), row.rows);
        // The gap that depends on the kind is the header of section 2, while the voucher's rows
        // are in section 3.
        EXPECT_EQ(*screen->tableViewHeightForHeaderInSection(*screen->sbTableView, 2), row.gap);
        EXPECT_EQ(*screen->tableViewHeightForHeaderInSection(*screen->sbTableView, 1), 0.1);
        // Three lines of 14 points, 17 points each, whatever the kind shows.
        if (row.rows) {
            EXPECT_EQ(height(*screen, 3, 1), 3 * 17 + 40);
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}
