#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <string>

class TLFCashierVC;
class TLFMobileChargeZhiFuRequest;
class TLMCashierPayFinishedModel;
class UIView;
class UINavigationController;
class UIViewController;

// The top-up module's plug-in (type 4) and its only doorway: the app opens the entry screen and the order lists
// through it, and the module's screens reach the cashier, web pages, the pay-password screen, the home tab, the
// all-orders page, customer-service chat and the expired-login clean-up through it. Bus arguments are loose
// objects: numbers and flags come as numbers or texts. Main thread.
class TLMMCManager final : public TLFBasePodManager {
    TULO_OBJECT(TLMMCManager, TLFBasePodManager)
public:
    static Ref<TLMMCManager> getValueInstance();
    void registerSchemes() override { }

    // Every way to the entry screen ends in the four-argument form; only a tab other than 0 sets the jump flag.
    static void pushMobileChargeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // "0", "1", "2" pick the tab; any other text opens nothing.
    static void pushMobileChargeVCFromNavJumpType(
        const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& jumpType);
    static void pushMobileChargeVCFromNavJumpToType(
        const Ref<UINavigationController>& nav, const std::string& pro27, long long tab);
    static void pushMobileChargeVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, bool jump, long long tab);

    // The order lists, by class name; waitPay is read as the platform's boolValue.
    static void pushOrderListFromNav(const std::string& className, const Ref<UINavigationController>& nav,
        const std::string& pro27, const Value& waitPay);
    static Ref<UIViewController> returnOrderList(const std::string& className, const Value& waitPay);

    static void pushModifyPayPasswordVCFromNav(
        const Ref<UINavigationController>& nav, bool setPayPSD, const std::string& pro27);
    // Nothing and the null marker read as "".
    static void pushTLWebViewControllerFromNav(
        const Ref<NSObject>& nav, const std::string& url, const std::string& title);
    static void toHomePhoneChargWitType(const std::string& jumpType, const Value& data, const Value& tempData);
    static void toHomeVCWithType(long long type, const Value& data, const Value& tempData);
    static void mcErrorInfCallAppDelegate();
    static bool isTLAllOrderIndexVC(const Ref<NSObject>& screen);
    static void goToMyTuloQuanBuDingDan();

    // The cashier hand-off of a top-up order; see the selector's argument list.
    static void pushTLFCashierVCFromNav(const Ref<UINavigationController>& nav, const std::string& orderId,
        const Json& source, const Json& orderSource, const Json& orderDate, const Json& fromFillOrder,
        const Json& pageType, const std::string& buyNum, const std::string& totalPrice, const std::string& orderNo,
        const std::string& fromOrder, const std::string& pro27);
    // After the cashier's pay success: asks the top-up service about the order and opens "订单支付成功" only when
    // the order is paid (state 2 to 5); otherwise the list of that kind's orders waiting for payment.
    static void paidOrderFromNav(const Ref<UINavigationController>& nav, const Ref<UIView>& hudView,
        const std::string& orderId, long long orderTime, long long orderSource,
        const Ref<TLMCashierPayFinishedModel>& finished, const std::string& pro27);
    // Gives the cashier its appearance block, which sends the top-up cashier tracking for page types 1 to 3.
    static void mobileVirtualMaiMa(const Ref<TLFCashierVC>& cashier, const Json& pageType, const std::string& buyNum,
        const std::string& totalPrice, const std::string& orderNo, const std::string& fromOrder,
        const std::string& pro27);
    // "yyyyMMddHHmmss" in Asia/Shanghai; a value above 1.4e11 counts as milliseconds.
    static std::string transTimestampToFormatDate(const Json& timestamp);
    // The same in another date format.
    static std::string transTimestampToFormatDate(const Json& timestamp, const std::string& format);
    // "1" "在线支付", "2" "余额支付", "3" "混合支付", anything else "在线支付".
    static std::string payTypeText(const std::string& payType);

    // The chat entry for a screen that offers customer service; kept only while that screen lives.
    void mobileChargeShowZXKF(const Ref<NSObject>& screen);
    void zxkfGotoNextVC();
    // The chat entry of the latest call, or nothing once its screen has gone.
    Ref<NSObject> keFuClass();

private:
    Ref<NSObject> _keFuClass;
    // The pay check after the latest payment.
    Ref<TLFMobileChargeZhiFuRequest> _reqPaidCheck;
    WeakRef<NSObject> _keFuScreen;
};
