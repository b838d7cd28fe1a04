/*
 * Connects the air-ticket module with the rest of the app by registering its entry points under
 * selector names. A call by name arrives as a list of values, is unpacked by position in the
 * registration table and goes on to the static method of the same purpose. From there screens are
 * pushed on the navigation controller the caller gave, or the work is passed to the web, account,
 * address or payment code. App delegate functions and the search home are reached by name at run
 * time, and a missing target makes the call do nothing.
 */
#include "src/airtickets/api/TLMAirTicketManager.h"

#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/airtickets/orders/TLFJPOrderListVC.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

// A missing argument counts as null, so callers by name may leave out trailing ones.
Json airJson(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

// A block argument handed on as an address callback; none for anything else.
TLMAirTicketManager::AddressBlock airAddressBlock(const Values& arguments, size_t index)
{
    if (index >= arguments.size() || !arguments[index].isCallback())
        return nullptr;
    // Captured by value: the returned function may run long after the argument list of this call
    // is gone.
    auto block = arguments[index];
    return [block](const Json& address) { block.call({ Value(address) }); };
}

// Calls a method without arguments on the app delegate by name. The result is an empty Value when
// there is no delegate or it doesn't know the selector, so a caller that needs an object must test
// for it, as airTicketGotoPayWithOrderDict does.
Value airAppDelegateCall(std::string_view selector)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, {});
}

// A module screen that a later part of the module builds, made by class name; nothing while it is not there.
void airPushByName(const Ref<UINavigationController>& nav, const char* className, const char* initialiser,
    Values arguments, const char* key, long long value)
{
    if (!nav)
        return;
    // Creation by name spares this code the screen's header, but a renamed class is noticed only
    // at run time, when the push silently does nothing.
    auto made = ClassRegistry::shared().create(className);
    if (!made)
        return;
    // The initialiser runs first and the key is set after it, so the key's value wins if both
    // touch the same field; both are done before the screen goes on the stack.
    if (initialiser)
        ClassRegistry::shared().performOn(*made, initialiser, std::move(arguments));
    if (key)
        NamedSetters::setKey(*made, key, Value(value));
    // An object that is no view controller is dropped here, with nothing pushed.
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(made))
        nav->pushViewController(screen, true);
}

}

// The selector strings are the contract with callers by name: TLFJPBaoXianVC, for one, opens its
// insurance page through "pushTLWebViewControllerFromNav:URL:title:". Renaming one, or changing
// the order of its arguments, breaks such callers without a compile error. The entries are class
// methods except the last, which runs on the shared instance.
TULO_REGISTER_CLASS(TLMAirTicketManager, TULO_SHARED([] { return TLMAirTicketManager::shareInstance(); }),
    TULO_CLASS_METHOD("pushJPHomeVCFromNav:pro27:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushJPHomeVCFromNav(object<UINavigationController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushJPHomeVCFromNav:pro27:strJumpType:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushJPHomeVCFromNav(
                object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("pushJFJPOrderListVCFromNav:pro27:strFrom:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushJFJPOrderListVCFromNav(
                object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("enterWeb:title:dicWebBCL:controller:",
        [](const Values& arguments) {
            // The navigation controller comes last in this selector, while the push selectors take
            // it first.
            TLMAirTicketManager::enterWeb(text(arguments, 0), text(arguments, 1), airJson(arguments, 2),
                object<UINavigationController>(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushTLWebViewControllerFromNav:URL:title:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushTLWebViewControllerFromNav(
                object<UINavigationController>(arguments, 0), text(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("pushTLWebViewControllerFromNav:URL:title:dicWebBCL:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushTLWebViewControllerFromNav(object<UINavigationController>(arguments, 0),
                text(arguments, 1), text(arguments, 2), airJson(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("getCuXiaoListBCL:eVar3:prop27:",
        [](const Values& arguments) {
            // The one entry that hands a result back; the others return an empty Value.
            return Value(TLMAirTicketManager::getCuXiaoListBCL(
                airJson(arguments, 0), airJson(arguments, 1), airJson(arguments, 2)));
        }),
    TULO_CLASS_METHOD("backToFirstNavController",
        [](const Values&) {
            TLMAirTicketManager::backToFirstNavController();
            return Value();
        }),
    TULO_CLASS_METHOD("toMyTuloVCWithData:tempData:",
        [](const Values&) {
            TLMAirTicketManager::toMyTuloVCWithData();
            return Value();
        }),
    TULO_CLASS_METHOD("pushShouHuoDiZhiVCFromNav:fromVC:reflashVCblock:editReflashBlock:",
        [](const Values& arguments) {
            TLMAirTicketManager::pushShouHuoDiZhiVCFromNav(object<UINavigationController>(arguments, 0),
                object<UIViewController>(arguments, 1), airAddressBlock(arguments, 2), airAddressBlock(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("airTicketGotoPayWithOrderDict:frome:",
        [](const Values& arguments) {
            TLMAirTicketManager::airTicketGotoPayWithOrderDict(
                airJson(arguments, 0), object<UIViewController>(arguments, 1));
            return Value();
        }),
    TULO_METHOD("airTicketShouHuoDiZhiUpdata:", [](TLMAirTicketManager& manager, const Values& arguments) -> Value {
        manager.airTicketShouHuoDiZhiUpdata(object<NSObject>(arguments, 0));
        return {};
    }))

Ref<TLMAirTicketManager> TLMAirTicketManager::shareInstance() { return sharedManagerOf<TLMAirTicketManager>(); }

void TLMAirTicketManager::pushJPHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    // The long long literal picks the overload that does the push; without a jump type the home
    // gets type 0.
    pushJPHomeVCFromNav(nav, pro27, 0LL);
}

void TLMAirTicketManager::pushJPHomeVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& strJumpType)
{
    // Only the exact text "0" gives type 0; "1", "2" and "" all give type 1.
    pushJPHomeVCFromNav(nav, pro27, strJumpType == "0" ? 0LL : 1LL);
}

void TLMAirTicketManager::pushJPHomeVCFromNav(
    const Ref<UINavigationController>& nav, const std::string&, long long enumJumpType)
{
    airPushByName(nav, "TLFJPHomeVC", nullptr, {}, "jumpType", enumJumpType);
}

void TLMAirTicketManager::pushJFJPOrderListVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& strFrom)
{
    // The same rule as for the jump type: anything but "0", an empty text included, opens the
    // orders waiting for payment.
    pushJFJPOrderListVCFromNav(nav, pro27, strFrom == "0" ? 0LL : 1LL);
}

void TLMAirTicketManager::pushJFJPOrderListVCFromNav(
    const Ref<UINavigationController>& nav, const std::string&, long long enumFrom)
{
    if (!nav)
        return;
    auto orders = std::make_shared<TLFJPOrderListVC>();
    // The from-type has to be set before the push, so that the list knows which orders to show
    // when it appears.
    orders->initWithFromeType(static_cast<std::int32_t>(enumFrom));
    nav->pushViewController(orders, true);
}

void TLMAirTicketManager::enterWeb(const std::string& URL, const std::string& title, const Json& dicWebBCL,
    const Ref<UINavigationController>& controller)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = URL;
    model->strTitle = title;
    // Parameters that are no object, such as the null from the overload without them, leave the
    // model's own default in place.
    if (dicWebBCL.is_object())
        model->dicWebBCL = dicWebBCL;
    // The navigation controller is passed on unchecked here, unlike in the push methods, and this
    // method keeps no reference to the TLFSchemeVC it makes.
    std::make_shared<TLFSchemeVC>()->initSchemeVC(controller, model, Json());
}

void TLMAirTicketManager::pushTLWebViewControllerFromNav(
    const Ref<UINavigationController>& nav, const std::string& URL, const std::string& title)
{
    enterWeb(URL, title, Json(), nav);
}

void TLMAirTicketManager::pushTLWebViewControllerFromNav(
    const Ref<UINavigationController>& nav, const std::string& URL, const std::string& title, const Json& dicWebBCL)
{
    enterWeb(URL, title, dicWebBCL, nav);
}

Json TLMAirTicketManager::getCuXiaoListBCL(const Json& title, const Json& eVar3, const Json& prop27)
{
    // Passed straight through, so that the module's screens can get these parameters over the bus
    // without including the analytics table.
    return TLWebBCLParams1503::getCuXiaoListBCL(title, eVar3, prop27);
}

void TLMAirTicketManager::backToFirstNavController() { airAppDelegateCall("backToFirstNavController"); }

void TLMAirTicketManager::toMyTuloVCWithData()
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    // Nothing of the caller is handed on: page name and navigation controller are left empty, and
    // the type alone picks the page.
    parameter->strProp27 = "";
    parameter->nav = nullptr;
    parameter->jumpToMyTuloVCType = 502;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

void TLMAirTicketManager::pushShouHuoDiZhiVCFromNav(const Ref<UINavigationController>& nav,
    const Ref<UIViewController>& fromVC, AddressBlock reflashVCblock, AddressBlock editReflashBlock)
{
    if (!nav)
        return;
    auto list = std::make_shared<TLFShouHuoDiZhiVC>();
    // Caller and callbacks are set before the push, so the list has them from its first
    // appearance. Either callback may be null, which is what airAddressBlock gives for an argument
    // that is no block.
    list->frontVC = fromVC;
    list->reflashVCblock = std::move(reflashVCblock);
    list->editReflashBlock = std::move(editReflashBlock);
    nav->pushViewController(list, true);
}

void TLMAirTicketManager::airTicketGotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome)
{
    // The payment manager belongs to the app delegate and is asked for at each payment. Without
    // one, or with an object of another type, the method ends and no payment starts.
    auto manager = airAppDelegateCall("paymentManage").objectAs<TLPaymentManage>();
    if (!manager)
        return;
    // A screen that doesn't implement TLPayResultDelegate casts to null; the payment is then
    // started all the same, with null passed as the delegate.
    manager->setDelegate(std::dynamic_pointer_cast<TLPayResultDelegate>(frome));
    manager->gotoPayWithOrderDict(orderDict, frome);
}

void TLMAirTicketManager::airTicketShouHuoDiZhiUpdata(const Ref<NSObject>& screen)
{
    // The address list is called directly; any other object is asked by name and only if it
    // answers to "updateData". A null screen fails both tests and is ignored.
    if (auto list = std::dynamic_pointer_cast<TLFShouHuoDiZhiVC>(screen))
        list->updateData();
    else if (screen && screen->respondsToSelector("updateData"))
        screen->performSelector("updateData", {});
}
