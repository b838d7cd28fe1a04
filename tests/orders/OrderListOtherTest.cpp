/*
 * Opens the menu of other orders with a prepared server reply and checks its sections, its row
 * layout and the list each entry leads to. Calls to other modules travel through the application
 * delegate, which runs the named class method from the registry, where recorders stand in for the
 * managers and some screens. The fixture registers the recorders and sets the delegate before a
 * menu is opened. The tests then read either the recorder's log or the navigation stack, depending
 * on whether an entry leads to a recorder or to a real screen.
 */
#include "src/orders/list/TLFOrderListCommonVC.h"
#include "src/orders/list/TLFOrderListOtherVC.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/TLBTableView.h"

#include "src/foundation/TLBCommonTool.h"
#include "tests/orders/OrderListScreenTest.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The app's part of a bus call: the manager's class method of that selector runs.
class OtherOrdersTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(OtherOrdersTestAppDelegate, NSObject)
};

}

// The arguments are a class name, a method name and an object carrying the values. If the third is
// not a TLBPluginArguments, no call is made and an empty value comes back.
TULO_REGISTER_CLASS(OtherOrdersTestAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](OtherOrdersTestAppDelegate&, const Values& arguments) {
            if (auto parameters = arguments.at(2).objectAs<TLBPluginArguments>())
                ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                    *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
            return Value();
        }))

namespace {

class OrderListOtherTest : public OrderListScreenTest {
protected:
    // The base fixture is set up first and the recorders are reset before new ones are registered,
    // so the log starts empty for every test.
    void SetUp() override
    {
        OrderListScreenTest::SetUp();
        ScreenStandIns::reset();
        ScreenStandIns::registerManager("TLMMCManager",
            { "pushHuaFeiOrderListVCFromNav:pro27:waitPay:", "pushLiuLiangOrderListVCFromNav:pro27:waitPay:",
                "pushGameOrderVCVCFromNav:pro27:waitPay:" });
        // The cinema module is in this program: a recorder takes its plug-in's place for the test.
        ScreenStandIns::replaceManager("TLMMovieManager", { "pushMovieOrderListVCFromNav:pro27:status:" });
        ScreenStandIns::registerManager("TLMAirTicketManager", { "pushJFJPOrderListVCFromNav:pro27:strFrom:" });
        for (auto* name : { "TLFJRMineJiaoYiDanVC", "TlMyYanBaoVC" })
            ScreenStandIns::registerScreen(name, { "prop27", "title" });
        // The gifts are in this program: a recorder takes the screen's place for the test.
        ScreenStandIns::replaceScreen("TLFGiftOrderVC", { "prop27", "title" });
        // Stored in a field so that the delegate lives as long as the test uses it.
        appDelegate = std::make_shared<OtherOrdersTestAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    // Resets the app information because a reply can store an address in it, as the count test
    // shows, and that would otherwise carry over into later tests.
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        OrderListScreenTest::TearDown();
        TLBAppInfo::resetForTesting();
    }

    // The route must exist before view() is called: loading the view sends the request, and
    // settleRequests then waits for that one. The result of view() itself is not needed.
    Ref<TLFOrderListOtherVC> open(const Json& reply)
    {
        backEnd.route("POST", "/mobile/order/orderQueryFilter.jsp", FakeReply { .body = reply.dump() });
        auto screen = std::make_shared<TLFOrderListOtherVC>();
        screen->superVC = root;
        screen->view();
        settleRequests(1);
        return screen;
    }

    // Searches all sections and returns the first entry with this name, or null. Most callers
    // dereference the result at once, so the name must match the menu text exactly.
    static Ref<TLMOrderOtherUnit> unit(const Ref<TLFOrderListOtherVC>& screen, const std::string& name)
    {
        for (auto& item : screen->maryAllOrderOther)
            for (auto& each : item->maryUnit)
                if (each->orderName == name)
                    return each;
        return nullptr;
    }

    Ref<OtherOrdersTestAppDelegate> appDelegate;
};

TEST_F(OrderListOtherTest, TheServerAddsTheCountAndOneEntry)
{
    // The count may arrive as a number or as a text, and zero must be taken over as well.
    for (Json count : { Json(3), Json("2"), Json(0) }) {
        SCOPED_TRACE(count.dump());
        // Each round looks at request 0, which would be the first round's if the list were not
        // emptied.
        backEnd.clearRequests();
        auto screen = open({ { "isSuccess", "Y" },
            { "orderArray",
                Json::array({ { { "orderType", 1 }, { "orderCount", 9 } }, { { "orderType", "8" }, { "orderCount", count } },
                    { { "orderType", 3 }, { "url", "https://lottery.example/orders" } } }) },
            { "orderMenuList", Json::array({ { { "orderName", "彩票订单" }, { "orderUrl", "https://lottery.example/o" } } }) } });
        EXPECT_EQ(Json::parse(backEnd.requests().at(0).field("body").value_or("{}")), (Json { { "orderStatus", 1 } }));
        // The entry belongs to order type 8, sent here as the text "8". The count 9 of type 1 must
        // not end up on it.
        EXPECT_EQ(unit(screen, "星点卡")->intOrderCount, count.is_string() ? 2 : count.get<long long>());
        auto& feature = screen->maryAllOrderOther[4];
        // This section has one entry of its own, so the one from the reply makes two, and it is
        // placed in front.
        ASSERT_EQ(feature->maryUnit.size(), 2u);
        EXPECT_EQ(feature->maryUnit[0]->orderName, "彩票订单");
        // Two addresses are in the reply. The stored one ends in /orders and so comes from the
        // type 3 record, not from the menu entry.
        EXPECT_EQ(TLBAppInfo::shared()->strAllOrderCaiPiaoUrl, "https://lottery.example/orders");
    }
}

TEST_F(OrderListOtherTest, TheMenuLaysOutTwoToARowAndTheBinLast)
{
    // A reply marked as unsuccessful adds nothing, which leaves the built-in menu of six sections
    // to be measured.
    auto screen = open({ { "isSuccess", "N" } });
    auto& table = *screen->sbTableView;
    ASSERT_EQ(screen->maryAllOrderOther.size(), 6u);
    EXPECT_EQ(screen->maryAllOrderOther[4]->maryUnit.size(), 1u);
    EXPECT_EQ(unit(screen, "已完成订单")->orderIcon, "icon_dingdan_guanbi");
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 1), 2);
    // Fills the section up to five entries by repeating one of them. At two to a row, five entries
    // need three rows, the last half empty.
    screen->maryAllOrderOther[1]->maryUnit.resize(5, unit(screen, "话费充值"));
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 1), 3);
    auto cell = dynamicCast<TLFOrderOtherMainCell>(screen->tableViewCellForRowAtIndexPath(table, { 1, 2 }));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->cellFirst->viewBack->isHidden());
    // The odd entry sits on the left; the unused right half must be hidden, not left with an empty
    // frame.
    EXPECT_TRUE(cell->cellSecond->viewBack->isHidden());
    EXPECT_EQ(*screen->tableViewHeightForHeaderInSection(table, 5), 15);
    EXPECT_TRUE(dynamicCast<TLFOrderOtherRecycleCell>(screen->tableViewCellForRowAtIndexPath(table, { 5, 0 })));
}

TEST_F(OrderListOtherTest, EachKindOpensItsList)
{
    auto screen = open({ { "isSuccess", "N" } });
    // Five entries are opened but the log below covers four: the prepaid cards lead to a real
    // screen, which no recorder sees.
    for (auto* name : { "话费充值", "电影票", "飞机票", "星点卡", "礼物" })
        screen->didClickedCellWithModel(unit(screen, name));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLMMCManager pushHuaFeiOrderListVCFromNav:pro27:waitPay: <UINavigationController> 我的途洛:全部订单:其他订单 false",
            "TLMMovieManager pushMovieOrderListVCFromNav:pro27:status: <UINavigationController> 我的途洛:全部订单:其他订单 0",
            "TLMAirTicketManager pushJFJPOrderListVCFromNav:pro27:strFrom: <UINavigationController> 我的途洛:全部订单:其他订单 0",
            "TLFGiftOrderVC init", "TLFGiftOrderVC.title=礼物订单", "TLFGiftOrderVC.prop27=我的途洛:全部订单:其他订单" }));
    // The prepaid-card orders are the app's own screen.
    UIViewController::finishTransitionsInFlight();
    // The whole stack is searched because the gifts were opened after the prepaid cards, so that
    // screen need not be on top.
    auto stack = navigation->viewControllers();
    auto prepaid = std::find_if(stack.begin(), stack.end(),
        [](auto& each) { return std::string(each->className()) == "TLFXDKOrderVC"; });
    // Stops the test before the iterator is dereferenced if the screen was never pushed.
    ASSERT_NE(prepaid, stack.end());
    EXPECT_EQ(dynamicCast<SBViewController>(*prepaid)->prop27, "我的途洛:全部订单:其他订单");
    screen->didClickedCellWithModel(unit(screen, "已取消订单"));
    UIViewController::finishTransitionsInFlight();
    auto list = dynamicCast<TLFOrderListCommonVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    // Status 4 is the same value that the order list request uses for cancelled orders.
    EXPECT_EQ(list->intOrderStatus, 4);
    EXPECT_EQ(list->realGoodType, TLFOrderListCommonVC::cancelledOrders);
    EXPECT_EQ(list->prop27, "我的途洛:全部订单:其他订单");
}

}
