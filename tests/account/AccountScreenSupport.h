#pragma once

#include "src/ui/base/TLToast.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What the account screens' tests share: a screen pushed on a navigation stack in the window, the toasts on
// screen, and the decoded body of what the store received.
namespace AccountScreens {

// Puts the screens on a new navigation stack at the window's root; the last one shows.
inline Ref<UINavigationController> showInNavigation(
    const Ref<UIWindow>& window, const std::vector<Ref<UIViewController>>& screens)
{
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(screens.front());
    window->setRootViewController(navigation);
    for (std::size_t index = 1; index < screens.size(); ++index)
        navigation->pushViewController(screens[index], false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    return navigation;
}

// The texts of every toast in the window, shown or fading in.
inline std::vector<std::string> toasts(const Ref<UIView>& root)
{
    std::vector<std::string> texts;
    for (const auto& view : UIDriver::findAllByClass(root, "TLToast")) {
        auto toast = std::static_pointer_cast<TLToast>(view);
        if (toast->textLable && toast->superview())
            texts.push_back(toast->textLable->text());
    }
    return texts;
}

inline bool hasToast(const Ref<UIView>& root, const std::string& text)
{
    for (auto& shown : toasts(root)) {
        if (shown == text)
            return true;
    }
    return false;
}

// Lets queued blocks and replies already in reach run.
inline void settle() { TestSupport::settleNetwork(); }

inline Json bodyOf(const RecordedRequest& request)
{
    return Json::parse(request.field("body").value_or("null"), nullptr, false);
}

}
