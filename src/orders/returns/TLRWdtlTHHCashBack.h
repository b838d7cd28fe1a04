#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLMWdtlTHHCashBack;

// The postage page of one after-sales application.
class TLRWdtlTHHCashBack : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHCashBack, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnPostagePage.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strReturnRequestId;
    // Nothing unless the reply held a non-empty "returnPostage".
    Ref<TLMWdtlTHHCashBack> modelCashBack;
};
