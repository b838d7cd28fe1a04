#include "src/promotions/channel/TLFQGSYBaseVC.h"

#include "src/ui/base/SBNavigationController.h"

#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace channelBaseStandIns {

// The channel's tab bar as the base screen reaches it: by class name and selector.
class TLFQGSYTabBarVC : public UITabBarController {
    TULO_OBJECT(TLFQGSYTabBarVC, UITabBarController)
public:
    std::vector<std::string> heard;
};

}

TULO_REGISTER_CLASS(channelBaseStandIns::TLFQGSYTabBarVC,
    TULO_METHOD("setIsHiddenTabBar:", [](channelBaseStandIns::TLFQGSYTabBarVC& bar, const Values& arguments) -> Value {
        // A call without arguments counts as "show". The handler only records and leaves the real
        // bar alone, so the hidden state the test checks does not come from this selector.
        bar.heard.push_back(!arguments.empty() && arguments[0].isYes() ? "hide" : "show");
        return {};
    }))

TEST(TLFQGSYBaseVC, ShowsTheChannelBarOnlyWhileAColumnRootIsOnScreen)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto column = std::make_shared<TLFQGSYBaseVC>();
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(column);
    auto bar = std::make_shared<channelBaseStandIns::TLFQGSYTabBarVC>();
    bar->setViewControllers({ navigation });
    window->setRootViewController(bar);
    window->layoutIfNeeded();
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(UIDriver::findByText(column->view(), "zore"), nullptr);
    EXPECT_TRUE(bar->tabBar()->isHidden());

    auto sub = std::make_shared<TLFQGSYBaseVC>();
    column->pushToSubVC(sub);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), sub);
    UIDriver::tap(UIDriver::findByAccessibilityLabel(sub->view(), "返回"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), column);
    // One list covers the whole run, from first appearance through push to return, so a call that
    // is missing, extra or out of order fails here.
    EXPECT_EQ(bar->heard, (std::vector<std::string> { "show", "hide", "hide", "show", "hide", "show" }));
    EXPECT_TRUE(bar->tabBar()->isHidden());
    window->setHidden(true);
}
