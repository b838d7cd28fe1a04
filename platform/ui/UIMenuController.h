#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <vector>

// One item of the edit menu: its title and what choosing it does.
struct UIMenuItem {
    std::string title;
    std::function<void()> action;
};

// The system's edit menu over a target rectangle of a view. Hiding it, by a choice or otherwise, posts
// willHideMenuNotification first. Main thread.
class UIMenuController final : public NSObject {
    TULO_OBJECT(UIMenuController, NSObject)
public:
    static constexpr const char* willHideMenuNotification = "UIMenuControllerWillHideMenuNotification";

    static Ref<UIMenuController> sharedMenuController();
    static void resetForTesting();

    std::vector<UIMenuItem> menuItems;
    void setTargetRect(const CGRect& rect, const Ref<UIView>& view);
    const CGRect& targetRect() const { return _targetRect; }
    Ref<UIView> targetView() const { return _targetView.lock(); }
    bool isMenuVisible() const { return _isVisible; }
    void setMenuVisible(bool visible, bool animated);
    // The titles of the shown menu; empty while it is hidden.
    std::vector<std::string> visibleTitles() const;
    // A finger on the shown menu's item of that title: the menu hides, then the item acts. False when no shown item
    // has the title.
    bool chooseItem(const std::string& title);

private:
    CGRect _targetRect;
    WeakRef<UIView> _targetView;
    bool _isVisible { false };
};
