#pragma once

#include "platform/core/NSObject.h"

class UIView;
class Value;

// What a data-fetching object tells the screen it works for.
class TLBaseRequestDelegate {
public:
    virtual ~TLBaseRequestDelegate() = default;
    // `result` is the fetcher's own outcome (a result code, for example); `data` what it fetched.
    virtual void requestFinish(const Value& result, const Value& data) = 0;
    virtual void requestError(const Value& result, const Value& data) = 0;
};

// A small base for objects that run a request on behalf of a screen and report to a delegate, showing a
// loading indicator on the key window meanwhile. Main thread.
class TLBaseForRequest : public NSObject {
    TULO_OBJECT(TLBaseForRequest, NSObject)
public:
    // An indicator without caption over the key window, held until hideHUD.
    void showHUD();
    void hideHUD();

    Ref<UIView> HUD;
    WeakRef<TLBaseRequestDelegate> delegate;
};
