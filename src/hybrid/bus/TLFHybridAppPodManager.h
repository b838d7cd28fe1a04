#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>

class UINavigationController;
class UIViewController;

// The hybrid plug-in's module manager: fills the internal route table of the scheme "tulo" at launch and
// answers the hybrid pages' requests over the plug-in bus (open a page by plug-in id, open a URL natively, the
// login sheet, a web page screen, the finance draw dialog, a consignee address). Main thread.
class TLFHybridAppPodManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFHybridAppPodManager, TLFBasePodManager)
public:
    // The previous page name every route hands to the screens it opens.
    static constexpr const char* routePageName = "混合式APP";

    static Ref<TLFHybridAppPodManager> singleManager() { return sharedManagerOf<TLFHybridAppPodManager>(); }

    // Registers the sixteen routes in the route table.
    void regestHybridScheme();

    static bool judgeIsJumpToHybridAppPlugId(const std::string& keyAndPlugId, const Ref<UINavigationController>& nav);
    // True when the URL was opened natively: a store page with a native screen, a route or a hybrid path.
    static bool judgeIsJumpToHybridAppWithVC(
        const Ref<UIViewController>& screen, const std::optional<std::string>& URL, const Value& rtn = {});
    static bool judgeIsJumpToHybridApp(const Json& item, const Ref<UINavigationController>& nav);

    void toLoginVCWithCurrentVC(const Ref<UIViewController>& screen, std::function<void()> completion);
    Ref<UIViewController> getTLWebViewControllerWithTitle(const std::string& title, const std::string& URL);
    void showDialog(const Ref<UIViewController>& screen, const Json& params, const Value& completion);
    void getConsigneeAddress(const Ref<UIViewController>& screen, const Value& completion);

    // Opens the hybrid page screen for a route's parameters; nothing opens for an id or page that would leave
    // the package tree.
    static bool openHybridPage(
        const std::optional<Json>& parameters, const Ref<UINavigationController>& nav, const Value& rtn);
};
