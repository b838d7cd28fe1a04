/*
 * Decides whether the red-envelope web view loads an address, handing the page rules and the
 * native jump to decideBySkipType as callbacks. The page rules pass a page unless it has nlg=1 and
 * no login cookie; then they refuse it and turn to the screen for a fresh load or the login sheet.
 * A fresh load comes back through the same check, and loginReloadURL marks it to pass.
 */
#include "src/hybrid/lottery/TLHongBaoHandleUrl.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLQiangHongBaoWapVC.h"
#include "src/network/TLCsessionManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

bool TLHongBaoHandleUrl::handleWithRequest(const std::string& URL, const Ref<TLQiangHongBaoWapVC>& screen)
{
    auto parameters = TLBTool::getParameterWithURL(URL);
    // Both callbacks borrow the arguments and parameters by reference, so they may run only during
    // this call.
    return LotteryPageSupport::decideBySkipType(
        URL, parameters, [&] { return wapJumpLogicWithUrl(URL, parameters, screen); },
        [&] { return wapToClientWithUrl(URL, parameters, screen); });
}

bool TLHongBaoHandleUrl::wapJumpLogicWithUrl(
    const std::string& URL, const Json& parameters, const Ref<TLQiangHongBaoWapVC>& screen)
{
    // Compared before the mark is cleared below; the exemption thus covers one navigation, to
    // exactly that address.
    bool isLoginReload = screen && !screen->loginReloadURL.empty() && screen->loginReloadURL == URL;
    if (screen)
        screen->loginReloadURL.clear();
    // The fresh load after a confirmed session goes through: when the cookie jar had no login cookies to hand
    // over, asking again would reload the page for ever.
    if (JsonField::text(parameters, "nlg") != "1" || LotteryPageSupport::hasLoginCookie(URL) || isLoginReload)
        return true;
    if (TLFBaseUserInfo::shared()->isLogined) {
        if (TLCsessionManager::sharedManager()->isNotExpired() && screen) {
            // Set before the load starts, because the load's own start check compares against it.
            screen->loginReloadURL = URL;
            screen->wapLoadWithUrl(URL);
        }
    } else if (screen) {
        LotteryPageSupport::presentLoginSheet(screen);
    }
    return false;
}

bool TLHongBaoHandleUrl::wapToClientWithUrl(
    const std::string&, const Json& parameters, const Ref<TLQiangHongBaoWapVC>& screen)
{
    if (JsonField::text(parameters, "goCoupon") != "Y")
        return false;
    if (auto parameter = ClassRegistry::shared().create("TLMJumpToMyTuloParam")) {
        ClassRegistry::shared().performOn(*parameter, "setJumpToMyTuloVCType:", { Value(302LL) });
        auto navigation = screen ? screen->navigationController() : nullptr;
        // Without a screen or a navigation controller an empty Value goes in its place.
        ClassRegistry::shared().performOn(*parameter, "setNav:", { navigation ? Value(navigation) : Value() });
        ClassRegistry::shared().perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
    }
    return false;
}
