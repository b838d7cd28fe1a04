#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLMWdtlTHHProgDetailInfo;

// The progress detail of one after-sales application.
class TLRWdtlTHHProgressDetail : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHProgressDetail, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnOrderProgress.jsp";

    void handleReqSuccResult() override;
    Json getDicParam() override;
    std::string getStrRequestURL() override;

    std::string strReturnRequestId;
    // Nothing unless the reply was a non-empty dictionary.
    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetail;
};
