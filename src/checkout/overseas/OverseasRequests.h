#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The overseas checkout's requests that only name their path on the mobile API base; the parameters (always with
// "businessType" "7") come from the sender, which reads the reply from idHandleredResult.
#define TL_OVERSEAS_PATH_REQUEST(ClassName)                                                                            \
    class ClassName : public SBRequest {                                                                               \
        TULO_OBJECT(ClassName, SBRequest)                                                                              \
    public:                                                                                                            \
        std::string getStrRequestURL() override;                                                                       \
    };

// The overseas checkout detail.
TL_OVERSEAS_PATH_REQUEST(TLFHWGMobileCheckoutDetailV2)
// The consignee list of the overseas checkout ("addressList", "currentAddress").
TL_OVERSEAS_PATH_REQUEST(TLFHWGAddressList)
// Submits the overseas order; the fill order shows its refusals itself.
TL_OVERSEAS_PATH_REQUEST(TLFHaiWaiGouSubmitOrder)
// The delivery options of the overseas checkout.
TL_OVERSEAS_PATH_REQUEST(TLFHWGOrderShippingInfo)
// Saves every delivery choice at once; the business type closes the "shippingGroups" list.
TL_OVERSEAS_PATH_REQUEST(TLFHWGSaveShippingmethod)

#undef TL_OVERSEAS_PATH_REQUEST
