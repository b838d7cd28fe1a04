#pragma once

#include "src/network/SBRequest.h"

class TLFQuanListModel;

// The coupons usable at checkout; the caller gives URL and parameters. A reply with "isSuccess" "Y" leaves a new
// model in modelQuanList (nothing when the reply is no dictionary).
class TLFAvailableCouponRequest : public SBRequest {
    TULO_OBJECT(TLFAvailableCouponRequest, SBRequest)
public:
    void handleReqSuccResult() override;

    Ref<TLFQuanListModel> modelQuanList;
};
