#include "src/ui/base/RequestUIHooks.h"

#include "src/network/SBRequestUIHooks.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/TLToast.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"


namespace {

// Hears the indicator's cancel button for the request that showed it. The indicator holds its delegate only
// weakly, so the indicator's completion block keeps this alive until the indicator has hidden.
class IndicatorCancelHandler : public MBProgressHUDDelegate {
public:
    explicit IndicatorCancelHandler(std::function<void()> onCancel)
        : _onCancel(std::move(onCancel))
    {
    }

    void cancelReqWasHidden(MBProgressHUD& hud) override
    {
        auto protectedHUD = hud.self<MBProgressHUD>();
        if (_onCancel)
            _onCancel();
        // The request's cancellation usually takes the indicator down; make sure it goes either way.
        if (!protectedHUD->isFinished())
            protectedHUD->hide(true);
    }

private:
    std::function<void()> _onCancel;
};

// A view in no window belongs to a screen no one sees (one underneath the screen in front): a request's failure
// told on it goes on the key window, where the person looks. (An indicator stays on its view: one moved to the
// window would stop every tap on the screen in front while a screen not yet shown loads.)
Ref<UIView> viewInFront(const Ref<UIView>& view)
{
    if (!view || view->window() || dynamic_cast<UIWindow*>(view.get()))
        return view;
    auto window = UIApplication::sharedApplication()->keyWindow();
    return window ? Ref<UIView>(window) : view;
}

Ref<UIView> showIndicator(
    const Ref<UIView>& view, const SBRequestUIHooks::IndicatorOptions& options, std::function<void()> onCancel)
{
    if (!view)
        return nullptr;
    auto hud = MBProgressHUD::showHUDAddedTo(view, true);
    hud->setLabelText(options.caption);
    hud->setIsNotMask(!options.isMask);
    hud->isCanTouchNextView = options.canTouchNextView;
    if (options.boxBlackAlpha)
        hud->setColor(UIColor::colorWithWhite(0, *options.boxBlackAlpha));
    hud->setIsCanCancel(options.canCancel);
    if (onCancel) {
        auto handler = std::make_shared<IndicatorCancelHandler>(std::move(onCancel));
        hud->delegate = handler;
        hud->completionBlock = [handler] {};
    }
    return hud;
}

void hideAllIndicators(const Ref<UIView>& view)
{
    if (view)
        MBProgressHUD::hideAllHUDsForView(view, true);
}

void hideIndicator(const Ref<UIView>& indicator)
{
    if (auto hud = std::dynamic_pointer_cast<MBProgressHUD>(indicator))
        hud->hide(true);
}

void showToastInView(const Ref<UIView>& view, const std::string& text, double seconds)
{
    if (!view || text.empty())
        return;
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(viewInFront(view), text, static_cast<float>(seconds));
    toast->isRequestFailure = true;
    toast->show();
}

void showToast(const std::string& text, double seconds)
{
    showToastInView(UIApplication::sharedApplication()->keyWindow(), text, seconds);
}

[[maybe_unused]] const bool areHooksInstalled = (installRequestUIHooks(), true);

}

void installRequestUIHooks()
{
    auto& hooks = SBRequestUIHooks::shared();
    hooks.showIndicator = showIndicator;
    hooks.hideAllIndicators = hideAllIndicators;
    hooks.hideIndicator = hideIndicator;
    hooks.showToast = showToast;
    hooks.showToastInView = showToastInView;
}
