/*
 * Builds a screen in overridable steps and ties the channel's bottom bar to the screen's
 * appearance. Loading runs the variable step, then the bar and the main view; appearing shows the
 * bottom bar, and disappearing or pushing a sub-screen hides it. Both directions go through
 * showTabBar, which does nothing when there is no tab bar controller.
 */
#include "src/promotions/channel/TLFQGSYBaseVC.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

TULO_REGISTER_CLASS(TLFQGSYBaseVC, TULO_PROPERTY(strPageName))

void TLFQGSYBaseVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Runs before the views are built, so an override can set state that its view steps then read.
    initVariable();
    initViews();
}

void TLFQGSYBaseVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFQGSYBaseVC::initNavView()
{
    createNavBarViewWithTitle(std::string("zore"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFQGSYBaseVC>(), &TLFQGSYBaseVC::btnClickBack });
}

void TLFQGSYBaseVC::initMainViews() { view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242)); }

void TLFQGSYBaseVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFQGSYBaseVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    showTabBar(true);
}

void TLFQGSYBaseVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    showTabBar(false);
}

void TLFQGSYBaseVC::showTabBar(bool show)
{
    auto tabBarScreen = tabBarController();
    if (!tabBarScreen)
        return;
    // The selector takes "hidden", so show is inverted: showTabBar(true) sends false.
    if (std::string_view(tabBarScreen->className()) == tabBarClassName
        && tabBarScreen->respondsToSelector(hideTabBarSelector))
        tabBarScreen->performSelector(hideTabBarSelector, { Value(!show) });
    if (auto bar = tabBarScreen->tabBar())
        bar->setHidden(true);
}

void TLFQGSYBaseVC::pushToSubVC(const Ref<UIViewController>& screen)
{
    if (!screen)
        return;
    // Keeps this screen alive until the push has returned.
    auto protectedSelf = self<TLFQGSYBaseVC>();
    showTabBar(false);
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}
