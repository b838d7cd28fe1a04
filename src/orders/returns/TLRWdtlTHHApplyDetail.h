#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLMWdtlTHHApplyDetail;
class TLMWdtlTHHApplyDetailProductOverall;

// The after-sales application page of one order item; only the identifiers the caller knows are sent.
class TLRWdtlTHHApplyDetail : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHApplyDetail, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newGoApplyReturn.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strOrderId;
    std::string strShipId;
    std::string strCommerceItemId;
    std::string strDetailId;
    std::string strSkuID;
    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    Ref<TLMWdtlTHHApplyDetailProductOverall> modelProduct;
};
