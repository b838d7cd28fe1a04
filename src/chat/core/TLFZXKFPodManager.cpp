/*
 * Turns selector texts into calls on the chat and the app. The registration table unpacks the
 * untyped arguments of each selector and passes them to a method here, to the app delegate, to the
 * login tool or to an object made by class name. Classes looked up by name may be absent, in which
 * case the call gives an empty value or does nothing. The instance methods forward to the chat
 * delegate, the EaseMob kit and the account hub, while the two static jumps build a screen and
 * push it.
 */
#include "src/chat/core/TLFZXKFPodManager.h"

#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFAPPDelegate.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationLaunchOptions.h"
#include "platform/ui/UILocalNotification.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

using TLFBusArgument::object;
using TLFBusArgument::text;

namespace {

// Both classes are reached by name through `ClassRegistry`, so these texts must match the names
// the classes are registered under.
constexpr const char* entryClass = "TLFZXKFJumpMethod";
constexpr const char* widgetClass = "TLFZXKFNumTitleView";

// A boxed integer argument; nothing and the null marker are 0.
long long chatInteger(const Values& arguments, size_t index)
{
    // A missing argument is treated like one that holds no JSON, so callers may pass fewer
    // arguments than the selector names.
    auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
    if (!value)
        return 0;
    if (value->is_number())
        return value->is_number_float() ? JsonNumber::integerOr<long long>(*value, 0LL)
                                        : JsonNumber::integerOr<long long>(*value, 0LL);
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    // Reads leading decimal digits and ignores the rest: "12abc" gives 12, "abc" gives 0, and a
    // number too large for the type is clamped to its limit.
    if (value->is_string())
        return std::strtoll(value->get<std::string>().c_str(), nullptr, 10);
    return 0;
}

// Asks the app delegate by selector, so this code needs no knowledge of its class. Without a
// delegate, or with one that does not answer the selector, the result is an empty value and the
// arguments are dropped.
Value appDelegateCall(std::string_view selector, Values arguments = {})
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, std::move(arguments));
}

// A new object of a class that a later part of the chat builds, initialised with the selector; nothing when the
// class is not there.
Value chatMake(const char* className, std::string_view initialiser, Values arguments)
{
    auto made = ClassRegistry::shared().create(className);
    if (!made)
        return {};
    auto initialised = ClassRegistry::shared().performOn(*made, initialiser, std::move(arguments));
    // An initialiser may return an object of its own, and that one is used. If it returns none,
    // the object created above is passed on instead.
    return initialised.object() ? initialised : Value(made);
}

// The caller's block gets both values the entry object reports, as it reported them.
Value passOn(const Value& callerBlock)
{
    // The caller's value is captured by copy because the block can run after the selector call has
    // returned. The result is a callable block even when the caller passed none; calling it then
    // does nothing.
    return Value(Value::Callback([callerBlock](const Values& arguments) {
        if (callerBlock.isCallback())
            callerBlock.call(arguments);
        return Value();
    }));
}

bool isEntryObject(const Values& arguments)
{
    // Guards the selectors that act on an entry object: a missing argument or an object of another
    // class makes them do nothing.
    auto target = object<NSObject>(arguments, 0);
    return target && target->isKindOfClass(entryClass);
}

}

// Arguments are numbered by the colons of the selector, starting at 0, so changing a selector text
// means changing the indexes in its lambda as well. Class methods receive no `self`; they work
// through static calls and the registry.
TULO_REGISTER_CLASS(TLFZXKFPodManager, TULO_SHARED([] { return TLFZXKFPodManager::shareInstance(); }),
    TULO_CLASS_METHOD("shareInstance", [](const Values&) { return Value(TLFZXKFPodManager::shareInstance()); }),
    TULO_METHOD("easemobApplication:didFinishLaunchingWithOptions:",
        [](TLFZXKFPodManager& self, const Values& arguments) {
            self.easemobApplication(
                object<UIApplication>(arguments, 0), object<UIApplicationLaunchOptions>(arguments, 1));
            return Value();
        }),
    TULO_METHOD("application:didRegisterForRemoteNotificationsWithDeviceToken:",
        [](TLFZXKFPodManager& self, const Values& arguments) {
            // Argument 0 is the application, which is not needed here; the token is argument 1.
            self.applicationDidRegisterForRemoteNotificationsWithDeviceToken(text(arguments, 1));
            return Value();
        }),
    TULO_METHOD("application:didFailToRegisterForRemoteNotificationsWithError:",
        [](TLFZXKFPodManager& self, const Values& arguments) {
            self.applicationDidFailToRegisterForRemoteNotificationsWithError(text(arguments, 1));
            return Value();
        }),
    TULO_METHOD("registerEmAccount",
        [](TLFZXKFPodManager& self, const Values&) {
            self.registerEmAccount();
            return Value();
        }),
    TULO_METHOD("loginOffEmAccount",
        [](TLFZXKFPodManager& self, const Values&) {
            self.loginOffEmAccount();
            return Value();
        }),
    TULO_METHOD("chatNotifationShow:",
        [](TLFZXKFPodManager& self, const Values& arguments) {
            return Value(self.chatNotifationShow(object<UILocalNotification>(arguments, 0)));
        }),
    TULO_CLASS_METHOD("getUnreadMessageTotalNum",
        [](const Values&) {
            // Without the chat-entry class (a program that leaves it out) the hub's own count answers.
            if (!ClassRegistry::shared().respondsToClassCall(entryClass, "getUnreadMessageTotalNum"))
                return Value(TLFZXKFEMRegistUtil::setupUnreadMessageCount());
            auto total = ClassRegistry::shared().perform(entryClass, "getUnreadMessageTotalNum", {});
            // An answer without JSON becomes 0, so the caller gets a value it can read as a count.
            return total.json() ? total : Value(0LL);
        }),
    TULO_CLASS_METHOD("getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:",
        [](const Values& arguments) {
            // The type is normalised to an integer and the unread block is wrapped; the message
            // screen and the page name go through unchanged.
            return chatMake(entryClass, "initWithMessageVC:fromVCType:PageName:unreadMessage:",
                { argumentAt(arguments, 0), Value(chatInteger(arguments, 1)), argumentAt(arguments, 2),
                    passOn(argumentAt(arguments, 3)) });
        }),
    TULO_CLASS_METHOD("getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        [](const Values& arguments) {
            // The initialiser begins with `initWithMessageFromVC`, unlike the selector handled
            // here, but the six arguments keep their positions. Only the type at 1 and the block
            // at 5 are converted.
            return chatMake(entryClass,
                "initWithMessageFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
                { argumentAt(arguments, 0), Value(chatInteger(arguments, 1)), argumentAt(arguments, 2),
                    argumentAt(arguments, 3), argumentAt(arguments, 4), passOn(argumentAt(arguments, 5)) });
        }),
    TULO_CLASS_METHOD("createIconItemWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
        [](const Values& arguments) {
            auto* bound = arguments.empty() ? nullptr : arguments[0].json();
            // A missing or non-numeric bound becomes 0, so the initialiser gets a number in first
            // place whatever was sent.
            double rightBound = bound && bound->is_number() ? bound->get<double>() : 0;
            return chatMake(widgetClass, "initWithRightbouds:type:strPageName:GoodsType:strPinjie:bbcShopId:goodsDic:",
                { Value(rightBound), Value(chatInteger(arguments, 1)), argumentAt(arguments, 2),
                    argumentAt(arguments, 3), argumentAt(arguments, 4), argumentAt(arguments, 5),
                    argumentAt(arguments, 6) });
        }),
    TULO_CLASS_METHOD("updateKeFuStatusWithSuperClass:param:",
        [](const Values& arguments) {
            auto widget = object<NSObject>(arguments, 0);
            auto* parameter = arguments.size() > 1 ? arguments[1].json() : nullptr;
            // All three conditions must hold before the widget is touched: an object is there, it
            // is of the widget class, and the parameter carries JSON.
            if (!widget || !widget->isKindOfClass(widgetClass) || !parameter)
                return Value();
            // The JSON type of the parameter picks the update: a text goes to
            // `resetPingJieZhiFu:`, a dictionary to `resetGoodsDic:`. An array, number, boolean or
            // null changes nothing.
            if (parameter->is_string())
                ClassRegistry::shared().performOn(*widget, "resetPingJieZhiFu:", { arguments[1] });
            else if (parameter->is_object())
                ClassRegistry::shared().performOn(*widget, "resetGoodsDic:", { arguments[1] });
            return Value();
        }),
    TULO_CLASS_METHOD("gotoNextVCWithSuperClass:",
        [](const Values& arguments) {
            // The check has already ruled out a null object, so the dereference below cannot fail.
            if (isEntryObject(arguments))
                ClassRegistry::shared().performOn(*object<NSObject>(arguments, 0), "gotoNextVC", {});
            return Value();
        }),
    TULO_CLASS_METHOD("cancelRequestAndHudWithSuperClass:",
        [](const Values& arguments) {
            if (isEntryObject(arguments))
                ClassRegistry::shared().performOn(*object<NSObject>(arguments, 0), "cancelRequestAndHud", {});
            return Value();
        }),
    TULO_CLASS_METHOD("getCurNavControllerIndex",
        [](const Values&) {
            auto index = appDelegateCall("getCurNavControllerIndex");
            // When the delegate is missing or does not answer the selector, the index reported is
            // 0.
            return index.json() ? index : Value(0LL);
        }),
    TULO_CLASS_METHOD("popCurVC_AllSubVCAndViews",
        [](const Values&) {
            appDelegateCall("popCurVC_AllSubVCAndViews");
            return Value();
        }),
    TULO_CLASS_METHOD("toLoginVCWithCurrentVC:withDelegate:completion:",
        [](const Values& arguments) {
            // Copied out of `arguments`, which is only a reference for the length of this call,
            // while the login may complete later.
            auto block = argumentAt(arguments, 2);
            TLFLoginTool::toLoginVCWithCurrentVC(
                object<NSObject>(arguments, 0), object<NSObject>(arguments, 1), Json(), [block] {
                    // The completion is optional; a value that is not a block is skipped.
                    if (block.isCallback())
                        block.call({});
                });
            return Value();
        }),
    TULO_CLASS_METHOD("toHomeVCWithType:",
        [](const Values& arguments) {
            // The delegate's selector takes three arguments, so empty values fill the `data` and
            // `tempData` places.
            appDelegateCall("toHomeVCWithType:data:tempData:", { Value(chatInteger(arguments, 0)), Value(), Value() });
            return Value();
        }),
    TULO_CLASS_METHOD("jumpToDPHomeVCWithShopId:nav:",
        [](const Values& arguments) {
            TLFZXKFPodManager::jumpToDPHomeVCWithShopId(
                text(arguments, 0), object<UINavigationController>(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("jumpToAppPage:nav:goodsId:skuId:", [](const Values& arguments) {
        // The kind goes through `chatInteger`, so a missing or unreadable kind becomes 0 and opens
        // the goods page.
        TLFZXKFPodManager::jumpToAppPage(chatInteger(arguments, 0), object<UINavigationController>(arguments, 1),
            text(arguments, 2), text(arguments, 3));
        return Value();
    }))

void TLFZXKFPodManager::easemobApplication(
    const Ref<UIApplication>& application, const Ref<UIApplicationLaunchOptions>& options)
{
    TLFZXKFAPPDelegate::shareDelegate()->easemobApplication(application, options);
}

void TLFZXKFPodManager::applicationDidRegisterForRemoteNotificationsWithDeviceToken(const std::string& token)
{
    EaseMob::sharedInstance()->bindDeviceToken(token);
}

void TLFZXKFPodManager::applicationDidFailToRegisterForRemoteNotificationsWithError(const std::string& message)
{
    EaseMob::sharedInstance()->didFailToRegisterForRemoteNotificationsWithError(message);
}

void TLFZXKFPodManager::registerEmAccount()
{
    // The name and the password are read from the hub's static helpers at each call, so no account
    // data is stored in this object.
    auto hub = TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil();
    hub->registerEmAccountwithName(TLFZXKFEMRegistUtil::currentUserName(), TLFZXKFEMRegistUtil::chatPassword());
}

void TLFZXKFPodManager::loginOffEmAccount() { TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->loginOffEmAccount(); }

bool TLFZXKFPodManager::chatNotifationShow(const Ref<UILocalNotification>& notification)
{
    return TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->chatNotifationShow(notification);
}

void TLFZXKFPodManager::jumpToAppPage(
    long long kind, const Ref<UINavigationController>& nav, const std::string& goodsId, const std::string& skuId)
{
    // Stays null when the named class is not registered; the cast further down then yields null
    // and nothing is pushed.
    Ref<NSObject> screen;
    auto& registry = ClassRegistry::shared();
    switch (kind) {
    case 0:
        // Only the goods page uses `skuId`; the other two kinds are given `goodsId` alone.
        screen = GoodsPage::make({ .goodsNo = goodsId, .skuId = skuId });
        break;
    case 1:
        screen = registry.create("TLFQGDetailVC");
        // The id is set by property name, since the screen's class is not known here. It has to
        // happen before the push, so that the screen has its id when it is shown.
        if (screen)
            NamedSetters::setKey(*screen, "strRushBuyId", Value(goodsId));
        break;
    case 2:
        screen = registry.create("TLGroupDetailVC1405");
        if (screen)
            NamedSetters::setKey(*screen, "salePromoItemId", Value(goodsId));
        break;
    default:
        // Leaves before the navigation controller is used, so a kind such as 3 or -1 has no
        // effect.
        return;
    }
    auto controller = std::dynamic_pointer_cast<UIViewController>(screen);
    // Both are needed: without a navigation controller the screen that was made is simply
    // released.
    if (nav && controller)
        nav->pushViewController(controller, true);
}

void TLFZXKFPodManager::jumpToDPHomeVCWithShopId(const std::string& shopId, const Ref<UINavigationController>& nav)
{
    auto screen = ClassRegistry::shared().create("TLDPHomeVC");
    if (!screen)
        return;
    // The shop id reaches the screen through its initialiser, not through a setter as in
    // `jumpToAppPage`.
    auto made = ClassRegistry::shared().performOn(*screen, "initWithMerchantId:", { Value(shopId) });
    auto controller = made.objectAs<UIViewController>();
    // If the initialiser returned no view controller, the created object itself is tried; if that
    // is not one either, nothing is pushed.
    if (!controller)
        controller = std::dynamic_pointer_cast<UIViewController>(screen);
    if (nav && controller)
        nav->pushViewController(controller, true);
}
