#include "src/promotions/TLQGBaseDataRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLQGBaseDataRequest)

bool TLQGBaseDataRequest::callRequestFinished(const Value& resultData)
{
    auto protectedSelf = self<TLQGBaseDataRequest>();
    auto target = delegate();
    if (!target || !target->respondsToOperation(TLQGBaseDataRequestOperation::Finished))
        return false;
    target->requestFinished(*this, resultData);
    return true;
}

bool TLQGBaseDataRequest::callRequestMoreFinished(const Value& resultData)
{
    auto protectedSelf = self<TLQGBaseDataRequest>();
    auto target = delegate();
    if (!target || !target->respondsToOperation(TLQGBaseDataRequestOperation::MoreFinished))
        return false;
    target->requestMoreFinished(*this, resultData);
    return true;
}

bool TLQGBaseDataRequest::callRequestFailed(const Value& resultData)
{
    auto protectedSelf = self<TLQGBaseDataRequest>();
    auto target = delegate();
    if (!target || !target->respondsToOperation(TLQGBaseDataRequestOperation::Failed))
        return false;
    target->requestFailed(*this, resultData);
    return true;
}
