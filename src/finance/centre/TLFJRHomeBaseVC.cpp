/*
 * Gives a page its navigation bar and keeps the centre's bar in step with the page's place in the
 * navigation stack. viewDidLoad runs the subclass hooks in a fixed order, viewDidAppear shows the
 * centre's bar, and pushToSubVC hides it before a push. The bar's state then decides what
 * popToLastVC does. The centre is looked up at each use and never stored, so the same page also
 * works outside it.
 */
#include "src/finance/centre/TLFJRHomeBaseVC.h"

#include "src/finance/centre/TLCJRTabBarController.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// A call by name without an argument counts as NO.
bool homeBaseFlag(const Values& arguments) { return !arguments.empty() && arguments[0].isYes(); }

}

TULO_REGISTER_CLASS(TLFJRHomeBaseVC, TULO_PROPERTY(strPageName),
    TULO_METHOD("showTabBar:",
        [](TLFJRHomeBaseVC& page, const Values& arguments) {
            page.showTabBar(homeBaseFlag(arguments));
            return Value();
        }),
    TULO_METHOD("isShowBottomTabBar:",
        [](TLFJRHomeBaseVC& page, const Values& arguments) {
            page.isShowBottomTabBar(homeBaseFlag(arguments));
            return Value();
        }),
    TULO_METHOD("pushToSubVC:",
        [](TLFJRHomeBaseVC& page, const Values& arguments) {
            // A missing argument becomes null, which pushToSubVC ignores.
            page.pushToSubVC(arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>());
            return Value();
        }),
    TULO_METHOD("popToLastVC:",
        [](TLFJRHomeBaseVC& page, const Values& arguments) {
            page.popToLastVC(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("setStrNavTitle:",
        [](TLFJRHomeBaseVC& page, const Values& arguments) {
            page.setStrNavTitle(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("isFromSY", [](TLFJRHomeBaseVC& page, const Values&) { return Value(page.isFromSY()); }),
    TULO_METHOD("strLastName", [](TLFJRHomeBaseVC& page, const Values&) { return Value(page.strLastName()); }))

namespace {

// The centre the page is a tab of; nothing for a page shown elsewhere.
Ref<TLCJRTabBarController> centreOf(const TLFJRHomeBaseVC& page)
{
    // isMemberOfClass accepts exactly this class, so a subclass of the centre counts as no centre
    // here; popToLastVC tests with isKindOfClass, which admits subclasses.
    auto centre = page.tabBarController();
    return centre && centre->isMemberOfClass("TLCJRTabBarController")
        ? std::dynamic_pointer_cast<TLCJRTabBarController>(centre)
        : nullptr;
}

}

void TLFJRHomeBaseVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Variables come before views, so an initMainViews override can rely on what initVariable has
    // set.
    initVariable();
    initViews();
}

void TLFJRHomeBaseVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFJRHomeBaseVC::initNavView()
{
    if (auto centre = centreOf(*this))
        centre->moreNavigationController()->setNavigationBarHidden(true);
    createNavBarViewWithTitle(std::string());
    // btnClickBack is virtual, so the pointer to the base method still calls a subclass's
    // override.
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJRHomeBaseVC>(), &TLFJRHomeBaseVC::btnClickBack });
}

void TLFJRHomeBaseVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // Appearing also happens on return from a pushed page, which brings back the bar that
    // pushToSubVC hid.
    showTabBar(true);
}

void TLFJRHomeBaseVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJRHomeBaseVC::showTabBar(bool show)
{
    if (auto centre = centreOf(*this))
        centre->setIsHiddenTabBar(!show);
}

void TLFJRHomeBaseVC::isShowBottomTabBar(bool show) { showTabBar(show); }

void TLFJRHomeBaseVC::pushToSubVC(const Ref<UIViewController>& screen)
{
    if (!screen)
        return;
    // The strong reference keeps this page alive until the push returns, even if another owner
    // lets go of it meanwhile.
    auto protectedSelf = self<TLFJRHomeBaseVC>();
    showTabBar(false);
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void TLFJRHomeBaseVC::popToLastVC(const std::string& pageName)
{
    auto centre = tabBarController();
    if (centre && centre->isKindOfClass("TLCJRTabBarController")) {
        auto financeCentre = std::dynamic_pointer_cast<TLCJRTabBarController>(centre);
        // A showing bar is taken as the sign of a tab root: back then means tab 0, with pageName
        // passed on as referrer. On a page opened through pushToSubVC the bar is hidden, so the
        // code goes on to the ordinary pop below.
        if (financeCentre && financeCentre->isShowTabBar()) {
            financeCentre->selectVC(0, pageName);
            return;
        }
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJRHomeBaseVC::setStrNavTitle(const std::string& title)
{
    createNavBarViewWithTitle(title);
    // The bar keeps its back arrow; giving it the action again would make one tap go back twice.
    if (!superNavBarView || !superNavBarView->btnLeft())
        createNavLeftBtnWithItem(
            SBNavItem(std::string()), TLBControlAction { self<TLFJRHomeBaseVC>(), &TLFJRHomeBaseVC::btnClickBack });
    _strNavTitle = title;
}

bool TLFJRHomeBaseVC::isFromSY() const
{
    auto centre = centreOf(*this);
    return centre && centre->isFromSY;
}

std::string TLFJRHomeBaseVC::strLastName() const
{
    // Read from the centre at each call, so the answer follows the latest tab change.
    auto centre = centreOf(*this);
    return centre ? centre->prop27 : std::string();
}
