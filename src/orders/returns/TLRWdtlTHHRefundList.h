/*
 * Declares a paged query for refunds: the four strings are its parameters, and the vector and page
 * model receive the reply.
 */
#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMWdtlTHHPageInfo;
class TLMWdtlTHHRefundList;

// A page of the member's refund records.
class TLRWdtlTHHRefundList : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHRefundList, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newRefundRecordList.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strRefundType;
    std::string strApplyDate;
    std::string strRefundStatus;
    // Kept as text like the other filters, and sent under the key "currentPage", with a capital P.
    std::string strCurrentpage;
    std::vector<Ref<TLMWdtlTHHRefundList>> maryRefundList;
    Ref<TLMWdtlTHHPageInfo> modelPageInfo;
};
