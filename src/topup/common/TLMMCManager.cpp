/*
 * Registers the top-up module's functions under selector names and passes each bus call, with its
 * loose arguments converted, to the function that does the work. Most of these build a screen and
 * push it, or hand over to another module. The longest path is payment: the cashier gets a close
 * block and a success block, the success block asks the server about the order, and the answer
 * opens the success screen or an alert that can ask again. The shared instance holds what must
 * outlast a call: the latest pay check and the chat entry with its screen.
 */
#include "src/topup/common/TLMMCManager.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/TLFNetCookie.h"
#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/topup/common/TLFMobileChargePaySuccessVC.h"
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/phone/TLFMobileChargeVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

// An index past the end gives JSON null instead of a read outside the list, so a short argument
// list reaches the converters as a null value.
Json argumentJson(const Values& arguments, size_t index)
{
    return index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
}

// A loose bus value read as an integer: a number, or numeric text.
long long integerArgument(const Values& arguments, size_t index)
{
    return JsonDescription::longLongValue(argumentJson(arguments, index));
}

bool boolArgument(const Values& arguments, size_t index)
{
    return JsonDescription::boolValue(argumentJson(arguments, index));
}

// The call runs before this returns, which is why the registrations below can capture their
// argument list by reference. The empty Value is the bus answer of a method without a result.
Value noResult(std::function<void()> call)
{
    call();
    return {};
}

}

// The labels in a selector string stand in the same order as the argument indexes its lambda
// reads, so the two must change together. Two selectors differ only in "jumpType:" and
// "JumpToType:": the first reads the tab as text, the second as an integer. The class methods need
// no instance; the last three entries run on the shared one.
TULO_REGISTER_CLASS(TLMMCManager, TULO_SHARED([] { return TLMMCManager::getValueInstance(); }),
    TULO_CLASS_METHOD("getValueInstance", [](const Values&) { return Value(TLMMCManager::getValueInstance()); }),
    TULO_CLASS_METHOD("pushMobileChargeVCFromNav:pro27:",
        [](const Values& a) {
            return noResult(
                [&] { TLMMCManager::pushMobileChargeVCFromNav(object<UINavigationController>(a, 0), text(a, 1)); });
        }),
    TULO_CLASS_METHOD("pushMobileChargeVCFromNav:pro27:jumpType:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushMobileChargeVCFromNavJumpType(
                    object<UINavigationController>(a, 0), text(a, 1), text(a, 2));
            });
        }),
    TULO_CLASS_METHOD("pushMobileChargeVCFromNav:pro27:JumpToType:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushMobileChargeVCFromNavJumpToType(
                    object<UINavigationController>(a, 0), text(a, 1), integerArgument(a, 2));
            });
        }),
    TULO_CLASS_METHOD("pushMobileChargeVCFromNav:pro27:jump:JumpToType:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushMobileChargeVCFromNav(
                    object<UINavigationController>(a, 0), text(a, 1), boolArgument(a, 2), integerArgument(a, 3));
            });
        }),
    TULO_CLASS_METHOD("pushHuaFeiOrderListVCFromNav:pro27:waitPay:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushOrderListFromNav(
                    "TLFMCHuaFeiOrderListVC", object<UINavigationController>(a, 0), text(a, 1), argumentAt(a, 2));
            });
        }),
    TULO_CLASS_METHOD("pushLiuLiangOrderListVCFromNav:pro27:waitPay:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushOrderListFromNav(
                    "TLFMCLiuLiangOrderListVC", object<UINavigationController>(a, 0), text(a, 1), argumentAt(a, 2));
            });
        }),
    TULO_CLASS_METHOD("pushGameOrderVCVCFromNav:pro27:waitPay:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushOrderListFromNav(
                    "TLFMCGameOrderVC", object<UINavigationController>(a, 0), text(a, 1), argumentAt(a, 2));
            });
        }),
    TULO_CLASS_METHOD("returnMCHuaFeiOrderListVC:",
        [](const Values& a) {
            return Value(TLMMCManager::returnOrderList("TLFMCHuaFeiOrderListVC", argumentAt(a, 0)));
        }),
    TULO_CLASS_METHOD("returnMCLiuLiangOrderListVC:",
        [](const Values& a) {
            return Value(TLMMCManager::returnOrderList("TLFMCLiuLiangOrderListVC", argumentAt(a, 0)));
        }),
    TULO_CLASS_METHOD("returnMCGameOrderVC:",
        [](const Values& a) { return Value(TLMMCManager::returnOrderList("TLFMCGameOrderVC", argumentAt(a, 0))); }),
    TULO_CLASS_METHOD("pushModifyPayPasswordVCFromNav:setPayPSD:pro27:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushModifyPayPasswordVCFromNav(
                    object<UINavigationController>(a, 0), boolArgument(a, 1), text(a, 2));
            });
        }),
    TULO_CLASS_METHOD("pushTLWebViewControllerFromNav:URL:title:",
        [](const Values& a) {
            return noResult(
                [&] { TLMMCManager::pushTLWebViewControllerFromNav(object<NSObject>(a, 0), text(a, 1), text(a, 2)); });
        }),
    TULO_CLASS_METHOD("toHomePhoneChargWitType:data:tempData:",
        [](const Values& a) {
            return noResult(
                [&] { TLMMCManager::toHomePhoneChargWitType(text(a, 0), argumentAt(a, 1), argumentAt(a, 2)); });
        }),
    TULO_CLASS_METHOD("toHomeVCWithType:data:tempData:",
        [](const Values& a) {
            return noResult(
                [&] { TLMMCManager::toHomeVCWithType(integerArgument(a, 0), argumentAt(a, 1), argumentAt(a, 2)); });
        }),
    TULO_CLASS_METHOD("mcErrorInfCallAppDelegate",
        [](const Values&) { return noResult([] { TLMMCManager::mcErrorInfCallAppDelegate(); }); }),
    TULO_CLASS_METHOD("isTLAllOrderIndexVC:",
        [](const Values& a) { return Value(TLMMCManager::isTLAllOrderIndexVC(object<NSObject>(a, 0))); }),
    TULO_CLASS_METHOD("goToMyTuloQuanBuDingDan",
        [](const Values&) { return noResult([] { TLMMCManager::goToMyTuloQuanBuDingDan(); }); }),
    TULO_CLASS_METHOD(
        "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:totalPrice:"
        "orderNo:fromOrder:pro27:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::pushTLFCashierVCFromNav(object<UINavigationController>(a, 0), text(a, 1),
                    argumentJson(a, 2), argumentJson(a, 3), argumentJson(a, 4), argumentJson(a, 5), argumentJson(a, 6),
                    text(a, 7), text(a, 8), text(a, 9), text(a, 10), text(a, 11));
            });
        }),
    TULO_CLASS_METHOD("mobileVirtualMaiMa:pageType:buyNum:totalPrice:orderNo:fromOrder:pro27:",
        [](const Values& a) {
            return noResult([&] {
                TLMMCManager::mobileVirtualMaiMa(object<TLFCashierVC>(a, 0), argumentJson(a, 1), text(a, 2), text(a, 3),
                    text(a, 4), text(a, 5), text(a, 6));
            });
        }),
    TULO_CLASS_METHOD("transTimestampToFormatDate:",
        [](const Values& a) { return Value(TLMMCManager::transTimestampToFormatDate(argumentJson(a, 0))); }),
    TULO_METHOD("registerSchemes", [](TLMMCManager&, const Values&) { return Value(); }),
    TULO_METHOD("mobileChargeShowZXKF:",
        [](TLMMCManager& self, const Values& a) {
            return noResult([&] { self.mobileChargeShowZXKF(object<NSObject>(a, 0)); });
        }),
    TULO_METHOD(
        "zxkfGotoNextVC", [](TLMMCManager& self, const Values&) { return noResult([&] { self.zxkfGotoNextVC(); }); }))

Ref<TLMMCManager> TLMMCManager::getValueInstance() { return sharedManagerOf<TLMMCManager>(); }

void TLMMCManager::pushMobileChargeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27)
{
    pushMobileChargeVCFromNav(nav, pro27, false, 0);
}

void TLMMCManager::pushMobileChargeVCFromNavJumpType(
    const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& jumpType)
{
    // The whole text must match, so "01" or " 1" opens nothing. The match also guarantees one
    // digit for the subtraction: "2" gives 2.
    if (jumpType == "0" || jumpType == "1" || jumpType == "2")
        pushMobileChargeVCFromNavJumpToType(nav, pro27, jumpType[0] - '0');
}

void TLMMCManager::pushMobileChargeVCFromNavJumpToType(
    const Ref<UINavigationController>& nav, const std::string& pro27, long long tab)
{
    // Tab 0 goes on with the flag off, so the screen keeps its own starting tab. Tab 2 goes on as
    // jump true with 2. The number is not range-checked on this path, unlike the text form above.
    pushMobileChargeVCFromNav(nav, pro27, tab != 0, tab);
}

void TLMMCManager::pushMobileChargeVCFromNav(
    const Ref<UINavigationController>& nav, const std::string& pro27, bool jump, long long tab)
{
    if (!nav)
        return;
    auto screen = std::make_shared<TLFMobileChargeVC>();
    screen->prop27 = pro27;
    // Without the flag the tab is dropped, whatever its value, and both screen fields keep their
    // initial values.
    if (jump) {
        screen->isJump = true;
        screen->enumJumpToType = tab;
    }
    nav->pushViewController(screen, true);
}

// The list is made from its registered name, so this code needs neither its header nor its type,
// and the flag is set by key for the same reason. The result is null when the registry gives
// nothing or an object that is not a view controller; callers must test it.
Ref<UIViewController> TLMMCManager::returnOrderList(const std::string& className, const Value& waitPay)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (screen)
        NamedSetters::setKey(*screen, "isWaitPay", Value(JsonDescription::boolValue(waitPay.jsonOr(Json()))));
    return screen;
}

void TLMMCManager::pushOrderListFromNav(const std::string& className, const Ref<UINavigationController>& nav,
    const std::string& pro27, const Value& waitPay)
{
    auto screen = returnOrderList(className, waitPay);
    if (!nav || !screen)
        return;
    // Set before the push, so the value is already there when the screen starts to load.
    NamedSetters::setKey(*screen, "prop27", Value(pro27));
    nav->pushViewController(screen, true);
}

void TLMMCManager::pushModifyPayPasswordVCFromNav(
    const Ref<UINavigationController>& nav, bool setPayPSD, const std::string& pro27)
{
    if (!nav)
        return;
    auto screen = std::make_shared<TLModifyPayPasswordVC>();
    screen->isSetPayPassword = setPayPSD;
    screen->prop27 = pro27;
    nav->pushViewController(screen, true);
}

// Pushes nothing itself: the scheme object receives the navigation object and the model and takes
// the page from there. No reference to that object is kept here.
void TLMMCManager::pushTLWebViewControllerFromNav(
    const Ref<NSObject>& nav, const std::string& url, const std::string& title)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = url;
    model->strTitle = title;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(nav, model, Json());
}

void TLMMCManager::toHomePhoneChargWitType(const std::string& jumpType, const Value& data, const Value& tempData)
{
    // Home types 4, 5 and 6 stand for the three tabs: "0" gives 4, "1" gives 5 and "2" gives 6.
    // Any other text goes nowhere.
    if (jumpType == "0" || jumpType == "1" || jumpType == "2")
        toHomeVCWithType(4 + (jumpType[0] - '0'), data, tempData);
}

void TLMMCManager::toHomeVCWithType(long long type, const Value& data, const Value& tempData)
{
    VCJump::toHomeVCWithType(type, data, tempData);
}

// Ends the login in each place that holds a part of it: the user record, the cookies and the chat
// account, then the badge. It opens no screen; showing the login is left to the caller.
void TLMMCManager::mcErrorInfCallAppDelegate()
{
    if (auto user = TLFUserInfo::shared())
        user->setUserStatusWhenLoginSessionTimeOut();
    TLFNetCookie::cleanCookie();
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->loginOffEmAccount();
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The delegate is asked by selector name, so the module does not depend on the app delegate's
    // class, and a delegate without the method is passed over. The count goes as the text "0", not
    // as a number.
    if (delegate && delegate->respondsToSelector("setBadgeNumber:"))
        delegate->performSelector("setBadgeNumber:", { Value("0") });
}

bool TLMMCManager::isTLAllOrderIndexVC(const Ref<NSObject>& screen)
{
    // A subclass of the list screen also counts, and a null screen gives false.
    return std::dynamic_pointer_cast<TLFOrderListMainVC>(screen) != nullptr;
}

void TLMMCManager::goToMyTuloQuanBuDingDan()
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->strProp27 = "";
    parameter->jumpToMyTuloVCType = 205;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

std::string TLMMCManager::transTimestampToFormatDate(const Json& timestamp)
{
    return transTimestampToFormatDate(timestamp, "yyyyMMddHHmmss");
}

// The zone is fixed, so the same order shows the same time wherever the phone is set. For example
// 1700000000 stays as it is, 1700000000000 is divided to the same number of seconds, and both give
// "20231115061320" in the default format.
std::string TLMMCManager::transTimestampToFormatDate(const Json& timestamp, const std::string& format)
{
    auto seconds = static_cast<double>(JsonDescription::longLongValue(timestamp));
    // The limit separates the units for real dates: read as seconds it lies beyond the year 6000,
    // read as milliseconds it lies in 1974.
    if (seconds > 1.4e11)
        seconds /= 1000;
    NSDateFormatter formatter;
    formatter.setTimeZone("Asia/Shanghai");
    formatter.setDateFormat(format);
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(seconds));
}

std::string TLMMCManager::payTypeText(const std::string& payType)
{
    if (payType == "2")
        return "余额支付";
    if (payType == "3")
        return "混合支付";
    return "在线支付";
}

void TLMMCManager::pushTLFCashierVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderId,
    const Json& source, const Json& orderSource, const Json& orderDate, const Json& fromFillOrder, const Json& pageType,
    const std::string& buyNum, const std::string& totalPrice, const std::string& orderNo, const std::string& fromOrder,
    const std::string& pro27)
{
    auto sourceType = JsonDescription::longLongValue(source);
    auto orderSourceType = JsonDescription::longLongValue(orderSource);
    // The cashier gets the order date as formatted text, while the pay check further down gets the
    // same argument as a plain integer. A date of 1700000000000 goes to the cashier as
    // "20231115061320" and to the check as 1700000000000, so the two must not be exchanged.
    auto model = TLMCashierModel::cashierModel(2, orderId, static_cast<unsigned long long>(sourceType),
        static_cast<unsigned long long>(orderSourceType), transTimestampToFormatDate(orderDate));
    auto fillOrder = JsonDescription::longLongValue(fromFillOrder);
    // The navigation controller holds the cashier and the cashier holds this block, so a strong
    // reference here would close a ring and keep all of them alive.
    WeakRef<UINavigationController> weakNav = nav;
    auto close = [fillOrder, weakNav](TLFCashierVC&) {
        auto navigation = weakNav.lock();
        if (!navigation)
            return;
        // Only the value 1 unwinds further than one screen. With a stack of home, top-up entry,
        // order form and cashier, closing then lands on the top-up entry; with any other value it
        // lands on the order form.
        if (fillOrder != 1) {
            navigation->popViewControllerAnimated(true);
            return;
        }
        for (const auto& screen : navigation->viewControllers()) {
            if (std::dynamic_pointer_cast<TLFMobileChargeVC>(screen)) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
    };
    auto orderTime = JsonDescription::longLongValue(orderDate);
    // The order's values are captured by copy because the block runs long after this function has
    // returned. The navigation controller and the view are taken from the cashier when it reports,
    // so the block holds neither.
    auto paySuccess = [orderSourceType, orderId, orderTime, pro27](
                          TLFCashierVC& cashier, const Ref<TLMCashierPayFinishedModel>& finished) {
        paidOrderFromNav(
            cashier.navigationController(), cashier.view(), orderId, orderTime, orderSourceType, finished, pro27);
    };
    auto cashier = TLFCashierVC::cashierWithModel(model, close, paySuccess, [](TLFCashierVC&, const auto&) {});
    // Must come before the push: the tracking hangs on the cashier's appearance, and a block set
    // after it has appeared would miss that event.
    mobileVirtualMaiMa(cashier, pageType, buyNum, totalPrice, orderNo, fromOrder, pro27);
    if (nav)
        nav->pushViewController(cashier, true);
}

void TLMMCManager::mobileVirtualMaiMa(const Ref<TLFCashierVC>& cashier, const Json& pageType, const std::string& buyNum,
    const std::string& totalPrice, const std::string& orderNo, const std::string& fromOrder, const std::string& pro27)
{
    if (!cashier)
        return;
    auto page = JsonDescription::longLongValue(pageType);
    // The block is set for every page type, but only 1 to 3 send anything. The tracking call
    // counts from 0, so page 1 is sent as 0 and page 3 as 2.
    cashier->setBlockCashierDidAppearSuccess([page, buyNum, totalPrice, orderNo, fromOrder, pro27](const std::string&) {
        if (page < 1 || page > 3)
            return;
        TLFMCMaiMa::stateMobileChargeShouYinTaiWithType(page - 1, buyNum, totalPrice, orderNo, fromOrder, pro27);
    });
}

void TLMMCManager::mobileChargeShowZXKF(const Ref<NSObject>& screen)
{
    // The answer may come after the screen has closed. A strong reference in the callback could
    // also keep the screen alive through the entry stored below, and keFuClass would then never
    // see it expire.
    WeakRef<NSObject> weakScreen = screen;
    Value::Callback online = [weakScreen](const Values& arguments) -> Value {
        auto strongScreen = weakScreen.lock();
        if (!strongScreen)
            return {};
        // The cell is looked up when the answer arrives, not when the question is asked, so a cell
        // created in between is still found.
        auto cell = strongScreen->valueForKey("cellCall").object();
        if (!cell)
            return {};
        // A yes enables the call cell. A no hides it, and so does an answer without arguments.
        if (!arguments.empty() && arguments[0].isYes())
            NamedSetters::setKey(*cell, "isEnable", Value(true));
        else
            NamedSetters::setKey(*cell, "isHidden", Value(true));
        return {};
    };
    auto entry = ClassRegistry::shared().perform("TLFZXKFPodManager",
        "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        { Value(screen), Value(3LL), Value("话费充值"), Value("1"), Value(""), Value(online) });
    // Entry and screen are stored as a pair, and a new call replaces both. After a call from a
    // second screen, the first screen's entry is no longer reachable here.
    _keFuClass = entry.object();
    _keFuScreen = screen;
}

Ref<NSObject> TLMMCManager::keFuClass()
{
    // The entry serves one screen: it goes with that screen, not with the next call.
    if (_keFuScreen.expired())
        _keFuClass = nullptr;
    return _keFuClass;
}

void TLMMCManager::zxkfGotoNextVC()
{
    auto entry = keFuClass();
    // Without an entry the call still goes out, with an empty Value in the argument's place, so
    // the argument count stays at one.
    ClassRegistry::shared().perform(
        "TLFZXKFPodManager", "gotoNextVCWithSuperClass:", { entry ? Value(entry) : Value() });
}

// Asks the service for the order's state and acts on the reply in one block, open, used for both
// outcomes. The success screen is filled before the question is sent but pushed only on a paid
// answer. An unpaid answer offers a retry that enters this function again with the same values.
void TLMMCManager::paidOrderFromNav(const Ref<UINavigationController>& nav, const Ref<UIView>& hudView,
    const std::string& orderId, long long orderTime, long long orderSource,
    const Ref<TLMCashierPayFinishedModel>& finished, const std::string& pro27)
{
    if (!nav)
        return;
    // The pay kit's word is not proof of payment: the top-up service says whether the order was paid.
    auto check = std::make_shared<TLFMobileChargeZhiFuRequest>();
    check->strOid = orderId;
    check->strOts = std::to_string(orderTime);
    check->setReqMode(1);
    check->setHttpReqType(1);
    check->setIsNotShowToastView(true);
    check->setIsMask(true);
    check->setNetHUDShowView(hudView);
    // This function is static and returns before the reply, so the shared instance holds the
    // request. A later check takes the place of the earlier one.
    getValueInstance()->_reqPaidCheck = check;
    WeakRef<UINavigationController> weakNav = nav;
    auto shown = std::make_shared<TLFMobileChargePaySuccessVC>();
    if (finished) {
        shown->strOrderId = finished->orderId;
        shown->strPayTypeCode = finished->payType;
        shown->strPayPrice = finished->payAmount;
    }
    shown->strPayType = payTypeText(shown->strPayTypeCode);
    // Online, the pay app whose payment answered: the row chosen since may be another's.
    auto paidBy = finished && finished->modelPay ? finished->getBankName(finished->modelPay) : std::string();
    // Code "2" is payment from the balance, where no outside payer is named. For "3" with the name
    // X the text becomes "混合支付(X)"; with no name it stays "混合支付".
    if (shown->strPayTypeCode != "2" && !paidBy.empty())
        shown->strPayType += "(" + paidBy + ")";
    // These two carry the caller's order id and raw time, the same values the check was sent with;
    // strOrderId above comes from the cashier's own result.
    shown->strPaidOrderId = orderId;
    shown->strPaidOrderTime = std::to_string(orderTime);
    // Sources 8, 9 and 10 become 0, 1 and 2. The list table in the block below uses the same
    // offset, so its order must stay in step with this range.
    if (orderSource >= 8 && orderSource <= 10)
        shown->enumFromPage = orderSource - 8;
    WeakRef<UIView> weakHudView = hudView;
    auto open = [weakNav, weakHudView, shown, orderId, orderTime, orderSource, finished, pro27](bool isPaid) {
        auto navigation = weakNav.lock();
        if (!navigation)
            return;
        // An alert left from an earlier check is taken down first, whichever way the new answer
        // goes, so that it neither covers the success screen nor doubles up.
        TLPayNotConfirmedAlert::dismissShown();
        if (isPaid) {
            navigation->pushViewController(shown, true);
            return;
        }
        static const char* const lists[] { "TLFMCHuaFeiOrderListVC", "TLFMCLiuLiangOrderListVC", "TLFMCGameOrderVC" };
        // The range test guards the table index: 9 picks the second name. Another source opens no
        // list, but the alert still follows.
        if (orderSource >= 8 && orderSource <= 10)
            pushOrderListFromNav(lists[orderSource - 8], navigation, pro27, Value(true));
        // The unpaid orders are on screen; the person is told the payment is not confirmed yet and may ask again.
        TLPayNotConfirmedAlert::showWith([weakNav, weakHudView, orderId, orderTime, orderSource, finished, pro27] {
            // The retry holds the navigation controller and the view weakly, because the alert can
            // stay up while the screens under it go. With the controller gone it does nothing;
            // with only the view gone it asks again without one.
            if (auto again = weakNav.lock())
                paidOrderFromNav(again, weakHudView.lock(), orderId, orderTime, orderSource, finished, pro27);
        });
    };
    // Sends the request, so the fields above must be complete by now. A failed request is handled
    // as not paid: it leads to the alert and never to the success screen.
    check->reqSuccess(
        [open](TLBaseDataRequest& request, long long) {
            auto model = static_cast<TLFMobileChargeZhiFuRequest&>(request).modelZhiFu;
            // The bounds are inclusive: states 2 and 5 count as paid, 1 and 6 do not. A reply
            // without a model counts as unpaid.
            open(model && model->ostat >= 2 && model->ostat <= 5);
        },
        [open](TLBaseDataRequest&, long long) { open(false); }, [](TLBaseDataRequest&) {});
}
