/*
 * Hands a result to the delegate method that matches the operation, after locking the weak
 * delegate once and asking whether it takes that operation.
 */
#include "src/promotions/TLQGBaseDataRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGBaseDataRequest)

bool TLQGBaseDataRequest::callDelegate(TLQGBaseDataRequestOperation operation, const Value& resultData)
{
    // The callback may drop the last outside reference to this request; this one keeps it alive
    // until the return.
    auto protectedSelf = self<TLQGBaseDataRequest>();
    auto target = delegate();
    if (!target || !target->respondsToOperation(operation))
        return false;
    switch (operation) {
    case TLQGBaseDataRequestOperation::Finished:
        target->requestFinished(*this, resultData);
        break;
    case TLQGBaseDataRequestOperation::MoreFinished:
        target->requestMoreFinished(*this, resultData);
        break;
    case TLQGBaseDataRequestOperation::Failed:
        target->requestFailed(*this, resultData);
        break;
    }
    return true;
}
