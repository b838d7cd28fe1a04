#pragma once

#include "src/network/SBRequest.h"

#include <string>

// A postage claim: company, waybill number, the postage as typed and the uploaded waybill photos.
class TLRWdtlTHHCashBackSubmit : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHCashBackSubmit, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newSubmitReturnPostPage.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strReturnRequestId;
    std::string strUserId;
    std::string strExpressCompany;
    std::string strExpressNo;
    std::string strMd5str;
    std::string strCsrExchImagesStr;
    std::string strExpressFee;
};
