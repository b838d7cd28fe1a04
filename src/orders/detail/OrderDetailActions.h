#pragma once

#include "src/foundation/NamedSetters.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <functional>
#include <optional>
#include <string>

class SBRequest;
class SBViewController;
class TLBTapGuard;
class TLBaseDataRequest;
class TLCusomAlertView;
class TLCusomAlertViewDelegate;
class TLNetWorking;
class TLDDXQ_JBXX_OD_ProductInfosModel;
class TLDDXQ_JiBenXinXiModel;
class UIViewController;

// What the two order detail screens do alike when a button leads elsewhere: the pay button's screen, the shop,
// the web pages of reply links and the goods' detail and after-sales screens. Main thread.
namespace OrderDetailActions {

// A screen made by class name with the caller's page name set; nullptr when the class is not there.
using NamedScreen = std::function<Ref<UIViewController>(const std::string& className)>;

// The request of an order action (cancel, delete, restore, receipt) made by `make`, while no other is on its way:
// nullptr while `guard` is held; otherwise the guard is taken and freed once the send has ended, however it ended.
Ref<SBRequest> guardedRequest(TLBTapGuard& guard, const std::function<Ref<SBRequest>()>& make);
using NamedSetters::firstText;
// The first argument of a call by name as a whole number; 0 unless it is one.
int firstInteger(const Values& arguments);
// The setter by name of a detail screen's countdown length.
template <class Screen> Value setIntDuration(Screen& screen, const Values& arguments)
{
    screen.intDuration = firstInteger(arguments);
    return Value();
}
// Calls the selector on the screen only when the screen answers it.
void callIfAnswered(UIViewController& screen, const std::string& selector, const Values& arguments);
// The path on the mobile API base.
std::string mobileURL(const char* path);
// The order whose cancellation the user has asked for, as the detail screens remember it.
std::string cancelledOrderId();
// Where the pay button leads: the instalment payment for the order's custom payment groups, the identity check of
// an overseas order (`isIdentityOrder`) not yet authenticated, otherwise the cashier with the page name and the
// goods' tracking. nullptr, after the screen's alert, while a cancellation waits; nullptr as well when a named
// screen is not there.
Ref<UIViewController> payScreen(SBViewController& screen, const TLDDXQ_JiBenXinXiModel& model,
    const std::string& orderId, bool isIdentityOrder, const std::string& pageName, const NamedScreen& named);
// The order's shop: the store's own shop activity opens through the scheme handler of `controller` (nullptr
// then), a third-party shop is its home screen; nullptr when the order names no shop.
Ref<UIViewController> shopScreen(const Ref<NSObject>& controller, const TLDDXQ_JiBenXinXiModel& model);
// The app's own web page for a reply link, scaled to fit.
Ref<UIViewController> webPage(const std::string& url, const std::string& title);
// The goods detail screen for the goods of the order.
Ref<UIViewController> goodsScreen(const TLDDXQ_JBXX_OD_ProductInfosModel& goods, const NamedScreen& named);
// The recommendation request's fields for the order's goods ("pid" and "sid" joined with ",") and the page.
Json recommendationFields(const TLDDXQ_JiBenXinXiModel* model, long page);
// The recommendation request with its parameter holding the fields, made by name as the service lives in the
// catalogue, which builds on this library; nullptr when either class is not there.
Ref<TLNetWorking> recommendationRequest(const Json& fields);
// Asks the online service for the shop's entry, which `state` later hears whether the service is online and open
// (both false unless the service says true or a number other than 0); the entry the service answers.
Ref<NSObject> onlineServiceEntry(const Ref<NSObject>& screen, const std::string& shopName, const std::string& goodsType,
    const std::string& shopId, std::function<void(bool isOnline, bool isOpen)> state);
// The answer to the request that puts the order's goods into the cart again: the cart opens from the screen's
// navigation, with the page name, while the screen lives.
std::function<void(TLBaseDataRequest&)> openCartAfterRebuy(
    const WeakRef<UIViewController>& screen, const std::string& pageName);
// The goods detail screen for a recommended goods, with its place in the recommendations ("box208-" group "-0_"
// position) for tracking.
Ref<UIViewController> recommendedGoodsScreen(const std::string& skuId, const std::string& goodsNo,
    const std::string& group, long long position, const NamedScreen& named);
// The question of an action on the order, tagged, with "取消" and "确定"; shown.
Ref<TLCusomAlertView> showConfirm(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag, const std::string& title,
    const std::optional<std::string>& message);
// The after-sales application for the goods of the order's shipment.
Ref<UIViewController> afterSalesScreen(const TLDDXQ_JBXX_OD_ProductInfosModel& goods, const std::string& orderId,
    const std::string& shippingGroupId, const NamedScreen& named);

}
