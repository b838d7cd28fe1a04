#include "src/hybrid/bus/TLFHybridAppPodManager.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

// The module that receives the finance messages sent from this code, addressed by its registered
// name.
constexpr const char* financeManager = "TLFJRPodManager";

// A route parameter as text; nothing when it is absent.
std::optional<std::string> routeParameter(const std::optional<Json>& parameters, const char* name)
{
    if (!parameters || !parameters->is_object())
        return std::nullopt;
    auto found = parameters->find(name);
    // Only texts count: a parameter given as the number 5 is treated as absent, while "5" is
    // returned.
    if (found == parameters->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Keeps absent and blank apart: a missing parameter becomes an empty Value, while "" becomes a
// Value holding an empty text.
Value routeText(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

// The platform's yes/no reading of a text: a leading Y, y, T, t or non-zero digit, after blanks and zeros.
bool routeBoolValue(const std::optional<std::string>& text)
{
    if (!text)
        return false;
    // Signs are skipped along with blanks and zeros, and only the first character left decides.
    // "010" stops at 1 and is true, "no" stops at n and is false, and "000" has nothing left and
    // is false.
    auto at = text->find_first_not_of(" \t\n+-0");
    if (at == std::string::npos)
        return false;
    auto c = (*text)[at];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Pushes a screen only if it really is a view controller and there is a navigation controller to
// take it. Either one may be null, so callers need not check before they call.
void routePush(const Ref<UINavigationController>& nav, const Ref<NSObject>& screen)
{
    auto controller = std::dynamic_pointer_cast<UIViewController>(screen);
    if (nav && controller)
        nav->pushViewController(controller, true);
}

// Creates a screen by class name and stamps the route page name on it under "prop27". The result
// is null when the registry creates nothing, so a handler that sets further keys must test it
// first.
Ref<NSObject> routeScreen(const char* className)
{
    auto screen = ClassRegistry::shared().create(className);
    if (screen)
        NamedSetters::setKey(*screen, "prop27", Value(TLFHybridAppPodManager::routePageName));
    return screen;
}

// Gives the screen now on top of the stack, or an empty Value when there is no navigation
// controller or its stack is empty.
Value routeTopScreen(const Ref<UINavigationController>& nav)
{
    auto top = nav ? nav->topViewController() : nullptr;
    return top ? Value(top) : Value();
}

// Sends a finance selector its two arguments: the screen on top and the page name. The selector
// must therefore have two colons; a message with other arguments has to be sent directly.
void routeFinance(const char* selector, const Ref<UINavigationController>& nav, bool withPageName = true)
{
    // With withPageName false the second argument is still passed, but empty, so the argument
    // positions do not shift.
    TLBCommonTool::sendMessageToPodManager(financeManager, selector,
        { routeTopScreen(nav), withPageName ? Value(TLFHybridAppPodManager::routePageName) : Value() });
}

using RouteHandler = std::function<void(const std::optional<Json>&, const Ref<UINavigationController>&, const Value&)>;

// One address and what opening it does.
struct RouteRow {
    const char* URL;
    RouteHandler handler;
};

// Builds the table afresh at each call. Each handler works only from its three arguments and
// captures nothing, so the rows can be copied freely. To add an address, add a row here;
// regestHybridScheme picks it up.
std::vector<RouteRow> hybridRoutes()
{
    using Parameters = std::optional<Json>;
    using Nav = Ref<UINavigationController>;
    return {
        { "tulo://h5.pt.product.detail",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto screen = routeScreen(GoodsPage::className.data());
                // Tested here because the keys are set through a dereference just below.
                if (!screen)
                    return;
                // Absent numbers stay nullopt in the link, while isPresell is always settled to
                // yes or no: "1" gives true, and a missing value gives false.
                GoodsPage::setKeys(*screen,
                    GoodsPageLink { .goodsNo = routeParameter(parameters, "goodsNo"),
                        .skuId = routeParameter(parameters, "skuId"),
                        .isYuShou = routeBoolValue(routeParameter(parameters, "isPresell")) }
                        .keys());
                routePush(nav, screen);
            } },
        { "tulo://h5.limitbuy.product.detail",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto screen = routeScreen("TLFQGDetailVC");
                if (!screen)
                    return;
                // A missing rushBuyId is still set, as an empty Value.
                NamedSetters::setKey(*screen, "strRushBuyId", routeText(routeParameter(parameters, "rushBuyId")));
                routePush(nav, screen);
            } },
        { "tulo://h5.groupbuy.product.detail",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto screen = routeScreen("TLGroupDetailVC1405");
                if (!screen)
                    return;
                NamedSetters::setKey(
                    *screen, "salePromoItemId", routeText(routeParameter(parameters, "salePromoItemId")));
                routePush(nav, screen);
            } },
        { "tulo://h5.zhenpinhui.product.list",
            [](const Parameters&, const Nav& nav, const Value&) {
                // No null test is needed, since no key is set and routePush ignores a null screen.
                routePush(nav, routeScreen("TL_ZPH_ViewController"));
            } },
        { "tulo://h5.search.product.list",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto screen = routeScreen("TLGoodListVC");
                if (!screen)
                    return;
                // The list screen takes its search through an initializer message, which has to
                // come before the push. A missing category or keyword arrives as an empty Value,
                // and the fixed false fills isFromSearch.
                screen->performSelector("initWithCatId:keyWord:isFromSearch:",
                    { routeText(routeParameter(parameters, "categoryId")),
                        routeText(routeParameter(parameters, "keyWord")), Value(false) });
                routePush(nav, screen);
            } },
        { "tulo://h5.global",
            [](const Parameters& parameters, const Nav& nav, const Value& rtn) {
                // The one row that uses the callback. The yes/no answer of openHybridPage is
                // dropped, because a handler returns nothing.
                TLFHybridAppPodManager::openHybridPage(parameters, nav, rtn);
            } },
        { "tulo://finance.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                routeFinance("podPushJRHomeVCFromNav:Pro27:", nav);
            } },
        { "tulo://finance.wenqiandai.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                auto userInfo = TLFUserInfo::shared();
                // This address has two outcomes: a signed-in user goes to the finance page, anyone
                // else to the login screen.
                if (userInfo->baseInfo && userInfo->baseInfo->isLogined) {
                    // Here the visible screen is passed, not the top of the stack as in the other
                    // finance rows; the two can differ while a screen is presented over the stack.
                    auto visible = nav ? nav->visibleViewController() : nullptr;
                    TLBCommonTool::sendMessageToPodManager(financeManager, "pushToMyTulosWenQianDai:prop27:",
                        { visible ? Value(visible) : Value(), Value(TLFHybridAppPodManager::routePageName) });
                    return;
                }
                // The delegate and the dictionary are left empty, and the completion passed does
                // nothing.
                ClassRegistry::shared().perform("TLFLoginTool",
                    "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
                    { routeTopScreen(nav), Value(), Value(),
                        Value(Value::Callback([](const Values&) { return Value(); })) });
            } },
        { "tulo://finance.croudfunding.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                // The only row that leaves the page name empty.
                routeFinance("podPushZhongChouHomeVCFormNav:Pro27:", nav, false);
            } },
        { "tulo://finance.bill.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                routeFinance("podPushPJHomeVCFromNav:Pro27:", nav);
            } },
        { "tulo://finance.p2p.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                routeFinance("podPushP2PHomeVCFromNav:Pro27:", nav);
            } },
        { "tulo://finance.fixedincome.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                routeFinance("podPushGSHomeVCFromNav:Pro27:", nav);
            } },
        { "tulo://finance.qianhe.home",
            [](const Parameters&, const Nav& nav, const Value&) {
                routeFinance("podPushQianHeHomeVCFromNav:Pro27:", nav);
            } },
        { "tulo://finance.newComer.home",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                // Sent directly because this selector takes four arguments and routeFinance
                // supplies just two. The "type" parameter fills packageType, and vipType stays
                // empty.
                TLBCommonTool::sendMessageToPodManager(financeManager,
                    "podPushJRVipListVCFromNav:Pro27:packageType:vipType:",
                    { routeTopScreen(nav), Value(TLFHybridAppPodManager::routePageName),
                        routeText(routeParameter(parameters, "type")), Value() });
            } },
        { "tulo://virtual.mobilecharge.home",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto type = routeParameter(parameters, "type");
                // "010" gives 0 and "020" gives 1. Any other text, or no type at all, gives -1 and
                // the handler stops without opening anything.
                int jumpType = type == "010" ? 0 : type == "020" ? 1 : -1;
                if (jumpType < 0)
                    return;
                // This manager gets the navigation controller itself, not the screen on top of it.
                ClassRegistry::shared().perform("TLMMCManager", "pushMobileChargeVCFromNav:pro27:JumpToType:",
                    { nav ? Value(nav) : Value(), Value(TLFHybridAppPodManager::routePageName), Value(jumpType) });
            } },
        { "tulo://promotion.merchant.home",
            [](const Parameters& parameters, const Nav& nav, const Value&) {
                auto screen = routeScreen("TLDPHomeVC");
                if (!screen)
                    return;
                // A missing merchantId is passed as "" here, where the other rows pass an empty
                // Value.
                screen->performSelector(
                    "initWithMerchantId:", { Value(routeParameter(parameters, "merchantId").value_or("")) });
                routePush(nav, screen);
            } },
    };
}

}

// The bus finds these entries by selector text, and the arguments arrive by position, one for each
// colon. The judging entries are class methods and run without an instance; the others are sent to
// the shared manager. Renaming a selector here breaks every caller that uses the old text.
TULO_REGISTER_CLASS(TLFHybridAppPodManager, TULO_SHARED([] { return TLFHybridAppPodManager::singleManager(); }),
    TULO_METHOD("regestHybridScheme",
        [](TLFHybridAppPodManager& self, const Values&) {
            self.regestHybridScheme();
            return Value();
        }),
    TULO_CLASS_METHOD("judgeIsJumpToHybridAppPlugId:withNav:",
        [](const Values& arguments) {
            // A plug id of the wrong kind is read as "", and a second argument that is not a
            // navigation controller as null.
            return Value(TLFHybridAppPodManager::judgeIsJumpToHybridAppPlugId(
                text(arguments, 0), object<UINavigationController>(arguments, 1)));
        }),
    TULO_CLASS_METHOD("judgeIsJumpToHybridAppWithVC:url:rtn:",
        [](const Values& arguments) {
            // The address is read by hand, not through text(), because text() would turn a missing
            // address into "". The method answers no at once for nullopt, but would go on to look
            // up an empty text.
            auto* URL = arguments.size() > 1 ? arguments[1].json() : nullptr;
            return Value(TLFHybridAppPodManager::judgeIsJumpToHybridAppWithVC(object<UIViewController>(arguments, 0),
                URL && URL->is_string() ? std::optional(URL->get<std::string>()) : std::nullopt,
                arguments.size() > 2 ? arguments[2] : Value()));
        }),
    TULO_CLASS_METHOD("judgeIsJumpToHybridAppWithVC:url:",
        [](const Values& arguments) {
            auto* URL = arguments.size() > 1 ? arguments[1].json() : nullptr;
            // Without a third argument the method runs with its default for rtn.
            return Value(TLFHybridAppPodManager::judgeIsJumpToHybridAppWithVC(object<UIViewController>(arguments, 0),
                URL && URL->is_string() ? std::optional(URL->get<std::string>()) : std::nullopt));
        }),
    TULO_CLASS_METHOD("judgeIsJumpToHybridApp:withNav:",
        [](const Values& arguments) {
            // Without a JSON item the judgement is made on a null one, so the call needs no
            // argument check of its own.
            return Value(
                TLFHybridAppPodManager::judgeIsJumpToHybridApp(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                    object<UINavigationController>(arguments, 1)));
        }),
    TULO_METHOD("toLoginVCWithCurrentVC:completion:",
        [](TLFHybridAppPodManager& self, const Values& arguments) {
            Value block = arguments.size() > 1 ? arguments[1] : Value();
            // The closure holds its own copy of the block, because a login can finish after the
            // arguments array is gone.
            self.toLoginVCWithCurrentVC(object<UIViewController>(arguments, 0), [block] { block.call({}); });
            return Value();
        }),
    TULO_METHOD("getTLWebViewControllerWithTitle:url:",
        [](TLFHybridAppPodManager& self, const Values& arguments) {
            auto screen = self.getTLWebViewControllerWithTitle(text(arguments, 0), text(arguments, 1));
            // A null screen is answered as an empty Value, not as a Value around a null reference.
            return screen ? Value(screen) : Value();
        }),
    TULO_METHOD("showDialog:params:completion:",
        [](TLFHybridAppPodManager& self, const Values& arguments) {
            self.showDialog(object<UIViewController>(arguments, 0),
                arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json(),
                arguments.size() > 2 ? arguments[2] : Value());
            return Value();
        }),
    TULO_METHOD("getConsigneeAddress:completion:", [](TLFHybridAppPodManager& self, const Values& arguments) {
        self.getConsigneeAddress(object<UIViewController>(arguments, 0), arguments.size() > 1 ? arguments[1] : Value());
        return Value();
    }))

void TLFHybridAppPodManager::regestHybridScheme()
{
    // The temporary table lives until the loop ends; after that only the copies given to TLFRoutes
    // remain.
    for (auto& row : hybridRoutes()) {
        // Copied so that the callback owns its handler; a reference into the row would dangle once
        // the table is destroyed.
        auto handler = row.handler;
        ClassRegistry::shared().perform("TLFRoutes", "addRoute:handler:",
            { Value(row.URL), Value(Value::Callback([handler](const Values& arguments) {
                 // Stays nullopt unless the first argument is a JSON object; routeParameter then
                 // reports every name as absent.
                 std::optional<Json> parameters;
                 if (auto* json = arguments.size() > 0 ? arguments[0].json() : nullptr; json && json->is_object())
                     parameters = *json;
                 // The second argument becomes null if it is not a navigation controller. The
                 // third is passed on only if it is a callback, so handlers never see another kind
                 // of value there.
                 handler(parameters, object<UINavigationController>(arguments, 1),
                     arguments.size() > 2 && arguments[2].isCallback() ? arguments[2] : Value());
                 return Value();
             })) });
    }
}

// Opens the hybrid page that the parameters "id" and "html" name. The answer is true only once the
// page has been pushed; a rejected parameter or a missing navigation controller gives false and
// shows nothing.
bool TLFHybridAppPodManager::openHybridPage(
    const std::optional<Json>& parameters, const Ref<UINavigationController>& nav, const Value& rtn)
{
    auto plugId = routeParameter(parameters, "id").value_or("");
    auto html = routeParameter(parameters, "html").value_or("");
    // A missing id or html has become "" by now and goes through the same checks. Both must pass
    // before a page is built, so keep this test ahead of the code that stores the values.
    if (!TLFBybridBaseVC::isSafePlugId(plugId) || !TLFBybridBaseVC::isSafeStartHtml(html))
        return false;
    auto screen = std::make_shared<TLFBybirdMainVC>();
    screen->init();
    screen->plugId = plugId;
    // Unlike the other two, the key may stay absent: it is stored as an optional and does not stop
    // the page from opening.
    screen->key = routeParameter(parameters, "keyProms");
    screen->startHtml = html;
    // The block is set only for a real callback, so a page opened without one keeps its default
    // rtnBlock. The wrapper hands a null page on as an empty Value.
    if (rtn.isCallback()) {
        screen->rtnBlock = [rtn](const Ref<UIViewController>& page) { rtn.call({ page ? Value(page) : Value() }); };
    }
    if (!nav)
        return false;
    // The id, key, start page and block are all in place by now, so the page has them when it
    // comes on screen.
    nav->pushViewController(screen, true);
    return true;
}

bool TLFHybridAppPodManager::judgeIsJumpToHybridAppPlugId(
    const std::string& keyAndPlugId, const Ref<UINavigationController>& nav)
{
    return TLFHybridTools::judgeIsJumpToHybridAppPlugId(keyAndPlugId, nav);
}

bool TLFHybridAppPodManager::judgeIsJumpToHybridAppWithVC(
    const Ref<UIViewController>& screen, const std::optional<std::string>& URL, const Value& rtn)
{
    // A missing address is a plain no: neither the scheme handler nor the routes are asked.
    if (!URL)
        return false;
    auto& registry = ClassRegistry::shared();
    // Scheme addresses are tried first and never reach TLFRoutes. Their answer is yes whatever the
    // scheme handler returns, whereas for other addresses the answer comes from the route lookup.
    if (registry.perform("TLFSchemeData", "isSchemeUrl:", { Value(*URL) }).isYes()) {
        registry.perform("TLFSchemeData",
            "schemeUrl:schemeData:controller:", { Value(*URL), Value(), screen ? Value(screen) : Value() });
        return true;
    }
    auto nav = screen ? screen->navigationController() : nullptr;
    return registry
        .perform("TLFRoutes",
            "routeURL:withNav:rtn:", { Value(*URL), nav ? Value(nav) : Value(), rtn.isCallback() ? rtn : Value() })
        .isYes();
}

bool TLFHybridAppPodManager::judgeIsJumpToHybridApp(const Json& item, const Ref<UINavigationController>& nav)
{
    // The item is judged with no third value and a null JSON as the last argument.
    return TLFHybridTools::judgeIsJumpToHybridApp(item, nav, std::nullopt, Json());
}

void TLFHybridAppPodManager::toLoginVCWithCurrentVC(
    const Ref<UIViewController>& screen, std::function<void()> completion)
{
    // The login tool gets the completion as its success block, with the dictionary argument left
    // empty.
    ClassRegistry::shared().perform("TLFLoginTool", "toLoginVCWithCurrentVC:andDicMaiMa:loginSuccessBlock:",
        { screen ? Value(screen) : Value(), Value(), Value(Value::Callback([completion](const Values&) {
             // Calling an empty std::function throws, so a caller that passes no completion
             // depends on this test.
             if (completion)
                 completion();
             return Value();
         })) });
}

Ref<UIViewController> TLFHybridAppPodManager::getTLWebViewControllerWithTitle(
    const std::string& title, const std::string& URL)
{
    auto screen = std::make_shared<TLWebViewController>();
    // The page is only prepared with its address and title; showing it is left to the caller.
    screen->initWithURL(URL, title);
    return screen;
}

void TLFHybridAppPodManager::showDialog(const Ref<UIViewController>& screen, const Json& params, const Value&)
{
    TLBCommonTool::sendMessageToPodManager(financeManager,
        "showJROneWinningPopViewWithVC:dicCheckJson:", { screen ? Value(screen) : Value(), Value(params) });
}

void TLFHybridAppPodManager::getConsigneeAddress(const Ref<UIViewController>& screen, const Value& completion)
{
    // One Value, empty for a null screen, fills both the first and the second argument of the
    // message.
    Value screenValue = screen ? Value(screen) : Value();
    // The same completion is passed for both blocks, so the receiver of the answer cannot tell
    // from the call which block ran.
    TLBCommonTool::sendMessageToPodManager(financeManager,
        "pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
        { screenValue, screenValue, completion, completion });
}
