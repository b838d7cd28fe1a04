#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/payment/PayChannelSupport.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBRequest;
class TLBaseDataRequest;
class UIViewController;

// What hears a route's result: the dispatcher. The route passes itself and its result dictionary.
class TLPayRouteResultDelegate {
public:
    virtual ~TLPayRouteResultDelegate() = default;
    virtual void pay(const Ref<NSObject>& route, const Json& result) = 0;
    // The store refused the route's pay order in these words (no report follows).
    virtual void refused(const Ref<NSObject>& route, const std::string& words) = 0;
};
using TLZhiFuBaoPayResultDelegate = TLPayRouteResultDelegate;
using TLDHaiWaiAlipayResultDelegate = TLPayRouteResultDelegate;
using TLYinLianPayResultDelegate = TLPayRouteResultDelegate;
using TLWeiXinPayResultDelegate = TLPayRouteResultDelegate;
using TLBestPayResultDelegate = TLPayRouteResultDelegate;
using TLBaiDuPayResultDelegate = TLPayRouteResultDelegate;
using TLPingAnPayResultDelegate = TLPayRouteResultDelegate;

// One payment of the order-dictionary dispatcher: checks the order, asks the mobile API for what its payment
// service needs, hands the payment on and reports the answer once. Main thread.
class TLPayRoute : public NSObject {
    TULO_OBJECT(TLPayRoute, NSObject)
public:
    void initWithDelegate(const WeakRef<TLPayRouteResultDelegate>& delegate, const Ref<UIViewController>& frome);
    // Starts the payment; an order that is no dictionary with entries alerts "支付参数异常" and reports nothing.
    virtual void postPayWithOrderDict(const Json& order);
    // The dispatcher has moved to another payment of the order: of what the pay app still answers, only a success
    // is shown and reported.
    void endWait() { _report.replace(); }
    // After the pay app said the payment failed: asks the store again for the order's pay order, so that a refusal
    // (an order that lapsed meanwhile) reaches the delegate in the store's words. It alerts nothing, a pay order it
    // gives is not used, and a send that got no answer says nothing.
    void checkStillPayable();

    Ref<TLPayRouteResultDelegate> delegate() const { return _delegate.lock(); }
    Ref<UIViewController> fromeViewController() const { return _fromeViewController.lock(); }

    Json orderDict;
    Json resultDict = Json::object();
    Ref<SBRequest> request;
    // Held from the route's request going out until it has ended, however it ended, and for a payment handed to a
    // pay app until the app answers; the dispatcher shares it with every route, so a second tap for the same order
    // while one is on its way, or while the pay app is open, starts no second pay order.
    TLBTapGuard sendGuard;

protected:
    // The path after "/mobile"; whether "ots" goes with a "payType" "8" order.
    virtual std::string routePath() const = 0;
    virtual bool sendsOts() const { return false; }
    // The overseas Alipay route leaves failures to the pipeline's toast, with the indicator on the screen's view.
    virtual bool alertsOwnFailure() const { return true; }
    // The reply of the route's request.
    virtual void handleReply(const Json& reply) = 0;

    // "payType", "payId", "profileID", "orderId" and "pentityId" when non-empty text, and "ots" as above.
    virtual Json payParams() const;
    // Sends the route's request; a failure alerts the reply's "failReason" or "数据异常，请重试", and a refusal in the
    // store's words goes to the delegate as well.
    void sendRequest(const Json& params);
    // Sets "result" (and "resultId" when given), copies the order's "payType", "payId" and "orderId" and tells the
    // delegate, once per payment started with beginPayment().
    void report(const std::string& result, const std::string& resultId);
    unsigned beginPayment() { return _payment = _report.begin(); }
    // The same for a payment handed to a pay app: sendGuard stays held until the app answers.
    unsigned beginAppPayment() { return _payment = _report.begin(sendGuard); }
    unsigned currentPayment() const { return _payment; }
    // Whether the pay app's answer, a success or not, is shown and reported (see endWait).
    bool hearsAnswer(bool isSuccess) const { return _report.hears(_payment, isSuccess); }

private:
    WeakRef<TLPayRouteResultDelegate> _delegate;
    WeakRef<UIViewController> _fromeViewController;
    PayChannelSupport::OneReport _report;
    unsigned _payment { 0 };
    // The request on its way asks only whether the store still takes the order's payment.
    bool _isChecking { false };
};

namespace TLPayRouteSupport {
// The logged-in user's profile id; the account layer sits above this one, so it is asked by name.
std::string profileID();
}
