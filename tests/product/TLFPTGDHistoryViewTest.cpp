/*
 * Drives the browsing-history side panel through a history store, a shared tab manager and a clock
 * that moves only when told to. Products are stored first and the panel is opened after that, so
 * what it lists depends on the order and number of the stored entries. Selecting a row pushes a
 * goods page on the current tab and closes the panel, while a tap on the dimmed area just closes
 * it. The tab manager is shared by name, so it is reset both before and after each test.
 */
#include "src/product/TLFPTGDHistoryView.h"
#include "src/foundation/TLSqlite.h"
#include "src/product/TLFPTGDHistoryCell.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDHistoryModel.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TLFPTGDHistoryViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<Ref<UINavigationController>> tabs;
        for (int i = 0; i < 5; ++i) {
            auto root = std::make_shared<SBViewController>();
            auto navigation = std::make_shared<UINavigationController>();
            navigation->initWithRootViewController(root);
            tabs.push_back(navigation);
        }
        // An earlier test that opened a sheet reaches the shared manager by name and may leave it holding a
        // window the application no longer shows; the panel needs the key window this test makes.
        TPTabBarManager::resetForTesting();
        manager = TPTabBarManager::share();
        manager->delegateWindow();
        manager->setVCArray(tabs);
        // Tab 1 rather than 0, so that the row test can tell the current tab from the first one,
        // whose stack must stay untouched.
        manager->curNavControllerIndex = 1;
    }
    void TearDown() override { TPTabBarManager::resetForTesting(); }

    static void remember(int count)
    {
        // Stores G1 first, so the highest number is the newest. Odd numbers get a price and even
        // ones an empty string: G25 is stored with "25.00", G24 with none.
        for (int i = 1; i <= count; ++i) {
            auto n = std::to_string(i);
            // A failed ASSERT leaves only this helper, not the test that called it. The macro also
            // requires the helper to return void.
            ASSERT_TRUE(TLSqlite::addGoodsIdToHistory("G" + n, "商品" + n, "http://img.test/" + n + ".png",
                i % 2 ? n + ".00" : "", "http://share/" + n, "S" + n));
        }
    }

    static Ref<TLFPTGDHistoryView> open()
    {
        auto panel = std::make_shared<TLFPTGDHistoryView>();
        panel->init();
        panel->show();
        // Runs the whole opening slide, so that frames read afterwards are the resting ones.
        Clock::advance(0.3);
        panel->layoutIfNeeded();
        return panel;
    }

    Ref<TPTabBarManager> manager;
};

TEST_F(TLFPTGDHistoryViewTest, ListsTheTwentyNewestNewestFirst)
{
    remember(25);
    auto panel = open();
    EXPECT_EQ(panel->superview(), manager->delegateWindow());
    // The panel rests against the right edge, 145 points wide: on a 320-point screen it starts at
    // 175.
    EXPECT_EQ(panel->viewBackground()->frame().origin.x, ControlStyle::screenWidth() - 145);
    ASSERT_EQ(panel->mayData.size(), 20u);
    // Of 25 stored products the 20 newest remain, from G25 down to G6; G1 to G5 are left out.
    EXPECT_EQ(panel->mayData.front()->GOODSID, "G25");
    EXPECT_EQ(panel->mayData.back()->GOODSID, "G6");

    auto table = panel->tabHistory();
    auto newest = std::dynamic_pointer_cast<TLFPTGDHistoryCell>(
        table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(newest);
    EXPECT_EQ(UIDriver::textOf(newest->labGoodsName()), "商品25");
    EXPECT_EQ(UIDriver::textOf(newest->labGoodsPrice()), "￥25.00");
    EXPECT_TRUE(UIDriver::isVisible(newest->labGoodsPrice()));
    // A product stored without a price shows its picture and name only.
    auto unpriced = std::dynamic_pointer_cast<TLFPTGDHistoryCell>(
        table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(unpriced);
    EXPECT_EQ(UIDriver::textOf(unpriced->labGoodsName()), "商品24");
    EXPECT_FALSE(UIDriver::isVisible(unpriced->labGoodsPrice()));
    // The name line, 6, the price line, 15, under the 100 points of picture.
    double line12 = TextMetrics::sizeWithFont("测", UIFont::systemFontOfSize(12)).height;
    double line13 = TextMetrics::sizeWithFont("测", UIFont::systemFontOfSize(13)).height;
    EXPECT_DOUBLE_EQ(TLFPTGDHistoryCell::getCellheight(), 100 + line12 + 6 + line13 + 15);
    EXPECT_DOUBLE_EQ(
        table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)).origin.y, TLFPTGDHistoryCell::getCellheight());
}

TEST_F(TLFPTGDHistoryViewTest, WithoutHistoryOnlyTheTitleShows)
{
    auto panel = open();
    EXPECT_TRUE(panel->mayData.empty());
    EXPECT_EQ(UIDriver::visibleTexts(panel), std::vector<std::string> { "我的足迹" });
}

TEST_F(TLFPTGDHistoryViewTest, ARowOpensItsGoodsOnTheCurrentTabAndCloses)
{
    remember(3);
    auto panel = open();
    // With three products the rows are G3, G2, G1, so row 1 must open G2 with its own S2.
    ASSERT_TRUE(UIDriver::selectRow(panel->tabHistory(), NSIndexPath::indexPathForRow(1, 0)).ok());
    auto navigation = manager->curNavController();
    // The tab's root controller plus the pushed goods page.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->viewControllers().back());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->goodsNo, "G2");
    EXPECT_EQ(page->skuId, "S2");
    EXPECT_EQ(manager->controllers[0]->viewControllers().size(), 1u);

    // The panel slides out while the dimmed layer fades, and leaves the window when the slide ends.
    EXPECT_EQ(panel->viewBackground()->frame().origin.x, ControlStyle::screenWidth());
    EXPECT_EQ(panel->alpha(), 0);
    ASSERT_TRUE(panel->viewBackground()->layer()->animationForKey("position"));
    EXPECT_DOUBLE_EQ(panel->viewBackground()->layer()->animationForKey("position")->duration, 0.3);
    ASSERT_TRUE(panel->layer()->animationForKey("opacity"));
    EXPECT_DOUBLE_EQ(panel->layer()->animationForKey("opacity")->duration, 0.3);
    // Stops just short of the end: the panel must still be in its window at 0.29 and gone at 0.30.
    Clock::advance(0.29);
    EXPECT_TRUE(panel->superview());
    Clock::advance(0.01);
    EXPECT_FALSE(panel->superview());
}

TEST_F(TLFPTGDHistoryViewTest, TheDimmedAreaClosesWithoutOpening)
{
    remember(2);
    auto panel = open();
    // Relies on the dimmed layer being the panel's first subview, behind the sliding part.
    auto dimmed = panel->subviews().front();
    ASSERT_TRUE(UIDriver::tap(dimmed).ok());
    Clock::advance(0.3);
    EXPECT_FALSE(panel->superview());
    // Every stack still holds just its root, so closing this way pushed nothing on any tab.
    for (auto& navigation : manager->controllers)
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}
