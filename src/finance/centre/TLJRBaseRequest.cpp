/*
 * Stops a finance send whose parameters are not a complete envelope, on both ways out: the queue
 * of waiting parameters and the direct send. A refused send is reported as failed under its own
 * tag, and a good one goes on to SBRequest unchanged.
 */
#include "src/finance/centre/TLJRBaseRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/network/TLFRequestParam.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLJRBaseRequest)

TLJRBaseRequest::TLJRBaseRequest()
{
    // The finance service speaks raw JSON over POST.
    setReqMode(1);
    setHttpReqType(0);
}

void TLJRBaseRequest::doReqHttpAll()
{
    Ref<TLFRequestParam> refused;
    {
        // The lock covers only the look at the front entry and its removal. It is released before
        // the failure notification and before the call below, which takes it again.
        std::lock_guard lock(lockParam_);
        if (!maryParam_.empty() && !TLJRPublicUnit::isEnvelope(maryParam_.front()->dicParam)) {
            refused = maryParam_.front();
            maryParam_.erase(maryParam_.begin());
        }
    }
    if (!refused) {
        SBRequest::doReqHttpAll();
        return;
    }
    Log::warning("finance request: no envelope could be built, so nothing was sent");
    notifyRequestDidFailed(refused->intReqTag);
    // Each pass has removed one refused entry, so this ends at the first real envelope or at an
    // empty queue.
    doReqHttpAll();
}

void TLJRBaseRequest::doReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
    const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send)
{
    if (send && !TLJRPublicUnit::isEnvelope(send->dicParam)) {
        Log::warning("finance request: no envelope could be built, so nothing was sent");
        notifyRequestDidFailed(send->intReqTag);
        return;
    }
    SBRequest::doReqWithReqMode(mode, type, isHTTPS, timeOutSeconds, upLoadFilemessage, send);
}
