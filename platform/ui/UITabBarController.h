#pragma once

#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a tab bar controller asks and tells its delegate when the user taps a tab. shouldSelect answers
// nothing unless implemented, which allows the selection.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual std::optional<bool> tabBarControllerShouldSelectViewController(UITabBarController&, UIViewController&)
    {
        return std::nullopt;
    }
    virtual void tabBarControllerDidSelectViewController(UITabBarController&, UIViewController&) { }
};

// The view that holds the selected controller's view inside a tab bar controller's view.
class UITransitionView : public UIView {
    TULO_OBJECT(UITransitionView, UIView)
};

// The bar of tabs at the bottom of a tab bar controller's view: one button per tab, of equal widths, titled
// with the controllers' titles as they were when the controllers were set.
class UITabBar : public UIView {
    TULO_OBJECT(UITabBar, UIView)
public:
    static constexpr CGFloat height = 49;

    const std::vector<Ref<UIButton>>& itemButtons() const { return _itemButtons; }
    // For the tab bar controller: the tabs' titles and what a tap on one does.
    void setItems(const std::vector<std::string>& titles, std::function<void(long index)> didTapItem);
    void setSelectedIndex(long index);
    // The app's own wish: a bar the app hid stays hidden whatever the pushed controllers ask, as apps that draw a
    // bar of their own over it rely on.
    void setHidden(bool hidden) override;
    // For the tab bar controller: hidden while a pushed controller asks for it.
    void setHiddenWhilePushed(bool hidden);

    void layoutSubviews() override;

private:
    std::vector<Ref<UIButton>> _itemButtons;
    std::function<void(long)> _didTapItem;
    bool _isHiddenByApp { false };
    bool _isHiddenWhilePushed { false };
};

// Tabs of controllers: the selected one's view fills the content view (a UITransitionView) and the tab bar
// lies over its bottom. Selecting by program asks nobody; a tap on a tab asks the delegate first and tells
// it afterwards.
class UITabBarController : public UIViewController {
    TULO_OBJECT(UITabBarController, UIViewController)
public:
    UITabBarController();

    const std::vector<Ref<UIViewController>>& viewControllers() const { return _controllers; }
    // Keeps the selected index when it is still in range, else selects the first tab.
    void setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated = false);

    // -1 when there are no tabs.
    long selectedIndex() const { return _selectedIndex; }
    // Indexes out of range change nothing.
    void setSelectedIndex(long index);
    Ref<UIViewController> selectedViewController() const;
    // A controller that is not one of the tabs changes nothing.
    void setSelectedViewController(const Ref<UIViewController>& controller);

    WeakRef<UITabBarControllerDelegate> delegate;
    const Ref<UITabBar>& tabBar() const { return _tabBar; }

    // Hides the tab bar while the selected tab is a navigation controller with a pushed controller that
    // hidesBottomBarWhenPushed; navigation controllers call it when their stack changes.
    void updateTabBarHidden();
    // The navigation controller of the tabs past the fifth. Here it is made on first use and kept, never shown:
    // apps only set it up (its bar hidden) in case it ever appears.
    Ref<UINavigationController> moreNavigationController();

    void loadView() override;

protected:
    void containerViewDidLoad() override;
    std::vector<Ref<UIViewController>> childViewControllersForAppearance() const override;

private:
    void userDidTapTab(long index);
    void showSelected(const Ref<UIViewController>& outgoing);

    std::vector<Ref<UIViewController>> _controllers;
    long _selectedIndex { -1 };
    Ref<UITabBar> _tabBar;
    Ref<UITransitionView> _transitionView;
    Ref<UINavigationController> _moreNavigationController;
};
