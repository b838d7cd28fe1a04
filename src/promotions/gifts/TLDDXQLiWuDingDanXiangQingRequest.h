#pragma once

#include "src/network/SBRequest.h"

class TLSLWOrderDetailModel;

// One gift order ({"orderId"} and "duration" when the opener has one, given at the send). A successful reply is read
// into its record off the main thread, before the success block runs.
class TLDDXQLiWuDingDanXiangQingRequest : public SBRequest {
    TULO_OBJECT(TLDDXQLiWuDingDanXiangQingRequest, SBRequest)
public:
    static constexpr const char* path = "/profile/sendgift/giftOrderDetailInfo.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    // The record of the last successful reply.
    Ref<TLSLWOrderDetailModel> modelLiWuOrderDetail;
};

// Cancels a gift order ({"orderId"}); its success alone confirms the cancellation.
class TLDDXQcancelOrderRequest : public SBRequest {
    TULO_OBJECT(TLDDXQcancelOrderRequest, SBRequest)
public:
    static constexpr const char* path = "/order/orderprocessing/cancelOrder.jsp";

    std::string getStrRequestURL() override;
};
