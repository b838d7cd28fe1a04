/*
 * Owns the window, the tab controllers and the bar, and carries a selection from one to the other.
 * The bar reports a tag to bottomViewIndexDelegate, which asks the delegate if there is one and
 * otherwise swaps the tab views itself. Tags start at 100 while positions in controllers start at
 * 0, and the code converts between them at its edges. curNavControllerIndex names the outgoing tab
 * during a swap, so it changes only afterwards.
 */
#include "src/shell/TPTabBarManager.h"

#include "src/shell/ShellSupport.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

// Points.
constexpr double footBarHeight = 49;
constexpr double hiddenBarDrop = 20;
// Seconds.
constexpr double barMoveDuration = 0.3;

// Never destroyed: the screens it holds go at the application's tear-down, while everything their teardown reads
// still lives, and whatever it still holds when the program ends (a test program's) is left to the system.
Ref<TPTabBarManager>& sharedManager()
{
    static auto* manager = new Ref<TPTabBarManager>;
    return *manager;
}

long tagArgument(const Values& arguments)
{
    // A missing argument gives 0, which lies below the first tab's tag, so the lookup by tag finds
    // no controller.
    return arguments.empty() ? 0 : static_cast<long>(JsonDescription::longLongValue(arguments[0].jsonOr(Json())));
}

}

TULO_REGISTER_CLASS(TPTabBarManager, TULO_SHARED(&TPTabBarManager::share),
    TULO_METHOD("pushRootVC", [](TPTabBarManager& self, const Values&) { return Value(self.pushRootVC); }),
    TULO_METHOD("setPushRootVC:",
        [](TPTabBarManager& self, const Values& arguments) {
            // A call without an argument clears the screen held here.
            self.pushRootVC = arguments.empty() ? nullptr : arguments[0].objectAs<SBViewController>();
            return Value();
        }),
    TULO_METHOD("showBottomView:animation:",
        [](TPTabBarManager& self, const Values& arguments) {
            // Missing arguments count as NO, so a bare call hides the bar without animation.
            self.showBottomView(arguments.size() > 0 && ShellSupport::isYes(arguments[0]),
                arguments.size() > 1 && ShellSupport::isYes(arguments[1]));
            return Value();
        }),
    TULO_METHOD("delegateWindow", [](TPTabBarManager& self, const Values&) { return Value(self.delegateWindow()); }),
    TULO_METHOD("toorBarView", [](TPTabBarManager& self, const Values&) { return Value(self.toorBarView); }),
    TULO_METHOD("curNavController",
        [](TPTabBarManager& self, const Values&) { return Value(self.curNavController()); }),
    TULO_METHOD("getNavControllerByIndex:",
        [](TPTabBarManager& self, const Values& arguments) {
            return Value(self.getNavControllerByIndex(tagArgument(arguments)));
        }),
    TULO_METHOD("curNavControllerIndex",
        [](TPTabBarManager& self, const Values&) { return Value(static_cast<long long>(self.curNavControllerIndex)); }),
    TULO_METHOD("lastSelectedTabIndex",
        [](TPTabBarManager& self, const Values&) { return Value(static_cast<long long>(self.lastSelectedTabIndex)); }),
    TULO_METHOD("jumpToNav:", [](TPTabBarManager& self, const Values& arguments) {
        self.jumpToNav(tagArgument(arguments));
        return Value();
    }))

Ref<TPTabBarManager> TPTabBarManager::share()
{
    auto& manager = sharedManager();
    if (!manager) {
        manager = std::make_shared<TPTabBarManager>();
        // resetForTesting lets share() build several managers in one process, but the handler is
        // added once; it clears whichever manager is held when it runs.
        static std::once_flag addsItsTearDown;
        std::call_once(addsItsTearDown,
            [] { UIApplication::sharedApplication()->addTearDownHandler([] { sharedManager().reset(); }); });
    }
    return manager;
}

void TPTabBarManager::resetForTesting()
{
    auto& manager = sharedManager();
    // Hidden before the reference is dropped, so a window still held elsewhere does not stay on
    // the screen.
    if (manager && manager->_window)
        manager->_window->setHidden(true);
    manager.reset();
}

Ref<UIWindow> TPTabBarManager::delegateWindow()
{
    if (!_window) {
        _window = std::make_shared<UIWindow>();
        _window->initWithFrame(UIScreen::mainScreen()->bounds());
        _window->makeKeyAndVisible();
    }
    return _window;
}

void TPTabBarManager::setVCArray(const std::vector<Ref<UINavigationController>>& navigationControllers)
{
    if (navigationControllers.empty())
        return;
    controllers = navigationControllers;
    auto root = std::make_shared<UIViewController>();
    auto rootView = root->view();
    // The tabs are children of the root, so they hear of its appearance while their view is in it.
    for (auto& controller : controllers) {
        // An empty entry stays in the list, so the positions of later tabs still match their tags;
        // it just gets no parent.
        if (!controller)
            continue;
        root->addChildViewController(controller);
        controller->didMoveToParentViewController(root);
    }
    // Only the first controller is asked for its view here, so this step does not load the views
    // of the others.
    if (auto& first = controllers.front()) {
        first->view()->setFrame(rootView->bounds());
        rootView->addSubview(first->view());
    }
    _rootViewController = root;
    delegateWindow()->setRootViewController(root);
    if (toorBarView)
        rootView->bringSubviewToFront(toorBarView);
}

void TPTabBarManager::setToorBarTitleAry(const std::optional<std::vector<std::string>>& titles,
    const std::optional<std::vector<std::string>>& unSelectImages,
    const std::optional<std::vector<std::string>>& selectImages)
{
    Ref<TPFootBar> bar;
    if (bottomType == 1) {
        auto tuloBar = std::make_shared<TPTuloTooBar>();
        tuloBar->init();
        bar = tuloBar;
    } else {
        auto screen = UIScreen::mainScreen()->bounds().size;
        bar = std::make_shared<TPFootBar>();
        // On a screen 568 points high the plain bar lies at y = 519.
        bar->initWithFrame(CGRectMake(0, screen.height - footBarHeight, screen.width, footBarHeight));
    }
    bar->aryTitle = titles;
    bar->aryUnSelectImages = unSelectImages;
    bar->arySelectImages = selectImages;
    // The arrays and the delegate must be in place before drawNecessaryView, which builds from
    // them, and before the selection at the end, which reports to this manager.
    bar->delegate = std::static_pointer_cast<APPBottomViewIndexDelegate>(self<TPTabBarManager>());
    toorBarView = bar;
    bar->drawNecessaryView();
    if (_rootViewController) {
        auto rootView = _rootViewController->view();
        auto first = controllers.empty() ? nullptr : controllers.front();
        // Placed directly above the tab's view rather than at the front, so anything already lying
        // higher in the root view stays over the bar.
        if (first && first->isViewLoaded() && first->view()->superview() == rootView)
            rootView->insertSubviewAboveSubview(bar, first->view());
        else
            rootView->addSubview(bar);
    }
    // Goes through the normal selection path, so a delegate is asked about the first tab too. The
    // plain bar draws no buttons, so there it selects nothing.
    bar->setBottomBtnClicked(TPFootBar::firstTabTag);
}

void TPTabBarManager::setToorBarBackForColor(const Ref<UIColor>& color)
{
    // Has an effect only after the bar is built, and only for a bar with a background image view;
    // the plain bar has none.
    if (toorBarView && toorBarView->imgvBg)
        toorBarView->imgvBg->setBackgroundColor(color);
}

void TPTabBarManager::setToorBarBackForImage(const Ref<UIImage>& image)
{
    if (toorBarView && toorBarView->imgvBg)
        toorBarView->imgvBg->setImage(image);
}

Ref<UINavigationController> TPTabBarManager::curNavController() const
{
    // Covers an empty list too, where the starting index 0 is already out of range.
    if (curNavControllerIndex < 0 || curNavControllerIndex >= static_cast<long>(controllers.size()))
        return nullptr;
    return controllers[static_cast<size_t>(curNavControllerIndex)];
}

Ref<UINavigationController> TPTabBarManager::getNavControllerByIndex(long tag) const
{
    // Tag 102 becomes position 2; a tag below 100 becomes negative and is turned away by the
    // check.
    auto position = tag - TPFootBar::firstTabTag;
    if (position < 0 || position >= static_cast<long>(controllers.size()))
        return nullptr;
    return controllers[static_cast<size_t>(position)];
}

void TPTabBarManager::jumpToNav(long tag)
{
    // Leaves the whole selection to the bar, so the delegate is asked and the highlight follows;
    // before a bar exists this does nothing.
    if (toorBarView)
        toorBarView->setBottomBtnClicked(tag);
}

void TPTabBarManager::showBottomView(bool show, bool animated)
{
    auto bar = toorBarView;
    if (!bar)
        return;
    // Shown before the move so the slide in can be seen; hiding waits for the end so the slide out
    // can be seen.
    if (show)
        bar->setHidden(false);
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto height = bar->frame().size.height;
    // On a screen 568 points high a 49-point bar rests at y = 519 and hides at y = 588.
    auto target = CGRectMake(0, show ? screen.height - height : screen.height + hiddenBarDrop, screen.width, height);
    // Numbers this move. If a show follows a hide before the hide has finished, the hide's
    // completion finds a newer number and leaves the bar visible.
    auto move = ++_bottomViewMoves;
    WeakRef<TPTabBarManager> weakSelf = self<TPTabBarManager>();
    WeakRef<TPFootBar> weakBar = bar;
    auto settle = [weakSelf, weakBar, move, show](bool) {
        auto strongSelf = weakSelf.lock();
        auto strongBar = weakBar.lock();
        if (strongSelf && strongBar && strongSelf->_bottomViewMoves == move)
            strongBar->setHidden(!show);
    };
    if (!animated) {
        bar->setFrame(target);
        // Without animation the same ending runs at once; its number is still the latest, so the
        // hidden state is set right here.
        settle(true);
        return;
    }
    UIView::animateWithDuration(
        barMoveDuration, [bar, target] { bar->setFrame(target); }, settle);
}

void TPTabBarManager::bottomViewIndexDelegate(long tag, long lastTag)
{
    // The delegate may reset the shared manager during the call, so this reference keeps it alive
    // to the end.
    auto protectedSelf = self<TPTabBarManager>();
    lastSelectedTabIndex = lastTag - TPFootBar::firstTabTag;
    auto position = tag - TPFootBar::firstTabTag;
    if (auto decider = delegate.lock()) {
        // With a delegate set, no view is swapped here. The delegate can call
        // showNavControllerView from within selectIndex, and the index still names the outgoing
        // tab then, because it is updated only after the answer. A refusal leaves it as it was.
        if (decider->selectIndex(tag, lastTag))
            curNavControllerIndex = position;
        return;
    }
    // Choosing the tab already shown takes its navigation back to the first screen instead of
    // swapping views.
    if (position == curNavControllerIndex) {
        if (auto navigation = curNavController())
            navigation->popToRootViewControllerAnimated(false);
        repeatClick(position);
    } else {
        showNavControllerView(getNavControllerByIndex(tag));
    }
    // Must follow the swap. Going from tab 100 to 102, an index already set to 2 would make the
    // outgoing and incoming controllers the same, and the old tab's view would stay in the root
    // view.
    curNavControllerIndex = position;
}

void TPTabBarManager::layPopUpOver(const Ref<UIView>& popUp, const Ref<UIView>& screenView)
{
    if (!popUp || !screenView)
        return;
    auto rootView = _rootViewController ? _rootViewController->view() : nullptr;
    // All of these must hold, or the pop-up goes on the screen's own view. A bar that is sliding
    // out still counts as shown, because it is marked hidden only when the move ends.
    bool isOnTabs = rootView && screenView->isDescendantOfView(rootView) && toorBarView
        && toorBarView->superview() == rootView && !toorBarView->isHidden();
    auto over = isOnTabs ? rootView : screenView;
    popUp->setFrame(over->bounds());
    if (isOnTabs)
        rootView->insertSubviewAboveSubview(popUp, toorBarView);
    else
        screenView->addSubview(popUp);
}

void TPTabBarManager::showNavControllerView(const Ref<UINavigationController>& incoming)
{
    if (!incoming || !_rootViewController)
        return;
    auto outgoing = curNavController();
    // When the tab is already the current one, its view is only placed again; removing the
    // outgoing view would take out the one just inserted.
    bool swaps = outgoing && outgoing != incoming;
    // Read once, so each appearance transition begun below is also ended, whatever happens in
    // between. While the tabs are off screen, no appearance calls are made.
    bool isOnScreen = _rootViewController->isAppearingOrVisible();
    if (isOnScreen) {
        if (swaps)
            outgoing->beginAppearanceTransition(false, false);
        incoming->beginAppearanceTransition(true, false);
    }
    auto rootView = _rootViewController->view();
    // Sized on every swap, since the root view may have changed size while this tab's view was out
    // of it.
    incoming->view()->setFrame(rootView->bounds());
    if (toorBarView && toorBarView->superview() == rootView)
        rootView->insertSubviewBelowSubview(incoming->view(), toorBarView);
    else
        rootView->addSubview(incoming->view());
    // The check avoids loading a view only to remove it. The new view is already in place, so the
    // root view is not left without a tab in between.
    if (swaps && outgoing->isViewLoaded())
        outgoing->view()->removeFromSuperview();
    // Ended only after both views have moved, so the controllers hear that they have appeared or
    // gone once that is true.
    if (isOnScreen) {
        if (swaps)
            outgoing->endAppearanceTransition();
        incoming->endAppearanceTransition();
    }
}
