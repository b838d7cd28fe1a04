#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

class TLPayResultDelegate;
class UIViewController;

// The app's one order-dictionary pay dispatcher: a caller hands it the order and the screen it pays from, then
// makes itself the delegate that hears the result. It keeps the order and the origin (weakly) and picks the pay
// channel by the order's "payId"; the channels themselves are not part of this build yet, so no payment starts
// and nothing is reported until one is. Main thread.
class TLPaymentManage : public NSObject {
    TULO_OBJECT(TLPaymentManage, NSObject)
public:
    void gotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome);
    // A channel's result: a copy goes to the delegate, when it is still there.
    void payResult(const Json& result);

    Ref<TLPayResultDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const WeakRef<TLPayResultDelegate>& delegate) { _delegate = delegate; }
    Ref<UIViewController> fromeViewController() const { return _fromeViewController.lock(); }

    Json orderDict;
    Json resultDict;
    // The integer value of the order's "payId"; 0 when missing.
    long long selectedPayId { 0 };

private:
    WeakRef<TLPayResultDelegate> _delegate;
    WeakRef<UIViewController> _fromeViewController;
};
