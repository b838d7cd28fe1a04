/*
 * Declares a paged query whose strings go out as parameters and whose records and page data come
 * back from the reply.
 */
#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMWdtlTHHPageInfo;
class TLMWdtlTHHReturnRecord;

// A page of the member's after-sales applications.
class TLRWdtlTHHProgressList : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHProgressList, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnRecordsList.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strDuration;
    std::string strReturnRequestState;
    std::string strCurrentpage;
    // Passed to the list reader in handleReqSuccResult; before that it holds nothing of the reply.
    std::vector<Ref<TLMWdtlTHHReturnRecord>> maryOrderList;
    Ref<TLMWdtlTHHPageInfo> modelPageInfo;
};
