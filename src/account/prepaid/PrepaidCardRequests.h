#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMXDKItemModel;

namespace PrepaidCardRequests {
// The mobile API base ("/mobile" on the mobile API host) followed by the path.
std::string mobileURL(const std::string& path);
}

// The prepaid-card requests that only name their path on the mobile API base; parameters come from the sender,
// and replies are read by the sender from idHandleredResult.
#define TL_PREPAID_PATH_REQUEST(ClassName)                                                                             \
    class ClassName : public SBRequest {                                                                               \
        TULO_OBJECT(ClassName, SBRequest)                                                                              \
    public:                                                                                                            \
        std::string getStrRequestURL() override;                                                                       \
    };

// The checkout's usable cards ({"businessType"}): "prepaidCards".
TL_PREPAID_PATH_REQUEST(TLFQueryPrepaidCardList)
// Applies ("operationType" 1) or takes off (2) one card of the checkout ("businessType", "ticketId").
TL_PREPAID_PATH_REQUEST(TLFUsePrePaidCardRequest)
// The steps of fetching an order's electronic cards ("orderId", "shippingGroupId"): "progressNodeList".
TL_PREPAID_PATH_REQUEST(TLFXDKProgressRequest)
// Sends the order's verified phone a code (the progress parameters).
TL_PREPAID_PATH_REQUEST(TLFXDKPhoneCaptchaRequest)
// One page of the order's electronic cards ("orderId", "currentPage", "validateCode"). The reply carries card
// numbers and passwords: never logged.
TL_PREPAID_PATH_REQUEST(TLFXDKAndPassRequest)
// Binds the order's electronic cards to the member ("orderId", "cardPasswordArrays").
TL_PREPAID_PATH_REQUEST(TLFXDKBindRequest)

#undef TL_PREPAID_PATH_REQUEST

// One page of the member's prepaid cards ("pageNo", "pageSize", "isUse" "1" usable or "2" used up or expired),
// sent as a signed GET whose "body" carries the parameters. A successful reply becomes {"totalCount", "totalPage",
// "handleredResult" (the whole reply)}, with the cards of "prepaidCardList" mapped into `models`, in reply order.
class TLRXDKAvaliableReq : public SBRequest {
    TULO_OBJECT(TLRXDKAvaliableReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    // Background queue; `models` is read on the main thread once the success block runs.
    void handleReqSuccResult() override;

    std::vector<Ref<TLMXDKItemModel>> models;
};
