/*
 * Ties whatever is laid over the app to the screen that showed it, so that it is taken down when
 * that screen goes. An owner is resolved to a screen in three tries: as a screen itself, by
 * climbing from a view through its superviews, and last by asking for the screen in front. The
 * close action is then handed to that screen to run. showOnKeyWindow relies on removesWith, which
 * in turn goes through closesWith.
 */
#include "src/ui/base/ScreenCover.h"

#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <utility>

namespace ScreenCover {

Ref<SBViewController> frontScreen()
{
    // The shell's tab bar manager keeps the screen in front; the shell sits above this layer.
    return ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).objectAs<SBViewController>();
}

Ref<SBViewController> screenHolding(const UIView& view)
{
    for (auto shown = std::const_pointer_cast<UIView>(view.self<const UIView>()); shown; shown = shown->superview()) {
        // A view's next responder is a view controller when the view is that controller's root
        // view; otherwise the cast fails and the climb goes on.
        if (auto screen = std::dynamic_pointer_cast<SBViewController>(shown->nextResponder()))
            return screen;
    }
    return nullptr;
}

Ref<SBViewController> screenOf(const Ref<NSObject>& owner)
{
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(owner))
        return screen;
    if (auto view = std::dynamic_pointer_cast<UIView>(owner)) {
        if (auto screen = screenHolding(*view))
            return screen;
    }
    return frontScreen();
}

void closesWith(const Ref<NSObject>& owner, std::function<void()> close)
{
    if (auto screen = screenOf(owner))
        screen->closesWithScreen(std::move(close));
}

void closesWithHost(const Ref<UIView>& host, std::function<void()> close)
{
    if (host && screenHolding(*host))
        return;
    if (auto screen = frontScreen())
        screen->closesWithScreen(std::move(close));
}

void removesWith(const Ref<NSObject>& owner, const Ref<UIView>& cover)
{
    if (!cover || !cover->superview())
        return;
    // Both are held weakly, so the waiting action keeps neither alive. The host is noted now so
    // that a cover moved elsewhere later can be told apart and left alone.
    closesWith(owner, [weakCover = WeakRef<UIView>(cover), weakHost = WeakRef<UIView>(cover->superview())] {
        auto strongCover = weakCover.lock();
        auto host = weakHost.lock();
        if (!strongCover || !host || strongCover->superview() != host)
            return;
        // A field of the cover may hold the keyboard.
        strongCover->endEditing(true);
        strongCover->removeFromSuperview();
    });
}

void showOnKeyWindow(const Ref<NSObject>& owner, const Ref<UIView>& cover)
{
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window || !cover)
        return;
    // Returning here keeps a repeated show from registering a second close action for the same
    // cover.
    if (cover->superview() == window) {
        window->bringSubviewToFront(cover);
        return;
    }
    window->addSubview(cover);
    removesWith(owner, cover);
}

}
