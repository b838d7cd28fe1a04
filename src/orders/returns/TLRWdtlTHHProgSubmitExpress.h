#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The return shipment of an after-sales application: the company chosen and the waybill number.
class TLRWdtlTHHProgSubmitExpress : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHProgSubmitExpress, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newSetReturnShipInfo.jsp";

    Json getDicParam() override;
    std::string getStrRequestURL() override;

    std::string strReturnRequestId;
    std::string strExpressCompaneyCode;
    std::string strExpressCompaneyName;
    std::string strExpressNo;
};
