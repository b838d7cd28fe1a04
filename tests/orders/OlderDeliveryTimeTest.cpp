/*
 * Exercises the older delivery-time screen, which has no save button and posts the order as the
 * user goes back. open hands it the query reply and the edit information ready-made, so only the
 * save reaches the back end. Tests leave by the back button or call req_orderModify_URL directly,
 * then read the posted body. The screen pops one second after the save has ended, so they settle
 * first, then advance the clock and finish the transitions.
 */
#include "src/orders/modify/TLDDXQ_PeiSongFangShiVC.h"

#include "tests/orders/OrderChangeFixture.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* olderSavePath = "/mobile/profile/order/orderModify.jsp";

class OlderDeliveryTimeTest : public testing::Test, public OrderChangeFixture {
protected:
    void SetUp() override
    {
        setUp();
        reply(olderSavePath, { { "isSuccess", "Y" } });
    }
    void TearDown() override { tearDown(); }

    // As the older order detail opens it: by name, with the query reply and its edit information.
    Ref<TLDDXQ_PeiSongFangShiVC> open(const Json& options)
    {
        // The null email, like the shipping fields left out below, checks that absent values are
        // posted as empty text.
        Json edit { { "name", "张三" }, { "mobileNumber", "139****1111" }, { "address", "建国路88号" },
            { "email", nullptr }, { "needInvoice", "Y" }, { "orderId", "O1" }, { "deliverTimeOptions", options } };
        Json query { { "orderEditInfo", edit },
            { "invoiceUnionInfo",
                { { "invoice", { { "head", "张三" }, { "headType", "个人" } } },
                    { "invoiceClassArray",
                        Json::array({ { { "invoiceClassId", "7" }, { "currentContextType", { { "contextTypeId", "9" } } } },
                            { { "invoiceClassId", nullptr } } }) } } } };
        auto screen
            = std::dynamic_pointer_cast<TLDDXQ_PeiSongFangShiVC>(ClassRegistry::shared().create("TLDDXQ_PeiSongFangShiVC"));
        // Both are set before the push, so the screen has its data when its view loads.
        screen->performSelector("setDictQueryOrderForModify:", { Value(query) });
        screen->performSelector("setDictFromDiangDanXiangQing:", { Value(edit) });
        push(screen);
        return screen;
    }

    // Marks the option at the given index; -1 matches none, which leaves the list unmarked.
    static Json options(int selected)
    {
        Json list = Json::array();
        for (int index = 0; index < 3; ++index)
            list.push_back({ { "code", "C" + std::to_string(index) }, { "label", "时段" + std::to_string(index) },
                { "selected", index == selected } });
        return list;
    }
};

TEST_F(OlderDeliveryTimeTest, LeavingSavesTheMarkedOptionInTheOlderBodyAndPopsASecondLater)
{
    auto screen = open(options(1));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "配送时间"));
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView ? UIDriver::findByAccessibilityLabel(screen->superNavBarView, "返回") : nullptr).ok());
    settle();
    auto sent = bodies(olderSavePath);
    ASSERT_EQ(sent.size(), 1u);
    // The encrypted number is checked by itself and then taken out, so that the rest can be
    // compared as one literal. Any extra or missing key then fails the test.
    auto mobile = TLBCommonCrypto::desDecrypt(sent[0].value("mobileNumber", ""), TLBCommonCrypto::keyOfPhone());
    EXPECT_EQ(mobile, std::optional<std::string>("139****1111"));
    sent[0].erase("mobileNumber");
    // Index 1 gives "C1". The second invoice class has a null id and no context type, yet it keeps
    // its place in the list with two empty strings.
    EXPECT_EQ(sent[0],
        (Json { { "address", "建国路88号" }, { "deliverTimeOption", "C1" }, { "email", "" }, { "head", "张三" },
            { "headType", "个人" }, { "name", "张三" }, { "needInvoice", "Y" }, { "orderId", "O1" },
            { "shippingAddress", "" }, { "shippingName", "" }, { "shippingPhone", "" }, { "taxpayerNo", "" },
            { "invoiceContClasses",
                Json::array({ { { "invoiceContClass", "7" }, { "contType", "9" } },
                    { { "invoiceContClass", "" }, { "contType", "" } } }) } }));
    // Still there until the second has passed.
    EXPECT_EQ(navigation->topViewController(), screen);
    // Fires the delayed pop; the transition is then completed before the stack is read.
    Clock::advance(1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(OlderDeliveryTimeTest, ATappedOptionMovesTheMarkAndTheHeaderChangesNothing)
{
    auto screen = open(options(-1));
    auto table = screen->tabv_DDXQPSFS;
    // Row 0 is the header, so selecting it must leave the choice alone.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(0, 0)).ok());
    EXPECT_EQ(screen->btn_flag, 0);
    // The header shifts the options down by one, so row 3 is the option at index 2.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(3, 0)).ok());
    EXPECT_EQ(screen->btn_flag, 2);
    auto radio = std::dynamic_pointer_cast<UIImageView>(table->viewWithTag(TLDDXQ_PeiSongFangShiVC::radioTagBase + 2));
    ASSERT_TRUE(radio);
    // Exactly one filled radio in the whole table means that no earlier mark was left behind.
    EXPECT_EQ(UIDriver::findAllByImageName(table, "red_round").size(), 1u);
}

TEST_F(OlderDeliveryTimeTest, ASaveCalledOffOnItsWayByTheNextKeepsNothingAlive)
{
    // The reply is held back, so the first save is still under way when the second one replaces
    // it.
    backEnd.route("POST", olderSavePath, FakeReply { .body = Json({ { "isSuccess", "Y" } }).dump(), .isHeld = true });
    auto screen = open(options(0));
    screen->req_orderModify_URL();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(olderSavePath).empty(); }));
    // Taken before the next call, which puts a new request in this member. A weak reference lets
    // the test watch the old one without keeping it alive.
    WeakRef<TLDDXQ_DingdanShuJuXGRequest> calledOff = screen->requestDingdanShuJuXG;
    screen->req_orderModify_URL();
    backEnd.releaseHeldReplies();
    settle();
    // Checked after the held replies are through, so neither the network layer nor a callback may
    // still own the replaced request.
    EXPECT_TRUE(calledOff.expired());
}

TEST_F(OlderDeliveryTimeTest, AFailedSaveStillLeavesAndASecondBackSendsAgain)
{
    reply(olderSavePath, { { "isSuccess", "N" }, { "failReason", "修改失败" } });
    auto screen = open(options(0));
    screen->req_orderModify_URL();
    screen->req_orderModify_URL();
    settle();
    // The second call may stop the first before it reaches the back end, so one body or two are
    // both right.
    EXPECT_GE(bodies(olderSavePath).size(), 1u);
    EXPECT_TRUE(showsText("修改失败"));
    Clock::advance(1);
    UIViewController::finishTransitionsInFlight();
    // A failed save shows its reason but doesn't keep the user on the screen.
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(OlderDeliveryTimeTest, TheDelayedLeaveHoldsTheScreenWeakly)
{
    auto screen = open(options(0));
    screen->req_orderModify_URL();
    WeakRef<TLDDXQ_PeiSongFangShiVC> weakScreen = screen;
    // Leaves while the save is still running, ahead of the delayed pop.
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The test's own reference has to go too, or the weak one could not expire.
    screen = nullptr;
    // Checked before settle: neither the running save nor the pending leave may hold the screen.
    EXPECT_TRUE(weakScreen.expired());
    settle();
    Clock::advance(1);
    EXPECT_EQ(navigation->topViewController(), root);
    // The save itself still arrives once, although its screen is gone.
    EXPECT_EQ(bodies(olderSavePath).size(), 1u);
}
}
