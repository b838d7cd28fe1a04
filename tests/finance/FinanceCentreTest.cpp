// The finance centre: its five tabs under its own bar, the referrer each tab's page view carries, the mine tab's
// login, and the base page's bar and back.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/finance/centre/TLCJRTabBarController.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/qianhe/TLMQHFManager.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FinanceCentreTest : public testing::Test {
protected:
    void SetUp() override
    {
        FinanceStandIns::registerNeighbours();
        TLFBaseUserInfo::shared()->isLogined = false;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        host->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(host);
        RecordingAnalyticsKit::shared().resetForTesting();
    }
    void TearDown() override
    {
        window->setHidden(true);
        TLFBaseUserInfo::shared()->isLogined = false;
        ScreenStandIns::restoreReplaced();
    }

    // Each page view as "name ← referrer", and forgets them.
    static std::vector<std::string> pageViews()
    {
        std::vector<std::string> views;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            auto referrer = call.data.find("prop27");
            views.push_back(call.name + " ← " + (referrer == call.data.end() ? "?" : referrer->second));
        }
        RecordingAnalyticsKit::shared().resetForTesting();
        return views;
    }

    Ref<TLCJRTabBarController> openCentre(long index, const std::string& pageName)
    {
        auto centre = std::make_shared<TLCJRTabBarController>();
        centre->selectVC(index, pageName);
        host->pushViewController(centre, false);
        Clock::advance(1);
        return centre;
    }

    static Ref<TLFJRHomeBaseVC> page(TLCJRTabBarController& centre, size_t index)
    {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(centre.viewControllers().at(index));
        return stack ? std::dynamic_pointer_cast<TLFJRHomeBaseVC>(stack->viewControllers().front()) : nullptr;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> host { std::make_shared<SBNavigationController>() };
};

}

TEST_F(FinanceCentreTest, FiveTabsUnderItsOwnBarAlways)
{
    auto centre = openCentre(0, "首页");
    ASSERT_EQ(centre->viewControllers().size(), 5u);
    for (size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // No tab page is in this program: each tab is a plain finance page in its own stack.
        EXPECT_TRUE(centre->viewControllers()[index]->isKindOfClass("SBNavigationController"));
        EXPECT_TRUE(page(*centre, index));
        auto item = centre->itemAtIndex(static_cast<long>(index));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->frame(), CGRectMake(64.0 * static_cast<double>(index), 1, 64, 49));
        EXPECT_EQ(item->isSelected(), index == 0);
    }
    EXPECT_EQ(centre->itemAtIndex(4)->imageForState(UIControlState::Normal)->name(), "JR_Index_Menu_Wode");
    EXPECT_EQ(
        centre->itemAtIndex(3)->imageForState(UIControlState::Selected)->name(), "JR_Finance_Index_Menu_duobao_choose");
    EXPECT_EQ(centre->viewBG->frame(), CGRectMake(0, 568 - 49, 320, 49));
    EXPECT_TRUE(centre->tabBar()->isHidden());
    EXPECT_TRUE(centre->isShowTabBar());

    // Four icons against five selected icons: four items, a quarter wide each.
    centre->setIconArray({ UIImage::imageNamed("JR_Index_Menu_Jing"), UIImage::imageNamed("JR_Index_Menu_Licai"),
                             UIImage::imageNamed("JR_Index_Menu_Qianhe"), UIImage::imageNamed("JR_Index_Menu_Wode") },
        std::vector<Ref<UIImage>>(5));
    EXPECT_EQ(centre->itemAtIndex(3)->frame(), CGRectMake(240, 1, 80, 49));
    EXPECT_FALSE(centre->itemAtIndex(4));
    centre->setIconArray({}, {});
    EXPECT_TRUE(centre->itemAtIndex(3));
}

TEST_F(FinanceCentreTest, EachTabsPageViewNamesTheTabLeftAsItsReferrer)
{
    auto centre = openCentre(1, "首页");
    // A new centre has no page name yet; the opener's is kept for the next tab.
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "途洛金融:理财列表页 ← " }));
    EXPECT_EQ(centre->prop27, "首页");

    TLFBaseUserInfo::shared()->isLogined = true;
    for (long index : { 3, 0, 2, 4 })
        ASSERT_TRUE(UIDriver::tap(centre->itemAtIndex(index)));
    EXPECT_EQ(pageViews(),
        (std::vector<std::string> { "途洛金融:duro:首页 ← 途洛金融:理财列表页", "途洛金融:首页 ← 途洛金融:众筹:首页",
            "途洛金融:千合:首页 ← 途洛金融:首页", "我的途洛:我的金融 ← 途洛金融:千合:首页" }));
    EXPECT_EQ(centre->selectedIndex(), 4);
    EXPECT_TRUE(centre->tabBar()->isHidden());

    // The selected item takes no tap.
    ASSERT_TRUE(UIDriver::tap(centre->itemAtIndex(4)));
    EXPECT_TRUE(pageViews().empty());
}

TEST_F(FinanceCentreTest, MineAsksForALoginAndOpensAfterIt)
{
    auto centre = openCentre(0, "首页");
    pageViews();
    ASSERT_TRUE(UIDriver::tap(centre->itemAtIndex(4)));
    EXPECT_TRUE(host->presentedViewController());
    EXPECT_EQ(centre->selectedIndex(), 0);
    EXPECT_FALSE(centre->itemAtIndex(4)->isSelected());
    pageViews();

    TLFBaseUserInfo::shared()->isLogined = true;
    centre->itemAtIndex(4)->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    EXPECT_EQ(centre->selectedIndex(), 4);
    EXPECT_FALSE(centre->itemAtIndex(0)->isSelected());
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "我的途洛:我的金融 ← 途洛金融:首页" }));
}

TEST_F(FinanceCentreTest, PagesShowAndHideTheBarAndGoBackToFeatured)
{
    auto centre = openCentre(4, "首页");
    auto mine = page(*centre, 4);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->isFromSY() == false);
    EXPECT_EQ(mine->strLastName(), "首页");

    // A page pushed from a tab hides the bar; back on the tab root it shows again.
    auto sub = std::make_shared<SBViewController>();
    mine->pushToSubVC(sub);
    Clock::advance(1);
    EXPECT_FALSE(centre->isShowTabBar());
    // With the bar hidden the page's back pops one page instead of switching tabs.
    mine->popToLastVC("我的");
    Clock::advance(1);
    EXPECT_EQ(centre->selectedIndex(), 4);
    EXPECT_EQ(mine->navigationController()->topViewController(), mine);
    EXPECT_TRUE(centre->isShowTabBar());

    // On the tab root the back goes to the featured tab, with the page name as referrer.
    pageViews();
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(mine->view(), "返回")));
    EXPECT_EQ(centre->selectedIndex(), 0);
    EXPECT_EQ(pageViews(), (std::vector<std::string> { "途洛金融:首页 ← 途洛金融:我的金融" }));
    EXPECT_EQ(centre->prop27, "");

    // The featured tab's back leaves the centre.
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(page(*centre, 0)->view(), "返回")));
    Clock::advance(1);
    EXPECT_EQ(host->viewControllers().size(), 1u);
}

TEST_F(FinanceCentreTest, APageOutsideACentreHasNoBar)
{
    auto alone = std::make_shared<TLFJRHomeBaseVC>();
    host->pushViewController(alone, false);
    alone->showTabBar(true);
    alone->setStrNavTitle("众筹");
    EXPECT_EQ(alone->strNavTitle(), "众筹");
    EXPECT_FALSE(alone->isFromSY());
    EXPECT_EQ(alone->strLastName(), "");
    alone->popToLastVC("p");
    EXPECT_EQ(host->viewControllers().size(), 1u);
}

TEST_F(FinanceCentreTest, ThePlugInWorksOnTheCentreItIsCalledFrom)
{
    auto centre = openCentre(4, "首页");
    auto mine = page(*centre, 4);
    auto sub = std::make_shared<SBViewController>();
    mine->pushToSubVC(sub);
    Clock::advance(1);

    // The wealth tab of the same centre, the stack back at its root, no second centre.
    TLFJRPodManager::podPushJRLiCaiVCFromNav(sub, "子页");
    Clock::advance(1);
    EXPECT_EQ(centre->selectedIndex(), 1);
    EXPECT_EQ(centre->prop27, "子页");
    EXPECT_EQ(mine->navigationController()->viewControllers().size(), 1u);
    EXPECT_EQ(host->viewControllers().size(), 2u);

    // The pay password goes above the whole centre, so its bar never covers it.
    auto wealth = page(*centre, 1);
    TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(wealth, true, "理财");
    Clock::advance(1);
    EXPECT_TRUE(host->topViewController()->isKindOfClass("TLModifyPayPasswordVC"));
    EXPECT_EQ(wealth->navigationController()->viewControllers().size(), 1u);
    host->popViewControllerAnimated(false);
}

TEST_F(FinanceCentreTest, ADrawOrdersCashierReturnsToTheDrawTabOrShowsTheSuccess)
{
    ScreenStandIns::replaceScreen("TLFOneSnatchOrderSuccessVC", { "strIDOrder", "strPayWay" });
    ScreenStandIns::reset();
    auto centre = openCentre(3, "首页");
    auto draws = page(*centre, 3);
    auto openCashier = [&] {
        TLFJRPodManager::podPushCheckStandWithVc(draws, "D1", 5);
        Clock::advance(1);
        return std::dynamic_pointer_cast<TLFCashierVC>(draws->navigationController()->topViewController());
    };

    auto cashier = openCashier();
    ASSERT_TRUE(cashier);
    cashier->blockPayFailed(*cashier, nullptr);
    EXPECT_EQ(draws->navigationController()->topViewController(), cashier);

    // The result names the pay app of the payment that answered.
    auto finished = std::make_shared<TLMCashierPayFinishedModel>();
    finished->orderId = "D1";
    finished->modelPay = TLMCashierPayModel::payModel();
    finished->modelPay->bankCode = "ALIPAY";
    cashier->blockPaySuccess(*cashier, finished);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFOneSnatchOrderSuccessVC init", "TLFOneSnatchOrderSuccessVC.strIDOrder=D1",
            "TLFOneSnatchOrderSuccessVC.strPayWay=支付宝" }));

    // Closing: the draw tab again, named after the cashier, and the stack back at its root.
    centre->selectVC(0, "首页");
    cashier->blockCloseCashier(*cashier);
    Clock::advance(1);
    EXPECT_EQ(centre->selectedIndex(), 3);
    EXPECT_EQ(centre->prop27, "收银台");
    EXPECT_EQ(draws->navigationController()->viewControllers().size(), 1u);
}

TEST_F(FinanceCentreTest, TheHubShowsATabOfTheCentreItIsIn)
{
    auto centre = openCentre(1, "首页");
    auto wealth = page(*centre, 1);
    auto wealthStack = wealth->navigationController();

    // From a tab page: that centre, on the asked tab.
    TLMJinRongFManager::pushJRMineVCFromNav(wealthStack, "理财");
    EXPECT_EQ(centre->selectedIndex(), 4);

    // From a page pushed above a tab page: back to that tab's root, then the tab.
    auto sub = std::make_shared<SBViewController>();
    wealthStack->pushViewController(sub, false);
    Clock::advance(1);
    TLMJinRongFManager::pushJRHomeVCFromNav(wealthStack, "子页");
    Clock::advance(1);
    EXPECT_EQ(wealthStack->viewControllers().size(), 1u);
    EXPECT_EQ(centre->selectedIndex(), 0);
    EXPECT_EQ(centre->prop27, "子页");
    EXPECT_EQ(host->viewControllers().size(), 2u);

    // The QianHe home is the centre's QianHe tab in the same way.
    wealthStack = page(*centre, 0)->navigationController();
    wealthStack->pushViewController(std::make_shared<SBViewController>(), false);
    Clock::advance(1);
    TLMQHFManager::pushQianHeHomeVCFromNav(wealthStack, "千合");
    Clock::advance(1);
    EXPECT_EQ(centre->selectedIndex(), 2);
    EXPECT_EQ(wealthStack->viewControllers().size(), 1u);
    EXPECT_EQ(host->viewControllers().size(), 2u);
}
