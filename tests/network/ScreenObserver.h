#pragma once

#include "src/network/SBRequestUIHooks.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/RequestUIHooks.h"
#include "src/ui/base/TLToast.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <string>

// The request stacks' indicator and toast as a person meets them: the screen base's own hooks are installed, and
// after each call the screen is looked at and what became visible is noted: "show <place>" when an indicator
// came up, "hide <place>" when the last one went, "toast <text> <seconds>" (key window) or "toast <place> <text>
// <seconds>" (a view) for each new toast. Nothing is noted when the call left the screen as it was. Main thread.
namespace ScreenObserver {

// A key window the size of the screen, for the toasts and for the views that host indicators.
inline Ref<UIWindow> makeKeyWindow()
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    return window;
}

// A visible view inside the window, as a screen's view would be.
inline Ref<UIView> makeHostView(const Ref<UIWindow>& window, long long tag = 0)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 568));
    view->tag = tag;
    window->addSubview(view);
    return view;
}

// An indicator that is fading out is on its way: a person reads it as gone.
inline bool showsIndicator(const Ref<UIView>& view)
{
    for (const auto& hud : MBProgressHUD::allHUDsForView(view)) {
        if (UIDriver::isVisible(hud) && hud->showStarted() && !hud->isFinished())
            return true;
    }
    return false;
}

inline size_t visibleToasts(const Ref<UIView>& root, const std::string& text)
{
    size_t count = 0;
    for (const auto& view : UIDriver::findAllByClass(root, "TLToast")) {
        auto toast = std::static_pointer_cast<TLToast>(view);
        if (UIDriver::isVisible(toast) && toast->textLable && toast->textLable->text() == text)
            ++count;
    }
    return count;
}

inline std::string toastNote(const Ref<UIView>& root, const std::string& text)
{
    for (const auto& view : UIDriver::findAllByClass(root, "TLToast")) {
        auto toast = std::static_pointer_cast<TLToast>(view);
        if (toast->textLable && toast->textLable->text() == text)
            return text + " " + std::to_string(toast->duration).substr(0, 3);
    }
    return text;
}

// `place` names the view an indicator or toast is on.
inline void install(std::function<void(std::string)> note, std::function<std::string(const Ref<UIView>&)> place)
{
    installRequestUIHooks();
    auto& hooks = SBRequestUIHooks::shared();
    auto show = hooks.showIndicator;
    auto hideAll = hooks.hideAllIndicators;
    auto hideOne = hooks.hideIndicator;
    auto toast = hooks.showToast;
    auto toastInView = hooks.showToastInView;
    hooks.showIndicator = [=](const Ref<UIView>& view, const SBRequestUIHooks::IndicatorOptions& options,
                              std::function<void()> onCancel) {
        bool wasShown = showsIndicator(view);
        auto indicator = show(view, options, std::move(onCancel));
        if (!wasShown && showsIndicator(view))
            note("show " + place(view));
        return indicator;
    };
    hooks.hideAllIndicators = [=](const Ref<UIView>& view) {
        bool wasShown = showsIndicator(view);
        hideAll(view);
        if (wasShown && !showsIndicator(view))
            note("hide " + place(view));
    };
    hooks.hideIndicator = [=](const Ref<UIView>& indicator) {
        auto view = indicator ? indicator->superview() : nullptr;
        bool wasShown = view && showsIndicator(view);
        hideOne(indicator);
        if (wasShown && !showsIndicator(view))
            note("hide " + place(view));
    };
    hooks.showToast = [=](const std::string& text, double seconds) {
        auto window = UIApplication::sharedApplication()->keyWindow();
        size_t before = window ? visibleToasts(window, text) : 0;
        toast(text, seconds);
        if (window && visibleToasts(window, text) > before)
            note("toast " + toastNote(window, text));
    };
    hooks.showToastInView = [=](const Ref<UIView>& view, const std::string& text, double seconds) {
        size_t before = view ? visibleToasts(view, text) : 0;
        toastInView(view, text, seconds);
        if (view && visibleToasts(view, text) > before)
            note("toast " + place(view) + " " + toastNote(view, text));
    };
}

}
