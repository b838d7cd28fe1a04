// The air-ticket order list: what it asks for by list kind, the cards by state and trip, the empty and no-network
// views, paying an unpaid order through the price check and opening an order.

#include "tests/airtickets/AirTestSupport.h"

#include "src/airtickets/orders/TLFJPOrderListCell.h"
#include "src/airtickets/orders/TLFJPOrderListModel.h"
#include "src/airtickets/orders/TLFJPOrderListVC.h"
#include "src/airtickets/orders/TLFJPOrderWillPayCheck.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// One card's data as the list reply sends it. The return city and date are added for travel type 2
// only, so other types show how a card does without them. The amount may be a number or text,
// since the parameter is Json.
Json summary(const char* id, int status, int travelType, Json payTotal = 770)
{
    Json order { { "orderId", id }, { "orderStatus", status }, { "travelType", travelType },
        { "sum", "北京-上海 单程" }, { "qcqfcsm", "北京" }, { "validStart", "2024-03-03 08:00" },
        { "payTotal", payTotal } };
    if (travelType == 2) {
        order["fcqfcsm"] = "上海";
        order["validEnd"] = "2024-03-06 18:00";
    }
    return order;
}

}

// Opens the real list screen against a local back end. The reply and its HTTP status can be
// changed between requests, while paying and opening an order end in recorders.
class AirOrderListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpSandbox("AirOrderListTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        backEnd.routeOthers([this](const RecordedRequest& request) {
            // The check is answered without any prices, so paying goes straight on to the
            // confirmation and the paying test has no alert to tap.
            if (request.path == "/travel_api/orders/valid")
                return FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() };
            // Every path but the price check gets the list reply with the status set by the test,
            // read at the time of the request.
            return FakeReply { .status = listStatus, .body = listReply.get().dump() };
        });
        // Both screens reached from the list are replaced, so what counts is the order number they
        // are given, not what they would load.
        ScreenStandIns::replaceScreen(
            TLFJPOrderWillPayCheck::confirmationClassName, {}, { "initWithFromePay:", "setOrderID:" });
        ScreenStandIns::replaceScreen(TLFJPOrderListVC::detailClassName, {}, { "setTuloOrderId:" });
        ScreenStandIns::reset();
        Clock::useManual(1709000000);
        member.setUp();
        window = member.window;
    }
    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        UIViewController::finishTransitionsInFlight();
        member.tearDown();
        AlertPresenter::shared().resetForTesting();
        TestSupport::settleNetwork();
        backEnd.stop();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
    }

    // The list of that kind opened the way the account centre opens it: by class name.
    Ref<TLFJPOrderListVC> open(int fromType)
    {
        auto made = ClassRegistry::shared().create("TLFJPOrderListVC");
        // The kind has to be set before the list becomes the root of the navigation controller,
        // because the request it sends depends on it.
        ClassRegistry::shared().performOn(*made, "initWithFromeType:", { Value(static_cast<long long>(fromType)) });
        auto list = std::dynamic_pointer_cast<TLFJPOrderListVC>(made);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(list);
        window->setRootViewController(navigation);
        settle();
        return list;
    }

    // The network comes first, because a reply may start work that waits for the clock. The clock
    // then moves half a second, and transitions still running are ended last.
    void settle()
    {
        EXPECT_TRUE(TestSupport::settleNetwork());
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
    }

    // Asks the screen as the table's data source for the cell. That suits reading its labels, but
    // the cell need not be the one on screen, so the paying test takes its cell from the table
    // before tapping.
    Ref<TLFJPOrderListCell> card(const Ref<TLFJPOrderListVC>& list, long section)
    {
        return std::dynamic_pointer_cast<TLFJPOrderListCell>(
            list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, section)));
    }

    FakeBackEnd backEnd;
    AirTestSupport::LoggedInWindow member;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    std::atomic<int> listStatus { 200 };
    // Four cards for four cases: an unpaid one-way order with its amount as text, a ticketed
    // return trip, an order in a state without a name of its own, and a cancelled order without a
    // number.
    ServerShared<Json> listReply = Json { { "isSuccess", "Y" },
        { "data",
            { { "totalPage", 1 },
                { "orderSummaries",
                    Json::array({ summary("JP00000001", 1, 1, "1234.5"), summary("JP00000002", 3, 2),
                        summary("JP00000003", 7, 3), summary("", 5, 1) }) } } } };
};

TEST_F(AirOrderListTest, AsksForItsKindAndSaysWhenEmpty)
{
    // The kind decides both the status asked for and the text of the empty view: kind 0 sends
    // status 0, kind 1 sends status 1.
    for (auto [fromType, status, empty] :
        { std::tuple { 0, 0, "暂无机票订单" }, std::tuple { 1, 1, "暂无待支付机票订单" } }) {
        SCOPED_TRACE(fromType);
        listReply = Json { { "isSuccess", "Y" }, { "data", { { "orderSummaries", Json::array() } } } };
        auto list = open(fromType);
        auto sent = backEnd.requests().back();
        EXPECT_EQ(sent.path, "/travel_api/orders/dflights/orderSummaries");
        // The whole parameter set is compared, so an extra parameter fails the test as well. The
        // length of 10000 asks for the orders in one go.
        EXPECT_EQ(AirTestSupport::paramsOf(sent),
            (Json { { "profileID", "P100" }, { "len", 10000 }, { "orderStatus", status } }));
        EXPECT_TRUE(UIDriver::findByText(list->view(), "机票订单列表"));
        EXPECT_TRUE(UIDriver::isVisible(UIDriver::findByText(list->view(), empty)));
    }
    // A reply without a "data" dictionary shows the empty view too.
    listReply = Json { { "isSuccess", "Y" }, { "data", "none" } };
    auto list = open(0);
    // With "data" being text, no model is made at all, unlike the empty array above. Both cases
    // must end in the same view.
    EXPECT_FALSE(list->orderlistModel);
    EXPECT_TRUE(UIDriver::findByText(list->view(), "暂无机票订单"));
}

TEST_F(AirOrderListTest, CardsShowStateTripAndAmount)
{
    auto list = open(0);
    ASSERT_TRUE(list->sbTableView);
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 4);
    // A return trip has one more line, which makes its card 30 points higher: 126 + 30 = 156. Only
    // state 1 shows the pay button. State 7 falls back to the text for an abnormal order.
    struct Row {
        long section;
        const char* state;
        bool canPay;
        bool hasReturnLine;
        double height;
    } rows[] = { { 0, "未付款", true, false, 126 }, { 1, "已出票", false, true, 156 },
        { 2, "订单状态异常", false, false, 126 }, { 3, "已取消", false, false, 126 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        auto cell = card(list, row.section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->stateLabel->text(), row.state);
        EXPECT_EQ(!cell->payButton->isHidden(), row.canPay);
        EXPECT_EQ(!cell->returnLabel->isHidden(), row.hasReturnLine);
        EXPECT_EQ(
            list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, row.section)),
            row.height);
    }
    EXPECT_EQ(card(list, 0)->amountLabel->text(), "订单金额: ￥1234.50");
    EXPECT_EQ(card(list, 0)->outboundLabel->text(), "北京起飞2024-03-03 08:00");
    EXPECT_EQ(card(list, 1)->returnLabel->text(), "上海起飞2024-03-06 18:00");
    EXPECT_EQ(card(list, 1)->outboundLabel->frame().origin.x, 38);
    // Status 0 is what the list sends to ask for its first kind, but as the state of an order it
    // has no name and gets the fallback text.
    EXPECT_EQ(TLFJPOrderListCell::getOrderStatus(0), "订单状态异常");
}

TEST_F(AirOrderListTest, PaysThroughTheCheckAndOpensOrdersWithANumber)
{
    auto list = open(0);
    // The table hands out only cells it has laid out, so the layout is forced before the first
    // card is taken from it.
    list->sbTableView->layoutIfNeeded();
    auto shown = std::dynamic_pointer_cast<TLFJPOrderListCell>(
        list->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(UIDriver::tap(shown->payButton));
    settle();
    auto check = backEnd.requests().back();
    EXPECT_EQ(check.path, "/travel_api/orders/valid");
    EXPECT_EQ(AirTestSupport::paramsOf(check)["tuloOrderId"], "JP00000001");
    EXPECT_EQ(ScreenStandIns::log().back(), "TLFJPOrderSuccessVC setOrderID: JP00000001");

    // The log is emptied here so that the check below sees only what the next taps record.
    ScreenStandIns::reset();
    navigation->popToRootViewControllerAnimated(false);
    settle();
    // An order without a number stays closed.
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 3));
    EXPECT_TRUE(ScreenStandIns::log().empty());
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    settle();
    EXPECT_EQ(ScreenStandIns::log().back(), "TLFJPOrderDetailVC setTuloOrderId: JP00000002");

    // Coming back reloads the list.
    auto asked = backEnd.requests().size();
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(backEnd.requests().size(), asked + 1);
}

TEST_F(AirOrderListTest, AFailedReplyOrNoReplyKeepsTheList)
{
    auto list = open(0);
    listStatus = 200;
    // The HTTP status stays 200; the failure is in the body. The refresh must then leave the four
    // cards loaded before as they are.
    listReply = Json { { "isSuccess", "N" }, { "failReason", "500:系统繁忙" } };
    list->refreshData();
    settle();
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 4);
    EXPECT_FALSE(list->superViewWarning);

    // Nothing came back: the orders shown stay, with no view over them.
    backEnd.stop();
    list->refreshData();
    settle();
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 4);
    EXPECT_FALSE(list->superViewWarning);
}
