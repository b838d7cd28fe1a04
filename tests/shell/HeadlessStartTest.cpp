// The shell started alone, as the app runner starts it: none of the later features or modules is there.

#include "ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/SessionOut.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/IFlySpeechUtility.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class HeadlessStartTest : public testing::Test {
protected:
    void SetUp() override { ShellTestSupport::resetShell(); }
    void TearDown() override { ShellTestSupport::resetShell(); }
};

TEST_F(HeadlessStartTest, TheShellStartsAloneWithItsWindowTabsAndBar)
{
    // The features the tabs will show are not built here.
    ASSERT_EQ(ClassRegistry::shared().find("TLFShouYeVC"), nullptr);

    auto delegate = ShellTestSupport::launch("TLAppDelegate");
    ASSERT_TRUE(delegate);
    auto window = UIApplication::sharedApplication()->keyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window, delegate->window());
    auto manager = TPTabBarManager::share();
    EXPECT_EQ(window, manager->delegateWindow());
    ASSERT_EQ(manager->controllers.size(), 5u);
    // The category, cart and account tabs' roots come with their libraries (the account tab's brings the category's);
    // the other tabs show plain screens.
    const char* roots[] = { "SBViewController", "TLFenLeiVC", "SBViewController", "TLFSCHomeVC", "TLFHYShouYeVC" };
    for (size_t index = 0; index < manager->controllers.size(); ++index) {
        auto& navigation = manager->controllers[index];
        ASSERT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_TRUE(navigation->topViewController()->isMemberOfClass(roots[index])) << index;
    }
    auto bar = std::dynamic_pointer_cast<TPTuloTooBar>(manager->toorBarView);
    ASSERT_TRUE(bar);
    for (long tag = 100; tag <= 104; ++tag) {
        auto button = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(window, tag));
        ASSERT_TRUE(button) << tag;
        EXPECT_TRUE(UIDriver::isVisible(button));
        EXPECT_EQ(button->titleForState(UIControlState::Normal), "") << "images only";
        EXPECT_EQ(button->imageForState(UIControlState::Normal)->name(), "tabr_0" + std::to_string(tag - 99) + "_up");
    }
    // A first start shows the guide over the tabs: three swipes to its last page, whose enter button slides
    // it away, and a touch fades the home page's hint beneath it.
    ASSERT_TRUE(delegate->userGuide);
    EXPECT_FALSE(UIDriver::tap(UIDriver::findByTag(window, 102)));
    auto pages = std::dynamic_pointer_cast<UIScrollView>(UIDriver::findByClass(dynamicCast<UIViewController>(delegate->userGuide)->view(), "UIScrollView"));
    ASSERT_TRUE(pages);
    for (int swipe = 0; swipe < 3; ++swipe)
        ASSERT_TRUE(UIDriver::drag(pages, CGPointMake(-320, 0)));
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(window, "进入")));
    Clock::advance(0.3);
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByAccessibilityLabel(window, "首页提示")));
    Clock::advance(2);
    EXPECT_FALSE(delegate->userGuide);
    EXPECT_FALSE(UIDriver::findByAccessibilityLabel(window, "首页提示"));

    // The one-second work has run on the clock meanwhile; nothing fails loudly without the features.
    EXPECT_TRUE(delegate->mapManager());
    Clock::advance(1);
    ASSERT_TRUE(delegate->mapManager());
    EXPECT_TRUE(delegate->mapManager()->isStartedWithKey(TLBCommonCrypto::keyOfBaiduMap()));
    Clock::advance(9);
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
    EXPECT_EQ(BaiDuAppSearch::sharedInstance()->calls(), (std::vector<std::string> { "onAppStart" }));
    ASSERT_TRUE(IFlySpeechUtility::getUtility());

    // A tap on a tab shows that tab.
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(window, 102)));
    EXPECT_EQ(manager->curNavControllerIndex, 2);
    // The account tab asks for a login, which is not built yet: the bar stays where it was.
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(window, 104)));
    EXPECT_EQ(manager->curNavControllerIndex, 2);
}

// What the layers below the shell expect of the user, the tab bar manager and the delegate, now on the real
// classes.
TEST_F(HeadlessStartTest, AnExpiredSessionLogsTheRealUserOut)
{
    ShellTestSupport::launch("TLAppDelegate");
    TLFBaseUserInfo::shared()->isLogined = true;
    SessionOut::logOut();
    EXPECT_FALSE(TLFUserInfo::shared()->baseInfo->isLogined);
}

TEST_F(HeadlessStartTest, ThePasswordRuleRefusesTheLoggedInLoginName)
{
    TLFUserInfo::shared()->SetUserValue(Json { { "loginName", "buyer01" } });
    EXPECT_FALSE(TLComUtil::checkLoginPassWordIsLegal("buyer01", nullptr, "", ""));
    EXPECT_TRUE(TLComUtil::checkLoginPassWordIsLegal("abc12345", nullptr, "", ""));
}

TEST_F(HeadlessStartTest, ScreensBecomeThePresentingScreenAsTheyAppear)
{
    ShellTestSupport::launch("TLAppDelegate");
    auto manager = TPTabBarManager::share();
    auto home = manager->curNavController();
    auto first = std::dynamic_pointer_cast<SBViewController>(home->topViewController());
    EXPECT_EQ(manager->pushRootVC, first);
    auto second = std::make_shared<SBViewController>();
    home->pushViewController(second, false);
    EXPECT_EQ(manager->pushRootVC, second);
    home->popViewControllerAnimated(false);
    EXPECT_EQ(manager->pushRootVC, first);
}

TEST_F(HeadlessStartTest, ScreensHideAndShowTheRealBar)
{
    ShellTestSupport::launch("TLAppDelegate");
    auto bar = TPTabBarManager::share()->toorBarView;
    TLBUITools::showBottomView(false);
    Clock::advance(0.3);
    EXPECT_TRUE(bar->isHidden());
    TLBUITools::showBottomView(true, false);
    EXPECT_FALSE(bar->isHidden());
}

}
