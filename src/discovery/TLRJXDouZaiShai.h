#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLMJXDouZaiShaiFrame;

// One page of the shared-orders feed. The reply's posts become layout frames on the pipeline's worker queue.
class TLRJXDouZaiShai : public SBRequest {
    TULO_OBJECT(TLRJXDouZaiShai, SBRequest)
public:
    static constexpr const char* path = "/activities/jxpd/jxpdShareOrderList.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Reads "data": its "totalPage" and one frame per element of "shareList"; nothing when either is missing.
    void handleReqSuccResult() override;

    long long intPageIndex { 1 };
    // 0 until a reply gives it.
    long long intTotalPage { 0 };
    // Nothing when the reply held no list.
    std::optional<std::vector<Ref<TLMJXDouZaiShaiFrame>>> maryModelFrame;
};
