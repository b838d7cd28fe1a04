/*
 * Shows and removes a loading indicator through two shared UI hooks, with HUD carrying the
 * indicator from the showing call to the hiding one.
 */
#include "src/network/TLBaseForRequest.h"

#include "src/network/SBRequestUIHooks.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLBaseForRequest)

namespace {

constexpr double boxBlackAlpha = 0.7;

}

void TLBaseForRequest::showHUD()
{
    auto& show = SBRequestUIHooks::shared().showIndicator;
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!show || !window)
        return;
    SBRequestUIHooks::IndicatorOptions options;
    options.boxBlackAlpha = boxBlackAlpha;
    HUD = show(window, options, nullptr);
}

void TLBaseForRequest::hideHUD()
{
    // Moving empties HUD first, so a repeated hide stops at the check below.
    auto indicator = std::move(HUD);
    if (!indicator)
        return;
    if (auto& hide = SBRequestUIHooks::shared().hideIndicator)
        hide(indicator);
}
