#include "tests/orders/OrderDetailSamples.h"
#include "tests/orders/OrderDetailScreenFixture.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLDingDanXiangQingVC.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/orders/modify/TLDDXQ_PeiSongFangShiVC.h"
#include "src/orders/tracking/TLFDingDanGenZongVC.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Fixture = OrderDetailScreenFixture;
// One path serves three operations, told apart by operateType: 1 deletes, 2 deletes for ever and 3
// restores. The list is told with numbers of its own, where 1 is a deletion, 2 a confirmed receipt
// and 3 a cancellation, so the two must not be mixed up.
constexpr const char* olderOperatePath = "/mobile/profile/order/orderOperate.jsp";
constexpr const char* olderCancelPath = "/mobile/order/orderprocessing/cancelOrder.jsp";
constexpr const char* olderConfirmPath = "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp";
constexpr const char* olderModifyQueryPath = "/mobile/profile/order/queryOrderForModify.jsp";

// Adds or overwrites single keys of the order head; other keys keep the sample's values. The reply
// is taken by value, so a sample used for several cases stays as it was.
Json olderWithHead(Json reply, const Json& flags)
{
    for (auto& [key, value] : flags.items())
        reply["headInfo"]["orderHeadInfo"][key] = value;
    return reply;
}

// Stands in for the order list and keeps every operation it is told, in order, so a test can also
// check that nothing was told.
class OlderRecordingList : public NSObject, public TLDingDanXiangQingVCDelegate {
public:
    void shuaXinLieBiao(const Json& operation) override { told.push_back(operation); }
    std::vector<Json> told;
};

class OlderDetailScreenTest : public testing::Test, public OrderDetailScreenFixture {
protected:
    void SetUp() override
    {
        setUp();
        // The number of the last cancelled order lives in the user defaults and outlasts a screen.
        // Left over from another test, it would block cancelling and paying for O1 here.
        TLBTool::setNSUserDefaultsValue(Json(), TLDingDanXiangQingVC::cancelOrderIdKey);
        shipping(FakeReply { .body = Fixture::events(2).dump() });
        // Success is the default answer. Tests that need a delay or a refusal route the same path
        // again before they open the screen or act on it.
        for (auto* path : { olderOperatePath, olderCancelPath, olderConfirmPath })
            backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess":"Y"})" });
    }
    void TearDown() override
    {
        // The presenter is shared, so an alert still up would otherwise be on top in the next
        // test.
        AlertPresenter::shared().resetForTesting();
        tearDown();
    }

    // As the refund records open it: by name, with the order number alone.
    Ref<TLDingDanXiangQingVC> openOlder(const std::string& orderId = "O1", const std::string& groupId = "")
    {
        auto screen
            = std::dynamic_pointer_cast<TLDingDanXiangQingVC>(ClassRegistry::shared().create("TLDingDanXiangQingVC"));
        screen->performSelector("setStrOrderId:", { Value(orderId) });
        // Sent only when there is a group number, so that the screen otherwise starts with its own
        // initial value, as it does for an opener that knows the order alone.
        if (!groupId.empty())
            screen->performSelector("setStrShippingGroupId:", { Value(groupId) });
        // A number here; the requests carry it as the text "4".
        screen->intDuration = 4;
        screen->delegate = list;
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle(3);
        return screen;
    }

    // The reply is routed first, since opening the screen already asks for it.
    Ref<TLDingDanXiangQingVC> load(const Json& reply)
    {
        basic(reply);
        return openOlder();
    }

    // Always three entries, left, right and activation, with an empty text for a button that is
    // hidden or was not made. The expected lists in the tests follow the same order.
    static std::vector<std::string> bar(const Ref<TLDingDanXiangQingVC>& screen)
    {
        std::vector<std::string> titles;
        for (auto& button : { screen->btnLeft, screen->btnRight, screen->btnActivation })
            titles.push_back(!button || button->isHidden() ? "" : button->titleForState(UIControlState::Normal));
        return titles;
    }

    // A hidden button may still have a title, so hidden counts as empty.
    static std::string navTitle(const Ref<TLDingDanXiangQingVC>& screen)
    {
        auto right = screen->superNavBarView->btnRight();
        return right->isHidden() ? "" : right->titleForState(UIControlState::Normal);
    }

    std::string alertMessage() const
    {
        // One turn of the run loop comes first, so that an alert put off to the next turn is up
        // before it is read.
        NSRunLoop::mainRunLoop().runOnce();
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }

    Ref<UIViewController> top() const
    {
        // Finishing the transitions first makes a push or pop that is still under way count as
        // done.
        UIViewController::finishTransitionsInFlight();
        return navigation->topViewController();
    }

    std::shared_ptr<OlderRecordingList> list = std::make_shared<OlderRecordingList>();
};

TEST_F(OlderDetailScreenTest, LoadsWithTheParametersTheNumbersAllowAndAdoptsTheReplysShippingGroup)
{
    basic(Fixture::bareReply());
    // Without an order number there is nothing to ask for, and no request of any kind may go out.
    openOlder("");
    TestSupport::settleNetwork();
    EXPECT_TRUE(backEnd.requests().empty());

    navigation->popToRootViewControllerAnimated(false);
    auto screen = openOlder("O1");
    // The duration of 4 is set already, yet the first request carries the order number alone, as
    // no shipping group is known at that point. The group S1 comes with the reply, and the
    // shipping request that follows uses it.
    EXPECT_EQ(bodies(basicPath).back(), (Json { { "orderId", "O1" } }));
    EXPECT_EQ(screen->strShippingGroupId, "S1");
    EXPECT_EQ(bodies(shippingPath).back(), (Json { { "orderId", "O1" }, { "shippingGroupId", "S1" } }));
    // Every appearance loads again, now with both numbers and the list's range as text.
    screen->viewWillAppear(false);
    settle(3);
    EXPECT_EQ(
        bodies(basicPath).back(), (Json { { "orderId", "O1" }, { "duration", "4" }, { "shippingGroupId", "S1" } }));
    screen->yongJiuShanChu();
    screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 1);
    settle(1);
    // The adopted group goes along here too, but under the key shippingId and not shippingGroupId.
    EXPECT_EQ(bodies(olderOperatePath).back(),
        (Json { { "orderId", "O1" }, { "shippingId", "S1" }, { "operateType", "2" } }));
}

TEST_F(OlderDetailScreenTest, ThePageStateIsSentOnlyForAnOpenerThatGaveItsTracking)
{
    auto states = [] {
        size_t count = 0;
        // The condition as a whole decides between 1 and 0. Only page states of this name count,
        // so other recorded calls do not disturb the numbers.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            count += call.kind == AnalyticsCallKind::TrackState && call.name == "我的途洛:退换货" ? 1 : 0;
        return count;
    };
    auto screen = load(Fixture::bareReply());
    EXPECT_EQ(states(), 0u);
    // The page name given here is the name of the state the next appearance sends; before this,
    // loading sent none.
    screen->dictMaiMa = Json { { "pageName", "我的途洛:退换货" }, { "channel", "我的途洛" } };
    screen->viewWillAppear(false);
    settle(3);
    EXPECT_EQ(states(), 1u);
}

TEST_F(OlderDetailScreenTest, AFailedShippingViewStillShowsTheOrderAndALaterOneKeepsTheHistory)
{
    shipping(FakeReply { .status = 500 });
    auto screen = load(Fixture::bareReply());
    ASSERT_TRUE(screen->sbTableView);
    // No history was ever loaded, so the model stays null, but the total bar is built all the
    // same.
    EXPECT_FALSE(screen->modelOrderHistories);
    EXPECT_TRUE(screen->zongJiView_);

    shipping(FakeReply { .body = Fixture::events(2).dump() });
    screen->viewWillAppear(false);
    settle(3);
    ASSERT_TRUE(screen->modelOrderHistories);
    shipping(FakeReply { .status = 500 });
    screen->viewWillAppear(false);
    settle(3);
    ASSERT_TRUE(screen->modelOrderHistories);
    // The failed reload must not clear the two events of the load before it.
    EXPECT_EQ(screen->modelOrderHistories->orderHistories.size(), 2u);
}

TEST_F(OlderDetailScreenTest, RowsFollowTheOrderKindGoodsAndDelivery)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Json>> changes;
        long rows;
        // Row (counted from the end of the goods when negative) → whether it has height; -1 no check.
        std::vector<std::pair<long, bool>> shown;
    };
    // Empties the three promotion lists of the first product; used after the loop to get a goods
    // row without extras.
    auto noPromotion = std::vector<std::pair<std::string, Json>> {
        { "/orderDetailInfoModel/productInfos/0/freeGiftForItem", Json::array() },
        { "/orderDetailInfoModel/productInfos/0/redCouponForItem", Json::array() },
        { "/orderDetailInfoModel/productInfos/0/blueCouponForItem", Json::array() },
    };
    // One product gives 13 rows and none gives 12. Against the ordinary order, the overseas one
    // loses row 10, while the card order loses rows 3 and 9 and shows row 2, which is otherwise
    // without height.
    const Case cases[] = {
        { "no goods", { { "/orderDetailInfoModel/productInfos", Json::array() } }, 12, { { 4, true } } },
        { "overseas", { { "/orderInfo/orderType", "14" } }, 13, { { 1 + 9, false }, { 3, true } } },
        { "card order", { { "/orderInfo/orderType", "82" }, { "/headInfo/orderHeadInfo/state", "已完成" } }, 13,
            { { 3, false }, { 1 + 8, false }, { 2, true } } },
        { "ordinary", {}, 13, { { 2, false }, { 3, true }, { 1 + 8, true }, { 1 + 9, true } } },
    };
    for (auto& test : cases) {
        auto reply = Fixture::bareReply();
        for (auto& [pointer, value] : test.changes)
            reply = OrderDetailSamples::with(reply, pointer, value);
        auto screen = load(reply);
        auto& table = *screen->sbTableView;
        ASSERT_EQ(screen->tableViewNumberOfRowsInSection(table, 0), test.rows) << test.name;
        // The row number goes to the table as it stands: 1 + 9 is row 10, one goods row plus a
        // fixed offset. Rows that do not apply keep their place and get no height, so the offsets
        // hold for every kind of order. A row without a stated height counts as 0.
        for (auto& [row, shown] : test.shown) {
            double height
                = screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, 0)).value_or(0);
            EXPECT_EQ(height > 0, shown) << test.name << " row " << row;
        }
        if (test.rows == 12) {
            // Without goods, row 6 has nothing of its own to show and must still give a cell, the
            // plain one.
            auto cell = screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(6, 0));
            EXPECT_EQ(cell->reuseIdentifier(), TLDingDanXiangQingVC::plainCellIdentifier);
        }
        navigation->popToRootViewControllerAnimated(false);
    }

    auto reply = Fixture::bareReply();
    for (auto& [pointer, value] : noPromotion)
        reply = OrderDetailSamples::with(reply, pointer, value);
    auto screen = load(reply);
    // With the promotion lists empty, nothing is added to the goods row and it is exactly 105
    // high.
    EXPECT_EQ(
        screen->tableViewHeightForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(5, 0)), 105.0);
    navigation->popToRootViewControllerAnimated(false);

    // Store pick-up: the row grows by the sign-for code when the head shows it.
    auto pickUp = OrderDetailSamples::with(Fixture::bareReply(), "/deliveryInfo/type", "3");
    pickUp = OrderDetailSamples::with(pickUp, "/deliveryInfo/tulostoreaddress", "北京市朝阳区门店");
    // Opens a screen of its own and pops it again, so that it can be called for one sample after
    // the other.
    auto heightOf = [&](const Json& sample) {
        auto shown = load(sample);
        auto value
            = shown->tableViewHeightForRowAtIndexPath(*shown->sbTableView, NSIndexPath::indexPathForRow(1 + 8, 0));
        auto cell = shown->tableViewCellForRowAtIndexPath(*shown->sbTableView, NSIndexPath::indexPathForRow(1 + 8, 0));
        EXPECT_EQ(cell->reuseIdentifier(), "TLDDXQ_MenDianXinXiCell");
        navigation->popToRootViewControllerAnimated(false);
        return value.value_or(0);
    };
    // Both samples carry the code 8866 and differ only in the flag, which is a text and not a
    // boolean. So it is the flag that makes the row grow, not the presence of a code.
    double plain
        = heightOf(olderWithHead(pickUp, { { "showDecipheringCode", "false" }, { "decipheringCode", "8866" } }));
    double coded
        = heightOf(olderWithHead(pickUp, { { "showDecipheringCode", "true" }, { "decipheringCode", "8866" } }));
    EXPECT_GT(plain, 54 + 25);
    EXPECT_GT(coded, plain + 10);
}

TEST_F(OlderDetailScreenTest, TheBarAndNavigationButtonFollowTheFlagRules)
{
    // bar holds the left, right and activation titles, nav the title of the navigation button, and
    // amounts tells whether the amount label is visible.
    struct Case {
        const char* name;
        Json flags;
        std::vector<std::string> bar;
        const char* nav;
        bool amounts;
    };
    // A single action takes the right button; a second one moves in on the left. With "to
    // confirm", tracking gives up the right place to 确认收货, while next to a review it is dropped
    // altogether. Cancelling and deleting go to the navigation button. A remaining time of "0"
    // takes away paying and cancelling together, although both flags are still on, but leaves the
    // amounts.
    const Case cases[] = {
        { "unpaid", { { "payOrderNow", true }, { "cancelOrder", true } }, { "", "立即支付", "" }, "取消订单", true },
        { "pay time up", { { "payOrderNow", true }, { "cancelOrder", true }, { "remainingPayTime", "0" } },
            { "", "", "" }, "", true },
        { "shipped", { { "isShowHistory", "Y" } }, { "", "订单跟踪", "" }, "", false },
        { "to confirm", { { "isShowHistory", "Y" }, { "orderConfirm", true } }, { "订单跟踪", "确认收货", "" }, "",
            false },
        { "recycled", { { "isShowRecoverOrder", "Y" }, { "isShowDeleteForever", "Y" } }, { "永久删除", "还原", "" }, "",
            false },
        { "history and review", { { "isShowHistory", "Y" }, { "appraisal", true } }, { "", "评价晒单", "" }, "",
            false },
        { "review and rebuy", { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "isCanBedelete", "Y" } },
            { "再次购买", "评价晒单", "" }, "删除订单", false },
        { "activation",
            { { "appraisal", true }, { "isShowRebuybtn", "Y" }, { "activation", true },
                { "activationUrl", "https://m.example/act" } },
            { "再次购买", "评价晒单", "激活" }, "", false },
    };
    for (auto& test : cases) {
        auto screen = load(olderWithHead(Fixture::bareReply(), test.flags));
        EXPECT_EQ(bar(screen), test.bar) << test.name;
        EXPECT_EQ(navTitle(screen), test.nav) << test.name;
        EXPECT_EQ(!screen->labAmount->isHidden(), test.amounts) << test.name;
        if (std::string(test.name) == "activation") {
            // The buttons are set from the right edge in steps of 100. In a bar 320 wide,
            // activation would start at 220, the right button at 120 and the left one at 20.
            double width = screen->zongJiView_->frame().size.width;
            EXPECT_EQ(screen->btnActivation->frame().origin.x, width - 100);
            EXPECT_EQ(screen->btnRight->frame().origin.x, width - 200);
            EXPECT_EQ(screen->btnLeft->frame().origin.x, width - 300);
        }
        if (std::string(test.name) == "history and review") {
            ScreenStandIns::log().clear();
            auto pushed = navigation->viewControllers().size();
            ASSERT_TRUE(screen->barActions[1]);
            // Index 1 belongs to the right button. The action is compared as a member pointer and
            // not run, so the number of screens on the stack must stay the same.
            EXPECT_EQ(screen->barActions[1], &TLDingDanXiangQingVC::pingJiaShaiDan);
            EXPECT_EQ(navigation->viewControllers().size(), pushed);
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(OlderDetailScreenTest, TheCountdownsEndRedrawsRowZeroAndLeavesTheBar)
{
    auto screen = load(olderWithHead(Fixture::bareReply(), { { "payOrderNow", true } }));
    EXPECT_EQ(screen->strShengYuTime_, "N");
    // Called directly in place of waiting for the countdown. Only the mark for the time being up
    // turns from N to Y; the bar keeps 立即支付, unlike after a load whose reply already says "0".
    screen->shuaXinJieMian();
    EXPECT_EQ(screen->strShengYuTime_, "Y");
    EXPECT_EQ(bar(screen), (std::vector<std::string> { "", "立即支付", "" }));
}

TEST_F(OlderDetailScreenTest, RecommendationsPageByTwentyTwoToARow)
{
    // Two pages: seven goods, then two more that go on from the seventh.
    recommendations({ Fixture::recPage(7, 2), Fixture::recPage(2, 2, 7) });
    auto screen = load(Fixture::bareReply());
    auto& table = *screen->sbTableView;
    // Two goods share a row and an odd one takes a row alone: 7 goods make 4 rows, and the 9 after
    // the second page make 5.
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 2), 4);
    auto body = bodies(recPath).back();
    EXPECT_EQ(body.value("currentpage", ""), "1");
    EXPECT_EQ(body.value("pagesize", ""), "20");
    EXPECT_TRUE(table.pullUpView->hasMore());

    // While the screen is loading, a pull must not send a request, or the same page could be asked
    // for twice.
    screen->isLoading = true;
    auto asked = bodies(recPath).size();
    screen->didBeginLoadData(*table.pullUpView);
    TestSupport::settleNetwork();
    EXPECT_EQ(bodies(recPath).size(), asked);

    screen->isLoading = false;
    screen->didBeginLoadData(*table.pullUpView);
    settle(1);
    EXPECT_EQ(bodies(recPath).back().value("currentpage", ""), "2");
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 2), 5);
    // The second page is the last of the two the replies announce, so the pull-up has nothing more
    // to offer.
    EXPECT_FALSE(table.pullUpView->hasMore());
}

TEST_F(OlderDetailScreenTest, TheCancelGuardHoldsAcrossScreensUntilAnotherOrderIsCancelled)
{
    auto screen = load(olderWithHead(Fixture::bareReply(), { { "payOrderNow", true }, { "cancelOrder", true } }));
    screen->quXiaoDingDan();
    ASSERT_EQ(screen->currentAlert->tag, TLDingDanXiangQingVC::alertCancel);
    // Button 1 confirms. A successful cancel sends the request, tells the list and leaves the
    // screen, and it stores the order number that the second half of this test depends on.
    screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 1);
    settle(1);
    EXPECT_EQ(bodies(olderCancelPath).at(0), (Json { { "orderId", "O1" } }));
    EXPECT_EQ(list->told.back(), (Json { { "orderId", "O1" }, { "shippingId", "S1" }, { "operateType", "3" } }));
    EXPECT_NE(top(), screen);

    // A new screen for the same order: the guard must come from the stored number and not from
    // anything the first screen held.
    auto again = openOlder();
    again->quXiaoDingDan();
    again->customAlertViewClickedButtonAtIndex(*again->currentAlert, 1);
    EXPECT_EQ(alertMessage(), "已提交过取消申请，5分钟之内请勿重复提交");
    // Takes the first message away, so that the next check cannot read it again in place of the
    // one raised by paying.
    AlertPresenter::shared().resetForTesting();
    again->liJiZhiFu();
    EXPECT_EQ(alertMessage(), "您已提交过取消申请,订单正在等待取消");
    TestSupport::settleNetwork();
    // Still the one request of the first screen; the refused attempt sent none.
    EXPECT_EQ(bodies(olderCancelPath).size(), 1u);

    AlertPresenter::shared().resetForTesting();
    // The guard remembers a single order number. Once O2 stands in its place, as after cancelling
    // another order, O1 is free again and paying goes on to the cashier.
    TLBTool::setNSUserDefaultsValue(Json("O2"), TLDingDanXiangQingVC::cancelOrderIdKey);
    again->liJiZhiFu();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFCashierVC>(top()));
}

TEST_F(OlderDetailScreenTest, ActionsSendTellAndLeaveAsEachShould)
{
    // trigger raises the question, tag identifies its alert, operateType is what the request
    // carries, and told is what the list hears, empty when it hears nothing.
    struct Case {
        const char* name;
        void (TLDingDanXiangQingVC::*trigger)();
        long tag;
        const char* operateType;
        const char* told;
        bool leaves;
    };
    const Case cases[] = {
        { "delete", &TLDingDanXiangQingVC::shanChuDingDan, TLDingDanXiangQingVC::alertDelete, "1", "1", true },
        { "delete for ever", &TLDingDanXiangQingVC::yongJiuShanChu, TLDingDanXiangQingVC::alertDeleteForever, "2", "",
            true },
    };
    for (auto& test : cases) {
        // The list is shared by the cases, and an entry from the first would pass for one of the
        // second.
        list->told.clear();
        auto screen = load(Fixture::bareReply());
        ((*screen).*test.trigger)();
        EXPECT_EQ(screen->currentAlert->tag, test.tag) << test.name;
        screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 0);
        TestSupport::settleNetwork();
        // Button 0 must send nothing. The body record keeps earlier cases, so in the second case
        // it is not empty, and the check is that its last entry is not of this case's type.
        EXPECT_TRUE(
            bodies(olderOperatePath).empty() || bodies(olderOperatePath).back()["operateType"] != test.operateType);
        screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 1);
        settle(1);
        EXPECT_EQ(bodies(olderOperatePath).back()["operateType"], test.operateType) << test.name;
        // Deleting an order tells the list; deleting it for ever does not.
        EXPECT_EQ(list->told.empty() ? "" : list->told.back()["operateType"].get<std::string>(), test.told)
            << test.name;
        EXPECT_NE(top(), screen) << test.name;
        navigation->popToRootViewControllerAnimated(false);
    }

    // Restore asks nothing, toasts and leaves a second later.
    auto screen = load(Fixture::bareReply());
    AlertPresenter::shared().resetForTesting();
    screen->huanYuan();
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    settle(1);
    EXPECT_EQ(bodies(olderOperatePath).back()["operateType"], "3");
    EXPECT_TRUE(showsText("还原成功！您可以在“我的订单”中查看被还原的订单。"));
    // The clock is moved by hand, 0.9 and then 1.1 seconds in all, to catch the screen just before
    // and just after it leaves. Nothing really waits.
    Clock::advance(0.9);
    EXPECT_EQ(top(), screen);
    Clock::advance(0.2);
    EXPECT_NE(top(), screen);
}

TEST_F(OlderDetailScreenTest, ConfirmReceiptSendsOnceThenPutsTheReviewOff)
{
    // The delay keeps the first request on its way while the second confirmation arrives.
    backEnd.route("POST", olderConfirmPath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 200 });
    auto screen = load(olderWithHead(Fixture::bareReply(), { { "isShowHistory", "Y" }, { "orderConfirm", true } }));
    screen->queRenShouHuo();
    // Kept in a variable because currentAlert moves on to the success alert, while the same
    // question has to be answered twice.
    auto question = screen->alertTiShi_;
    screen->customAlertViewClickedButtonAtIndex(*question, 1);
    screen->customAlertViewClickedButtonAtIndex(*question, 1);
    settle(1);
    // Two answers, one request; this path names the shipping group sgId.
    EXPECT_EQ(bodies(olderConfirmPath), (std::vector<Json> { { { "orderId", "O1" }, { "sgId", "S1" } } }));
    ASSERT_EQ(screen->currentAlert->tag, TLDingDanXiangQingVC::alertReceiptConfirmed);
    // The loading mark must be off again once the reply is in, since it also holds back further
    // loading.
    EXPECT_FALSE(screen->isLoading);
    // Button 0 declines the review. Only now is the list told and the screen left, not when the
    // reply arrives.
    screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 0);
    EXPECT_EQ(list->told.back()["operateType"], "2");
    EXPECT_NE(top(), screen);
}

TEST_F(OlderDetailScreenTest, PayRoutesByPaymentKindAndVerification)
{
    struct Case {
        const char* pointer;
        Json value;
        std::string expected;
    };
    // Payment kinds "1" and "2" open the same screen with payType 0 and 1, one lower than the
    // kind. Type 14 with the authentication flag at "N" goes to the identity check before any
    // payment.
    const Case cases[] = {
        { "/orderInfo/paymentGroupCustomType", "1",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: O1 150.00 0" },
        { "/orderInfo/paymentGroupCustomType", "2",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: O1 150.00 1" },
        { "/orderInfo/orderType", "14", "TLFYanZhengShenFenVC setStrOrderID: O1" },
    };
    for (auto& test : cases) {
        auto reply = olderWithHead(Fixture::bareReply(), { { "isHaveAuthentication", "N" } });
        auto screen = load(OrderDetailSamples::with(reply, test.pointer, test.value));
        // Cleared after loading, so that the log holds only what paying opened.
        ScreenStandIns::log().clear();
        screen->liJiZhiFu();
        auto& log = ScreenStandIns::log();
        EXPECT_NE(std::find(log.begin(), log.end(), test.expected), log.end()) << test.expected;
        navigation->popToRootViewControllerAnimated(false);
    }
    // The same type 14 without the "N" goes straight to the cashier, so it is the flag and not the
    // type alone that asks for the identity check.
    auto screen = load(OrderDetailSamples::with(Fixture::bareReply(), "/orderInfo/orderType", "14"));
    screen->liJiZhiFu();
    auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(top());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->prop27, "订单详情");
    EXPECT_EQ(cashier->dictMaiMa, (Json { { "products", ";K1;2;99.00" } }));
}

TEST_F(OlderDetailScreenTest, TheTelephoneOpensOnlyANumberTheDeviceCanCall)
{
    auto screen = load(Fixture::bareReply());
    auto application = UIApplication::sharedApplication();
    struct Case {
        const char* name;
        std::string number;
        bool isIPhone;
        bool canCall;
        const char* toast;
    };
    // Each failing case misses one condition and meets the others, so its toast can be put down to
    // that condition. A number with characters that do not belong in one is treated like no number
    // at all.
    const Case cases[] = {
        { "none", "", true, true, "暂无电话" },
        { "refused", "400;rm", true, true, "暂无电话" },
        { "not an iPhone", "4008208820", false, true, "此设备不支持拨打电话" },
        { "cannot open", "4008208820", true, false, "设备没有电话功能" },
        { "opened", "4008208820", true, true, nullptr },
    };
    // The device profile is shared by all tests and is put back at the end. The loop uses EXPECT
    // and not ASSERT, so a failed case does not skip that step.
    auto model = DeviceProfile::shared().model;
    for (auto& test : cases) {
        DeviceProfile::shared().model = test.isIPhone ? "iPhone" : "iPad";
        application->setInstalledSchemes(
            test.canCall ? std::set<std::string> { "telprompt" } : std::set<std::string> {});
        // Set on the loaded model, so that one load serves all cases.
        screen->model_JiBenXinXi->orderDetailInfoModel->tuloCustomerServicePhone = test.number;
        // The list of opened addresses only grows, so a refusal shows as an unchanged count.
        auto opened = application->openedURLs().size();
        screen->phonecall();
        if (test.toast) {
            EXPECT_EQ(application->openedURLs().size(), opened) << test.name;
            EXPECT_TRUE(showsText(test.toast)) << test.name;
        } else {
            EXPECT_EQ(application->openedURLs().back(), "telprompt://4008208820");
        }
    }
    DeviceProfile::shared().model = model;
}

TEST_F(OlderDetailScreenTest, ScreensOpenedByRowsGetTheOrdersData)
{
    recommendations({ Fixture::recPage(7, 1) });
    backEnd.route("POST", olderModifyQueryPath,
        FakeReply { .body = R"({"isSuccess":"Y","orderEditInfo":{"deliverTimeOptions":[]}})" });
    auto screen = load(Fixture::bareReply());

    ScreenStandIns::log().clear();
    TLBButton right;
    right.tag = 2;
    // The position is row times two plus the tag: row 2 with the right button's tag 2 gives 6. The
    // group G7 comes from the good at that place in the list.
    screen->enterTuiJianShopXiangQing(2, right.tag, "S6", "P6");
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFPTGoodsDetailController.strRecommendPostion"),
        (std::vector<std::string> { "TLFPTGoodsDetailController.strRecommendPostion=box208-G7-0_6" }));
    // Beyond the list: no group.
    ScreenStandIns::log().clear();
    // Row 3 with tag 2 gives position 8, but the page holds seven goods. The group stays empty
    // between the two dashes and the screen still opens.
    screen->enterTuiJianShopXiangQing(3, 2, "S8", "P8");
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFPTGoodsDetailController.strRecommendPostion"),
        (std::vector<std::string> { "TLFPTGoodsDetailController.strRecommendPostion=box208--0_8" }));
    navigation->popToViewController(screen, false);

    // Index 5 is past the order's goods, so neither call may open anything and the screen stays on
    // top.
    screen->enterShangPinXiangQing(5);
    screen->shenQingTuiHuanHuo(5);
    EXPECT_EQ(top(), screen);
    screen->shenQingTuiHuanHuo(0);
    auto& log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFWdtlTHHApplyDetailVC setIntProductCount: 2"), log.end());
    navigation->popToViewController(screen, false);

    screen->enterDingDanGenZong();
    // Mind the class names: tracking opens TLFDingDanXiangQingVC, while the consignee row further
    // down opens TLFDingDanGenZongVC. The group and the duration are handed on as the opening
    // screen has them.
    auto tracking = std::dynamic_pointer_cast<TLFDingDanXiangQingVC>(top());
    ASSERT_TRUE(tracking);
    EXPECT_EQ(tracking->strShippingGroupId, "S1");
    EXPECT_EQ(tracking->intDuration, 4);
    navigation->popToViewController(screen, false);

    screen->enterShouHuoRenXinXi();
    settle(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFDingDanGenZongVC>(top()));
    navigation->popToViewController(screen, false);
    screen->enterPeiSongFangShi();
    settle(1);
    auto delivery = std::dynamic_pointer_cast<TLDDXQ_PeiSongFangShiVC>(top());
    ASSERT_TRUE(delivery);
    // The delivery screen gets the content of orderEditInfo alone, without the reply's success
    // flag around it.
    EXPECT_EQ(delivery->dictFromDiangDanXiangQing, (Json { { "deliverTimeOptions", Json::array() } }));
    navigation->popToViewController(screen, false);
}

TEST_F(OlderDetailScreenTest, AScreenGoneFirstGetsNothingAndTheListHearsNothing)
{
    // The delay lets the screen go away before the answer comes.
    backEnd.route("POST", olderOperatePath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 200 });
    // Weak, so that the test itself does not keep the screen alive and can see whether something
    // else does.
    WeakRef<TLDingDanXiangQingVC> gone;
    {
        auto screen = load(Fixture::bareReply());
        gone = screen;
        screen->shanChuDingDan();
        screen->customAlertViewClickedButtonAtIndex(*screen->currentAlert, 1);
        // With the alert dropped, the pop finished and the scope closed, the test holds nothing
        // that leads to the screen. If it still exists after the reply, the pending request kept
        // it.
        screen->currentAlert = nullptr;
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    TestSupport::settleNetwork();
    EXPECT_FALSE(gone.lock());
    EXPECT_TRUE(list->told.empty());
    EXPECT_EQ(top(), root);
}

}

// A cancel confirmed twice while the first is on its way sends one request; once it has ended, refused or not, the
// next confirmation goes out.
TEST_F(OlderDetailScreenTest, OneOrderActionAtATime)
{
    // Refused on purpose: a successful cancel would leave the screen and store the order number,
    // and the third confirmation could then not go out. The delay gives the second one time to
    // arrive while the first is under way.
    for (auto* path : { olderOperatePath, olderCancelPath })
        backEnd.route(
            "POST", path, FakeReply { .body = R"({"isSuccess":"N","failReason":"不行"})", .delayMilliseconds = 200 });
    auto screen = load(olderWithHead(Fixture::bareReply(), { { "payOrderNow", true }, { "cancelOrder", true } }));
    screen->quXiaoDingDan();
    auto cancel = screen->currentAlert;
    ASSERT_TRUE(cancel);
    screen->customAlertViewClickedButtonAtIndex(*cancel, 1);
    // Waits until the back end has the first request but not for its reply, so the next
    // confirmation falls in between.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(olderCancelPath).empty(); }));
    screen->customAlertViewClickedButtonAtIndex(*cancel, 1);
    TestSupport::settleNetwork();
    // Checked after settling, when a second request would have had time to show up.
    EXPECT_EQ(bodies(olderCancelPath).size(), 1u);
    // The refusal has ended the first action and stored no guard, so the same alert can be
    // confirmed again and a second request goes out.
    screen->customAlertViewClickedButtonAtIndex(*cancel, 1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return bodies(olderCancelPath).size() == 2; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(bodies(olderCancelPath).size(), 2u);
}
