#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

class TLQGBaseDataRequest;

// The optional operations of a delegate-style rush-buy request; the request calls only those the delegate says
// it takes.
enum class TLQGBaseDataRequestOperation { Finished, MoreFinished, Failed };

class TLQGBaseDataRequestDelegate {
public:
    virtual ~TLQGBaseDataRequestDelegate() = default;
    virtual bool respondsToOperation(TLQGBaseDataRequestOperation) const { return false; }
    virtual void requestFinished(TLQGBaseDataRequest&, const Value& resultData) { }
    virtual void requestMoreFinished(TLQGBaseDataRequest&, const Value& resultData) { }
    virtual void requestFailed(TLQGBaseDataRequest&, const Value& resultData) { }
};

// The base of the delegate-style requests: it holds the delegate weakly and hands results to the operations the
// delegate takes. Main thread.
class TLQGBaseDataRequest : public NSObject {
    TULO_OBJECT(TLQGBaseDataRequest, NSObject)
public:
    void initWithDelegate(const WeakRef<TLQGBaseDataRequestDelegate>& delegate) { _delegate = delegate; }
    Ref<TLQGBaseDataRequestDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const WeakRef<TLQGBaseDataRequestDelegate>& delegate) { _delegate = delegate; }

    // Each calls its operation when the delegate is still alive and takes it; answers whether it was called.
    bool callRequestFinished(const Value& resultData)
    {
        return callDelegate(TLQGBaseDataRequestOperation::Finished, resultData);
    }
    bool callRequestMoreFinished(const Value& resultData)
    {
        return callDelegate(TLQGBaseDataRequestOperation::MoreFinished, resultData);
    }
    bool callRequestFailed(const Value& resultData)
    {
        return callDelegate(TLQGBaseDataRequestOperation::Failed, resultData);
    }

private:
    bool callDelegate(TLQGBaseDataRequestOperation operation, const Value& resultData);

    WeakRef<TLQGBaseDataRequestDelegate> _delegate;
};
