#pragma once

#include "src/network/SBRequest.h"

// The base of the requests whose parameters are a finance envelope. A send whose envelope could not be built (the
// key is missing, the parameters cannot be written) is never sent unsigned or empty: it fails at once, as a
// transport failure would, and the requests behind it go on.
class TLJRBaseRequest : public SBRequest {
    TULO_OBJECT(TLJRBaseRequest, SBRequest)
public:
    TLJRBaseRequest();

    void doReqHttpAll() override;
    void doReqWithReqMode(long long mode, long long type, bool isHTTPS, double timeOutSeconds,
        const Json& upLoadFilemessage, const Ref<TLFRequestParam>& send) override;
};
