#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLMJXDouZaiShaiDetailFrame;

// One page of a shared-order post's replies. The replies become layout frames on the pipeline's worker queue.
class TLRJXDouZaiShaiDetail : public SBRequest {
    TULO_OBJECT(TLRJXDouZaiShaiDetail, SBRequest)
public:
    static constexpr const char* path = "/activities/jxpd/jxpdShareOrderReplyList.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Reads "data": its "totalPage" and one frame per element of "replyList"; nothing when either is missing.
    void handleReqSuccResult() override;

    long long intPageIndex { 1 };
    std::string strShareId;
    long long intTotalPage { 0 };
    std::optional<std::vector<Ref<TLMJXDouZaiShaiDetailFrame>>> maryModelFrame;
};
