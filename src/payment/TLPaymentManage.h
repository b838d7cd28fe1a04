#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/payment/TLPayRoute.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class TLPayResultDelegate;
class TLPayStepLogStatistics;
class UIViewController;

// The app's one order-dictionary pay dispatcher: a caller hands it the order and the screen it pays from, then
// makes itself the delegate that hears the result. The order's "payId" picks the route (1 Alipay, 3 UnionPay,
// 4 Baidu wallet, 5 WeChat Pay, 6 Ping An wallet, 8 overseas Alipay, 10 Bestpay); 9 shares the order's
// pay-for-another page to a WeChat chat; any other id says the app cannot pay by it. One route pays at a time.
// Main thread.
class TLPaymentManage : public NSObject, public TLPayRouteResultDelegate {
    TULO_OBJECT(TLPaymentManage, NSObject)
public:
    void gotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome);
    // A route's report: the delegate hears a copy, then a pay-step record goes out off the main thread and the
    // route is let go.
    void pay(const Ref<NSObject>& route, const Json& result) override;
    // The current route's refusal reaches the delegate when it is a TLPayRefusalListener.
    void refused(const Ref<NSObject>& route, const std::string& words) override;

    Ref<TLPayResultDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const WeakRef<TLPayResultDelegate>& delegate) { _delegate = delegate; }
    Ref<UIViewController> fromeViewController() const { return _fromeViewController.lock(); }

    // The integer value of an order's "payId", as number or text; 0 when missing or unreadable.
    static long long payIdOf(const Json& order);
    // The pay-for-another page: "<wapHost>/paid-<order>.html?sign=<sign>", both values escaped for a query.
    static std::string payForAnotherAddress(const Json& order);

    Ref<TLPayRoute> selectedPayment;
    Json orderDict;
    Json resultDict;
    Ref<TLPayStepLogStatistics> payStepLogStatistics;

private:
    void shareForAnotherPayer();
    // Whether the route's report is heard: the current route's always; that of a route a newer one of the same
    // order replaced only when it is a success, which then ends every route of the order.
    bool takesReport(const Ref<NSObject>& route, const Json& result);

    WeakRef<TLPayResultDelegate> _delegate;
    WeakRef<UIViewController> _fromeViewController;
    TLBTapGuard _payOrderGuard; // Shared with each route it starts.
    Json _orderInFlight; // The order of the route's request the guard holds for.
    std::string _routeOrder; // The order (or pay entity) of the route held.
    // Routes of that order (or of the same pay screen) a newer one replaced while their pay app may still answer: the
    // person may have paid there.
    std::vector<Ref<TLPayRoute>> _replaced;
    // The route whose failed payment the store is asked about again; its refusal still reaches the page.
    Ref<TLPayRoute> _checkedRoute;
};
