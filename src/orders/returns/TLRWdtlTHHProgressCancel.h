#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Calls off one after-sales application of the member; success is the reply's "isSuccess".
class TLRWdtlTHHProgressCancel : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHProgressCancel, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newCancelReturnRequest.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strReturnRequestId;
    std::string strCancelReasonCode;
    std::string strCancelReasonDesc;
};
