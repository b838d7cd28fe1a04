#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMWdtlTHHApplyOrder;
class TLMWdtlTHHPageInfo;

// A page of the member's orders open to after-sales service; the store chooses the page size.
class TLRWdtlTHHApplyList : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHApplyList, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnApplyRecords.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string duration;
    std::string currentpage;
    std::vector<Ref<TLMWdtlTHHApplyOrder>> maryOrderList;
    Ref<TLMWdtlTHHPageInfo> modelPageInfo;
};
