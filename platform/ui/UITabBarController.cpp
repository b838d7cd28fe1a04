/*
 * Keeps a list of child controllers, a bar with one button for each and a view that holds the
 * selected child's view. A tap goes from the button through the bar's callback to userDidTapTab,
 * which asks the delegate and then takes the same way as a selection by program: setSelectedIndex
 * and showSelected. showSelected swaps the two views between matching begin and end appearance
 * calls. Replacing the list goes through showSelected too, so the index, the bar and the shown
 * view change together.
 */
#include "platform/ui/UITabBarController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

TULO_REGISTER_CLASS(UITransitionView)
TULO_REGISTER_CLASS(UITabBar)
TULO_REGISTER_CLASS(UITabBarController)

void UITabBar::setItems(const std::vector<std::string>& titles, std::function<void(long index)> didTapItem)
{
    for (auto& button : _itemButtons)
        button->removeFromSuperview();
    _itemButtons.clear();
    _didTapItem = std::move(didTapItem);
    // The bar holds its buttons, so a strong reference in their callbacks would keep the bar alive
    // in a cycle.
    WeakRef<UITabBar> weakBar = self<UITabBar>();
    for (size_t index = 0; index < titles.size(); ++index) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setTitle(titles[index], UIControlState::Normal);
        button->addTarget(
            WeakRef<NSObject> {},
            [weakBar, index](UIControl&) {
                auto strongBar = weakBar.lock();
                if (strongBar && strongBar->_didTapItem)
                    strongBar->_didTapItem(static_cast<long>(index));
            },
            UIControlEvents::TouchUpInside);
        _itemButtons.push_back(button);
        addSubview(button);
    }
    setNeedsLayout();
}

void UITabBar::setSelectedIndex(long index)
{
    for (size_t position = 0; position < _itemButtons.size(); ++position)
        _itemButtons[position]->setSelected(static_cast<long>(position) == index);
}

void UITabBar::setHidden(bool hidden)
{
    _isHiddenByApp = hidden;
    UIView::setHidden(_isHiddenByApp || _isHiddenWhilePushed);
}

void UITabBar::setHiddenWhilePushed(bool hidden)
{
    _isHiddenWhilePushed = hidden;
    // Goes to UIView::setHidden and not to the bar's own, which would record this as the app's
    // wish.
    UIView::setHidden(_isHiddenByApp || _isHiddenWhilePushed);
}

void UITabBar::layoutSubviews()
{
    UIView::layoutSubviews();
    if (_itemButtons.empty())
        return;
    auto bounds = this->bounds();
    auto width = bounds.size.width / static_cast<CGFloat>(_itemButtons.size());
    for (size_t index = 0; index < _itemButtons.size(); ++index)
        _itemButtons[index]->setFrame(CGRectMake(width * static_cast<CGFloat>(index), 0, width, bounds.size.height));
}

UITabBarController::UITabBarController()
    : _tabBar(std::make_shared<UITabBar>())
    , _transitionView(std::make_shared<UITransitionView>())
{
    _tabBar->initWithFrame(CGRectZero);
    _transitionView->initWithFrame(CGRectZero);
}

void UITabBarController::loadView()
{
    UIViewController::loadView();
    auto root = view();
    auto bounds = root->bounds();
    _transitionView->setFrame(bounds);
    _transitionView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    root->addSubview(_transitionView);
    _tabBar->setFrame(CGRectMake(0, bounds.size.height - UITabBar::height, bounds.size.width, UITabBar::height));
    _tabBar->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
    root->addSubview(_tabBar);
}

void UITabBarController::containerViewDidLoad()
{
    UIViewController::containerViewDidLoad();
    // Tabs may be set before the view exists. showSelected then leaves the views alone, and the
    // selected one is put in here once the container's view has loaded.
    if (auto selected = selectedViewController()) {
        auto selectedView = selected->view();
        selectedView->setFrame(_transitionView->bounds());
        _transitionView->addSubview(selectedView);
    }
}

std::vector<Ref<UIViewController>> UITabBarController::childViewControllersForAppearance() const
{
    if (auto selected = selectedViewController())
        return { selected };
    return {};
}

void UITabBarController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool)
{
    finishTransitionsInFlight();
    auto protectedSelf = self<UITabBarController>();
    std::vector<Ref<UIViewController>> list;
    for (auto& controller : controllers) {
        // Null entries, repeats and this controller itself are left out, so each tab stands for
        // one distinct child.
        if (controller && controller.get() != this && std::find(list.begin(), list.end(), controller) == list.end())
            list.push_back(controller);
    }
    // Taken before _controllers changes, while the index still refers to the old list.
    auto outgoing = selectedViewController();
    std::vector<Ref<UIViewController>> leaving;
    std::vector<Ref<UIViewController>> arriving;
    for (auto& controller : _controllers) {
        if (std::find(list.begin(), list.end(), controller) == list.end()) {
            // A leaving child hears willMove here and is removed once its view has gone. An
            // arriving one is added before the switch and hears didMove after it.
            controller->willMoveToParentViewController(nullptr);
            leaving.push_back(controller);
        }
    }
    for (auto& controller : list) {
        if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end()) {
            addChildViewController(controller);
            arriving.push_back(controller);
        }
    }
    _controllers = std::move(list);
    // With index 3 and a new list of two tabs, the first is selected. An index still in range
    // stays, even if another controller stands there.
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<long>(_controllers.size()))
        _selectedIndex = _controllers.empty() ? -1 : 0;

    std::vector<std::string> titles;
    for (auto& controller : _controllers)
        titles.push_back(controller->title);
    WeakRef<UITabBarController> weakSelf = protectedSelf;
    _tabBar->setItems(titles, [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->userDidTapTab(index);
    });

    showSelected(outgoing);
    for (auto& controller : leaving) {
        // Callbacks during showSelected may have given the controller another parent, and then it
        // is no longer this one's to remove.
        if (controller->parentViewController() == protectedSelf)
            controller->removeFromParentViewController();
    }
    for (auto& controller : arriving)
        controller->didMoveToParentViewController(protectedSelf);
}

Ref<UIViewController> UITabBarController::selectedViewController() const
{
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<long>(_controllers.size()))
        return nullptr;
    return _controllers[_selectedIndex];
}

void UITabBarController::setSelectedIndex(long index)
{
    if (index < 0 || index >= static_cast<long>(_controllers.size()) || index == _selectedIndex)
        return;
    finishTransitionsInFlight();
    auto outgoing = selectedViewController();
    _selectedIndex = index;
    showSelected(outgoing);
}

void UITabBarController::setSelectedViewController(const Ref<UIViewController>& controller)
{
    auto found = std::find(_controllers.begin(), _controllers.end(), controller);
    if (found != _controllers.end())
        setSelectedIndex(static_cast<long>(found - _controllers.begin()));
}

void UITabBarController::showSelected(const Ref<UIViewController>& outgoing)
{
    auto protectedSelf = self<UITabBarController>();
    auto incoming = selectedViewController();
    // The bar is brought up to date before the early return below, since a new list can hold the
    // same selected controller at another index.
    _tabBar->setSelectedIndex(_selectedIndex);
    updateTabBarHidden();
    if (outgoing == incoming)
        return;
    // Read once, so that the begin calls and the end calls below go out in pairs even if a
    // callback changes the visibility.
    auto isVisible = isAppearingOrVisible();
    // Loading the view ahead of the appearance calls keeps viewDidLoad before viewWillAppear.
    if (incoming && isViewLoaded())
        incoming->view();
    if (isVisible) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, false);
        if (incoming)
            incoming->beginAppearanceTransition(true, false);
    }
    // isViewLoaded is asked first, as view() would load a view just to remove it. A view that lies
    // elsewhere by this time is left there.
    if (outgoing && outgoing->isViewLoaded() && outgoing->view()->superview() == _transitionView)
        outgoing->view()->removeFromSuperview();
    if (incoming && isViewLoaded()) {
        auto incomingView = incoming->view();
        incomingView->setFrame(_transitionView->bounds());
        _transitionView->addSubview(incomingView);
    }
    if (isVisible) {
        if (outgoing)
            outgoing->endAppearanceTransition();
        if (incoming)
            incoming->endAppearanceTransition();
    }
}

void UITabBarController::userDidTapTab(long index)
{
    if (index < 0 || index >= static_cast<long>(_controllers.size()))
        return;
    auto protectedSelf = self<UITabBarController>();
    // A copy, as the delegate may replace the tabs while it is asked. setSelectedIndex checks the
    // index again afterwards.
    auto controller = _controllers[index];
    if (auto delegate = this->delegate.lock()) {
        auto shouldSelect = delegate->tabBarControllerShouldSelectViewController(*this, *controller);
        if (shouldSelect && !*shouldSelect)
            return;
    }
    setSelectedIndex(index);
    // A tap on the tab already selected gets here too, since setSelectedIndex just returns for it.
    // The delegate is locked again because it may have gone during the switch.
    if (auto delegate = this->delegate.lock())
        delegate->tabBarControllerDidSelectViewController(*this, *controller);
}

void UITabBarController::updateTabBarHidden()
{
    auto hidden = false;
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(selectedViewController())) {
        auto& stack = navigation->viewControllers();
        // The root at position 0 was not pushed and does not count. The min keeps the start within
        // range for an empty stack.
        hidden = std::any_of(stack.begin() + std::min<size_t>(1, stack.size()), stack.end(),
            [](const Ref<UIViewController>& controller) { return controller->hidesBottomBarWhenPushed; });
    }
    _tabBar->setHiddenWhilePushed(hidden);
}

Ref<UINavigationController> UITabBarController::moreNavigationController()
{
    if (!_moreNavigationController) {
        _moreNavigationController = std::make_shared<UINavigationController>();
        _moreNavigationController->initWithRootViewController(std::make_shared<UIViewController>());
    }
    return _moreNavigationController;
}
