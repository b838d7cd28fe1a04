#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLDDXQ_JBXX_OrderHistoriesModel;

// The shipping view of one shipping group ("/profile/order/mainOrderViewShipping.jsp"), read as its tracking
// events. The caller passes {"orderId", "shippingGroupId"}. One object per send.
class TLDDXQ_DingDanGenZongRequest : public SBRequest {
    TULO_OBJECT(TLDDXQ_DingDanGenZongRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // A reply whose "isSuccess" is "Y" replaces modelOrderHistories;
    // any other reply leaves it. Runs on the pipeline's background queue.
    void handleReqSuccResult() override;

    Ref<TLDDXQ_JBXX_OrderHistoriesModel> modelOrderHistories;
};
