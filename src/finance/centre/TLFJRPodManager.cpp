/*
 * Lets other modules open finance screens, and lets finance reach account, payment, web and
 * product screens, by class name and selector text. The registration table unpacks the loose
 * arguments, then either forwards the call to another manager through the class registry or calls
 * a method defined below it. Those methods typically find the navigation controller of the screen
 * they are given, prepare the new screen fully and then push it, and they end quietly when
 * something they need is absent. The manager itself keeps no state between calls.
 */
#include "src/finance/centre/TLFJRPodManager.h"

#include "src/finance/centre/FinanceSupport.h"

#include "src/ShareModule/scan/TLCreditsScannerViewController.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLPayResultDelegate.h"
#include "src/payment/TLPaymentManage.h"
#include "src/product/TLCSkuView.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/shell/TLURLHandle.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

// Both classes are found by name at run time, so no header ties them to this code and a
// misspelling shows only when the call is made.
constexpr const char* financeHub = "TLMJinRongFManager";
constexpr const char* financeCentre = "TLCJRTabBarController";

// A position past the end, or a value that holds no JSON, reads as null, so callers may send fewer
// arguments than the selector names.
Json financeJson(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

bool financeFlag(const Values& arguments, size_t index)
{
    // A missing flag reaches boolValue as null, the same as one sent as null.
    return JsonDescription::boolValue(financeJson(arguments, index));
}

// Turns a callback argument into a C++ function. The result is empty when the argument is missing
// or is no callback, so the receiver has to test it before calling.
TLFJRPodManager::AddressBlock financeAddressBlock(const Values& arguments, size_t index)
{
    if (index >= arguments.size() || !arguments[index].isCallback())
        return nullptr;
    // Copied into the lambda, because the argument list is gone by the time an address is chosen.
    auto block = arguments[index];
    return [block](const Json& address) { block.call({ Value(address) }); };
}

// The hub opens every finance destination; the entries that only hand on reach it by name with the same arguments.
Value forwardTo(const char* className, const char* selector, Values arguments)
{
    // The arguments are taken by value and moved on, so callers that build a list for the call
    // should move it in too.
    return ClassRegistry::shared().perform(className, selector, std::move(arguments));
}

// Screens that do not answer showTabBar: are left alone, so this can be called for a screen
// outside the finance centre.
void hideFinanceTabBar(const Ref<UIViewController>& screen)
{
    if (screen && screen->respondsToSelector("showTabBar:"))
        screen->performSelector("showTabBar:", { Value(false) });
}

Json financeBCL(const Json& title, const std::string& pro27)
{
    // A title that is not text is replaced by "", so the record gets a string in that place.
    return TLWebBCLParams1503::getCuXiaoListBCL(title.is_string() ? title : Json(""), "", pro27);
}

using Handler = std::function<Value(const Values&)>;

// Entries that hand their arguments on unchanged: to the hub, or to a product family's manager.
Value hubEntry(const char* selector, const Values& arguments, size_t count)
{
    // Cuts or pads the list to exactly count values. With count 2, one argument becomes that
    // argument and an empty value, and a third argument is dropped.
    Values handed(arguments.begin(), arguments.begin() + std::min(arguments.size(), count));
    handed.resize(count);
    return forwardTo(financeHub, selector, std::move(handed));
}

// Tests both sides, so callers can pass the result of a lookup or of financeScreen without a check
// of their own.
void pushOn(const Ref<UINavigationController>& nav, const Ref<UIViewController>& screen)
{
    if (nav && screen)
        nav->pushViewController(screen, true);
}

// A new centre on one of its tabs.
Ref<UIViewController> newCentre(long long index, const std::string& pageName)
{
    // The result is null when the name yields no object or one that is not a view controller.
    auto centre = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(financeCentre));
    if (centre)
        centre->performSelector("selectVC:pro27:", { Value(index), Value(pageName) });
    return centre;
}

// Entries that hand on the screen's navigation controller in place of the screen.
Value familyEntry(const char* manager, const char* selector, const Values& arguments, size_t count)
{
    // Trimmed and padded as in hubEntry. The first value is read right after the resize, so count
    // must be at least 1.
    Values handed(arguments.begin(), arguments.begin() + std::min(arguments.size(), count));
    handed.resize(count);
    // A screen without a navigation controller is handed on as an empty value, while a first
    // argument that is no view controller goes on unchanged.
    if (auto screen = handed[0].objectAs<UIViewController>())
        handed[0] = screen->navigationController() ? Value(screen->navigationController()) : Value();
    return forwardTo(manager, selector, std::move(handed));
}

}

// The selector texts are the contract with callers, who send them as plain strings: each colon
// stands for one argument, in order. Changing a text here means changing each sender, such as the
// payment success page with "pushToMyTulosJingRong:prop27:". Some entries forward under a
// different selector than their own, so the two texts in an entry need not match.
TULO_REGISTER_CLASS(TLFJRPodManager, TULO_SHARED([] { return TLFJRPodManager::getValueInstance(); }),
    TULO_CLASS_METHOD("registerSchemes", [](const Values&) { return Value(); }),
    TULO_CLASS_METHOD("podPushJRHomeVCFromNav:Pro27:",
        [](const Values& arguments) { return familyEntry(financeHub, "pushJRHomeVCFromNav:Pro27:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushJRMineVCFromNav:Pro27:",
        [](const Values& arguments) { return familyEntry(financeHub, "pushJRMineVCFromNav:Pro27:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushToJROneWinningHomeVC:Pro27:",
        [](const Values& arguments) { return hubEntry("pushToJROneWinningHomeVC:prop27:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushJRVipListVCFromNav:Pro27:packageType:vipType:",
        [](const Values& arguments) {
            return familyEntry(financeHub, "pushJRVipListVCFromNav:Pro27:packageType:vipType:", arguments, 4);
        }),
    TULO_CLASS_METHOD("podPushJRBookVCFromNav:Pro27:",
        [](const Values& arguments) { return hubEntry("pushToJinRongBookTemplet:pageName:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushZhongChouHomeVCFormNav:Pro27:",
        [](const Values& arguments) { return hubEntry("pushToZhongChouHomePage:prop27:", arguments, 2); }),
    TULO_CLASS_METHOD("pushToMyTulosWenQianDai:prop27:",
        [](const Values& arguments) { return hubEntry("pushToWenQianDaiHomePage:prop27:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushToMyJinRongCoupons:Pro27:",
        [](const Values& arguments) { return hubEntry("pushToMyCouponsPage:prop27:", arguments, 2); }),
    TULO_CLASS_METHOD("showJROneWinningPopViewWithVC:dicCheckJson:",
        [](const Values& arguments) { return hubEntry("showJROneWinningPopViewWithVC:dicCheckJson:", arguments, 2); }),
    TULO_CLASS_METHOD("podPushJRLiCaiVCFromNav:Pro27:",
        [](const Values& arguments) {
            TLFJRPodManager::podPushJRLiCaiVCFromNav(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("podReturnJRMineVC",
        [](const Values&) {
            // A null centre becomes an empty value instead of a value wrapping a null reference.
            auto centre = TLFJRPodManager::podReturnJRMineVC();
            return centre ? Value(centre) : Value();
        }),
    TULO_CLASS_METHOD("podPushJRBookVCFromVC:Pro27:",
        [](const Values& arguments) {
            TLFJRPodManager::podPushJRBookVCFromVC(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("podReturnWenQianDaiHomeVCFormSY:Pro27:",
        [](const Values& arguments) {
            auto home = TLFJRPodManager::podReturnWenQianDaiHomeVCFormSY(financeFlag(arguments, 0), text(arguments, 1));
            return home ? Value(home) : Value();
        }),
    TULO_CLASS_METHOD("podPushCheckStandWithVc:orderId:orderType:",
        [](const Values& arguments) {
            TLFJRPodManager::podPushCheckStandWithVc(object<UIViewController>(arguments, 0), text(arguments, 1),
                JsonDescription::intValue(financeJson(arguments, 2)));
            return Value();
        }),
    TULO_METHOD("podPushOneSnatchLogisticsFormNav:orderID:enumType:Pro27:",
        [](TLFJRPodManager& manager, const Values& arguments) {
            // This is the one entry registered with TULO_METHOD, so it runs on the shared manager;
            // the others need no instance.
            manager.podPushOneSnatchLogisticsFormNav(object<UIViewController>(arguments, 0), text(arguments, 1),
                JsonDescription::intValue(financeJson(arguments, 2)), text(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("podPushP2PHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            // This family and the three after it have managers of their own, so these entries go
            // to them and not to the hub.
            return familyEntry("TLMP2PFManager", "pushP2PHomeVCFromNav:Pro27:", arguments, 2);
        }),
    TULO_CLASS_METHOD("podPushPJHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            return familyEntry("TLMPJFManager", "pushPJHomeVCFromNav:Pro27:", arguments, 2);
        }),
    TULO_CLASS_METHOD("podPushGSHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            return familyEntry("TLMGSFManager", "pushGSHomeVCFromNav:Pro27:", arguments, 2);
        }),
    TULO_CLASS_METHOD("podPushQianHeHomeVCFromNav:Pro27:",
        [](const Values& arguments) {
            return familyEntry("TLMQHFManager", "pushQianHeHomeVCFromNav:Pro27:", arguments, 2);
        }),
    TULO_CLASS_METHOD("podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
        [](const Values& arguments) {
            // Five values are handed on: the navigation controller, proID, productID, skuID and
            // pro27.
            return familyEntry(
                "TLMQHFManager", "pushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:", arguments, 5);
        }),
    TULO_CLASS_METHOD("podCalleSecurityWithEnum:object:",
        [](const Values& arguments) {
            // The second argument stays a loose value, because the method chooses its path by
            // whether it holds text or an object.
            auto result = TLFJRPodManager::podCalleSecurityWithEnum(
                JsonDescription::intValue(financeJson(arguments, 0)), argumentAt(arguments, 1));
            return result.is_null() ? Value() : Value(result);
        }),
    TULO_CLASS_METHOD("pushHuoJiaDetailVCFromNav:productID:skuID:pro27:",
        [](const Values& arguments) {
            TLFJRPodManager::pushHuoJiaDetailVCFromNav(
                object<UIViewController>(arguments, 0), text(arguments, 1), text(arguments, 2), text(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
        [](const Values& arguments) {
            // The two screens are separate arguments: the first supplies the navigation
            // controller, the second is stored in the list as frontVC.
            TLFJRPodManager::pushHuiYuanShouHuoDiZhiVCFromNav(object<UIViewController>(arguments, 0),
                object<UIViewController>(arguments, 1), financeAddressBlock(arguments, 2),
                financeAddressBlock(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("pushHuiYuanErWeiMaVCFromNav:delegete:",
        [](const Values& arguments) {
            TLFJRPodManager::pushHuiYuanErWeiMaVCFromNav(
                object<UIViewController>(arguments, 0), object<NSObject>(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushHuiYuanForgotSecretVCFromNav:isSetPayPassword:pro27:",
        [](const Values& arguments) {
            TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(
                object<UIViewController>(arguments, 0), financeFlag(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("pushHuiYuanForgotSecretVCDissmissAlertFromNav:",
        [](const Values& arguments) {
            // Despite the selector's last word, the argument is the object that holds the alert,
            // so it is read as a plain NSObject.
            TLFJRPodManager::pushHuiYuanForgotSecretVCDissmissAlertFromNav(object<NSObject>(arguments, 0));
            return Value();
        }),
    TULO_CLASS_METHOD("pushHuiYuanCheckPhoneNumberVCFromNav:pro27:",
        [](const Values& arguments) {
            TLFJRPodManager::pushHuiYuanCheckPhoneNumberVCFromNav(
                object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushCheckOutVCFromNav:dicParams:",
        [](const Values& arguments) {
            TLFJRPodManager::pushCheckOutVCFromNav(object<UIViewController>(arguments, 0), financeJson(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        [](const Values& arguments) {
            TLFJRPodManager::pushCuXiaoWebViewControllerFromNav(object<UIViewController>(arguments, 0),
                text(arguments, 1), text(arguments, 2), text(arguments, 3), financeFlag(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn:",
        [](const Values& arguments) {
            TLFJRPodManager::pushCuXiaoWebViewControllerFromJRHome(object<UIViewController>(arguments, 0),
                text(arguments, 1), text(arguments, 2), text(arguments, 3), financeFlag(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("pushCuXiaoWebViewControllerFromJRHome:url:pro27:",
        [](const Values& arguments) {
            // The address is passed on as it came, so the method can tell text from other values
            // and ignore the latter.
            TLFJRPodManager::pushCuXiaoWebViewControllerFromJRHome(
                object<UIViewController>(arguments, 0), argumentAt(arguments, 1), text(arguments, 2));
            return Value();
        }),
    TULO_CLASS_METHOD("enterWeb:title:isShowCloseBtn:pro27:isJDGJ:webBCL:pushViewController:",
        [](const Values& arguments) {
            TLFJRPodManager::enterWeb(text(arguments, 0), text(arguments, 1), financeFlag(arguments, 2),
                text(arguments, 3), financeFlag(arguments, 4), financeJson(arguments, 5),
                object<UIViewController>(arguments, 6));
            return Value();
        }),
    TULO_CLASS_METHOD("useURLHandleRequestWith:",
        [](const Values& arguments) {
            // The text is wrapped as JSON first, the form in which the arguments of this table are
            // read too.
            return Value(Json(TLFJRPodManager::useURLHandleRequestWith(text(arguments, 0))));
        }),
    TULO_CLASS_METHOD("pushToMyTulosJingRong:prop27:",
        [](const Values& arguments) {
            TLFJRPodManager::pushToMyTulosJingRong(object<UIViewController>(arguments, 0), text(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("pushMyTuloHomeToZhongChouVCWithEnum:",
        [](const Values& arguments) {
            TLFJRPodManager::pushMyTuloHomeToZhongChouVCWithEnum(JsonDescription::intValue(financeJson(arguments, 0)));
            return Value();
        }),
    TULO_CLASS_METHOD("podJRComeBackSkuViewWithMdic:clickBlock:",
        [](const Values& arguments) {
            // The click callback stays a loose value; the method tests it before it connects it to
            // the picker.
            return Value(
                TLFJRPodManager::podJRComeBackSkuViewWithMdic(financeJson(arguments, 0), argumentAt(arguments, 1)));
        }),
    TULO_CLASS_METHOD("backToAppHome", [](const Values&) {
        TLFJRPodManager::backToAppHome();
        return Value();
    }))

Ref<TLFJRPodManager> TLFJRPodManager::getValueInstance() { return sharedManagerOf<TLFJRPodManager>(); }

// Reaches tab 1 of the finance centre without stacking a second centre: if the visible screen
// belongs to one, that centre is reused, otherwise a new one is pushed.
void TLFJRPodManager::podPushJRLiCaiVCFromNav(const Ref<UIViewController>& screen, const std::string& pro27)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    auto visible = nav->visibleViewController();
    if (auto centre = financeCentreOf(visible)) {
        // The tab is switched before the pop, so the centre already stands on the right page when
        // it comes into view.
        financeSelectTab(centre, 1, pro27);
        nav->popToRootViewControllerAnimated(true);
        return;
    }
    financePushNewCentre(nav, 1, pro27, visible);
}

// Tab 4 of a new centre, with an empty page name. Nothing is pushed: the caller receives the
// screen, or null, and shows it.
Ref<NSObject> TLFJRPodManager::podReturnJRMineVC() { return newCentre(4, ""); }

void TLFJRPodManager::podPushJRBookVCFromVC(const Ref<UIViewController>& screen, const std::string& pro27)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    // A logged-in user goes straight to the booking form; any other user is sent to the login
    // screen, with the form opened from its callback.
    if (financeUserLoggedIn()) {
        pushOn(nav, financeScreen("TLFJRBookFillOrderVC", { { "prop27", Value(pro27) } }));
        return;
    }
    // Held weakly while the login runs, so the callback does not keep a closed stack alive; if the
    // stack is gone by then, no form opens.
    WeakRef<UINavigationController> weakNav = nav;
    TLFLoginTool::toLoginVCWithCurrentVC(screen, Json(), [weakNav, pro27] {
        if (auto strongNav = weakNav.lock())
            pushOn(strongNav, financeScreen("TLFJRBookFillOrderVC", { { "prop27", Value(pro27) } }));
    });
}

Ref<NSObject> TLFJRPodManager::podReturnWenQianDaiHomeVCFormSY(bool isFormSY, const std::string& pro27)
{
    // The properties are set by name, so "isFormSY" must keep the spelling the screen uses. The
    // screen is returned, not pushed.
    return financeScreen("TLFWQDHomeVC", { { "isFormSY", Value(isFormSY) }, { "prop27", Value(pro27) } });
}

void TLFJRPodManager::podPushCheckStandWithVc(
    const Ref<UIViewController>& screen, const std::string& orderId, long long orderType)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    // The cast assumes a type of zero or more: -1 would become the largest unsigned value.
    auto model = TLMCashierModel::cashierModel(orderId, 1, static_cast<unsigned long long>(orderType), std::nullopt);
    auto cashier = TLFCashierVC::cashierWithModel(
        model,
        [](TLFCashierVC& closing) {
            auto closingNav = closing.navigationController();
            // A navigation controller that holds the closing cashier has at least one screen, so
            // front() has something to return. That first screen is where the pop below ends.
            auto under = closingNav ? closingNav->viewControllers().front() : nullptr;
            // If the stack starts with a finance centre, its tab 3 is chosen before the pop
            // reveals it; any other first screen is shown as it was.
            if (auto centre = financeCentreOf(under))
                centre->performSelector("selectVC:pro27:", { Value(3), Value("收银台") });
            if (closingNav)
                closingNav->popToRootViewControllerAnimated(true);
        },
        [](TLFCashierVC& paid, const Ref<TLMCashierPayFinishedModel>& finished) {
            // The finished model may be null, and so may its modelPay. The success page then gets
            // "" for the order number, the payment way or both.
            auto success = financeScreen("TLFOneSnatchOrderSuccessVC",
                { { "strIDOrder", Value(finished ? finished->orderId : std::string()) },
                    { "strPayWay",
                        Value(finished && finished->modelPay ? finished->getBankName(finished->modelPay)
                                                             : std::string()) } });
            // Pushed from the cashier's own navigation controller at the time of payment, so the
            // callback does not have to hold the one used to open it.
            pushOn(paid.navigationController(), success);
        },
        [](TLFCashierVC&, const Ref<TLMCashierPayFinishedModel>&) {});
    nav->pushViewController(cashier, true);
}

void TLFJRPodManager::podPushOneSnatchLogisticsFormNav(
    const Ref<UIViewController>& screen, const std::string& orderID, long long enumType, const std::string& pro27)
{
    // No early return is needed: pushOn drops the new screen when there is no navigation
    // controller.
    auto nav = screen ? screen->navigationController() : nullptr;
    pushOn(nav,
        financeScreen("TLFQHOrederTrackVC",
            { { "strOrderNo", Value(orderID) }, { "enumTraceType", Value(enumType) }, { "prop27", Value(pro27) } }));
}

// Mode 0 encrypts text or an object and mode 1 decrypts text. Other combinations give null, for
// example mode 0 with an array or mode 1 with an object, and the registered entry turns null into
// an empty value.
Json TLFJRPodManager::podCalleSecurityWithEnum(long long mode, const Value& object)
{
    auto value = object.jsonOr(Json());
    if (mode == 0) {
        // The text form may yield nothing, which becomes null here, so the caller sees one kind of
        // failure.
        if (value.is_string())
            return TLJRPublicUnit::getJRRequestEncryptStr(value).value_or(Json());
        if (value.is_object())
            return TLJRPublicUnit::getJRRequestEncryptDict(value);
        return Json();
    }
    if (mode == 1 && value.is_string())
        return TLJRPublicUnit::getJRResponseDecryptAES(value);
    return Json();
}

void TLFJRPodManager::pushHuoJiaDetailVCFromNav(
    const Ref<UIViewController>& screen, const std::string& goodsNo, const std::string& skuId, const std::string& pro27)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    // The page is made through a factory that can return null, in which case the current screen
    // simply stays.
    auto goods = GoodsPage::make({ .goodsNo = goodsNo, .skuId = skuId, .prop27 = pro27 });
    if (!goods)
        return;
    // A finance tab page pushes through its own step, which hides the centre's bar first.
    auto visible = nav->visibleViewController();
    if (visible && visible->respondsToSelector("pushToSubVC:")) {
        visible->performSelector("pushToSubVC:", { Value(goods) });
        // Returns here because the tab page has taken over the push; going on would push the same
        // screen twice.
        return;
    }
    nav->pushViewController(goods, true);
}

void TLFJRPodManager::pushHuiYuanShouHuoDiZhiVCFromNav(const Ref<UIViewController>& screen,
    const Ref<UIViewController>& frontVC, AddressBlock reflashBlock, AddressBlock editReflashBlock)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    auto list = std::make_shared<TLFShouHuoDiZhiVC>();
    // frontVC and both blocks are set before the push, so they are in place when the list loads.
    // Either block may be empty, when the caller sent no callback.
    list->frontVC = frontVC;
    list->reflashVCblock = std::move(reflashBlock);
    list->editReflashBlock = std::move(editReflashBlock);
    nav->pushViewController(list, true);
}

void TLFJRPodManager::pushHuiYuanErWeiMaVCFromNav(const Ref<UIViewController>& screen, const Ref<NSObject>& delegete)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    auto scanner = std::make_shared<TLCreditsScannerViewController>();
    // The delegate is optional: null, or an object that is no CreditsScannerDelegate, leaves the
    // scanner without one, and it opens all the same.
    if (auto delegate = std::dynamic_pointer_cast<CreditsScannerDelegate>(delegete))
        scanner->setDelegate(delegate);
    nav->pushViewController(scanner, true);
}

void TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(
    const Ref<UIViewController>& screen, bool isSetPayPassword, const std::string& pro27)
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    auto password = std::make_shared<TLModifyPayPasswordVC>();
    password->isSetPayPassword = isSetPayPassword;
    password->prop27 = pro27;
    // When the top screen belongs to a finance centre, the page goes on the navigation controller
    // around that centre, so it covers the centre as a whole. Without such an outer controller the
    // screen's own one is used.
    if (auto centre = financeCentreOf(nav->topViewController())) {
        if (auto outer = centre->navigationController()) {
            outer->pushViewController(password, true);
            return;
        }
    }
    nav->pushViewController(password, true);
}

void TLFJRPodManager::pushHuiYuanForgotSecretVCDissmissAlertFromNav(const Ref<NSObject>& holder)
{
    // The alert is asked for by name, so the holder can be of any class that answers "alert";
    // other objects are ignored.
    if (!holder || !holder->respondsToSelector("alert"))
        return;
    auto alert = holder->performSelector("alert", {}).objectAs<UIAlertView>();
    // An alert that is already gone is left alone. Button index 0 is reported as the one clicked,
    // and the alert leaves without animation.
    if (alert && alert->isVisible())
        alert->dismissWithClickedButtonIndex(0, false);
}

void TLFJRPodManager::pushHuiYuanCheckPhoneNumberVCFromNav(
    const Ref<UIViewController>& screen, const std::string& pro27)
{
    // Needs only the screen, not a navigation controller, because the check is presented over it.
    if (!screen)
        return;
    auto check = std::make_shared<TLActivateCodeViewController>();
    check->prop27 = pro27;
    // The check gets a navigation controller of its own, so it can push further steps while
    // presented.
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(check);
    screen->presentViewController(navigation, false);
}

void TLFJRPodManager::pushCheckOutVCFromNav(const Ref<UIViewController>& screen, const Json& dicParams)
{
    // The payment manager belongs to the application delegate and is fetched by name. A delegate
    // that does not answer, or an answer of another class, ends the call without a payment.
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector("paymentManage"))
        return;
    auto manage = delegate->performSelector("paymentManage", {}).objectAs<TLPaymentManage>();
    if (!manage)
        return;
    // Set before the payment starts, so its result finds the listener. A screen that is no
    // TLPayResultDelegate leaves the manager's present delegate as it is.
    if (auto listener = std::dynamic_pointer_cast<TLPayResultDelegate>(screen))
        manage->setDelegate(listener);
    manage->gotoPayWithOrderDict(dicParams, screen);
}

void TLFJRPodManager::pushCuXiaoWebViewControllerFromNav(const Ref<UIViewController>& screen, const std::string& URL,
    const std::string& title, const std::string& pro27, bool isShowCloseBtn)
{
    // The screen goes on unchecked, and the web record is built from the same title and pro27 that
    // the page gets.
    enterWeb(URL, title, isShowCloseBtn, pro27, false, financeBCL(title, pro27), screen);
}

void TLFJRPodManager::pushCuXiaoWebViewControllerFromJRHome(const Ref<UIViewController>& screen, const std::string& URL,
    const std::string& title, const std::string& pro27, bool isShowCloseBtn)
{
    // The one difference from pushCuXiaoWebViewControllerFromNav: the finance tab bar is hidden
    // before the web page opens.
    hideFinanceTabBar(screen);
    enterWeb(URL, title, isShowCloseBtn, pro27, false, financeBCL(title, pro27), screen);
}

void TLFJRPodManager::pushCuXiaoWebViewControllerFromJRHome(
    const Ref<UIViewController>& screen, const Value& URL, const std::string& pro27)
{
    auto address = URL.jsonOr(Json());
    // Tested before the tab bar is hidden, so an address that is empty or not text leaves the
    // current page as it was.
    if (!address.is_string() || address.get<std::string>().empty())
        return;
    hideFinanceTabBar(screen);
    // This short form has no title and no close button, and the record is built with an empty
    // title to match.
    enterWeb(address.get<std::string>(), "", false, pro27, false, financeBCL("", pro27), screen);
}

// The web entries above end here: their values are gathered in one model, from which the web
// screen is opened.
void TLFJRPodManager::enterWeb(const std::string& URL, const std::string& title, bool isShowCloseBtn,
    const std::string& pro27, bool isJDGJ, const Json& webBCL, const Ref<UIViewController>& screen)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = URL;
    model->strTitle = title;
    model->strProp27 = pro27;
    model->isShowCloseButton = isShowCloseBtn;
    model->isJDGJ = isJDGJ;
    // Null, text or an array leaves the model's own dicWebBCL untouched.
    if (webBCL.is_object())
        model->dicWebBCL = webBCL;
    // The only reference made here ends with this statement, so the screen lives on only if
    // initSchemeVC hands it to something that keeps it.
    std::make_shared<TLFSchemeVC>()->initSchemeVC(screen, model, Json());
}

std::string TLFJRPodManager::useURLHandleRequestWith(const std::string& URL)
{
    return TLURLHandle::assemblyRequestWithRequest(URL);
}

void TLFJRPodManager::pushToMyTulosJingRong(const Ref<UIViewController>& screen, const std::string& prop27)
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = 305;
    parameter->strProp27 = prop27;
    // The screen may be null, as when the payment success page sends an empty value; the jump then
    // gets no navigation controller.
    parameter->nav = screen ? screen->navigationController() : nullptr;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

void TLFJRPodManager::pushMyTuloHomeToZhongChouVCWithEnum(long long type)
{
    // The number goes on unchanged: the payment success page sends 1 when it finds no page to go
    // back to.
    VCJump::toHomeVCWithType(type, Value(), Value());
}

// The same jump as pushMyTuloHomeToZhongChouVCWithEnum, with type 0.
void TLFJRPodManager::backToAppHome() { VCJump::toHomeVCWithType(0, Value(), Value()); }

Ref<NSObject> TLFJRPodManager::podJRComeBackSkuViewWithMdic(const Json& mdic, const Value& clickBlock)
{
    auto picker = std::make_shared<TLCSkuView>();
    // Starts with an empty frame, since the height is known only after the data is loaded.
    picker->setFrame(CGRect {});
    picker->setSkuBackDict(mdic);
    if (clickBlock.isCallback()) {
        picker->setBlockButtonClick([clickBlock](const std::optional<std::string>& skuId, const std::string& values,
                                        const std::string& missing, double height) {
            // The callback gets four values in this order: the SKU number, values, missing and
            // height. The first is an empty value when skuId is not set, which the caller can tell
            // apart from "".
            clickBlock.call({ skuId ? Value(*skuId) : Value(), Value(values), Value(missing), Value(height) });
        });
    }
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // Has to follow setSkuBackDict, because the height is worked out from the data given there.
    // The picker is returned at full screen width and in no view yet, so the caller places it.
    picker->setFrame(CGRect { 0, 0, width, picker->getTableHeightWithSkuDic() });
    return picker;
}
