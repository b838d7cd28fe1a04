/*
 * Drives the order screen against the demo store inside a real window and navigation stack. SetUp
 * logs in and shows a root screen; each test then calls open, which pushes an order's screen and
 * waits until its bar and first recommendations are there, and goes on to read bar titles, rows
 * and alerts. The navigation stack is shared within a test, so one that opens several orders pops
 * to the root in between.
 */
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLDingDanXiangQingVC.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "tests/demo/DemoStoreRun.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The older order detail against the demo store, with the app's own requests.
class OlderDetailDemoStoreTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        ASSERT_TRUE(logIn());
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // The screens and their requests end before the store does.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        TestSupport::settleNetwork();
        window->setHidden(true);
        DemoStoreRunTest::TearDown();
    }

    // The wait asks for both the bar and a first recommendation, since the tests read both.
    // Running out of time is a non-fatal failure, so the screen is still returned and the test
    // goes on.
    Ref<TLDingDanXiangQingVC> open(const std::string& orderId, const std::string& groupId = "")
    {
        auto screen
            = std::dynamic_pointer_cast<TLDingDanXiangQingVC>(ClassRegistry::shared().create("TLDingDanXiangQingVC"));
        screen->performSelector("setStrOrderId:", { Value(orderId) });
        screen->strShippingGroupId = groupId;
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->zongJiView_ && !screen->mryGuessUrGoodsList.empty(); }));
        TestSupport::settleNetwork();
        return screen;
    }

    // Titles come in the order left, right, activation. A button that is missing or hidden gives
    // an empty text, so the list has three entries and index 1 is the right button.
    static std::vector<std::string> bar(const Ref<TLDingDanXiangQingVC>& screen)
    {
        std::vector<std::string> titles;
        for (auto& button : { screen->btnLeft, screen->btnRight, screen->btnActivation })
            titles.push_back(!button || button->isHidden() ? "" : button->titleForState(UIControlState::Normal));
        return titles;
    }

    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};

TEST_F(OlderDetailDemoStoreTest, TheStoresOrdersShowTheirActionsAndTheRecommendationsPage)
{
    auto shipped = open(seeded("5100000104"), seeded("6100000104"));
    EXPECT_EQ(bar(shipped), (std::vector<std::string> { "订单跟踪", "确认收货", "激活" }));
    EXPECT_EQ(shipped->mryGuessUrGoodsList.size(), 20u);
    // The next page is asked for by calling the pull-up handler directly. The list must grow past
    // the first 20 and then report no more, so the demo store's goods end with the second page.
    shipped->didBeginLoadData(*shipped->sbTableView->pullUpView);
    EXPECT_TRUE(TestSupport::runUntil([&] { return shipped->mryGuessUrGoodsList.size() > 20; }));
    EXPECT_FALSE(shipped->sbTableView->pullUpView->hasMore());
    navigation->popToRootViewControllerAnimated(false);

    auto overseas = open(seeded("5100000108"));
    EXPECT_EQ(bar(overseas), (std::vector<std::string> { "", "立即支付", "" }));
    EXPECT_EQ(overseas->model_JiBenXinXi->orderHead().isHaveAuthentication, "N");
    navigation->popToRootViewControllerAnimated(false);

    auto pickUp = open(seeded("5100000101"));
    // Rows below the goods shift with dianPuCount, so the delivery row is counted from it: with a
    // count of 1 it is row 9.
    auto cell = pickUp->tableViewCellForRowAtIndexPath(
        *pickUp->sbTableView, NSIndexPath::indexPathForRow(static_cast<long>(pickUp->dianPuCount) + 8, 0));
    EXPECT_EQ(cell->reuseIdentifier(), "TLDDXQ_MenDianXinXiCell");
}

TEST_F(OlderDetailDemoStoreTest, ConfirmingReceiptCompletesTheGroupForTheNextLoad)
{
    auto screen = open(seeded("5100000104"), seeded("6100000105"));
    screen->queRenShouHuo();
    // Button 1 of the question is the one that confirms.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertTiShi_, 1);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        return screen->currentAlert && screen->currentAlert->tag == TLDingDanXiangQingVC::alertReceiptConfirmed;
    }));
    // The success alert stays unanswered; calling the appearance hook makes the same screen load
    // again, which is how the new order state reaches it.
    screen->viewWillAppear(false);
    EXPECT_TRUE(TestSupport::runUntil([&] { return screen->model_JiBenXinXi->orderHead().state == "已完成"; }));
    TestSupport::settleNetwork();
    EXPECT_EQ(bar(screen)[1], "评价晒单");
}

}
