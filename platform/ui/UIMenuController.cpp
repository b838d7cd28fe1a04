/*
 * Keeps one shared edit menu, created on first use, and tracks whether it shows. setMenuVisible is
 * the place where visibility changes, and chooseItem goes through it, so a choice posts the same
 * notification as any other hide.
 */
#include "platform/ui/UIMenuController.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

namespace {

Ref<UIMenuController>& sharedMenu()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* menu = new Ref<UIMenuController>;
    return *menu;
}

}

TULO_REGISTER_CLASS(UIMenuController)

Ref<UIMenuController> UIMenuController::sharedMenuController()
{
    auto& menu = sharedMenu();
    if (!menu)
        menu = std::make_shared<UIMenuController>();
    return menu;
}

void UIMenuController::resetForTesting() { sharedMenu().reset(); }

void UIMenuController::setTargetRect(const CGRect& rect, const Ref<UIView>& view)
{
    _targetRect = rect;
    _targetView = view;
}

void UIMenuController::setMenuVisible(bool visible, bool)
{
    // Hiding a hidden menu posts nothing.
    if (_isVisible == visible)
        return;
    // Posted before the flag changes, so observers still find the menu visible with its titles.
    if (!visible) {
        auto protectedSelf = self<UIMenuController>();
        NSNotificationCenter::defaultCenter().postNotificationName(willHideMenuNotification, protectedSelf);
    }
    _isVisible = visible;
}

std::vector<std::string> UIMenuController::visibleTitles() const
{
    std::vector<std::string> titles;
    if (_isVisible) {
        for (const auto& item : menuItems)
            titles.push_back(item.title);
    }
    return titles;
}

bool UIMenuController::chooseItem(const std::string& title)
{
    if (!_isVisible)
        return false;
    for (const auto& item : menuItems) {
        if (item.title != title)
            continue;
        // Copied because observers of the hide, or the action itself, may replace menuItems and
        // destroy the item. With duplicate titles the first item is the one chosen.
        auto action = item.action;
        setMenuVisible(false, true);
        if (action)
            action();
        return true;
    }
    return false;
}
