#include "tests/orders/OrderDetailScreenFixture.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLFDDXQOnlinesServiceCell.h"
#include "src/orders/detail/TLFDDXQOrderStatusCell.h"
#include "src/orders/detail/TLFTuiJianInfoCell.h"
#include "src/network/TLCNetworkManager.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Fixture = OrderDetailScreenFixture;

// Overlays head values on a copy of the reply, on top of what bareReply switched off; a key that
// is missing is added.
Json withHead(Json reply, const Json& flags)
{
    for (auto& [key, value] : flags.items())
        reply["headInfo"]["orderHeadInfo"][key] = value;
    return reply;
}

// Joins the fixture to the test framework, so every test has its own back end, window and
// navigation stack. The helpers turn buttons, analytics calls and alerts into plain lists and
// texts that can be compared.
class OrderDetailScreenTest : public testing::Test, public OrderDetailScreenFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override
    {
        tearDown();
        // The app info is shared by the whole process and a test here sets isFromGoodsDetail, so
        // it is put back after each one.
        TLBAppInfo::resetForTesting();
    }

    // The screen of a reply waiting for payment (no shipping request), loaded with its empty recommendations.
    Ref<TLFDingDanXiangQingVC> openUnpaid(const Json& reply)
    {
        // The reply has to be in place before open(), which starts the load. Two requests follow:
        // the basic information and the recommendations.
        basic(reply);
        auto screen = open();
        settle(2);
        return screen;
    }

    static std::vector<std::string> slots(const Ref<TLFDingDanXiangQingVC>& screen)
    {
        std::vector<std::string> titles;
        // A hidden button reads as "", whatever title it still carries, so { "再次购买", "", "" }
        // means one visible button.
        for (auto& button : screen->slotButtons)
            titles.push_back(button->isHidden() ? "" : button->titleForState(UIControlState::Normal));
        return titles;
    }

    std::vector<std::string> actions() const
    {
        std::vector<std::string> names;
        // Takes the action's eVar39 text where there is one and the call's name otherwise.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction)
                names.push_back(call.data.count("eVar39") ? call.data.at("eVar39") : call.name);
        return names;
    }

    std::string alertMessage() const
    {
        // An alert may be shown on the next turn of the run loop, so one turn is run first; with
        // no alert the result is empty.
        NSRunLoop::mainRunLoop().runOnce();
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }

    Ref<UIViewController> top() const { return navigation->topViewController(); }
};

TEST_F(OrderDetailScreenTest, LoadsTheBasicInformationWithTheParametersTheIdsAllow)
{
    struct Case {
        const char* orderId;
        const char* groupId;
        Json expected;
    };
    // With both ids the request carries them and the duration. With the order id alone the
    // duration is left out too, and a group id without an order id sends an empty object.
    const Case cases[] = {
        { "O1", "S1", { { "orderId", "O1" }, { "shippingGroupId", "S1" }, { "duration", 4 } } },
        { "O1", "", { { "orderId", "O1" } } },
        { "", "S1", Json::object() },
    };
    basic(Fixture::bareReply("state_pay"));
    size_t sent = 0;
    for (auto& test : cases) {
        open(test.orderId, test.groupId);
        // Earlier requests stay in the record, so the total grows 2, 4, 6 and back() is the body
        // of the screen just opened.
        sent += 2;
        settle(sent);
        EXPECT_EQ(bodies(basicPath).back(), test.expected) << test.orderId << "/" << test.groupId;
    }
    // Waiting for payment: no shipping request at all.
    EXPECT_TRUE(bodies(shippingPath).empty());
}

TEST_F(OrderDetailScreenTest, BuildsTheRowsInOrderWithGiftsAfterAllGoodsAndTracksThePage)
{
    auto reply = Fixture::bareReply("state_pay");
    // The second goods item gets another article number and gift name, so the order of the gift
    // rows can be told from their names.
    auto second = reply["orderDetailInfoModel"]["productInfos"][0];
    second["skuid"] = "K2";
    second["freeGiftForItem"][0]["couponName"] = "赠品二";
    reply["orderDetailInfoModel"]["productInfos"].push_back(second);
    auto screen = openUnpaid(reply);

    // Of the five TLFDDXQShopCell rows, 4 and 5 are the goods, 6 and 7 their gifts and 8 the gift
    // of the whole order.
    EXPECT_EQ(rowNames(screen),
        (std::vector<std::string> { "TLFDDXQOrderStatusCell", "TLFDDGZConsigneCell", "TLFDDXQHuoQuXDKInfoCell",
            "TLFDDXQDianPuCell", "TLFDDXQShopCell", "TLFDDXQShopCell", "TLFDDXQShopCell", "TLFDDXQShopCell",
            "TLFDDXQShopCell", "TLFGiftCouponCell", "TLFDDXQOnlinesServiceCell", "TLFPaymentCell", "TLFInvoiceInfoCell",
            "TLFTuloBeanInfoCell", "TLFPayDetailCell", "TLFOrderNumCell" }));
    auto gift = [&](size_t row) {
        // The cast gives null for a goods row, so a gift in the wrong place shows up as an empty
        // name instead of a crash.
        auto model = std::dynamic_pointer_cast<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>(screen->mArrOrderInfo[row]);
        return model ? model->couponName : std::string();
    };
    EXPECT_EQ(gift(6), "赠品一");
    EXPECT_EQ(gift(7), "赠品二");
    EXPECT_EQ(gift(8), "订单赠品");
    // Identifiers and heights are parallel lists: a row added to one has to be added to the other.
    EXPECT_EQ(screen->mArrCellHeights.at(0).size(), rowNames(screen).size());

    // Goods rows need goods items: without them the gift rows go too, the rest stays.
    reply["orderDetailInfoModel"]["productInfos"] = Json::array();
    basic(reply);
    screen->req_mainOrderViewBasicInfo();
    settle(backEnd.requestCount() + 1);
    auto names = rowNames(screen);
    EXPECT_EQ(std::count(names.begin(), names.end(), "TLFDDXQShopCell"), 0);
    // All five shop rows go, the order's own gift among them: 16 - 5 = 11.
    EXPECT_EQ(names.size(), 11u);

    bool tracked = false;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackState && call.name == TLFDingDanXiangQingVC::pageName)
            tracked = call.data.count("prop27") && call.data.at("prop27") == "我的途洛:订单查询";
    EXPECT_TRUE(tracked);
}

TEST_F(OrderDetailScreenTest, ShowsTheLatestEventOnlyWhenTheShippingReplyHasEvents)
{
    basic(Fixture::bareReply("state_send"));
    shipping(FakeReply { .body = Fixture::events(2).dump() });
    auto screen = open();
    // state_send adds the shipping request to the basic and recommendation ones, which makes
    // three.
    settle(3);
    EXPECT_EQ(bodies(shippingPath).at(0), (Json { { "orderId", "O1" }, { "shippingGroupId", "S1" } }));
    // The trace row comes in at index 1 and pushes the address down. It has to exist before its
    // model is read below.
    ASSERT_EQ(rowNames(screen).at(1), "TLFDDXQOrderTraceCell");
    auto latest = std::dynamic_pointer_cast<TLDDXQ_JBXX_O_OrderHistoriesModel>(screen->mArrOrderInfo.at(1));
    ASSERT_TRUE(latest);
    // The event shown is the last one in the reply's list.
    EXPECT_EQ(latest->orderHistoryInfo, "事件2");

    // No events, or a failed shipping request: the page is built without the trace row and says nothing.
    for (auto reply : { FakeReply { .body = Fixture::events(0).dump() },
             FakeReply { .body = R"({"isSuccess":"N","failReason":"忙"})" }, FakeReply { .status = 500 } }) {
        shipping(reply);
        auto count = backEnd.requestCount();
        screen->req_mainOrderViewBasicInfo();
        settle(count + 2);
        EXPECT_EQ(rowNames(screen).at(1), "TLFDDGZConsigneCell");
        EXPECT_FALSE(showsText("忙"));
    }
}

TEST_F(OrderDetailScreenTest, NoNetworkAndFailedLoadsShowTheirViewsAndRetry)
{
    DeviceProfile::shared().reachabilityFlags.reachable = false;
    // The manager is reset after every change of the reachability flag, so that it starts from the
    // new state.
    TLCNetworkManager::resetForTesting();
    basic(Fixture::bareReply("state_pay"));
    auto screen = open();
    TestSupport::settleNetwork();
    // Without a network nothing reaches the back end, so the later totals start from zero.
    EXPECT_EQ(backEnd.requestCount(), 0u);
    ASSERT_TRUE(screen->superViewWarning && screen->superViewWarning->superview());

    // The network is back: the retry loads the page and takes the warning away.
    DeviceProfile::shared().reachabilityFlags.reachable = true;
    TLCNetworkManager::resetForTesting();
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
    settle(2);
    EXPECT_FALSE(screen->sbTableView->isHidden());
    // Either the view is gone or it is out of the view tree; both count as taken away.
    EXPECT_FALSE(screen->superViewWarning && screen->superViewWarning->superview());

    // A failed reply: the pipeline's toast and the load-failed view, whose reload asks again.
    basic(Json { { "isSuccess", "N" }, { "failReason", "订单查询失败" } });
    screen->req_mainOrderViewBasicInfo();
    settle(3);
    ASSERT_TRUE(screen->superViewWarning && screen->superViewWarning->superview());
    basic(Fixture::bareReply("state_pay"));
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
    settle(4);
    // The three reads are the first retry, the failed load and its reload. The attempt made
    // without a network is not among them.
    EXPECT_EQ(bodies(basicPath).size(), 3u);

    // An expired session is the pipeline's: the screen runs no block and shows no view of its own.
    basic(Json { { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
    screen->req_mainOrderViewBasicInfo();
    settle(5);
    EXPECT_FALSE(screen->superViewWarning && screen->superViewWarning->superview());
}

TEST_F(OrderDetailScreenTest, RecommendationsFillTwoARowPageOnAndHideTheTitleWhenNone)
{
    // Page 1 holds items 1 to 5 and page 2 items 6 and 7, out of 2 pages.
    recommendations({ Fixture::recPage(5, 2), Fixture::recPage(2, 2, 5) });
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    EXPECT_EQ(bodies(recPath).at(0).value("boxid", ""), "box208");
    // The request is based on the first goods item: pid is its productID and sid its skuid.
    EXPECT_EQ(bodies(recPath).at(0).value("pid", ""), "P1");
    EXPECT_EQ(bodies(recPath).at(0).value("sid", ""), "K1");
    auto& table = *screen->sbTableView;
    // Five items at two a row need three rows, the last of them holding one item.
    ASSERT_EQ(screen->tableViewNumberOfRowsInSection(table, 2), 3);
    auto last = std::dynamic_pointer_cast<TLFTuiJianInfoCell>(
        screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(2, 2)));
    ASSERT_TRUE(last);
    // Tags are 10090 plus the item's index. Row 2 starts at index 4, hence 10094.
    EXPECT_EQ(last->tag, 10094);
    EXPECT_TRUE(table.pullUpView->hasMore());

    // Pull-up: page 2 is appended and there is no more.
    screen->didBeginLoadData(*table.pullUpView);
    settle(3);
    EXPECT_EQ(bodies(recPath).back().value("currentpage", ""), "2");
    // The second page is added to the first, 5 + 2 = 7, and page 2 of 2 leaves nothing more to
    // load.
    EXPECT_EQ(screen->mArrTuiJianInfo.size(), 7u);
    EXPECT_FALSE(table.pullUpView->hasMore());

    // A tap on item 5 opens its goods page with its place in the list.
    screen->enterTuiJianShopXiangQingTag(10094);
    // G7 is the last field of the item's maima_param, and the closing 4 is its index counted from
    // 0.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFPTGoodsDetailController.strRecommendPostion"),
        (std::vector<std::string> { "TLFPTGoodsDetailController.strRecommendPostion=box208-G7-0_4" }));
    bool tracked = false;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        tracked = tracked || (call.name == "订单详情" && call.data.count("eVar13") && call.data.at("eVar13") == "ddxq-box208");
    EXPECT_TRUE(tracked);
    // Index 7 lies past the last of the seven items and index -1 before the first. Neither may
    // open a page, so the log must not grow.
    auto pushed = ScreenStandIns::log().size();
    screen->enterTuiJianShopXiangQingTag(10097);
    screen->enterTuiJianShopXiangQingTag(10089);
    EXPECT_EQ(ScreenStandIns::log().size(), pushed);
}

TEST_F(OrderDetailScreenTest, AnEmptyFirstRecommendationPageHidesTheTitle)
{
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    // Section 1 is the title, given height 0 rather than removed, and section 2 holds the items.
    EXPECT_EQ(screen->mArrCellHeights.at(1).at(0), 0);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 2), 0);
}

TEST_F(OrderDetailScreenTest, TheBarPlacesOneActionPerSlotAndDropsWhatDoesNotFit)
{
    struct Case {
        const char* name;
        Json flags;
        std::vector<std::string> slots;
        bool banner;
    };
    // Each case switches flags on over a bare reply. Confirm receipt depends on isShowHistory, and
    // without it no button appears. With it, confirm takes slot 3 from the trace button, and
    // cancel and activation find no room. The restore and delete-forever pair writes over slots 1
    // and 2. With remainingPayTime "0" both the pay button and the banner stay away.
    const Case cases[] = {
        { "pay, modify, cancel",
            { { "payOrderNow", true }, { "remainingPayTime", "3600" }, { "modifyOrder", true }, { "cancelOrder", true } },
            { "立即支付", "修改订单", "取消订单" }, true },
        { "review with buy again and trace", { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "isShowHistory", "Y" } },
            { "再次购买", "评价得闪星", "订单跟踪" }, false },
        { "buy again after the pay time ran out",
            { { "payOrderNow", true }, { "remainingPayTime", "0" }, { "isShowRebuybtn", "Y" } }, { "再次购买", "", "" },
            false },
        { "confirm without history", { { "orderConfirm", true }, { "isShowHistory", "N" } }, { "", "", "" }, false },
        { "more than three",
            { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "isShowHistory", "Y" }, { "orderConfirm", true },
                { "cancelOrder", true }, { "activation", true } },
            { "再次购买", "评价得闪星", "确认收货" }, false },
        { "recycle pair over earlier buttons",
            { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "isShowRecoverOrder", "Y" },
                { "isShowDeleteForever", "Y" } },
            { "还原", "永久删除", "" }, false },
    };
    for (auto& test : cases) {
        auto screen = openUnpaid(withHead(Fixture::bareReply("state_pay"), test.flags));
        EXPECT_EQ(slots(screen), test.slots) << test.name;
        // The bar is there exactly when slot 1 has a button.
        EXPECT_EQ(screen->viewBottom->isHidden(), test.slots[0].empty()) << test.name;
        EXPECT_EQ(screen->viewDaiZhiFuBg->isHidden(), !test.banner) << test.name;
        EXPECT_TRUE(screen->slotButtons[0]->isEnabled()) << test.name;
        // Leaving the screen and clearing the requests lets the next case start its count from
        // zero, as settle(2) in openUnpaid expects.
        navigation->popViewControllerAnimated(false);
        backEnd.clearRequests();
    }
}

TEST_F(OrderDetailScreenTest, ASlotRunsOnlyTheActionPlacedOnItLast)
{
    // Slot 3 would get confirm receipt, cancel and activate; it keeps confirm receipt alone. The recycle pair then
    // replaces buy again and review on slots 1 and 2.
    auto screen = openUnpaid(withHead(Fixture::bareReply("state_pay"),
        { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "isShowHistory", "Y" }, { "orderConfirm", true },
            { "cancelOrder", true }, { "activation", true }, { "activationUrl", "https://m.tulo.example/act" },
            { "isShowRecoverOrder", "Y" }, { "isShowDeleteForever", "Y" } }));
    // The one tap must ask about the receipt and nothing else. An activation left on the button
    // would push a page, so the top screen is checked as well.
    screen->slotButtons[2]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(screen->currentAlert);
    EXPECT_EQ(screen->currentAlert->tag, TLFDingDanXiangQingVC::alertConfirmReceipt);
    EXPECT_EQ(top(), screen);
    // Forgets the first alert, so the next check cannot be met by the old one.
    screen->currentAlert = nullptr;
    screen->slotButtons[1]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(screen->currentAlert);
    EXPECT_EQ(screen->currentAlert->tag, TLFDingDanXiangQingVC::alertDeleteForever);
    EXPECT_TRUE(bodies("/mobile/profile/order/reBuyOrderGoods.jsp").empty());
}

TEST_F(OrderDetailScreenTest, TheBannerFollowsThePayTypeAndTheLayoutTheBar)
{
    double height = ControlStyle::screenHeight();
    // Pay type 2 turns the pay button into the balance payment, and the banner then shows
    // balanceAmount.
    auto balance = openUnpaid(withHead(Fixture::bareReply("state_pay"),
        { { "payOrderNow", true }, { "remainingPayTime", "3600" }, { "payType", 2 }, { "balanceAmount", "90" } }));
    EXPECT_EQ(slots(balance)[0], "支付尾款");
    auto texts = UIDriver::visibleTexts(balance->viewDaiZhiFuBg);
    EXPECT_EQ(texts, (std::vector<std::string> { "￥90", "请支付尾款: " }));
    EXPECT_EQ(balance->viewDaiZhiFuBg->frame().origin.y, height - 47 - 34);
    // The table gives up 64 in all layouts here, 47 more for the bar and 34 more for the banner.
    // On a screen 667 high that is 522 with both, 556 with the bar alone and 603 with neither. The
    // back-to-top button moves along with the lower edge.
    EXPECT_EQ(balance->sbTableView->frame().size.height, height - 64 - 47 - 34);
    EXPECT_EQ(balance->superUpToTopBtn->frame().origin.y, height - 47 - 34 - 6 - 44);
    navigation->popViewControllerAnimated(false);

    // The banner stands only over an order still to be paid: its amount is no "实付款".
    auto ordinary = openUnpaid(withHead(Fixture::bareReply("state_pay"),
        { { "payOrderNow", true }, { "remainingPayTime", "3600" }, { "payType", 3 } }));
    auto ordinaryTexts = UIDriver::visibleTexts(ordinary->viewDaiZhiFuBg);
    // The count is asserted first because the next line reads the second text.
    ASSERT_EQ(ordinaryTexts.size(), 2u);
    EXPECT_EQ(ordinaryTexts[1], "应付款: ");
    navigation->popViewControllerAnimated(false);

    // Trace alone brings up the bar without a banner, so the 34 come back to the table.
    auto trace = openUnpaid(withHead(Fixture::bareReply("state_pay"), { { "isShowHistory", "Y" } }));
    EXPECT_EQ(trace->sbTableView->frame().size.height, height - 64 - 47);
    EXPECT_EQ(trace->superUpToTopBtn->frame().origin.y, height - 47 - 6 - 44);
    navigation->popViewControllerAnimated(false);

    auto none = openUnpaid(Fixture::bareReply("state_pay"));
    EXPECT_TRUE(none->viewBottom->isHidden());
    EXPECT_EQ(none->sbTableView->frame().size.height, height - 64);
    EXPECT_EQ(none->superUpToTopBtn->frame().origin.y, height - 6 - 44);
}

TEST_F(OrderDetailScreenTest, PayGoesToTheOfflineFormTheIdentityCheckOrTheCashier)
{
    struct Case {
        const char* pointer;
        Json value;
        std::string expected;
    };
    // Custom type "1" opens the offline form with pay type 0 and "2" with pay type 1, both with
    // needPayAmount. Order type 14 without authentication goes to the identity check.
    const Case cases[] = {
        { "/orderInfo/paymentGroupCustomType", "1",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: O1 150.00 0" },
        { "/orderInfo/paymentGroupCustomType", "2",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: O1 150.00 1" },
        { "/orderInfo/orderType", "14", "TLFYanZhengShenFenVC setStrOrderID: O1" },
    };
    for (auto& test : cases) {
        // Authentication is missing in all three cases, yet the first two do not end at the
        // identity check: their order type is still "0".
        auto reply = withHead(Fixture::bareReply("state_pay"), { { "isHaveAuthentication", "N" } });
        auto screen = openUnpaid(OrderDetailSamples::with(reply, test.pointer, test.value));
        // Drops what opening the screen logged, so a match must come from the payment.
        ScreenStandIns::log().clear();
        screen->liJiZhiFu();
        auto& log = ScreenStandIns::log();
        EXPECT_NE(std::find(log.begin(), log.end(), test.expected), log.end()) << test.expected;
        // Wrapped in a string to compare the text; two char pointers would be compared by address.
        if (std::string(test.pointer) == "/orderInfo/orderType") {
            EXPECT_NE(std::find(log.begin(), log.end(), "TLFYanZhengShenFenVC setVcFromType: 1"), log.end());
        }
        navigation->popToRootViewControllerAnimated(false);
        backEnd.clearRequests();
    }

    // Here the sample's values stand: authenticated, order type "0" and payment group type "0",
    // which leaves the cashier.
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    screen->liJiZhiFu();
    UIViewController::finishTransitionsInFlight();
    auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(top());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->prop27, TLFDingDanXiangQingVC::pageName);
    // An empty first field, then the article number, quantity and price of the goods item.
    EXPECT_EQ(cashier->dictMaiMa, (Json { { "products", ";K1;2;99.00" } }));
}

TEST_F(OrderDetailScreenTest, ASecondCancelIsRefusedForGoodAndPayIsRefusedAfterACancel)
{
    backEnd.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    std::vector<Json> told;
    // Stands in for the order list, which learns through this block what was done to the order.
    screen->refreshBlock = [&](const Json& operation) { told.push_back(operation); };
    screen->quXiaoDingDan();
    ASSERT_EQ(screen->currentAlert->tag, TLFDingDanXiangQingVC::alertCancel);
    // Index 1 is the button that goes ahead with the cancel.
    screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 1);
    // Two requests from opening, the cancel itself and the reload of the basic information it
    // leads to.
    settle(4);
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/cancelOrder.jsp").at(0), (Json { { "orderId", "O1" } }));
    EXPECT_EQ(told, (std::vector<Json> { { { "orderId", "O1" }, { "shippingGroupId", "S1" }, { "operateType", "btn_cel" } } }));
    EXPECT_TRUE(showsText("取消成功"));
    EXPECT_EQ(actions().back(), std::string(TLFDingDanXiangQingVC::pageName) + ":取消订单按钮");
    EXPECT_EQ(bodies(basicPath).size(), 2u);

    // A later screen of the same order, as after a restart: the repeat alert, nothing sent.
    navigation->popToRootViewControllerAnimated(false);
    auto again = openUnpaid(Fixture::bareReply("state_pay"));
    // Calls the request itself, past the question to the user: the refusal has to sit here, and it
    // has to outlive the first screen.
    again->req_QuXiaoDingDan();
    EXPECT_EQ(alertMessage(), "已提交过取消申请，5分钟之内请勿重复提交");
    // Removes the repeat alert, so the next message read is the one payment gives.
    AlertPresenter::shared().resetForTesting();
    again->liJiZhiFu();
    EXPECT_EQ(alertMessage(), "您已提交过取消申请,订单正在等待取消");
    // Waits for anything that might still go out before counting; the one cancel is the first
    // screen's.
    TestSupport::settleNetwork();
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/cancelOrder.jsp").size(), 1u);
}

TEST_F(OrderDetailScreenTest, ACancelOrAReceiptWhoseAnswerWasLostReadsTheOrderAgain)
{
    // The answer never came: the page asks the store for the order rather than keep the state before the tap.
    for (const char* path :
        { "/mobile/order/orderprocessing/cancelOrder.jsp", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp" }) {
        SCOPED_TRACE(path);
        // The reply is set up as a success but the connection is dropped, so the screen cannot
        // know what became of the order.
        backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})", .dropsConnection = true });
        auto screen = openUnpaid(Fixture::bareReply("state_pay"));
        // Both paths run in one test and requests add up, so the reload is counted from here.
        auto basicReads = bodies(basicPath).size();
        if (std::string_view(path).find("cancel") != std::string_view::npos)
            screen->req_QuXiaoDingDan();
        else
            screen->req_confirmReceiveOrder();
        settle(basicReads + 1);
        EXPECT_EQ(bodies(basicPath).size(), basicReads + 1);
        // With no answer received, success must not be announced.
        EXPECT_FALSE(showsText("取消成功"));
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(OrderDetailScreenTest, TheListHearsOfACancelMadeAfterTheScreenWent)
{
    // The delay keeps the cancel under way while the screen is popped and the test's own reference
    // to it goes at the end of the block.
    backEnd.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp",
        FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    // Declared outside the block because refreshBlock writes to it after the screen has been left.
    std::vector<Json> told;
    {
        auto screen = openUnpaid(Fixture::bareReply("state_pay"));
        screen->refreshBlock = [&](const Json& operation) { told.push_back(operation); };
        screen->req_QuXiaoDingDan();
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    settle(3);
    // The list is told exactly once, and the order id is stored under cancelOrderIdKey, although
    // the screen was popped before the answer came.
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFDingDanXiangQingVC::cancelOrderIdKey), Json("O1"));
}

// An action on the order confirmed twice, or another action tapped while the first is on its way, sends one
// request; once it has ended, refused or not, the next action goes out.
TEST_F(OrderDetailScreenTest, OneOrderActionAtATime)
{
    const std::string cancelPath = "/mobile/order/orderprocessing/cancelOrder.jsp";
    const std::string operatePath = "/mobile/profile/order/orderOperate.jsp";
    const std::string receiptPath = "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp";
    // The delay leaves time to try further actions while one is under way, and the refusal makes
    // it end without success.
    for (const auto& path : { cancelPath, operatePath, receiptPath })
        backEnd.route(
            "POST", path, FakeReply { .body = R"({"isSuccess":"N","failReason":"不行"})", .delayMilliseconds = 200 });
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    auto sent = [&] {
        return std::vector<size_t> { bodies(cancelPath).size(), bodies(operatePath).size(),
            bodies(receiptPath).size() };
    };
    // The first call takes the turn and the other four are dropped, not queued: after the network
    // has settled the counts are still 1, 0, 0.
    screen->req_QuXiaoDingDan();
    screen->req_QuXiaoDingDan();
    screen->req_ShanChuDingDan();
    screen->req_HuanYuanDingDan();
    screen->req_confirmReceiveOrder();
    // Waits until the cancel has arrived before settling, so the count is not taken before
    // anything was sent.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(cancelPath).empty(); }));
    TestSupport::settleNetwork();
    EXPECT_EQ(sent(), (std::vector<size_t> { 1, 0, 0 }));

    // The refused cancel has freed the turn, so delete forever goes out and the receipt right
    // after it is dropped.
    screen->req_YongJiuShanChuDingDan();
    screen->req_confirmReceiveOrder();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(operatePath).empty(); }));
    TestSupport::settleNetwork();
    EXPECT_EQ(sent(), (std::vector<size_t> { 1, 1, 0 }));
    // The same receipt that was dropped twice goes out now that nothing else is under way.
    screen->req_confirmReceiveOrder();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(receiptPath).empty(); }));
    TestSupport::settleNetwork();
    EXPECT_EQ(sent(), (std::vector<size_t> { 1, 1, 1 }));
}

TEST_F(OrderDetailScreenTest, ConfirmDeleteRestoreAndBuyAgainTellTheListAndLeaveAsTheyShould)
{
    backEnd.route("POST", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/mobile/profile/order/orderOperate.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/mobile/profile/order/reBuyOrderGoods.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    std::vector<Json> told;
    // Opens a new screen per action, all reporting to the same list.
    auto openTelling = [&] {
        auto screen = openUnpaid(Fixture::bareReply("state_pay"));
        screen->refreshBlock = [&](const Json& operation) { told.push_back(operation); };
        return screen;
    };
    auto operation = [](const char* type) {
        return Json { { "orderId", "O1" }, { "shippingGroupId", "S1" }, { "operateType", type } };
    };

    // The receipt is asked about first; after success the list is told and a second alert appears.
    // Closing that one reads the order again, while the screen stays open.
    auto confirm = openTelling();
    confirm->queRenShouHuo();
    confirm->customAlertViewClickedButtonAtIndex(*confirm->currentAlert, 1);
    settle(backEnd.requestCount() + 1);
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp").at(0),
        (Json { { "orderId", "O1" }, { "sgId", "S1" } }));
    EXPECT_EQ(told.back(), operation("btn_cfm"));
    ASSERT_EQ(confirm->currentAlert->tag, TLFDingDanXiangQingVC::alertReceiptConfirmed);
    auto loads = bodies(basicPath).size();
    confirm->customAlertViewClickedButtonAtIndex(*confirm->currentAlert, 0);
    settle(backEnd.requestCount() + 1);
    EXPECT_EQ(bodies(basicPath).size(), loads + 1);
    navigation->popToRootViewControllerAnimated(false);

    // A delete sends operateType "1", reports "btn_del" and goes back to the list's place on the
    // stack.
    auto remove = openTelling();
    remove->shanChuDingDan();
    remove->customAlertViewClickedButtonAtIndex(*remove->currentAlert, 1);
    settle(backEnd.requestCount() + 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(told.back(), operation("btn_del"));
    EXPECT_EQ(bodies("/mobile/profile/order/orderOperate.jsp").back(),
        (Json { { "orderId", "O1" }, { "shippingId", "S1" }, { "operateType", "1" } }));
    EXPECT_EQ(top(), root);

    // Delete forever tells the list nothing; an order without a shipping group sends no "shippingId".
    auto forever = openTelling();
    // Cleared after loading, so the missing group affects the delete request and not the page
    // itself.
    forever->strShippingGroupId.clear();
    auto toldBefore = told.size();
    forever->req_YongJiuShanChuDingDan();
    settle(backEnd.requestCount() + 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(told.size(), toldBefore);
    EXPECT_EQ(bodies("/mobile/profile/order/orderOperate.jsp").back(), (Json { { "orderId", "O1" }, { "operateType", "2" } }));
    EXPECT_EQ(top(), root);

    auto restore = openTelling();
    // Restoring asks no question. Its toast stays up for a moment before the screen leaves: still
    // there after 0.9 seconds, gone after 0.9 + 0.2 = 1.1.
    restore->huanYuan();
    settle(backEnd.requestCount() + 1);
    EXPECT_TRUE(showsText("还原成功！您可以在“我的订单”中查看被还原的订单。"));
    Clock::advance(0.9);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(top(), restore);
    Clock::advance(0.2);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(told.size(), toldBefore);

    auto rebuy = openTelling();
    rebuy->zaiCiGouMai();
    settle(backEnd.requestCount() + 1);
    EXPECT_EQ(bodies("/mobile/profile/order/reBuyOrderGoods.jsp").at(0), (Json { { "orderId", "O1" }, { "shippingGroupId", "S1" } }));
    EXPECT_TRUE(TLBAppInfo::shared()->isFromGoodsDetail);
}

TEST_F(OrderDetailScreenTest, CallsGoOnlyToTelephoneNumbersAndOnlyAfterTheSystemAsks)
{
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    auto application = UIApplication::sharedApplication();
    // The store's own shop: its service number.
    screen->callServicePhone();
    // Opening the telprompt address brings up the system's question; the call counts as placed
    // once 呼叫 is tapped.
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_TRUE(application->placedCalls().empty());
    ASSERT_TRUE(AlertPresenter::shared().tapButton("呼叫").ok());
    EXPECT_EQ(application->placedCalls(), (std::vector<std::string> { "telprompt://4008208820" }));

    // A shop's order: the shop's hot line.
    screen->model_JiBenXinXi->orderDetailInfoModel->isTulo = "N";
    screen->callServicePhone();
    // The address is opened before the user answers, so it is on record even though the call is
    // then cancelled.
    EXPECT_EQ(application->openedURLs().back(), "telprompt://010-12345678");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消").ok());

    struct Case {
        const char* name;
        std::string number;
        bool isIPhone;
        bool canCall;
        const char* toast;
    };
    // Each case fails one condition: the device, the presence of a number, its characters, or
    // whether the address can be opened. In all four the address is not opened and a toast gives
    // the reason.
    const Case cases[] = {
        { "not an iPhone", "4008208820", false, true, "此设备不支持拨打电话" },
        { "no number", "", true, true, "客服电话异常" },
        { "not a number", "400;rm", true, true, "客服电话异常" },
        { "cannot open", "4008208820", true, false, "此设备不支持拨打电话" },
    };
    // The device profile is shared by the whole process, so the model is kept here and put back
    // after the loop.
    auto model = DeviceProfile::shared().model;
    for (auto& test : cases) {
        DeviceProfile::shared().model = test.isIPhone ? "iPhone" : "iPad";
        application->setInstalledSchemes(test.canCall ? std::set<std::string> { "telprompt" } : std::set<std::string> {});
        auto opened = application->openedURLs().size();
        screen->callPhoneNumber(test.number);
        EXPECT_EQ(application->openedURLs().size(), opened) << test.name;
        EXPECT_TRUE(showsText(test.toast)) << test.name;
    }
    DeviceProfile::shared().model = model;
}

TEST_F(OrderDetailScreenTest, TheChatEntryIsMadeOnlyForAShopWithOnlineServiceAndItsStatesReachTheRow)
{
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    // The store's own order is announced with a fixed page name and an empty shop id, which leaves
    // the space at the end.
    ASSERT_EQ(chatLog(), (std::vector<std::string> { "entry 2 途洛在线自营 1 " }));
    ASSERT_TRUE(chatState());
    // Scroll the service row into view, then the service answers: open, but offline.
    auto names = rowNames(screen);
    // The row's place depends on which rows the reply produced, so it is looked up and not written
    // as a number.
    auto row = std::find(names.begin(), names.end(), "TLFDDXQOnlinesServiceCell") - names.begin();
    // The table hands out a cell just for rows in view, and the cast below needs one.
    screen->sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0), UITableViewScrollPosition::Top, false);
    screen->sbTableView->layoutIfNeeded();
    // The first value says whether the service is online, the second whether it is open. So
    // (false, true) shows the button but leaves it disabled, and the model takes over both values.
    chatState()({ Value(false), Value(true) });
    auto cell = std::dynamic_pointer_cast<TLFDDXQOnlinesServiceCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->btnOnline->isHidden());
    EXPECT_FALSE(cell->btnOnline->isEnabled());
    EXPECT_TRUE(screen->model_JiBenXinXi->isOpen);
    EXPECT_FALSE(screen->model_JiBenXinXi->isOnline);
    // 69990 is the chat button's number; it passes on the object the entry call returned.
    screen->parseOnlineSericeTag(69990);
    EXPECT_EQ(chatLog().back(), "chat <NSObject>");
    navigation->popViewControllerAnimated(false);

    // A shop's order names the shop; without online service no entry is made.
    chatLog().clear();
    auto reply = OrderDetailSamples::with(Fixture::bareReply("state_pay"), "/orderDetailInfoModel/isTulo", "N");
    openUnpaid(reply);
    EXPECT_EQ(chatLog(), (std::vector<std::string> { "entry 2 店铺 3 B1" }));
    navigation->popViewControllerAnimated(false);
    chatLog().clear();
    // Starts from the shop's order above and also turns its online service off, so no entry is
    // asked for at all.
    openUnpaid(OrderDetailSamples::with(reply, "/orderDetailInfoModel/shopInfo/showOnlineCustomerService", "N"));
    EXPECT_TRUE(chatLog().empty());
}

TEST_F(OrderDetailScreenTest, BackToTopShowsAfterOneAndAHalfTableHeights)
{
    // Twenty items make ten rows, enough height to scroll past one and a half tables.
    recommendations({ Fixture::recPage(20, 1) });
    auto screen = openUnpaid(Fixture::bareReply("state_pay"));
    auto& table = *screen->sbTableView;
    double limit = 1.5 * table.frame().size.height;
    // The limit itself counts: one point short keeps the button hidden, reaching it shows the
    // button.
    table.setContentOffset(CGPointMake(0, limit - 1), false);
    EXPECT_TRUE(screen->superUpToTopBtn->isHidden());
    table.setContentOffset(CGPointMake(0, limit), false);
    EXPECT_FALSE(screen->superUpToTopBtn->isHidden());
    ASSERT_TRUE(UIDriver::tap(screen->superUpToTopBtn).ok());
    EXPECT_EQ(table.contentOffset().y, 0);
}

TEST_F(OrderDetailScreenTest, LeavingStopsTheCountdownEvenWithTheStatusRowOffScreen)
{
    recommendations({ Fixture::recPage(20, 1) });
    auto screen = openUnpaid(withHead(Fixture::bareReply("state_pay"), { { "payOrderNow", true } }));
    // The cell is fetched while still at the top and held here, because the table may no longer
    // give it out once it is scrolled away.
    auto status = std::dynamic_pointer_cast<TLFDDXQOrderStatusCell>(
        screen->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(status);
    ASSERT_TRUE(status->timer);
    // Moves the status row out of view. Stopping just the visible cells on leaving would then miss
    // its timer.
    screen->sbTableView->setContentOffset(CGPointMake(0, 2000), false);
    screen->sbTableView->layoutIfNeeded();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(status->timer);
}

TEST_F(OrderDetailScreenTest, RowTapsReachTheirScreens)
{
    auto screen = openUnpaid(withHead(Fixture::bareReply("state_pay"), { { "showReturnBtn", true } }));
    ScreenStandIns::log().clear();
    // 89910 opens the goods page and 89912 the return application. With one goods item, row 4 is
    // the goods and row 5 its gift.
    screen->rowAction("TLFDDXQShopCell", 4, Value(Json(89910)));
    screen->rowAction("TLFDDXQShopCell", 4, Value(Json(89912)));
    screen->rowAction("TLFDDXQShopCell", 5, Value(Json(89912))); // A gift row: nothing.
    screen->rowAction("TLFDDXQOrderTraceCell", 1, Value());
    screen->rowAction("TLFDDXQDianPuCell", 3, Value());
    screen->rowAction("TLFDDXQHuoQuXDKInfoCell", 2, Value());
    auto& log = ScreenStandIns::log();
    for (const char* expected : { "TLFPTGoodsDetailController.skuId=K1", "TLFPTGoodsDetailController.goodsNo=G1",
             "TLFPTGoodsDetailController.strZPHActivityId=A1", "TLFWdtlTHHApplyDetailVC setIntProductCount: 2",
             "TLFWdtlTHHApplyDetailVC setStrShipId: S1", "TLFDingDanGenZongVC setStrOrderId: O1",
             "TLFCheckXDKIDAndKeyVC.prop27=订单详情" })
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected;
    // Both row 4 and the gift row were sent the return tap; a count of one shows that the gift row
    // opened nothing.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& line) { return line == "TLFWdtlTHHApplyDetailVC init"; }), 1);
    // The store's own shop with its activity link opens the link, not the shop home.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& line) { return line.starts_with("TLDPHomeVC"); }), 0);
}

}
