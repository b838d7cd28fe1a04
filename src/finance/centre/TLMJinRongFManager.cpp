/*
 * Opens finance screens and pages for callers that hold little more than a screen or a navigation
 * controller. Calls come in directly or through the selector table, whose blocks unpack a
 * positional argument list into typed parameters. A destination is typically a native screen built
 * by class name and pushed, a message to a pod manager for web and hybrid pages, or a jump made by
 * a TLMJRHomeEntranceDB dispatcher. Some destinations wait for a login first, and many paths hide
 * or restore the caller's tab bar on the way. The class keeps no state between calls.
 */
#include "src/finance/centre/TLMJinRongFManager.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRHomeEntranceDB.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

constexpr const char* hubPodManager = "TLFJRPodManager";

// An index past the end gives a null Json, so a selector call with too few arguments still reaches
// its method, with the gap read as null.
Json hubJson(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

// Numbers, objects and null all become empty text, which pushCommonWebView and
// pushWebViewInteractionJS take as nothing to open.
std::string hubText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// Sent by selector because a plain UIViewController need not answer showTabBar:. A null screen, or
// one without that selector, is left alone.
void hubShowTabBar(const Ref<UIViewController>& screen, bool show)
{
    if (screen && screen->respondsToSelector("showTabBar:"))
        screen->performSelector("showTabBar:", { Value(show) });
}

// Runs the step now for a logged-in user, else after a successful login, with the screen held weakly.
void afterLogin(const Ref<UIViewController>& screen, std::function<void(const Ref<UIViewController>&)> step)
{
    // For a logged-in user the step runs before afterLogin returns and may be given a null screen,
    // so each step has to check its caller.
    if (financeUserLoggedIn()) {
        step(screen);
        return;
    }
    if (!screen)
        return;
    // If the screen is gone by the time the login succeeds, the step is dropped; the login block
    // does not keep the screen alive.
    WeakRef<UIViewController> weakScreen = screen;
    TLFLoginTool::toLoginVCWithCurrentVC(screen, Json(), [weakScreen, step] {
        if (auto strongScreen = weakScreen.lock())
            step(strongScreen);
    });
}

// Offers the address to the hybrid pod manager and returns its answer as a bool, falling back to
// false when there is no JSON answer. A null screen is sent as an empty Value to keep the argument
// positions.
bool askHybrid(const Ref<UIViewController>& screen, const std::string& URL, const Value& rtn)
{
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
        "judgeIsJumpToHybridAppWithVC:url:rtn:", { screen ? Value(screen) : Value(), Value(URL), rtn });
    return JsonDescription::boolValue(answer.jsonOr(Json(false)));
}

}

// The parts of a selector match the argument positions: in the seven-part pushToNextVCWithMod the
// code is argument 0 and the page name argument 6. A method whose parameters change needs its
// block changed with it. The blocks return an empty Value because the methods behind them return
// nothing.
TULO_REGISTER_CLASS(TLMJinRongFManager,
    TULO_CLASS_METHOD("pushJRHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushJRHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushJRMineVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushJRMineVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushJRVipListVCFromNav:Pro27:packageType:vipType:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushJRVipListVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1),
                text(arguments, 2), text(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToNextVCWithMod:key:promUrl:promName:pluginID:currentVC:pageName:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushToNextVCWithMod(JsonDescription::intValue(hubJson(arguments, 0)),
                text(arguments, 1), text(arguments, 2), hubJson(arguments, 3), hubJson(arguments, 4),
                object<UIViewController>(arguments, 5), text(arguments, 6));
            return Value();
        }),
    TULO_CLASS_METHOD("pushCommonWebView:url:name:pageName:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushCommonWebView(object<UIViewController>(arguments, 0), hubJson(arguments, 1),
                hubJson(arguments, 2), text(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushWebViewInteractionJS:url:pageName:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushWebViewInteractionJS(
                object<UIViewController>(arguments, 0), hubJson(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToJinRongBookTemplet:pageName:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushToJinRongBookTemplet(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("showJROneWinningPopViewWithVC:dicCheckJson:",
        [](const Values& arguments) {
            TLMJinRongFManager::showJROneWinningPopViewWithVC(
                object<UIViewController>(arguments, 0), hubJson(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToHybirdAppUrl:params:vc:isHasBottom:rtn:",
        [](const Values& arguments) {
            // The callback in position 4 is passed on as a Value, not read as JSON; a call with
            // four arguments gets an empty one.
            TLMJinRongFManager::pushToHybirdAppUrl(text(arguments, 0), hubJson(arguments, 1),
                object<UIViewController>(arguments, 2), JsonDescription::boolValue(hubJson(arguments, 3)),
                arguments.size() > 4 ? arguments[4] : Value());
            return Value();
        }),
    TULO_CLASS_METHOD("pushToJROneWinningHomeVC:prop27:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushToJROneWinningHomeVC(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushJROneSnatchMySnatchWithVc:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushJROneSnatchMySnatchWithVc(object<UIViewController>(arguments, 0));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToWenQianDaiHomePage:prop27:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushToWenQianDaiHomePage(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToMyCouponsPage:prop27:",
        [](const Values& arguments) {
            TLMJinRongFManager::pushToMyCouponsPage(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushToZhongChouHomePage:prop27:", [](const Values& arguments) {
        TLMJinRongFManager::pushToZhongChouHomePage(object<UIViewController>(arguments, 0), text(arguments, 1));
        return Value();
    }))

void TLMJinRongFManager::pushJRHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    // The tab indexes used in this class are 0 here, 4 in pushJRMineVCFromNav and 3 in
    // pushToJROneWinningHomeVC. They must stay in step with the order of the centre's tabs.
    financeOpenCentreOnTab(nav, 0, pro27);
}

void TLMJinRongFManager::pushJRMineVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    financeOpenCentreOnTab(nav, 4, pro27);
}

void TLMJinRongFManager::pushJRVipListVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27,
    const std::string& packageType, const std::string& vipType)
{
    // The properties are handed over with the class name, before the push, and a null screen or
    // navigation controller ends the call without a push.
    auto list = financeScreen("TLFJRVipListVC",
        { { "prop27", Value(pro27) }, { "strPackageType", Value(packageType) }, { "strVipType", Value(vipType) } });
    if (nav && list)
        nav->pushViewController(list, true);
}

void TLMJinRongFManager::pushToNextVCWithMod(long long code, const std::string& key, const std::string& promUrl,
    const Json& promName, const Json& pluginID, const Ref<UIViewController>& currentVC, const std::string& pageName)
{
    hubShowTabBar(currentVC, false);
    // Shared by codes 0 and 1. Capturing by reference is sound because the lambda is called only
    // while this method runs. A promName that is not text gives an empty title, and pageName
    // travels as the pro27 argument.
    auto titledPage = [&](const std::string& URL) {
        TLBCommonTool::sendMessageToPodManager(hubPodManager,
            "pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn:",
            { currentVC ? Value(currentVC) : Value(), Value(URL), Value(hubText(promName)), Value(pageName),
                Value(true) });
    };
    switch (code) {
    // The key completes a page address: a key of "abc" opens the default advert address followed
    // by "-abc.html".
    case 0:
        return titledPage(TLComUtilURL::getDefaultJRAdUrl() + "-" + key + ".html");
    case 1:
        return titledPage(promUrl);
    case 2: {
        // The hybrid pod manager wants the navigation controller here, not the screen; without one
        // an empty Value holds its place.
        auto nav = currentVC ? currentVC->navigationController() : nullptr;
        auto opened = TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
            "judgeIsJumpToHybridAppPlugId:withNav:", { Value(hubText(pluginID)), nav ? Value(nav) : Value() });
        // A false answer means that no hybrid page took over, so the tab bar hidden at the top of
        // the method is shown again.
        if (!JsonDescription::boolValue(opened.jsonOr(Json(false))))
            hubShowTabBar(currentVC, true);
        return;
    }
    // These codes go unchanged to the home entrance dispatcher. It takes an SBViewController, so a
    // screen of another type reaches it as null. A new code for the dispatcher has to be listed
    // here, or it falls to the default case.
    case 13:
    case 21:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 54:
    case 55: {
        auto dispatcher = std::make_shared<TLMJRHomeEntranceDB>();
        dispatcher->initWithVCSuper(std::dynamic_pointer_cast<SBViewController>(currentVC), pageName);
        dispatcher->JumpToSubVCClickCMSCode(code);
        return;
    }
    // A code without a case, such as 3, opens nothing, so the hiding done before the switch is
    // undone.
    default:
        hubShowTabBar(currentVC, true);
    }
}

void TLMJinRongFManager::pushCommonWebView(
    const Ref<UIViewController>& screen, const Json& URL, const Json& name, const std::string& pageName)
{
    // The check stands before the tab bar is hidden, so a call that opens nothing leaves the
    // screen as it was. Past it the URL is known to be non-empty text and can be sent in its Json
    // form.
    if (hubText(URL).empty())
        return;
    hubShowTabBar(screen, false);
    TLBCommonTool::sendMessageToPodManager(hubPodManager,
        "pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn:",
        { screen ? Value(screen) : Value(), Value(URL), Value(hubText(name)), Value(pageName), Value(true) });
}

void TLMJinRongFManager::pushWebViewInteractionJS(
    const Ref<UIViewController>& screen, const Json& URL, const std::string& pageName)
{
    if (hubText(URL).empty())
        return;
    hubShowTabBar(screen, false);
    // This selector has no title and no close-button part, so the argument list is two shorter
    // than in pushCommonWebView. The page name must follow the URL directly.
    TLBCommonTool::sendMessageToPodManager(hubPodManager, "pushCuXiaoWebViewControllerFromJRHome:url:pro27:",
        { screen ? Value(screen) : Value(), Value(URL), Value(pageName) });
}

void TLMJinRongFManager::pushToJinRongBookTemplet(const Ref<UIViewController>& screen, const std::string& pageName)
{
    // The bar is hidden before the dispatcher jumps, and this method does not show it again. As
    // with the jump codes above, the dispatcher receives null unless the screen is an
    // SBViewController.
    hubShowTabBar(screen, false);
    auto dispatcher = std::make_shared<TLMJRHomeEntranceDB>();
    dispatcher->initWithVCSuper(std::dynamic_pointer_cast<SBViewController>(screen), pageName);
    dispatcher->jumpJinRongBookVC();
}

void TLMJinRongFManager::showJROneWinningPopViewWithVC(const Ref<UIViewController>& screen, const Json& dicCheckJson)
{
    if (!screen)
        return;
    auto view = screen->view();
    // The list is held by value, so removing a pop-up from its parent does not disturb the loop.
    // Clearing old pop-ups first keeps repeated calls from stacking them on the screen's view.
    auto subviews = view->subviews();
    for (auto& subview : subviews)
        if (subview->isKindOfClass("TLCOneWPopView"))
            subview->removeFromSuperview();
    // Both classes are looked up by name. If either cannot be created, the method ends here with
    // the old pop-up already removed and no new one added.
    auto popView = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create("TLCOneWPopView"));
    auto check = ClassRegistry::shared().create("TLMOneWCheck");
    if (!popView || !check)
        return;
    // The order matters: the pop-up gets its screen before it joins the view, the check model is
    // filled from the JSON before it is set as modCheck, and showPopView comes last, when the data
    // is in place.
    popView->performSelector("initWithSuperVC:", { Value(screen) });
    view->addSubview(popView);
    check->performSelector("toSelf:", { Value(dicCheckJson) });
    NamedSetters::setKey(*popView, "modCheck", Value(check));
    popView->performSelector("showPopView", {});
}

// Builds the query text in the object's own iteration order: {"a":"1","b":"2"} becomes "?a=1&b=2".
// An empty object or a value that is not an object gives empty text, which leaves the address
// unchanged. The first parameter brings the "?", so the address it is appended to is expected to
// have no query yet.
std::string TLMJinRongFManager::hybridQuery(const Json& params)
{
    if (!params.is_object())
        return {};
    std::string query;
    for (auto it = params.begin(); it != params.end(); ++it) {
        // Text is taken without JSON quotes; other types go through their description, so a number
        // can be passed as it is.
        auto value = it.value().is_string() ? it.value().get<std::string>() : JsonDescription::describe(it.value());
        // Values are escaped so that one cannot add parameters of its own.
        query += (query.empty() ? "?" : "&") + it.key() + "=" + TLComUtilReqURL::UrlValueEncode(value);
    }
    return query;
}

void TLMJinRongFManager::pushToHybirdAppUrl(
    const std::string& URL, const Json& params, const Ref<UIViewController>& screen, bool isHasBottom, const Value& rtn)
{
    // The hybrid answer is not used: isHasBottom alone decides the tab bar, and it is applied
    // after the request has been made.
    askHybrid(screen, URL + hybridQuery(params), rtn);
    hubShowTabBar(screen, isHasBottom);
}

void TLMJinRongFManager::pushToJROneWinningHomeVC(const Ref<UIViewController>& screen, const std::string& prop27)
{
    if (!screen)
        return;
    auto nav = screen->navigationController();
    // A screen that already belongs to a centre switches that centre to tab 3 and pops the stack
    // to its root. A new centre is pushed only when none is found, so this path does not pile one
    // centre on another.
    if (auto centre = financeCentreOf(screen)) {
        financeSelectTab(centre, 3, prop27);
        if (nav)
            nav->popToRootViewControllerAnimated(true);
        return;
    }
    financePushNewCentre(nav, 3, prop27, screen);
}

void TLMJinRongFManager::pushJROneSnatchMySnatchWithVc(const Ref<UIViewController>& screen)
{
    auto user = TLFUserInfo::shared();
    auto URL = ServiceHosts::setting("TLFSchemeData.host.finance.production") + "/hybrid/duobao/my.html"
        + hybridQuery(Json { { "userNo", user ? user->profileID : std::string() } });
    // Passed along as the return callback. When it is called with an SBViewController as its first
    // argument, that screen's navigation controller is taken to tab 4 with an empty referrer;
    // other arguments are ignored. It captures nothing, so it keeps no screen alive however long
    // it is held.
    Value back(Value::Callback([](const Values& arguments) {
        auto returned = arguments.empty() ? nullptr : arguments[0].objectAs<SBViewController>();
        if (returned)
            pushJRMineVCFromNav(returned->navigationController(), "");
        return Value();
    }));
    if (financeUserLoggedIn()) {
        askHybrid(screen, URL, back);
        hubShowTabBar(screen, false);
        return;
    }
    if (!screen)
        return;
    WeakRef<UIViewController> weakScreen = screen;
    TLFLoginTool::toLoginVCWithCurrentVC(screen, Json(), [weakScreen, URL, back] {
        if (auto strongScreen = weakScreen.lock())
            hubShowTabBar(strongScreen, askHybrid(strongScreen, URL, back));
    });
}

void TLMJinRongFManager::pushToWenQianDaiHomePage(const Ref<UIViewController>& screen, const std::string& prop27)
{
    // prop27 is captured by value because the step may run after a login, when the caller's string
    // may no longer exist.
    afterLogin(screen, [prop27](const Ref<UIViewController>& caller) {
        auto nav = caller ? caller->navigationController() : nullptr;
        if (!nav)
            return;
        // A home already on the stack is returned to, not pushed twice: with root, TLFWQDHomeVC
        // and the caller stacked, the pop removes the caller alone. The class checks below
        // therefore apply only when no such home is on the stack.
        for (auto& stacked : nav->viewControllers()) {
            if (stacked->isKindOfClass("TLFWQDHomeVC")) {
                nav->popToViewController(stacked, true);
                return;
            }
        }
        if (caller->isKindOfClass("TLFWQDResultVC"))
            return pushJRMineVCFromNav(nav, prop27);
        if (caller->isKindOfClass("TLFWQDAccountMingXiVC")) {
            nav->popToRootViewControllerAnimated(true);
            return;
        }
        // isFormSY is worked out from the calling screen, so it has to be read before the new
        // screen is pushed.
        auto home = financeScreen(
            "TLFWQDHomeVC", { { "isFormSY", Value(financeIsFromHome(caller)) }, { "prop27", Value(prop27) } });
        if (home)
            nav->pushViewController(home, true);
    });
}

void TLMJinRongFManager::pushToMyCouponsPage(const Ref<UIViewController>& screen, const std::string& prop27)
{
    afterLogin(screen, [prop27](const Ref<UIViewController>& caller) {
        auto nav = caller ? caller->navigationController() : nullptr;
        auto coupons = financeScreen("TLFFXMyCouponVC", { { "prop27", Value(prop27) } });
        if (nav && coupons)
            nav->pushViewController(coupons, true);
        // Hidden inside the step, so the tab bar stays as it was when the login is not completed.
        hubShowTabBar(caller, false);
    });
}

void TLMJinRongFManager::pushToZhongChouHomePage(const Ref<UIViewController>& screen, const std::string&)
{
    // No login is asked for on this path, so the tab bar is hidden at once and the push follows in
    // the same call.
    hubShowTabBar(screen, false);
    auto nav = screen ? screen->navigationController() : nullptr;
    // The crowdfunding home reads no tracking referrer of its own: the caller's is not handed on.
    auto home = financeScreen("TLFZCHomePage20150820VC", {});
    if (nav && home)
        nav->pushViewController(home, true);
}
