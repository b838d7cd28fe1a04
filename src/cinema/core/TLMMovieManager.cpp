/*
 * Lets the rest of the app open cinema, order, password and payment pages without knowing their
 * screens, by static methods that are also registered under selector names. The registered blocks
 * unpack their arguments by position and mostly pass them to the static method of the same name.
 * The pushing methods build a screen, set its inputs and push it, while payment and the return to
 * the first stack go through the app delegate by selector. Outside, an order list's goods type is
 * a text; inside it is a tab number, and two methods convert between them.
 */
#include "src/cinema/core/TLMMovieManager.h"

#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

Json managerJson(const Values& arguments, size_t index)
{
    // An argument that is missing or holds no JSON becomes null, so the block can pass it on
    // without checking the count.
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

Value managerAppDelegateCall(std::string_view selector)
{
    // The delegate is asked by selector instead of by type. If it does not answer the selector,
    // the caller gets an empty Value and goes on as if nothing came back.
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, {});
}

}

// These selector texts are what callers by name look up, so changing one breaks those callers at
// run time and not when compiling.
TULO_REGISTER_CLASS(TLMMovieManager, TULO_SHARED([] { return TLMMovieManager::shareInstance(); }),
    TULO_CLASS_METHOD("pushMovieTabBarVCFromNav:pro27:",
        [](const Values& arguments) {
            TLMMovieManager::pushMovieTabBarVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushMovieOrderListVCFromNav:pro27:status:",
        [](const Values& arguments) {
            // The status goes on as text and so picks the overload that turns it into a number.
            TLMMovieManager::pushMovieOrderListVCFromNav(
                object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("pushTLModifyPayPasswordVCFromNav:setPayPSD:",
        [](const Values& arguments) {
            // A missing second argument counts as no.
            TLMMovieManager::pushTLModifyPayPasswordVCFromNav(
                object<UINavigationController>(arguments, 0), arguments.size() > 1 && arguments[1].isYes());
            return Value();
        }),
    TULO_CLASS_METHOD("movieGotoPayWithOrderDict:frome:",
        [](const Values& arguments) {
            TLMMovieManager::movieGotoPayWithOrderDict(
                managerJson(arguments, 0), object<UIViewController>(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("sendMaiMaOrderQueryTwoWithProp27:orderStatus:orderType:",
        [](const Values& arguments) {
            // This selector has no static method here; the three values go straight to the
            // statistics class.
            TLMyTuloBCL::sendMaiMaOrderQueryTwoWithProp27(
                managerJson(arguments, 0), managerJson(arguments, 1), managerJson(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("getTLAllOrderIndexVC:",
        [](const Values& arguments) { return Value(TLMMovieManager::getTLAllOrderIndexVC(text(arguments, 0))); }),
    TULO_CLASS_METHOD("goToMyTuloPage",
        [](const Values&) {
            TLMMovieManager::goToMyTuloPage();
            return Value();
        }),
    TULO_CLASS_METHOD("isKindOfTLAllOrderIndexVC:",
        [](const Values& arguments) {
            return Value(TLMMovieManager::isKindOfTLAllOrderIndexVC(object<NSObject>(arguments, 0)));
        }),
    TULO_CLASS_METHOD("getTLAllOrderIndexVCType:",
        [](const Values& arguments) {
            return Value(TLMMovieManager::getTLAllOrderIndexVCType(object<NSObject>(arguments, 0)));
        }),
    TULO_CLASS_METHOD("backToFirstNavController", [](const Values&) {
        TLMMovieManager::backToFirstNavController();
        return Value();
    }))

Ref<TLMMovieManager> TLMMovieManager::shareInstance() { return sharedManagerOf<TLMMovieManager>(); }

void TLMMovieManager::pushMovieTabBarVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    if (!nav)
        return;
    auto root = std::make_shared<TLMovieTabBarC>();
    // Set before the push, so the root already has it when its view loads.
    root->prop27 = pro27;
    nav->pushViewController(root, true);
}

void TLMMovieManager::pushMovieOrderListVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& status)
{
    // Only the exact text "0" gives 0; "1", an empty text and anything else give 1.
    pushMovieOrderListVCFromNav(nav, pro27, status == "0" ? 0LL : 1LL);
}

void TLMMovieManager::pushMovieOrderListVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& pro27, long long orderStatus)
{
    MovieScreens::push(
        nav, "TLMovieOrderListVC", { { "prop27", Value(pro27) }, { "orderStatus", Value(orderStatus) } });
}

void TLMMovieManager::pushTLModifyPayPasswordVCFromNav(const Ref<UINavigationController>& nav, bool setPayPSD)
{
    if (!nav)
        return;
    auto screen = std::make_shared<TLModifyPayPasswordVC>();
    // The flag goes in before the push, so the screen knows its mode when it loads.
    screen->isSetPayPassword = setPayPSD;
    nav->pushViewController(screen, true);
}

void TLMMovieManager::movieGotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome)
{
    // A delegate without this method, or an answer of another type, gives null here, and no
    // payment is started.
    auto manager = managerAppDelegateCall("paymentManage").objectAs<TLPaymentManage>();
    if (!manager)
        return;
    // The receiver is set before the payment starts, so a result that comes at once already has
    // somewhere to go. A screen that does not take payment results is passed as a null delegate,
    // but still as the screen to pay from.
    manager->setDelegate(std::dynamic_pointer_cast<TLPayResultDelegate>(frome));
    manager->gotoPayWithOrderDict(orderDict, frome);
}

Ref<UIViewController> TLMMovieManager::getTLAllOrderIndexVC(const std::string& goodsType)
{
    auto screen = std::make_shared<TLFOrderListMainVC>();
    screen->segementViewType = 0;
    // "1" opens tab 1, "4" opens tab 2 and any other type tab 0. getTLAllOrderIndexVCType holds
    // the reverse mapping, so the two have to change together.
    screen->realGoodType = goodsType == "1" ? 1 : goodsType == "4" ? 2 : 0;
    return screen;
}

void TLMMovieManager::goToMyTuloPage()
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = 1;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

bool TLMMovieManager::isKindOfTLAllOrderIndexVC(const Ref<NSObject>& screen)
{
    // Class names are compared exactly, so a subclass registered under its own name does not
    // count, though the cast in getTLAllOrderIndexVCType would accept it. A null screen answers
    // false.
    return screen && std::string_view(screen->className()) == TLFOrderListMainVC::staticClassName();
}

std::string TLMMovieManager::getTLAllOrderIndexVCType(const Ref<NSObject>& screen)
{
    auto orderList = std::dynamic_pointer_cast<TLFOrderListMainVC>(screen);
    // A null or different screen reads as tab 0 and answers "0", the same as an order list on its
    // first tab. isKindOfTLAllOrderIndexVC tells the two cases apart.
    long long tab = orderList ? orderList->realGoodType : 0;
    return tab == 1 ? "1" : tab == 2 ? "4" : "0";
}

// The answer is dropped, and nothing happens when the delegate lacks the method.
void TLMMovieManager::backToFirstNavController() { managerAppDelegateCall("backToFirstNavController"); }
